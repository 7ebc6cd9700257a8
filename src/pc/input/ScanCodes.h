#pragma once

// The BIOS scan codes that follow the 0 of an extended key string.
namespace vant::pc::scan {

inline constexpr unsigned char kShiftTab = 15;
inline constexpr unsigned char kF1 = 59, kF8 = 66, kF10 = 68;
inline constexpr unsigned char kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                               kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr unsigned char kShiftF1 = 84, kCtrlF1 = 94, kCtrlF8 = 101, kAltF1 = 104;
inline constexpr unsigned char kAlt1 = 120, kAlt0 = 129;
// The first scan code of each letter row: Q, A and Z.
inline constexpr unsigned char kQ = 16, kA = 30, kZ = 44;

}  // namespace vant::pc::scan
