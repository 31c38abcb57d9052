// The host numbers the aircraft model answers: the simulator variables the five
// gauges read and the key events they send, named by the role the panel gives them.
#pragma once

#include <cstdint>

namespace sim::var {
constexpr int32_t placeholder = 0x01;           // knobs' and IAS SELECT light's source variable
constexpr int32_t course_setting = 0x2D;        // degrees, 0..359
constexpr int32_t ap_engaged = 0x67;
constexpr int32_t lvl = 0x68;
constexpr int32_t nav = 0x69;
constexpr int32_t hdg_select = 0x6A;
constexpr int32_t heading_setting = 0x6B;       // degrees, 1..360
constexpr int32_t alt_select = 0x6C;
constexpr int32_t altitude_setting = 0x6D;      // feet
constexpr int32_t apr = 0x70;
constexpr int32_t bc = 0x71;
constexpr int32_t yd = 0x72;
constexpr int32_t ias_select = 0x73;
constexpr int32_t ias_setting = 0x74;           // knots
constexpr int32_t mach_select = 0x75;
constexpr int32_t mach_setting = 0x76;          // Mach number
constexpr int32_t vertical_speed_setting = 0x78; // feet per minute
constexpr int32_t ats = 0x7B;
constexpr int32_t readout_constant = 0x14F;     // every engine readout's second source variable
constexpr int32_t sat = 0x155;                  // degrees C
constexpr int32_t tat = 0x15E;                  // degrees C / 256

// Engine 2's token is always engine 1's plus 0x23.
constexpr int32_t engine_stride = 0x23;
constexpr int32_t throttle_lever_1 = 0x80;      // 0..16383
constexpr int32_t n1_1 = 0x87;                  // 16384 = 100 %
constexpr int32_t n2_1 = 0x88;                  // 16384 = 100 %
constexpr int32_t epr_1 = 0x8E;                 // 65536 = ratio 6.4
constexpr int32_t tgt_1 = 0x90;                 // 16384 = 860 degrees
} // namespace sim::var

namespace sim::key {
constexpr int32_t ap_toggle = 0x1002C;
constexpr int32_t ats_toggle = 0x10144;
constexpr int32_t nav_toggle = 0x100C1;
constexpr int32_t apr_toggle = 0x100BC;
constexpr int32_t bc_toggle = 0x100C0;
constexpr int32_t yd_toggle = 0x10101;
constexpr int32_t alt_select_engage = 0x10237;
constexpr int32_t alt_select_release = 0x10238;
constexpr int32_t hdg_select_engage = 0x1023A;
constexpr int32_t hdg_select_release = 0x1023B;
constexpr int32_t lvl_engage = 0x10111;
constexpr int32_t lvl_release = 0x10119;
constexpr int32_t ias_select_engage = 0x10240;
constexpr int32_t ias_select_release = 0x10241;
constexpr int32_t mach_select_engage = 0x1023D;
constexpr int32_t mach_select_release = 0x1023E;
constexpr int32_t ias_up = 0x10168;
constexpr int32_t ias_down = 0x10169;
constexpr int32_t mach_up = 0x1017C;
constexpr int32_t mach_down = 0x1017D;
constexpr int32_t heading_up = 0x10157;
constexpr int32_t heading_down = 0x10158;
constexpr int32_t altitude_up = 0x10164;
constexpr int32_t altitude_down = 0x10165;
constexpr int32_t vertical_speed_up = 0x10166;
constexpr int32_t vertical_speed_down = 0x10167;
constexpr int32_t course_down = 0x1007E;
constexpr int32_t course_up = 0x1007F;
constexpr int32_t throttle_1_set = 0x1011C;     // value: lever position 0..16383
constexpr int32_t throttle_2_set = 0x1011D;
} // namespace sim::key
