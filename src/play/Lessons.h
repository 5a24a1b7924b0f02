/*
 * Ties levels to the tutorial state and text that their lesson starts with, in a constant table
 * that FindLesson searches by level.
 */
#pragma once

#include <algorithm>
#include <array>

#include "play/TutorialState.h"

namespace crumb {

struct Lesson {
    int level;
    TutorialState firstState;
    const char* textKey;
};

inline constexpr std::array<Lesson, 10> kLessons{{
    {1, SwipeLeft, "TutorialSwipeLeftText"},
    {2, MatchFour, "TutorialMatch4Text"},
    {3, CrateIntro, "TutorialCrateText"},
    {5, MatchFive, "TutorialMatch5Text"},
    {6, MatchLOrT, "TutorialMatchLOrTText"},
    {8, BubbleIntro, "TutorialBubbleText"},
    {9, HowToBuy, "TutorialHowToBuy1Text"},
    {10, MonsterIntro, "TutorialMonsterText"},
    {12, ChickenIntro, "TutorialChickenText"},
    {14, ToastIntro, "TutorialToastText"},
}};

/// Null for a level without one.
inline const Lesson* FindLesson(int level) {
    // Level 5 gives the MatchFive entry, and level 4 gives null. The pointer leads into the
    // constant table, so it stays valid and must not be freed.
    const auto found = std::ranges::find(kLessons, level, &Lesson::level);
    return found == kLessons.end() ? nullptr : &*found;
}

}  // namespace crumb
