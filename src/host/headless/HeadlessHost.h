#pragma once

#include <memory>

#include "host/ads/StandInAds.h"
#include "host/headless/HeadlessServices.h"

namespace crumb {

/// A host with real files and a real store, but no window and no sound.
struct HeadlessHost {
    /// `drawing` is usually a HeadlessGraphics; the gallery gives it the real renderer.
    HeadlessHost(std::unique_ptr<Graphics> drawing, bool loadsAds) : graphics(std::move(drawing)), ads(loadsAds) {}

    Host Lend(const std::string& assetFolder, const std::string& storePath) {
        return {*graphics, audio, device, java, ads, assetFolder, storePath};
    }

    std::unique_ptr<Graphics> graphics;
    HeadlessAudio audio;
    HeadlessDevice device;
    HeadlessJavaSide java;
    StandInAds ads;
};

}  // namespace crumb
