/*
 * Turns the variable panel's key actions and typed characters into calls on that panel and on the
 * live panel. A digit arrives twice: act() claims the key so that no viewer binding takes it, and
 * typed() then adds the character to the entry.
 */
#include "viewer/variable_entry.h"

#include <optional>

#include "core/number_text.h"

namespace viewer {
namespace {

// A character of a typed value: a decimal number with sign and exponent.
bool is_number_character(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e'; }

} // namespace

bool VariableEntry::act(KeyAction action, const platform::Key& key, std::string& notice) {
    // Null when the panel has no lines; the actions that need a variable then return false, which
    // leaves the key to the next scope.
    const live::VariableLine* line = panel_.selected();
    switch (action) {
    case KeyAction::select: panel_.move_selection(key.name == platform::Key::up ? -1 : +1); return true;
    case KeyAction::nudge:
        if (line == nullptr) return false;
        live::nudge_variable(live_, line->id, key.name == platform::Key::plus ? +1 : -1);
        return true;
    case KeyAction::open_entry:
        if (line == nullptr) return false;
        panel_.start_entry();
        return true;
    case KeyAction::hold:
        if (line == nullptr) return false;
        if (live_.held(line->id)) live_.let_go(line->id);
        else live_.hold(line->id);
        return true;
    case KeyAction::erase: panel_.erase(); return true;
    case KeyAction::leave_entry: panel_.leave_entry(); return true;
    case KeyAction::set_value: set_typed_value(notice); return true;
    case KeyAction::type_digit:
    case KeyAction::type_number: return true; // the characters come as typed text
    default: return false;
    }
}

bool VariableEntry::typed(const char* text) {
    if (!panel_.shown() || panel_.selected() == nullptr) return false;
    for (const char* c = text; *c != '\0'; ++c) {
        if (!is_number_character(*c)) continue;
        // A sign or an 'e' cannot open an entry: with none open, "-5" enters just 5. Once an entry
        // is open, both are taken.
        bool opens = (*c >= '0' && *c <= '9') || *c == '.';
        if (panel_.editing() || opens) panel_.type(*c);
    }
    return true;
}

void VariableEntry::set_typed_value(std::string& notice) {
    const live::VariableLine* line = panel_.selected();
    // Copied before take_entry(), which clears the entry, so that the notice can still quote what
    // was typed.
    std::string typed = panel_.entry();
    std::optional<double> value = panel_.take_entry();
    if (line == nullptr) return;
    if (!value) {
        notice = "not a number: " + typed;
        return;
    }
    live_.set_variable(line->id, *value);
    notice = core::hex(line->id) + " set to " + core::format_float(*value);
}

} // namespace viewer
