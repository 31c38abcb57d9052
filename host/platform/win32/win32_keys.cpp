/*
 * Turns a virtual key code into a Key by testing the contiguous ranges first (letters, digits,
 * keypad digits, F1 to F12) and then a switch for single keys. Shift and repeat are filled in
 * before that, so they are set even for a key that matches nothing.
 */
#include "platform/win32/win32_keys.h"

namespace platform {

Key translate_key(WPARAM virtual_key, LPARAM flags) {
    Key key;
    // The high bit means held, which makes the SHORT negative. The state is that of the calling
    // thread's message queue, so call this on the thread that received the message.
    key.shift = GetKeyState(VK_SHIFT) < 0;
    key.repeat = (flags & (1 << 30)) != 0;
    bool extended = (flags & (1 << 24)) != 0;
    if (virtual_key >= 'A' && virtual_key <= 'Z') {
        key.name = Key::letter;
        // Lower case whatever shift is: 'C' gives 'c', with shift told separately.
        key.character = static_cast<char>('a' + (virtual_key - 'A'));
    } else if (virtual_key >= '0' && virtual_key <= '9') {
        key.name = Key::digit;
        key.character = static_cast<char>(virtual_key);
    } else if (virtual_key >= VK_NUMPAD0 && virtual_key <= VK_NUMPAD9) {
        key.name = Key::keypad_digit;
        key.character = static_cast<char>('0' + (virtual_key - VK_NUMPAD0));
        key.keypad = true;
    } else if (virtual_key >= VK_F1 && virtual_key <= VK_F12) {
        key.name = Key::function;
        key.number = static_cast<int32_t>(1 + (virtual_key - VK_F1));
    } else {
        switch (virtual_key) {
        case VK_LEFT: key.name = Key::left; break;
        case VK_RIGHT: key.name = Key::right; break;
        case VK_UP: key.name = Key::up; break;
        case VK_DOWN: key.name = Key::down; break;
        case VK_RETURN: key.name = Key::enter; key.keypad = extended; break;
        case VK_ESCAPE: key.name = Key::escape; break;
        case VK_BACK: key.name = Key::backspace; break;
        case VK_SPACE: key.name = Key::space; break;
        case VK_OEM_PLUS: key.name = Key::plus; break; // the key that carries + (= on US layouts)
        case VK_ADD: key.name = Key::plus; key.keypad = true; break;
        case VK_OEM_MINUS: key.name = Key::minus; break;
        case VK_SUBTRACT: key.name = Key::minus; key.keypad = true; break;
        default: break;
        }
    }
    return key;
}

} // namespace platform
