/*
 * Ties each kind of objective to its level tag, its event name and its icon or text. The model
 * finds an entry by its tag and then uses the kind as an index into its goals and progress, so the
 * enum and the table must keep the same order.
 */
#pragma once

#include <array>

#include "board/BoardTypes.h"

namespace crumb {

/// The kinds of objective. The first six have the values of their colours.
enum UiObjectiveSprite : int {
    ObjectiveReds,
    ObjectiveGreens,
    ObjectiveYellows,
    ObjectivePurples,
    ObjectiveBlues,
    ObjectiveBlacks,
    ObjectiveCrates,
    ObjectiveFriendlies,
    ObjectiveBubbles,
    // Its progress is set to 1 when the board is emptied with the other goals met.
    ObjectiveClearLevel,
    // Its progress is the score itself, which SetScore writes.
    ObjectiveScore,
    ObjectiveMonsters,
    ObjectiveIce,
    ObjectiveChameleon,
};

struct ObjectiveInfo {
    UiObjectiveSprite kind;
    // Must equal a whole line of the level file, brackets included; the goal is the number on the
    // next line.
    const char* levelTag;
    // Sent with kObjectiveUpdated as progress is made.
    const char* analyticsName;
    const char* icon;               ///< null where the HUD shows a text instead
    const char* textKey = nullptr;  ///< of that text
};

/// Indexed by kind.
inline constexpr std::array<ObjectiveInfo, 14> kObjectives{{
    {ObjectiveReds, "[destroy_red]", "RedQuadsDestroyed", FoodIcon(ColorRed)},
    {ObjectiveGreens, "[destroy_green]", "GreenQuadsDestroyed", FoodIcon(ColorGreen)},
    {ObjectiveYellows, "[destroy_yellow]", "YellowQuadsDestroyed", FoodIcon(ColorYellow)},
    {ObjectivePurples, "[destroy_purple]", "PurpleQuadsDestroyed", FoodIcon(ColorPurple)},
    {ObjectiveBlues, "[destroy_blue]", "BlueQuadsDestroyed", FoodIcon(ColorBlue)},
    {ObjectiveBlacks, "[destroy_black]", "BlackQuadsDestroyed", FoodIcon(ColorBlack)},
    {ObjectiveCrates, "[crate]", "CratesDestroyed", "CrateSprite.png"},
    {ObjectiveFriendlies, "[friendly]", "FriendliesAquired", "friendly.png"},
    {ObjectiveBubbles, "[bubble]", "BubblesDestroyed", "square_bubble.png"},
    {ObjectiveClearLevel, "[clear]", "ClearLevel", nullptr, "ClearLevelText"},
    {ObjectiveScore, "[score]", "CurrentScore", nullptr, "GameScoreText"},
    {ObjectiveMonsters, "[monster]", "MonstersDestroyed", "monster_any.png"},
    {ObjectiveIce, "[ice]", "IceDestroyed", "square_iceObjective.png"},
    {ObjectiveChameleon, "[chameleon]", "ChameleonDestroyed", "ColorChangerObjective.png"},
}};
inline constexpr int kObjectiveKindCount = static_cast<int>(kObjectives.size());

}  // namespace crumb
