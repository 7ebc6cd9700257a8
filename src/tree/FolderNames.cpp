/*
 * Packs subfolder names end to end, each followed by a 0 byte, and sorts only their start offsets,
 * so sorting moves no text.
 */
#include "tree/FolderNames.h"

#include <algorithm>

#include "pc/dos/HostFolder.h"

namespace vant::tree {

void FolderNames::add(std::string_view name) {
  starts_.push_back(static_cast<std::uint32_t>(text_.size()));
  text_.append(name);
  text_.push_back('\0');
}

void FolderNames::sort() {
  std::sort(starts_.begin(), starts_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return pc::dos::nameOrderLess(text_.data() + a, text_.data() + b);
  });
}

}  // namespace vant::tree
