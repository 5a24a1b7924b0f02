/*
 * Checks the coin store: what each offer costs, what a purchase delivers and in which order it is
 * announced. A test sets the coins, opens an offer, then taps a price or uses the keys, and reads
 * the stock, the coins and the event log. The store announces that it wants to close and leaves
 * the hiding to a listener, which the fixture supplies. Opening clears the log, so the events
 * compared are those of the purchase alone.
 */
#include "economy/Inventory.h"
#include "economy/StoreMenuManager.h"
#include "foundation/Events.h"
#include "foundation/InputCommand.h"
#include "foundation/StoreKeys.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class CoinStore : public GameTest {
protected:
    void StartWithCoins(int coins) {
        Start();
        Store().SetInt(keys::kCoins, coins);
        // The same event comes from the X and from a completed purchase, so without this listener
        // the store would stay on screen after both.
        Stage().GetRunningScene()->Listen(events::kStoreManagerXPressed,
                                          [](const std::string&) { Shop().SetVisible(false); });
    }
    void Open(const StoreOffer& offer, bool firstOnly = false) {
        Shop().ShowOffer(offer, firstOnly);
        Shop().SetVisible(true);
        // Must come last, or events raised while opening would appear in front of those that a
        // test compares.
        Game().ForgetEvents();
    }

    static StoreMenuManager& Shop() { return *StoreMenuManager::GetInstance(); }

    /// From the top offer down.
    std::string Texts() {
        std::string texts;
        for (const Label* label : Game().AllOnScreen<Label>()) {
            texts += (texts.empty() ? "" : ", ") + label->GetText();
        }
        return texts;
    }
    std::vector<std::pair<std::string, std::string>> Events() {
        // Copied into plain pairs, which the Pair matcher can take apart.
        std::vector<std::pair<std::string, std::string>> all;
        for (const auto& [name, payload] : Game().Events()) {
            all.emplace_back(name, payload);
        }
        return all;
    }
};

TEST_F(CoinStore, ThePriceList) {
    // Six cost 18% less and nine 23% less than the price for three would make them, and halves
    // round up: at 150 for three, six are 300 x 0.82 = 246 and nine are 450 x 0.77 = 346.5, so
    // 347.
    const std::pair<StoreOffer, std::string> priceList[] = {
        {offers::Lives(), "Refill lives, 100"},
        {offers::NeonStyle(), "x 1, 500"},
        {offers::Starter(1), "x 3, 150, x 6, 246, x 9, 347"},
        {offers::Starter(2), "x 3, 300, x 6, 492, x 9, 693"},
        {offers::Starter(3), "x 3, 450, x 6, 738, x 9, 1040"},
        {offers::Helper(DeathTouch), "x 3, 200, x 6, 328, x 9, 462"},
        {offers::Helper(HorizontalClear), "x 3, 300, x 6, 492, x 9, 693"},
        {offers::Helper(VerticalClear), "x 3, 300, x 6, 492, x 9, 693"},
        {offers::Helper(RandomizeGrid), "x 3, 250, x 6, 410, x 9, 578"},
    };
    StartWithCoins(0);
    for (const auto& [offer, texts] : priceList) {
        Open(offer);
        EXPECT_EQ(Texts(), texts);
        // The store must be closed before the next offer, because an open store ignores a new one.
        Game().TapPicture("XButtonNormal.png");
        EXPECT_EQ(Texts(), "");
    }
}

TEST_F(CoinStore, AHelperIsDeliveredAndTheStoreClosesBeforeThePurchaseIsAnnounced) {
    StartWithCoins(500);
    // One is in stock already, so that adding six can be told from setting six: the result must be
    // 7.
    Store().SetInt(keys::HelperStock(2), 1);
    Open(offers::Helper(HorizontalClear));
    Game().TapText("492");

    EXPECT_EQ(Store().GetInt(keys::HelperStock(2)), 7);
    EXPECT_EQ(inventory::Coins(), 8);
    // The order matters: the coins are taken and the store closes before listeners hear of the
    // purchase, so what they put on screen does not meet an open store.
    EXPECT_THAT(Events(),
                ElementsAre(Pair(events::kInventoryCoinsUpdated, "-492"), Pair(events::kStoreManagerXPressed, "1"),
                            Pair(events::kItemPurchasedWithCoins, "2"), Pair(events::kUpdateAllHelperLabels, "")));
}

TEST_F(CoinStore, LivesCostExactlyAHundredCoins) {
    StartWithCoins(99);
    Open(offers::Lives());
    // One coin short, nothing at all is announced and the store stays open, which lets the same
    // button be tapped again below.
    Game().TapText("100");
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(inventory::Lives(), 0);

    Store().SetInt(keys::kCoins, 100);
    Game().TapText("100");
    EXPECT_EQ(inventory::Lives(), 5);
    EXPECT_EQ(inventory::Coins(), 0);
    EXPECT_THAT(Events(),
                ElementsAre(Pair(events::kClockLooped, "1"), Pair(events::kInventoryCoinsUpdated, "-100"),
                            Pair(events::kStoreManagerXPressed, "0"), Pair(events::kItemPurchasedWithCoins, "-1")));
}

TEST_F(CoinStore, AnIconThatStandsForNothingCostsNothing) {
    StartWithCoins(100);
    // The item code is a valid-looking 1, but the icon decides what is delivered. With nothing to
    // deliver, the 10 coins must not be taken.
    Open({.icon = "lock.png", .qtyStep = 1, .priceStep = 10, .discounts = {0}, .itemCode = 1});
    Game().TapText("10");
    EXPECT_EQ(inventory::Coins(), 100);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(CoinStore, TheBuyLessonLeavesOneOfferAndNoWayOut) {
    StartWithCoins(1000);
    Open(offers::Helper(DeathTouch), /*firstOnly=*/true);
    EXPECT_EQ(Texts(), "x 3, 200");
    EXPECT_FALSE(Game().FindPicture("XButtonNormal.png"));

    // Were the focus to move to the second offer, Enter would take 328 coins and leave 672 instead
    // of 800.
    Game().Stroke(Key::Down);
    Game().Stroke(Key::Enter);
    EXPECT_EQ(inventory::Coins(), 800) << "the keys must not reach the hidden offers";
}

TEST_F(CoinStore, AnOpenStoreIsNotOpenedAgain) {
    StartWithCoins(0);
    Open(offers::Lives());
    Open(offers::Lives());
    // A second set of offers laid over the first would show the text twice.
    EXPECT_EQ(Texts(), "Refill lives, 100");
}

TEST_F(CoinStore, TheFocusStopsAtBothEndsOfTheList) {
    StartWithCoins(1000);
    Open(offers::Starter(1));
    // The focus begins on the first of three offers: Up leaves it there, Down and S take it to the
    // third, Down leaves it there, W goes back to the second, and Space buys that one, 6 for 246.
    for (const Key key : {Key::Up, Key::Down, Key::S, Key::Down, Key::W, Key::Space}) {
        Game().Stroke(key);
    }
    EXPECT_EQ(Store().GetInt(keys::PowerUpStock(1)), 6);
    EXPECT_EQ(inventory::Coins(), 1000 - 246);
}

}  // namespace
}  // namespace crumb
