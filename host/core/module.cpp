/*
 * Turns a module file into a bound Module and takes it apart again. open_module_file loads the
 * library, the constructor checks the records it exports, then fills in the service pointer and
 * runs module init, and the destructor runs deinit before the library closes. call_guarded runs
 * init and deinit and gives back a failure as text, which the constructor throws and the
 * destructor stores. Two lists are shared by the whole process: the linkages now bound and the
 * deinit faults waiting for take_deinit_faults.
 */
#include "core/module.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <utility>

#include "core/element_kind.h"
#include "core/gauge_fault.h"
#include "core/host_error.h"
#include "core/host_service_table.h"
#include "core/module_call.h"
#include "core/number_text.h"
#include "platform/file_names.h"

namespace core {
namespace {

// Linkage records bound in this process. Loading a library twice hands back the
// same module data, which two bindings would fight over.
std::set<const void*>& bound_linkages() {
    static std::set<const void*> linkages;
    return linkages;
}


// Throws at the first thing wrong, so each pointer is tested before a later step reads through it.
// `index` counts from 0 in the Linkage list.
void check_gauge(const std::string& path, const GaugeHeader& gauge, int index) {
    auto fail = [&](const std::string& what) {
        throw HostError(path + ": gauge " + std::to_string(index) + ": " + what);
    };
    if (gauge.version != kGaugeHeaderVersion)
        fail("header version is " + signed_hex(gauge.version) + ", expected " + signed_hex(kGaugeHeaderVersion));
    if (gauge.name == nullptr) fail("name is null");
    // The routines differ in type; casting them to plain pointers lets one loop test them all and
    // name the null one.
    const std::pair<const void*, const char*> routines[] = {
        {reinterpret_cast<const void*>(gauge.query), "query"},
        {reinterpret_cast<const void*>(gauge.install), "install"},
        {reinterpret_cast<const void*>(gauge.initialize), "initialize"},
        {reinterpret_cast<const void*>(gauge.update), "update"},
        {reinterpret_cast<const void*>(gauge.generate), "generate"},
        {reinterpret_cast<const void*>(gauge.draw), "draw"},
        {reinterpret_cast<const void*>(gauge.kill), "kill"},
    };
    for (auto [routine, name] : routines)
        if (routine == nullptr) fail(std::string(name) + " routine is null");
    // Two steps: the header points to a cell, and the cell holds the root element. Either may be
    // null.
    if (gauge.element_list == nullptr) fail("element list cell is null");
    const ElementHeader* root = *gauge.element_list;
    if (root == nullptr) fail("root element is null");
    if (root->kind != kStaticImage) fail("root element kind is " + std::to_string(root->kind) + ", expected 0");
    // A root without a next list is a gauge with no child elements, which is accepted.
    if (root->next_list == nullptr) return;
    for (int i = 0;; ++i) {
        // Tested before the read, so entry 1024 is never touched: a list may hold 1023 children
        // and its null.
        if (i == kMaxChildElements) fail("next list has no null terminator within " + std::to_string(i) + " entries");
        const ElementHeader* child = root->next_list[i];
        if (child == nullptr) break;
        // The root counts as element 0, so the first entry of its list is named element 1.
        if (find_element_kind(child->kind) == nullptr)
            fail("element " + std::to_string(i + 1) + " has unknown kind " + std::to_string(child->kind));
    }
}

// One line on the standard error: the host goes on, with its own settings.
void warn_fpu_left_changed(const std::string& path, const std::string& code, const FpuHandBack& back) {
    // Callers come here only with settings_changed set, so at least one of the two parts below is
    // written. `n` is the length of the first, where the second goes on after a comma.
    char change[96];
    int n = 0;
    if (back.left.sse_control != back.host.sse_control)
        n = std::snprintf(change, sizeof change, "SSE control 0x%x -> 0x%x", back.host.sse_control,
                          back.left.sse_control);
    if (back.left.x87_control != back.host.x87_control)
        std::snprintf(change + n, sizeof change - n, "%sx87 control word 0x%x -> 0x%x", n > 0 ? ", " : "",
                      back.host.x87_control, back.left.x87_control);
    std::fprintf(stderr, "%s: %s left the floating-point settings changed (%s); the host puts its own back after "
                 "every call into the module\n", path.c_str(), code.c_str(), change);
}

// Kept outside Module, since the object is gone by the time its deinit fault is read.
std::vector<std::string>& deinit_faults() {
    static std::vector<std::string> faults;
    return faults;
}

} // namespace

std::unique_ptr<platform::ModuleLibrary> open_module_file(const std::string& file, const std::string& name) {
    // The loaders' own words for a missing file ("Module not found" on
    // Windows) read as if something inside it were missing.
    std::error_code missing;
    // The error_code form does not throw. A path whose status cannot be read also fails the exists
    // test and is reported as not found.
    std::filesystem::file_status status = std::filesystem::status(platform::file_path(file), missing);
    if (!std::filesystem::exists(status)) throw HostError(name + ": file not found");
    if (std::filesystem::is_directory(status)) throw HostError(name + ": is a folder, not a module file");
    // The library opener gets this to run the loading step in. A fault leaves as GaugeFault, while
    // an ordinary loading failure comes back as a null library with `error` filled. No Module
    // exists yet to hold the once-only flag, so the warning is printed directly and does not use
    // up the module's own.
    auto start_up = [&](const std::function<void()>& load) {
        platform::Fault fault;
        std::optional<FpuHandBack> back;
        if (!guarded([&] { back = call_into_module(load); }, fault))
            throw GaugeFault(name + ": cannot load: its start-up code " + fault_text(fault));
        if (back && back->settings_changed) warn_fpu_left_changed(name, "start-up code", *back);
    };
    std::string error;
    auto library = platform::open_module_library(file, error, start_up);
    if (!library) throw HostError(name + ": cannot load: " + error);
    return library;
}

Module::Module(const std::string& path) : Module(path, open_module_file(path, path)) {}

// If anything here throws, the destructor does not run: deinit is not called, and only the members
// are released, which closes the library.
Module::Module(const std::string& path, std::unique_ptr<platform::ModuleLibrary> library)
    : path_(path), library_(std::move(library)) {
    linkage_ = static_cast<ModuleLinkage*>(library_->find_symbol("Linkage"));
    imports_ = static_cast<ModuleImportTable*>(library_->find_symbol("ImportTable"));
    if (linkage_ == nullptr)
        throw HostError(path + ": a " + platform::kLibraryKind + ", but not a gauge module: it has no Linkage export");
    if (imports_ == nullptr) throw HostError(path + ": no ImportTable export");
    // Tested before anything is written, so a refused second binding leaves the first one's import
    // table and module state alone.
    if (bound_linkages().count(linkage_) != 0) throw HostError(path + ": module is already loaded");

    if (linkage_->module_id != kLinkageModuleId)
        throw HostError(path + ": Linkage module id is " + signed_hex(linkage_->module_id) + ", expected " +
                        signed_hex(kLinkageModuleId));
    if (linkage_->module_init == nullptr) throw HostError(path + ": Linkage module init is null");
    if (linkage_->module_deinit == nullptr) throw HostError(path + ": Linkage module deinit is null");
    // The list ends at its null reference, wherever that lies: past the record's
    // own two cells when a module has more gauges.
    GaugeHeader* const* list = linkage_->gauges;
    for (int i = 0;; ++i) {
        // The limit is tested before the read: with 64, at most 63 gauges and the null fit.
        if (i == kMaxGaugesPerModule)
            throw HostError(path + ": Linkage gauge list has no null terminator within " + std::to_string(i));
        GaugeHeader* gauge = list[i];
        if (gauge == nullptr) break;
        check_gauge(path, *gauge, i);
        gauges_.push_back(gauge);
    }
    if (gauges_.empty()) throw HostError(path + ": Linkage gauge list is empty");
    // Slot i belongs to gauges_[i]. Neither vector changes size afterwards, so references given
    // out by records_holder stay valid as long as the Module.
    records_holders_.assign(gauges_.size(), nullptr);

    if (imports_->host_services.id != kImportHostServices)
        throw HostError(path + ": ImportTable first entry id is " + signed_hex(imports_->host_services.id) + ", expected " +
                        signed_hex(kImportHostServices));
    // The table must hold the host services entry and then an all-zero end.
    if (imports_->end.id != 0 || imports_->end.services != nullptr)
        throw HostError(path + ": ImportTable has entries beyond the " + signed_hex(kImportHostServices) + " entry");

    // The first write into the module's data, made once every check has passed. It must come
    // before init, whose code may already call the services.
    imports_->host_services.services = &host_service_table();
    bound_linkages().insert(linkage_);
    if (std::string fault = call_guarded("module init", linkage_->module_init); !fault.empty()) {
        // The destructor will not run after this throw, so the entry is taken out here; left in, a
        // later load at the same address would be refused as a duplicate.
        bound_linkages().erase(linkage_);
        throw GaugeFault(fault);
    }
}

Module::~Module() {
    // Deinit needs the library still loaded. Its fault is stored because an exception leaving a
    // destructor would end the program.
    if (std::string fault = call_guarded("module deinit", linkage_->module_deinit); !fault.empty())
        deinit_faults().push_back(fault);
    bound_linkages().erase(linkage_);
    // library_ closes after this body: the module data stays valid until here.
}

std::string Module::call_guarded(const char* what, void(GAUGE_CALL* routine)()) {
    platform::Fault fault;
    std::optional<FpuHandBack> back;
    // `back` lives outside the guarded body, so it can be read after the call; it stays empty when
    // the settings came back as given. A fault or a changed x87 word counts as failure, other
    // changed settings only as a warning.
    if (!guarded([&] { back = call_into_module(routine); }, fault))
        return path_ + ": " + what + " " + fault_text(fault);
    if (back && back->x87_word_changed) return path_ + ": " + what + ": " + kX87WordChanged;
    if (back && back->settings_changed) note_fpu_left_changed(what, *back);
    return "";
}

const Gauge*& Module::records_holder(const GaugeHeader& header) {
    // The search stops at the last slot without comparing it, so `header` must be one of gauges().
    // With three gauges, the third is reached when i is 2. The constructor refuses an empty list,
    // so a slot exists.
    size_t i = 0;
    while (i + 1 < gauges_.size() && gauges_[i] != &header) ++i;
    return records_holders_[i];
}

void Module::note_fpu_left_changed(const std::string& code, const FpuHandBack& back) {
    // Sets the flag and tests its old value in one step, so later calls return here.
    if (std::exchange(fpu_warned_, true)) return;
    warn_fpu_left_changed(path_, code, back);
}

std::vector<std::string> take_deinit_faults() { return std::exchange(deinit_faults(), {}); }

} // namespace core
