#include "tree/TreeScan.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "common/files/SafeFile.h"
#include "tree/FolderNames.h"
#include "tree/FolderReader.h"
#include "tree/ListWriter.h"
#include "tree/TreeWalk.h"

namespace vant::tree {
namespace {

// The list is cut into pieces that the threads take one at a time: enough that neither thread
// waits long for the other, few enough that cutting costs nothing worth measuring.
constexpr std::size_t kWantedPieces = 64;
constexpr int kMostCuttingLevels = 3;

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// A folder below the root: either the folder and everything below it, or only its own line
// (when its subfolders are pieces of their own).
struct Piece {
  std::string hostPath;  // relative to the root, "/" between names
  bool lineOnly = false;
};

std::string dosPathOf(char drive, std::string_view hostPath) {
  std::string path{drive, ':', '\\'};
  for (char c : hostPath) path += c == '/' ? '\\' : c;
  return path;
}

bool isPseudoFileSystem(std::string_view name) {
  constexpr std::array<std::string_view, 4> kNames = {"proc", "sys", "dev", "run"};
  return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

bool isHostRoot(const std::filesystem::path& root) {
  std::error_code error;
  return std::filesystem::canonical(root, error) == "/";
}

// The subfolders of the root as pieces, cut further (a folder replaced by its own line and its
// subfolders) level by level until there are enough for two threads to share.
std::vector<Piece> cutIntoPieces(int rootFd, const FolderNames& top, bool skipPseudo) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < top.size(); ++i) {
    if (!(skipPseudo && isPseudoFileSystem(top[i]))) pieces.push_back({top[i], false});
  }
  FolderReader reader;
  FolderNames names;
  for (int level = 0; level < kMostCuttingLevels && pieces.size() < kWantedPieces; ++level) {
    std::vector<Piece> cut;
    bool grew = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      Piece& piece = pieces[i];
      if (piece.lineOnly || cut.size() + (pieces.size() - i) >= kWantedPieces) {
        cut.push_back(std::move(piece));
        continue;
      }
      const Fd folder(::openat(rootFd, piece.hostPath.c_str(),
                               O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (folder.get() < 0) continue;  // unreadable: left out, as the walk would leave it
      reader.read(folder.get(), names);
      grew = grew || !names.empty();
      cut.push_back({piece.hostPath, true});
      for (std::size_t n = 0; n < names.size(); ++n) {
        cut.push_back({piece.hostPath + '/' + names[n], false});
      }
    }
    pieces = std::move(cut);
    if (!grew) break;
  }
  return pieces;
}

void listPiece(const Piece& piece, int rootFd, char drive, TreeWalk& walk, ListWriter& out) {
  const std::string dosPath = dosPathOf(drive, piece.hostPath);
  if (!piece.lineOnly) {
    walk.listFolder(rootFd, piece.hostPath.c_str(), dosPath);
    return;
  }
  out.write(dosPath);
  out.write("\r\n");
}

// An unnamed file for the second thread's part; gone when closed.
Fd spillFile(const std::filesystem::path& folder) {
  Fd fd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  if (fd.get() >= 0) return fd;
  std::string pattern = (folder / ".vant-tree-XXXXXX").string();
  Fd named(::mkstemp(pattern.data()));
  if (named.get() >= 0) ::unlink(pattern.c_str());
  return named;
}

bool copyRange(int from, off_t offset, std::size_t length, int to) {
  while (length > 0) {
    const ssize_t n = ::copy_file_range(from, &offset, to, nullptr, length, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    length -= static_cast<std::size_t>(n);
  }
  // The kernel may refuse the pair of files; copy by hand then.
  std::array<char, 64 * 1024> buffer;
  while (length > 0) {
    const ssize_t n = ::pread(from, buffer.data(), std::min(length, buffer.size()), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w =
          files::writeToDisk(to, buffer.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w == 0) errno = ENOSPC;
      if (w <= 0) return false;
      done += w;
    }
    offset += n;
    length -= static_cast<std::size_t>(n);
  }
  return true;
}

// The front thread takes pieces from the start and writes them straight into the list; the
// back thread takes them from the end into its spill file. Where they meet, the list is the
// front's part followed by the back's pieces in order: the same list one thread would write.
class SharedPieces {
 public:
  explicit SharedPieces(std::size_t count) : back_(count) {}
  std::optional<std::size_t> takeFront() {
    const std::lock_guard lock(mutex_);
    if (front_ == back_) return std::nullopt;
    return front_++;
  }
  std::optional<std::size_t> takeBack() {
    const std::lock_guard lock(mutex_);
    if (front_ == back_) return std::nullopt;
    return --back_;
  }
  std::size_t meeting() const { return back_; }  // read after both threads are done

 private:
  std::mutex mutex_;
  std::size_t front_ = 0;
  std::size_t back_;
};

struct Extent {
  off_t offset = 0;
  std::size_t length = 0;
};

// errno tells why the list was not written.
bool listWithTwoThreads(const std::vector<Piece>& pieces, int rootFd,
                        const TreeScanRequest& request, Fd spill, ListWriter& out) {
  SharedPieces shared(pieces.size());
  std::vector<Extent> extents(pieces.size());
  int spillError = 0;
  std::thread back([&] {
    ListWriter spillOut(spill.get());
    TreeWalk walk(spillOut);
    while (const auto i = shared.takeBack()) {
      const std::size_t start = spillOut.written();
      listPiece(pieces[*i], rootFd, request.drive, walk, spillOut);
      extents[*i] = {static_cast<off_t>(start), spillOut.written() - start};
    }
    if (!spillOut.flush()) spillError = spillOut.error();
  });
  TreeWalk walk(out);
  while (const auto i = shared.takeFront()) listPiece(pieces[*i], rootFd, request.drive, walk, out);
  back.join();
  if (!out.flush()) return errno = out.error(), false;
  if (spillError != 0) return errno = spillError, false;
  for (std::size_t i = shared.meeting(); i < pieces.size(); ++i) {
    if (!copyRange(spill.get(), extents[i].offset, extents[i].length, request.outFd)) return false;
  }
  return true;
}

TreeScanResult written(bool ok) {
  return ok ? TreeScanResult::Listed : TreeScanResult::NotWritten;
}

TreeScanResult flushed(ListWriter& out) {
  if (out.flush()) return TreeScanResult::Listed;
  errno = out.error();
  return TreeScanResult::NotWritten;
}

}  // namespace

TreeScanResult scanTree(const TreeScanRequest& request) {
  const Fd root(::open(request.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (root.get() < 0) return TreeScanResult::RootUnreadable;
  ListWriter out(request.outFd);
  const std::string rootPath{request.drive, ':'};
  const bool skipPseudo = isHostRoot(request.root);
  if (request.threads < 2 && !skipPseudo) {
    TreeWalk(out).listBelow(root.get(), rootPath);
    return flushed(out);
  }
  FolderNames top;
  if (!FolderReader().read(root.get(), top)) return TreeScanResult::RootUnreadable;
  const std::vector<Piece> pieces = cutIntoPieces(root.get(), top, skipPseudo);
  if (request.threads >= 2 && pieces.size() >= 2) {
    if (Fd spill = spillFile(request.spillFolder); spill.get() >= 0) {
      return written(listWithTwoThreads(pieces, root.get(), request, std::move(spill), out));
    }
  }
  TreeWalk walk(out);
  for (const Piece& piece : pieces) listPiece(piece, root.get(), request.drive, walk, out);
  return flushed(out);
}

}  // namespace vant::tree
