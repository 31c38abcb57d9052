#include "platform/program_arguments.h"

#include <windows.h>

#include <cstdio>
#include <string_view>

#include "platform/win32/system_text.h"

namespace platform {
namespace {

bool is_blank(wchar_t c) { return c == L' ' || c == L'\t'; }

// The program's name: up to the next blank, or within quotes, as the
// system reads it (no backslash rules there).
std::wstring_view after_program_name(std::wstring_view line) {
    size_t at = 0;
    if (!line.empty() && line[0] == L'"') {
        size_t close = line.find(L'"', 1);
        at = close == std::wstring_view::npos ? line.size() : close + 1;
    }
    while (at < line.size() && !is_blank(line[at])) ++at;
    return line.substr(at);
}

// The system's rules: 2n backslashes before a quote are n backslashes and
// the quote opens or closes; 2n+1 are n and a quote character; inside quotes
// "" is a quote character; backslashes elsewhere are themselves. The one
// departure is a backslash run before a closing quote that ends the
// argument (a blank or the line's end follows): the run stays as written.
std::vector<std::string> split(std::wstring_view line) {
    std::vector<std::string> arguments;
    size_t i = 0;
    while (true) {
        while (i < line.size() && is_blank(line[i])) ++i;
        if (i >= line.size()) return arguments;
        std::wstring argument;
        bool quoted = false;
        while (i < line.size() && (quoted || !is_blank(line[i]))) {
            wchar_t c = line[i];
            if (c == L'\\') {
                size_t run = 0;
                while (i < line.size() && line[i] == L'\\') ++run, ++i;
                bool quote_next = i < line.size() && line[i] == L'"';
                bool ends_argument = quote_next && (i + 1 == line.size() || is_blank(line[i + 1]));
                if (!quote_next || (quoted && ends_argument && run % 2 == 1)) {
                    argument.append(run, L'\\');
                    if (quote_next) quoted = false, ++i;
                    continue;
                }
                argument.append(run / 2, L'\\');
                if (run % 2 == 1) argument += L'"', ++i;
                continue; // an even run: the quote is read next, as a quote
            }
            if (c == L'"') {
                if (quoted && i + 1 < line.size() && line[i + 1] == L'"') {
                    argument += L'"';
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            argument += c;
            ++i;
        }
        arguments.push_back(utf8(argument));
    }
}

} // namespace

std::vector<std::string> program_arguments(int, char**) { return split(after_program_name(GetCommandLineW())); }

void prepare_console() { SetConsoleOutputCP(CP_UTF8); }

void hold_console_after_error() {
    DWORD processes[2];
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode;
    // Only this process on a console window of its own, read from the keyboard.
    if (GetConsoleWindow() == nullptr || GetConsoleProcessList(processes, 2) != 1 ||
        !GetConsoleMode(input, &mode))
        return;
    std::fputs("\nPress a key to close this window.\n", stderr);
    std::fflush(stderr);
    FlushConsoleInputBuffer(input);
    SetConsoleMode(input, 0);
    INPUT_RECORD record;
    DWORD read;
    while (ReadConsoleInputW(input, &record, 1, &read) && read == 1)
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) break;
}

} // namespace platform
