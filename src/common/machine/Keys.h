#pragma once
#include <string>
#include <string_view>

#include "pc/VirtualPc.h"
#include "pc/input/ScanCodes.h"

namespace vant {

// Key strings: "" no key, one character an ordinary key, character 0 + scan code an
// extended key.
namespace key {
inline constexpr char kEnter = 13, kEsc = 27, kBackspace = 8, kTab = 9;
inline constexpr std::string_view kEnterKey = "\r", kEscKey = "\x1b", kBackspaceKey = "\b",
                                  kTabKey = "\t";
using namespace pc::scan;
inline std::string extended(unsigned char scan) {
  return std::string{'\0', static_cast<char>(scan)};
}
// The scan code of an extended key string; 0 for an ordinary key or none.
inline unsigned char scanOf(std::string_view key) {
  return key.size() == 2 && key[0] == '\0' ? static_cast<unsigned char>(key[1]) : 0;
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
