/*
 * Checks how touches and keys travel from the input through the scene to nodes, menus and sliders.
 * Listener nodes write each phase they hear into one shared list, so a single comparison shows
 * both who was reached and in which order. Touches go from the front to the back until a node
 * swallows them, while keys go to children before their parents, visible or not. Scene changes and
 * modals redirect or cut off what is under way.
 */
#include "engine/widgets/Slider.h"
#include "foundation/Widgets.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;

class Input : public GameTest {
protected:
    void SetUp() override { Start(); }
    static Scene& Running() { return *Stage().GetRunningScene(); }

    /// A node that writes down what it hears: "ab" is a touch that began on node a.
    Node* AddListener(Node& parent, const std::string& name, int z, bool swallows = false) {
        Node* node = parent.AddChild(Node::create(), z);
        // Builds one callback for each phase. The entry is copied into it, because the callback
        // outlives this call, and the auto parameter lets the same code serve touches and keys.
        const auto note = [this, name](const char* phase) {
            return [this, entry = name + phase](auto) {
                m_heard.push_back(entry);
                return true;
            };
        };
        // The letters stand for began, moved, ended and cancelled; "v" is a key going down and "^"
        // a key coming up.
        node->ListenToTouches({swallows, note("b"), note("m"), note("e"), note("c")});
        node->ListenToKeys({note("v"), note("^")});
        return node;
    }

    ImageButton AddButton(Node& parent, MenuItem::Callback callback) {
        const ImageButton added = AddImageButton(parent, "square_red.png", "square_blue.png", std::move(callback));
        // The button is placed at the spot and not the menu, so a tap on kSpot hits it while the
        // parent and the menu stay at their origin.
        added.button->SetPosition(kSpot);
        return added;
    }

    static constexpr Vec2 kSpot{200, 200};
    std::vector<std::string> m_heard;
};

TEST_F(Input, ASwallowerThatComesToTheFrontTakesTheRestOfTheGesture) {
    AddListener(Running(), "never", 0);
    AddListener(Running(), "map", 1, /*swallows=*/true);
    Node* button = AddListener(Running(), "button", 2);

    Game().TouchDown(kSpot);
    // Puts the button behind the map in the middle of the gesture. The map now gets the move first
    // and swallows it, so the button hears neither the move nor the end.
    button->SetGlobalZ(-1);
    Game().TouchMove(kSpot + Vec2{20, 0});
    Game().TouchUp();
    EXPECT_THAT(m_heard, ElementsAre("buttonb", "mapb", "mapm", "mape"));
}

TEST_F(Input, AMenuActsOnlyWhenShownEnabledAndReleasedOnItsItem) {
    int presses = 0;
    Node* group = Running().AddChild(Node::create());
    const ImageButton added = AddButton(*group, [&](MenuItem*) { ++presses; });
    AddSprite(Running(), "square_green.png", kSpot, 5);
    const auto pressesOfATap = [&] {
        // Starts from zero each time, so every result stands for one tap alone.
        presses = 0;
        Game().Tap(kSpot);
        return presses;
    };
    EXPECT_EQ(pressesOfATap(), 1) << "a sprite blocks nothing";

    // Hiding the item or anything above it must be enough to switch it off.
    for (Node* hidden : std::initializer_list<Node*>{group, added.menu, added.button}) {
        hidden->SetVisible(false);
        EXPECT_EQ(pressesOfATap(), 0);
        hidden->SetVisible(true);
    }
    added.menu->SetEnabled(false);
    EXPECT_EQ(pressesOfATap(), 0);
    added.menu->SetEnabled(true);

    // Pressed on the item but released 100 away from it, which does not count.
    Game().Drag(kSpot, {100, 0});
    EXPECT_EQ(presses, 0);

    // With the camera 100 higher the button appears 100 lower, so it has to be tapped at 200 - 100
    // = 100.
    Running().SetCameraPosition(Running().GetCameraPosition() + Vec2{0, 100});
    EXPECT_EQ(pressesOfATap(), 0);
    Game().Tap(kSpot - Vec2{0, 100});
    EXPECT_EQ(presses, 1);
}

TEST_F(Input, AButtonMayRemoveItself) {
    // Removes the menu, and the item with it, while the item's own callback is still running. Both
    // must last until that returns.
    AddButton(Running(), [](MenuItem* item) { item->GetParent()->RemoveFromParent(); });
    Game().Tap(kSpot);
    EXPECT_TRUE(Running().GetChildren().empty());
}

TEST_F(Input, KeysReachHiddenNodesChildrenFirstAndDoNotRepeat) {
    Node* parent = AddListener(Running(), "parent", 0);
    AddListener(*parent, "child", -1)->SetVisible(false);
    Game().KeyDown(Key::Left);
    // A key that is already down is not reported again, as a held key would repeat.
    Game().KeyDown(Key::Left);
    Game().KeyUp(Key::Left);
    EXPECT_THAT(m_heard, ElementsAre("childv", "parentv", "child^", "parent^"));
}

TEST_F(Input, ASwallowedStrokeGoesNoFurtherAndTheNextOneDoes) {
    Node* swallower = AddListener(Running(), "screen", 0)->AddChild(Node::create());
    // Being a child it hears the key before "screen" does. Swallowing the press takes the release
    // along too, so the first stroke leaves no entry.
    swallower->ListenToKeys({.pressed = [](Key) { Stage().GetInput().SwallowKeyStroke(); }});
    Game().Stroke(Key::Enter);
    swallower->RemoveFromParent();
    Game().Stroke(Key::Enter);
    EXPECT_THAT(m_heard, ElementsAre("screenv", "screen^"));
}

TEST_F(Input, ASceneChangeCancelsTheGestureAndDropsWhatArrivesMeanwhile) {
    AddListener(Running(), "a", 0);
    Game().TouchDown(kSpot);
    Stage().PushScene(Scene::create());
    // The pushed scene is not running yet. What arrives in between belongs to neither scene and is
    // dropped, while the open touch ends as cancelled.
    Stage().GetInput().KeyPressed(Key::Enter);
    Game().TouchUp();
    EXPECT_THAT(m_heard, ElementsAre("ab", "ac"));
}

TEST_F(Input, AModalTakesAllInputUntilItCloses) {
    AddListener(Running(), "game", 0);
    const Ref<Node> modal = Node::create();
    AddListener(*modal, "ad", 0);
    // Closes on the release. The "ad" child hears that release first, so "ad^" is still noted, and
    // the next key goes to the game.
    modal->ListenToKeys({.released = [](Key) { Stage().CloseModal(); }});
    Stage().ShowModal(modal);
    Game().Tap(kSpot);
    Game().Stroke(Key::Back);
    Game().KeyDown(Key::Back);
    EXPECT_THAT(m_heard, ElementsAre("adb", "ade", "adv", "ad^", "gamev"));
}

TEST_F(Input, ASliderFollowsTheFingerWithinItsRange) {
    Slider* slider = Running().AddChild(Slider::create("square_red.png", "square_blue.png", "square_green.png"));
    slider->SetPosition(kSpot);
    std::vector<int> values;
    slider->OnChanged([&] { values.push_back(slider->GetValue()); });
    // A value outside the range, to mark the release in the same list.
    slider->OnReleased([&] { values.push_back(-1); });
    Game().Drag(kSpot, {300, 0}, 2);
    slider->SetEnabled(false);
    Game().Tap(kSpot);
    // The touch lands in the middle, 50, and the drag runs past the end, which holds it at 100.
    // The tap on the disabled slider adds nothing.
    EXPECT_THAT(values, ElementsAre(50, 100, -1));
}

}  // namespace
}  // namespace crumb
