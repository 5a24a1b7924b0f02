#pragma once

#include <gmock/gmock.h>

#include "economy/AdPlacements.h"
#include "economy/Inventory.h"
#include "economy/StoreMenuManager.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "front/LevelLaunch.h"
#include "front/LevelSelectionScreenViewController.h"
#include "front/MainMenu.h"
#include "game_screen/GameViewController.h"
#include "support/BoardText.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace crumb {

/// Plays boards that are drawn in the test, reached through the real menu and map.
class GameScreenTest : public GameTest {
protected:
    /// Red and green dropped at column 3 clear three reds, for 150 points.
    static inline const Rows kTwoReds{"XRREEEEEEBX"};
    /// A pair that falls straight down comes to rest above the limit.
    static inline const Rows kShelf{"XEEEEXXEEEX", "XEEEEEEEEEX", "XEEEEEEEEEX", "XEEEEEEEEEX",
                                    "XEEEEEEEEEX", "XEEEEEEEEEX", "XEEEEEEEEEX", "XRREEEEEEBX"};

    /// Without interstitials, unless the test lets them in again.
    void Launch(HarnessOptions options) {
        Start(std::move(options));
        Ads().Withhold(placements::kInterstitial);
    }

    /// The tags hold over the usual: 20 moves for three reds, and 200 points for 100 %.
    static LevelTextFile Level(const Rows& rows, Tags tags = {}) {
        tags.insert(tags.end(),
                    {{"[moves]", 20}, {"[destroy_red]", 3}, {"[scorePercentage]", 200}, {"[possibleColors]", 5}});
        return DrawLevel(rows, tags);
    }

    void Play(int level, const Rows& rows = kTwoReds, const Tags& tags = {}, int players = 1) {
        Me().StartLevel(level, {.players = players, .board = Level(rows, tags)});
        Game().Frames(2);
    }

    /// A phone on which `level` is the next to win.
    void LaunchInto(int level, const Rows& rows = kTwoReds, const Tags& tags = {}, SavedGame saved = {}) {
        saved.levelsWon = level - 1;
        Launch(OnPhone(saved));
        Play(level, rows, tags);
    }

    void PlayArcade(const Rows& rows, ArcadeStart start = {}) {
        const auto swapBoard = Engine::Get().GetEvents().Listen(events::kAnalyticsArcadePressed, [&](const auto&) {
            for (GameModel* model : ModelsInPlay()) {
                model->ResetScoreAndObjectivesData();
                model->SetCurrentLevelid(0);
                model->SetCurrentLevelTextFile(DrawLevel(rows, {{"[possibleColors]", 5}}));
            }
            LayOutBoards(/*starterPowerUp=*/0);
        });
        Me().StartArcade(start);
        Game().Frames(2);
    }

    void MatchReds() { Me().Drop(ColorRed, ColorGreen, 3); }
    void WasteMove() { Me().Drop(ColorYellow, ColorGreen, 5); }
    void Win() {
        MatchReds();
        WaitFor("GameContinueText");
    }
    /// On a level of one move, or on the shelf.
    void LoseAndDecline() {
        WasteMove();
        WaitForReviveOffer();
        Game().TapPicture("XButtonNormal.png");
    }
    /// Points as from a match, without the wait.
    static void Award(int points, int player = 1) {
        Model(player).SetScoreCombo(1);
        Model(player).SetScore(points, Model(player).GetQuad(1, 1));
        Model(player).SetScoreCombo(0);
    }

    void WaitFor(const std::string& textKey) {
        Me().WaitUntil([&, text = TextOf(textKey)] { return Shows(text); }, textKey);
    }
    void WaitForReviveOffer() {
        Me().WaitUntil([this] { return Game().FindPicture("Prompt3.png"); }, "the revive offer");
    }
    void WaitForPair(int player = 1) {
        Me().WaitUntil([player] { return Controller(player).IsPairVisible(); }, "the pair");
    }
    void TapCell(int row, int column) { Game().Tap(*Model().GetQuad(row, column)->GetSprite()); }
    void WatchVideoToItsEnd() {
        Game().Seconds(StandInAds::kVideoSeconds + 0.1f);
        CloseAd();
    }
    void CloseAd() {
        Game().Stroke(Key::Back);
        Game().Frames(2);
    }

    Player Me() { return Player(Game()); }
    bool Sees(const std::string& textKey) { return Me().Sees(textKey); }
    bool Shows(const std::string& text) { return Game().FindText(text) != nullptr; }
    StandInAds& Ads() { return Game().GetHost().ads; }
    const std::string& Music() { return Game().GetHost().audio.music.file; }
    const std::vector<std::string>& ServiceCalls() { return Game().GetHost().java.calls; }
    static bool BannerShows() { return StandInAds::IsShowing(placements::kBanner); }
    static bool OnMap() { return LevelSelectionScreenViewController::IsRunningScene(); }
    static GameViewController& Screen() { return *Stage().FindRunning<GameViewController>(); }
    static QuadsController& Controller(int player = 1) { return Player::Controller(player); }
    static GameModel& Model(int player = 1) { return Player::Model(player); }
};

}  // namespace crumb
