/*
 * Checks the scene side of the engine: stacked scenes, scheduled callbacks, actions, events,
 * drawing order, time steps and placeholders for missing assets. Tests build a small tree in the
 * running scene, run a set number of frames and compare what the nodes or the headless graphics
 * recorded. A frame stands for 1/60 of a second, which the expected counts and positions rely on.
 * Pushed scenes and removed nodes are settled at the end of a frame, so a test must let frames run
 * before it looks at the result.
 */
#include "engine/scene/Actions.h"
#include "engine/widgets/Shapes.h"
#include "foundation/Widgets.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Counts what the engine does to it.
struct Probe : Node {
    void Tick(float /*dt*/) {
        // Counted before the callback runs, so onTick sees the number of the tick it is in.
        ++ticks;
        onTick();
    }
    // Keeps the time it is given, so the list shows both how often it ran and with what value.
    void Once(float delay) { shots.push_back(delay); }
    void OnEnter() override {
        // The base class goes first, so that onEnter runs on a node that has already entered.
        Node::OnEnter();
        onEnter();
    }

    int ticks = 0;
    std::vector<float> shots;
    // Empty functions and not null ones, since calling an empty std::function would throw.
    std::function<void()> onTick = [] {};
    std::function<void()> onEnter = [] {};
};

class Scenes : public GameTest {
protected:
    void SetUp() override { Start(); }
    static Scene& Running() { return *Stage().GetRunningScene(); }
    static Probe* AddProbe(Node& parent) { return parent.AddChild(std::make_shared<Probe>()); }
};

TEST_F(Scenes, ACoveredSceneWaitsButStillHearsItsEvents) {
    Probe* probe = AddProbe(Running());
    probe->Schedule(&Probe::Tick);
    probe->RunAction(actions::MoveTo(1, {60, 0}));
    std::string heard;
    probe->Listen("news", [&](const std::string& payload) { heard += payload; });
    probe->ListenWhileOnStage("news", [&](const std::string&) { heard += "!"; });
    // Ten of the sixty frames that the move takes, so x is 10 of 60.
    Game().Frames(10);

    Stage().PushScene(Scene::create());
    Game().Frames(30);
    // The covered probe is off stage: its plain listener adds "a", but the one bound to the stage
    // adds no "!". Ticks and movement have stood still for 30 frames.
    Engine::Get().GetEvents().Dispatch("news", "a");
    EXPECT_EQ(probe->ticks, 10);
    EXPECT_NEAR(probe->X(), 10, 0.01);

    Stage().PopScene();
    // Enough to end the move with frames to spare. Ticks go on from 10 to 70, and x stops at 60
    // without running past it.
    Game().Frames(60);
    Engine::Get().GetEvents().Dispatch("news", "b");
    EXPECT_EQ(probe->ticks, 70);
    EXPECT_EQ(probe->X(), 60);
    EXPECT_EQ(heard, "ab!");
}

TEST_F(Scenes, APushFromStageEntrySurvivesAndASceneMayBeOnTheStackTwice) {
    Scene* first = &Running();
    const Ref<Scene> second = Scene::create();
    Scene* runningAtEntry = nullptr;
    AddProbe(*second)->onEnter = [&] {
        runningAtEntry = &Running();
        // Pushes while the scene change is itself being carried out. The request must not be lost,
        // and it puts the first scene on the stack a second time, above the second.
        Stage().PushScene(first);
    };
    Stage().PushScene(second);
    EXPECT_EQ(&Running(), first) << "a push waits for the end of the frame";
    // One frame brings in the second scene and the next one the scene that its entry pushed.
    Game().Frames(2);
    EXPECT_EQ(runningAtEntry, second.get());
    EXPECT_EQ(&Running(), first);
}

TEST_F(Scenes, CallbacksRunOnceWaitOffStageAndMayUnscheduleThemselves) {
    const auto probe = std::make_shared<Probe>();
    probe->Schedule(&Probe::Tick);
    // Scheduling the same method again must not make it run twice per frame, and the same goes for
    // the single shot below.
    probe->Schedule(&Probe::Tick);
    probe->ScheduleOnce(&Probe::Once, 0.25f);
    probe->ScheduleOnce(&Probe::Once, 0.25f);
    // Captures a plain reference: a copy of the shared pointer, stored in the probe itself, would
    // keep the probe alive for good.
    probe->onTick = [&probe = *probe] {
        if (probe.ticks == 3) {
            probe.Unschedule(&Probe::Tick);
        }
    };
    // Off stage no time passes for the probe, so the shot is still waiting after four times its
    // delay.
    Game().Seconds(1);
    EXPECT_TRUE(probe->IsScheduled(&Probe::Once));

    Running().AddChild(probe);
    // 14 frames are 0.233 seconds, just short of the delay, and the fifteenth reaches 0.25.
    Game().Frames(14);
    EXPECT_THAT(probe->shots, IsEmpty());
    Game().Frames(1);
    EXPECT_THAT(probe->shots, ElementsAre(0.25f));
    Game().Seconds(1);
    EXPECT_EQ(probe->shots.size(), 1);
    EXPECT_EQ(probe->ticks, 3);
}

TEST_F(Scenes, ARemovedNodeLivesToTheEndOfTheFrameAndTakesItsListenersWithIt) {
    // Taken before the probe listens, to show at the end that its removal brought the number back.
    const std::size_t listeners = Engine::Get().GetEvents().CountListeners();
    auto owner = std::make_shared<Probe>();
    const std::weak_ptr<Probe> watched = owner;
    // Hands over the only shared pointer, which leaves the scene as sole owner. A copy kept here
    // would stop the weak pointer from ever expiring.
    Probe* probe = Running().AddChild(std::exchange(owner, nullptr));
    probe->Listen("news", [](const std::string&) {});
    probe->Schedule(&Probe::Tick);
    probe->onTick = [&] {
        // The node is removed from inside its own tick, so it must stay alive at least until this
        // function has returned.
        probe->RemoveFromParent();
        EXPECT_FALSE(watched.expired());
    };
    Game().Frames(2);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Engine::Get().GetEvents().CountListeners(), listeners);
}

TEST_F(Scenes, ListenersMayComeAndGoDuringADispatch) {
    EventDispatcher& events = Engine::Get().GetEvents();
    std::string heard;
    EventDispatcher::Subscription second;
    EventDispatcher::Subscription late;
    const auto inner = events.Listen("inner", [&](const std::string&) { heard += "i"; });
    auto first = events.Listen("news", [&](const std::string&) {
        heard += "1";
        // Ends a listener whose turn in this dispatch is still to come, so "2" is never heard.
        second.reset();
        // Added during a dispatch, it has to wait for the next one. The first round therefore
        // gives "1i" with the nested event, and the second gives "3".
        late = events.Listen("news", [&](const std::string&) { heard += "3"; });
        events.Dispatch("inner");
    });
    second = events.Listen("news", [&](const std::string&) { heard += "2"; });
    events.Dispatch("news");
    first.reset();
    events.Dispatch("news");
    EXPECT_EQ(heard, "1i3");
}

TEST_F(Scenes, SequencesAndRepeatsCarryTheRestOfAFrameOver) {
    Probe* probe = AddProbe(Running());
    int calls = 0;
    // A step lasts 1.5 frames. With the rest of each frame carried over, 40 steps take 1 second,
    // or 60 frames; if it were dropped, each step would need 2 frames and the whole 80.
    const auto step = actions::Sequence({actions::MoveBy(0.025f, {1, 0}), actions::Call([&] { ++calls; })});
    probe->RunAction(actions::Repeat(step, 40));
    Game().Frames(59);
    EXPECT_TRUE(probe->HasRunningActions());
    Game().Frames(2);
    EXPECT_FALSE(probe->HasRunningActions());
    EXPECT_EQ(calls, 40);
    EXPECT_NEAR(probe->X(), 40, 0.001);
}

TEST_F(Scenes, DrawsByGlobalZThenTreeOrderAndSkipsWhatCannotBeSeen) {
    const auto add = [](Node& parent, const std::string& text, int z) {
        Label* label = parent.AddChild(MakeLabel(text, 15), z);
        label->SetPosition(100, 100);
        return label;
    };
    // Its low place in the tree lets its child be drawn first, while its own global z of 1 puts it
    // behind no one: it is drawn last. The child does not inherit that value.
    Label* lifted = add(Running(), "lifted", -5);
    lifted->SetGlobalZ(1);
    add(*lifted, "not lifted with its parent", 0);
    Label* parent = add(Running(), "parent", 2);
    add(*parent, "behind its parent", -1);
    add(Running(), "tied, added later", 2);
    add(Running(), "transparent", 0)->SetOpacity(0);
    add(Running(), "hidden", 0)->SetVisible(false);
    Park(add(Running(), "parked", 0));

    Engine::Get().Draw();
    // Transparent, hidden and parked labels are missing from the list, since nothing of them could
    // be seen.
    EXPECT_THAT(
        dynamic_cast<HeadlessGraphics&>(*Game().GetHost().graphics).drawn,
        ElementsAre("not lifted with its parent", "behind its parent", "parent", "tied, added later", "lifted"));
}

TEST_F(Scenes, ALabelShowsAsWideAsItsTextWithoutTheSpacesThatEndItsLines) {
    // What shows, and the same text without the spaces that show nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"P1 CONTROLS   ", "P1 CONTROLS"},
        {"  leading", "  leading"},
        {"a long line    \nshort", "a long line"},
        {"short\na long line   ", "short\na long line"},
    };
    for (const auto& [text, shown] : cases) {
        // Spaces at the end of any line are left out, also before a line break, while leading ones
        // count. The widest line decides.
        EXPECT_EQ(MakeLabel(text, 15)->GetShownWidth(), MakeLabel(shown, 15)->Width()) << '"' << text << '"';
    }
}

TEST_F(Scenes, GameTimeKeepsItsPaceAtAnyDisplayRateAndCatchesUpOnlyALittle) {
    Engine& engine = Engine::Get();
    for (const int rate : {30, 60, 144}) {
        int steps = 0;
        for (int frame = 0; frame < 10 * rate; ++frame) {
            // Advance returns how many fixed steps are due, 60 for each second. At a rate of 144
            // many frames get none, and at 30 each gets about two.
            steps += engine.Advance(1.0 / rate);
        }
        // One step either way is allowed, for time still left over between steps.
        EXPECT_NEAR(steps, 600, 1) << rate;
        EXPECT_NEAR(engine.GetFrameRate(), rate, 0.01);
    }
    // A minute would owe 3600 steps. The cap keeps a long pause from being played through in one
    // go.
    EXPECT_LE(engine.Advance(60), 4);
    engine.EnterBackground();
    EXPECT_EQ(engine.Advance(1), 0);
}

TEST_F(Scenes, WhatIsMissingIsReportedOnceAndShowsAsAPlaceholder) {
    const Vec2 centre = VisibleArea().Center();
    AddSprite(Running(), "nowhere.png", centre);
    // The same missing picture again, which must not add a second error.
    AddSprite(Running(), "nowhere.png", centre);
    Running().AddChild(Label::create("text", "nowhere.ttf", 15))->SetPosition(centre);
    AddSprite(Running(), "square_red.png", centre)->SetShader("nothing", "", "");
    Engine::Get().GetAssets().AddSpriteSheet("nowhere.plist");

    Engine::Get().Draw();
    // Whatever lacks its picture, font or shader is drawn as "solid", and drawing goes on.
    EXPECT_THAT(dynamic_cast<HeadlessGraphics&>(*Game().GetHost().graphics).drawn, testing::Each("solid"));
    using testing::HasSubstr;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere.png"), HasSubstr("nowhere.ttf"), HasSubstr("nothing"),
                                          HasSubstr("nowhere.plist")));
}

TEST_F(Scenes, AnEffectRemovesItselfAndLeavesTheGamesRandomNumbersAlone) {
    std::srand(1);
    // The first number after this seed. The seed is set again below, so the effect would shift the
    // sequence if it drew from std::rand itself.
    const int expected = std::rand();
    std::srand(1);
    AddParticles(Running(), "particles_glow.plist", "glow.png", VisibleArea().Center(), 0);
    Game().Frames(5);
    Engine::Get().Draw();
    EXPECT_THAT(dynamic_cast<HeadlessGraphics&>(*Game().GetHost().graphics).drawn, testing::Contains("glow.png"));
    // Long enough for the effect to run out and leave the scene without being told to.
    Game().Seconds(5);
    EXPECT_THAT(Running().GetChildren(), IsEmpty());
    EXPECT_EQ(std::rand(), expected);
}

}  // namespace
}  // namespace crumb
