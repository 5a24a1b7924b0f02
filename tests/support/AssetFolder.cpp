/*
 * Gives the tests the asset folder that CRUMB_ASSET_DIR names.
 */
#include "support/Harness.h"

namespace crumb {

std::string BuiltAssetFolder() {
    return CRUMB_ASSET_DIR;
}

}  // namespace crumb
