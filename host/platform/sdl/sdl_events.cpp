/*
 * Turns one SDL event into the platform's Event or refuses it, keeping no state between calls.
 * translate_event chooses by type and hands window changes and key symbols to the two helpers. A
 * caller may read the result only after true: the window system's wait_event polls on after a
 * refusal, into the same Event.
 */
#include "platform/sdl/sdl_events.h"

#include <cstring>

namespace platform {
namespace {

// Works from the key code, which follows the keyboard layout, and not from the text typed: Shift+A
// gives the character 'a' with shift set. A key not listed keeps the default name but is still
// delivered.
Key translate_key(const SDL_Keysym& keysym) {
    Key key;
    SDL_Keycode code = keysym.sym;
    key.shift = (keysym.mod & KMOD_SHIFT) != 0;
    if (code >= SDLK_a && code <= SDLK_z) {
        key.name = Key::letter;
        key.character = static_cast<char>('a' + (code - SDLK_a));
    } else if (code >= SDLK_0 && code <= SDLK_9) {
        key.name = Key::digit;
        key.character = static_cast<char>('0' + (code - SDLK_0));
    } else if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
        key.name = Key::keypad_digit;
        key.character = static_cast<char>('1' + (code - SDLK_KP_1));
        key.keypad = true;
    } else if (code == SDLK_KP_0) {
        // SDL numbers the keypad's 0 after its 9, so the formula above would turn it into ':' ('1'
        // + 9).
        key.name = Key::keypad_digit;
        key.character = '0';
        key.keypad = true;
    } else if (code >= SDLK_F1 && code <= SDLK_F12) {
        key.name = Key::function;
        // F5 is four codes after F1, so its number is 5.
        key.number = 1 + (code - SDLK_F1);
    } else {
        switch (code) {
        case SDLK_LEFT: key.name = Key::left; break;
        case SDLK_RIGHT: key.name = Key::right; break;
        case SDLK_UP: key.name = Key::up; break;
        case SDLK_DOWN: key.name = Key::down; break;
        case SDLK_RETURN: key.name = Key::enter; break;
        case SDLK_KP_ENTER: key.name = Key::enter; key.keypad = true; break;
        case SDLK_ESCAPE: key.name = Key::escape; break;
        case SDLK_BACKSPACE: key.name = Key::backspace; break;
        case SDLK_SPACE: key.name = Key::space; break;
        case SDLK_PLUS:
        // On a US layout plus is Shift with this key, so it counts as plus even without Shift.
        case SDLK_EQUALS: key.name = Key::plus; break;
        case SDLK_KP_PLUS: key.name = Key::plus; key.keypad = true; break;
        case SDLK_MINUS: key.name = Key::minus; break;
        case SDLK_KP_MINUS: key.name = Key::minus; key.keypad = true; break;
        default: break;
        }
    }
    return key;
}

bool translate_window_event(const SDL_WindowEvent& event, Event& out) {
    out.window = event.windowID;
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: out.type = Event::close; return true;
    // SDL sends this for a resize by the program as well as by the user.
    case SDL_WINDOWEVENT_SIZE_CHANGED: out.type = Event::resize; return true;
    case SDL_WINDOWEVENT_EXPOSED: out.type = Event::expose; return true;
    case SDL_WINDOWEVENT_LEAVE: out.type = Event::pointer_leave; return true;
    default: return false;
    }
}

} // namespace

bool translate_event(const SDL_Event& event, Event& out) {
    // Clears what an earlier, refused event may have left in the caller's Event.
    out = Event{};
    switch (event.type) {
    case SDL_QUIT:
        out.type = Event::close;
        // SDL's quit event names no window, so it goes to them all.
        out.window = kEveryWindow;
        return true;
    case SDL_WINDOWEVENT: return translate_window_event(event.window, out);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return false;
        out.type = event.type == SDL_MOUSEBUTTONDOWN ? Event::button_down : Event::button_up;
        out.window = event.button.windowID;
        out.x = event.button.x;
        out.y = event.button.y;
        return true;
    case SDL_MOUSEMOTION:
        out.type = Event::motion;
        out.window = event.motion.windowID;
        out.x = event.motion.x;
        out.y = event.motion.y;
        out.left_held = (event.motion.state & SDL_BUTTON_LMASK) != 0;
        return true;
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports the opposite sign: y = 1 becomes -1, a wheel_down.
        int32_t turn = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        // A purely sideways turn has y = 0.
        if (turn == 0) return false;
        out.type = turn > 0 ? Event::wheel_up : Event::wheel_down;
        out.window = event.wheel.windowID;
        out.x = event.wheel.mouseX;
        out.y = event.wheel.mouseY;
        return true;
    }
    case SDL_KEYDOWN:
        out.type = Event::key_down;
        out.window = event.key.windowID;
        out.key = translate_key(event.key.keysym);
        out.key.repeat = event.key.repeat != 0;
        return true;
    case SDL_TEXTINPUT:
        out.type = Event::text_input;
        out.window = event.text.windowID;
        // Copies no terminator: it leaves at least the last byte of out.text alone and relies on
        // the reset above for the zero.
        std::memcpy(out.text, event.text.text, strnlen(event.text.text, sizeof out.text - 1));
        return true;
    default: return false;
    }
}

} // namespace platform
