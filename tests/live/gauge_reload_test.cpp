// Reloading a rebuilt module in place: the new code runs from the next frame,
// in the same place, with the store, holds and other gauges kept; a file that
// cannot be bound leaves the old gauge running.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/host_error.h"
#include "live/gauge_reload.h"
#include "live/live_panel.h"

namespace {

namespace fs = std::filesystem;

// Puts `from` at `to` the way a build does: written beside it, then renamed.
void install(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to.string() + ".new", fs::copy_options::overwrite_existing);
    fs::rename(to.string() + ".new", to);
}

class Reload : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder per test: the tests may run at once.
        folder_ = fs::path(::testing::TempDir()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        install(fs::path(TEST_MODULES_DIR) / "probe_reload_old.gau", module_path());
        fgp_ = &panel_.load(KORVAP_MODULE);
        probe_ = &panel_.load(module_path().string(), {.width = 128});
        live_.emplace(panel_);
        live_->frame();
    }
    fs::path module_path() const { return folder_ / "probe_reload.gau"; }

    fs::path folder_;
    core::Panel panel_;
    core::Gauge* fgp_ = nullptr;
    core::Gauge* probe_ = nullptr;
    std::optional<live::LivePanel> live_;
    live::GaugeReloader reloader_;
};

TEST_F(Reload, RebuiltModuleRunsInTheOldOnesPlaceWithTheStateKept) {
    live_->set_variable(0x6B, 42);
    live_->hold(0x6B);
    live_->frame();
    ASSERT_STREQ(probe_->element(1)->text_data(), "042 OLD");
    install(fs::path(TEST_MODULES_DIR) / "probe_reload_new.gau", module_path());

    auto replaced = reloader_.reload(panel_, module_path().string());
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].old_gauge, probe_);
    core::Gauge& fresh = *replaced[0].new_gauge;
    EXPECT_EQ(panel_.gauges().at(1).get(), &fresh) << "in the old one's place";
    EXPECT_EQ(panel_.gauges().at(0).get(), fgp_) << "the other gauge kept";
    EXPECT_EQ(fresh.display_size().width, 128);
    live_->frame();
    EXPECT_STREQ(fresh.element(1)->text_data(), "042 NEW") << "held variable kept";
    EXPECT_TRUE(live_->held(0x6B));
}

TEST_F(Reload, AFileThatCannotBeBoundLeavesTheOldGaugeRunning) {
    std::ofstream(folder_ / "broken.gau") << "not a module";
    install(folder_ / "broken.gau", module_path());
    EXPECT_THROW(reloader_.reload(panel_, module_path().string()), core::HostError);
    ASSERT_EQ(panel_.gauges().at(1).get(), probe_);
    live_->set_variable(0x6B, 7);
    live_->frame();
    EXPECT_STREQ(probe_->element(1)->text_data(), "007 OLD");
}

// The gauges of one module file share its state: a reload that cannot
// replace every one of them replaces none.
TEST_F(Reload, AGaugeThatCannotBeReplacedLeavesEveryGaugeOfTheFileAsItWas) {
    install(fs::path(TEST_MODULES_DIR) / "probe_reload_new.gau", module_path());
    core::Panel elsewhere; // a gauge of another panel, which this one cannot replace
    elsewhere.set_binder([&](const std::string& path) { return reloader_.bind_copy(path); });
    core::Gauge& stray = elsewhere.load((fs::path(TEST_MODULES_DIR) / "probe_reload_old.gau").string());
    EXPECT_THROW(panel_.replace({probe_, &stray}, reloader_.bind_copy(module_path().string())), core::HostError);
    ASSERT_EQ(panel_.gauges().at(1).get(), probe_);
    live_->set_variable(0x6B, 7);
    live_->frame();
    EXPECT_STREQ(probe_->element(1)->text_data(), "007 OLD");
}

// Bound from a private copy, the gauge runs on whatever is written into its
// file, and a rebuild written in place reloads like one renamed into place.
TEST(ReloadFromCopies, AFileWrittenInPlaceLeavesTheRunningGaugeAlone) {
    fs::path folder = fs::path(::testing::TempDir()) / "in_place";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path path = folder / "probe_reload.gau";
    fs::copy_file(fs::path(TEST_MODULES_DIR) / "probe_reload_old.gau", path);
    live::GaugeReloader reloader;
    core::Panel panel;
    panel.set_binder([&](const std::string& p) { return reloader.bind_copy(p); });
    core::Gauge* probe = &panel.load(path.string());
    EXPECT_EQ(probe->module().path(), path.string()) << "the module keeps its own file's name";
    live::LivePanel live(panel);

    std::ofstream(path, std::ios::trunc) << "half a module";
    live.frame();
    EXPECT_STREQ(probe->element(1)->text_data(), "360 OLD");
    EXPECT_THROW(reloader.reload(panel, path.string()), core::HostError);

    fs::copy_file(fs::path(TEST_MODULES_DIR) / "probe_reload_new.gau", path, fs::copy_options::overwrite_existing);
    probe = reloader.reload(panel, path.string()).at(0).new_gauge;
    live.frame();
    EXPECT_STREQ(probe->element(1)->text_data(), "360 NEW");
}

TEST_F(Reload, AFileNoGaugeWasLoadedFromReloadsNothing) {
    EXPECT_TRUE(reloader_.reload(panel_, (folder_ / "other.gau").string()).empty());
}

} // namespace
