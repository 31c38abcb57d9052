// The key table: one row per key within a scope, and the README's key table
// listing every row and no other.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "viewer/key_bindings.h"

namespace {

using platform::Key;
using viewer::KeyBinding;
using viewer::KeyScope;
using viewer::kKeyBindings;

// Every key the window backends can report, with and without Shift.
std::vector<Key> every_key() {
    std::vector<Key> keys;
    // Takes the key by value, so setting shift changes only the copy. Each call adds two keys, 138
    // in all: 52 letters, 40 digits and keypad digits, 24 function keys and 22 others.
    auto both = [&](Key key) {
        keys.push_back(key);
        key.shift = true;
        keys.push_back(key);
    };
    for (char c = 'a'; c <= 'z'; ++c) both({.name = Key::letter, .character = c});
    for (char c = '0'; c <= '9'; ++c) {
        both({.name = Key::digit, .character = c});
        both({.name = Key::keypad_digit, .character = c});
    }
    for (int32_t n = 1; n <= 12; ++n) both({.name = Key::function, .number = n});
    for (Key::Name name : {Key::other, Key::left, Key::right, Key::up, Key::down, Key::enter, Key::escape,
                           Key::backspace, Key::space, Key::plus, Key::minus})
        both({.name = name});
    return keys;
}

TEST(KeyBindings, EachKeyTakesAtMostOneRowOfAScopeAndEveryRowTakesAKey) {
    // Counts, over all keys, how often each table row matched; the index is the row's position in
    // kKeyBindings.
    std::vector<int> keys_of_row(std::size(kKeyBindings));
    for (const Key& key : every_key()) {
        for (KeyScope scope : {KeyScope::entry, KeyScope::variables, KeyScope::viewer}) {
            // Starts again for each scope, since the same key may have a row in several scopes.
            // Only two rows within one scope would make the choice ambiguous.
            int rows = 0;
            for (size_t i = 0; i < std::size(kKeyBindings); ++i)
                if (kKeyBindings[i].scope == scope && viewer::matches(kKeyBindings[i], key)) {
                    ++rows;
                    ++keys_of_row[i];
                }
            EXPECT_LE(rows, 1) << "key " << int(key.name) << " '" << key.character << "' " << key.number
                               << (key.shift ? " with Shift" : "");
        }
    }
    // A zero here means no key in every_key() reaches the row, or its scope is missing from the
    // list above. A new key or scope must therefore be added to this test as well.
    for (size_t i = 0; i < std::size(kKeyBindings); ++i)
        EXPECT_GT(keys_of_row[i], 0) << kKeyBindings[i].names;
}

TEST(KeyBindings, ShiftChoosesBetweenAWindowAndAFailureKey) {
    const Key one{.name = Key::digit, .character = '1'};
    Key shifted = one;
    shifted.shift = true;
    Key keypad_shifted{.name = Key::keypad_digit, .character = '1', .shift = true};
    // The result is dereferenced unchecked, so these three lookups rely on the viewer scope having
    // a row for each key. A key without a row gives null, as the last two checks show.
    EXPECT_EQ(viewer::binding_in(KeyScope::viewer, one)->action, viewer::KeyAction::failure);
    EXPECT_EQ(viewer::binding_in(KeyScope::viewer, shifted)->action, viewer::KeyAction::window);
    EXPECT_EQ(viewer::binding_in(KeyScope::viewer, keypad_shifted)->action, viewer::KeyAction::failure);
    EXPECT_EQ(viewer::binding_in(KeyScope::variables, shifted), nullptr); // so Shift+1 shows a window there too
    EXPECT_EQ(viewer::binding_in(KeyScope::viewer, Key{.name = Key::letter, .character = 'x'}), nullptr);
}

// The README's key table: "| WHEN | `KEYS` | what it does |" rows.
TEST(KeyBindings, TheReadmeListsEveryBindingAndNoOther) {
    std::ifstream readme(README_FILE);
    ASSERT_TRUE(readme) << README_FILE;
    // Indexed by the scope's numeric value, so the order must follow the KeyScope enumerators;
    // reordering them would pair rows with the wrong words.
    const char* const scope_words[] = {"typing a value", "variable panel shown", "any time"}; // by KeyScope
    std::set<std::string> listed;
    std::string line;
    bool in_section = false;
    while (std::getline(readme, line)) {
        // Every line starting with # decides anew, so the next heading of any level ends the
        // section. The title must match exactly.
        if (line.starts_with("#")) in_section = line == "### The viewer's keys";
        else if (in_section && line.starts_with("| ") && line.find(" | `") != std::string::npos)
            listed.insert(line.substr(0, line.find("` |") + 3));
    }
    // Built in the same form as the README lines were cut to, up to and including the bar after
    // the keys: "| any time | `KEYS` |". The description that follows is not compared.
    std::set<std::string> rows;
    for (const KeyBinding& binding : kKeyBindings)
        rows.insert("| " + std::string(scope_words[static_cast<int>(binding.scope)]) + " | `" +
                    std::string(binding.names) + "` |");
    // Checked in both directions, because either set could hold a row the other lacks. EXPECT lets
    // one run name all of them.
    for (const std::string& row : rows) EXPECT_TRUE(listed.count(row)) << "the README does not list " << row;
    for (const std::string& row : listed) EXPECT_TRUE(rows.count(row)) << "the README lists no binding's " << row;
}

} // namespace
