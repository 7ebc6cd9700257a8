/*
 * Connects the virtual PC to an SDL window: open() picks the window's output path, pump() drains
 * SDL events each poll and routes keys, text and mouse either to the emulated keyboard and mouse
 * or, while a terminal input is attached, to terminal events, and present() turns the video's
 * indexed pixels into window colours, redrawing only changed rows. On X11 it draws straight into
 * the window surface; otherwise it draws into frame_ and copies that through texture_ on an
 * opengles2 renderer. present() records scale_, offsetX_ and offsetY_, which toScreen() then uses
 * to map window mouse positions back to screen pixels, so mouse mapping follows the last picture
 * drawn.
 */
#include "pc/backends/sdl/SdlBackend.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "pc/RunStopped.h"
#include "pc/VirtualPc.h"
#include "pc/backends/sdl/PointerSprite.h"
#include "pc/backends/sdl/ScreenshotFolder.h"
#include "pc/backends/sdl/SdlKeyMap.h"
#include "pc/video/IndexedPng.h"
#include "pc/video/Palette.h"

namespace vant::pc {
namespace {

// The emulated screen in pixels; text mode fills the same width with 8-pixel-wide, 16-pixel-high
// cells.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Blinking text shows for a quarter second, then hides for one: about twice a second.
constexpr Uint32 kBlinkHalfMs = 250;

// At 600 ms, 600 / 250 = 2, even, so Shown; at 800 ms, 3, odd, so Hidden.
BlinkPhase blinkPhaseNow() {
  return (SDL_GetTicks() / kBlinkHalfMs) % 2 == 0 ? BlinkPhase::Shown : BlinkPhase::Hidden;
}

// Any other button, such as a side button, gives 0, so it changes no button state and is never
// counted as a click.
int mouseButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

// SDL's own reason, or what was tried where SDL gives none.
std::string windowFailure(const std::string& tried) {
  const char* reason = SDL_GetError();
  return std::string("cannot open a window: ") + (reason && *reason ? reason : tried);
}

}  // namespace

// Returns null with error set on any failure; the half-built backend is then destroyed, and its
// destructor frees what it already holds.
std::unique_ptr<SdlBackend> SdlBackend::open(std::string& error) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) {
    error = "no display to open a window on: start vant from a desktop session, or use --headless";
    return nullptr;
  }
  // Xlib sets a UTF-8 window title only under a UTF-8 character locale.
  const char* ctype = std::setlocale(LC_CTYPE, "");
  // An empty name takes the locale from the environment; if that fails or is not UTF-8, C.UTF-8 is
  // tried, and a failure there is ignored.
  if (!ctype || (!std::strstr(ctype, "UTF-8") && !std::strstr(ctype, "utf8")))
    std::setlocale(LC_CTYPE, "C.UTF-8");
  // A first choice before SDL_Init; it is replaced below once the driver in use is known.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    error =
        windowFailure(asked && *asked ? "the " + std::string(asked) + " video driver did not start"
                                      : std::string("no video driver started"));
    return nullptr;
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  // Where the driver hands out plain memory for the window (X11), no GL stack: it would cost
  // some 100 MB and 80 ms before the first frame. SDL's Wayland driver has none: its window
  // surface is always a texture of a GL renderer, and the GLES 2 one is the lighter.
  // Where the driver hands out plain memory for the window (X11), no GL stack: it would cost
  // some 100 MB and 80 ms before the first frame. SDL's Wayland driver has none: a GL renderer
  // it must be, the GLES 2 one the lighter, with one screen-sized texture.
  const bool plainSurface = driver == "x11";
  // Keeps SDL from backing the window surface with a renderer of its own, so on X11 the surface is
  // plain memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, plainSurface ? "software" : "opengles2");
  auto backend = std::make_unique<SdlBackend>();
  int scale = 1;
  SDL_Rect usable;
  // A 1920x1080 usable area gives min(1920 / 640 = 3, (1080 - 48) / 480 = 2) = 2, so a 1280x960
  // window; a failed query leaves scale at 1.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // Leave room for the window's frame.
    scale = std::max(1, std::min(usable.w / kWidth, (usable.h - 48) / kHeight));
  }
  // Cleared so windowFailure reports only an error set by the call below, not one left over from
  // earlier.
  SDL_ClearError();
  backend->window_ =
      SDL_CreateWindow("Orvaldex VANT", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       kWidth * scale, kHeight * scale, SDL_WINDOW_RESIZABLE);
  if (!backend->window_) {
    error = windowFailure("the " + driver + " video driver made no window");
    return nullptr;
  }
  SDL_ClearError();
  if (plainSurface && !SDL_GetWindowSurface(backend->window_)) {
    error = windowFailure("the " + driver + " video driver gave the window no surface");
    return nullptr;
  }
  if (!plainSurface) {
    // Index -1 takes the first renderer that fits, which the hint above narrows to opengles2.
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, 0);
    if (!backend->renderer_) {
      error = windowFailure("the " + driver + " video driver's window took no opengles2 renderer");
      return nullptr;
    }
    // Mouse positions come scaled back to screen pixels.
    SDL_RenderSetIntegerScale(backend->renderer_, SDL_TRUE);
  }
  // Needs the window to exist, since the X connection is taken from it.
  backend->displayLoss_.watch(backend->window_);
  // The host cursor is hidden; in graphics mode present() draws the arrow into the picture itself.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  return backend;
}

// The texture and frame go before the renderer, the renderer before the window, and SDL_Quit comes
// last.
SdlBackend::~SdlBackend() {
  // Taking a window down waits for the server's answer, which a lost connection never brings:
  // then the end of the process takes it down.
  if (displayLoss_.happened()) return;
  if (texture_) SDL_DestroyTexture(texture_);
  if (frame_) SDL_FreeSurface(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

// Both tell close_ which program is in front, differing only in the flag passed, and retitle the
// window from close_.
void SdlBackend::programStarted(std::string_view name) {
  close_.programInFront(name, false);
  showTitle();
}

void SdlBackend::linuxProgramStarted(std::string_view name) {
  close_.programInFront(name, true);
  showTitle();
}

void SdlBackend::showTitle() {
  SDL_SetWindowTitle(window_, close_.title().c_str());
}

// Drains every queued event, then once per call: ends the run if the display was lost, forwards
// gathered terminal keys, types pending paste, reports quick clicks, syncs Ctrl, and redraws only
// when something visible changed.
void SdlBackend::pump(VirtualPc& pc, PollKind) {
  bool redraw = false;
  int pressed = 0;
  int released = 0;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        // When close_ does not end the run for this request, the title is refreshed, since close_
        // supplies it.
        if (close_.closeRequested(WindowClose::Clock::now())) throw RunStopped{0, {}};
        showTitle();
        break;
      case SDL_KEYDOWN:
        handleKey(pc, event.key);
        break;
      case SDL_TEXTINPUT: {
        if (pc.terminalInput().attached()) {
          terminalKeys_.text(event.text.text);
          break;
        }
        // handleKey already pushed a PC key for the key that produced this text; the flag drops
        // just this one text event so it is not typed twice.
        if (dropNextText_) {
          dropNextText_ = false;
          break;
        }
        for (char key : pcKeysForText(event.text.text)) pc.keyboard().push(std::string(1, key));
        break;
      }
      case SDL_MOUSEWHEEL:
        handleTerminalMouse(pc, event);
        break;
      case SDL_MOUSEMOTION: {
        handleTerminalMouse(pc, event);
        int x = event.motion.x, y = event.motion.y;
        toScreen(x, y);
        pc.mouse().reportPosition(x, y);
        // Motion alone needs a redraw only while the drawn pointer is showing.
        redraw |= pc.mouse().pointerVisible();
        break;
      }
      case SDL_MOUSEBUTTONDOWN: {
        int x = event.button.x, y = event.button.y;
        toScreen(x, y);
        // The position is reported before the button, so the press lands where the click happened.
        pc.mouse().reportPosition(x, y);
        handleTerminalMouse(pc, event);
        // The middle button pastes, here as typed keys.
        if (event.button.button == SDL_BUTTON_MIDDLE && !pc.terminalInput().attached())
          pendingPaste_ += pcKeysForText(clipboardText());
        pressed |= mouseButtonBit(event.button.button);
        pc.mouse().reportButtons(pc.mouse().raw().buttons | mouseButtonBit(event.button.button));
        break;
      }
      case SDL_MOUSEBUTTONUP:
        handleTerminalMouse(pc, event);
        released |= mouseButtonBit(event.button.button);
        pc.mouse().reportButtons(pc.mouse().raw().buttons & ~mouseButtonBit(event.button.button));
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          redraw = wholeWindow_ = true;
        break;
      default:
        break;
    }
  }
  if (displayLoss_.happened()) throw RunStopped{0, "vant: the window's X connection is lost"};
  if (close_.expire(WindowClose::Clock::now())) showTitle();
  forwardTerminalKeys(pc);
  typePendingPaste(pc);
  // A press and release between two reads must still be seen once.
  if (const int clicked = pressed & released)
    pc.mouse().reportClick(pc.mouse().raw().buttons | clicked);
  // Read from SDL's modifier state rather than from events, so it is correct after every pump.
  pc.keyboard().setCtrlHeld(SDL_GetModState() & KMOD_CTRL);
  // A blink turn needs a redraw even when no event came.
  if (blinking_ && blinkPhaseNow() != shownBlinkPhase_) redraw = true;
  if (redraw) present(pc);
}

void SdlBackend::handleKey(VirtualPc& pc, const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  const Uint16 mod = key.keysym.mod;
  // Cleared on every key so a flag left by an earlier key cannot eat unrelated text.
  dropNextText_ = false;
  // Alt+Enter is taken here before anything else, even while a terminal is attached.
  if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT)) {
    toggleFullscreen();
    return;
  }
  if (pc.terminalInput().attached()) {
    handleTerminalKey(pc, key);
    return;
  }
  if (sym == SDLK_INSERT && (mod & KMOD_SHIFT)) {
    pendingPaste_ += pcKeysForText(clipboardText());
    return;
  }
  if (sym == SDLK_F12) {
    saveScreenshot(pc);
    return;
  }
  if (sym == SDLK_NUMLOCKCLEAR) {
    pc.keyboard().setNumLock(!pc.keyboard().numLock());
    return;
  }
  if (auto pcKey = pcKeyForSdlKey(sym, mod, pc.keyboard().numLock())) {
    pc.keyboard().push(*pcKey);
    dropNextText_ = keyAlsoTypesText(sym, mod);
  }
}

void SdlBackend::handleTerminalKey(VirtualPc& pc, const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  const Uint16 mod = key.keysym.mod;
  // Shift held with neither Ctrl nor Alt.
  const bool shiftOnly = (mod & KMOD_SHIFT) && !(mod & (KMOD_CTRL | KMOD_ALT));
  // The program has F12; Shift+F12 takes the screenshot here, Shift+Insert pastes and
  // Shift+PgUp/PgDn scroll back, as in xterm.
  std::optional<TerminalEvent> own;
  if (shiftOnly && sym == SDLK_F12) {
    saveScreenshot(pc);
    return;
  }
  if (shiftOnly && sym == SDLK_INSERT) own = TerminalPaste{clipboardText()};
  if (shiftOnly && sym == SDLK_PAGEUP) own = TerminalScroll{1};
  if (shiftOnly && sym == SDLK_PAGEDOWN) own = TerminalScroll{-1};
  if (own) {
    // Keys gathered so far go first, so the paste or scroll keeps its place after them.
    forwardTerminalKeys(pc);
    pc.terminalInput().push(std::move(*own));
    return;
  }
  if (sym == SDLK_NUMLOCKCLEAR) {
    pc.keyboard().setNumLock(!pc.keyboard().numLock());
    return;
  }
  // Chords collect in terminalKeys_ and reach the program in forwardTerminalKeys, at the latest at
  // the end of the pump.
  if (auto chord = terminalChordForSdlKey(sym, mod, pc.keyboard().numLock()))
    terminalKeys_.press(*chord);
}

void SdlBackend::forwardTerminalKeys(VirtualPc& pc) {
  terminalKeys_.endOfEvents();
  while (!terminalKeys_.empty()) {
    const TerminalKey key = terminalKeys_.pop();
    // Keys typed after the program ended are its interpreter's no more.
    if (pc.terminalInput().attached() && !pc.terminalInput().push(key)) pc.beep();
  }
}

void SdlBackend::handleTerminalMouse(VirtualPc& pc, const SDL_Event& event) {
  if (!pc.terminalInput().attached() || pc.video().mode() != VideoMode::Text) return;
  const Uint16 mod = SDL_GetModState();
  TerminalMouse mouse;
  mouse.shift = mod & KMOD_SHIFT;
  mouse.alt = mod & KMOD_ALT;
  mouse.ctrl = mod & KMOD_CTRL;
  int x = 0, y = 0;
  switch (event.type) {
    case SDL_MOUSEWHEEL:
      if (event.wheel.y == 0) return;
      // Wheel events carry no position, so the pointer's current place is used.
      SDL_GetMouseState(&x, &y);
      mouse.kind =
          event.wheel.y > 0 ? TerminalMouse::Kind::WheelUp : TerminalMouse::Kind::WheelDown;
      break;
    case SDL_MOUSEMOTION:
      x = event.motion.x, y = event.motion.y;
      mouse.kind = TerminalMouse::Kind::Motion;
      // Terminal numbering is left 1, middle 2, right 3, unlike mouseButtonBit; with several held,
      // left wins, then middle.
      mouse.button = (event.motion.state & SDL_BUTTON_LMASK)   ? 1
                     : (event.motion.state & SDL_BUTTON_MMASK) ? 2
                     : (event.motion.state & SDL_BUTTON_RMASK) ? 3
                                                               : 0;
      break;
    default: {
      x = event.button.x, y = event.button.y;
      mouse.kind = event.type == SDL_MOUSEBUTTONDOWN ? TerminalMouse::Kind::Press
                                                     : TerminalMouse::Kind::Release;
      const Uint8 b = event.button.button;
      mouse.button = b == SDL_BUTTON_LEFT     ? 1
                     : b == SDL_BUTTON_MIDDLE ? 2
                     : b == SDL_BUTTON_RIGHT  ? 3
                                              : 0;
      // Buttons with no terminal number send nothing.
      if (mouse.button == 0) return;
      break;
    }
  }
  toScreen(x, y);
  // Screen pixel (100, 40) gives row 40 / 16 + 1 = 3 and column 100 / 8 + 1 = 13; positions in the
  // margins clamp to the edge cells.
  mouse.row = std::clamp(y / 16 + 1, 1, TextScreen::kRows);
  mouse.column = std::clamp(x / 8 + 1, 1, TextScreen::kColumns);
  // Pending keys go first so the mouse event keeps its order after them.
  forwardTerminalKeys(pc);
  pc.terminalInput().push(mouse);
}

void SdlBackend::typePendingPaste(VirtualPc& pc) {
  std::size_t typed = 0;
  // One character at a time until the paste is typed, the ring is full or a push fails; the rest
  // waits for later pumps, so a long paste goes in as the program reads keys.
  while (typed < pendingPaste_.size() && pc.keyboard().size() < KeyboardRing::kCapacity &&
         pc.keyboard().push(pendingPaste_.substr(typed, 1)))
    ++typed;
  pendingPaste_.erase(0, typed);
}

std::string SdlBackend::clipboardText() {
  char* text = SDL_GetClipboardText();
  // SDL hands back an allocated string the caller must free; null becomes empty.
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

void SdlBackend::setClipboardText(std::string_view utf8) {
  SDL_SetClipboardText(std::string(utf8).c_str());
}

void SdlBackend::toggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlBackend::saveScreenshot(VirtualPc& pc) {
  const auto folder = screenshotFolder();
  std::error_code ec;
  // A failure to create the folder is ignored here; the write below then fails.
  std::filesystem::create_directories(folder, ec);
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // Local time to the second, so two shots within one second share a name.
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  if (writeIndexedPng(folder / ("vant-" + std::string(stamp) + ".png"), captureScreen(pc.video())))
    pc.beep();
}

int SdlBackend::waitMs(std::chrono::nanoseconds maxWait) const {
  // Rounds up, so a wait of 1 ns becomes 1 ms rather than 0.
  long long ms = std::chrono::ceil<std::chrono::milliseconds>(maxWait).count();
  // Blinking text wakes the wait when it turns.
  if (blinking_) ms = std::min<long long>(ms, kBlinkHalfMs - SDL_GetTicks() % kBlinkHalfMs);
  // At least 1 ms and at most one second, so the caller's loop runs at least once a second.
  return static_cast<int>(std::clamp<long long>(ms, 1, 1000));
}

void SdlBackend::idle(VirtualPc&, std::chrono::nanoseconds maxWait) {
  // Returns at the first event without taking it; pump() takes it.
  SDL_WaitEventTimeout(nullptr, waitMs(maxWait));
}

void SdlBackend::toScreen(int& x, int& y) const {
  // Undoes present()'s placement with its last values: with scale 2 and offsetX 160, window x 261
  // gives (261 - 160) / 2 = 50; margin positions can come out negative.
  x = (x - offsetX_) / scale_;
  y = (y - offsetY_) / scale_;
}

void SdlBackend::idleUntilReadable(VirtualPc&, int fd, std::chrono::nanoseconds maxWait) {
  // Events already queued return at once, with no thread started.
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  // SDL waits on its own events only: a watcher thread turns the terminal becoming readable
  // into one, so that both wake the wait and neither needs polling in slices.
  const int stop = eventfd(0, EFD_CLOEXEC);
  // Without an eventfd it returns without waiting; the caller's loop simply polls again.
  if (stop < 0) return;
  std::thread watcher([fd, stop] {
    pollfd watch[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
    // A wake from stop alone pushes no event; a hang-up or error on fd wakes the wait like
    // readable data.
    if (poll(watch, 2, -1) > 0 && (watch[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      SDL_Event wake{};
      wake.type = SDL_USEREVENT;
      SDL_PushEvent(&wake);
    }
  });
  SDL_WaitEventTimeout(nullptr, waitMs(maxWait));
  const std::uint64_t one = 1;
  (void)!write(stop, &one, sizeof one);
  watcher.join();
  close(stop);
}

// On X11 the window surface is drawn on directly. Otherwise frame_ and texture_ are remade
// whenever the height changes between text and graphics; null comes back if the texture could not
// be made.
SDL_Surface* SdlBackend::drawingSurface(int height) {
  if (!renderer_) return SDL_GetWindowSurface(window_);
  if (!frame_ || frame_->h != height) {
    if (texture_) SDL_DestroyTexture(texture_);
    if (frame_) SDL_FreeSurface(frame_);
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, height, 32, SDL_PIXELFORMAT_XRGB8888);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kWidth, height);
    // The renderer then scales the picture to the window and maps mouse positions back to these
    // pixels.
    SDL_RenderSetLogicalSize(renderer_, kWidth, height);
    // New surfaces hold nothing yet, so the next picture must be drawn whole.
    wholeWindow_ = true;
  }
  return texture_ ? frame_ : nullptr;
}

void SdlBackend::showFrame(int top, int bottom) {
  // Only the changed rows are uploaded, but the whole texture is drawn again, the clear painting
  // the letterbox black.
  if (bottom > top) {
    const SDL_Rect rows{0, top, kWidth, bottom - top};
    SDL_UpdateTexture(texture_, &rows,
                      static_cast<const std::uint8_t*>(frame_->pixels) +
                          static_cast<std::ptrdiff_t>(top) * frame_->pitch,
                      frame_->pitch);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void SdlBackend::present(const VirtualPc& pc) {
  const Video& video = pc.video();
  SDL_Surface* surface =
      drawingSurface(video.mode() == VideoMode::Graphics ? kHeight : TextScreen::kRows * 16);
  // The drawing below writes four bytes per pixel and handles no other format.
  if (!surface || surface->format->BytesPerPixel != 4) return;
  const bool graphics = video.mode() == VideoMode::Graphics;
  const std::uint8_t* source;
  int height;
  // Reset each time; only text mode can set it again.
  blinking_ = false;
  if (graphics) {
    source = video.framebuffer().pixels().data();
    height = kHeight;
  } else {
    const TextScreen& text = video.textScreen();
    shownBlinkPhase_ = blinkPhaseNow();
    // renderTextScreen reports whether any cell blinks, which decides whether pump and waitMs
    // track the blink phase.
    blinking_ = renderTextScreen(text, video.unicodeFont(), textImage_, shownBlinkPhase_);
    // The text cursor: an underline in the cell's colour, as the adapter drew it.
    if (text.cursorVisible()) {
      const int row = std::clamp(text.cursorRow(), 1, TextScreen::kRows);
      const int column = std::clamp(text.cursorColumn(), 1, TextScreen::kColumns);
      const TextCell cell = text.cell(row, column);
      // Pixel rows 13 and 14 of the cell: cursor row 2 fills y = 29 and 30.
      for (int y = (row - 1) * 16 + 13; y <= (row - 1) * 16 + 14; ++y) {
        std::fill_n(&textImage_.pixels[static_cast<std::size_t>(y) * kWidth + (column - 1) * 8], 8,
                    cell.fg);
      }
    }
    source = textImage_.pixels.data();
    height = textImage_.height;
  }
  std::array<std::uint32_t, 16> colours;
  for (int i = 0; i < 16; ++i) {
    const Rgb c = kDefaultPalette[static_cast<std::size_t>(i)];
    colours[i] = SDL_MapRGB(surface->format, c.r, c.g, c.b);
  }
  // The largest whole factor that fits, centred; the rest of the window black.
  const int scale = std::max(1, std::min(surface->w / kWidth, surface->h / height));
  const int offsetX = std::max(0, (surface->w - kWidth * scale) / 2);
  const int offsetY = std::max(0, (surface->h - height * scale) / 2);
  // Only the rows that changed since the last picture go to the window, unless its surface or
  // the picture's place in it did.
  const bool whole = wholeWindow_ || surface != shownSurface_ || scale != scale_ ||
                     offsetX != offsetX_ || offsetY != offsetY_ || height != shownHeight_;
  wholeWindow_ = false;
  shownSurface_ = surface;
  shownHeight_ = height;
  scale_ = scale, offsetX_ = offsetX, offsetY_ = offsetY;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  // Clipped to the surface when the window is narrower than the picture.
  const int outWidth = std::min(surface->w - offsetX_, kWidth * scale_);
  line_.resize(static_cast<std::size_t>(kWidth) * scale_);
  if (whole) {
    // Black around the picture: whole rows above and below, margins beside it.
    const auto clearRow = [&](int y, int from, int to) {
      if (to > from)
        std::memset(base + static_cast<std::ptrdiff_t>(y) * surface->pitch + from * 4, 0,
                    static_cast<std::size_t>(to - from) * 4);
    };
    for (int y = 0; y < surface->h; ++y) {
      if (y < offsetY_ || y >= offsetY_ + height * scale_)
        clearRow(y, 0, surface->w);
      else {
        clearRow(y, 0, offsetX_);
        clearRow(y, offsetX_ + outWidth, surface->w);
      }
    }
  }
  const PointerPlace pointer{graphics && pc.mouse().pointerVisible(), pc.mouse().raw().x,
                             pc.mouse().raw().y};
  const auto underPointer = [](const PointerPlace& p, int y) {
    return p.shown && y >= p.y && y < p.y + PointerSprite::kHeight;
  };
  // shown_ keeps the last indexed picture drawn, for row-by-row comparison.
  shown_.resize(static_cast<std::size_t>(kWidth) * kHeight);
  changedRows_.clear();
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = source + static_cast<std::ptrdiff_t>(y) * kWidth;
    std::uint8_t* was = shown_.data() + static_cast<std::ptrdiff_t>(y) * kWidth;
    // Rows under the pointer now or at the last picture are always redrawn, so the arrow's old
    // place is repaired.
    if (!whole && !underPointer(pointer, y) && !underPointer(shownPointer_, y) &&
        std::memcmp(in, was, kWidth) == 0)
      continue;
    std::memcpy(was, in, kWidth);
    for (int x = 0; x < kWidth; ++x)
      std::fill_n(&line_[static_cast<std::size_t>(x) * scale_], scale_, colours[in[x] & 0x0F]);
    // The pointer goes over the picture only, never into the framebuffer.
    const int r = y - pointer.y;
    if (underPointer(pointer, y)) {
      // Columns past the screen's right edge are cut off.
      for (int c = 0; c < 16 && pointer.x + c < kWidth; ++c) {
        const auto bit = static_cast<std::uint16_t>(0x8000 >> c);
        const bool outline = kArrowPointer.outline[r] & bit, fill = kArrowPointer.fill[r] & bit;
        if (outline || fill)
          std::fill_n(&line_[static_cast<std::size_t>(pointer.x + c) * scale_], scale_,
                      colours[outline ? 0 : 15]);
      }
    }
    const int top = offsetY_ + y * scale_;
    // Rows below the surface's bottom edge are dropped.
    const int rows = std::min(scale_, surface->h - top);
    for (int k = 0; k < rows; ++k) {
      std::memcpy(base + static_cast<std::ptrdiff_t>(top + k) * surface->pitch +
                      static_cast<std::ptrdiff_t>(offsetX_) * 4,
                  line_.data(), static_cast<std::size_t>(outWidth) * 4);
    }
    // Neighbouring rows go as one rectangle.
    if (!changedRows_.empty() && changedRows_.back().y + changedRows_.back().h == top)
      changedRows_.back().h += rows;
    else if (rows > 0)
      changedRows_.push_back(SDL_Rect{offsetX_, top, outWidth, rows});
  }
  shownPointer_ = pointer;
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // The renderer path uploads one span from the first to the last changed row; the surface path
  // hands the separate rectangles to SDL.
  if (renderer_) {
    if (whole)
      showFrame(0, surface->h);
    else if (!changedRows_.empty())
      showFrame(changedRows_.front().y, changedRows_.back().y + changedRows_.back().h);
  } else if (whole)
    SDL_UpdateWindowSurface(window_);
  else if (!changedRows_.empty())
    SDL_UpdateWindowSurfaceRects(window_, changedRows_.data(),
                                 static_cast<int>(changedRows_.size()));
}

}  // namespace vant::pc
