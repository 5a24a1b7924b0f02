#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "economy/HelperKind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Shapes.h"
#include "engine/widgets/Slider.h"
#include "foundation/StoreKeys.h"
#include "foundation/Widgets.h"
#include "gallery/Boxes.h"
#include "gallery/Tour.h"
#include "overlays/SettingsScreenViewController.h"
#include "support/GameTest.h"
#include "support/Player.h"

namespace crumb {
namespace {

using testing::IsEmpty;

/// Phones from 16:9 to 19.5:9 and tablets from 4:3 to 3:2, with small, medium and extra large pictures.
constexpr Vec2 kWindows[] = {{1080, 2340}, {700, 1000}, {480, 854},   {600, 800},
                             {768, 1024},  {834, 1194}, {1000, 1500}, {540, 960}};

/// Tablets from 4:3 to 16:10 at every size of pictures, and the tallest phones, at 20:9 and 21:9.
constexpr Vec2 kTabletsAndTallest[] = {{800, 1280},  {900, 1200},  {1024, 1366}, {1200, 1920},
                                       {1536, 2048}, {1440, 3200}, {1080, 2520}};

std::vector<Vec2> EveryShape() {
    std::vector<Vec2> windows(std::begin(kWindows), std::end(kWindows));
    windows.insert(windows.end(), std::begin(kTabletsAndTallest), std::end(kTabletsAndTallest));
    return windows;
}

std::string Describe(Vec2 window) {
    std::ostringstream text;
    text << window.x << " x " << window.y;
    return text.str();
}

std::string Describe(const Rect& box) {
    std::ostringstream text;
    text << "(" << box.Left() << ".." << box.Right() << ", " << box.Bottom() << ".." << box.Top() << ")";
    return text.str();
}

/// The neon style's row of the unlocks screen: its button, its name, and the badge stamped across the button.
std::vector<const Node*> NeonRow(const Harness& game) {
    std::vector<const Node*> row;
    for (const Node* node : game.FindPictures("NeonCollection.png")) {
        if (dynamic_cast<const MenuItem*>(node)) {
            row.push_back(node);
        }
    }
    if (row.size() != 1) {
        return {};
    }
    const Rect button = row.front()->GetScreenBox();
    row.push_back(game.FindText(TextOf("UnlocksNeonFoodStyleText")));
    for (const std::string& status : {TextOf("LockedItemText"), TextOf("UnlockedItemText")}) {
        for (const Label* label : game.AllOnScreen<Label>()) {
            if (label->GetText() == status && Overlap(label->GetScreenBox(), button)) {
                row.push_back(label);
            }
        }
    }
    return row;
}

/// The neon style's offer opens over its own row: the player should still see which row it is for, and the arrow that
/// leads back to the other page.
std::vector<std::string> FindNeonRowOrArrowUnderTheOffer(const Harness& game) {
    std::vector<const Node*> parts = NeonRow(game);
    const std::vector<Node*> plates = game.FindPictures("IapBgLabel.png");
    const std::vector<Node*> arrows = game.FindPictures("arrow.png");
    if (parts.size() != 3 || plates.size() != 1 || arrows.size() != 1) {
        return {"the neon row and its offer do not show as one button, one name, one badge, one plate and one arrow"};
    }
    parts.push_back(arrows.front());
    const Rect plate = plates.front()->GetScreenBox();
    std::vector<std::string> flaws;
    for (const Node* part : parts) {
        if (Overlap(part->GetScreenBox(), plate)) {
            const auto* label = dynamic_cast<const Label*>(part);
            flaws.push_back((label ? label->GetText() : PictureOf(*part)) + " " + Describe(part->GetScreenBox()) +
                            " lies under the offer " + Describe(plate));
        }
    }
    return flaws;
}

const Label* ConsentNotice(const Harness& game) {
    return game.FindText(TextOf("GdprSettingChangedText"));
}

/// The band under the notice, if any.
const Block* NoticeBand(const Harness& game) {
    const Label* notice = ConsentNotice(game);
    const Block* band = nullptr;
    for (const Block* block : game.AllOnScreen<Block>()) {
        if (notice && block->GetScreenBox().Contains(notice->GetScreenBox().Center())) {
            band = block;
        }
    }
    return band;
}

/// The notice after the consent is changed sits on a band that hides what its lines would be read against. The band
/// hides each thing of the page whole or leaves it whole: a half hidden button still looks like one to press.
std::vector<std::string> FindThingsCutByTheNotice(const Harness& game) {
    const Label* notice = ConsentNotice(game);
    const Block* band = NoticeBand(game);
    if (!band) {
        return {"the notice does not show on a band"};
    }
    const Rect strip = band->GetScreenBox();
    std::vector<std::string> flaws;
    if (!Holds(strip, notice->GetScreenBox())) {
        flaws.push_back("the notice " + Describe(notice->GetScreenBox()) + " runs off its band " + Describe(strip));
    }
    for (const Node* node : game.NodesOnScreen()) {
        const Rect box = node->GetScreenBox();
        if (node == band || node == notice || Holds(box, strip) || !Overlap(box, strip) || Holds(strip, box)) {
            continue;
        }
        const auto* label = dynamic_cast<const Label*>(node);
        flaws.push_back((label ? label->GetText() : PictureOf(*node)) + " " + Describe(box) + " is cut by the band " +
                        Describe(strip));
    }
    return flaws;
}

/// The notice reads in the middle of its band, and the band keeps half a line of the notice clear of the sound knob at
/// the end of its track above, so that the knob does not seem to stand on it.
std::vector<std::string> FindTheNoticeOffItsBand(const Harness& game) {
    const Label* notice = ConsentNotice(game);
    const Block* band = NoticeBand(game);
    const Node* knob = game.FindPicture("HotdogSprite.png");
    if (!band || !knob) {
        return {"the notice does not show on a band under the sound knob"};
    }
    const Rect strip = band->GetScreenBox();
    const Rect lines = notice->GetScreenBox();
    std::vector<std::string> flaws;
    if (std::abs((strip.Top() - lines.Top()) - (lines.Bottom() - strip.Bottom())) > kTouch) {
        flaws.push_back("the notice " + Describe(lines) + " is off the middle of its band " + Describe(strip));
    }
    if (knob->GetScreenBox().Bottom() - strip.Top() < notice->GetFontSize() / 2) {
        flaws.push_back("the band " + Describe(strip) + " comes up to the sound knob " +
                        Describe(knob->GetScreenBox()));
    }
    return flaws;
}

bool IsHelperButton(const Node& node) {
    const std::string picture = PictureOf(node);
    return dynamic_cast<const MenuItem*>(&node) &&
           (picture == "HelperDisabled.png" ||
            std::ranges::any_of(kHelpers, [&](const HelperInfo& helper) { return picture == helper.icon; }));
}

/// The coin store's offers stand one under another between the screen's top bar and its bottom row (the level map's
/// bottom bar, the game screen's helper buttons), apart from both as they are apart from each other.
std::vector<std::string> FindOffersOnTheBars(const Harness& game) {
    std::vector<Rect> plates;
    for (const Node* node : game.FindPictures("IapBgLabel.png")) {
        plates.push_back(node->GetScreenBox());
    }
    if (plates.empty()) {
        return {"no offer shows"};
    }
    const Rect& area = VisibleArea();
    float floor = area.Bottom();
    float ceiling = area.Top();
    for (const Node* node : game.NodesOnScreen()) {
        const Rect box = node->GetScreenBox();
        if (IsHelperButton(*node)) {
            floor = std::max(floor, RestingBox(*node).Top());
        } else if (PictureOf(*node) == "InGameTopUiObjectives.png") {
            if (box.Center().y < area.Center().y) {
                floor = std::max(floor, box.Top());
            } else {
                ceiling = std::min(ceiling, box.Bottom());
            }
        }
    }
    const Rect lowest = std::ranges::min(plates, {}, &Rect::Bottom);
    const Rect highest = std::ranges::max(plates, {}, &Rect::Top);
    // A tenth of a plate shows them apart; the offers are half a plate apart.
    const float gap = lowest.size.y / 10;
    std::vector<std::string> flaws;
    if (lowest.Bottom() < floor + gap) {
        flaws.push_back("the lowest offer " + Describe(lowest) + " rests on the bottom row, whose top is at " +
                        std::to_string(floor));
    }
    if (highest.Top() > ceiling - gap) {
        flaws.push_back("the highest offer " + Describe(highest) + " reaches the top bar, whose bottom is at " +
                        std::to_string(ceiling));
    }
    return flaws;
}

using LongOverlayLayout = GameTest;

TEST_F(LongOverlayLayout, TheStoresOffersStandApartFromTheBarsInEveryShape) {
    std::vector<TourOptions> variants;
    for (const Vec2 window : EveryShape()) {
        variants.push_back({.window = window});
    }
    variants.push_back({.window = {1280, 720}, .computer = true});
    for (const TourOptions& variant : variants) {
        const std::string shape = Describe(variant.window) + (variant.computer ? " on the computer" : "");
        int stores = 0;
        Tour tour(variant, [&](const std::string& stop, Harness& game) {
            if (stop.find("store") != std::string::npos) {
                ++stores;
                EXPECT_THAT(FindOffersOnTheBars(game), IsEmpty()) << stop << " at " << shape;
            }
        });
        for (const char* chapter : {"prompt", "buying", "helper"}) {
            tour.Walk(chapter);
        }
        // The power-up store with coins and without, and on a phone the lives store, the lesson's and the helper's.
        EXPECT_EQ(stores, variant.computer ? 2 : 5) << shape;
    }
}

/// Changes the consent in every shape, and looks at the notice that follows with `find`.
void LookAtTheConsentNoticeInEveryShape(const std::function<std::vector<std::string>(const Harness&)>& find) {
    for (const Vec2 window : EveryShape()) {
        bool noticed = false;
        Tour tour({.window = window}, [&](const std::string& stop, Harness& game) {
            if (stop == "settings-consent-changed") {
                noticed = true;
                EXPECT_THAT(find(game), IsEmpty()) << Describe(window);
            }
        });
        tour.Walk("settings");
        EXPECT_TRUE(noticed) << Describe(window);
    }
}

TEST_F(LongOverlayLayout, TheConsentNoticesBandHidesThingsWholeOrNotAtAllInEveryShape) {
    LookAtTheConsentNoticeInEveryShape(FindThingsCutByTheNotice);
}

TEST_F(LongOverlayLayout, TheConsentNoticeReadsInTheMiddleOfItsBandClearOfTheSoundKnobInEveryShape) {
    LookAtTheConsentNoticeInEveryShape(FindTheNoticeOffItsBand);
}

TEST_F(LongOverlayLayout, TheNeonOfferLeavesTheNeonRowAndTheArrowInViewInEveryShape) {
    std::vector<TourOptions> variants;
    for (const Vec2 window : EveryShape()) {
        variants.push_back({.window = window});
    }
    variants.push_back({.window = {1280, 720}, .computer = true});
    for (const TourOptions& variant : variants) {
        const std::string shape = Describe(variant.window) + (variant.computer ? " on the computer" : "");
        bool offered = false;
        Tour tour(variant, [&](const std::string& stop, Harness& game) {
            if (stop == "unlocks-neon-offer") {
                offered = true;
                EXPECT_THAT(FindNeonRowOrArrowUnderTheOffer(game), IsEmpty()) << shape;
            }
        });
        tour.Walk("unlocks");
        EXPECT_TRUE(offered) << shape;
    }
}

TEST_F(LongOverlayLayout, EachVolumesKnobStaysOnItsTrackAtBothEndsInEveryShape) {
    struct Volumes {
        int music;
        int sound;
    };
    for (const Vec2 window : kWindows) {
        for (const Volumes volumes : {Volumes{0, 100}, Volumes{100, 0}}) {
            HarnessOptions options = OnPhone(SavedGame{.more = [volumes](SettingsStore& store) {
                store.SetInt(keys::kMusicVolume, volumes.music);
                store.SetInt(keys::kSoundVolume, volumes.sound);
            }});
            options.window = window;
            Start(options);
            Player(Game()).GoToMenu();
            Game().TapPicture("Settings.png");
            ASSERT_TRUE(SettingsScreenViewController::IsRunningScene());

            const std::vector<Slider*> sliders = Game().AllOnScreen<Slider>();
            ASSERT_EQ(sliders.size(), 2u);
            const std::pair<const Slider*, const char*> knobs[] = {{sliders[0], "BurgerSprite.png"},
                                                                   {sliders[1], "HotdogSprite.png"}};
            for (const auto& [slider, knob] : knobs) {
                const Rect track = slider->GetScreenBox();
                const Rect box = Game().FindPicture(knob)->GetScreenBox();
                EXPECT_TRUE(HoldsAcross(track, box))
                    << knob << " at " << slider->GetValue() << "% " << Describe(box) << " leaves its track "
                    << Describe(track) << " at " << Describe(window);
            }
        }
    }
}

TEST_F(LongOverlayLayout, TheRecordsPanelsLeaveTheMenusLogoWholeInEveryShape) {
    for (const Vec2 window : kWindows) {
        int panels = 0;
        Tour tour({.window = window}, [&](const std::string& stop, Harness& game) {
            ASSERT_TRUE(Stage().GetModal()) << stop;
            ++panels;
            const Node* logo = game.FindPicture("CQLogo.png");
            ASSERT_TRUE(logo) << stop;
            EXPECT_TRUE(Holds(VisibleArea(), logo->GetScreenBox()))
                << stop << ": the logo " << Describe(logo->GetScreenBox()) << " is cut by the window "
                << Describe(VisibleArea()) << " at " << Describe(window);
        });
        tour.Walk("records");
        EXPECT_EQ(panels, 2) << Describe(window);
    }
}

}  // namespace
}  // namespace crumb
