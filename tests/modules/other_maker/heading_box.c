/*
 * A heading box as another maker would write it for this panel system: one
 * plain C file built as an ordinary DLL with the compiler's usual start-up
 * code, declaring every record it needs itself. It shows the heading setting
 * in Arial, a knob that sets it (left half back, right half on, held down it
 * keeps turning) and the AP light with its button. Drawn on the probe
 * gauges' bitmaps.
 */
#include <stddef.h>
#include <windows.h>

/* Under this convention the called function takes its arguments off the stack in 32-bit code.
   Callbacks and host services must both carry it, or the stack pointer is wrong after a call. */
#define CALL __stdcall

/* ---- the records, laid out as the 32-bit panel system reads them ---- */

typedef struct GaugeHeader GaugeHeader;

/* The three leading words take 12 bytes and the compiler adds 4 so that value is aligned at 16.
   That padding is part of the 32-byte layout asserted below. */
typedef struct {
    int id;
    unsigned host_words[2];
    double value;
    double host_value;
} ModuleVar;

/* Fifteen four-byte fields make 60 bytes, which holds only where pointers have 32 bits. Records
   whose next field contains a double start it at 64, after 4 bytes of padding. */
typedef struct ElementHeader {
    int kind, resource_id, x, y;
    int host_positions[4];
    GaugeHeader* gauge;
    void* host_link;
    struct ElementHeader** next_list;
    const void* failures;
    unsigned image_flags, special_flags;
    int reserved;
} ElementHeader;

typedef struct {
    int width, height;
} ImageSize;

typedef struct {
    ElementHeader header;
    ImageSize* loaded_image;
    unsigned host_words[4];
} StaticImage;

typedef double CALL VarCallback(ModuleVar* var);
typedef double CALL StringCallback(double value);

/* Offsets follow from the field sizes: three sources fill 64 to 160, the saved values end at 184,
   and five pointers bring box_width to 208. A field added or resized here moves everything behind
   it. */
typedef struct {
    ElementHeader header;
    ModuleVar sources[3];
    double saved_values[3];
    VarCallback* var_callbacks[3];
    StringCallback* string_callback;
    char* text;
    void* host_reference;
    int box_width, box_height;
    int host_words_a[2];
    unsigned text_colour, background_colour, highlight_colour;
    unsigned host_words_b[7];
    char font_face[32];
    int font_weight, character_set;
    unsigned text_format;
    int character_count;
    unsigned host_words_c[3];
} String;

typedef struct {
    ElementHeader header;
    ModuleVar source;
    VarCallback* callback;
    int switch_type;
    double scale, offset;
    int image_count;
    unsigned host_words[5];
} Icon;

/* Each callback is followed by 4 bytes of padding before its minimum, and x_host_word by 4 more
   before y_source, which puts that at 128. */
typedef struct {
    ElementHeader header;
    ModuleVar x_source;
    VarCallback* x_callback;
    double x_minimum, x_maximum;
    int x_host_word;
    ModuleVar y_source;
    VarCallback* y_callback;
    double y_minimum, y_maximum;
    int y_host_word;
    unsigned host_words[21];
} MovingImage;

typedef struct {
    int x, y;
} MousePoint;

typedef int CALL MouseHandler(MousePoint* point, unsigned flags);

typedef struct {
    int kind, x, y, width, height, cursor, help_id;
    unsigned flags;
    int event_id;
    MouseHandler* handler;
    unsigned extra_data;
} MouseRect;

struct GaugeHeader {
    int version;
    const char* name;
    ElementHeader** element_list;
    unsigned(CALL* query)(void);
    void(CALL* install)(void* resources);
    void(CALL* initialize)(void);
    void(CALL* update)(void);
    void(CALL* generate)(int phase);
    void(CALL* draw)(void);
    void(CALL* kill)(void);
    int reserved;
    int default_size_mm;
    int further[9];
};

typedef struct {
    int module_id;
    void(CALL* module_init)(void);
    void(CALL* module_deinit)(void);
    unsigned flags;
    int priority, version;
    GaugeHeader* gauges[2];
} Linkage_t;

typedef struct {
    int id;
    void** services; /* the host's service table, by slot */
} ImportEntry;

/* The layouts are checked at compile time, because a shifted field would otherwise show up only as
   wrong reads at run time. A 64-bit build stops here too, since its pointers are wider. */
_Static_assert(sizeof(ModuleVar) == 32, "ModuleVar");
_Static_assert(sizeof(ElementHeader) == 60, "ElementHeader");
_Static_assert(offsetof(String, sources) == 64 && offsetof(String, box_width) == 208 &&
               offsetof(String, font_face) == 264 && offsetof(String, text_format) == 304, "String");
_Static_assert(offsetof(Icon, image_count) == 120, "Icon");
_Static_assert(offsetof(MovingImage, x_minimum) == 104 && offsetof(MovingImage, y_source) == 128 &&
               offsetof(MovingImage, y_maximum) == 176, "MovingImage");
_Static_assert(sizeof(MouseRect) == 44 && sizeof(GaugeHeader) == 84, "MouseRect, GaugeHeader");

/* ---- binding ---- */

static void CALL module_init(void) {}
static void CALL module_deinit(void) {}

/* Declared ahead because the records refer to each other in a ring: elements point to the gauge
   header, and the header reaches the elements through root_cell. */
extern GaugeHeader heading_box;

__declspec(dllexport) Linkage_t Linkage = {0x13, module_init, module_deinit, 0, 0, 0, {&heading_box, NULL}};
/* The services pointer starts as NULL and nothing in this file sets it. The host has to fill it
   before it calls a gauge routine, since those routines read the table without a check. */
__declspec(dllexport) ImportEntry ImportTable[2] = {{0x0f, NULL}, {0, NULL}};

/* The host's services by slot. */
enum { kQuery = 24, kInstall = 25, kInitialize = 26, kUpdate = 27, kGenerate = 28, kDraw = 29, kKill = 31,
       kMouseInstall = 32, kMouseRegister = 33, kMouseUnregister = 34, kKeyEvent = 36 };
/* Looks the slot up at each call and casts the untyped entry. The compiler cannot check that slot
   and type belong together, so a slot number must be paired with the matching type by hand. */
#define SERVICE(slot, type) ((type)ImportTable[0].services[slot])
typedef unsigned(CALL* RootQuery)(ElementHeader*);
typedef void(CALL* RootCall)(ElementHeader*);
typedef void(CALL* RootInstall)(ElementHeader*, void*);
typedef void(CALL* RootGenerate)(ElementHeader*, int);
typedef void(CALL* MouseInstall)(const MouseRect*, GaugeHeader*, ImageSize*);
typedef void(CALL* MouseCall)(const MouseRect*, GaugeHeader*);
typedef int(CALL* KeyEvent)(int, int);

/* ---- the gauge ---- */

enum { kHeadingSetting = 0x6B, kApEngaged = 0x67, kHeadingUp = 0x10157, kHeadingDown = 0x10158, kApToggle = 0x1002C };

static int knob_frame; /* 0..11, one frame of the knob strip per click */

extern String heading_text;

/* Writes into the element's own text buffer, which must be set before the first call. wsprintfA
   has no floating-point formats, hence the cast, which drops any fraction: 90.7 becomes "090". */
static double CALL heading_text_rule(double heading) {
    wsprintfA(heading_text.text, "%03d", (int)heading);
    return heading;
}

static double CALL knob_position(ModuleVar* var) {
    (void)var;
    return knob_frame;
}

String heading_text = {
    .header = {.kind = 2, .resource_id = -1, .x = 12, .y = 4, .gauge = &heading_box, .image_flags = 6},
    .sources = {{.id = kHeadingSetting}},
    .string_callback = heading_text_rule,
    .box_width = 40, .box_height = 20,
    .text_colour = RGB(255, 255, 255), .background_colour = RGB(0, 0, 0), .highlight_colour = RGB(255, 255, 255),
    .font_face = "Arial", .font_weight = 700, .character_set = 1,
    .text_format = DT_CENTER | DT_VCENTER | DT_SINGLELINE, .character_count = 3,
};

/* The limits 0 to 11 match the range that the two knob handlers keep knob_frame in; a strip with
   another number of frames needs both changed. The position comes from knob_position, which
   ignores the variable it is given. */
MovingImage heading_knob = {
    .header = {.kind = 5, .resource_id = 400, .x = 20, .y = 34, .gauge = &heading_box, .image_flags = 7},
    .x_source = {.id = 1}, .x_callback = knob_position, .x_minimum = 0.0, .x_maximum = 11.0,
};

Icon ap_light = {
    .header = {.kind = 4, .resource_id = 300, .x = 44, .y = 34, .gauge = &heading_box, .image_flags = 7},
    .source = {.id = kApEngaged},
    .image_count = 2,
};

/* The closing NULL marks the end of the list, so a new element goes before it. */
static ElementHeader* children[] = {&heading_text.header, &heading_knob.header, &ap_light.header, NULL};

StaticImage background = {
    .header = {.kind = 0, .resource_id = 100, .gauge = &heading_box, .next_list = children, .image_flags = 5},
};

/* A pointer variable of its own is needed because the gauge header stores its address, while the
   services are passed its value. */
static ElementHeader* root_cell = &background.header;

/* The frame moves by one per call and wraps below zero: 5 goes to 4, and 0 goes to 11. It counts
   clicks and is not derived from the heading. */
static int CALL knob_back(MousePoint* point, unsigned flags) {
    (void)point, (void)flags;
    SERVICE(kKeyEvent, KeyEvent)(kHeadingDown, 1);
    knob_frame = knob_frame == 0 ? 11 : knob_frame - 1;
    return 1;
}

static int CALL knob_on(MousePoint* point, unsigned flags) {
    (void)point, (void)flags;
    SERVICE(kKeyEvent, KeyEvent)(kHeadingUp, 1);
    knob_frame = knob_frame == 11 ? 0 : knob_frame + 1;
    return 1;
}

static int CALL ap_button(MousePoint* point, unsigned flags) {
    (void)point, (void)flags;
    SERVICE(kKeyEvent, KeyEvent)(kApToggle, 1);
    return 1;
}

enum { kEnd = 0, kParent = 1, kChild = 2, kEndOfParent = 3 };
enum { kUpArrow = 1, kDownArrow = 2, kHand = 5 };
#define CLICK 0x20000000u
#define REPEAT 0x00200000u

/* The list is a flat form of a tree: each kParent is closed by a kEndOfParent, and kEnd stops the
   whole. Children are placed relative to their parent, so the knob's right half, at 8 within a
   parent at 16, starts at 24 in the gauge. */
static const MouseRect mouse_areas[] = {
    {kParent, 0, 0, 0, 0, -1, 0},
    {kParent, 16, 30, 16, 12, -1, 0xB001},
    {kChild, 0, 0, 8, 12, kDownArrow, 0, CLICK | REPEAT, 0, knob_back},
    {kChild, 8, 0, 8, 12, kUpArrow, 0, CLICK | REPEAT, 0, knob_on},
    {kEndOfParent, 0, 0, 0, 0, -1},
    {kParent, 40, 30, 16, 12, -1, 0xB002},
    {kChild, 0, 0, 16, 12, kHand, 0, CLICK, 0, ap_button},
    {kEndOfParent, 0, 0, 0, 0, -1},
    {kEndOfParent, 0, 0, 0, 0, -1},
    {kEnd, 0, 0, 0, 0, -1},
};

static unsigned CALL query(void) { return SERVICE(kQuery, RootQuery)(root_cell); }

/* The elements go first: background.loaded_image is NULL until an install has filled it, and the
   mouse install is handed its value at that moment. Registering comes after the areas are
   installed. */
static void CALL install(void* resources) {
    SERVICE(kInstall, RootInstall)(root_cell, resources);
    SERVICE(kMouseInstall, MouseInstall)(mouse_areas, &heading_box, background.loaded_image);
    SERVICE(kMouseRegister, MouseCall)(mouse_areas, &heading_box);
}

/* Brings the knob strip back to its first frame, so clicks from an earlier run do not carry over. */
static void CALL initialize(void) {
    SERVICE(kInitialize, RootCall)(root_cell);
    knob_frame = 0;
}

static void CALL update(void) { SERVICE(kUpdate, RootCall)(root_cell); }
static void CALL generate(int phase) { SERVICE(kGenerate, RootGenerate)(root_cell, phase); }
static void CALL draw(void) { SERVICE(kDraw, RootCall)(root_cell); }

/* Undoes install in reverse: the mouse areas are unregistered while the elements they belong to
   still exist, and then the element list is killed. */
static void CALL kill(void) {
    SERVICE(kMouseUnregister, MouseCall)(mouse_areas, &heading_box);
    SERVICE(kKill, RootCall)(root_cell);
}

GaugeHeader heading_box = {0x262, "HEADING_BOX", &root_cell, query, install, initialize, update, generate, draw, kill,
                           0, 60};
