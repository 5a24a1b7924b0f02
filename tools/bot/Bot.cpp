/*
 * Plays a level by looking at the board, planning a way for the pair and pressing the keys for it.
 * PlayToEnd repeats PlayMove, which waits for a turn, follows a plan and plans again whenever the
 * pair is not where the plan expects it. Lessons are followed during the wait, and may leave a
 * column that the next plan respects. The outcome comes from the game's events.
 */
#include "bot/Bot.h"

#include <algorithm>
#include <stdexcept>

#include "bot/Casual.h"
#include "bot/Planner.h"
#include "foundation/Events.h"
#include "play/TutorialManager.h"
#include "support/Player.h"

namespace crumb::bot {
namespace {

/// Creators that keep matching their own food can take minutes to hand the pair back.
constexpr int kLongestWaitInFrames = 10 * 60 * 60;

/// Indexed by Input.
constexpr std::array kKeys{Key::A, Key::D, Key::Space, Key::S};

}  // namespace

// The handlers capture this, so the bot has to stay at one address for as long as it is
// subscribed.
Bot::Bot(Harness& game, BotOptions options)
    : m_game(game),
      m_options(options),
      m_chance(options.seed),
      m_controller(Player::Controller()),
      m_model(Player::Model()),
      m_onWin(Engine::Get().GetEvents().Listen(events::kGameWon, [this](const auto&) { m_outcome = Outcome::Won; })),
      m_onLoss(
          Engine::Get().GetEvents().Listen(events::kGameLost, [this](const auto&) { m_outcome = Outcome::Lost; })) {}

Outcome Bot::PlayToEnd() {
    while (!HasEnded()) {
        PlayMove();
    }
    return m_outcome;
}

void Bot::PlayMove() {
    WaitForTurn();
    // A way that fails is planned afresh from the pair's present pose. The loop ends when a way
    // has been followed to its end or the turn is over.
    while (IsMyTurn() && !Follow(PlanWay())) {
    }
    if (IsMyTurn()) {
        m_game.Stroke(Key::S);
    }
    // A lesson's column holds for one pair. Left set, it would narrow the landings of the next one
    // too.
    m_shownColumn.reset();
}

/// After a win the board plays on until its power-ups have gone off.
bool Bot::HasEnded() const {
    return m_outcome != Outcome::Undecided && !m_controller.IsTicking();
}

bool Bot::IsMyTurn() const {
    return m_controller.IsPairInPlay() && m_controller.IsPairVisible() && m_controller.IsVisible() &&
           m_controller.IsTicking() && !m_controller.GetDarkBg()->IsVisible();
}

void Bot::WaitForTurn() {
    for (int frames = 0; !IsMyTurn() && !HasEnded(); ++frames) {
        if (frames == kLongestWaitInFrames) {
            throw std::runtime_error("the game is stuck: the pair does not come, and the level does not end");
        }
        // Has to happen inside the wait: a lesson's dark background keeps IsMyTurn false until the
        // lesson has been answered.
        if (m_controller.IsVisible() && m_controller.GetTutorialManager()->IsVisible()) {
            FollowLesson();
        }
        m_game.Frames();
    }
}

Pose Bot::SeePose() const {
    // A side's index is the number of turns: with the first block on PairSideUp, the pose has 1
    // turn. The anchor is the smaller of the two spots, whichever block is there.
    constexpr std::array kSideAfterTurns{PairSideLeft, PairSideUp, PairSideRight, PairSideDown};
    const auto [first, second] = m_controller.GetPairPlacement();
    return {std::min(SpotAt(first.row, first.column), SpotAt(second.row, second.column)),
            static_cast<int>(std::ranges::find(kSideAfterTurns, first.side) - kSideAfterTurns.begin())};
}

std::vector<Waypoint> Bot::PlanWay() {
    const Sketch sketch = Sketch::Of(m_model);
    const Routes routes(sketch, SeePose());
    std::vector<Waypoint> landings = routes.Landings();
    if (m_options.blind) {
        return routes.WayTo(landings[m_chance() % landings.size()]);
    }

    const auto isAsShown = [this](const Waypoint& landing) {
        return landing.pose.IsStanding() && ColumnOf(landing.pose.anchor) == m_shownColumn;
    };
    // Filters only if some standing landing matches, so the list never becomes empty here. With no
    // column shown, nothing matches and all landings stay.
    if (std::ranges::any_of(landings, isAsShown)) {
        std::erase_if(landings, std::not_fn(isAsShown));
    }
    const QuadList pair = m_controller.GetUserControlledQuads();
    const ColorPair colors{pair[0]->GetQuadColor(), pair[1]->GetQuadColor()};
    if (m_options.casual) {
        return routes.WayTo(ChooseCasually(sketch, landings, colors, m_chance));
    }
    return routes.WayTo(ChooseLanding(sketch, landings, colors, m_controller.GetNextQuadColors()));
}

bool Bot::Follow(const std::vector<Waypoint>& way) {
    // Stops at the first step that goes wrong, since the remaining keys were planned from another
    // pose. An empty way counts as followed.
    return std::ranges::all_of(way, [this](const Waypoint& step) {
        m_game.Stroke(kKeys[static_cast<int>(step.input)]);
        return IsMyTurn() && SeePose() == step.pose;
    });
}

}  // namespace crumb::bot
