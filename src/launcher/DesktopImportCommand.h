#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "common/files/PageFile.h"
#include "launcher/DesktopImport.h"
#include "launcher/Installation.h"
#include "pc/dos/Dos.h"

namespace vant::launcher {

// The import rules of this machine: programs are found on PATH (one named by a full path is
// named by the drive that holds it when PATH does not find it), folders by the drive table.
// The rules refer to dos, which must outlive them.
ImportRules hostImportRules(const pc::dos::Dos& dos, const DosPlace& home);

// The pages of the desktop's applications that a new installation gets after its first page.
std::vector<files::PageFile> desktopPagesForInstallation(const ImportRules& rules);

// What --import-desktop was asked for.
struct ImportRequest {
  std::optional<std::string> category;  // one category only
  std::optional<int> page;              // the first page written goes here, titled or not
};

// vant --import-desktop: writes the pages into dir, the first onto request.page when given and
// the others onto untitled pages only, and tells out what went where. An unknown category or
// pages left without a place are told to err. Returns the exit status: 0 when every page
// found its place, 1 otherwise, 2 for an unknown category.
int importDesktop(const std::filesystem::path& dir, const ImportRules& rules,
                  const ImportRequest& request, std::ostream& out, std::ostream& err);

}  // namespace vant::launcher
