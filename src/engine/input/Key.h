#pragma once

namespace vantor::engine {

/// A key of the keyboard. Those that print have the ASCII code of their lower-case character, named here or not.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    /// Also a phone's back button.
    Escape = 27,
    Space = ' ',
    A = 'a',
    D = 'd',
    S = 's',
    W = 'w',
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

} // namespace vantor::engine
