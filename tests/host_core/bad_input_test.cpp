// Bad input to panelhost: each gets one line on stderr naming the file and
// what is wrong, and a non-zero exit; none crashes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Defined by the build, as PANELHOST is. Callers add the slash themselves, and the expected
// messages repeat the same joined path, so a trailing slash here would show up in both.
const std::string modules = TEST_MODULES_DIR;

struct Outcome {
    int status = -1; // exit status, or -1 if it died of a signal
    std::string errors;
};

// ctest runs the tests side by side, and other builds of them may run at the
// same time in the same temporary folder: each process keeps its own files.
std::string temp_path(const std::string& name) {
    // Process ids differ between processes alive at the same time, so two runs sharing the
    // temporary folder cannot overwrite each other's scenarios or captured errors.
    return ::testing::TempDir() + "bad_input_" + std::to_string(getpid()) + "_" + name;
}

// Runs panelhost through the shell, discarding its standard output and capturing its standard
// error in a file that is read back once it has ended. It must be called from inside a running
// test, since the file is named after the current one. Calls within a test reuse that file, and
// the redirection empties it each time, so an outcome never holds an earlier run's lines.
Outcome run_panelhost(const std::string& arguments) {
    const std::string errors_file =
        temp_path(std::string("errors_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    // The arguments are pasted in as shell text, so the shell splits them at spaces and handles
    // their quotes: '' reaches panelhost as one empty argument.
    std::string command = std::string(PANELHOST) + " " + arguments + " >/dev/null 2>" + errors_file;
    int raw = std::system(command.c_str());
    Outcome outcome;
    // What system returns is a wait status, not an exit code, so it has to be unpacked first. If a
    // shell stays in between and reports a signal as an exit code above 128, that still matches
    // neither 1 nor 2, the only statuses the tables expect.
    if (WIFEXITED(raw)) outcome.status = WEXITSTATUS(raw);
    std::ifstream in(errors_file);
    std::stringstream text;
    text << in.rdbuf();
    outcome.errors = text.str();
    return outcome;
}

// Returns the full path, because the tests need it both on the command line and at the front of
// the expected message. The stream is a temporary, closed and flushed at the end of its statement,
// so the text is on disk before panelhost starts.
std::string write_file(const std::string& name, const std::string& text) {
    std::string path = temp_path(name);
    std::ofstream(path) << text;
    return path;
}

struct Case {
    std::string name;
    std::string arguments;
    int status;
    std::string message; // the whole line, less its newline
};

// Compares the whole of standard error, so a second line or a stray warning fails a case just as a
// wrong message does. The checks do not stop at the first failure, and the case name tells which
// row went wrong.
void expect_outcomes(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Outcome outcome = run_panelhost(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_EQ(outcome.errors, c.message + "\n") << c.name;
    }
}

TEST(BadInput, ModulesThatCannotBeHostedAreRefusedBeforeAnyOfThemRuns) {
    // The text is longer than the 64 bytes of a 64-bit ELF header, so the loader gets as far as
    // judging the header; a shorter file would be reported as too short instead.
    const std::string text_file = write_file("not_a_module.gau", std::string(100, '#') + " not a library\n");
    const std::string bad = modules + "/bad/";
    expect_outcomes({
        {"missing file", "inspect " + modules + "/none.gau", 1,
         modules + "/none.gau: no such file or folder"},
        {"not a module", "inspect " + text_file, 1, text_file + ": cannot load: invalid ELF header"},
        {"no exports", "inspect " + bad + "no_linkage.gau", 1, bad + "no_linkage.gau: a shared object, but not a gauge module: it has no Linkage export"},
        {"module id", "inspect " + bad + "module_id.gau", 1,
         bad + "module_id.gau: Linkage module id is 0x12, expected 0x13"},
        {"import id", "inspect " + bad + "import_id.gau", 1,
         bad + "import_id.gau: ImportTable first entry id is 0xe, expected 0xf"},
        {"extra import", "inspect " + bad + "import_extra.gau", 1,
         bad + "import_extra.gau: ImportTable has entries beyond the 0xf entry"},
        {"no gauge", "inspect " + bad + "no_gauge.gau", 1, bad + "no_gauge.gau: Linkage gauge list is empty"},
        {"header version", "inspect " + bad + "header_version.gau", 1,
         bad + "header_version.gau: gauge 0: header version is 0x261, expected 0x262"},
        {"null root", "inspect " + bad + "null_root.gau", 1, bad + "null_root.gau: gauge 0: root element is null"},
        {"root kind", "inspect " + bad + "root_kind.gau", 1,
         bad + "root_kind.gau: gauge 0: root element kind is 2, expected 0"},
        {"unknown kind", "inspect " + bad + "unknown_kind.gau", 1,
         bad + "unknown_kind.gau: gauge 0: element 1 has unknown kind 1"},
        {"missing bitmap", "inspect " + modules + "/missing_mask.gau", 1,
         modules + "/missing_mask.gau: element_list_install: element 5: mask bitmap 503 not found"},
    });
}

// Exit status 2 marks a command line or scenario that cannot be read or parsed, 1 a scenario that
// was understood but failed while being carried out.
TEST(BadInput, ScenarioProblemsNameTheFileAndLine) {
    const std::string typo = write_file("typo.scn", "load probe_plain.gau\n\nupdate 1\nexpect txt 1 \"000\"\n");
    const std::string path = write_file("path.scn", "load ../test_modules/probe_plain.gau\n");
    const std::string unmet = write_file("unmet.scn", "load probe_plain.gau\nset 0x6B 12\nupdate\nexpect text 1 \"013\"\n");
    const std::string absent = write_file("absent.scn", "# no such module\nload none.gau\n");
    const std::string element = write_file("element.scn", "load probe_plain.gau\nexpect text 6 \"\"\n");
    // One more than the largest accepted side, 16384.
    const std::string huge = write_file("huge.scn", "load probe_plain.gau 16385\n");
    const std::string slot = write_file("slot.scn", "load probe_plain.gau\nexpect calls element_list_updat\n");
    // Also used below with --junit as the last word. There the missing file name is reported with
    // status 2 and nothing is said of the module not being loaded, which shows that options are
    // checked before the scenario runs. The unmet scenario serves the --x87 row in the same way.
    const std::string unused = write_file("unused.scn", "load probe_plain.gau\nuse probe_full.gau\n");
    const std::string unnamed = write_file("unnamed.scn", "load probe_plain.gau 32 as\n");
    const std::string no_gauge = write_file("no_gauge.scn", "load probe_plain.gau!NOTHING as other\n");
    const std::string outside = write_file("outside.scn", "load probe_plain.gau\nexpect picture ../plain.png\n");
    expect_outcomes({
        {"unparseable line", "run --modules " + modules + " " + typo, 2,
         typo + ":4: cannot parse: expect txt 1 \"000\""},
        {"module as a path", "run --modules " + modules + " " + path, 2,
         path + ":1: cannot parse: load ../test_modules/probe_plain.gau "
                "(the module must be a file name inside the modules folder)"},
        {"unmet expectation", "run --modules " + modules + " " + unmet, 1,
         unmet + ":4: expected text \"013\", got \"012\""},
        {"missing module", "run --modules " + modules + " " + absent, 1,
         absent + ":2: " + modules + "/none.gau: file not found"},
        {"element past the list", "run --modules " + modules + " " + element, 1,
         element + ":2: no element 6 (the gauge has 5 besides the root)"},
        {"misspelled slot", "run --modules " + modules + " " + slot, 2,
         slot + ":2: cannot parse: expect calls element_list_updat (no host service is named \"element_list_updat\")"},
        {"display size too large", "run --modules " + modules + " " + huge, 1,
         huge + ":1: " + modules + "/probe_plain.gau: display size 16385 x 0 is larger than 16384 pixels a side"},
        {"use of a module not loaded", "run --modules " + modules + " " + unused, 1,
         unused + ":2: probe_full.gau is not loaded"},
        {"placement without its name", "run --modules " + modules + " " + unnamed, 2,
         unnamed + ":1: cannot parse: load probe_plain.gau 32 as"},
        {"gauge the module lacks", "run --modules " + modules + " " + no_gauge, 1,
         no_gauge + ":1: " + modules + "/probe_plain.gau: no gauge named \"NOTHING\" (the module has \"PROBE_PLAIN\")"},
        {"picture outside the scenario's folder", "run --modules " + modules + " " + outside, 2,
         outside + ":2: cannot parse: expect picture ../plain.png "
                   "(the picture must be a .png file in the scenario's folder or one below it)"},
        {"report without a file", "run " + unused + " --junit", 2,
         "panelhost run: --junit needs a file (see panelhost run --help)"},
        {"missing scenario", "run --modules " + modules + " " + modules + "/none.scn", 2,
         modules + "/none.scn: cannot open scenario"},
        {"unknown command", "frobnicate", 2, "panelhost: unknown command \"frobnicate\" (see panelhost --help)"},
        {"run without files", "run", 2, "panelhost run: no scenario file given (see panelhost run --help)"},
        // native modules compute in SSE registers: an x87 control word means nothing to them
        {"x87 word for run", "run --x87 single " + unmet, 2,
         "panelhost run: --x87 is for modules that compute on the x87 unit (32-bit Windows); these use SSE "
         "registers (see panelhost run --help)"},
        {"x87 word for soak", "soak --x87 single-chop --steps 1", 2,
         "panelhost soak: --x87 is for modules that compute on the x87 unit (32-bit Windows); these use SSE "
         "registers (see panelhost soak --help)"},
    });
}

// Pairs each of the five commands with each of the eight bad options, 40 runs in all, and expects
// the same wording with only the command's name changed.
TEST(BadInput, EveryCommandRefusesABadCallLimitOrGaugesFolderAlike) {
    // Both ends of the range are allowed, so -1 and 86401 are the nearest whole numbers outside
    // it. When a value was given, the message goes on to quote it; when the option stands last
    // with nothing after it, the message ends here.
    const std::string call_limit = "--call-limit needs a number of seconds from 0 (no limit) to 86400";
    const struct {
        std::string arguments;
        std::string message;
    } bad[] = {
        {"--call-limit", call_limit},
        {"--call-limit -1", call_limit + ", not \"-1\""},
        {"--call-limit 86401", call_limit + ", not \"86401\""},
        {"--call-limit 2s", call_limit + ", not \"2s\""},
        {"--call-limit inf", call_limit + ", not \"inf\""},
        {"--modules", "--modules needs a folder"},
        {"--modules=", "--modules needs a folder"},
        {"--modules ''", "--modules needs a folder"},
    };
    std::vector<Case> cases;
    // No scenario or module is named in these commands. A bare "run" would complain of having no
    // scenario file, so the expected messages also require the option's fault to be reported ahead
    // of that.
    for (const char* command : {"run", "inspect", "soak", "render", "view"})
        for (const auto& b : bad)
            cases.push_back({std::string(command) + " " + b.arguments, std::string(command) + " " + b.arguments, 2,
                             std::string("panelhost ") + command + ": " + b.message + " (see panelhost " + command +
                                 " --help)"});
    expect_outcomes(cases);
}

} // namespace
