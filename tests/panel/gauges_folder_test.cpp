// Module names found in the gauges folder: with or without their ending,
// without regard to case, never outside the folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/host_error.h"
#include "panel_file/gauges_folder.h"

namespace {

namespace fs = std::filesystem;

class GaugesFolder : public testing::Test {
protected:
    void SetUp() override {
        // ctest runs the tests side by side: each keeps a folder of its own
        folder_ = fs::path(testing::TempDir()) / ("gauges_folder_test." + std::to_string(getpid()) + "." +
                                                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "sub");
        for (const char* name : {"KORVAP.gau", "lumo.dll", "Vantor.GAU", "sub/inner.gau"}) std::ofstream(folder_ / name);
        std::ofstream(folder_.parent_path() / "outside.gau");
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string find(const std::string& module) {
        panel_file::PanelFile file{"panel.cfg", {}};
        panel_file::GaugePlacement placement;
        placement.module = module;
        placement.line = 7;
        return panel_file::find_module(folder_.string(), file, placement);
    }

    fs::path folder_;
};

TEST_F(GaugesFolder, FindsModulesWithOrWithoutTheirEnding) {
    struct Case {
        const char* module;
        const char* file;
    };
    for (Case c : {Case{"KORVAP", "KORVAP.gau"}, {"KORVAP.gau", "KORVAP.gau"}, {"lumo", "lumo.dll"},
                   {"korvap", "KORVAP.gau"}, {"vantor.gau", "Vantor.GAU"}, {"LUMO.DLL", "lumo.dll"}}) {
        SCOPED_TRACE(c.module);
        EXPECT_EQ(find(c.module), (folder_ / c.file).string());
    }
}

// A link to nothing or a loop of links is that entry's matter alone: a
// module named in another case than its file is found wherever the system
// lists those entries, and the folder's listing names them.
TEST_F(GaugesFolder, LinksThatLeadNowhereAreOnlyPassedOver) {
    for (const char* name : {"aaa.gau", "mmm.gau", "zzz.gau", "~last.gau"})
        fs::create_symlink(folder_ / "gone" / name, folder_ / name);
    fs::create_symlink(folder_ / "loop_b.gau", folder_ / "loop_a.gau");
    fs::create_symlink(folder_ / "loop_a.gau", folder_ / "loop_b.gau");
    EXPECT_EQ(find("korvap"), (folder_ / "KORVAP.gau").string());
    EXPECT_EQ(find("LUMO"), (folder_ / "lumo.dll").string());

    std::vector<std::string> broken;
    for (const panel_file::FolderEntry& entry : panel_file::folder_entries(folder_.string()))
        if (entry.kind == panel_file::FolderEntry::broken_link) broken.push_back(entry.name);
    std::sort(broken.begin(), broken.end());
    EXPECT_EQ(broken, (std::vector<std::string>{"aaa.gau", "loop_a.gau", "loop_b.gau", "mmm.gau", "zzz.gau", "~last.gau"}));
}

TEST_F(GaugesFolder, NamesOutsideTheFolderAreNotFound) {
    struct Case {
        const char* module;
        const char* error; // after "panel.cfg:7: module \"NAME\" "
    };
    for (Case c : {Case{"inner", "is not in the gauges folder"}, {"missing", "is not in the gauges folder"},
                   {"../outside", "is a path; name a file of the gauges folder"},
                   {"sub/inner", "is a path; name a file of the gauges folder"}}) {
        SCOPED_TRACE(c.module);
        try {
            find(c.module);
            ADD_FAILURE() << "found";
        } catch (const core::HostError& e) {
            std::string expected = std::string("panel.cfg:7: module \"") + c.module + "\" " + c.error;
            EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
        }
    }
}

} // namespace
