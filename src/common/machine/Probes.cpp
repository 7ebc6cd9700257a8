/*
 * Answers machine probes with fixed values for the processor, display, memory size and EMS
 * version, and with host facts for drives, mouse, printers and memory. EQUIPMENT decodes its three
 * counts from the equipment word that equipmentWord builds.
 */
#include "common/machine/Probes.h"

#include <sys/sysinfo.h>

#include <algorithm>

namespace vant {
namespace {

constexpr std::uint64_t kEmsPageBytes = 16 * 1024;
constexpr std::uint64_t kEmsMostPages = 2048;

struct HostMemory {
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;
};

HostMemory hostMemory() {
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) return {};
  // sysinfo counts memory in mem_unit units, and a unit of 0 is read as 1; a failed call gives
  // zero bytes and so zero pages.
  const std::uint64_t unit = info.mem_unit ? info.mem_unit : 1;
  return {info.totalram * unit, (info.freeram + info.bufferram) * unit};
}

int emsPages(std::uint64_t bytes) {
  // 16 KB pages capped at 2048: 8 GB of host memory is 524288 pages, reported as 2048.
  return static_cast<int>(std::min(bytes / kEmsPageBytes, kEmsMostPages));
}

}  // namespace

int CPUTYPE(pc::VirtualPc&) {
  return 386;
}

std::uint16_t equipmentWord(pc::VirtualPc& pc) {
  const auto& drives = pc.dos().drives();
  const int floppies = drives.has('A') + drives.has('B');
  std::uint16_t word = 0;
  // Bit 0 marks floppies present and bits 6-7 hold their count less one: A: and B: together give
  // 0x0041.
  if (floppies > 0) word |= 0x0001 | static_cast<std::uint16_t>((floppies - 1) << 6);
  word |= 0x0002;  // coprocessor
  if (pc.backend().hasMouse()) word |= 0x0004;
  word |= 0x0020;  // 80 x 25 colour text at start
  word |= static_cast<std::uint16_t>(pc.dos().printers().attached() << 14);
  return word;
}

int conventionalMemoryKb(pc::VirtualPc&) {
  return 640;
}

void EQUIPMENT(pc::VirtualPc& pc, int& floppies, int& printers, int& serialPorts) {
  const std::uint16_t word = equipmentWord(pc);
  floppies = ((word >> 6) & 3) + 1;
  printers = (word >> 14) & 3;
  serialPorts = (word >> 9) & 7;
}

int DISPLAYTYPE(pc::VirtualPc&) {
  return 7;
}

int VIDEOMEMORY(pc::VirtualPc&) {
  return 4;
}

int EMSPRESENT(pc::VirtualPc&) {
  return -1;
}

int EMSVERSION(pc::VirtualPc&) {
  return 400;
}

int EMSTOTALPAGES(pc::VirtualPc&) {
  return emsPages(hostMemory().totalBytes);
}

int EMSFREEPAGES(pc::VirtualPc&) {
  const HostMemory memory = hostMemory();
  // The min keeps free pages from exceeding total pages.
  return std::min(emsPages(memory.freeBytes), emsPages(memory.totalBytes));
}

bool PRINTERREADY(pc::VirtualPc& pc, int port) {
  const pc::printer::PrinterPort* p = pc.dos().printers().port(port);
  return p && p->ready();
}

}  // namespace vant
