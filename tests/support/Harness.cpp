/*
 * Plays the game frame by frame on a headless host, with time and input under the caller's
 * control. Launch builds the host, then the engine on what the host lends, and Restart goes
 * through it again with the same options. The input methods hand their input to the game and then
 * run Frames, the one place where the engine steps. The lookups walk what would be drawn, back to
 * front, and a recorded run keeps its events across restarts.
 */
#include "support/Harness.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/widgets/MenuItem.h"
#include "foundation/InputCommand.h"
#include "foundation/ZoUtils.h"

namespace crumb {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFinger = 0;

int FramesIn(float seconds) {
    // To the nearest frame: 0.6 s is 36 frames, and 0.005 s is none.
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

}  // namespace

std::string PictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        return sprite->GetPictureName();
    }
    const auto* item = dynamic_cast<const PictureItem*>(&node);
    return item ? item->GetPictureName() : "";
}

// m_app reads m_options, not the parameter that has been moved from, so m_options has to stay
// declared before it.
Harness::Harness(HarnessOptions options) : m_options(std::move(options)), m_app(m_options.build, m_options.firstScene) {
    Launch();
}

Harness::~Harness() = default;

void Harness::Launch() {
    m_host =
        std::make_unique<HeadlessHost>(m_options.makeGraphics ? m_options.makeGraphics(m_options.window)
                                                              : std::make_unique<HeadlessGraphics>(m_options.window),
                                       /*loadsAds=*/m_options.ads && !m_options.build.computer);
    if (m_options.gameServices) {
        m_host->gameServices.emplace();
    }
    m_host->device.language = m_options.language;
    m_host->device.clock = m_options.clock;
    m_host->audio.record = m_options.record;
    m_framesIntoSecond = 0;
    // The main menu does the same; this is for a run that starts elsewhere.
    std::srand(static_cast<unsigned>(m_options.clock));

    const std::string assets = m_options.assetFolder.empty() ? BuiltAssetFolder() : m_options.assetFolder;
    m_engine = std::make_unique<Engine>(m_host->Lend(assets, m_options.storePath), m_app);
    if (m_options.record) {
        // Set before the launch so that the events of starting up are recorded too.
        m_engine->GetEvents().SetObserver([this](std::string_view name, const std::string& payload) {
            m_events.push_back({std::string(name), payload});
        });
    }
    // The exchange empties the hook, so a Restart does not fill the store again over what the run
    // has saved.
    if (const auto prepareStore = std::exchange(m_options.prepareStore, nullptr)) {
        prepareStore(m_engine->GetStore());
    }
    m_engine->Launch();
}

void Harness::Restart(std::int64_t secondsLater) {
    // The engine uses what the host lent, so it goes first. The new clock and the errors are taken
    // from the old host before that goes too: after 600 frames from 1,700,000,000, Restart(3600)
    // launches at 1,700,003,610.
    m_engine.reset();
    m_options.clock = m_host->device.clock + secondsLater;
    const std::vector<std::string> errors = m_host->device.errors;
    m_host.reset();
    Launch();
    // Older errors go in front, which keeps the order in which they were logged.
    m_host->device.errors.insert(m_host->device.errors.begin(), errors.begin(), errors.end());
}

void Harness::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The count carries over between calls, so two runs of 30 frames make a second. The clock
        // moves before the step, and the 60th frame already sees the new time.
        if (++m_framesIntoSecond == kFramesPerSecond) {
            m_framesIntoSecond = 0;
            ++m_host->device.clock;
        }
        // The ads' callbacks come from another thread, and have to make the same frame in every run.
        m_host->ads.WaitUntilIdle();
        m_engine->Step();
        ZoUtils::ClearInputs();
        if (m_options.afterFrame) {
            m_options.afterFrame();
        }
    }
}

void Harness::Seconds(float seconds) {
    Frames(FramesIn(seconds));
}

bool Harness::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Tested before the first frame and again after the last: one second allows 60 frames and 61
    // tests, and a condition that holds already costs no frame.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        Frames();
    }
    return true;
}

void Harness::JumpClock(std::int64_t seconds) {
    m_host->device.clock += seconds;
}

void Harness::Minimise(std::int64_t seconds) {
    m_engine->EnterBackground();
    JumpClock(seconds);
    m_engine->EnterForeground();
    Frames();
}

void Harness::TouchDown(Vec2 point) {
    // Kept because TouchUp takes no point and ends the touch where it last was.
    m_finger = point;
    m_engine->GetInput().TouchBegan(kFinger, point);
    Frames();
}

void Harness::TouchMove(Vec2 point) {
    m_finger = point;
    m_engine->GetInput().TouchMoved(kFinger, point);
    Frames();
}

void Harness::TouchUp() {
    m_engine->GetInput().TouchEnded(kFinger, m_finger);
    Frames();
}

void Harness::Tap(Vec2 point) {
    TouchDown(point);
    TouchUp();
}

void Harness::Tap(const Node& node) {
    Tap(node.GetScreenBox().Center());
}

void Harness::Drag(Vec2 from, Vec2 offset, int steps) {
    TouchDown(from);
    for (int step = 1; step <= steps; ++step) {
        // Measured from the start each time, so the last step lands on the full offset: {0, -80}
        // in 8 steps moves by 10 a frame.
        TouchMove(from + offset * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    TouchUp();
}

void Harness::KeyDown(Key key) {
    m_engine->GetInput().KeyPressed(key);
    Frames();
}

void Harness::KeyUp(Key key) {
    m_engine->GetInput().KeyReleased(key);
    Frames();
}

void Harness::Stroke(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void Harness::Pad(int player, std::string_view name, std::string_view value) {
    ZoUtils::QueueInput(player, InputCommand{std::string(name), std::string(value)}.ToText());
    Frames();
}

void Harness::PadButton(int player, std::string_view word) {
    Pad(player, commands::kButtonPressed, word);
    Pad(player, commands::kButtonReleased, word);
}

std::vector<Node*> Harness::NodesOnScreen() const {
    ++m_screenWalks;
    std::vector<Node*> nodes;
    for (const Director::DrawItem& item : m_engine->GetDirector().ListForDrawing(VisibleArea())) {
        nodes.push_back(item.node);
    }
    return nodes;
}

Label* Harness::FindText(const std::string& text) const {
    Label* frontmost = nullptr;
    for (Label* label : AllOnScreen<Label>()) {
        if (label->GetText() == text) {
            // No early exit: nodes come back to front, so the last match is the one in front.
            frontmost = label;
        }
    }
    return frontmost;
}

std::vector<Node*> Harness::FindPictures(const std::string& picture) const {
    std::vector<Node*> nodes = NodesOnScreen();
    std::erase_if(nodes, [&](const Node* node) { return PictureOf(*node) != picture; });
    return nodes;
}

Node* Harness::FindPicture(const std::string& picture) const {
    const std::vector<Node*> nodes = FindPictures(picture);
    return nodes.empty() ? nullptr : nodes.back();
}

void Harness::TapText(const std::string& text) {
    TapFound(FindText(text), text);
}

void Harness::TapPicture(const std::string& picture) {
    TapFound(FindPicture(picture), picture);
}

void Harness::TapFound(const Node* node, const std::string& name) {
    if (!node) {
        throw std::runtime_error("not on screen: " + name);
    }
    Tap(*node);
}

std::vector<std::string> Harness::Payloads(std::string_view event) const {
    std::vector<std::string> payloads;
    for (const RecordedEvent& recorded : m_events) {
        if (recorded.name == event) {
            payloads.push_back(recorded.payload);
        }
    }
    return payloads;
}

}  // namespace crumb
