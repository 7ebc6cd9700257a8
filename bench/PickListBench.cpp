// The directory pick list over a tree list of 100,000 folders: opening it, one step of the
// highlight, and the memory its entries keep beside the file's size; the file list over a
// folder of 100,000 files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "common/forms/PickList.h"
#include "common/forms/PickListEntries.h"
#include "common/machine/Keys.h"
#include "pc/VirtualPc.h"

namespace {

using namespace vant;

constexpr int kFolders = 100'000;

// Hands the list the key `next` gives at each key poll that finds the keyboard empty.
class KeyFeed final : public pc::Backend {
 public:
  explicit KeyFeed(std::function<std::string()> next) : next_(std::move(next)) {}
  bool hasMouse() const override { return true; }
  void pump(pc::VirtualPc& pc, pc::PollKind kind) override {
    if (kind == pc::PollKind::Key && pc.keyboard().empty()) pc.keyboard().push(next_());
  }
  void idle(pc::VirtualPc&, std::chrono::nanoseconds) override {}
  void present(const pc::VirtualPc&) override {}
  void beep() override {}

 private:
  std::function<std::string()> next_;
};

// A folder of the benchmark's own, filled once and removed when the program ends.
class BenchFolder {
 public:
  BenchFolder(std::string_view name, void (*fill)(const std::filesystem::path&))
      : path_(std::filesystem::temp_directory_path() / name) {
    std::filesystem::create_directories(path_);
    fill(path_);
  }
  ~BenchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string twoDigits(int n) {
  return std::to_string(100 + n).substr(1);
}

// C:\Folder00\sub00\leaf00 ... as the scanner lists a tree 50 x 40 x 49 deep: 100,000 lines.
void writeTreeList(const std::filesystem::path& dir) {
  std::ofstream out(dir / "CDIRTREE.001", std::ios::binary);
  int lines = 0;
  for (int a = 0; a < 50 && lines < kFolders; ++a) {
    const std::string top = "C:\\Folder" + twoDigits(a);
    out << top << "\r\n";
    ++lines;
    for (int b = 0; b < 40 && lines < kFolders; ++b) {
      const std::string middle = top + "\\sub" + twoDigits(b);
      out << middle << "\r\n";
      ++lines;
      for (int c = 0; c < 49 && lines < kFolders; ++c, ++lines) {
        out << middle << "\\leaf" << twoDigits(c) << "\r\n";
      }
    }
  }
}

void writeManyFiles(const std::filesystem::path& dir) {
  for (int i = 0; i < kFolders; ++i) std::ofstream{dir / ("file" + std::to_string(i) + ".txt")};
}

const std::filesystem::path& treeListFolder() {
  static const BenchFolder folder("vant-picklist-bench", writeTreeList);
  return folder.path();
}

const std::filesystem::path& manyFilesFolder() {
  static const BenchFolder folder("vant-picklist-bench-files", writeManyFiles);
  return folder.path();
}

pc::VirtualPc machine(const std::filesystem::path& dir, std::function<std::string()> keys) {
  return pc::VirtualPc(std::make_unique<KeyFeed>(std::move(keys)),
                       pc::Clock::startingAt({2026, 12, 13, 9, 0, 0, 0}), dir);
}

// Opening the list up to its first key poll, and Esc.
void BM_DirectoryListOpen(benchmark::State& state) {
  auto pc = machine(treeListFolder(), [] { return std::string(key::kEscKey); });
  for (auto _ : state) {
    std::string result;
    PickList(pc, "C:", result, PickMode::Directories, 0, 8, 26, 21, 40);
  }
}
BENCHMARK(BM_DirectoryListOpen)->Unit(benchmark::kMillisecond);

// One pass of the list's loop with the Down key: after the first 12 the window scrolls at
// every step, which redraws every row.
void BM_DirectoryListStep(benchmark::State& state) {
  auto pc = machine(treeListFolder(), [&state] {
    return state.KeepRunning() ? key::extended(key::kDown) : std::string(key::kEscKey);
  });
  std::string result;
  PickList(pc, "C:", result, PickMode::Directories, 0, 8, 26, 21, 40);
}
BENCHMARK(BM_DirectoryListStep)->Unit(benchmark::kMicrosecond);

// The entries of the tree list, with the bytes they keep beside the file's.
void BM_DirectoryEntriesBuild(benchmark::State& state) {
  auto pc = machine(treeListFolder(), [] { return std::string(); });
  std::size_t held = 0;
  for (auto _ : state) {
    const PickEntries entries = buildPickEntries(pc, PickMode::Directories, "C:");
    held = entries.bytesHeld();
    benchmark::DoNotOptimize(held);
  }
  const auto fileBytes = std::filesystem::file_size(treeListFolder() / "CDIRTREE.001");
  state.counters["file_MB"] = static_cast<double>(fileBytes) / 1e6;
  state.counters["entries_MB"] = static_cast<double>(held) / 1e6;
  state.counters["entries_per_file"] = static_cast<double>(held) / static_cast<double>(fileBytes);
}
BENCHMARK(BM_DirectoryEntriesBuild)->Unit(benchmark::kMillisecond);

void BM_FileListOpen(benchmark::State& state) {
  auto pc = machine(manyFilesFolder(), [] { return std::string(key::kEscKey); });
  for (auto _ : state) {
    std::string result;
    PickList(pc, "C:", result, PickMode::Files, 0, 8, 40, 21, 12);
  }
}
BENCHMARK(BM_FileListOpen)->Unit(benchmark::kMillisecond);

}  // namespace
