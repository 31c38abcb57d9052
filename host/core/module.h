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

class Module {
public:
    // Loads and binds the module at `path`; throws HostError("PATH: reason") when
    // the file cannot be loaded, lacks an export or carries a record we cannot
    // host. Nothing of the module runs before every check has passed.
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

private:
    std::string path_;
    std::unique_ptr<platform::ModuleLibrary> library_;
    ModuleLinkage* linkage_ = nullptr;
    ModuleImportTable* imports_ = nullptr;
    std::vector<GaugeHeader*> gauges_;
};

// Upper bounds on walks through module lists, so a list without its terminator
// ends in an error rather than a read through memory.
constexpr int kMaxGaugesPerModule = 64;
constexpr int kMaxChildElements = 1024;
constexpr int kMaxFailureRecords = 256;
constexpr int kMaxMouseRects = 4096;

} // namespace core
