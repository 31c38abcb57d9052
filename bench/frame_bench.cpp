// The bundled panel's frame against the physical floor. Measured side by side:
//   busy frame   the busy inputs (busy_inputs.h), every gauge's update cycle
//                and the panel painted, at 1x, 2x and 4x display size
//   idle frame   the same with nothing changing
//   cold idle    the idle frame with the caches emptied before it, as the
//                live window's frame meets them after its sleep
//   whole frame  the busy frame painted whole, its lighting switched each time
//   floor        a memcpy of the panel's framebuffer bytes, at each size
//   update       the busy inputs and every gauge's update cycle, no painting
//   inputs       the busy inputs alone
//   guarded call one call into a module through the host's guarded path (the
//                course selector's generate routine, which calls one host
//                service back)
// After the table: the cost per displayed pixel at each size, the allocations
// of a steady-state frame, each module's size outside its bitmaps, and last
// the ratio busy frame / floor at 1x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "bundled_panel.h"
#include "busy_inputs.h"
#include "core/host_error.h"
#include "module_sizes.h"

namespace {

const char* const help = R"(usage: frame_bench [options] [benchmark options]

Benchmarks of the bundled panel's frame (one update cycle and one paint of each
of its gauges) in a busy frame, where every text, tape, lever, light and
knob changes, and in an idle frame, warm and with the caches emptied before
it, against a memcpy of the panel's framebuffer; the busy frame painted
whole (its lighting switched at every frame); the gauges' update cost alone;
the busy frame at 1x, 2x and 4x display size; one guarded call into a
module (a routine that calls one host service back). Then the cost per displayed
pixel, heap allocations per steady-state frame, the modules' sizes outside
their bitmaps, the panel's figures at 1x (busy frame per gauge, busy / floor,
whole / floor, the boxes a busy frame paints again and their share of the
panel), and on the last line "frame/floor: X", the busy frame at 1x
over the floor at 1x.

options:
  --panel FILE             the panel file, every window of it (default: the
                           bundled panels/panel.cfg; bench/panels has larger ones)
  --modules DIR            the native gauges folder (default: this build's dist)
  --windows-modules DIR    the Windows modules to size (default: build/windows/dist;
                           left out when the folder is missing)
  --help                   this text, then Google Benchmark's options
)";

struct Options {
    std::string panel = BUNDLED_PANEL;
    std::string modules = GAUGES_DIR;
    std::string windows_modules = WINDOWS_GAUGES_DIR;
};

constexpr int32_t kScales[] = {1, 2, 4};
constexpr int kWarmFrames = 3;

Options options;
std::ostringstream font_warnings;

// One panel at a time: each benchmark asks for the scale it runs at. Released
// by main, before the host's own statics go at exit.
std::unique_ptr<bench::BundledPanel> current_panel;
std::unique_ptr<bench::BusyInputs> current_inputs;

bench::BundledPanel& bundled_panel(int32_t scale) {
    if (!current_panel || current_panel->scale() != scale) {
        current_inputs.reset();
        current_panel.reset();
        current_panel = std::make_unique<bench::BundledPanel>(options.panel, options.modules, scale, FONT_FOLDER,
                                                              font_warnings);
    }
    return *current_panel;
}

void release_panel() {
    current_inputs.reset();
    current_panel.reset();
}

// A panel after a few busy frames, every image scaled and every glyph made,
// and the inputs that keep it busy.
struct WarmPanel {
    bench::BundledPanel& panel;
    bench::BusyInputs& inputs;
};

WarmPanel warm_panel(int32_t scale) {
    bench::BundledPanel& panel = bundled_panel(scale);
    current_inputs = std::make_unique<bench::BusyInputs>(panel);
    for (int i = 0; i < kWarmFrames; ++i) {
        current_inputs->step();
        panel.frame();
    }
    return {panel, *current_inputs};
}

// Every window's framebuffer together.
size_t framebuffer_bytes(const bench::BundledPanel& panel) {
    size_t bytes = 0;
    for (const auto& window : panel.windows())
        bytes += static_cast<size_t>(window->canvas.stride()) * window->canvas.size().height * sizeof(uint32_t);
    return bytes;
}

double panel_pixels(const bench::BundledPanel& panel) {
    return static_cast<double>(framebuffer_bytes(panel) / sizeof(uint32_t));
}

void busy_frame(benchmark::State& state, int32_t scale) {
    auto [panel, inputs] = warm_panel(scale);
    for (auto _ : state) {
        inputs.step();
        panel.frame();
    }
    state.counters["pixels"] = panel_pixels(panel);
}

// The busy frame with the lighting switched at every frame: each paint is a
// whole one, as at the first frame or a switch between day and night.
void whole_frame(benchmark::State& state) {
    auto [panel, inputs] = warm_panel(1);
    panel.frame(render::Lighting::night); // the night images made
    bool night = false;
    for (auto _ : state) {
        inputs.step();
        panel.frame((night = !night) ? render::Lighting::night : render::Lighting::day);
    }
}

void idle_frame(benchmark::State& state) {
    bench::BundledPanel& panel = warm_panel(1).panel;
    panel.frame(); // the last changes painted: from here on nothing changes
    for (auto _ : state) panel.frame();
}

// The idle frame as the live window meets it: between two frames it sleeps
// 55 ms, in which other programs have the caches, so the frame's code and
// data come from memory. Before each frame 64 MiB is touched, a line at a
// time (more than the last-level cache of the machines this was measured on).
void idle_frame_cold(benchmark::State& state) {
    bench::BundledPanel& panel = warm_panel(1).panel;
    panel.frame();
    std::vector<unsigned char> elsewhere(64u << 20, 1);
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < elsewhere.size(); i += 64) ++elsewhere[i];
        benchmark::ClobberMemory();
        state.ResumeTiming();
        panel.frame();
    }
}

void floor_copy(benchmark::State& state, int32_t scale) {
    size_t bytes = framebuffer_bytes(bundled_panel(scale));
    std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void gauge_update(benchmark::State& state) {
    auto [panel, inputs] = warm_panel(1);
    for (auto _ : state) {
        inputs.step();
        panel.panel().cycle();
    }
}

// The course selector's generate routine does nothing but call the host's
// element_list_generate back: its cost is mostly the guarded call itself.
void guarded_call(benchmark::State& state) {
    core::Gauge& gauge = warm_panel(1).panel.gauge("KORVcrs");
    for (auto _ : state) gauge.generate(0);
}

void busy_inputs(benchmark::State& state) {
    bench::BusyInputs& inputs = warm_panel(1).inputs;
    for (auto _ : state) inputs.step();
}

// Shows the runs as --benchmark_format and --benchmark_color ask, and keeps
// each benchmark's processor time per iteration in seconds (every benchmark
// runs on one thread; on a machine busy with other work the wall clock also
// counts the time the thread waited for a core): the best of its repetitions
// when there are several, else its run.
class KeepingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0 || run.run_type != Run::RT_Iteration) continue;
            double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            auto [kept, first] = seconds_.emplace(run.run_name.str(), seconds);
            if (!first) kept->second = std::min(kept->second, seconds);
        }
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }

    const double* find(const std::string& name) const {
        auto found = seconds_.find(name);
        return found == seconds_.end() ? nullptr : &found->second;
    }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_{benchmark::CreateDefaultDisplayReporter()};
    std::map<std::string, double> seconds_;
};

std::string busy_name(int32_t scale) { return "busy_frame/" + std::to_string(scale) + "x"; }
std::string floor_name(int32_t scale) { return "floor_memcpy/" + std::to_string(scale) + "x"; }

struct Allocations {
    long busy = 0, idle = 0;
    long inputs = 0; // of the busy inputs set between the busy frames
    static constexpr int kFrames = 200;
};

// Allocations of steady-state frames (update cycles and paint), and apart
// from them those of the busy inputs set between the frames.
Allocations count_allocations() {
    auto [panel, inputs] = warm_panel(1);
    Allocations counted;
    for (int i = 0; i < Allocations::kFrames; ++i) {
        counted.inputs += bench::allocations_during([&] { inputs.step(); });
        counted.busy += bench::allocations_during([&] { panel.frame(); });
    }
    panel.frame();
    counted.idle = bench::allocations_during([&] {
        for (int i = 0; i < Allocations::kFrames; ++i) panel.frame();
    });
    return counted;
}

// What a busy frame paints again at 1x: its changed boxes (every window's)
// and the share of the panel's pixels they hold, the mean over some frames.
struct Changes {
    double boxes = 0, share = 0;
    static constexpr int kFrames = 50;
};

Changes count_changes() {
    auto [panel, inputs] = warm_panel(1);
    Changes counted;
    for (int i = 0; i < Changes::kFrames; ++i) {
        inputs.step();
        panel.frame();
        for (const auto& window : panel.windows()) {
            core::Size size = window->canvas.size();
            for (const render::PixelBox& box : window->painter.changed()) {
                render::PixelBox on = render::intersect(box, {0, 0, size.width, size.height});
                counted.boxes += 1;
                counted.share += static_cast<double>(on.width) * on.height;
            }
        }
    }
    counted.boxes /= Changes::kFrames;
    counted.share /= Changes::kFrames * panel_pixels(panel);
    return counted;
}

// The panel's figures at 1x: the busy frame's cost per gauge and its ratio to
// the floor, the whole frame's ratio to the floor.
void print_panel(const KeepingReporter& reporter, const Changes& changes) {
    bench::BundledPanel& panel = bundled_panel(1);
    std::printf("\npanel %s: %zu gauges in %zu window(s), %.0f pixels\n", options.panel.c_str(), panel.gauge_count(),
                panel.windows().size(), panel_pixels(panel));
    const double* busy = reporter.find(busy_name(1));
    const double* whole = reporter.find("whole_frame/1x");
    const double* floor = reporter.find(floor_name(1));
    if (busy != nullptr) std::printf("  busy/gauge: %.2f us\n", *busy * 1e6 / static_cast<double>(panel.gauge_count()));
    if (busy != nullptr && floor != nullptr) std::printf("  busy/floor: %.2f\n", *busy / *floor);
    if (whole != nullptr && floor != nullptr) std::printf("  whole/floor: %.2f\n", *whole / *floor);
    std::printf("  changed boxes a busy frame: %.1f, %.1f %% of the panel painted\n", changes.boxes,
                changes.share * 100);
}

void print_growth(const KeepingReporter& reporter) {
    std::printf("\nbusy frame by display size:\n");
    std::printf("  %-6s %10s %12s %14s %12s %8s\n", "scale", "pixels", "busy (us)", "per pixel (ns)", "floor (us)",
                "ratio");
    for (int32_t scale : kScales) {
        const double* busy = reporter.find(busy_name(scale));
        const double* floor = reporter.find(floor_name(scale));
        if (busy == nullptr) continue;
        double pixels = panel_pixels(bundled_panel(scale));
        std::printf("  %-6s %10.0f %12.1f %14.3f", (std::to_string(scale) + "x").c_str(), pixels, *busy * 1e6,
                    *busy * 1e9 / pixels);
        if (floor != nullptr) std::printf(" %12.1f %8.2f", *floor * 1e6, *busy / *floor);
        std::printf("\n");
    }
}

// The file names of the panel's modules, in the order its gauges are drawn, each once.
std::vector<std::string> panel_module_files() {
    std::vector<std::string> files;
    for (const live::PlacedGauge& placed : bundled_panel(1).gauges()) {
        std::string file = std::filesystem::path(placed.gauge->module().path()).filename().string();
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    release_panel();
    return files;
}

void print_module_sizes() {
    bool windows = std::filesystem::is_directory(options.windows_modules);
    std::printf("\nmodule sizes outside their bitmaps, bytes (file - bitmaps):\n");
    std::printf("  %-14s %28s %28s\n", "module", "native (GaugeBitmaps)", windows ? "windows (BITMAP resources)" : "");
    for (const std::string& name : panel_module_files()) {
        auto native = bench::native_module_size(options.modules + "/" + name);
        std::printf("  %-14s %8llu = %8llu - %8llu", name.c_str(), static_cast<unsigned long long>(native.outside()),
                    static_cast<unsigned long long>(native.file), static_cast<unsigned long long>(native.bitmaps));
        if (windows) {
            auto pe = bench::windows_module_size(options.windows_modules + "/" + name);
            std::printf("   %8llu = %8llu - %8llu", static_cast<unsigned long long>(pe.outside()),
                        static_cast<unsigned long long>(pe.file), static_cast<unsigned long long>(pe.bitmaps));
        }
        std::printf("\n");
    }
    if (!windows) std::printf("  (no Windows modules in %s)\n", options.windows_modules.c_str());
}

void print_help() {
    std::fputs(help, stdout);
    std::printf("\nGoogle Benchmark options:\n");
    benchmark::PrintDefaultHelp();
}

// Our own options, after benchmark::Initialize has taken its own out of argv.
// Returns 0, or the usage error's status.
int parse_options(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string* target = arg == "--panel"             ? &options.panel
                              : arg == "--modules"         ? &options.modules
                              : arg == "--windows-modules" ? &options.windows_modules
                                                           : nullptr;
        if (target == nullptr || i + 1 >= argc) {
            std::fprintf(stderr, "frame_bench: %s %s (see --help)\n", arg.c_str(),
                         target == nullptr ? "is not an option" : "needs a value");
            return 2;
        }
        *target = argv[++i];
    }
    return 0;
}

void register_benchmarks() {
    using benchmark::kMicrosecond;
    for (int32_t scale : kScales) {
        benchmark::RegisterBenchmark(busy_name(scale).c_str(), busy_frame, scale)->Unit(kMicrosecond);
        benchmark::RegisterBenchmark(floor_name(scale).c_str(), floor_copy, scale)->Unit(kMicrosecond);
    }
    benchmark::RegisterBenchmark("idle_frame/1x", idle_frame)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("idle_frame_cold/1x", idle_frame_cold)->Unit(kMicrosecond)->Iterations(300);
    benchmark::RegisterBenchmark("whole_frame/1x", whole_frame)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("gauge_update/1x", gauge_update)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("busy_inputs", busy_inputs)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("guarded_call", guarded_call);
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            print_help();
            return 0;
        }
    benchmark::Initialize(&argc, argv, print_help);
    if (int status = parse_options(argc, argv)) return status;
    try {
        Allocations allocations = count_allocations();
        Changes changes = count_changes();
        register_benchmarks();
        KeepingReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();

        print_growth(reporter);
        print_panel(reporter, changes);
        print_module_sizes();
        std::printf("\nheap allocations per steady-state frame at 1x: busy %g, idle %g (%d frames each)\n",
                    static_cast<double>(allocations.busy) / Allocations::kFrames,
                    static_cast<double>(allocations.idle) / Allocations::kFrames, Allocations::kFrames);
        std::printf("  and per busy inputs (the knobs' clicks), outside the frame: %g\n",
                    static_cast<double>(allocations.inputs) / Allocations::kFrames);
        const double* busy = reporter.find(busy_name(1));
        const double* floor = reporter.find(floor_name(1));
        if (busy != nullptr && floor != nullptr) std::printf("frame/floor: %.2f\n", *busy / *floor);
        else std::printf("frame/floor: not measured (the filter left out %s or %s)\n", busy_name(1).c_str(),
                         floor_name(1).c_str());
        return allocations.busy == 0 && allocations.idle == 0 ? 0 : 1;
    } catch (const core::HostError& e) {
        release_panel();
        std::fprintf(stderr, "frame_bench: %s\n", e.what());
        return 1;
    }
}
