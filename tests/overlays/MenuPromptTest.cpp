#include "overlays/MenuPrompt.h"

#include <fstream>

#include "board/ModelAccessor.h"
#include "economy/Banner.h"
#include "economy/Inventory.h"
#include "economy/StoreMenuManager.h"
#include "foundation/Events.h"
#include "foundation/StoreKeys.h"
#include "foundation/ZoUtils.h"
#include "overlays/LevelMapMarker.h"
#include "support/AdsTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PromptTest : public AdsTest {
protected:
    // Dimmer and prompt are siblings in whichever scene runs now, so `Start` has to come first.
    // The dimmer is made first because the prompt is created with it.
    void AddPrompt(MenuPrompt::Options options) {
        Scene* scene = Stage().GetRunningScene();
        m_dimmer = scene->AddChild(Sprite::create("bgTutorial.png"));
        m_prompt = scene->AddChild(MenuPrompt::create(m_dimmer, "Title", options));
    }
    // Neither node is the other's child, so each has to be made visible itself.
    void ShowPrompt() { SetAllVisible({m_dimmer, m_prompt}, true); }
    void TapYes() { Game().TapPicture("GreenButton2.png"); }
    void TapNo() { Game().TapPicture("XButtonNormal.png"); }

    Node* m_dimmer = nullptr;
    MenuPrompt* m_prompt = nullptr;
};

/// As much of the level map as the prompt needs: it opens the store for an empty slot, and polls the controller.
class SmallMap : public Layer, public LevelMapMarker {
public:
    explicit SmallMap(MenuPrompt* prompt) : m_prompt(prompt), m_store(StoreMenuManager::GetInstance()) {
        Listen(events::kClickPowerupEmpty, [this](const std::string& slot) {
            m_store->ShowOffer(offers::Starter(ZoUtils::to_int(slot)));
            ShowStore(true);
        });
        Listen(events::kStoreManagerXPressed, [this](const std::string&) { ShowStore(false); });
        // The selection is read while the confirmation is being handled, so the list records what
        // the level started with: the slot's number, or 0 for no starter.
        Listen(events::kLevelSelectionConfirmed,
               [this](const std::string&) { startedWith.push_back(m_prompt->GetPowerupSelected()); });
        Schedule(&SmallMap::Tick);
    }

    std::vector<int> startedWith;

private:
    void ShowStore(bool show) {
        m_store->SetVisible(show);
        m_prompt->SetVisible(!show);
    }
    // Polls once and gives the same list to both, the prompt first. A stroke that makes them
    // change places can thus reach the second one too, which is why the tests check that one
    // stroke has one effect.
    void Tick(float /*dt*/) {
        const std::vector<std::string> queued = ZoUtils::CheckInputs(1);
        m_prompt->HandleInputEvent(queued);
        m_store->HandleInputEvent(queued);
    }

    MenuPrompt* m_prompt;
    StoreMenuManager* m_store;
};

class StartPrompt : public PromptTest {
protected:
    // Stands in a list of stocks for a locked slot; no real count is negative.
    static constexpr int kLocked = -1;

    // Takes one entry for each of the three slots. A locked slot still gets a stock of 9, so that
    // a test can tell whether it is shown or spent: {1, kLocked, kLocked} stores 1, 9 and 9. The
    // stocks are written after the prompt is created and before it is shown.
    void OpenWithStocks(std::vector<int> stocks) {
        Start();
        AddPrompt({.withStarters = true});
        m_map = Stage().GetRunningScene()->AddChild(std::make_shared<SmallMap>(m_prompt));
        for (int slot = 1; slot <= 3; ++slot) {
            Store().SetBool(keys::StarterUnlocked(slot), stocks[slot - 1] != kLocked);
            Store().SetInt(keys::PowerUpStock(slot), stocks[slot - 1] == kLocked ? 9 : stocks[slot - 1]);
        }
        ShowPrompt();
    }
    void TapSlot(int slot) { Game().TapPicture(StarterIcon(slot)); }

    /// The slots' counters, from left to right.
    std::string Counters() {
        // Counters are picked out by their length of one character, so stocks here must stay below
        // 10. Stocks of 3, 0 and 5 read "3+5"; a locked slot adds nothing.
        std::string counters;
        for (const Label* label : Game().AllOnScreen<Label>()) {
            if (label->GetText().size() == 1) {
                counters += label->GetText();
            }
        }
        return counters;
    }
    // The stored stocks, which a reservation leaves alone while the counters on screen already go
    // down.
    static std::vector<int> Stocks() {
        return {Store().GetInt(keys::PowerUpStock(1)), Store().GetInt(keys::PowerUpStock(2)),
                Store().GetInt(keys::PowerUpStock(3))};
    }

    SmallMap* m_map = nullptr;
};

TEST_F(StartPrompt, OneStarterIsReservedAtATimeAndTakenOnlyWhenTheLevelStarts) {
    OpenWithStocks({3, 0, 5});
    m_prompt->SetLevelSelected(1012);
    EXPECT_EQ(Counters(), "3+5");
    TapSlot(1);
    EXPECT_EQ(Counters(), "2+5");
    // Selecting another slot gives the first unit back: 2 returns to 3 while 5 drops to 4.
    TapSlot(3);
    EXPECT_EQ(Counters(), "3+4");
    EXPECT_EQ(Game().FindPicture("SelectSquare.png")->X(), Game().FindPicture(StarterIcon(3))->X());
    EXPECT_THAT(Stocks(), ElementsAre(3, 0, 5));

    TapYes();
    EXPECT_THAT(Stocks(), ElementsAre(3, 0, 4));
    EXPECT_THAT(m_map->startedWith, ElementsAre(3));
    EXPECT_THAT(Game().Payloads(events::kLevelSelectionConfirmed), ElementsAre("1012"));
    EXPECT_THAT(Game().NodesOnScreen(), IsEmpty());

    // Called directly, since a hidden prompt has no button to tap. The count stays at the 1 from
    // `TapYes`.
    m_prompt->ButtonYesPressed();
    EXPECT_EQ(Game().Count(events::kMenuPromptYesButtonPressed), 1) << "a hidden prompt takes no answer";
}

TEST_F(StartPrompt, TheLastUnitCanBeGivenBackAndClosingTakesNothing) {
    OpenWithStocks({1, kLocked, kLocked});
    TapSlot(1);
    EXPECT_EQ(Counters(), "0");
    // The counter reads 0 only because its unit is reserved, so this tap must return the unit and
    // not open the store as an empty slot would.
    TapSlot(1);
    EXPECT_EQ(Counters(), "1");
    EXPECT_EQ(Game().Count(events::kClickPowerupEmpty), 0);

    TapSlot(1);
    TapNo();
    EXPECT_EQ(Game().Count(events::kGameOver), 0);
    ShowPrompt();
    EXPECT_FALSE(Game().FindPicture("SelectSquare.png"));
    Game().TapPicture("lock.png");
    TapYes();
    EXPECT_THAT(m_map->startedWith, ElementsAre(0));
    EXPECT_THAT(Stocks(), ElementsAre(1, 9, 9));
}

TEST_F(StartPrompt, ShowsTheFirstTargetScoreOfTheLevelFile) {
    const std::filesystem::path assets = OwnAssets();
    Start({.assetFolder = assets});
    AddPrompt({.withStarters = true});

    // Only the number after the first heading counts, and a missing one reads as 0. Level 1900 is
    // read from file 900, which is rewritten for each case, so the prompt has to read it again
    // each time.
    const std::pair<std::string, std::string> cases[] = {
        {"XEEX\r\n[scorePercentage]\r\n1200\r\n[scorePercentage]\r\n99\r\n", "1200"},
        {"XEEX\r\n[scorePercentage]\r\n", "0"},
        {"", "0"},
    };
    for (const auto& [file, score] : cases) {
        std::ofstream(assets / "Res_Small" / "trayKeeperLvl900.txt") << file;
        m_prompt->SetLevelSelected(1900);
        EXPECT_TRUE(Game().FindText("Target score:  " + score)) << file;
    }
}

TEST_F(StartPrompt, TheInvitationPulsesOnlyOnceASlotIsUnlocked) {
    OpenWithStocks({kLocked, kLocked, kLocked});
    EXPECT_FALSE(Game().FindText("Pick a power-up!"));

    OpenWithStocks({0, kLocked, kLocked});
    std::vector<float> scales;
    for (int frame = 0; frame < 130; ++frame) {
        Game().Frames();
        scales.push_back(Game().FindText("Pick a power-up!")->GetScale());
    }
    EXPECT_NEAR(std::ranges::min(scales), 1, 0.011);
    EXPECT_NEAR(std::ranges::max(scales), 1.15, 0.011);
    // The icon pulses in step with the text but half a unit larger: 1.65 when the text is at 1.15.
    // The lock keeps still.
    EXPECT_NEAR(Game().FindPicture(StarterIcon(1))->GetScale(), scales.back() + 0.5, 0.001);
    EXPECT_EQ(Game().FindPicture("lock.png")->GetScale(), 1.5f);
}

TEST_F(StartPrompt, AStarterBoughtByKeyIsSelectedAndTheStrokeDoesNoMore) {
    OpenWithStocks({0, 0, 0});
    Store().SetInt(keys::kCoins, 450);
    for (const Key key : {Key::Up, Key::Right, Key::Right, Key::Enter}) {
        Game().Stroke(key);
    }
    ASSERT_TRUE(Game().FindText("450"));

    Game().Stroke(Key::Enter);
    // One unit is reserved at once, so a counter of 2 means that three were bought. The level has
    // not started yet; that takes the strokes below.
    EXPECT_EQ(Counters(), "++2");
    Game().Stroke(Key::Down);
    Game().Stroke(Key::Enter);
    EXPECT_THAT(m_map->startedWith, ElementsAre(3));
}

TEST_F(StartPrompt, AStarterBoughtByControllerIsSelectedAndTheStrokeDoesNoMore) {
    OpenWithStocks({0, 0, 0});
    Store().SetInt(keys::kCoins, 246);
    for (const auto word : {commands::kUp, commands::kLeft, commands::kRotate, commands::kDown, commands::kRotate}) {
        Game().PadButton(1, word);
    }
    EXPECT_EQ(Counters(), "5++");

    Game().Pad(1, commands::kAxesDown, commands::kPressed);
    Game().PadButton(1, commands::kRotate);
    EXPECT_THAT(m_map->startedWith, ElementsAre(1));
}

TEST_F(StartPrompt, AHelperBoughtOnAnotherScreenSelectsNothing) {
    OpenWithStocks({3, 3, 3});
    Stage().PushScene(Scene::create());
    Game().Frames();
    // The prompt's scene is no longer the running one, so a purchase made now is not meant for its
    // slots.
    SendEvent(events::kItemPurchasedWithCoins, 2);
    EXPECT_EQ(m_prompt->GetPowerupSelected(), 0);
}

class RevivePrompt : public PromptTest {
protected:
    void SetUp() override {
        StartWithAds();
        Model().SetCurrentLevelid(12);
        AddPrompt({.withVideoRevive = true});
        Lose();
    }
    // Leaves the attempt as it is: a second loss counts as the same attempt unless `Reset` comes
    // between. The banner is put up first so that a revive has one to remove.
    void Lose() {
        banner::ShowAlways();
        m_prompt->SetMenuPromptState(OutOfMoves);
        ShowPrompt();
    }

    static GameModel& Model() { return *ModelAccessor::GetInstance()->GetGameModel(1); }
    bool VideoIsOffered() { return Game().FindPicture("PlayVideoButton.png") != nullptr; }
    int Revives() { return Game().Count(events::kDestroyAllQuadsAboveMaxHeight); }

    void ExpectRevivedWith(int moves) {
        EXPECT_EQ(Revives(), 1);
        EXPECT_EQ(Model().GetMovesLeft(), moves);
        EXPECT_EQ(m_prompt->GetMenuPromptState(), StartLevel);
        EXPECT_THAT(Game().NodesOnScreen(), IsEmpty()) << "the banner too has to leave the helper bar's place";
    }
};

TEST_F(RevivePrompt, AHundredCoinsBuySixMoves) {
    Store().SetInt(keys::kCoins, 99);
    TapYes();
    EXPECT_TRUE(m_prompt->IsVisible());
    EXPECT_EQ(Game().Count(events::kMenuPromptYesButtonPressed), 0);

    Store().SetInt(keys::kCoins, 100);
    TapYes();
    EXPECT_EQ(inventory::Coins(), 0);
    ExpectRevivedWith(6);
}

TEST_F(RevivePrompt, AVideoGivesFourMovesAlthoughItOutlastsTheCountdown) {
    // Four seconds leave 00:01 on the countdown, so after three there are about two left, and the
    // video runs past them.
    Game().Seconds(3);
    Game().TapPicture("PlayVideoButton.png");
    WatchVideoToItsEnd();
    ExpectRevivedWith(4);
}

TEST_F(RevivePrompt, DecliningGivesTheLevelUpAndALateVideoDoesNotBringItBack) {
    TapNo();
    EXPECT_THAT(Game().Payloads(events::kGameOver), ElementsAre("12"));
    EXPECT_EQ(Game().Count(events::kMenuPromptNoButtonPressed), 1);

    // The reward arrives after the level was given up, and must clear no quads.
    SendEvent(events::kRevive);
    EXPECT_EQ(Revives(), 0);
}

TEST_F(RevivePrompt, TheVideoOfferRunsOutOnceInAnAttempt) {
    // A looping clock must not use up the offer, which still has a second left after four.
    SendEvent(events::kClockLooped, 1);
    Game().Seconds(4);
    EXPECT_TRUE(VideoIsOffered());
    EXPECT_TRUE(Game().FindText("00:01"));
    Game().Seconds(2);
    EXPECT_FALSE(VideoIsOffered());
    EXPECT_TRUE(Game().FindText("+6 Moves"));

    Lose();
    EXPECT_FALSE(VideoIsOffered());
    m_prompt->Reset();
    Lose();
    EXPECT_TRUE(VideoIsOffered());
}

TEST_F(RevivePrompt, TheCountdownOfOneAttemptDoesNotSpendTheNextOnesOffer) {
    TapNo();
    m_prompt->Reset();
    // Longer than the whole countdown: if the declined attempt's were still running, it would end
    // here and use up the new offer.
    Game().Seconds(7);
    Lose();
    EXPECT_TRUE(VideoIsOffered());
}

TEST_F(RevivePrompt, WithoutALoadedVideoNoneIsOffered) {
    // `SetUp` has already lost once with a video loaded, so that attempt is ended before the video
    // is withheld.
    TapNo();
    m_prompt->Reset();
    Plugin().Withhold(placements::kReward);
    Lose();
    EXPECT_FALSE(VideoIsOffered());
}

using ConsentPrompt = PromptTest;

TEST_F(ConsentPrompt, LinksToThePolicyAndReportsEitherAnswer) {
    Start();
    AddPrompt({.bigButtons = true});
    m_prompt->SetMenuPromptState(PrivacyConsent);

    Game().TapText("Privacy");
    EXPECT_THAT(Game().GetHost().device.links, ElementsAre(config::kPrivacyPolicyLink));
    // Yes comes first because it leaves the prompt open, so that No can still be tapped.
    TapYes();
    EXPECT_EQ(Game().Count(events::kAnalyticsGdprYes), 1);
    EXPECT_TRUE(m_prompt->IsVisible()) << "the main menu closes it";
    TapNo();
    EXPECT_EQ(Game().Count(events::kAnalyticsGdprNo), 1);
    EXPECT_THAT(Game().NodesOnScreen(), IsEmpty());
}

}  // namespace
}  // namespace crumb
