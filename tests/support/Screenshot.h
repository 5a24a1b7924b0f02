#pragma once

#include <string>

namespace crumb {

/// Draws the running game and saves it as a PNG, making the folder if need be. The game must have been given
/// GlGraphics::CreateOffscreen as its makeGraphics. Throws when the file cannot be written.
void SaveScreenshot(const std::string& path);

}  // namespace crumb
