/*
 * Keeps the state that the whole game shares, such as the build variant, the screen's classes and
 * the queued controller commands, and offers helpers for numbers, level files and shader sprites.
 * All of it is static, so Reset must come first in a run: SetAspectRatio already reads the variant
 * that it stores. Commands enter through QueueInput and leave through CheckInputs, which empties
 * the queue. A level file is read whole and then split into lines.
 */
#include "foundation/ZoUtils.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "foundation/Events.h"
#include "foundation/InputCommand.h"
#include "foundation/NativeUtils.h"

namespace crumb {

void ZoUtils::Reset(const BuildSettings& settings) {
    m_bIsComputer = settings.computer;
    m_bIsDebug = settings.debug;
    m_ScreenSize = {};
    m_aspectRatio = 0;
    m_assetsSizeLoaded = AssetsSizeLoaded::Small;
    m_pauseButtonYPosition = 0;
    m_swallowedButton.clear();
    ClearInputs();
}

void ZoUtils::SetScreenSize(float width, float height) {
    m_ScreenSize = {width, height};
    LogInfo("Screen size: %f %f", width, height);
}

void ZoUtils::SetAspectRatio(float ratio) {
    // The computer variant has one layout, whatever the window's shape.
    m_aspectRatio = m_bIsComputer ? kDefaultAspectClass : ClassifyAspect(ratio);
    LogInfo("Aspect Ratio: %f", ratio);
    LogInfo("Enum Aspect Ratio: %i", m_aspectRatio);
}

Vec2 ZoUtils::GetBgSize() {
    return DescribeAssets(m_assetsSizeLoaded).backgroundSize;
}

bool ZoUtils::IsTablet() {
    constexpr float kSmallestTabletInches = 6.8f;
    const int pixelsPerInch = NativeUtils::getPPI();
    // Without a pixel density there is no size in inches, and the division below would be by zero.
    if (m_bIsComputer || pixelsPerInch <= 0) {
        return false;
    }
    const float diagonal = glm::length(m_ScreenSize / static_cast<float>(pixelsPerInch));
    // Rounded to hundredths, so a diagonal of 6.796 inches counts as 6.8 and passes.
    return std::round(diagonal * 100) / 100 >= kSmallestTabletInches;
}

float ZoUtils::GetDesignFontSize() {
    return m_aspectRatio >= kFirstTallAspectClass ? 10 : 15;
}

int ZoUtils::to_int(std::string_view text) {
    // The view need not end in a null, which strtoll relies on, hence the copy. Parsing as long
    // long leaves room to clamp a number too large for an int.
    return ClampToInt(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

int ZoUtils::CalculatePercentageFloor(float part, float whole) {
    // More than the whole is not cut to 100: 90 of 60 gives 150.
    return whole > 0 ? ClampToInt(part / whole * 100) : 100;
}

// The result points into the text, so it is valid only as long as the text is.
const char* ZoUtils::ContainsString(const char* text, const char* needle) {
    return strcasestr(text, needle);
}

LevelTextFile ZoUtils::LoadLevelTextFile(int level) {
    return SplitLevelText(Engine::Get().GetAssets().ReadText(LevelFileName(level)));
}

std::string ZoUtils::LevelFileName(int level) {
    return "trayKeeperLvl" + to_string(level) + ".txt";
}

LevelTextFile ZoUtils::SplitLevelText(std::string_view text) {
    // The shipped levels end their lines in CR LF. Editors save them with line feeds alone, with carriage returns
    // alone, with a stray CR before the CR LF, or without an end after the last line, and every one of those must read
    // the same lines: a level's rows and tags are found by their place in the file.
    LevelTextFile lines;
    std::size_t start = 0;
    for (std::size_t end = text.find_first_of("\r\n"); end != std::string_view::npos;
         end = text.find_first_of("\r\n", start)) {
        lines.emplace_back(text.substr(start, end - start));
        // For a line feed alone this is the line feed itself. In "a\r\r\nb" it skips both returns,
        // and the next line starts at b. In "a\r\rb" no line feed follows, so each return ends a
        // line and an empty one stands between a and b.
        const std::size_t afterReturns = text.find_first_not_of('\r', end);
        const bool returnsBeforeALineFeed = afterReturns != std::string_view::npos && text[afterReturns] == '\n';
        start = returnsBeforeALineFeed ? afterReturns + 1 : end + 1;
    }
    // A text that ends in a line end gets no extra empty line.
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

Sprite* ZoUtils::CreateSpriteWithShader(const std::string& texturePath, const std::string& shaderName, Color colour,
                                        Vec2 position, Vec2 size, Node* parent, int z) {
    const Assets& assets = Engine::Get().GetAssets();
    Sprite* sprite = parent->AddChild(Sprite::create(texturePath), z);
    sprite->SetTextureRect({{}, size});
    sprite->SetShader(shaderName, assets.ReadText(shaderName + ".vert"), assets.ReadText(shaderName + ".frag"));
    sprite->SetPosition(position);
    sprite->SetColor(colour);
    return sprite;
}

void ZoUtils::QueueInput(int player, std::string command) {
    // A new press ends the swallowing, so the release that follows it counts again. One swallowed
    // button is kept for both players.
    if (command == JoinPair(std::string(commands::kButtonPressed), m_swallowedButton)) {
        m_swallowedButton.clear();
    }
    QueueOf(player).push_back(std::move(command));
}

bool ZoUtils::IsSwallowed(const std::string& command) {
    return !m_swallowedButton.empty() && command == JoinPair(std::string(commands::kButtonReleased), m_swallowedButton);
}

std::vector<std::string> ZoUtils::CheckInputs(int player) {
    // A second call finds nothing until more is queued, so a screen with several listeners must
    // share one result.
    return std::exchange(QueueOf(player), {});
}

void ZoUtils::ClearInputs() {
    m_queuedInputs.clear();
    m_queuedInputsP2.clear();
}

}  // namespace crumb
