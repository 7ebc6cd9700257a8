#include "pc/backends/headless/HeadlessBackend.h"

#include <fstream>
#include <thread>

#include "pc/RunStopped.h"
#include "pc/VirtualPc.h"
#include "pc/terminal/XtermKeys.h"
#include "pc/video/Cp437.h"
#include "pc/video/IndexedPng.h"
#include "pc/video/ScreenImage.h"

namespace vant::pc {
namespace {

using namespace std::chrono;

// Time as the script sees it: the virtual clock's own, or host time for the real clock.
std::int64_t scriptNowNs(const Clock& clock) {
  if (!clock.isVirtual())
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
  const DateTime t = clock.now();
  const auto days = sys_days{year{t.year} / month{static_cast<unsigned>(t.month)} /
                             day{static_cast<unsigned>(t.day)}};
  const auto at = days + hours{t.hour} + minutes{t.minute} + seconds{t.second} +
                  milliseconds{t.hundredths * 10};
  return duration_cast<nanoseconds>(at.time_since_epoch()).count();
}

bool folderHolds(const std::filesystem::path& dir, std::string_view name) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string have = entry.path().filename().string();
    if (have.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(have[i])) ==
             std::tolower(static_cast<unsigned char>(name[i]));
    }
    if (same && entry.is_regular_file(ec)) return true;
  }
  return false;
}

bool writeSnap(const VirtualPc& pc, const std::string& file) {
  if (file.ends_with(".png")) return writeIndexedPng(file, captureScreen(pc.video()));
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const std::string& line : readScreenUtf8(pc.video())) out << line << '\n';
  return static_cast<bool>(out.flush());
}

}  // namespace

HeadlessBackend::HeadlessBackend(std::vector<ScriptLine> script, Options options)
    : script_(std::move(script)), options_(std::move(options)), limit_(options_.timeoutSeconds) {}

void HeadlessBackend::pump(VirtualPc& pc, PollKind kind) {
  limit_.check();
  if (kind == PollKind::Tick) return;
  // A loop that reads only the mouse (waiting for a button to come up) is waiting too.
  mouseOnlyPolls_ = kind == PollKind::Mouse ? mouseOnlyPolls_ + 1 : 0;
  const bool mouseWait = mouseOnlyPolls_ >= 2;
  while (!waiting(pc) && next_ < script_.size()) {
    // A program that reads only the mouse while a button is held waits for it to come up.
    if (!step(pc, kind, mouseWait && pc.mouse().raw().buttons != 0)) return;
  }
  // The script has run out: the next time the program waits for a key, the run ends. A
  // Linux program that is only quiet is not waiting: it may be sleeping or writing.
  const bool inputWait = kind == PollKind::Key || kind == PollKind::TerminalRead || mouseWait;
  const bool finished = next_ >= script_.size() && !waiting(pc);
  if (finished && inputWait && pc.keyboard().empty() && !pc.mouse().clickPending()) {
    if (kind == PollKind::TerminalRead)
      throw RunStopped{0,
                       "vant: " + program_ + " waits for input that no script gives: the run ends"};
    throw RunStopped{0, {}};
  }
}

bool HeadlessBackend::waiting(const VirtualPc& pc) {
  // A click or a change of the buttons holds the script until a mouse read has seen it.
  if ((pc.mouse().clickPending() || pc.mouse().buttonsUnread()) && pc.mouse().present())
    return true;
  if (waitUntilNs_ && scriptNowNs(pc.clock()) >= *waitUntilNs_) waitUntilNs_.reset();
  return waitUntilNs_.has_value();
}

bool HeadlessBackend::step(VirtualPc& pc, PollKind kind, bool releaseWait) {
  const ScriptLine& line = script_[next_];
  const bool keyWanted =
      kind == PollKind::Key || kind == PollKind::TerminalRead || kind == PollKind::TerminalQuiet;
  // Keys go in when a program wants one, or waits for a button to come up: a user may type
  // with the other hand, and what the program does with such keys must be scriptable.
  const bool keyPoll = (keyWanted || releaseWait) && pc.keyboard().empty();
  // Lines that only look or let time pass run at the same moments, and during a release
  // wait even when a key is still unread.
  const bool looking = keyPoll || releaseWait;
  return std::visit(
      [&](const auto& action) -> bool {
        using T = std::decay_t<decltype(action)>;
        if constexpr (std::is_same_v<T, script::Move>) {
          pc.mouse().reportPosition(action.x, action.y);
        } else if constexpr (std::is_same_v<T, script::Press>) {
          pc.mouse().reportPosition(action.x, action.y);
          pc.mouse().reportButtons(action.buttons);
        } else if constexpr (std::is_same_v<T, script::Release>) {
          pc.mouse().reportButtons(0);
        } else if constexpr (std::is_same_v<T, script::Click>) {
          pc.mouse().reportPosition(action.x, action.y);
          pc.mouse().reportClick(action.buttons);
        } else if constexpr (std::is_same_v<T, script::Ctrl>) {
          // Ctrl belongs with the keys: it changes when the program next polls the keyboard,
          // so a key typed with it is read while it is still held.
          if (!keyWanted) return false;
          pc.keyboard().setCtrlHeld(action.down);
        } else if constexpr (std::is_same_v<T, script::Paste>) {
          if (!keyPoll) return false;
          if (pc.terminalInput().attached()) {
            pc.terminalInput().push(TerminalPaste{action.text});
            ++next_;
            return false;
          }
          // A program of the PC gets the characters of its code page as typed keys, a
          // keyboard's worth at a time.
          while (typed_ < action.text.size() && pc.keyboard().size() < KeyboardRing::kCapacity) {
            std::string_view rest = std::string_view(action.text).substr(typed_);
            const std::size_t before = rest.size();
            const auto code = unicodeToCp437(nextCodePoint(rest));
            typed_ += before - rest.size();
            if (code && *code >= 0x20) pc.keyboard().push(std::string(1, static_cast<char>(*code)));
          }
          if (typed_ >= action.text.size()) {
            typed_ = 0;
            ++next_;
          }
          return false;
        } else if constexpr (std::is_same_v<T, script::Key> || std::is_same_v<T, script::Type>) {
          if (!keyPoll) return false;
          if constexpr (std::is_same_v<T, script::Key>) {
            pc.keyboard().push(action.keys);
            ++next_;
            return false;  // one key per poll
          } else if constexpr (std::is_same_v<T, script::Type>) {
            pc.keyboard().push(action.text.substr(typed_, 1));
            if (++typed_ == action.text.size()) {
              typed_ = 0;
              ++next_;
            }
            return false;
          }
        } else {
          // Everything else waits for the program to wait for input.
          if (!looking) return false;
          if constexpr (std::is_same_v<T, script::Wait>) {
            waitUntilNs_ =
                scriptNowNs(pc.clock()) + static_cast<std::int64_t>(action.seconds * 1e9);
            ++next_;
            return true;
          } else if constexpr (std::is_same_v<T, script::Snap>) {
            if (!writeSnap(pc, action.file)) fail(line, "cannot write " + action.file);
          } else if constexpr (std::is_same_v<T, script::ExpectFile>) {
            if (folderHolds(options_.installDir, action.name) != action.present) {
              fail(line, action.present ? "file is missing" : "file is present");
            }
          } else if constexpr (std::is_same_v<T, script::ExpectBeeps>) {
            const int beeps = beeps_ - beepsExpected_;
            beepsExpected_ = beeps_;
            if (beeps != action.count) fail(line, std::to_string(beeps) + " beeps");
          }
        }
        ++next_;
        return true;
      },
      line.action);
}

void HeadlessBackend::idle(VirtualPc& pc, std::chrono::nanoseconds maxWait) {
  limit_.check();
  auto sleep = std::min<nanoseconds>(maxWait, milliseconds{20});
  if (waitUntilNs_ && !pc.clock().isVirtual()) {
    sleep = std::min<nanoseconds>(sleep, nanoseconds{*waitUntilNs_ - scriptNowNs(pc.clock())});
  }
  if (sleep > nanoseconds{0}) std::this_thread::sleep_for(sleep);
}

void HeadlessBackend::idleUntilReadable(VirtualPc& pc, int fd, std::chrono::nanoseconds maxWait) {
  limit_.check();
  // Short slices, so that the time limit and a quiet program are noticed.
  Backend::idleUntilReadable(pc, fd, std::min<nanoseconds>(maxWait, milliseconds{20}));
}

void HeadlessBackend::fail(const ScriptLine& line, const std::string& why) const {
  throw RunStopped{1, "script line " + std::to_string(line.number) + ": " + line.text + ": " + why};
}

}  // namespace vant::pc
