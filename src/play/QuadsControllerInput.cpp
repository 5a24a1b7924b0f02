#include <algorithm>
#include <cmath>

#include "board/BoardLayer.h"
#include "engine/Engine.h"
#include "foundation/InputCommand.h"
#include "play/QuadsController.h"
#include "play/TutorialManager.h"

namespace crumb {
namespace {

// Drags, in cells.
constexpr float kLongestTap = 1 / 3.0f;
constexpr float kSwipeLength = 1 / 1.125f;
/// In points, within one move of the finger.
constexpr float kUpwardFlick = 5;

// A held key repeats when its timer reaches 1: after 0.3 s, and then every 0.1 s.
constexpr float kKeyRepeatsPerSecond = 10;
constexpr float kKeyRepeatStart = -2;

bool Contains(const std::vector<Key>& keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

void QuadsController::ListenToInput() {
    if (m_player == 1) {
        ListenToTouches({
            .began =
                [this](const Touch& touch) {
                    OnTouchBegan(touch);
                    return true;
                },
            .moved = [this](const Touch& touch) { OnTouchMoved(touch); },
            .ended =
                [this](const Touch& touch) {
                    RotateUserControlledQuads(&touch, /*fromTouch=*/true, /*fromKey=*/false);
                },
        });
    }
    ListenToKeys({
        .pressed = [this](Key key) { OnKeyboardEventPressed(key); },
        .released = [this](Key key) { OnKeyboardEventUp(key); },
    });
    if (ZoUtils::IsComputer()) {
        Schedule(&QuadsController::InputTick);
    }
}

void QuadsController::ResetInput() {
    m_touchDeltaX = m_touchDeltaY = 0;
    m_tapRotateArmed = m_downSwipeArmed = true;
    m_downKeyHeld = false;
    m_keyRepeatTimer = -1;

    m_leftKeys = {m_player == 1 ? Key::A : Key::Left};
    m_rightKeys = {m_player == 1 ? Key::D : Key::Right};
    m_downKeys = {m_player == 1 ? Key::S : Key::Down};
    m_rotateKeys = {m_player == 1 ? Key::Space : Key::RightCtrl};
    if (!MultiplayerLocal::GetInstance()->GetMultiplayerActive()) {
        m_leftKeys.push_back(Key::Left);
        m_rightKeys.push_back(Key::Right);
        m_downKeys.push_back(Key::Down);
    }
}

// Touch.

void QuadsController::OnTouchBegan(const Touch& touch) {
    if (!HelperAction(ToBoardLayer(BoardLayer(), touch.location)) && IsVisible()) {
        m_touchDeltaX = m_touchDeltaY = 0;
    }
}

void QuadsController::OnTouchMoved(const Touch& touch) {
    if (!IsVisible()) {
        return;
    }
    // A finger that follows a block moves as far as the block on a board that has been shrunk.
    const Vec2 delta = touch.Delta() / BoardLayer().GetScale();
    const bool reversed = delta.x * m_touchDeltaX < 0;
    m_touchDeltaX = (reversed ? 0 : m_touchDeltaX) + delta.x;
    if (delta.y < 0) {
        m_touchDeltaY += delta.y;
    } else if (delta.y > kUpwardFlick) {
        m_touchDeltaY = 0;
        m_dropQuadsAtThisTime = kNormalDropInterval;
    }

    const float across = std::abs(m_touchDeltaX);
    const float down = -m_touchDeltaY;
    if (std::max(across, down) >= m_blockWidth * kLongestTap) {
        m_tapRotateArmed = false;
    }
    if (across >= m_blockWidth * kSwipeLength) {
        MoveByDrag();
    } else if (down >= m_blockWidth * kSwipeLength && m_downSwipeArmed) {
        DropBySwipe();
    }
}

/// A quick flick reaches us in few events, so one event may carry several columns' worth of drag. What is
/// left over is kept, so that a drag moves as far however finely the finger's path was sampled.
void QuadsController::MoveByDrag() {
    const float column = m_blockWidth * kSwipeLength;
    while (std::abs(m_touchDeltaX) >= column) {
        const float rest = m_touchDeltaX - std::copysign(column, m_touchDeltaX);
        const int from = m_pairQuads[0]->GetColumn();
        MoveBothQuadsAttempt(m_touchDeltaX > 0 ? DirectionRight : DirectionLeft, /*userDrop=*/true);
        if (m_pairQuads[0]->GetColumn() == from) {
            // A wall or a block: the drag waits for the next event, as a slow one would.
            return;
        }
        m_touchDeltaX = rest;
    }
}

bool QuadsController::SwipesStep() const {
    return GetControlsSelected() == ControlsStepDrop || GetControlsSelected() == ControlsStepFastDrop;
}

void QuadsController::DropBySwipe() {
    const bool steps = SwipesStep() && IsTicking();
    if (!steps || GetControlsSelected() == ControlsStepFastDrop) {
        SetDropQuadsAtThisTime(GetDropDownQuadPairsFastSpeed());
    }
    if (steps) {
        MoveBothQuadsAttempt(DirectionDown, /*userDrop=*/true);
    }
    m_touchDeltaX = m_touchDeltaY = 0;
}

// Keys, and the controller commands that stand for them.

void QuadsController::OnKeyboardEventPressed(Key key, bool fromController) {
    if (Contains(m_rotateKeys, key)) {
        m_tapRotateArmed = true;
        RotateUserControlledQuads(nullptr, /*fromTouch=*/false, /*fromKey=*/true);
        return;
    }
    const std::optional<Direction> direction = DirectionOf(key);
    if (!direction) {
        return;
    }
    m_heldKey = key;
    m_keysHeldByController = fromController;
    m_keyRepeatTimer = kKeyRepeatStart;
    if (direction == DirectionDown) {
        m_downKeyHeld = true;
        if (GetControlsSelected() == ControlsStepFastDrop) {
            SetDropQuadsAtThisTime(GetDropDownQuadPairsFastSpeed());
        }
        // The first lesson holds the pair up until it has been moved and turned.
        if (m_tutorialManager->GetTutorialState() <= TapToRotate) {
            return;
        }
    }
    MoveBothQuadsAttempt(*direction, /*userDrop=*/true);
}

void QuadsController::OnKeyboardEventUp(Key key) {
    if (DirectionOf(key) == DirectionDown) {
        ReleaseDownKey();
    }
    if (key == m_heldKey) {
        m_heldKey = Key::None;
    }
}

std::optional<Direction> QuadsController::DirectionOf(Key key) const {
    if (Contains(m_leftKeys, key)) {
        return DirectionLeft;
    }
    if (Contains(m_rightKeys, key)) {
        return DirectionRight;
    }
    return Contains(m_downKeys, key) ? std::optional(DirectionDown) : std::nullopt;
}

void QuadsController::ReleaseDownKey() {
    m_downKeyHeld = false;
    m_dropQuadsAtThisTime = kNormalDropInterval;
}

void QuadsController::InputTick(float dt) {
    ReleaseKeysLetGo();
    m_keyRepeatTimer += dt * kKeyRepeatsPerSecond;
    if (m_keyRepeatTimer < 1) {
        return;
    }
    m_keyRepeatTimer = 0;
    const std::optional<Direction> direction = DirectionOf(m_heldKey);
    if (direction && direction != DirectionDown) {
        MoveBothQuadsAttempt(*direction, /*userDrop=*/true);
        ReleaseDownKey();
    }
}

/// A release goes unheard while another screen or an ad covers this one.
void QuadsController::ReleaseKeysLetGo() {
    if (m_keysHeldByController) {
        return;
    }
    const auto isDown = [](Key key) { return Engine::Get().GetInput().IsKeyDown(key); };
    if (m_heldKey != Key::None && !isDown(m_heldKey)) {
        m_heldKey = Key::None;
    }
    if (m_downKeyHeld && std::ranges::none_of(m_downKeys, isDown)) {
        ReleaseDownKey();
    }
}

void QuadsController::OnEnter() {
    Node::OnEnter();
    // Whatever a controller held, its release has gone to the covering screen.
    m_keysHeldByController = false;
    ReleaseKeysLetGo();
}

void QuadsController::HandleInputEvent(const std::vector<std::string>& inputs) {
    ForEachCommand(inputs, [this](const std::string& name, const std::string& value) { HandleCommand({name, value}); });
}

void QuadsController::HandleCommand(const InputCommand& command) {
    struct Control {
        commands::Text button;
        commands::Text stickPushed;
        commands::Text stickCentred;
        Key key;
    };
    const Control controls[] = {
        {commands::kLeft, commands::kAxesLeft, commands::kAxesHorizontal, m_leftKeys[0]},
        {commands::kRight, commands::kAxesRight, commands::kAxesHorizontal, m_rightKeys[0]},
        {commands::kDown, commands::kAxesDown, commands::kAxesVertical, m_downKeys[0]},
    };
    const auto is = [&command](commands::Text name, commands::Text value) {
        return command.name == name && command.value == value;
    };

    if (is(commands::kButtonPressed, commands::kRotate)) {
        OnKeyboardEventPressed(m_rotateKeys[0], /*fromController=*/true);
    }
    for (const Control& control : controls) {
        if (is(commands::kButtonPressed, control.button) || is(control.stickPushed, commands::kPressed)) {
            OnKeyboardEventPressed(control.key, /*fromController=*/true);
        } else if (is(commands::kButtonReleased, control.button) || command.name == control.stickCentred) {
            OnKeyboardEventUp(control.key);
        }
    }
}

}  // namespace crumb
