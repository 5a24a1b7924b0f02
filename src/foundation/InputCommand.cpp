/*
 * Turns keys into named commands, and tells screens what a command means whichever device and
 * spelling it came from. BindKeys maps a key to its role and calls the handler with a name and "1"
 * or "0"; commands that were queued as text come back through ForEachCommand. A screen can then
 * ask an InputCommand for its direction or action, and call SwallowStroke when it has acted on a
 * press.
 */
#include "foundation/InputCommand.h"

#include <algorithm>

#include "engine/Engine.h"
#include "foundation/Events.h"
#include "foundation/ZoUtils.h"

namespace crumb {

using namespace commands;

namespace {

// A button carries its direction in the value, while a key or the stick carries it in the name and
// has "1" as its value. A released button has neither the pressed name nor the value "1", so it
// fails here.
bool PressesToward(const InputCommand& command, std::initializer_list<Text> names, Text buttonWord) {
    if (command.name == kButtonPressed) {
        return command.value == buttonWord;
    }
    return command.value == kPressed && std::ranges::count(names, command.name) != 0;
}

}  // namespace

bool InputCommand::IsUp() const {
    return PressesToward(*this, {kKeyboardUp, kUpKeyboard, kAxesUp}, kUp);
}

bool InputCommand::IsDown() const {
    return PressesToward(*this, {kKeyboardDown, kDownKeyboard, kAxesDown}, kDown);
}

bool InputCommand::IsLeft() const {
    return PressesToward(*this, {kKeyboardLeft, kLeftKeyboard, kAxesLeft}, kLeft);
}

bool InputCommand::IsRight() const {
    return PressesToward(*this, {kKeyboardRight, kRightKeyboard, kAxesRight}, kRight);
}

bool InputCommand::IsConfirm() const {
    return name == kKeyboardEnter || name == kEnterKeyboard || value == kRotate;
}

bool InputCommand::IsBack() const {
    return name == kKeyboardBack || name == kBackKeyboard || value == kBack;
}

bool InputCommand::IsPause() const {
    return name == kKeyboardPause || value == kStart;
}

void ForEachCommand(const std::vector<std::string>& queued, const CommandHandler& handler) {
    for (const std::string& text : queued) {
        // The scene check is repeated for each text because the handler may have just asked for a
        // change: if the second of three commands does so, the third is not handled.
        if (text.find('|') != std::string::npos && !Stage().IsSceneChangePending() && !ZoUtils::IsSwallowed(text)) {
            const TextPair command = SplitPair(text);
            handler(command.first, command.second);
        }
    }
}

void SwallowStroke(const InputCommand& press) {
    if (press.name == kButtonPressed) {
        // The release will carry the same word as the press, such as "back", so the word is enough
        // to recognise it.
        ZoUtils::SwallowRelease(press.value);
    } else {
        Engine::Get().GetInput().SwallowKeyStroke();
    }
}

KeyRole RoleOf(Key key) {
    switch (key) {
        case Key::Up:
        case Key::W:
            return KeyRole::Up;
        case Key::Down:
        case Key::S:
            return KeyRole::Down;
        case Key::Left:
        case Key::A:
            return KeyRole::Left;
        case Key::Right:
        case Key::D:
            return KeyRole::Right;
        case Key::Enter:
        case Key::KeypadEnter:
        case Key::Space:
            return KeyRole::Enter;
        case Key::Back:
        case Key::Backspace:
            return KeyRole::Back;
        case Key::Pause:
            return KeyRole::Pause;
        default:
            return KeyRole::None;
    }
}

void BindKeys(Node& node, std::vector<KeyBinding> bindings, CommandHandler handler) {
    const auto sender = [&](KeyBinding::When moment, Text value) {
        // The listener outlives this call, so it holds its own copies of the bindings and the
        // handler. The names inside the bindings are still views, and their text must live as long
        // as the node listens.
        return [bindings, handler, moment, value](Key key) {
            for (const KeyBinding& binding : bindings) {
                // The moments are bits: OnBoth is 3 and matches OnPress, 1, as well as OnRelease,
                // 2. The loop doesn't stop at a match, so two bindings with the same role both
                // call the handler.
                if (binding.role == RoleOf(key) && (binding.when & moment) != 0) {
                    handler(std::string(binding.name), std::string(value));
                }
            }
        };
    };
    node.ListenToKeys({sender(KeyBinding::OnPress, kPressed), sender(KeyBinding::OnRelease, kReleased)});
}

}  // namespace crumb
