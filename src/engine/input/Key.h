#pragma once

namespace crumb {

/// The keys that mean something to the game, by their place on the keyboard.
enum class Key {
    None,
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    W,
    S,
    Space,
    Enter,
    KeypadEnter,
    Back,  ///< Escape, or a phone's back button
    Backspace,
    Pause,
    RightCtrl,
};

}  // namespace crumb
