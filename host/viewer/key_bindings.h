// Every key the viewer answers, in one table: which keys, what they do, when,
// and how the strip's key legend, `view --help` and the README name them. A
// new key is a row here and its action's case in the session
// (viewer/view_session.cpp); the README's key table lists every row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace viewer {

enum class KeyAction : uint8_t {
    throttles,   // the simulator's throttle keys (viewer/simulator_keys.h)
    autopilot,   // the simulator's autopilot master key
    night,
    failure,     // the failure key of the digit's number
    strip,
    variables,
    pause,
    one_frame,
    window,      // shows or hides panel window 00 .. 08 by the digit 1 .. 9
    shot,
    dump,
    quit,
    // the variable panel's
    select,      // Up one line, Down one line
    nudge,       // + up a step, - down a step
    open_entry,
    hold,
    type_digit,  // taken, so that it does not switch a failure: the digit comes as typed text
    // an open entry's
    erase,
    leave_entry,
    set_value,
    type_number, // taken: the character comes as typed text
};

// When a row is looked at. A key goes first to an open entry's rows, else,
// while the variable panel is shown, to the panel's; then to the viewer's.
enum class KeyScope : uint8_t { entry, variables, viewer };

// Whether the key matches with Shift held, without it, or either way.
enum class ShiftRule : uint8_t { any, with, without };

// A key name, and for letters and digits a range of characters, for
// function keys a range of numbers. Key::other marks an unused slot.
struct KeyPattern {
    platform::Key::Name name = platform::Key::other;
    int32_t first = 0, last = 0;
    ShiftRule shift = ShiftRule::any;
};

struct KeyBinding {
    KeyScope scope;
    KeyPattern keys[5];
    bool repeats;        // a held key's repeats act again; else they do nothing
    KeyAction action;
    std::string_view names;  // the keys as help and the README write them
    std::string_view legend; // the strip's words for the row; empty: not in the strip
    std::string_view help;   // what the keys do, for `view --help`
};

namespace keys {
using K = platform::Key;
constexpr KeyPattern letter(char c) { return {K::letter, c, c}; }
constexpr KeyPattern named(K::Name name) { return {name, 0, 0}; }
constexpr KeyPattern function(int32_t first, int32_t last) { return {K::function, first, last}; }
constexpr KeyPattern digits(char first, char last) { return {K::digit, first, last, ShiftRule::without}; }
constexpr KeyPattern keypad(char first, char last) { return {K::keypad_digit, first, last}; }
} // namespace keys

// The viewer's rows in the order of the strip's legend, then the variable
// panel's and an open entry's. Within a scope no key matches two rows.
inline constexpr KeyBinding kKeyBindings[] = {
    {KeyScope::viewer, {keys::function(1, 4)}, true, KeyAction::throttles, "F1 .. F4", "F1-F4 throttles",
     "F1 throttles to idle, F2 and F3 throttles down and up a step (held, they go on), F4 full thrust: both "
     "levers, through their key events"},
    {KeyScope::viewer, {keys::letter('z')}, false, KeyAction::autopilot, "Z", "Z AP",
     "autopilot master (the AP button's event)"},
    {KeyScope::viewer, {keys::letter('n')}, false, KeyAction::night, "N", "N night", "night lighting on and off"},
    {KeyScope::viewer, {keys::digits('1', '2'), keys::keypad('1', '2')}, false, KeyAction::failure,
     "1, 2 (or keypad 1, 2)", "1 2 failure keys",
     "failure key 1 (electrical supply) and 2 (the instrument) on and off"},
    {KeyScope::viewer, {keys::letter('t')}, false, KeyAction::strip, "T", "T strip", "hide or show the strip"},
    {KeyScope::viewer, {keys::letter('v')}, false, KeyAction::variables, "V", "V variables",
     "show or hide the variable panel: every variable the gauges of every window read, its name, value and "
     "readers"},
    {KeyScope::viewer, {keys::letter('p')}, false, KeyAction::pause, "P", "P pause",
     "pause the model and its clock (the gauges keep running)"},
    {KeyScope::viewer, {keys::named(keys::K::space)}, false, KeyAction::one_frame, "Space", "Space one frame",
     "one frame of the model while paused"},
    {KeyScope::viewer, {{keys::K::digit, '1', '9', ShiftRule::with}}, false, KeyAction::window,
     "Shift+1 .. Shift+9", "Shift+1..9 windows",
     "show panel window 00 .. 08, raise it where another covers part of it, else hide it (closing a panel window "
     "hides it)"},
    {KeyScope::viewer, {keys::function(11, 11)}, false, KeyAction::shot, "F11", "F11 picture",
     "write a PNG of each shown window's panel as shown"},
    {KeyScope::viewer, {keys::function(12, 12)}, false, KeyAction::dump, "F12", "F12 dump state",
     "write the state (with --dump-state)"},
    {KeyScope::viewer, {keys::named(keys::K::escape), keys::letter('q')}, false, KeyAction::quit, "Esc, Q",
     "Esc quit", "close the window, and no other key does"},

    {KeyScope::variables, {keys::named(keys::K::up), keys::named(keys::K::down)}, true, KeyAction::select,
     "Up, Down", "", "select a line (a click selects one too)"},
    {KeyScope::variables, {keys::named(keys::K::plus), keys::named(keys::K::minus)}, true, KeyAction::nudge,
     "+, -", "", "nudge the selected variable by one step of its units"},
    {KeyScope::variables, {keys::named(keys::K::enter)}, false, KeyAction::open_entry, "Enter", "",
     "open an entry for the selected variable (for a negative number)"},
    {KeyScope::variables, {keys::letter('h')}, false, KeyAction::hold, "H", "",
     "hold the selected variable at its value against the model; H again lets it go"},
    {KeyScope::variables, {keys::digits('0', '9'), keys::keypad('0', '9')}, false, KeyAction::type_digit, "0 .. 9",
     "", "type a value for the selected variable (1 and 2 type digits rather than switch failures)"},

    {KeyScope::entry, {keys::named(keys::K::backspace)}, true, KeyAction::erase, "Backspace", "",
     "erase the last character typed"},
    {KeyScope::entry, {keys::named(keys::K::escape)}, true, KeyAction::leave_entry, "Esc", "", "leave the entry"},
    {KeyScope::entry, {keys::named(keys::K::enter)}, false, KeyAction::set_value, "Enter", "",
     "set the selected variable to the number typed"},
    {KeyScope::entry,
     {keys::digits('0', '9'), keys::keypad('0', '9'), keys::named(keys::K::plus), keys::named(keys::K::minus),
      keys::letter('e')},
     true, KeyAction::type_number, "0 .. 9, +, -, E", "", "type the number: digits, a point, a sign, an exponent"},
};

// Whether `key` is one of the row's keys.
bool matches(const KeyBinding& binding, const platform::Key& key);

// The row of `scope` that `key` matches, if any.
const KeyBinding* binding_in(KeyScope scope, const platform::Key& key);

// "F1-F4 throttles, Z AP, ...": the strip's legend of the viewer's rows.
const std::string& strip_key_legend();

// The keys section of `view --help`: each row's keys and what they do,
// the variable panel's and an open entry's under headings of their own.
std::string key_help();

} // namespace viewer
