// Reading panel files: windows, sizes, colours and gauge lines, and a
// one-line error naming file and line for every kind of bad line.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/host_error.h"
#include "core/text_encoding.h"
#include "panel_file/panel_file.h"

namespace {

using panel_file::parse_panel_file;

// The gauge lines stand in the order 02, 00, 01 and must come out as 00, 01, 02. The entries also
// vary in spacing and case, which must not reach the parsed names.
TEST(PanelFile, ReadsWindowsAndGaugesInNumberOrder) {
    const std::string text = R"(// A twin-jet panel
[Window Titles]
Window00=Main panel
Window01=Throttles

[Window00]
size_mm=700,300
background_color=16,32,48
position=0
; the autopilot across the top, engines below
gauge02=vantor!VANTOR_MIRDOLA, 400, 130, 130
gauge00=KORVAP!KORVAP, 0, 0, 590   ; full size
gauge01 = lumo.dll!KORV_LUMO_MIRDOLA , 10 , 130 , 81 , 102

[WINDOW01]
GAUGE00=quadrant!TWIN_THROTTLES, 0, 0, 65
)";
    panel_file::PanelFile file = parse_panel_file("panel.cfg", text);
    ASSERT_EQ(file.windows.size(), 2u);

    const panel_file::Window& main = file.windows[0];
    EXPECT_EQ(main.number, 0);
    EXPECT_EQ(main.size, (core::Size{700, 300}));
    // Red is the highest byte: 16, 32, 48 are 0x10, 0x20, 0x30.
    EXPECT_EQ(main.background, 0x102030u);
    ASSERT_EQ(main.gauges.size(), 3u);
    const panel_file::GaugePlacement& autopilot = main.gauges[0];
    EXPECT_EQ(autopilot.number, 0);
    EXPECT_EQ(autopilot.line, 12);
    EXPECT_EQ(autopilot.module, "KORVAP");
    EXPECT_EQ(autopilot.gauge, "KORVAP");
    // A height left out is kept as 0, a value that cannot be written in the file, where a height
    // must be at least 1.
    EXPECT_EQ((std::array{autopilot.x, autopilot.y, autopilot.width, autopilot.height}), (std::array{0, 0, 590, 0}));
    const panel_file::GaugePlacement& standby = main.gauges[1];
    EXPECT_EQ(standby.module, "lumo.dll");
    EXPECT_EQ(standby.gauge, "KORV_LUMO_MIRDOLA");
    EXPECT_EQ((std::array{standby.x, standby.y, standby.width, standby.height}), (std::array{10, 130, 81, 102}));
    EXPECT_EQ(main.gauges[2].module, "vantor");

    const panel_file::Window& throttles = file.windows[1];
    EXPECT_EQ(throttles.number, 1);
    // This window has no size_mm and no colour, so both stay zero; neither absence is an error.
    EXPECT_EQ(throttles.size, (core::Size{0, 0}));
    EXPECT_EQ(throttles.background, 0u);
    ASSERT_EQ(throttles.gauges.size(), 1u);
    EXPECT_EQ(throttles.gauges[0].gauge, "TWIN_THROTTLES");
}

// An aircraft's panel file: windows named by [Window Titles] (a section it
// does not name is no panel window), each with its background, design size
// and screen keys; CRLF, comments of every form, keys in any case.
TEST(PanelFile, ReadsTheWindowsTheTitlesName) {
    std::string text = R"(// Twin-jet panel
[WINDOW TITLES]
window00=Main Panel   ; the pilot's view
Window01=Overhead
Window02=Throttles

[Window00]
FILE=Panel.bmp
size_mm=640
position=7
visible=1
ident=MAIN_PANEL
window_size=1.0, 0.45
window_pos=0.0,0.55
type=special ; not ours
gauge00=KORVAP!KORVAP, 0, 0, 370 // the guidance panel

[Window01]
size_mm=400,300
VISIBLE=0
gauge00=other!THING, 10, 10, 50, 60

[Window02]
gauge00=quadrant!TWIN_THROTTLES, 0, 0, 65

[Window03]
gauge00=lumo!KORV_LUMO_MIRDOLA, 0, 0, 81
[Views]
VIEW_FORWARD_WINDOWS=MAIN_PANEL
)";
    std::string crlf;
    // Turns each line feed into a CRLF pair. A parser that kept the carriage return would show it
    // at the end of the titles, the file name and the ident compared below.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    panel_file::PanelFile file = parse_panel_file("panel.cfg", crlf);
    // The file has four window sections, but [Window Titles] names only three, so [Window03] is
    // dropped together with its gauge.
    ASSERT_EQ(file.windows.size(), 3u);

    const panel_file::Window& main = file.windows[0];
    EXPECT_EQ(main.title, "Main Panel");
    EXPECT_EQ(main.background_file, "Panel.bmp");
    EXPECT_EQ(main.background_line, 8);
    // With a width alone the height stays 0 here; the parser does not look into the background for
    // it.
    EXPECT_EQ(main.size, (core::Size{640, 0}));
    EXPECT_EQ(main.place.position, 7);
    EXPECT_EQ(main.visible, true);
    EXPECT_EQ(main.ident, "MAIN_PANEL");
    EXPECT_EQ(main.place.window_size, (std::array{1.0, 0.45}));
    EXPECT_EQ(main.place.window_pos, (std::array{0.0, 0.55}));
    ASSERT_EQ(main.gauges.size(), 1u);
    EXPECT_EQ(main.gauges[0].width, 370);

    const panel_file::Window& overhead = file.windows[1];
    EXPECT_EQ(overhead.title, "Overhead");
    EXPECT_EQ(overhead.visible, false);
    // An entry that is absent must stay distinct from a position of 0, which is a valid value.
    EXPECT_EQ(overhead.place.position, std::nullopt);
    EXPECT_EQ(overhead.gauges[0].name(), "other!THING");
    EXPECT_EQ(file.windows[2].title, "Throttles");
    // The lookup goes by window number and gives null for a window that was not kept, even though
    // its section is in the file.
    EXPECT_EQ(file.window(3), nullptr);

    // Only the window that says visible=1 is listed: Overhead says 0 and Throttles says nothing.
    // The result points into file.windows, so it must not outlive `file` or a change to that
    // vector.
    EXPECT_EQ(file.visible_windows(), (std::vector<const panel_file::Window*>{&main}));
}

// Window01 says nothing and Window02 says 0, so no window asks to be shown and number 0 steps in.
// The file has no [Window Titles], in which case every window section is read and the titles stay
// empty.
TEST(PanelFile, WindowZeroIsShownWhenNoWindowSaysVisible) {
    panel_file::PanelFile file = parse_panel_file(
        "panel.cfg", "[Window01]\nsize_mm=10,10\n[Window00]\nsize_mm=20,20\n[Window02]\nvisible=0\nsize_mm=5,5\n");
    EXPECT_EQ(file.window(0)->title, "");
    EXPECT_EQ(file.visible_windows(), (std::vector<const panel_file::Window*>{file.window(0)}));
}

// Each bad line is one warning naming file and line, and costs only what it
// says: its gauge, its window (a bad size_mm), or the line itself.
TEST(PanelFile, BadLinesAreWarningsNamedByFileAndLine) {
    enum Kept { all, all_but_the_gauge, nothing };
    struct Case {
        std::string line;
        std::string warning; // after "panel.cfg:3: "
        Kept kept = all;
    };
    const std::string gauge_out = " (the gauge is left out)", window_out = " ([Window00] is left out)",
                      read_past = " (read past)";
    const Case cases[] = {
        {"gauge00=KORVAP, 0, 0, 100", "gauge00: expected module!gauge, x, y, width[, height]; \"KORVAP\" has no !" + gauge_out, all_but_the_gauge},
        {"gauge00=KORVAP!KORVAP, 0, 0", "gauge00: expected module!gauge, x, y, width[, height], got \"KORVAP!KORVAP, 0, 0\"" + gauge_out, all_but_the_gauge},
        {"gauge00=KORVAP!KORVAP, 0, 0, 1, 2, 3", "gauge00: expected module!gauge, x, y, width[, height], got "
                                                 "\"KORVAP!KORVAP, 0, 0, 1, 2, 3\"" + gauge_out, all_but_the_gauge},
        {"gauge00=!KORVAP, 0, 0, 100", "gauge00: expected module!gauge, x, y, width[, height]; \"!KORVAP\" lacks a name" + gauge_out, all_but_the_gauge},
        {"gauge00=KORVAP!KORVAP, left, 0, 100", "gauge00 x \"left\" is not a number" + gauge_out, all_but_the_gauge},
        {"gauge00=KORVAP!KORVAP, 0, 0, 0", "gauge00 width 0 is not between 1 and 16384" + gauge_out, all_but_the_gauge},
        {"gauge00=KORVAP!KORVAP, 0, 0, 100, -5", "gauge00 height -5 is not between 1 and 16384" + gauge_out, all_but_the_gauge},
        {"gauge00=KORVAP!KORVAP, 99999, 0, 100", "gauge00 x 99999 is not between -16384 and 16384" + gauge_out, all_but_the_gauge},
        {"size_mm=640,480,1", "size_mm: expected WIDTH[,HEIGHT], got \"640,480,1\"" + window_out, nothing},
        {"size_mm=wide", "size_mm width \"wide\" is not a number" + window_out, nothing},
        {"size_mm=640,0", "size_mm height 0 is not between 1 and 16384" + window_out, nothing},
        {"position=9", "position 9 is not between 0 and 8" + read_past},
        {"visible=yes", "visible \"yes\" is not a number" + read_past},
        {"window_size=0.5", "window_size: expected two numbers, got \"0.5\"" + read_past},
        {"window_size=0.5,0", "window_size 0.5,0 is not above 0 and up to 1 (a fraction of the screen)" + read_past},
        {"window_pos=0,inf", "window_pos: expected two numbers, got \"0,inf\"" + read_past},
        {"window_pos=-0.1,0.5", "window_pos -0.1,0.5 is not between 0 and 1 (a fraction of the screen)" + read_past},
        {"file=", "file is empty" + read_past},
        {"background_color=0,0,256", "background_color 256 is not between 0 and 255" + read_past},
        {"background_color=grey", "background_color: expected R,G,B, got \"grey\"" + read_past},
        {"gauge09=KORVAP!KORVAP, 0, 0, 100", "gauge09 given twice in [Window00] (first on line 2)" + read_past},
        {"gauge9=KORVAP!KORVAP, 0, 0, 100", "gauge9 given twice in [Window00] (first on line 2)" + read_past},
        {"  gauge09=KORVAP!KORVAP, 0, 0, 100", "gauge09 given twice in [Window00] (first on line 2)" + read_past},
        {"just some words", "not a [section], key=value or comment line" + read_past},
        {"[Window01", "not a [section], key=value or comment line" + read_past},
        {"gauge01=KORVAP!KORVAP, 0, 0, 100 ; " + std::string(1000, 'x'), "line longer than 1024 characters" + read_past},
        {std::string("gauge01=KOR\0VAP!KORVAP, 0, 0, 100", 33), "holds a NUL byte: not a text file?" + read_past},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The line under test is always the third, between a sound gauge and a sound ident, so the
        // checks can tell whether what stands before and after it survived.
        std::string text = "[Window00]\ngauge09=vantor!VANTOR_MIRDOLA, 0, 0, 65\n" + c.line + "\nident=AFTER\n";
        panel_file::PanelFile file = parse_panel_file("panel.cfg", text);
        ASSERT_EQ(file.warnings.size(), 1u);
        EXPECT_EQ(file.warnings[0].line, 3);
        EXPECT_EQ(file.warnings[0].text, "panel.cfg:3: " + c.warning);
        // A window left out for its size empties the list but does not throw: the file did have a
        // window section, which separates it from a file that is no panel file.
        if (c.kept == nothing) {
            EXPECT_TRUE(file.windows.empty());
            continue;
        }
        ASSERT_EQ(file.windows.size(), 1u);
        const panel_file::Window& w = file.windows[0];
        ASSERT_EQ(w.gauges.size(), 1u); // the bad or second gauge line is not among them
        EXPECT_EQ(w.gauges[0].module, "vantor");
        EXPECT_EQ(w.ident, "AFTER"); // the lines after it are read
        // A refused value leaves its entry unset. It is not clamped, and a pair with one good
        // half, such as 0.5,0, is not kept in part.
        EXPECT_EQ(w.place.position, std::nullopt);
        EXPECT_EQ(w.place.window_pos, std::nullopt);
        EXPECT_EQ(w.place.window_size, std::nullopt);
    }
}

// One run names every bad line, in line order, whichever window it is in;
// the lines of a section no title names are read past without a word, and a
// file without a window section is no panel file.
TEST(PanelFile, EveryBadLineIsNamedInOneRunInLineOrder) {
    // [Window01] stands before [Window00] here, so warnings gathered window by window in number
    // order would come out in the wrong order.
    panel_file::PanelFile file = parse_panel_file("p.cfg", R"([Window Titles]
Window00=Main
Window01=Second
[Window01]
size_mm=100,0
gauge00=KORVAP!KORVAP, 0, 0
[Window00]
position=12
nonsense
gauge01=lumo!KORV_LUMO_MIRDOLA, 0, 0, 81
[Window07]
size_mm=x
)");
    std::vector<std::string> texts;
    for (const panel_file::Warning& w : file.warnings) texts.push_back(w.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "p.cfg:5: size_mm height 0 is not between 1 and 16384 ([Window01] is left out)",
                         "p.cfg:6: gauge00: expected module!gauge, x, y, width[, height], got \"KORVAP!KORVAP, 0, 0\" "
                         "(the gauge is left out)",
                         "p.cfg:8: position 12 is not between 0 and 8 (read past)",
                         "p.cfg:9: not a [section], key=value or comment line (read past)",
                     }));
    ASSERT_EQ(file.windows.size(), 1u);
    EXPECT_EQ(file.windows[0].number, 0);
    // A window's line is that of its section heading.
    EXPECT_EQ(file.windows[0].line, 7);
    EXPECT_EQ(file.windows[0].gauges.size(), 1u);

    // An empty file, an entry outside any section, and titles without the section they promise:
    // each ends in an exception, not a warning, as there is no window to go on with.
    for (const char* text : {"", "gauge00=KORVAP!KORVAP, 0, 0, 100\n", "[Window Titles]\nWindow00=Main\n[Views]\n"}) {
        SCOPED_TRACE(text);
        try {
            parse_panel_file("p.cfg", text);
            ADD_FAILURE() << "accepted";
        } catch (const core::HostError& e) {
            EXPECT_STREQ(e.what(), "p.cfg: no [WindowNN] section: not a panel file");
        }
    }
}

// Titles and names come out as UTF-8 whatever the editor saved: UTF-8 with
// or without its mark, UTF-16 in either byte order, and bytes
// that are not UTF-8 read as Windows-1252 (natively, and on Windows where
// that is the system's page).
TEST(PanelFile, TextIsReadInTheEncodingItWasSavedIn) {
    // The literal is split after \x9C because a hex escape takes in every hex digit that follows,
    // and the "be" of the next word would join it.
    const std::string lines = "[Window Titles]\r\nWindow00=\xC3\x9C" "bersicht Pilot \xE2\x82\xAC\r\n[Window00]\r\n"
                              "gauge00=H\xC3\xB6he!KORVAP, 0, 0, 100\r\n"; // "Übersicht Pilot €", "Höhe"
    // Writes each 16-bit unit as two bytes in the order asked for, whatever the byte order of the
    // machine, behind the matching mark. Every character used fits one unit, so no surrogate pairs
    // arise.
    auto utf16 = [&](bool big_endian) {
        std::u16string text = u"[Window Titles]\r\nWindow00=\u00DCbersicht Pilot \u20AC\r\n[Window00]\r\n"
                              u"gauge00=H\u00F6he!KORVAP, 0, 0, 100\r\n";
        std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
        for (char16_t c : text) {
            char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
            bytes += big_endian ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    };
    // Dropping the first two bytes removes the mark, so the encoding must then be told from the
    // text itself. In the last case \xDC followed by "b" is not valid UTF-8, which brings in the
    // Windows-1252 reading, where \x80 is the euro sign.
    const std::pair<const char*, std::string> cases[] = {
        {"UTF-8", lines},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + lines},
        {"UTF-16 LE", utf16(false)},
        {"UTF-16 BE", utf16(true)},
        {"UTF-16 LE without its mark", utf16(false).substr(2)},
        {"Windows-1252", "[Window Titles]\r\nWindow00=\xDC" "bersicht Pilot \x80\r\n[Window00]\r\n"
                         "gauge00=H\xF6he!KORVAP, 0, 0, 100\r\n"},
    };
    for (const auto& [encoding, bytes] : cases) {
        SCOPED_TRACE(encoding);
        panel_file::PanelFile file = parse_panel_file("panel.cfg", bytes);
        ASSERT_EQ(file.windows.size(), 1u);
        // All encodings must give the same UTF-8 bytes, in titles and in module names alike.
        EXPECT_EQ(file.windows[0].title, "\xC3\x9C" "bersicht Pilot \xE2\x82\xAC");
        ASSERT_EQ(file.windows[0].gauges.size(), 1u);
        EXPECT_EQ(file.windows[0].gauges[0].module, "H\xC3\xB6he");
    }
}

// What the host draws beside the gauges goes to the text engines as they
// take a gauge's texts, in Windows-1252: a letter it has is that byte, one
// it lacks a "?"; and a name that is not UTF-8 is shown as Windows-1252 text.
TEST(TextEncoding, HostTextForTheTextEnginesAndNamesForWindows) {
    EXPECT_EQ(core::windows_1252_from_utf8("\xC3\x9C" "bersicht \xE2\x82\xAC 5\xC2\xB0"), "\xDC" "bersicht \x80 5\xB0");
    // The replacement goes by letter, not by byte: two Cyrillic letters take four bytes in UTF-8
    // and give two question marks.
    EXPECT_EQ(core::windows_1252_from_utf8("\xD0\x9F\xD0\xB8 A"), "?? A");
    EXPECT_EQ(core::shown_text("Fl\xFCge"), "Fl\xC3\xBCge");
    // Text that is already UTF-8 must pass unchanged; converting it a second time would turn its
    // one letter into two.
    EXPECT_EQ(core::shown_text("Fl\xC3\xBCge"), "Fl\xC3\xBCge");
}

// A line reads the same whatever its line end and indentation: the limit
// counts what the line holds, and an indented entry is an entry.
TEST(PanelFile, LineEndsAndIndentationChangeNothing) {
    const std::string gauge = "gauge01=vantor!VANTOR_MIRDOLA, 0, 0, 65 ;";
    // Pads the line to exactly 1024 characters. The filling stands behind the semicolon, so it is
    // comment text and counts toward the limit without touching the gauge's values.
    const std::string longest = gauge + std::string(1024 - gauge.size(), 'x');
    for (const char* end : {"\n", "\r\n", ""}) {
        // The comparison goes through std::string because == on two character pointers compares
        // addresses, not text.
        SCOPED_TRACE(end == std::string("\r\n") ? "CRLF" : *end ? "LF" : "no line end");
        // With no line end under test only the last line goes without one; the lines before it
        // still need a separator, or the whole text would be a single line.
        std::string crlf = end == std::string("") ? "\r\n" : end;
        // The longest line comes last, followed by the line end under test. If the end counted,
        // CRLF would make it 1026 characters and the line would be refused.
        panel_file::PanelFile file = parse_panel_file(
            "panel.cfg", "[Window00]" + crlf + "  gauge00=KORVAP!KORVAP, 0, 0, 100" + crlf + longest + end);
        ASSERT_EQ(file.windows.size(), 1u);
        ASSERT_EQ(file.windows[0].gauges.size(), 2u);
        EXPECT_EQ(file.windows[0].gauges[0].line, 2);
        EXPECT_EQ(file.windows[0].gauges[1].line, 3);
        EXPECT_EQ(file.windows[0].gauges[1].width, 65);
        EXPECT_TRUE(file.warnings.empty());
        // One more character makes 1025, the first length that is refused, again whatever the line
        // end.
        file = parse_panel_file("panel.cfg", "[Window00]" + crlf + longest + "x" + end);
        ASSERT_EQ(file.warnings.size(), 1u);
        EXPECT_EQ(file.warnings[0].text, "panel.cfg:2: line longer than 1024 characters (read past)");
    }
}

TEST(PanelFile, ModuleNamesThatArePathsAreRefused) {
    // Both kinds of slash, a drive letter and two dots anywhere in the name are refused on every
    // system; "a..b" shows that the dots need not form a path step of their own.
    for (const char* name : {"../KORVAP", "..", "/usr/lib/KORVAP", "gauges/KORVAP", "gauges\\KORVAP", "C:KORVAP",
                             "KORVAP/..", "a..b"}) {
        SCOPED_TRACE(name);
        std::string text = std::string("[Window00]\n\ngauge00=") + name + "!KORVAP, 0, 0, 100\n";
        panel_file::PanelFile file = parse_panel_file("panel.cfg", text);
        ASSERT_EQ(file.warnings.size(), 1u);
        EXPECT_EQ(file.warnings[0].text, std::string("panel.cfg:3: module \"") + name +
                                             "\" is a path; name a file of the gauges folder (the gauge is left out)");
        // The refused gauge does not cost its window, which is why the first window can be indexed
        // here.
        EXPECT_TRUE(file.windows[0].gauges.empty());
    }
}

// A file that cannot be read throws, unlike a bad line, and the message carries the path but no
// line number.
TEST(PanelFile, UnreadableFileIsNamed) {
    try {
        panel_file::read_panel_file("/nonexistent/panel.cfg");
        ADD_FAILURE() << "read";
    } catch (const core::HostError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/panel.cfg: no such file or folder");
    }
}

} // namespace
