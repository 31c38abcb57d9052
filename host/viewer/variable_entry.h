// The variable panel's keys and typed characters acting on the live panel:
// moving the selection, nudging the selected variable, holding it, and a
// number typed and entered set as its value.
#pragma once

#include <string>

#include "live/live_panel.h"
#include "viewer/key_bindings.h"
#include "viewer/variable_panel.h"

namespace viewer {

class VariableEntry {
public:
    VariableEntry(VariablePanel& panel, live::LivePanel& live) : panel_(panel), live_(live) {}

    // One of the variable panel's or an open entry's key actions; false when
    // it is not taken (no variable selected) and the key goes on to the
    // viewer's bindings. A value set, or a number that does not read, is
    // told in `notice`.
    bool act(KeyAction action, const platform::Key& key, std::string& notice);
    // Typed characters: a digit or a point opens an entry for the selected
    // line, and an open entry takes the characters of a number. False when
    // the panel took none of them.
    bool typed(const char* text);

private:
    void set_typed_value(std::string& notice);

    VariablePanel& panel_;
    live::LivePanel& live_;
};

} // namespace viewer
