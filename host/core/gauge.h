// One gauge of a bound module as the host runs it: its lifecycle routines, the
// element and mouse semantics behind the host services it calls, and what
// render, the viewer and the scenario runner read of it.
//
// Points given to a gauge are displayed pixels, measured from its top-left
// corner at its display size. Element positions, bitmaps and offsets are in
// bitmap pixels of the gauge's own art; scaling them is the drawer's business.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/display_size.h"
#include "core/module_call.h"
#include "core/module.h"
#include "core/mouse_areas.h"
#include "core/placed_element.h"
#include "gauge_header.h"

namespace core {

class Panel;

// The host's image record that the root's loaded-image field points to: the
// framework's ImageSize (displayed pixels) first, our fields after it.
struct HostImage {
    ImageSize displayed;  // what the modules read
    Size bitmap;          // the background bitmap's own size
};
static_assert(offsetof(HostImage, displayed) == 0, "modules read the size at the record's start");

// What the viewer shows for the point under the cursor.
struct Hover {
    int32_t cursor = kCursorNone; // the child's cursor, or -1 outside every child
    int32_t help_id = 0;          // the innermost parent's help id, or 0
    const MouseRect* parent = nullptr; // the innermost parent's record, or null outside every area
};

class Gauge {
public:
    Gauge(Panel& panel, std::shared_ptr<Module> module, GaugeHeader& header, RequestedSize size);
    ~Gauge(); // kills the gauge if it is still installed
    Gauge(const Gauge&) = delete;
    Gauge& operator=(const Gauge&) = delete;

    Panel& panel() const { return panel_; }
    const Module& module() const { return *module_; }
    const GaugeHeader& header() const { return header_; }
    const char* name() const { return header_.name; }

    // The lifecycle routines, each called once. A host service that failed
    // while the routine ran (a missing bitmap, a broken mouse list) makes the
    // call throw HostError("MODULE: reason") after the routine has returned;
    // one that ran out of memory, std::bad_alloc. A hardware fault in the gauge's code (the routine, an element callback
    // or a mouse handler it runs) throws GaugeFault naming that code.
    uint32_t query();
    void install();
    void initialize();
    void update();
    void generate(int32_t phase);
    void draw();
    // The panel's cycle for this gauge: update, generate(0) and draw, each as
    // on its own, one after the other while none fails.
    void cycle();
    void kill();
    bool installed() const { return installed_; }

    // The one line of the last call into this gauge that threw (a fault or
    // a service failure, as thrown); empty while none has.
    const std::string& last_failure() const { return last_failure_; }

    // Stops the host calling this gauge's code, for a gauge whose code failed
    // and may fail again: its elements are released without its kill
    // routine, a held press is dropped, and from then on every routine and
    // mouse call does nothing. It keeps its display size, the place it had
    // on the panel. The module stays bound while the gauge lives.
    void stop();
    bool stopped() const { return stopped_; }

    // Placed elements in draw order, root first; empty while not installed.
    std::span<const PlacedElement> elements() const { return elements_; }
    // Position in the root's next list, 1-based; 0 is the root. Null if absent.
    const PlacedElement* element(int index) const;

    // Display size in panel pixels; the background record follows changes at once.
    Size display_size() const { return display_; }
    RequestedSize requested_size() const { return requested_; }
    void set_display_size(RequestedSize size);
    // The background bitmap's size; 0 x 0 before install.
    Size background_size() const { return image_.bitmap; }
    // What the last install found that does not stop the gauge: one line per
    // element left out of the picture ("MODULE: element N: reason").
    const std::vector<std::string>& warnings() const { return warnings_; }

    // Mouse, at displayed points; a point far outside the gauge is held to one
    // display size beyond its edges. Each returns whether a handler ran.
    bool press(int32_t x, int32_t y);  // left button down: click handler of the child under it
    // Takes hold of the child under the point as a press does, without its
    // click: the drags that follow go to it (a wheel notch over a lever).
    void grab(int32_t x, int32_t y);
    bool repeat();                     // one repeat tick of the held button
    bool drag(int32_t x, int32_t y);   // move with the button down, reported to the pressed child
    void release();                    // left button up
    Hover hover(int32_t x, int32_t y) const;
    // A displayed point in background bitmap pixels, where the mouse boxes
    // lie; none while the gauge has no display size.
    std::optional<std::pair<int32_t, int32_t>> to_background(int32_t x, int32_t y) const;
    // The mouse list as installed, or null.
    const MouseAreas* mouse_areas() const { return mouse_ ? &*mouse_ : nullptr; }
    bool mouse_registered() const { return mouse_registered_; }
    // Whether handlers may run: the list registered and the gauge installed.
    bool mouse_live() const { return installed_ && mouse_registered_; }

    // The host services, reached through the service table while this gauge's
    // code runs. They never throw: a failure is kept and reported by the routine.
    uint32_t service_query(ElementHeader* root);
    void service_install(ElementHeader* root, void* resources);
    void service_update(ElementHeader* root);
    void service_kill(ElementHeader* root);
    void service_mouse_install(const MouseRect* list, ImageSize* background);
    void service_mouse_register(const MouseRect* list, bool registered);
    void service_bind_module_var(const ModuleVar& var);
    void record_failure(const std::string& what);
    // The host ran out of memory in a service: the routine throws std::bad_alloc once it has returned.
    void record_out_of_memory() { out_of_memory_ = true; }

    // Ids of the standalone module variables the gauge has bound, each once.
    const std::vector<int32_t>& module_variables() const { return module_variables_; }

private:
    // The module code running now, named by its record, for reporting a fault.
    struct RunningCode {
        const char* what = nullptr; // "update routine", "string callback", "handler"
        int32_t element = -1;       // the element whose callback runs, else -1
        int32_t mouse_record = -1;  // the mouse record whose handler runs, else -1
    };

    template <class Routines>
    void call_module(Routines&& routines);
    template <class Routine>
    bool run_routine(const char* routine_name, Routine&& routine);
    template <class Routine>
    void call_routine(const char* routine_name, Routine&& routine);
    std::string running_code() const;
    std::string fault_description(const platform::Fault& fault) const;
    void check_fpu_hand_back(const std::optional<FpuHandBack>& back) {
        if (back) [[unlikely]]
            report_fpu_hand_back(*back);
    }
    void report_fpu_hand_back(const FpuHandBack& back);
    template <class Call>
    void run_module_code(Call&& call);
    double axis_value(ModuleVar& source, VarCallback* callback, const char* callback_name);
    double run_var_callback(ModuleVar& source, VarCallback* callback, const char* callback_name);
    void attach_host_fields();
    void place_elements(ElementHeader* root, void* resources);
    void release_elements();
    bool update_element(PlacedElement& placed);
    bool run_handler(uint32_t action, int32_t x, int32_t y);
    std::pair<int32_t, int32_t> within_reach(int32_t x, int32_t y) const;

    Panel& panel_;
    std::shared_ptr<Module> module_;
    GaugeHeader& header_;
    const Gauge*& records_holder_; // the module's note of whose fields its records hold
    RequestedSize requested_;
    Size display_;
    HostImage image_{};
    bool installed_ = false;
    bool stopped_ = false;
    ElementHeader* root_ = nullptr;
    std::vector<PlacedElement> elements_;
    uint64_t placement_ = 0; // counts releases of elements_, so an update pass sees one under it
    std::vector<std::string> warnings_;
    std::optional<std::string> failure_; // the first service failure of the running routine
    bool out_of_memory_ = false;
    std::string last_failure_;
    std::vector<int32_t> module_variables_;
    RunningCode running_;

    std::optional<MouseAreas> mouse_;
    const MouseRect* mouse_list_ = nullptr;
    bool mouse_registered_ = false;
    bool held_ = false;
    const MouseArea* captured_ = nullptr; // the child pressed, kept for repeat and drag
    int32_t last_x_ = 0, last_y_ = 0;     // last displayed point of the held button
};

} // namespace core
