#include "device/desktop_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

#include "device/device_session.h"
#include "device/dialog_controls.h"
#include "device/screen_message_box.h"
#include "device/soft_keys.h"
#include "platform/clock/host.h"
#include "platform/gdi/screen.h"
#include "platform/headless/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/dialog_host.h"
#include "platform/window/window.h"

namespace device {
namespace {

namespace host = platform::host;

// Frames are presented at most this often; input is looked at in between.
constexpr int kFrameMs = 16;

class Desktop {
 public:
  bool Open() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "pmdevice: cannot open a window: %s\n", SDL_GetError());
      return false;
    }
    width = platform::gdi::ScreenWidth();
    height = platform::gdi::ScreenHeight();
    // Small screens are doubled so a desktop shows them at a usable size.
    scale = width <= 240 ? 2 : 1;
    window = SDL_CreateWindow("pmdevice", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              width * scale, height * scale, 0);
    if (!window) return Fail();
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return Fail();
    // Screen words are 0x00RRGGBB: blue, green, red, unused in memory.
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                width, height);
    if (!texture) return Fail();
    waitCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    SDL_StartTextInput();
    // Animations draw and poll the clock without returning to the loop.
    host::SetFramePresenter([this] { Present(); });
    return true;
  }

  ~Desktop() {
    host::SetFramePresenter(nullptr);
    if (waitCursor) SDL_FreeCursor(waitCursor);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  // The message loop's idle moment: show the screen, then wait for input or
  // the next timer, whichever comes first.
  // Always answers true: it has waited for the next timer itself.
  bool Idle() {
    if (closed) {
      PostQuitMessage(0);
      return true;
    }
    Present();
    long untilTimer = host::MillisecondsUntilNextTimer();
    int wait = untilTimer < 0 ? 250 : static_cast<int>(std::min<long>(untilTimer, 250));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, std::max(wait, 1))) {
      Handle(event);
      while (SDL_PollEvent(&event)) Handle(event);
    }
    if (closed) PostQuitMessage(0);
    return true;
  }

 private:
  bool Fail() {
    std::fprintf(stderr, "pmdevice: cannot open a window: %s\n", SDL_GetError());
    return false;
  }

  void Present() {
    Uint32 now = SDL_GetTicks();
    if (now - lastFrame < static_cast<Uint32>(kFrameMs) && lastFrame != 0) return;
    lastFrame = now;
    SDL_UpdateTexture(texture, nullptr, platform::gdi::ScreenPixels(), width * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // The program's wait cursor (while it saves, say) shows over the screen.
    const bool wait = host::CursorIsWait();
    if (wait != waitShown && waitCursor) {
      SDL_SetCursor(wait ? waitCursor : SDL_GetDefaultCursor());
      waitShown = wait;
    }
  }

  // The keys a device has, and those of a keyboard its dialogs and edits
  // answer; everything that types a character comes as text input.
  static UINT DeviceKey(SDL_Keycode key) {
    switch (key) {
      case SDLK_LEFT:
        return VK_LEFT;
      case SDLK_RIGHT:
        return VK_RIGHT;
      case SDLK_UP:
        return VK_UP;
      case SDLK_DOWN:
        return VK_DOWN;
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        return VK_RETURN;
      // A dialog's keys, and the soft keys on F1 and F2 as the device has them.
      case SDLK_TAB:
        return VK_TAB;
      case SDLK_ESCAPE:
        return VK_ESCAPE;
      case SDLK_BACKSPACE:
        return VK_BACK;
      case SDLK_DELETE:
        return VK_DELETE;
      case SDLK_HOME:
        return VK_HOME;
      case SDLK_END:
        return VK_END;
      case SDLK_LSHIFT:
      case SDLK_RSHIFT:
        return VK_SHIFT;
      case SDLK_F1:
        return VK_TSOFT1;
      case SDLK_F2:
        return VK_TSOFT2;
      default:
        return 0;
    }
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        closed = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) lastFrame = 0;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          down = true;
          host::StylusDown(e.button.x / scale, e.button.y / scale);
        }
        break;
      case SDL_MOUSEMOTION:
        if (down) host::StylusMove(e.motion.x / scale, e.motion.y / scale);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && down) {
          down = false;
          host::StylusUp(e.button.x / scale, e.button.y / scale);
        }
        break;
      case SDL_KEYDOWN:
        if ((e.key.keysym.sym == SDLK_F1 || e.key.keysym.sym == SDLK_F2) && !DialogInUse()) {
          if (!e.key.repeat) PressTodaySoftKey(e.key.keysym.sym == SDLK_F1);
        } else if (UINT vk = DeviceKey(e.key.keysym.sym)) {
          host::KeyDown(vk);
        }
        break;
      case SDL_KEYUP:
        if (UINT vk = DeviceKey(e.key.keysym.sym)) host::KeyUp(vk);
        break;
      case SDL_TEXTINPUT:
        host::Text(platform::text::FromUtf8(e.text.text));
        break;
      default:
        break;
    }
  }

  // The Today screen draws its soft keys itself: F1 and F2 tap them, as
  // `softkey left|right` does in a script.
  static void PressTodaySoftKey(bool left) {
    if (auto at = TodaySoftKeyPoint(left)) {
      host::StylusDown(at->x, at->y);
      host::StylusUp(at->x, at->y);
    }
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0, scale = 1;
  bool down = false;
  bool closed = false;
  Uint32 lastFrame = 0;
  SDL_Cursor* waitCursor = nullptr;
  bool waitShown = false;
};

}  // namespace

int RunDesktop(DeviceSession& session) {
  Desktop desktop;
  if (!desktop.Open()) return 1;
  host::SetIdleHandler([&desktop] { return desktop.Idle(); });
  ScreenMessageBoxes boxes;  // a person answers them
  // The shell's own loop, as the device's: programs started from it run
  // their loops inside it and meet the same idle moments.
  MSG msg{};
  while (GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  host::SetIdleHandler(nullptr);
  session.Shutdown();
  return 0;
}

}  // namespace device
