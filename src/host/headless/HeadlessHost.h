#pragma once

#include <memory>
#include <optional>

#include "host/ads/StandInAds.h"
#include "host/game_services/LocalGameServices.h"
#include "host/headless/HeadlessServices.h"

namespace crumb {

/// A host with real files and a real store, but no window and no sound.
struct HeadlessHost {
    /// `drawing` is usually a HeadlessGraphics; the gallery gives it the real renderer.
    HeadlessHost(std::unique_ptr<Graphics> drawing, bool loadsAds) : graphics(std::move(drawing)), ads(loadsAds) {}

    Host Lend(const std::string& assetFolder, const std::string& storePath) {
        JavaSide& javaSide = gameServices ? static_cast<JavaSide&>(*gameServices) : java;
        return {*graphics, audio, device, javaSide, ads, assetFolder, storePath};
    }

    std::unique_ptr<Graphics> graphics;
    HeadlessAudio audio;
    HeadlessDevice device;
    HeadlessJavaSide java;
    /// When it is there, it answers in place of `java`.
    std::optional<LocalGameServices> gameServices;
    StandInAds ads;
};

}  // namespace crumb
