#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "foundation/GameApp.h"
#include "host/headless/HeadlessHost.h"

namespace crumb {

/// Where the build puts the assets.
std::string BuiltAssetFolder();

/// The picture that a sprite or a picture button shows; empty for any other node.
std::string PictureOf(const Node& node);

struct HarnessOptions {
    Vec2 window{540, 960};
    std::string language = "en";
    BuildSettings build{};
    /// The wall clock at the first launch. It is also what the game seeds rand() with.
    std::int64_t clock = 1'700'000'000;
    /// Empty for a store in memory, which does not survive a restart.
    std::string storePath{};
    /// Empty for the built assets.
    std::string assetFolder{};
    /// Fills the store before the first launch.
    std::function<void(SettingsStore&)> prepareStore{};
    GameApp::SceneFactory firstScene = Scene::create;
    /// Makes what draws. Without it nothing is drawn.
    std::function<std::unique_ptr<Graphics>(Vec2 window)> makeGraphics{};
    /// Whether the stand-in's ads load, once the game has started the plug-in. In the computer variant they never do.
    bool ads = true;
    /// The desktop's leaderboards and achievements, with their panel, in place of a record of the calls.
    bool gameServices = false;
    /// A long run turns the record of events and sounds off.
    bool record = true;
    /// Looks at the game after every frame.
    std::function<void()> afterFrame{};
};

struct RecordedEvent {
    std::string name;
    std::string payload;
};

/// Runs the real game on the headless host, under a player's inputs and a clock that moves only when told. The same
/// options and the same calls give the same run. The tests, the bot and the gallery all play through it.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    /// Ends the run as closing the app does, lets time pass, and launches again on the same store.
    void Restart(std::int64_t secondsLater = 0);

    // Time. The wall clock moves with the frames.

    void Frames(int count = 1);
    void Seconds(float seconds);
    /// Runs frames until the condition holds; false when it does not within the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Moves the wall clock alone, either way.
    void JumpClock(std::int64_t seconds);
    /// Sends the game to the background and brings it back after a while.
    void Minimise(std::int64_t seconds);

    // Input, in points on the screen. Each runs a frame afterwards, and a tap or a stroke one in between.

    void TouchDown(Vec2 point);
    void TouchMove(Vec2 point);
    void TouchUp();
    void Tap(Vec2 point);
    /// Taps where the node shows, whatever may lie in front of it.
    void Tap(const Node& node);
    void Drag(Vec2 from, Vec2 offset, int steps = 8);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Stroke(Key key);
    /// One controller command, and the press and release of a controller's button.
    void Pad(int player, std::string_view name, std::string_view value);
    void PadButton(int player, std::string_view word);

    // What the player sees: nodes that are shown, not transparent, and at least partly on screen.

    /// The overlay's nodes too, back to front.
    std::vector<Node*> NodesOnScreen() const;
    /// How often the nodes on screen have been gathered. A wait that reads the screen on every frame adds that walk to
    /// each frame that a benchmark times.
    int ScreenWalks() const { return m_screenWalks; }
    template <class T>
    std::vector<T*> AllOnScreen() const {
        std::vector<T*> found;
        for (Node* node : NodesOnScreen()) {
            if (auto* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// The frontmost label with exactly this text, or null.
    Label* FindText(const std::string& text) const;
    /// The sprites and buttons that show this picture, back to front; and the frontmost, or null.
    std::vector<Node*> FindPictures(const std::string& picture) const;
    Node* FindPicture(const std::string& picture) const;
    /// These throw when there is no such thing on screen.
    void TapText(const std::string& text);
    void TapPicture(const std::string& picture);

    // What happened.

    const std::vector<RecordedEvent>& Events() const { return m_events; }
    /// The payloads of every dispatch of the event, in order.
    std::vector<std::string> Payloads(std::string_view event) const;
    int Count(std::string_view event) const { return static_cast<int>(Payloads(event).size()); }
    void ForgetEvents() { m_events.clear(); }

    HeadlessHost& GetHost() { return *m_host; }

private:
    void Launch();
    void TapFound(const Node* node, const std::string& name);

    HarnessOptions m_options;
    std::unique_ptr<HeadlessHost> m_host;
    GameApp m_app;
    std::unique_ptr<Engine> m_engine;
    std::vector<RecordedEvent> m_events;
    int m_framesIntoSecond = 0;
    mutable int m_screenWalks = 0;
    Vec2 m_finger{};
};

}  // namespace crumb
