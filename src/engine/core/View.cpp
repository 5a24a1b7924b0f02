/*
 * Works out which centred part of the design rectangle shows in the window.
 */
#include "engine/core/View.h"

#include <algorithm>

namespace crumb {

void View::SetDesignResolution(Vec2 designSize, Vec2 windowSize, Fit fit) {
    m_designSize = designSize;
    Vec2 visibleSize = designSize;
    if (fit == Fit::FillAndCrop) {
        // The larger ratio fills both axes: a 960x640 design in a 1600x900 window shows 960x540,
        // from (0, 50).
        visibleSize = windowSize / std::max(windowSize.x / designSize.x, windowSize.y / designSize.y);
    }
    m_visibleArea = {(designSize - visibleSize) / 2.0f, visibleSize};
}

}  // namespace crumb
