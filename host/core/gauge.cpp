#include "core/gauge.h"

#include <algorithm>
#include <new>
#include <string>
#include <tuple>

#include "core/element_kind.h"
#include "core/gauge_fault.h"
#include "core/host_error.h"
#include "core/host_service_table.h"
#include "core/module_call.h"
#include "core/module.h"
#include "core/panel.h"
#include "numbers.h"
#include "platform/module_library.h"

namespace core {
namespace {

[[noreturn]] void fail(int index, const std::string& what) {
    throw HostError("element " + std::to_string(index) + ": " + what);
}

Bitmap load_bitmap(void* resources, int32_t id, int index, const char* role) {
    auto found = platform::find_bitmap(resources, id);
    if (!found) fail(index, std::string(role) + " " + std::to_string(id) + " not found");
    try {
        return decode_bitmap(found->data, found->size, found->has_file_header);
    } catch (const HostError& e) {
        fail(index, std::string(role) + " " + std::to_string(id) + ": " + e.what());
    }
}

// An element's further images (a mask at id + 3, icon image k at id + 3k)
// have resource ids too: up to the largest int32, or the element is refused.
void check_further_images(int32_t id, int32_t images, int index) {
    if (int64_t{id} + 3 * int64_t{images} > INT32_MAX)
        fail(index, std::to_string(images) + " further image(s) after bitmap " + std::to_string(id) +
                        " lie beyond the largest resource id");
}

std::span<const FailureRecord> failure_list(const ElementHeader& element, int index) {
    if (element.failures == nullptr) return {};
    for (int n = 0; n < kMaxFailureRecords; ++n)
        if (element.failures[n].key == 0) return {element.failures, static_cast<size_t>(n)};
    fail(index, "failure list has no end record within " + std::to_string(kMaxFailureRecords) + " records");
}

// v held between the range's two ends; NaN holds to the minimum.
double hold(double v, double minimum, double maximum) {
    double low = minimum < maximum ? minimum : maximum;
    double high = minimum < maximum ? maximum : minimum;
    if (v != v) return minimum;
    return v < low ? low : v > high ? high : v;
}

// Where a slider's axis puts its image: an axis of scale 0 cannot move, even
// for an infinite value (whose product with 0 is NaN).
double slider_position(int32_t home, double v, double scale) { return scale == 0 ? home : home + v * scale; }

// How far the strip has slid behind its window along one axis.
double strip_offset(const MovingImageAxis& axis, double v, int32_t image_extent, int32_t window_extent) {
    if (axis.minimum == axis.maximum) return 0;
    double held = hold(v, axis.minimum, axis.maximum);
    return (held - axis.minimum) * (image_extent - window_extent) / (axis.maximum - axis.minimum);
}

} // namespace

Gauge::Gauge(Panel& panel, std::shared_ptr<Module> module, GaugeHeader& header, RequestedSize size)
    : panel_(panel), module_(std::move(module)), header_(header), records_holder_(module_->records_holder(header)),
      requested_(size) {}

Gauge::~Gauge() {
    if (!installed_) return;
    try {
        kill();
    } catch (...) {
        // Going away regardless; the module's kill has run.
    }
    if (installed_) release_elements();
}

// Every call into the module passes here: `routines` runs one routine or
// several through run_routine, all under one fault guard.
template <class Routines>
void Gauge::call_module(Routines&& routines) {
    if (stopped_) return;
    failure_.reset();
    out_of_memory_ = false;
    attach_host_fields();
    RunningCode outer = running_;
    platform::Fault fault;
    bool completed;
    {
        ServiceScope scope(*this);
        completed = guarded(routines, fault);
    }
    if (!completed) {
        std::string what = running_code() + " " + fault_description(fault);
        running_ = outer;
        last_failure_ = std::string(header_.name) + " (" + module_->path() + "): " + what;
        throw GaugeFault(last_failure_);
    }
    running_ = outer;
    if (std::exchange(out_of_memory_, false)) throw std::bad_alloc();
    if (failure_) {
        last_failure_ = module_->path() + ": " + *std::exchange(failure_, std::nullopt);
        throw HostError(last_failure_);
    }
}

// What the running code did: a write past the end of one of this gauge's
// text buffers, named so, or the fault as the guard saw it.
std::string Gauge::fault_description(const platform::Fault& fault) const {
    if (fault.address != 0)
        for (const PlacedElement& placed : elements_)
            if (placed.text && placed.text->overrun_at(fault.address))
                return "wrote past the end of " +
                       (placed.index == running_.element ? "its" : "element " + std::to_string(placed.index) + "'s") +
                       " " + std::to_string(TextBuffer::kSize) + "-byte text buffer";
    return fault_text(fault);
}

// One routine inside call_module's guard, named for what it may do wrong and
// given the whole time limit of a call. False when it left a failure (of a
// service, or the host's memory): the routines after it are not run.
template <class Routine>
bool Gauge::run_routine(const char* routine_name, Routine&& routine) {
    running_ = {routine_name, -1, -1};
    platform::restart_call_time_limit();
    check_fpu_hand_back(call_into_module(routine));
    return !failure_ && !out_of_memory_;
}

// One routine alone, under a guard of its own.
template <class Routine>
void Gauge::call_routine(const char* routine_name, Routine&& routine) {
    call_module([&] { run_routine(routine_name, routine); });
}

void Gauge::report_fpu_hand_back(const FpuHandBack& back) {
    if (back.x87_word_changed) record_failure(kX87WordChanged);
    if (back.settings_changed) module_->note_fpu_left_changed(std::string(header_.name) + ": " + running_code(), back);
}

std::string Gauge::running_code() const {
    if (running_.element >= 0) return "element " + std::to_string(running_.element) + "'s " + running_.what;
    if (running_.mouse_record >= 0)
        return "mouse record " + std::to_string(running_.mouse_record) + "'s " + running_.what;
    return running_.what;
}

// Module code called from within a host service (an element callback).
template <class Call>
void Gauge::run_module_code(Call&& call) {
    check_fpu_hand_back(call_into_module(call));
}

// The value of one slot or axis, by the first two steps of the update: the
// simulator's value into a variable with an id, then the VarCallback if any
// (`callback_name` names it for a fault). Inline, with the callback's call
// out of line: most slots have none, and a read is then all there is.
[[gnu::always_inline]] inline double Gauge::axis_value(ModuleVar& source, VarCallback* callback,
                                                       const char* callback_name) {
    if (source.id != 0) source.value = panel_.variables().get(source.id);
    if (callback == nullptr) return source.value;
    return run_var_callback(source, callback, callback_name);
}

[[gnu::noinline]] double Gauge::run_var_callback(ModuleVar& source, VarCallback* callback, const char* callback_name) {
    running_.what = callback_name;
    double value = 0;
    run_module_code([&] { value = callback(&source); });
    return value;
}

// The element records are the module's, one copy however often its gauge is
// placed. Before this gauge's code runs, the fields the host fills in them
// point at this gauge's own image record and text buffers: set again when
// another placement's code ran since.
void Gauge::attach_host_fields() {
    if (!installed_ || records_holder_ == this) return;
    reinterpret_cast<StaticImageElement*>(root_)->loaded_image = &image_.displayed;
    for (PlacedElement& placed : elements_)
        if (placed.kind == kString) placed.as<StringElement>().text = placed.text->data();
    records_holder_ = this;
}

void Gauge::record_failure(const std::string& what) {
    if (!failure_) failure_ = what;
}

uint32_t Gauge::query() {
    uint32_t result = 0;
    call_routine("query routine", [&] { result = header_.query(); });
    return result;
}

void Gauge::install() {
    call_routine("install routine", [&] { header_.install(module_->resource_handle()); });
}
void Gauge::initialize() {
    call_routine("initialize routine", [&] { header_.initialize(); });
}
void Gauge::update() {
    call_routine("update routine", [&] { header_.update(); });
}
void Gauge::generate(int32_t phase) {
    call_routine("generate routine", [&] { header_.generate(phase); });
}
void Gauge::draw() {
    call_routine("draw routine", [&] { header_.draw(); });
}
void Gauge::cycle() {
    call_module([&] {
        if (run_routine("update routine", [&] { header_.update(); }) &&
            run_routine("generate routine", [&] { header_.generate(0); }))
            run_routine("draw routine", [&] { header_.draw(); });
    });
}
void Gauge::kill() {
    call_routine("kill routine", [&] { header_.kill(); });
}

void Gauge::stop() {
    stopped_ = true;
    Size shown = display_; // the place it had on the panel stays its own
    if (installed_) release_elements();
    display_ = shown;
    mouse_registered_ = false;
    held_ = false;
    captured_ = nullptr;
}

const PlacedElement* Gauge::element(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= elements_.size()) return nullptr;
    return &elements_[static_cast<size_t>(index)];
}

void Gauge::set_display_size(RequestedSize size) {
    if (size.width < 0 || size.height < 0 || (size.width == 0 && size.height > 0) ||
        size.width > kMaxDisplaySide || size.height > kMaxDisplaySide)
        throw HostError(module_->path() + ": display size " + std::to_string(size.width) + " x " +
                        std::to_string(size.height) + " is not a size of up to " +
                        std::to_string(kMaxDisplaySide) + " pixels a side");
    if (installed_) {
        Size display = resolve_display_size(size, image_.bitmap);
        display_ = display;
        image_.displayed = {display_.width, display_.height};
    }
    requested_ = size;
}

// ---- element services ----

uint32_t Gauge::service_query(ElementHeader*) { return static_cast<uint32_t>(elements_.size()); }

void Gauge::service_install(ElementHeader* root, void* resources) {
    if (installed_) release_elements();
    warnings_.clear();
    // Attached first: a module reads it in install even if a bitmap is missing.
    reinterpret_cast<StaticImageElement*>(root)->loaded_image = &image_.displayed;
    records_holder_ = this;
    root_ = root;
    installed_ = true;
    place_elements(root, resources);
}

void Gauge::place_elements(ElementHeader* root, void* resources) {
    std::vector<ElementHeader*> tree = {root};
    if (root->next_list != nullptr) {
        for (int i = 0; root->next_list[i] != nullptr; ++i) {
            if (i == kMaxChildElements) fail(0, "next list has no null terminator");
            tree.push_back(root->next_list[i]);
        }
    }
    for (size_t index = 0; index < tree.size(); ++index) {
        ElementHeader* element = tree[index];
        int n = static_cast<int>(index);
        if (index == 0 && element->kind != kStaticImage) fail(n, "the root is not a static image");
        PlacedElement placed;
        placed.index = n;
        placed.kind = static_cast<ElementKind>(element->kind);
        placed.element = element;
        placed.failures = failure_list(*element, n);
        if (!within_art_reach(*element)) {
            placed.left_out = true;
            warnings_.push_back(module_->path() + ": element " + std::to_string(n) + ": " + beyond_reach(*element) +
                                " lies beyond " +
                                std::to_string(kMaxArtCoordinate) + " pixels of the gauge's corner; it is not drawn");
        }
        const ElementKindInfo* kind = find_element_kind(element->kind);
        if (kind == nullptr) fail(n, "unknown kind " + std::to_string(element->kind));
        switch (kind->images) {
        case ElementImages::one:
            placed.images.push_back(load_bitmap(resources, element->resource_id, n, "bitmap"));
            break;
        case ElementImages::icon_set: {
            int32_t count = placed.as<IconElement>().image_count;
            if (count < 1) fail(n, "icon image count " + std::to_string(count) + ", expected at least 1");
            check_further_images(element->resource_id, count - 1, n);
            for (int32_t k = 0; k < count; ++k)
                placed.images.push_back(load_bitmap(resources, icon_resource(element->resource_id, k), n, "bitmap"));
            break;
        }
        case ElementImages::strip_and_mask:
            placed.images.push_back(load_bitmap(resources, element->resource_id, n, "bitmap"));
            check_further_images(element->resource_id, 1, n);
            placed.mask = load_bitmap(resources, mask_resource(element->resource_id), n, "mask bitmap");
            break;
        case ElementImages::none: break;
        }
        if (placed.kind == kString) {
            auto& string = placed.as<StringElement>();
            if (string.string_callback == nullptr) fail(n, "string callback is null");
            placed.text = std::make_unique<TextBuffer>();
            string.text = placed.text->data();
        }
        if (index == 0) {
            image_.bitmap = {placed.images[0].width, placed.images[0].height};
            display_ = resolve_display_size(requested_, image_.bitmap);
            image_.displayed = {display_.width, display_.height};
        }
        elements_.push_back(std::move(placed));
    }
}

void Gauge::release_elements() {
    ++placement_;
    for (PlacedElement& placed : elements_)
        if (placed.kind == kString) placed.as<StringElement>().text = nullptr;
    if (root_ != nullptr) reinterpret_cast<StaticImageElement*>(root_)->loaded_image = nullptr;
    records_holder_ = nullptr;
    elements_.clear();
    root_ = nullptr;
    installed_ = false;
    image_ = {};
    display_ = {};
}

void Gauge::service_update(ElementHeader* root) {
    if (!installed_ || root != root_) {
        record_failure("element list updated before it was installed");
        return;
    }
    RunningCode routine = running_;
    for (PlacedElement& placed : elements_) {
        if (!update_element(placed)) {
            // The element's own code killed or installed the list: the
            // elements of this pass are gone, so the pass ends here (before
            // the loop could step on through the old list).
            record_failure(running_code() + (installed_ ? " installed" : " killed") +
                           " the element list while it was being updated");
            break;
        }
    }
    running_ = routine;
}

// Runs one element's callbacks and keeps what they give. False when one of
// them released the element list (a kill or an install from inside a
// callback): `placed` is gone then and nothing more is read or kept of it.
bool Gauge::update_element(PlacedElement& placed) {
    const uint64_t placement = placement_;
    auto released = [&] { return placement_ != placement; };
    // The element whose callbacks run from here on (run_var_callback names each).
    running_.element = placed.index;
    switch (placed.kind) {
    case kString: {
        auto& e = placed.as<StringElement>();
        static constexpr const char* slots[3] = {"first variable callback", "second variable callback",
                                                 "third variable callback"};
        for (int k = 0; k < 3; ++k) {
            axis_value(e.sources[k], e.var_callbacks[k], slots[k]);
            if (released()) return false;
        }
        double value = e.sources[0].value, returned = 0;
        placed.string_value = value;
        running_.what = "string callback";
        run_module_code([&] { returned = e.string_callback(value); });
        if (released()) return false;
        placed.returned = returned;
        break;
    }
    case kSlider: {
        auto& e = placed.as<SliderElement>();
        double x = axis_value(e.x.source, e.x.callback, "x axis callback");
        if (released()) return false;
        double y = axis_value(e.y.source, e.y.callback, "y axis callback");
        if (released()) return false;
        placed.value_x = x;
        placed.value_y = y;
        placed.slider_x = slider_position(e.header.x, x, e.x.scale);
        placed.slider_y = slider_position(e.header.y, y, e.y.scale);
        break;
    }
    case kIcon: {
        auto& e = placed.as<IconElement>();
        double v = axis_value(e.source, e.callback, "variable callback");
        if (released()) return false;
        // Images exist for the count install read, no further.
        const auto loaded = static_cast<int32_t>(placed.images.size());
        int32_t count = e.image_count;
        if (count < 1 || count > loaded) {
            record_failure("element " + std::to_string(placed.index) + ": icon image count changed to " +
                           std::to_string(count) + " after install, which loaded " + std::to_string(loaded) +
                           " image(s)");
            count = loaded;
        }
        placed.value_x = v;
        placed.icon_image = to_int32(hold(v, 0.0, count - 1.0));
        break;
    }
    case kMovingImage: {
        auto& e = placed.as<MovingImageElement>();
        double x = axis_value(e.x.source, e.x.callback, "x axis callback");
        if (released()) return false;
        double y = axis_value(e.y.source, e.y.callback, "y axis callback");
        if (released()) return false;
        placed.value_x = x;
        placed.value_y = y;
        const Bitmap& strip = placed.images[0];
        placed.offset_x = strip_offset(e.x, x, strip.width, placed.mask.width);
        placed.offset_y = strip_offset(e.y, y, strip.height, placed.mask.height);
        break;
    }
    case kStaticImage: break; // it reads no variable
    }
    // The records are the module's to change at any time: one moved beyond
    // the drawing's reach since install is left out as install would have.
    if (!placed.left_out && !within_art_reach(*placed.element)) {
        placed.left_out = true;
        record_failure("element " + std::to_string(placed.index) + ": " + beyond_reach(*placed.element) +
                       ", changed after install, lies beyond " + std::to_string(kMaxArtCoordinate) +
                       " pixels of the gauge's corner");
    }
    return true;
}

void Gauge::service_kill(ElementHeader*) {
    release_elements();
    // A press held across the kill is dropped, even where the module left its
    // mouse list registered: no handler runs for a gauge that is not installed.
    held_ = false;
    captured_ = nullptr;
}

void Gauge::service_bind_module_var(const ModuleVar& var) {
    if (var.id != 0 && std::find(module_variables_.begin(), module_variables_.end(), var.id) == module_variables_.end())
        module_variables_.push_back(var.id);
}

// ---- mouse ----

void Gauge::service_mouse_install(const MouseRect* list, ImageSize*) {
    captured_ = nullptr;
    mouse_.reset();
    mouse_list_ = nullptr;
    mouse_registered_ = false;
    mouse_.emplace(list, image_.bitmap);
    mouse_list_ = list;
}

void Gauge::service_mouse_register(const MouseRect* list, bool registered) {
    if (list != mouse_list_ || list == nullptr) {
        record_failure(std::string("mouse list ") + (registered ? "registered" : "unregistered") +
                       " without being installed");
        return;
    }
    mouse_registered_ = registered;
    if (!registered) captured_ = nullptr;
}

std::optional<std::pair<int32_t, int32_t>> Gauge::to_background(int32_t x, int32_t y) const {
    if (display_.width <= 0 || display_.height <= 0) return std::nullopt;
    return std::pair{scale_coordinate(x, image_.bitmap.width, display_.width),
                     scale_coordinate(y, image_.bitmap.height, display_.height)};
}

// A window reports wherever the pointer goes. Far outside the gauge a point is
// held to one display size beyond each edge: a handler still sees which way
// the pointer left, and its arithmetic on the point stays within int32.
std::pair<int32_t, int32_t> Gauge::within_reach(int32_t x, int32_t y) const {
    return {std::clamp(x, -display_.width, 2 * display_.width), std::clamp(y, -display_.height, 2 * display_.height)};
}

void Gauge::grab(int32_t x, int32_t y) {
    std::tie(x, y) = within_reach(x, y);
    held_ = true;
    last_x_ = x;
    last_y_ = y;
    captured_ = nullptr;
    if (!mouse_live()) return;
    if (auto point = to_background(x, y)) captured_ = mouse_->child_at(point->first, point->second);
}

bool Gauge::press(int32_t x, int32_t y) {
    grab(x, y);
    if (captured_ == nullptr || !(captured_->rect->flags & kMouseLeftClick)) return false;
    return run_handler(kMouseLeftClick, last_x_, last_y_);
}

bool Gauge::repeat() {
    if (!held_ || !mouse_live() || captured_ == nullptr) return false;
    if (!(captured_->rect->flags & kMouseLeftRepeat)) return false;
    // A held button repeats only while the pointer stays inside the pressed child.
    auto point = to_background(last_x_, last_y_);
    if (!point || !captured_->contains(point->first, point->second)) return false;
    return run_handler(kMouseLeftRepeat, last_x_, last_y_);
}

bool Gauge::drag(int32_t x, int32_t y) {
    if (!held_) return false;
    std::tie(x, y) = within_reach(x, y);
    last_x_ = x;
    last_y_ = y;
    if (!mouse_live() || captured_ == nullptr) return false;
    if (!(captured_->rect->flags & kMouseLeftDrag)) return false;
    return run_handler(kMouseLeftDrag, x, y);
}

void Gauge::release() {
    held_ = false;
    captured_ = nullptr;
}

bool Gauge::run_handler(uint32_t action, int32_t x, int32_t y) {
    MouseHandler* handler = captured_->rect->handler;
    if (handler == nullptr) return false;
    // The handler sees displayed pixels from the child's first displayed pixel,
    // the one the hit test first puts inside it.
    MousePoint point = {x - scale_edge(captured_->x, display_.width, image_.bitmap.width),
                        y - scale_edge(captured_->y, display_.height, image_.bitmap.height)};
    call_module([&] {
        run_routine("handler", [&] {
            running_.mouse_record = static_cast<int32_t>(captured_->rect - mouse_list_);
            handler(&point, action);
        });
    });
    return true;
}

Hover Gauge::hover(int32_t x, int32_t y) const {
    std::tie(x, y) = within_reach(x, y);
    Hover result;
    if (!mouse_live()) return result;
    auto point = to_background(x, y);
    if (!point) return result;
    if (const MouseArea* child = mouse_->child_at(point->first, point->second)) result.cursor = child->rect->cursor;
    result.help_id = mouse_->help_at(point->first, point->second);
    if (const MouseArea* parent = mouse_->parent_at(point->first, point->second)) result.parent = parent->rect;
    return result;
}

} // namespace core
