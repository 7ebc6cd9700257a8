#pragma once
#include <cstdint>

#include "pc/VirtualPc.h"

namespace vant {

// The machine probes. The virtual PC is a 386-class machine with a colour VGA; where the host
// has a real answer (drives, printer ports, mouse, memory) the probe gives it.

// 86, 286 or 386; later processors report 386.
int CPUTYPE(pc::VirtualPc& pc);
// The BIOS equipment word (interrupt 11h): floppy drives from the A: and B: drives, the
// coprocessor, the mouse, 80 x 25 colour text, no serial port, the attached printer ports.
std::uint16_t equipmentWord(pc::VirtualPc& pc);
// The conventional memory size in KB (interrupt 12h).
int conventionalMemoryKb(pc::VirtualPc& pc);
// Read from the equipment word: floppies = bits 6-7 plus 1, printers = bits 14-15, serial
// ports = bits 9-11.
void EQUIPMENT(pc::VirtualPc& pc, int& floppies, int& printers, int& serialPorts);
// 1-11; 7 = "VGA adapter/color monitor".
int DISPLAYTYPE(pc::VirtualPc& pc);
// 0 = no EGA/VGA-class adapter, 1-4 = 64-256 KB of display memory.
int VIDEOMEMORY(pc::VirtualPc& pc);

// An expanded-memory manager of version 4.0 whose pages are the host's memory, up to the
// 2048 pages (32 MB) that version can address.
int EMSPRESENT(pc::VirtualPc& pc);
int EMSVERSION(pc::VirtualPc& pc);
int EMSTOTALPAGES(pc::VirtualPc& pc);
int EMSFREEPAGES(pc::VirtualPc& pc);

// Whether printer port n (1 = LPT1) could take a job now; false outside 1-3.
bool PRINTERREADY(pc::VirtualPc& pc, int port);

}  // namespace vant
