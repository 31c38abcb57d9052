// A bound gauge module: the library loaded, its Linkage and ImportTable found
// and checked, our HostServices written into the 0x0f entry and module init run.
// Destroying it runs module deinit and unloads the library.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "module_binding.h"
#include "platform/module_library.h"

namespace core {

struct FpuHandBack;
class Gauge;

class Module {
public:
    // Loads and binds the module at `path`; throws HostError("PATH: reason") when
    // the file cannot be loaded, lacks an export or carries a record we cannot
    // host. Nothing of the module runs before every check has passed but the
    // library's start-up code; a fault there or in module init throws GaugeFault.
    explicit Module(const std::string& path);
    // The same for a library opened by other means: the fuzz tests hand in
    // records built in memory.
    Module(const std::string& path, std::unique_ptr<platform::ModuleLibrary> library);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const std::string& path() const { return path_; }
    const ModuleLinkage& linkage() const { return *linkage_; }
    // The gauges of Linkage's list, up to its null terminator.
    const std::vector<GaugeHeader*>& gauges() const { return gauges_; }
    // Passed to the install routine as received from the platform.
    void* resource_handle() const { return library_->resource_handle(); }

    // The placement of `header` (one of gauges()) whose image record and text
    // buffers the gauge's element records point at now, or null: the records
    // are the module's, one copy however often the gauge is placed.
    const Gauge*& records_holder(const GaugeHeader& header);

    // Module code `code` ("KORVAP's update routine") left the floating-point
    // settings changed (already put right): one warning per module, the first time.
    void note_fpu_left_changed(const std::string& code, const FpuHandBack& back);

private:
    // Runs module init or deinit guarded; "" or the line saying what went wrong.
    std::string call_guarded(const char* what, void(GAUGE_CALL* routine)());

    std::string path_;
    std::unique_ptr<platform::ModuleLibrary> library_;
    ModuleLinkage* linkage_ = nullptr;
    ModuleImportTable* imports_ = nullptr;
    std::vector<GaugeHeader*> gauges_;
    std::vector<const Gauge*> records_holders_; // one for each of gauges_
    bool fpu_warned_ = false;
};

// Opens the library file `file` with its start-up code (static constructors,
// the library entry) inside the fault guard. Errors name `name`, the module's
// own path where `file` is a private copy of it: HostError("NAME: cannot
// load: reason"), or GaugeFault when the start-up code went wrong.
std::unique_ptr<platform::ModuleLibrary> open_module_file(const std::string& file, const std::string& name);

// What went wrong in the deinit routines of modules that went away since the
// last call ("PATH: module deinit faulted: ..."): a destructor cannot throw
// them. Taking them empties the list.
std::vector<std::string> take_deinit_faults();

// Upper bounds on walks through module lists, so a list without its terminator
// ends in an error rather than a read through memory.
constexpr int kMaxGaugesPerModule = 64;
constexpr int kMaxChildElements = 1024;
constexpr int kMaxFailureRecords = 256;
constexpr int kMaxMouseRects = 4096;

} // namespace core
