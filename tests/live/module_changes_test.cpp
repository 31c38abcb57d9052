// The gauges folder watched for rebuilt modules: a file renamed into place or
// written and closed is reported once it has been quiet for a moment.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "live/module_changes.h"

namespace {

namespace fs = std::filesystem;

TEST(ModuleChanges, ReplacedFilesAreReportedOnceQuiet) {
    fs::path folder = fs::path(::testing::TempDir()) / "watched";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string error;
    auto watcher = platform::watch_folder(folder.string(), error);
    ASSERT_TRUE(watcher) << error;
    live::ModuleChanges changes(std::move(watcher));

    std::ofstream(folder / "KORVAP.gau.new") << "rebuilt";
    fs::rename(folder / "KORVAP.gau.new", folder / "KORVAP.gau");
    std::ofstream(folder / "lumo.dll") << "written in place";
    EXPECT_TRUE(changes.settled(1000).empty()) << "not yet quiet";
    EXPECT_TRUE(changes.settled(1000 + live::ModuleChanges::kQuietMs - 1).empty());
    auto names = changes.settled(1000 + live::ModuleChanges::kQuietMs);
    EXPECT_EQ(names, (std::vector<std::string>{"KORVAP.gau", "KORVAP.gau.new", "lumo.dll"}));
    EXPECT_TRUE(changes.settled(5000).empty()) << "each change reported once";
}

TEST(ModuleChanges, AFolderThatIsNotThereIsAnError) {
    std::string error;
    EXPECT_FALSE(platform::watch_folder((fs::path(::testing::TempDir()) / "no such folder").string(), error));
    EXPECT_FALSE(error.empty());
}

} // namespace
