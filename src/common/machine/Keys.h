#pragma once
#include <string>
#include <string_view>

#include "pc/VirtualPc.h"

namespace vant {

// Key strings: "" no key, one character an ordinary key, character 0 + scan code an
// extended key.
namespace key {
inline constexpr char kEnter = 13, kEsc = 27, kBackspace = 8, kTab = 9;
inline constexpr unsigned char kF1 = 59, kF8 = 66, kCtrlF1 = 94, kCtrlF8 = 101;
inline constexpr unsigned char kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                               kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline std::string extended(unsigned char scan) {
  return std::string{'\0', static_cast<char>(scan)};
}
}  // namespace key

// Reads a key without waiting: "" when none is there.
std::string readKey(pc::VirtualPc& pc);
// Waits until n keys have been typed and returns their strings joined.
std::string waitKeys(pc::VirtualPc& pc, int n);
// Upper-cases the ASCII letters of an ordinary key; extended keys stay as they are.
std::string upperKey(std::string_view key);

// The keys are the next ones read, before any typed key: a whole command line for the
// interpreter, up to 127 characters and its Enter. A longer one beeps and stuffs nothing.
void STUFFKEYS(pc::VirtualPc& pc, std::string_view keys);
void NUMLOCKON(pc::VirtualPc& pc);
void NUMLOCKOFF(pc::VirtualPc& pc);
bool CTRLDOWN(pc::VirtualPc& pc);
void WAITTICKS(pc::VirtualPc& pc, int n);

}  // namespace vant
