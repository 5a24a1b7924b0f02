/*
 * Draws the running game's current state and saves the pixels as a PNG; a host that does not draw
 * through GlGraphics makes the reference cast throw.
 */
#include "support/Screenshot.h"

#include <filesystem>
#include <stdexcept>

#include "engine/Engine.h"
#include "host/render/GlGraphics.h"

namespace crumb {

void SaveScreenshot(const std::string& path) {
    Engine::Get().Draw();
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (!dynamic_cast<GlGraphics&>(Engine::Get().GetHost().graphics).GetWindow().ReadPixels().SavePng(path)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace crumb
