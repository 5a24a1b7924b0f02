/*
 * Keeps its own account of the game from the events it hears and holds it against the store and
 * the boards. OnEvent adds up coins and follows the current attempt; CheckFrame compares the cheap
 * facts, and CheckClosely adds stocks, best results and boards. A broken rule throws a
 * runtime_error whose text is the finding, even from within an event. Attach renews the coin
 * balance and the attempt, while the best results carry over from one launch to the next.
 */
#include "monkey/Watch.h"

#include <stdexcept>
#include <utility>

#include "economy/Inventory.h"
#include "economy/StoreOffers.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "front/MapZones.h"
#include "game_screen/GameViewController.h"
#include "monkey/Sights.h"
#include "support/Player.h"

namespace crumb::monkey {
namespace {

// Callers often update the state inside the argument with std::exchange. That happens before the
// test, so the new value is kept even when this throws.
void Require(bool holds, const char* finding) {
    if (!holds) {
        throw std::runtime_error(finding);
    }
}

const std::map<events::Name, const char*> kTalliedEvents{
    {events::kItemPurchasedWithCoins, "purchases"},
    {events::kUpdateHelperLabels, "helpers used"},
    {events::kDestroyAllQuadsAboveMaxHeight, "revives"},
    {events::kRevive, "revives by video"},
    {events::kGameLost, "losses"},
    {events::kExitLevel, "exits"},
    {events::kTutorialStarted, "lessons"},
};

/// The boards' controllers anywhere under the node.
int CountControllers(const Node& node) {
    int count = dynamic_cast<const QuadsController*>(&node) != nullptr;
    for (const Ref<Node>& child : node.GetChildren()) {
        count += CountControllers(*child);
    }
    return count;
}

}  // namespace

void Watch::Attach(Harness& game) {
    m_game = &game;
    // What is already in the store is the starting balance; from here on, announced changes alone
    // move m_coins.
    m_coins = inventory::Coins();
    m_attempt = {};
    // The observer holds this object's address, so the Watch must stay in place for as long as
    // events can reach it.
    Engine::Get().GetEvents().SetObserver(
        [this](std::string_view name, const std::string& payload) { OnEvent(name, payload); });
}

void Watch::OnEvent(std::string_view name, const std::string& payload) {
    if (const auto tallied = kTalliedEvents.find(name); tallied != kTalliedEvents.end()) {
        ++m_tally[tallied->second];
    }
    if (name == events::kInventoryCoinsUpdated) {
        const int change = ZoUtils::to_int(payload);
        m_coins += change;
        // A payment of 900 arrives as -900 and leaves one payment open, until the event for the
        // goods closes it. Both must come before the next CheckFrame, and the payment first.
        m_paymentsWithoutGoods += change < 0;
    } else if (name == events::kItemPurchasedWithCoins || name == events::kDestroyAllQuadsAboveMaxHeight) {
        // Goods that cost no coins leave the count at 0. At -1 they would hide a later payment
        // that brought nothing.
        m_paymentsWithoutGoods = std::max(m_paymentsWithoutGoods - 1, 0);
    }
    OnLevelEvent(name);
}

void Watch::OnLevelEvent(std::string_view name) {
    // The game screen sends this as it sets an attempt up.
    if (name == events::kDestroyFlyingChickens) {
        m_attempt = {};
        ++m_tally[CountPlayers() == 2 ? "games for two" : "games for one"];
    } else if (name == events::kGameWon) {
        Require(!m_attempt.hasCostALife, "a level that was given up is won");
        // A repeated event for the same win adds nothing, because the exchange then returns true.
        m_tally["wins"] += !std::exchange(m_attempt.isWon, true);
    } else if (name == events::kGameLost) {
        Require(!m_attempt.isWon, "a level that was won is lost");
        m_attempt.awaitsRevive = true;
    } else if (name == events::kDestroyAllQuadsAboveMaxHeight) {
        // A revive uses up the loss before it, so a second revive needs a second loss.
        Require(std::exchange(m_attempt.awaitsRevive, false), "a level that is not lost is revived");
        Require(!m_attempt.hasCostALife, "a level that was given up is revived");
    } else if (name == events::kGameOver || name == events::kExitLevel) {
        Require(!m_attempt.isWon, "a win costs a life");
        // Both events share one flag, so leaving a level after its game over is a finding as well.
        Require(!std::exchange(m_attempt.hasCostALife, true), "one attempt costs two lives");
    } else if (name == events::kUpdatePercentageLevel) {
        Require(!std::exchange(m_attempt.isRecorded, true), "one win is recorded twice");
    }
}

void Watch::CheckFrame() {
    if (!m_game) {
        return;
    }
    if (const auto& errors = m_game->GetHost().device.errors; !errors.empty()) {
        throw std::runtime_error(errors.front());
    }
    const int lives = Store().GetInt(keys::kLives);
    Require(lives >= 0 && lives <= inventory::kMaxLives, "the lives are out of range");
    Require(inventory::Coins() >= 0, "the coins are negative");
    Require(inventory::Coins() == m_coins, "the coins have changed unannounced");
    Require(m_paymentsWithoutGoods == 0, "coins were taken for nothing");
}

void Watch::CheckClosely() {
    ++m_tally["on " + NameScreen()];
    CheckBelongings();
    CheckRecords();
    if (GameViewController::IsRunningScene()) {
        CheckBoards();
    }
}

void Watch::CheckBelongings() const {
    for (int number = 1; number <= kHelperCount; ++number) {
        Require(Store().GetInt(keys::HelperStock(number)) >= 0, "a helper's stock is negative");
    }
    for (int number = 1; number <= kStarterCount; ++number) {
        Require(Store().GetInt(keys::PowerUpStock(number)) >= 0, "a starter's stock is negative");
    }
}

void Watch::CheckRecords() {
    // Starting from 0 lets the first look accept whatever a saved game holds, as long as it is not
    // negative, and make it the mark to keep.
    if (m_records.empty()) {
        for (int level = 0; level <= kLevelCount; ++level) {
            m_records[keys::LevelPercentage(level)] = 0;
            m_records[keys::LevelHighScore(level, /*classic=*/false)] = 0;
        }
        m_records[keys::LevelHighScore(0, /*classic=*/true)] = 0;
    }
    for (auto& [key, best] : m_records) {
        const int stored = Store().GetInt(key);
        // The stored value becomes the new mark as it is compared: 0 then 70 passes, 70 again
        // passes, and 60 after that throws.
        Require(stored >= std::exchange(best, stored), "a best result has fallen");
    }
}

void Watch::CheckBoards() const {
    // The controllers stand in the board's layer of the game screen, beside the cells: the layer is found by the
    // cells, so that a controller that stands anywhere else is missed and reported.
    const Node* layer = Player::Model(1).GetQuad(0, 0)->GetSprite()->GetParent();
    Require(layer && layer->GetParent() == Stage().FindRunning<GameViewController>(),
            "the cells are not in a layer of the game screen");
    int controllers = 0;
    for (const Ref<Node>& part : layer->GetChildren()) {
        const auto* controller = dynamic_cast<const QuadsController*>(part.get());
        controllers += controller != nullptr;
        // Only a playable pair calls for the checks below. A controller without one has been
        // counted already, which the comparison at the end needs.
        if (!controller || !controller->IsPairVisible() || !controller->IsTicking()) {
            continue;
        }
        Require(!IsStoreOpen() && !IsPromptOpen() && !IsEndPanelOpen(), "a pair is playable behind a panel");
        Require(!m_attempt.isWon && !m_attempt.hasCostALife, "a pair is playable in a level that is over");
        // The first lesson shows the pair from the start, and so also while the chain takes its first look at the
        // board.
        const bool inFirstLesson = controller->GetTutorialManager()->GetTutorialState() <= MatchThreeColors;
        Require(controller->IsPairInPlay() || inFirstLesson, "a pair shows while its board settles");
        const int player = controller == &Player::Controller(1) ? 1 : 2;
        if (const auto flaws = FindFlawsAtRest(Player::Model(player)); !flaws.empty()) {
            throw std::runtime_error(flaws.front());
        }
    }
    // The count in the layer must match the count in the whole scene: 2 here and 3 there means
    // that one stands elsewhere. Equal counts of 0 would prove nothing, so at least one is
    // required.
    Require(controllers > 0 && controllers == CountControllers(*Stage().GetRunningScene()),
            "a board's controller is not in the board's layer");
}

}  // namespace crumb::monkey
