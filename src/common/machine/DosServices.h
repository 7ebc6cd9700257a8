#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/VirtualPc.h"

namespace vant {

// The drive and file services. A drive argument is a text whose first character is the drive
// letter, in either case; where noted, an empty one means the current drive. A drive without a
// folder, or a folder that cannot be read, makes a service answer its "no" value.

// Whether the letter could be made the current drive; "" -> false. The current drive stays.
bool DRIVEVALID(pc::VirtualPc& pc, std::string_view drive);
// The character code of the last drive of the run of drives that starts at the current one.
int LASTDRIVE(pc::VirtualPc& pc);
// Whether the drive's current directory can be read; "" = the current drive.
bool DRIVEREADY(pc::VirtualPc& pc, std::string_view drive);
// Makes the drive current; "" or a letter without a drive changes nothing.
void SETDRIVE(pc::VirtualPc& pc, std::string_view drive);
// Changes the current directory (of the drive the path names); a failure changes nothing.
void CHANGEDIR(pc::VirtualPc& pc, std::string_view path);

// Directory search for files (never folders), with wildcards. A name or pattern that is empty
// or longer than 64 characters finds nothing.
bool FILEEXISTS(pc::VirtualPc& pc, std::string_view name);
int FILECOUNT(pc::VirtualPc& pc, std::string_view pattern);
// list[0] holds the pattern; the matching names go into list[1], list[2], ... in name order,
// each padded with blanks to 12 characters (a longer host name is kept whole). The list grows
// when it is too short for them; elements past the last match are left alone.
void FILENAMES(pc::VirtualPc& pc, std::vector<std::string>& list);

// The number of lines of a file: its carriage returns, plus one for a last line without one
// (line feeds at the very end skipped when looking); 0 for an empty file. -1 when the file
// cannot be read or the work buffer is smaller than 256 bytes.
int LINECOUNT(pc::VirtualPc& pc, std::string_view name, std::size_t workBufferBytes = 4096);

// Total and free bytes of the drive; "" = the current drive; 0 for no drive. A 32-bit count:
// larger disks show 2,147,483,647, as DOS showed them.
std::int32_t DISKTOTAL(pc::VirtualPc& pc, std::string_view drive);
std::int32_t DISKFREE(pc::VirtualPc& pc, std::string_view drive);

}  // namespace vant
