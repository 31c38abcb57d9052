// Fuzz target: a module's records as the host binds and runs them. The bytes
// become, in memory, a Linkage and an ImportTable, gauge headers, an element
// tree with failure lists and module variables, a mouse list and a table of
// bitmap resources. The gauge's routines, callbacks and handlers are this
// file's own (the plain form with the mouse and module-variable extensions),
// so no code is loaded. Binding must refuse a bad record with one line; a
// module that binds must come through install, updates, the mouse, resizing,
// painting at a few sizes by day and at night, and kill in any order, each
// failure one line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "byte_source.h"
#include "core/host_error.h"
#include "core/module.h"
#include "core/panel.h"
#include "embedded_bitmaps.h"
#include "module_binding.h"
#include "platform/module_library.h"
#include "render/canvas.h"
#include "platform/text.h"
#include "render/gauge_painter.h"

namespace {

using namespace core;

// Every element is given room for the largest kind, so that whatever its kind
// field claims, the host reads inside it.
union AnyElement {
    ElementHeader header;
    StaticImageElement image;
    StringElement string;
    SliderElement slider;
    IconElement icon;
    MovingImageElement moving;
};

// A Linkage followed by room for the longest gauge list the host walks.
struct LinkageRecord {
    ModuleLinkage linkage;
    GaugeHeader* more[kMaxGaugesPerModule];
};

constexpr int kStringRules = 8;

// The fake module of the input being run; its routines and callbacks read it.
struct FakeModule {
    std::vector<std::unique_ptr<std::byte[]>> blocks; // every record, zeroed
    std::vector<std::string> bitmap_files;
    LinkageRecord* linkage = nullptr;
    ModuleImportTable* imports = nullptr;
    EmbeddedBitmap* bitmaps = nullptr;
    GaugeHeader* header = nullptr; // the gauge whose routines run
    MouseRect* mouse = nullptr;    // handed over at install, or none
    ModuleVar* module_vars = nullptr;
    uint32_t module_var_count = 0;
    StringElement* strings[kStringRules] = {};
    std::string texts[kStringRules];
    double var_factor = 1;
    int32_t key_event = 0;

    template <class T>
    T* make(size_t count = 1) {
        blocks.emplace_back(new std::byte[sizeof(T) * count]());
        return reinterpret_cast<T*>(blocks.back().get());
    }
};

FakeModule* fake = nullptr;

const HostServices& services() { return *fake->imports->host_services.services; }
ElementHeader* root() { return *fake->header->element_list; }

void GAUGE_CALL module_init() {}
void GAUGE_CALL module_deinit() {}

uint32_t GAUGE_CALL query() { return services().element_list_query(root()); }

void GAUGE_CALL install(ResourceHandle resources) {
    services().element_list_install(root(), resources);
    if (fake->mouse == nullptr) return;
    auto* background = reinterpret_cast<StaticImageElement*>(root());
    services().mouse_list_install(fake->mouse, fake->header, background->loaded_image);
    services().mouse_list_register(fake->mouse, fake->header);
}

void GAUGE_CALL initialize() {
    services().element_list_initialize(root());
    for (uint32_t i = 0; i < fake->module_var_count; ++i) services().initialize_module_var(&fake->module_vars[i]);
}

void GAUGE_CALL update() {
    services().element_list_update(root());
    for (uint32_t i = 0; i < fake->module_var_count; ++i) services().lookup_module_var(&fake->module_vars[i]);
}

void GAUGE_CALL generate(int32_t phase) { services().element_list_generate(root(), phase); }
void GAUGE_CALL draw() { services().element_list_draw(root()); }

void GAUGE_CALL kill() {
    if (fake->mouse != nullptr) services().mouse_list_unregister(fake->mouse, fake->header);
    services().element_list_kill(root());
}

double GAUGE_CALL var_rule(ModuleVar* var) { return var->value * fake->var_factor; }

// Writes its element's text, at most the 63 characters a 64-byte buffer holds.
template <int Rule>
double GAUGE_CALL string_rule(double value) {
    StringElement* element = fake->strings[Rule];
    if (element != nullptr && element->text != nullptr) {
        const std::string& text = fake->texts[Rule];
        size_t n = std::min(text.size(), size_t{kTextBufferSize - 1});
        std::memcpy(element->text, text.data(), n);
        element->text[n] = '\0';
    }
    return value;
}

StringCallback* const string_rules[kStringRules] = {
    string_rule<0>, string_rule<1>, string_rule<2>, string_rule<3>,
    string_rule<4>, string_rule<5>, string_rule<6>, string_rule<7>,
};

int32_t GAUGE_CALL handler(MousePoint* point, uint32_t flags) {
    services().trigger_key_event(fake->key_event, point->x ^ point->y ^ static_cast<int32_t>(flags));
    return 1;
}

// A whole .bmp file of width x height, 8-bit palette or 24-bit, bottom-up or top-down.
std::string bitmap_file(ByteSource& in) {
    const int32_t width = 1 + in.count(39), height = 1 + in.count(39);
    const bool palette = in.flag(), top_down = in.flag();
    const uint32_t bits = palette ? 8 : 24;
    const uint32_t stride = (width * bits / 8 + 3) & ~3u;
    const uint32_t palette_bytes = palette ? 256 * 4 : 0;
    const uint32_t offset = 14 + 40 + palette_bytes;
    std::string file(offset + stride * height, '\0');
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, static_cast<uint32_t>(file.size()), 4);
    put(10, offset, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, top_down ? -height : height, 4);
    put(26, 1, 2);
    put(28, bits, 2);
    for (size_t i = 14 + 40; i < file.size(); ++i) file[i] = static_cast<char>(in.byte());
    return file;
}

void fill_failures(ByteSource& in, FakeModule& m, ElementHeader& e) {
    switch (in.count(3)) {
    case 0: return;
    case 1: { // ended by key 0
        uint32_t n = in.count(4);
        auto* list = m.make<FailureRecord>(n + 1);
        for (uint32_t i = 0; i < n; ++i) list[i] = {in.int32({1, 2, 3}) | 1, in.int32({0, 3}), 0};
        e.failures = list;
        return;
    }
    case 2: { // no end within what the host reads
        auto* list = m.make<FailureRecord>(kMaxFailureRecords);
        for (int i = 0; i < kMaxFailureRecords; ++i) list[i] = {1, 3, 0};
        e.failures = list;
        return;
    }
    default: e.failures = nullptr;
    }
}

ModuleVar source(ByteSource& in) { return variable(in.int32({0, 1, 0x6B, 0x80, 0x14F})); }
VarCallback* var_callback(ByteSource& in) { return in.flag() ? var_rule : nullptr; }

void fill_element(ByteSource& in, FakeModule& m, AnyElement& any, const std::vector<int32_t>& ids) {
    ElementHeader& e = any.header;
    e.kind = in.int32({kStaticImage, kString, kSlider, kIcon, kMovingImage, kMovingImage, kIcon, 1});
    e.resource_id = ids.empty() || in.rarely() ? in.any_int32() : ids[in.count(ids.size() - 1)];
    e.x = in.any_int32();
    e.y = in.any_int32();
    e.gauge = m.header;
    fill_failures(in, m, e);
    e.image_flags = in.u32();
    switch (e.kind) {
    case kString: {
        StringElement& s = any.string;
        for (ModuleVar& var : s.sources) var = source(in);
        for (VarCallback*& callback : s.var_callbacks) callback = var_callback(in);
        int rule = in.count(kStringRules - 1);
        s.string_callback = in.rarely() ? nullptr : string_rules[rule];
        m.strings[rule] = &s;
        m.texts[rule] = in.text(80);
        s.box_width = in.any_int32();
        s.box_height = in.any_int32();
        std::string face = in.text(sizeof s.font_face);
        std::memcpy(s.font_face, face.data(), face.size());
        s.character_count = in.any_int32();
        break;
    }
    case kSlider:
        for (SliderAxis* axis : {&any.slider.x, &any.slider.y}) {
            axis->source = source(in);
            axis->callback = var_callback(in);
            axis->scale = in.real();
        }
        break;
    case kIcon:
        any.icon.source = source(in);
        any.icon.callback = var_callback(in);
        any.icon.switch_type = in.int32({0, 1});
        any.icon.image_count = in.int32({2, 1, 0, 3, -1, 1 << 30});
        break;
    case kMovingImage:
        for (MovingImageAxis* axis : {&any.moving.x, &any.moving.y}) {
            axis->source = source(in);
            axis->callback = var_callback(in);
            axis->minimum = in.flag() ? 0.0 : in.real();
            axis->maximum = in.flag() ? 11.0 : in.real();
        }
        break;
    default: break;
    }
}

// A mouse list: usually balanced groups and children, sometimes records of any kind.
MouseRect* mouse_list(ByteSource& in, FakeModule& m) {
    if (in.count(3) == 0) return nullptr;
    auto* list = m.make<MouseRect>(kMaxMouseRects);
    auto box = [&](MouseRect r) {
        if (in.flag()) {
            r.x = in.any_int32();
            r.y = in.any_int32();
            r.width = in.any_int32();
            r.height = in.any_int32();
        } else {
            r.x = in.count(120);
            r.y = in.count(120);
            r.width = in.count(80);
            r.height = in.count(80);
        }
        return r;
    };
    auto child = [&] {
        uint32_t flags = static_cast<uint32_t>(in.int32({int32_t(kMouseLeftClick), int32_t(kMouseLeftClick | kMouseLeftRepeat),
                                                         int32_t(kMouseLeftClick | kMouseLeftDrag), 0}));
        return box(mouse_child(0, 0, 0, 0, kCursorHand, flags, in.rarely() ? nullptr : handler));
    };
    size_t n = 0;
    if (in.flag()) {
        list[n++] = in.flag() ? mouse_parent(0, 0, 0, 0, 0) : box(mouse_parent(0, 0, 0, 0, in.int32({0, 0xA110})));
        for (uint32_t items = in.count(8); items > 0; --items) {
            if (in.flag()) {
                list[n++] = child();
                continue;
            }
            list[n++] = box(mouse_parent(0, 0, 0, 0, in.int32({0, 0xA42E})));
            for (uint32_t c = 1 + in.count(2); c > 0; --c) list[n++] = child();
            list[n++] = mouse_end_of_parent;
        }
        list[n++] = mouse_end_of_parent;
        list[n++] = mouse_end_of_list;
    } else if (in.rarely()) { // no end of list within what the host reads
        list[0] = mouse_parent(0, 0, 0, 0, 0);
        for (int i = 1; i < kMaxMouseRects; ++i) list[i] = child();
    } else {
        for (uint32_t records = in.count(24); records > 0; --records) {
            MouseRect r = child();
            r.kind = in.int32({kMouseParent, kMouseChild, kMouseEndOfParent, kMouseEndOfList, 7});
            list[n++] = r;
        }
    }
    return list;
}

// Builds the whole fake module from the input.
void build(ByteSource& in, FakeModule& m) {
    // Bitmap resources first: the elements mostly name their ids.
    std::vector<int32_t> ids;
    uint32_t bitmap_count = in.count(8);
    m.bitmaps = m.make<EmbeddedBitmap>(bitmap_count + 1);
    for (uint32_t i = 0; i < bitmap_count; ++i) {
        int32_t id = in.int32({100, 103, 106, 200, 203, 206, INT32_MAX, INT32_MAX - 3});
        m.bitmap_files.push_back(in.rarely() ? in.text(120) : bitmap_file(in));
        ids.push_back(id);
    }
    for (uint32_t i = 0; i < bitmap_count; ++i) {
        const std::string& file = m.bitmap_files[i];
        // An empty file still needs an address that does not end the table.
        m.bitmaps[i] = {ids[i], file.empty() ? reinterpret_cast<const unsigned char*>("") : reinterpret_cast<const unsigned char*>(file.data()),
                        static_cast<uint32_t>(file.size())};
    }

    m.linkage = m.make<LinkageRecord>();
    ModuleLinkage& linkage = m.linkage->linkage;
    linkage.module_id = in.int32({kLinkageModuleId, kLinkageModuleId, 0x12});
    linkage.module_init = in.rarely() ? nullptr : module_init;
    linkage.module_deinit = in.rarely() ? nullptr : module_deinit;

    m.imports = m.make<ModuleImportTable>();
    m.imports->host_services.id = in.int32({kImportHostServices, kImportHostServices, 0x0e});
    if (in.rarely()) m.imports->end.id = in.any_int32();

    // The gauge headers share one tree; the first is the one run.
    auto* tree = m.make<AnyElement>(1 + 12);
    auto** cell = m.make<ElementHeader*>();
    *cell = in.rarely() ? nullptr : &tree[0].header;
    uint32_t gauge_count = in.rarely() ? 0 : 1 + in.count(2);
    bool terminated = !in.rarely();
    GaugeHeader** gauges = linkage.gauges;
    auto* headers = m.make<GaugeHeader>(3);
    for (int i = 0; i < (terminated ? int(gauge_count) : kMaxGaugesPerModule); ++i) {
        GaugeHeader& h = headers[i % 3];
        gauges[i] = &h;
    }
    for (int i = 0; i < 3; ++i) {
        GaugeHeader& h = headers[i];
        h.version = in.int32({kGaugeHeaderVersion, kGaugeHeaderVersion, 0x261});
        h.name = in.rarely() ? nullptr : "FUZZ";
        h.element_list = in.rarely() ? nullptr : cell;
        h.query = query;
        h.install = install;
        h.initialize = initialize;
        h.update = update;
        h.generate = generate;
        h.draw = draw;
        h.kill = kill;
        if (in.rarely()) h.kill = nullptr;
    }
    m.header = &headers[0];

    // The root and its children, or a next list without its terminator.
    fill_element(in, m, tree[0], ids);
    if (!in.rarely()) tree[0].header.kind = kStaticImage;
    uint32_t child_count = in.count(12);
    if (in.rarely()) {
        auto** list = m.make<ElementHeader*>(kMaxChildElements);
        for (int i = 0; i < kMaxChildElements; ++i) list[i] = &tree[1].header;
        tree[0].header.next_list = list;
        child_count = 1;
    } else if (child_count > 0 || in.flag()) {
        auto** list = m.make<ElementHeader*>(child_count + 1);
        for (uint32_t i = 0; i < child_count; ++i) list[i] = &tree[1 + (in.rarely() ? in.count(11) : i)].header;
        tree[0].header.next_list = list;
    }
    for (uint32_t i = 1; i <= child_count; ++i) fill_element(in, m, tree[i], ids);

    m.mouse = mouse_list(in, m);
    m.module_var_count = in.count(3);
    m.module_vars = m.make<ModuleVar>(m.module_var_count + 1);
    for (uint32_t i = 0; i < m.module_var_count; ++i) m.module_vars[i] = source(in);
    m.var_factor = in.real();
    m.key_event = in.any_int32();
}

class FakeLibrary final : public platform::ModuleLibrary {
public:
    explicit FakeLibrary(FakeModule& m) : m_(m) {}
    void* find_symbol(const char* name) const override {
        if (std::strcmp(name, "Linkage") == 0) return &m_.linkage->linkage;
        if (std::strcmp(name, "ImportTable") == 0) return m_.imports;
        return nullptr;
    }
    void* resource_handle() const override { return m_.bitmaps; }

private:
    FakeModule& m_;
};

void expect_one_line(const HostError& error) {
    const std::string message = error.what();
    if (message.empty() || message.find('\n') != std::string::npos) std::abort();
}

// One font library for the whole run: loading fontconfig's configuration is slow.
platform::TextEngine& fonts() {
    static std::ostringstream warnings;
    static platform::TextEngine library(FONT_FOLDER, warnings);
    return library;
}

// Largest side painted: a canvas is made for every paint.
constexpr int32_t kMaxPaintedSide = 512;

// Paints the gauge as it stands over a fresh canvas, where it is shown at all.
void paint(render::GaugePainter& painter, const Gauge& gauge, bool night) {
    Size size = gauge.display_size();
    if (size.width <= 0 || size.height <= 0 || size.width > kMaxPaintedSide || size.height > kMaxPaintedSide) return;
    render::Canvas canvas(size);
    painter.paint(canvas, night ? render::Lighting::night : render::Lighting::day);
}

// One action of the host on the bound gauge, chosen by the input.
void act(ByteSource& in, Panel& panel, Gauge& gauge, render::GaugePainter& painter) {
    switch (in.count(15)) {
    case 0: gauge.install(); break;
    case 1: gauge.initialize(); break;
    case 2:
    case 3: gauge.update(); break;
    case 4: gauge.generate(in.any_int32()); break;
    case 5: gauge.draw(); break;
    case 6: gauge.press(in.any_int32(), in.any_int32()); break;
    case 7: gauge.repeat(); break;
    case 8: gauge.drag(in.any_int32(), in.any_int32()); break;
    case 9: gauge.release(); break;
    case 10: gauge.hover(in.any_int32(), in.any_int32()); break;
    case 11: panel.variables().set(in.int32({1, 0x6B, 0x80, 0x14F}), in.real()); break;
    case 12: gauge.set_display_size({in.any_int32(), in.flag() ? 0 : in.any_int32()}); break;
    case 13: gauge.set_display_size({in.int32({0, 16, 97, 300}), 0}); break; // the art's size, or a width
    case 14: paint(painter, gauge, in.flag()); break;
    default: gauge.kill(); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteSource in(data, size);
    FakeModule module;
    fake = &module;
    build(in, module);
    std::shared_ptr<Module> bound;
    try {
        bound = std::make_shared<Module>("fuzz.gau", std::make_unique<FakeLibrary>(module));
    } catch (const HostError& error) {
        expect_one_line(error);
    }
    if (bound) {
        Panel panel;
        Gauge gauge(panel, bound, *bound->gauges().front(), {});
        render::GaugePainter painter(gauge, fonts());
        try {
            gauge.install();
            gauge.initialize();
        } catch (const HostError& error) {
            expect_one_line(error);
        }
        for (uint32_t steps = in.count(40); steps > 0; --steps) {
            try {
                act(in, panel, gauge, painter);
            } catch (const HostError& error) {
                expect_one_line(error);
            }
            for (const PlacedElement& e : gauge.elements())
                if (e.text && strnlen(e.text->data(), TextBuffer::kSize) == TextBuffer::kSize)
                    std::abort();
        }
    }
    fake = nullptr;
    return 0;
}
