#pragma once
#include <string>
#include <string_view>

#include "common/forms/PickEntries.h"
#include "pc/VirtualPc.h"

namespace vant {

// What a pick list offers; the values are those the callers pass.
enum class PickMode {
  Lines = 0,        // the lines of the page APP.DAT names
  Drives = 1,       // the drive letters
  Directories = 2,  // the folders of a drive, from its tree list file
  Files = 3,        // the files of a folder
};

// The list of the mode. path: for directories a text led by the drive letter, for files the
// folder ("C:\DOS", "C:"). An empty list means there is nothing to show: a drive that is not
// ready, no file, an empty or unreadable tree list, an unknown mode.
PickEntries buildPickEntries(pc::VirtualPc& pc, PickMode mode, std::string_view path);

// The window's caption.
std::string_view pickCaption(PickMode mode);

// What choosing the entry gives the caller.
std::string pickedResult(PickMode mode, std::string_view entry);

// The line of the line list for line number (1 to 20) and title.
std::string lineEntry(int number, std::string_view title);

}  // namespace vant
