#include "core/module.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "core/element_kind.h"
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


void check_gauge(const std::string& path, const GaugeHeader& gauge, int index) {
    auto fail = [&](const std::string& what) {
        throw HostError(path + ": gauge " + std::to_string(index) + ": " + what);
    };
    if (gauge.version != kGaugeHeaderVersion)
        fail("header version is " + signed_hex(gauge.version) + ", expected " + signed_hex(kGaugeHeaderVersion));
    if (gauge.name == nullptr) fail("name is null");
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
    if (gauge.element_list == nullptr) fail("element list cell is null");
    const ElementHeader* root = *gauge.element_list;
    if (root == nullptr) fail("root element is null");
    if (root->kind != kStaticImage) fail("root element kind is " + std::to_string(root->kind) + ", expected 0");
    if (root->next_list == nullptr) return;
    for (int i = 0;; ++i) {
        if (i == kMaxChildElements) fail("next list has no null terminator within " + std::to_string(i) + " entries");
        const ElementHeader* child = root->next_list[i];
        if (child == nullptr) break;
        if (find_element_kind(child->kind) == nullptr)
            fail("element " + std::to_string(i + 1) + " has unknown kind " + std::to_string(child->kind));
    }
}

std::unique_ptr<platform::ModuleLibrary> open_library(const std::string& path) {
    // The loaders' own words for a missing file ("Module not found" on
    // Windows) read as if something inside it were missing.
    std::error_code missing;
    std::filesystem::file_status status = std::filesystem::status(platform::file_path(path), missing);
    if (!std::filesystem::exists(status)) throw HostError(path + ": file not found");
    if (std::filesystem::is_directory(status)) throw HostError(path + ": is a folder, not a module file");
    std::string error;
    auto library = platform::open_module_library(path, error);
    if (!library) throw HostError(path + ": cannot load: " + error);
    return library;
}

} // namespace

Module::Module(const std::string& path) : Module(path, open_library(path)) {}

Module::Module(const std::string& path, std::unique_ptr<platform::ModuleLibrary> library)
    : path_(path), library_(std::move(library)) {
    linkage_ = static_cast<ModuleLinkage*>(library_->find_symbol("Linkage"));
    imports_ = static_cast<ModuleImportTable*>(library_->find_symbol("ImportTable"));
    if (linkage_ == nullptr)
        throw HostError(path + ": a " + platform::kLibraryKind + ", but not a gauge module: it has no Linkage export");
    if (imports_ == nullptr) throw HostError(path + ": no ImportTable export");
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
        if (i == kMaxGaugesPerModule)
            throw HostError(path + ": Linkage gauge list has no null terminator within " + std::to_string(i));
        GaugeHeader* gauge = list[i];
        if (gauge == nullptr) break;
        check_gauge(path, *gauge, i);
        gauges_.push_back(gauge);
    }
    if (gauges_.empty()) throw HostError(path + ": Linkage gauge list is empty");

    if (imports_->host_services.id != kImportHostServices)
        throw HostError(path + ": ImportTable first entry id is " + signed_hex(imports_->host_services.id) + ", expected " +
                        signed_hex(kImportHostServices));
    if (imports_->end.id != 0 || imports_->end.services != nullptr)
        throw HostError(path + ": ImportTable has entries beyond the " + signed_hex(kImportHostServices) + " entry");

    imports_->host_services.services = &host_service_table();
    bound_linkages().insert(linkage_);
    if (!call_into_module([&] { linkage_->module_init(); })) throw HostError(path + ": module init: " + kX87WordChanged);
}

Module::~Module() {
    // Going away regardless: a word left changed here is put right and not reported.
    (void)call_into_module([&] { linkage_->module_deinit(); });
    bound_linkages().erase(linkage_);
    // library_ closes after this body: the module data stays valid until here.
}

} // namespace core
