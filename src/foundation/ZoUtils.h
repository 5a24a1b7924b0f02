#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Sprite.h"
#include "foundation/BuildSettings.h"
#include "foundation/ScreenClasses.h"

namespace crumb {

using LevelTextFile = std::vector<std::string>;

enum class Language {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Russian,
    Korean,
    Japanese,
    Portuguese,
    Norwegian
};

class ZoUtils {
public:
    ZoUtils() = delete;

    /// Puts everything here back to how a run starts.
    static void Reset(const BuildSettings& settings);

    // Build settings.

    static bool IsComputer() { return m_bIsComputer; }
    static bool IsDebug() { return m_bIsDebug; }

    // The screen, as measured at launch.

    static void SetScreenSize(float width, float height);
    static void SetAspectRatio(float ratio);
    static AspectClass GetAspectRatio() { return m_aspectRatio; }
    static void SetAssetsSizeLoaded(AssetsSizeLoaded size) { m_assetsSizeLoaded = size; }
    static AssetsSizeLoaded GetAssetsSizeLoaded() { return m_assetsSizeLoaded; }
    static Vec2 GetBgSize();
    static bool IsTablet();
    static float GetDesignFontSize();

    /// The game screen stores the height of its pause button, and the pause screen puts its resume button there.
    static void SetPauseButtonYPosition(float y) { m_pauseButtonYPosition = y; }
    static float GetPauseButtonYPosition() { return m_pauseButtonYPosition; }

    // Conversion.

    static std::string to_string(int value) { return std::to_string(value); }
    /// The number at the start of the text, or 0.
    static int to_int(std::string_view text);
    /// A whole of 0 or less counts as reached: 100.
    static int CalculatePercentageFloor(float part, float whole);
    /// Where `needle` first stands in `text`, whatever the case of its letters, or null.
    static const char* ContainsString(const char* text, const char* needle);

    // Files.

    /// Level 0 is the arcade board. A missing file has no lines.
    static LevelTextFile LoadLevelTextFile(int level);
    static std::string LevelFileName(int level);
    /// A line ends in CR LF, in a line feed or a carriage return alone, or with the text; carriage returns that stand
    /// before a line feed belong to its end.
    static LevelTextFile SplitLevelText(std::string_view text);
    /// The texture repeats over `size`. The sprite belongs to `parent`.
    static Sprite* CreateSpriteWithShader(const std::string& texturePath, const std::string& shaderName, Color colour,
                                          Vec2 position, Vec2 size, Node* parent, int z);

    // Texts. The table is read at every call: look a text up when a screen is built, not every frame.

    /// One code for each language that the game speaks, in the alphabet's order.
    static std::vector<std::string> GetLanguageCodes();
    /// Those, and the other codes by which devices name them, such as nb for Norwegian.
    static bool SpeaksLanguage(std::string_view code);
    /// The code that a locale's name begins with, such as pt in pt_BR.UTF-8 or pt-BR, in either case; none when the
    /// game does not speak that language.
    static std::optional<std::string> SpokenLanguageOf(std::string_view locale);
    /// English for a language that the game does not speak.
    static Language GetLanguage();
    static std::string GetLocalizedString(const std::string& key, float& sizeMultiplier);
    static std::string FindInTextTable(const std::string& json, const std::string& key, float& sizeMultiplier);
    static std::string GetFont();

    // Controller commands, each a name and a value joined by "|". The host fills the queues.

    static void QueueInput(int player, std::string command);
    /// Hands over the player's queue, and empties it.
    static std::vector<std::string> CheckInputs(int player);
    /// Drops what no screen has asked for.
    static void ClearInputs();
    /// The release of this controller button counts as swallowed until the button is next pressed.
    static void SwallowRelease(const std::string& button) { m_swallowedButton = button; }
    static bool IsSwallowed(const std::string& command);

private:
    static std::vector<std::string>& QueueOf(int player) { return player == 1 ? m_queuedInputs : m_queuedInputsP2; }

    static inline bool m_bIsComputer = false;
    static inline bool m_bIsDebug = false;
    static inline Vec2 m_ScreenSize{};
    static inline AspectClass m_aspectRatio = 0;
    static inline AssetsSizeLoaded m_assetsSizeLoaded = AssetsSizeLoaded::Small;
    static inline float m_pauseButtonYPosition = 0;
    static inline std::vector<std::string> m_queuedInputs;
    static inline std::vector<std::string> m_queuedInputsP2;
    static inline std::string m_swallowedButton;
};

}  // namespace crumb
