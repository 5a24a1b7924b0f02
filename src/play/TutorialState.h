#pragma once

namespace crumb {

/// The numbers travel in events.
enum TutorialState : int {
    // Level 1.
    SwipeLeft,
    SwipeRight,
    TapToRotate,
    MatchThreeColors,
    SwipeDown,
    LineWarning,
    ObjectiveComment,
    MovesComment,
    // Level 2.
    MatchFour,
    ExplainLinePowerUp,
    AfterLinePowerUp,
    // Level 3.
    CrateIntro,
    // Level 5.
    MatchFive,
    ExplainExplosionPowerUp,
    // Level 6.
    MatchLOrT,
    ExplainColorPowerUp,
    // Levels 8, 9, 10, 12 and 14.
    BubbleIntro,
    HowToBuy,
    MonsterIntro,
    ChickenIntro,
    ToastIntro,
    // The player aims a helper; in the order of HelperKind.
    HelperDeathTouchMode,
    HelperRowMode,
    HelperColumnMode,
    HelperShuffleMode,

    TutorialEnded,
};

}  // namespace crumb
