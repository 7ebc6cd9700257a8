#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pc/Backend.h"
#include "pc/backends/WindowClose.h"
#include "pc/backends/sdl/DisplayLoss.h"
#include "pc/backends/sdl/SdlBeeper.h"
#include "pc/terminal/XtermKeyboard.h"
#include "pc/video/ScreenImage.h"

namespace vant::pc {

// The virtual PC in a desktop window: the screen scaled by the largest whole factor that
// fits, keys and the mouse from SDL events, the pointer drawn over the picture, the beep
// on the audio device. Between polls that find nothing it sleeps in SDL's event wait.
// On X it paints the window's own surface: no renderer, no texture, no GL stack. SDL's Wayland
// driver has no such surface: there the picture goes, unscaled, into a streaming texture that
// the GLES 2 renderer scales into the window.
class SdlBackend final : public Backend {
 public:
  // nullptr and an error text when no window can be opened.
  static std::unique_ptr<SdlBackend> open(std::string& error);
  SdlBackend() = default;  // an unopened window; use open()
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool hasMouse() const override { return true; }
  void pump(VirtualPc& pc, PollKind kind) override;
  void idle(VirtualPc& pc, std::chrono::nanoseconds maxWait) override;
  void idleUntilReadable(VirtualPc& pc, int fd, std::chrono::nanoseconds maxWait) override;
  void present(const VirtualPc& pc) override;
  void beep() override { beeper_.beep(); }
  void programStarted(std::string_view name) override;
  void linuxProgramStarted(std::string_view name) override;
  std::string clipboardText() override;
  void setClipboardText(std::string_view utf8) override;

 private:
  void handleKey(VirtualPc& pc, const SDL_KeyboardEvent& key);
  // A Linux program is in front: its keys as xterm sends them.
  void handleTerminalKey(VirtualPc& pc, const SDL_KeyboardEvent& key);
  void handleTerminalMouse(VirtualPc& pc, const SDL_Event& event);
  // Hands the program the keys read so far, ahead of what comes next.
  void forwardTerminalKeys(VirtualPc& pc);
  // Types the clipboard into a program of the PC, as much as its keyboard takes at a time.
  void typePendingPaste(VirtualPc& pc);
  void toggleFullscreen();
  void saveScreenshot(VirtualPc& pc);
  void showTitle();

  // How long an idle wait may sleep: at most maxWait, and no longer than blinking allows.
  int waitMs(std::chrono::nanoseconds maxWait) const;
  // Maps a window position to a screen pixel.
  void toScreen(int& x, int& y) const;
  // Where present() draws: the window's surface, or the renderer's frame of that height.
  SDL_Surface* drawingSurface(int height);
  // The frame's rows from `top` to `bottom` (exclusive) into the texture, then the window.
  void showFrame(int top, int bottom);

  DisplayLoss displayLoss_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // only where the window has no surface of its own
  SDL_Texture* texture_ = nullptr;
  SDL_Surface* frame_ = nullptr;  // the picture for the texture, one screen pixel a pixel
  SdlBeeper beeper_;
  ScreenImage textImage_;
  bool blinking_ = false;  // the text shown has blinking cells
  BlinkPhase shownBlinkPhase_ = BlinkPhase::Shown;
  std::vector<std::uint32_t> line_;  // one scaled row, reused
  // Where the last picture went in the window: whole-number scale and offset.
  int scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  // The last picture shown, to send the window only the rows that change.
  struct PointerPlace {
    bool shown = false;
    int x = 0, y = 0;
  };
  std::vector<std::uint8_t> shown_;
  int shownHeight_ = 0;
  PointerPlace shownPointer_;
  const SDL_Surface* shownSurface_ = nullptr;
  bool wholeWindow_ = true;  // exposed or resized: every pixel again
  std::vector<SDL_Rect> changedRows_;
  bool dropNextText_ = false;
  WindowClose close_;
  XtermKeyboard terminalKeys_;
  std::string pendingPaste_;  // PC keys of a paste still to type
};

}  // namespace vant::pc
