#pragma once

#include <memory>

#include "host/headless/HeadlessServices.h"

namespace crumb {

/// A host with real files and a real store, but no window and no sound.
struct HeadlessHost {
    /// `drawing` is usually a HeadlessGraphics; the gallery gives it the real renderer.
    explicit HeadlessHost(std::unique_ptr<Graphics> drawing) : graphics(std::move(drawing)) {}

    Host Lend(const std::string& assetFolder, const std::string& storePath) {
        return {*graphics, audio, device, java, ads, assetFolder, storePath};
    }

    std::unique_ptr<Graphics> graphics;
    HeadlessAudio audio;
    HeadlessDevice device;
    HeadlessJavaSide java;
    NoAds ads;
};

}  // namespace crumb
