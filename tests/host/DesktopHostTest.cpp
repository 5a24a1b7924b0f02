/*
 * Drives a real DesktopHost with made-up SDL events and virtual game pads, and checks what arrives
 * at a scene. A test queues events or sets a pad's state, calls Frame, and gets back the notes
 * that Witness took from its listeners and from its poll in each step. Because Frame empties the
 * notes, an expectation covers one frame and also fails on input that should not have come
 * through. The host notices pads only while it runs a frame, so the pad tests run one right after
 * plugging in. The last test needs no host and checks how window sizes are chosen.
 */
#include "host/desktop/DesktopHost.h"

#include "foundation/Events.h"
#include "foundation/ZoUtils.h"
#include "support/GameTest.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kStep = 1.0 / 60;

/// Writes down the input that reaches it. Like most screens, it polls player 1 alone.
class Witness : public Scene {
public:
    Witness() {
        // Builds a listener that notes its phase and the place, rounded to tens. The bars put the
        // game at half a pixel, so a click can land on 601, which is noted as 600.
        const auto note = [this](const std::string& phase) {
            return [this, phase](const Touch& touch) {
                const glm::ivec2 point = glm::round(touch.location / 10.0f) * 10.0f;
                m_notes.push_back(phase + " " + std::to_string(point.x) + " " + std::to_string(point.y));
                return true;
            };
        };
        ListenToTouches({.began = note("began"), .moved = note("moved"), .ended = note("ended")});
        ListenToKeys({.pressed = [this](Key key) { m_notes.emplace_back(key == Key::W ? "W" : "another key"); }});
        Listen(events::kAppForegrounded, [this](const std::string&) { m_notes.emplace_back("foreground"); });
        Schedule(&Witness::Tick);
    }

    std::vector<std::string> TakeNotes() { return std::exchange(m_notes, {}); }

    int steps = 0;
    int polledPlayer = 1;

private:
    // Runs once per simulated step, so a frame too short for a step polls nothing.
    void Tick(float /*dt*/) {
        ++steps;
        std::ranges::copy(ZoUtils::CheckInputs(polledPlayer), std::back_inserter(m_notes));
    }

    std::vector<std::string> m_notes;
};

class VirtualPad {
public:
    // SDL_JoystickAttachVirtual returns a device index, which SDL_JoystickOpen takes. SDL must be
    // running by then, so a pad is made in the test's body, after SetUp; as a local it is also
    // closed before TearDown ends the host.
    VirtualPad()
        : m_stick(SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                             SDL_CONTROLLER_BUTTON_MAX, 0)),
                  SDL_JoystickClose) {}

    // The controller's button number serves as the joystick's, as a virtual pad of this type has
    // its buttons in that order. The new state becomes an event when SDL next updates its
    // joysticks, in the following Frame.
    void Press(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(m_stick.get(), button, SDL_PRESSED); }
    void Release(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(m_stick.get(), button, SDL_RELEASED); }
    // Percent runs from -100 to 100: 60 becomes 32767 * 60 / 100 = 19660 and -90 becomes -29490,
    // both within Sint16.
    void Push(SDL_GameControllerAxis axis, int percent) {
        SDL_JoystickSetVirtualAxis(m_stick.get(), axis, static_cast<Sint16>(SDL_JOYSTICK_AXIS_MAX * percent / 100));
    }
    // Detaching wants a device index, which shifts as other pads come and go, so the pad is looked
    // up by its instance id, which stays the same.
    void Unplug() {
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            if (SDL_JoystickGetDeviceInstanceID(device) == SDL_JoystickInstanceID(m_stick.get())) {
                SDL_JoystickDetachVirtual(device);
            }
        }
    }

private:
    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> m_stick;
};

/// The computer variant in a square window, in which its design of 1138 by 640 has bars above and below.
class Desktop : public GameTest {
protected:
    void SetUp() override {
        // Override priority makes these two win over environment variables of the same name. They
        // must be set before the host starts SDL, which picks its drivers then.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // Without this, SDL drops pad input while no window of the program has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // A pad that happens to be plugged into this machine must not take a seat.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x0000/0x0000");
        m_host.emplace(BuildSettings{.computer = true},
                       Options{.window = PixelSize(569, 569), .dataFolder = TemporaryPath("data")}, BuiltAssetFolder(),
                       [] { return std::make_shared<Witness>(); });
        // Spends the first frame here, so that notes from starting up stay out of a test's first
        // result.
        Frame();
    }
    void TearDown() override {
        m_host.reset();
        GameTest::TearDown();
    }

    static Witness& Screen() { return dynamic_cast<Witness&>(*Stage().GetRunningScene()); }

    /// What the screen notes during it.
    std::vector<std::string> Frame(std::vector<SDL_Event> events = {}, double seconds = kStep) {
        for (SDL_Event& event : events) {
            SDL_PushEvent(&event);
        }
        m_host->RunFrame(seconds);
        return Screen().TakeNotes();
    }

    std::optional<DesktopHost> m_host;
};

// SDL_TOUCH_MOUSEID as the mouse marks a click that SDL made from a finger.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}};
}

// The place is given as fractions of the window from 0 to 1, unlike the mouse's pixels. The fixed
// finger id ties an up to its down.
SDL_Event Finger(Uint32 type, float x, float y) {
    return {.tfinger = {.type = type, .fingerId = 3, .x = x, .y = y}};
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

TEST_F(Desktop, TheMouseAndFingersAreTouchesAndKeysGoByTheirPlace) {
    const SDL_Event move{.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 284}};
    // The game is drawn at 569 / 1138, half its size, so it is 320 pixels high between bars of
    // 124.5. A click at (50, 144) is 19.5 pixels below its top edge: x is 100, and y, counted from
    // the bottom, is 640 - 39 = 601. The first move comes before the button is down and leaves no
    // note.
    EXPECT_THAT(
        Frame({move, MouseButton(SDL_MOUSEBUTTONDOWN, 50, 144), move, MouseButton(SDL_MOUSEBUTTONUP, 100, 284)}),
        ElementsAre("began 100 600", "moved 200 320", "ended 200 320"));
    EXPECT_THAT(Frame({Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Finger(SDL_FINGERUP, 0.5f, 0.5f)}),
                ElementsAre("began 570 320", "ended 570 320"));
    // None of these may begin a touch: the first lies in the upper bar, the second is the right
    // button, and the third would count a finger twice.
    EXPECT_THAT(
        Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 50, 20), MouseButton(SDL_MOUSEBUTTONDOWN, 50, 284, SDL_BUTTON_RIGHT),
               MouseButton(SDL_MOUSEBUTTONDOWN, 50, 284, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
        IsEmpty());

    const SDL_Event frenchZ{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_W, SDLK_z}}};
    EXPECT_THAT(Frame({frenchZ}), ElementsAre("W"));
}

TEST_F(Desktop, MinimisingIsTheBackgroundAndClosingEndsTheRun) {
    const int steps = Screen().steps;
    // Both events come in one frame, which itself takes no step any more.
    Frame({WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    Frame();
    EXPECT_EQ(Screen().steps, steps);
    // Two events announce the return, yet the screen hears of it once, and the same frame takes a
    // step again.
    EXPECT_THAT(Frame({WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_RESTORED)}),
                ElementsAre("foreground"));
    EXPECT_EQ(Screen().steps, steps + 1);

    EXPECT_FALSE(m_host->IsOver());
    Frame({{.type = SDL_QUIT}});
    EXPECT_TRUE(m_host->IsOver());
}

TEST_F(Desktop, APadsButtonsAreWords) {
    VirtualPad pad;
    Frame();
    const std::map<SDL_GameControllerButton, std::string> words{
        {SDL_CONTROLLER_BUTTON_A, "rotate"},        {SDL_CONTROLLER_BUTTON_B, "back"},
        {SDL_CONTROLLER_BUTTON_START, "start"},     {SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"},  {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"}};
    // Y stays down throughout. The exact match in the first round shows that it has no word of its
    // own.
    pad.Press(SDL_CONTROLLER_BUTTON_Y);
    for (const auto& [button, word] : words) {
        pad.Press(button);
        EXPECT_THAT(Frame(), ElementsAre("ControllerEvent_buttonPressed|" + word));
        pad.Release(button);
        EXPECT_THAT(Frame(), ElementsAre("ControllerEvent_buttonReleased|" + word));
    }
}

TEST_F(Desktop, TheStickHasADeadZoneAndDoesNotTrembleAtItsEdge) {
    VirtualPad pad;
    Frame();
    const auto push = [&](SDL_GameControllerAxis axis, int percent) {
        pad.Push(axis, percent);
        return Frame();
    };
    EXPECT_THAT(push(SDL_CONTROLLER_AXIS_LEFTX, 30), IsEmpty());
    EXPECT_THAT(push(SDL_CONTROLLER_AXIS_LEFTX, 60), ElementsAre("ControllerEvent_axesRight0|1"));
    // 30 was too little to start a direction, but 50 is enough to keep one, so a stick wavering
    // between 50 and 60 gives no further commands.
    EXPECT_THAT(push(SDL_CONTROLLER_AXIS_LEFTX, 50), IsEmpty());
    EXPECT_THAT(push(SDL_CONTROLLER_AXIS_LEFTX, 60), IsEmpty());
    // Crossing to the other side within one frame first lets go of the axis, so right does not
    // stay held beside left.
    EXPECT_THAT(push(SDL_CONTROLLER_AXIS_LEFTX, -90),
                ElementsAre("ControllerEvent_axesHorizontal|0", "ControllerEvent_axesLeft0|1"));
    EXPECT_THAT(push(SDL_CONTROLLER_AXIS_LEFTY, -90), ElementsAre("ControllerEvent_axesUp0|1"));
    EXPECT_THAT(push(SDL_CONTROLLER_AXIS_LEFTY, 0), ElementsAre("ControllerEvent_axesVertical|0"));
    EXPECT_THAT(push(SDL_CONTROLLER_AXIS_RIGHTX, 90), IsEmpty());
}

TEST_F(Desktop, ACommandWaitsForTheNextStepButNeverPilesUp) {
    VirtualPad first;
    VirtualPad second;
    Frame();
    first.Press(SDL_CONTROLLER_BUTTON_A);
    second.Press(SDL_CONTROLLER_BUTTON_B);
    // A quarter of a step runs no Tick, so the press waits. The next frame brings the time to 1.25
    // steps, and its one Tick reads it.
    EXPECT_THAT(Frame({}, kStep / 4), IsEmpty());
    EXPECT_THAT(Frame(), ElementsAre("ControllerEvent_buttonPressed|rotate"));

    // Player 2's press went unread in the step before and has been dropped: only the release
    // arrives.
    Screen().polledPlayer = 2;
    second.Release(SDL_CONTROLLER_BUTTON_B);
    EXPECT_THAT(Frame(), ElementsAre("ControllerEvent_buttonReleased|back"));
}

TEST_F(Desktop, UnpluggingReleasesWhatWasHeldAndFreesOnlyThatSeat) {
    VirtualPad first;
    VirtualPad second;
    VirtualPad spare;
    Frame();
    first.Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    first.Push(SDL_CONTROLLER_AXIS_LEFTY, 90);
    EXPECT_THAT(Frame(), testing::SizeIs(2));
    first.Unplug();
    EXPECT_THAT(Frame(),
                testing::UnorderedElementsAre("ControllerEvent_buttonReleased|left", "ControllerEvent_axesVertical|0"));

    // The screen polls player 1. It does not hear the second pad, which has kept its own seat, but
    // does hear the spare, which has taken the freed one.
    second.Press(SDL_CONTROLLER_BUTTON_B);
    spare.Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_THAT(Frame(), ElementsAre("ControllerEvent_buttonPressed|start"));
}

TEST(WindowSizes, FullScreenTheWindowIsTheScreensAndTheGameKeepsItsShapeInside) {
    struct Start {
        bool computer;
        Options options;
        PixelSize screen;
        std::string layout;
        std::string window;
    };
    const auto text = [](PixelSize size) { return std::to_string(size.x) + "x" + std::to_string(size.y); };
    const PixelSize usable(1920, 1040);
    // Layouts that are not asked for are whole multiples of 9 by 16, or 16 by 9: 1080 / 16 is
    // 67.5, so 67 gives 603x1072. Full screen measures by the screen, as 1072 exceeds the usable
    // 1040; a window stays within the usable area.
    for (const auto& [computer, options, screen, layout, window] : std::to_array<Start>({
             {false, {.fullscreen = true}, {1920, 1080}, "603x1072", "1920x1080"},
             {false, {.fullscreen = true}, {1280, 1024}, "576x1024", "1280x1024"},
             {true, {.fullscreen = true}, {1680, 1050}, "1680x945", "1680x1050"},
             {false, {.window = PixelSize(540, 960), .fullscreen = true}, {1920, 1080}, "540x960", "1920x1080"},
             {false, {}, {1920, 1080}, "522x928", "522x928"},
             {true, {}, {1920, 1080}, "1280x720", "1280x720"},
         })) {
        const WindowSizes sizes = ChooseWindowSizes({.computer = computer}, options, screen, usable);
        EXPECT_EQ(text(sizes.layout), layout) << text(screen);
        EXPECT_EQ(text(sizes.window), window) << text(screen);
    }
}

}  // namespace
}  // namespace crumb
