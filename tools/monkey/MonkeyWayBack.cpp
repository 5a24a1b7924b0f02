#include <stdexcept>

#include "foundation/InputCommand.h"
#include "foundation/StoreKeys.h"
#include "front/MainMenu.h"
#include "front/MapZones.h"
#include "monkey/Monkey.h"
#include "monkey/Sights.h"

namespace crumb::monkey {
namespace {

/// No screen lies deeper than a few presses of the back key.
constexpr int kMostStepsBack = 20;
constexpr float kLongestChainSeconds = 120;
constexpr std::int64_t kDay = 86'400;

bool IsPairPlayable() {
    return Player::Controller().IsPairVisible() && Player::Controller().IsPairInPlay();
}

}  // namespace

void Monkey::FindWayBack() {
    LetGo();
    WaitForSignOfLife();
    BackOutToMenu();
    PlayAMoveOfALevel();
    ++m_tally["ways back"];
}

void Monkey::LetGo() {
    InputRouter& input = Engine::Get().GetInput();
    input.CancelTouches();
    m_fingers.clear();
    for (int key = 0; key <= static_cast<int>(Key::RightCtrl); ++key) {
        input.KeyReleased(static_cast<Key>(key));
    }
    m_game->Frames(2);
    if (Engine::Get().IsQuitRequested()) {
        Restart();
    }
}

/// The back key would get out of a level that has come to a stop, too, but at the price of a life.
void Monkey::WaitForSignOfLife() {
    const auto isAlive = [] {
        for (int player = 1; player <= CountPlayers() && !Stage().GetModal(); ++player) {
            const QuadsController& controller = Player::Controller(player);
            if (controller.IsPairVisible() && controller.IsTicking()) {
                return true;
            }
        }
        return false;
    };
    const auto isOnBareBoard = [] {
        const std::string screen = NameScreen();
        return screen == "level" || screen == "arcade";
    };
    if (!m_game->RunUntil([&] { return !isOnBareBoard() || isAlive(); }, kLongestChainSeconds)) {
        throw std::runtime_error("the level has come to a stop");
    }
}

void Monkey::BackOutToMenu() {
    for (int steps = 0; !MainMenu::IsRunningScene() || Stage().GetModal(); ++steps) {
        if (steps == kMostStepsBack) {
            throw std::runtime_error("there is no way back");
        }
        Note("/ " + NameScreen());
        WaitForSignOfLife();
        if (NameScreen().ends_with("panel") && Player(*m_game).Sees("GameStayButtonText")) {
            Player(*m_game).Press("GameExitButtonText");
        } else {
            m_game->Stroke(Key::Back);
        }
        m_game->Seconds(0.8f);
        m_watch.CheckClosely();
    }
}

/// The last level that is open, an earlier one, or now and then the arcade.
void Monkey::PlayAMoveOfALevel() {
    Player me(*m_game);
    int level = 1;
    while (level < kLevelCount && Store().GetInt(keys::LevelPercentage(level)) > 0) {
        ++level;
    }
    level = m_chance.OneIn(2) ? level : m_chance.Between(1, level);
    Note("/ level " + std::to_string(level));

    me.GoToMap(/*players=*/m_chance.Between(1, 2));
    // Whatever the clock has been through, a day's rest refills the lives.
    m_game->Minimise(m_latestTime - ThisDevice().Now() + kDay);
    m_game->Seconds(1);
    me.StartLevel(level);
    if (IsInstructionShown() && m_chance.OneIn(2)) {
        return;  // The lesson is for the monkey to get lost in.
    }
    me.WaitUntil(
        [this] {
            if (IsInstructionShown()) {
                m_game->Stroke(Key::Back);
            }
            return IsEndPanelOpen() || (IsPairPlayable() && Player::Controller().IsTicking());
        },
        "the first pair");
    if (!IsEndPanelOpen()) {
        me.Drop(ColorRed, ColorGreen, m_chance.Between(1, 8));
    }
}

}  // namespace crumb::monkey
