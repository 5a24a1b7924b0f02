/*
 * Checks that each text on screen has content and a size, stays inside the visible area and fits
 * the button it is written on. FindFlawedTexts gathers the flaws as sentences from two sources: a
 * walk down the scene tree for blank labels, and the drawing list for labels that stick out. One
 * test plants flawed labels to show that the search finds them. The other runs the search at the
 * stops of a tour, per language and screen shape.
 */
#include <gmock/gmock.h>

#include "engine/widgets/MenuItem.h"
#include "foundation/Widgets.h"
#include "front/LevelSelectionScreenViewController.h"
#include "gallery/Boxes.h"
#include "gallery/Tour.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the label is written on, if that is a button made for a text.
const PictureItem* ButtonBehind(const Label& label, const std::vector<Node*>& backToFront) {
    const Vec2 middle = label.GetScreenBox().Center();
    // A reverse iterator made from the label's position starts at the node just before it, so this
    // runs from right beneath the label down to the backmost node. With panel, button, label,
    // popup it holds button, panel.
    const std::vector<Node*> behind(std::reverse_iterator(std::ranges::find(backToFront, &label)), backToFront.rend());
    for (const Node* node : behind) {
        if (dynamic_cast<const Label*>(node) || !node->GetScreenBox().Contains(middle)) {
            continue;
        }
        const auto* button = dynamic_cast<const PictureItem*>(node);
        const bool forText = button && (button->GetPictureName().starts_with("GreenButton") ||
                                        button->GetPictureName().starts_with("IapBgLabel"));
        // The first node that is not a label and lies under the middle decides. If that is another
        // picture, the result is null even when a button lies deeper.
        return forText ? button : nullptr;
    }
    return nullptr;
}

/// A label without a size is never drawn, so the drawing list does not have it.
void FindBlankLabels(const Node& parent, std::vector<std::string>& flaws) {
    for (const Ref<Node>& child : parent.GetChildren()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        if (label && label->IsShown() && VisibleArea().Contains(label->GetScreenBox().Center())) {
            if (label->GetText().empty()) {
                // Tested before the size, so that an empty label is reported once and not also as
                // a nameless text without size.
                flaws.emplace_back("a text is empty");
            } else if (label->GetFontSize() <= 0 || label->Width() <= 0) {
                flaws.push_back(label->GetText() + " has no size");
            }
        }
        FindBlankLabels(*child, flaws);
    }
}

std::vector<std::string> FindFlawedTexts(const Harness& game) {
    std::vector<std::string> flaws;
    FindBlankLabels(*Stage().GetRunningScene(), flaws);

    const std::vector<Node*> nodes = game.NodesOnScreen();
    for (const Label* label : game.AllOnScreen<Label>()) {
        const Rect box = label->GetScreenBox();
        const bool scrolls = LevelSelectionScreenViewController::IsRunningScene();
        // On the level selection screen only the sideways fit counts, as its texts may be scrolled
        // past the top or bottom.
        if (!(scrolls ? HoldsAcross : Holds)(VisibleArea(), box)) {
            flaws.push_back(label->GetText() + " leaves the screen");
        }
        if (const PictureItem* button = ButtonBehind(*label, nodes); button && !Holds(button->GetScreenBox(), box)) {
            flaws.push_back(label->GetText() + " overflows its button");
        }
    }
    return flaws;
}

using TextCheck = GameTest;

// ElementsAre wants exactly these flaws in this order: those of the tree walk come first, then
// those of the drawing list. "Fine" must add none, and neither may the scene that Start opens.
TEST_F(TextCheck, FindsEachKindOfFlaw) {
    Start();
    Scene& scene = *Stage().GetRunningScene();
    const Vec2 middle = VisibleArea().Center();
    const auto write = [&](const std::string& text, float size, Vec2 place) {
        scene.AddChild(MakeLabel(text, size))->SetPosition(place);
    };
    AddImageButton(scene, "GreenButton.png", "GreenButton.png", {}).button->SetPosition(middle);
    write("Fine", 15, middle);
    write("", 15, middle);
    write("Nought", 0, middle);
    write("Edge", 15, {VisibleArea().Left(), middle.y});
    write("Wider than the button", 20, middle);

    EXPECT_THAT(FindFlawedTexts(Game()), ElementsAre("a text is empty", "Nought has no size", "Edge leaves the screen",
                                                     "Wider than the button overflows its button"));
}

class LongTour : public testing::TestWithParam<const char*> {};

TEST_P(LongTour, EveryTextFits) {
    const TourOptions screens[] = {
        {.window = {540, 960}}, {.window = {420, 980}}, {.window = {1280, 720}, .computer = true}};
    // Each entry is copied so that its language can be set. The tour's callback refers to this
    // copy, which outlives the tour.
    for (TourOptions options : screens) {
        options.language = GetParam();
        Tour tour(options, [&](const std::string& stop, Harness& game) {
            EXPECT_THAT(FindFlawedTexts(game), IsEmpty()) << stop << " at a width of " << options.window.x;
        });
        for (const std::string& chapter : Tour::ChapterNames()) {
            EXPECT_NO_THROW(tour.Walk(chapter)) << chapter << " at a width of " << options.window.x;
        }
    }
}

// The language code becomes the end of the test's name, so each must be unique and hold only
// characters that GoogleTest allows there: "pt" works, "pt-BR" would not.
INSTANTIATE_TEST_SUITE_P(Languages, LongTour,
                         testing::Values("en", "de", "es", "fr", "it", "ja", "ko", "no", "pt", "ru", "zh"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace crumb
