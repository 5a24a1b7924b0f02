#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace crumb {

/// The names and values of input commands.
namespace commands {
using Text = std::string_view;

inline constexpr Text kPressed = "1";
inline constexpr Text kReleased = "0";

inline constexpr Text kKeyboardUp = "keyboardUp";
inline constexpr Text kKeyboardDown = "keyboardDown";
inline constexpr Text kKeyboardLeft = "keyboardLeft";
inline constexpr Text kKeyboardRight = "keyboardRight";
inline constexpr Text kKeyboardEnter = "keyboardEnter";
inline constexpr Text kKeyboardBack = "keyboardBack";
inline constexpr Text kKeyboardPause = "keyboardPause";

// The same keys as the main menu and the settings and pause screens name them.
inline constexpr Text kUpKeyboard = "upKeyboard";
inline constexpr Text kDownKeyboard = "downKeyboard";
inline constexpr Text kLeftKeyboard = "leftKeyboard";
inline constexpr Text kRightKeyboard = "rightKeyboard";
inline constexpr Text kEnterKeyboard = "enterKeyboard";
inline constexpr Text kBackKeyboard = "backKeyboard";

inline constexpr Text kAxesUp = "ControllerEvent_axesUp0";
inline constexpr Text kAxesDown = "ControllerEvent_axesDown0";
inline constexpr Text kAxesLeft = "ControllerEvent_axesLeft0";
inline constexpr Text kAxesRight = "ControllerEvent_axesRight0";
// The stick is back in the middle on that axis.
inline constexpr Text kAxesHorizontal = "ControllerEvent_axesHorizontal";
inline constexpr Text kAxesVertical = "ControllerEvent_axesVertical";

// The value of these two is one of the words below.
inline constexpr Text kButtonPressed = "ControllerEvent_buttonPressed";
inline constexpr Text kButtonReleased = "ControllerEvent_buttonReleased";
inline constexpr Text kRotate = "rotate";
inline constexpr Text kBack = "back";
inline constexpr Text kStart = "start";
inline constexpr Text kUp = "up";
inline constexpr Text kDown = "down";
inline constexpr Text kLeft = "left";
inline constexpr Text kRight = "right";
}  // namespace commands

/// A key or a controller's button, as a screen receives it. The tests below accept every spelling of a command.
struct InputCommand {
    std::string name;
    std::string value;

    /// The form in which it waits in a queue.
    std::string ToText() const { return name + "|" + value; }

    bool IsPress() const { return name == commands::kButtonPressed || value == commands::kPressed; }

    /// Navigation acts on the press of a key, a button or the stick.
    bool IsUp() const;
    bool IsDown() const;
    bool IsLeft() const;
    bool IsRight() const;

    /// These hold for the press and the release alike; most screens act on the release.
    bool IsConfirm() const;
    bool IsBack() const;
    bool IsPause() const;
};

using CommandHandler = std::function<void(const std::string& name, const std::string& value)>;

/// Hands each queued text to the handler, split at its first "|". One without a bar is skipped, and so is all that
/// follows a command that changes the scene.
void ForEachCommand(const std::vector<std::string>& queued, const CommandHandler& handler);

/// For a screen that acts on the press of a key or a controller's button: no screen gets the release.
void SwallowStroke(const InputCommand& press);

/// What a key does, whichever of its twins is used: an arrow or its letter, Enter or Space, Escape or Backspace.
enum class KeyRole { None, Up, Down, Left, Right, Enter, Back, Pause };
KeyRole RoleOf(Key key);

struct KeyBinding {
    enum When { OnPress = 1, OnRelease = 2, OnBoth = 3 };

    KeyRole role;
    commands::Text name;
    When when;
};

/// Turns the node's keys into commands, with the value "1" for a press and "0" for a release.
void BindKeys(Node& node, std::vector<KeyBinding> bindings, CommandHandler handler);

}  // namespace crumb
