#pragma once

#include <string>

#include "engine/platform/AdPlugin.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/JavaSide.h"

namespace crumb {

/// What a host lends the engine. Every service outlives the engine, so none may own a node.
struct Host {
    Graphics& graphics;
    Audio& audio;
    Device& device;
    JavaSide& java;
    AdPlugin& ads;
    std::string assetFolder;
    std::string storePath;  ///< empty for a store that lives in memory
};

}  // namespace crumb
