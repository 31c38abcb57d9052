// The element records of a gauge's drawing tree and the two callback forms.
//
// Every element starts with an ElementHeader. The root is a StaticImageElement
// whose next list holds every other element; the tree has two levels.
// Fields called host-owned stay zero in the module's data: the host fills them.
#pragma once

#include "abi.h"
#include "failure_record.h"
#include "module_var.h"

struct GaugeHeader;

enum ElementKind : int32_t {
    kStaticImage = 0,
    kString = 2,
    kSlider = 3,
    kIcon = 4,
    kMovingImage = 5,
};

// Image flag bits.
constexpr uint32_t kImageTransparent = 1; // pure black pixels are not drawn
constexpr uint32_t kImageErase = 2;       // the element's area is erased before each redraw
constexpr uint32_t kImageLitAtNight = 4;  // lit with the panel lights at night

// Returns the value the element uses in place of the variable's value.
typedef double GAUGE_CALL VarCallback(ModuleVar* var);
// Writes the element's text into its buffer; gets the first source variable's value.
typedef double GAUGE_CALL StringCallback(double value);

struct ElementHeader {
    int32_t kind;
    int32_t resource_id; // -1 for elements without a bitmap
    int32_t x, y;        // top-left corner in background pixels
    int32_t host_positions[4];
    GaugeHeader* gauge;
    void* host_link;                  // host-owned
    ElementHeader* const* next_list;  // children, ended by null; root only
    const FailureRecord* failures;    // ended by key 0, or null
    uint32_t image_flags;
    uint32_t special_flags;
    int32_t reserved;
};

GAUGE_LAYOUT(ElementHeader, kind, 0);
GAUGE_LAYOUT(ElementHeader, resource_id, 4);
GAUGE_LAYOUT(ElementHeader, x, 8);
GAUGE_LAYOUT(ElementHeader, y, 12);
GAUGE_LAYOUT(ElementHeader, host_positions, 16);
GAUGE_LAYOUT(ElementHeader, gauge, 32);
GAUGE_LAYOUT(ElementHeader, host_link, 36);
GAUGE_LAYOUT(ElementHeader, next_list, 40);
GAUGE_LAYOUT(ElementHeader, failures, 44);
GAUGE_LAYOUT(ElementHeader, image_flags, 48);
GAUGE_LAYOUT(ElementHeader, special_flags, 52);
GAUGE_LAYOUT(ElementHeader, reserved, 56);
GAUGE_SIZE(ElementHeader, 60);

// The start of the host's loaded-image record: its size in displayed pixels.
// The modules read nothing else of it.
struct ImageSize {
    int32_t width;
    int32_t height;
};

struct StaticImageElement {
    ElementHeader header;
    ImageSize* loaded_image; // host-owned: set by element-list install
    uint32_t host_words[4];
};

GAUGE_LAYOUT(StaticImageElement, loaded_image, 60);
GAUGE_LAYOUT(StaticImageElement, host_words, 64);
GAUGE_SIZE(StaticImageElement, 80);

struct StringElement {
    ElementHeader header;
    ModuleVar sources[3];
    double saved_values[3]; // host-owned
    VarCallback* var_callbacks[3];
    StringCallback* string_callback;
    char* text; // host-owned: the buffer the string callback writes
    void* host_reference;
    int32_t box_width, box_height;
    int32_t host_words_a[2];
    uint32_t text_colour, background_colour, highlight_colour;
    uint32_t host_words_b[7];
    char font_face[32];
    int32_t font_weight;   // 400 normal, 700 bold
    int32_t character_set; // 1 = default
    uint32_t text_format;  // Windows text-drawing flags
    int32_t character_count;
    uint32_t host_words_c[3];
};

GAUGE_LAYOUT(StringElement, sources, 64);
GAUGE_LAYOUT(StringElement, saved_values, 160);
GAUGE_LAYOUT(StringElement, var_callbacks, 184);
GAUGE_LAYOUT(StringElement, string_callback, 196);
GAUGE_LAYOUT(StringElement, text, 200);
GAUGE_LAYOUT(StringElement, host_reference, 204);
GAUGE_LAYOUT(StringElement, box_width, 208);
GAUGE_LAYOUT(StringElement, box_height, 212);
GAUGE_LAYOUT(StringElement, host_words_a, 216);
GAUGE_LAYOUT(StringElement, text_colour, 224);
GAUGE_LAYOUT(StringElement, background_colour, 228);
GAUGE_LAYOUT(StringElement, highlight_colour, 232);
GAUGE_LAYOUT(StringElement, host_words_b, 236);
GAUGE_LAYOUT(StringElement, font_face, 264);
GAUGE_LAYOUT(StringElement, font_weight, 296);
GAUGE_LAYOUT(StringElement, character_set, 300);
GAUGE_LAYOUT(StringElement, text_format, 304);
GAUGE_LAYOUT(StringElement, character_count, 308);
GAUGE_LAYOUT(StringElement, host_words_c, 312);
GAUGE_SIZE(StringElement, 328);

// Text-drawing flags in use: centred both ways on a single line.
constexpr uint32_t kTextCentredSingleLine = 0x25;

struct SliderAxis {
    ModuleVar source;
    VarCallback* callback;
    double scale; // pixels per unit of value
    int32_t host_word;
};

GAUGE_LAYOUT(SliderAxis, callback, 32);
GAUGE_LAYOUT(SliderAxis, scale, 40);
GAUGE_LAYOUT(SliderAxis, host_word, 48);
GAUGE_SIZE(SliderAxis, 56);

struct SliderElement {
    ElementHeader header;
    SliderAxis x, y;
    uint32_t host_words[5];
};

GAUGE_LAYOUT(SliderElement, x, 64);
GAUGE_LAYOUT(SliderElement, y, 120);
GAUGE_LAYOUT(SliderElement, host_words, 176);
GAUGE_SIZE(SliderElement, 200);

struct IconElement {
    ElementHeader header;
    ModuleVar source;
    VarCallback* callback;
    int32_t switch_type;
    double scale;
    double offset;
    int32_t image_count;
    uint32_t host_words[5];
};

GAUGE_LAYOUT(IconElement, source, 64);
GAUGE_LAYOUT(IconElement, callback, 96);
GAUGE_LAYOUT(IconElement, switch_type, 100);
GAUGE_LAYOUT(IconElement, scale, 104);
GAUGE_LAYOUT(IconElement, offset, 112);
GAUGE_LAYOUT(IconElement, image_count, 120);
GAUGE_LAYOUT(IconElement, host_words, 124);
GAUGE_SIZE(IconElement, 144);

struct MovingImageAxis {
    ModuleVar source;
    VarCallback* callback;
    double minimum;
    double maximum;
    int32_t host_word;
};

GAUGE_LAYOUT(MovingImageAxis, callback, 32);
GAUGE_LAYOUT(MovingImageAxis, minimum, 40);
GAUGE_LAYOUT(MovingImageAxis, maximum, 48);
GAUGE_LAYOUT(MovingImageAxis, host_word, 56);
GAUGE_SIZE(MovingImageAxis, 64);

struct MovingImageElement {
    ElementHeader header;
    MovingImageAxis x, y;
    uint32_t host_words[21];
};

GAUGE_LAYOUT(MovingImageElement, x, 64);
GAUGE_LAYOUT(MovingImageElement, y, 128);
GAUGE_LAYOUT(MovingImageElement, host_words, 192);
GAUGE_SIZE(MovingImageElement, 280);

// Resource numbering: a moving image's mask and an icon's further images.
constexpr int32_t mask_resource(int32_t resource_id) { return resource_id + 3; }
constexpr int32_t icon_resource(int32_t resource_id, int32_t image) { return resource_id + 3 * image; }
