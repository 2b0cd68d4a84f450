/*
 * Runs Pelmora.dll inside a simulated Today screen. The constructor boots the device, installs the
 * library and its ini in a fresh folder, creates the parent window and calls the library's entry,
 * which makes the item window. Poll then sizes that window from the shared record, while
 * ParentProc answers requests for colours and wallpaper. Stylus gestures go through Play as queued
 * steps, so a later step can still run while an earlier one is waiting in a nested message loop.
 * Pixel checks read the captured screen, shifted by itemTop.
 */
#include "tests/plugin/today_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "platform/clock/host.h"
#include "platform/files/host.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"
#include "platform/headless/host.h"
#include "platform/modules/modules.h"
#include "platform/text/utf8.h"
#include "platform/window/window.h"

namespace {

constexpr char16_t kParentClass[] = u"TestTodayScreen";
constexpr char16_t kModulePath[] = u"\\Program Files\\Pelmora\\Pelmora.dll";

// ParentProc receives no host pointer, so it finds the options here. The constructor points this
// at its own member and the destructor clears it, which allows one live TodayHost at a time.
// ParentProc does not test for null, so the parent window must be gone before this is cleared.
TodayHostOptions* current = nullptr;
int watermarks = 0;

// Drawn through a bitmap: one blit instead of a call per pixel.
void PaintPatternedWallpaper(HDC dc, const RECT& rc) {
  const int w = rc.right - rc.left;
  const int h = rc.bottom - rc.top;
  if (w <= 0 || h <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  // A negative height makes the rows run from the top down, so row y of the buffer is row y of the
  // pattern.
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return;
  auto* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const COLORREF c = current->wallpaperAt(x, y);
      // COLORREF keeps red in the low byte, while a 32-bit DIB pixel keeps blue there. RGB(200, 0,
      // 0) is 0x0000C8 as a COLORREF and has to be stored as 0xC80000.
      pixels[static_cast<std::size_t>(y) * w + x] = (static_cast<DWORD>(GetRValue(c)) << 16) |
                                                    (static_cast<DWORD>(GetGValue(c)) << 8) |
                                                    GetBValue(c);
    }
  }
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(dc, rc.left, rc.top, w, h, memory, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while it is selected into a device context, so the previous one
  // goes back first.
  SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(bitmap);
}

LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case TODAYM_GETCOLOR:
      return wParam == TODAYCOLOR_TEXT ? current->textColor : current->backColor;
    case TODAYM_DRAWWATERMARK: {
      // Counted before the choice of pattern or plain colour, so WatermarkRequests covers both.
      ++watermarks;
      auto* info = reinterpret_cast<TODAYDRAWWATERMARKINFO*>(lParam);
      if (current->wallpaperAt) {
        PaintPatternedWallpaper(info->hdc, info->rc);
        return 1;
      }
      HBRUSH brush = CreateSolidBrush(current->wallpaper);
      FillRect(info->hdc, &info->rc, brush);
      DeleteObject(brush);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      HBRUSH brush = CreateSolidBrush(current->wallpaper);
      RECT all;
      GetClientRect(hwnd, &all);
      FillRect(dc, &all, brush);
      DeleteObject(brush);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // Claims the background is erased; WM_PAINT fills the whole client area itself.
      return 1;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// Builds the folder name from the running test, the process id and a counter, so parallel
// processes and several hosts within one test stay apart. Names of parameterized tests contain
// slashes, which would otherwise create nested folders. Anything left under the same name is
// removed first.
std::filesystem::path FreshRoot() {
  static std::atomic<int> counter{0};
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "host";
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  auto root =
      std::filesystem::path(testing::TempDir()) /
      ("pelmora_" + name + "_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Program Files" / "Pelmora");
  return root;
}

}  // namespace

int TodayHost::WatermarkRequests() const { return watermarks; }

// With d = 0, s = 255 and a = 128 a channel gives 32640 >> 8 = 127. A weight of 255 gives 254, so
// it does not quite reach s; 256 would.
COLORREF BlendColor(COLORREF d, COLORREF s, int a) {
  const auto channel = [a](int dc, int sc) { return dc + (((sc - dc) * a) >> 8); };
  return RGB(static_cast<BYTE>(channel(GetRValue(d), GetRValue(s))),
             static_cast<BYTE>(channel(GetGValue(d), GetGValue(s))),
             static_cast<BYTE>(channel(GetBValue(d), GetBValue(s))));
}

// The order matters: the options must be reachable before the parent window can receive messages,
// and the library and ini must be in place before LoadLibrary and the entry run. A failed load or
// lookup records a test failure and returns with window still null, which Poll answers with false.
TodayHost::TodayHost(std::string_view ini, TodayHostOptions options) : hostOptions(options) {
  current = &hostOptions;
  watermarks = 0;
  root = FreshRoot();
  platform::host::BootOptions boot;
  boot.screenWidth = hostOptions.screenWidth;
  boot.screenHeight = hostOptions.screenHeight;
  platform::host::Boot(boot);
  platform::host::SetDeviceRoot(root);
  // A copy per device folder, so every test loads a library of its own
  // (with fresh static objects).
  std::filesystem::copy_file(PM_PELMORA_MODULE, root / "Program Files" / "Pelmora" / "Pelmora.dll");
  WriteIni(ini);

  WNDCLASS wc{};
  wc.lpfnWndProc = ParentProc;
  wc.lpszClassName = kParentClass;
  RegisterClass(&wc);
  parent = CreateWindowEx(0, kParentClass, u"Desktop", WS_POPUP | WS_VISIBLE, 0, 0,
                          hostOptions.screenWidth, hostOptions.screenHeight, nullptr, nullptr,
                          nullptr, nullptr);
  module = LoadLibrary(kModulePath);
  if (!module) {
    ADD_FAILURE() << "Pelmora.dll did not load, error " << GetLastError();
    return;
  }
  // The entry is looked up by ordinal, not by name. The step through void (*)() keeps compilers
  // from warning about a cast between unrelated function types.
  entry = reinterpret_cast<PFNCUSTOMINITIALIZEITEM>(reinterpret_cast<void (*)()>(
      GetProcAddress(module, MAKEINTRESOURCE(ORDINAL_INITIALIZECUSTOMITEM))));
  if (!entry) {
    ADD_FAILURE() << "no entry at ordinal 240";
    return;
  }
  CallEntry();
}

// Starts from a blank record, so nothing carries over from an earlier window. Pending messages are
// handled before Poll asks for the height and places the window.
void TodayHost::CallEntry() {
  record = TODAYLISTITEM{};
  record.tlit = tlitCustom;
  record.fEnabled = TRUE;
  record.hinstDLL = module;
  window = entry(&record, parent);
  record.hwndCustom = window;
  platform::host::RunUntilIdle();
  Poll();
}

void TodayHost::RecreateWindow() {
  if (!entry) return;
  DestroyWindow(window);
  platform::host::RunUntilIdle();
  CallEntry();
}

// The parent window is destroyed while the library is still loaded, because window procedures
// inside the library must not be called after FreeLibrary. The error code overload reports a
// failed removal without throwing from the destructor.
TodayHost::~TodayHost() {
  if (parent) DestroyWindow(parent);
  platform::host::RunUntilIdle();
  if (module) FreeLibrary(module);
  current = nullptr;
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

void TodayHost::WriteIni(std::string_view ini) {
  WriteUtf16HostFile(root / "Program Files" / "Pelmora" / "Pelmora.ini", ini);
}

// Writes the mark FF FE and then each unit low byte first, so '[' becomes 5B 00. Binary mode keeps
// the stream from altering line-end bytes.
void WriteUtf16HostFile(const std::filesystem::path& file, std::string_view ini) {
  const std::u16string text = platform::text::FromUtf8(ini);
  std::ofstream out(file, std::ios::binary);
  out.put(static_cast<char>(0xFF));
  out.put(static_cast<char>(0xFE));
  for (char16_t c : text) {
    out.put(static_cast<char>(c & 0xFF));
    out.put(static_cast<char>(c >> 8));
  }
}

// The library gets the address of record, and a nonzero answer makes record.cyp the new window
// height. On zero the window is left where it is, but pending messages still run.
bool TodayHost::Poll() {
  if (!window) return false;
  const bool changed = SendMessage(window, WM_TODAYCUSTOM_QUERYREFRESHCACHE,
                                   reinterpret_cast<WPARAM>(&record), 0) != 0;
  if (changed) {
    MoveWindow(window, 0, hostOptions.itemTop, hostOptions.screenWidth,
               static_cast<int>(record.cyp), TRUE);
  }
  platform::host::RunUntilIdle();
  return changed;
}

// Every call captures the whole screen; for many pixels, DrawnBounds or Capture needs just one
// capture.
COLORREF TodayHost::Pixel(int x, int y) const {
  const platform::host::Image screen = platform::host::CaptureScreen();
  const DWORD p = screen.At(x, y + hostOptions.itemTop);
  return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

// Right and bottom are exclusive. Rows are scanned downwards, so the first hit fixes the top for
// good. Hits at (5, 2) and (3, 4) give first {5, 2, 6, 3} and then {3, 2, 6, 5}.
RECT TodayHost::DrawnBounds(const RECT& area, COLORREF colour) const {
  const platform::host::Image screen = platform::host::CaptureScreen();
  RECT box{-1, -1, -1, -1};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const DWORD p = screen.At(x, y + hostOptions.itemTop);
      if (RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p)) ==
          colour) {
        continue;
      }
      if (box.left < 0) {
        box = RECT{x, y, x + 1, y + 1};
      } else {
        box.left = std::min<LONG>(box.left, x);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = y + 1;
      }
    }
  }
  return box;
}

platform::host::Image TodayHost::Capture() const {
  const platform::host::Image screen = platform::host::CaptureScreen();
  platform::host::Image item;
  item.width = hostOptions.screenWidth;
  // Cuts off what hangs below the screen: with itemTop 20 on a 320-pixel screen, at most 300 rows
  // remain.
  item.height = std::max(0, std::min(Height(), screen.height - hostOptions.itemTop));
  item.pixels.resize(static_cast<std::size_t>(item.width) * item.height);
  DWORD* out = item.pixels.data();
  for (int y = 0; y < item.height; ++y) {
    const DWORD* row =
        screen.pixels.data() + static_cast<std::size_t>(y + hostOptions.itemTop) * screen.width;
    // The fourth byte is cleared so that images compare by colour alone.
    for (int x = 0; x < item.width; ++x) *out++ = row[x] & 0xFFFFFFu;
  }
  return item;
}

// The presenter holds references to this recorder and to the host, so the host must outlive the
// recorder, and the destructor has to remove the presenter.
FrameRecorder::FrameRecorder(const TodayHost& host) {
  platform::host::SetFramePresenter([this, &host] { frames.push_back(host.Capture()); });
}

FrameRecorder::~FrameRecorder() { platform::host::SetFramePresenter(nullptr); }

bool TodayHost::AnyPixelOtherThan(const RECT& area, COLORREF colour) const {
  return DrawnBounds(area, colour).left >= 0;
}

// The loop below and the idle handler draw from the same queue. When a step such as a press enters
// a nested loop and does not return, the handler runs the following steps from inside it.
void TodayHost::Play(std::deque<std::function<void()>> steps) {
  pendingSteps = std::move(steps);
  idleTurns = 0;
  platform::host::SetIdleHandler([this] {
    if (!pendingSteps.empty()) {
      // Moved out and popped before it runs, since the step may itself go idle and come back here
      // for the next one.
      auto step = std::move(pendingSteps.front());
      pendingSteps.pop_front();
      step();
      return true;
    }
    // A stylus left down is being held: let device time pass, but not
    // forever.
    if (++idleTurns > 2000) return false;
    platform::host::Wait(10);
    return true;
  });
  while (!pendingSteps.empty()) {
    auto step = std::move(pendingSteps.front());
    pendingSteps.pop_front();
    step();
  }
  // The handler captures this, so it must not stay installed after the gesture.
  platform::host::SetIdleHandler(nullptr);
}

void TodayHost::Tap(int x, int y) {
  const int sy = y + hostOptions.itemTop;
  Play({[=] { platform::host::StylusDown(x, sy); }, [=] { platform::host::StylusUp(x, sy); }});
}

void TodayHost::Down(int x, int y) {
  const int sy = y + hostOptions.itemTop;
  Play({[=] { platform::host::StylusDown(x, sy); }});
}

void TodayHost::Move(int x, int y) {
  const int sy = y + hostOptions.itemTop;
  Play({[=] { platform::host::StylusMove(x, sy); }});
}

void TodayHost::Up(int x, int y) {
  const int sy = y + hostOptions.itemTop;
  Play({[=] { platform::host::StylusUp(x, sy); }});
}

void TodayHost::Drag(int x0, int y0, int x1, int y1) {
  const int top = hostOptions.itemTop;
  Play({[=] { platform::host::StylusDown(x0, y0 + top); },
        [=] { platform::host::StylusMove(x1, y1 + top); },
        [=] { platform::host::StylusUp(x1, y1 + top); }});
}

// The wait is a step of its own, so it can pass device time inside a loop the press has started,
// with the stylus still down.
void TodayHost::Hold(int x, int y, DWORD ms) {
  const int sy = y + hostOptions.itemTop;
  Play({[=] { platform::host::StylusDown(x, sy); }, [=] { platform::host::Wait(ms); },
        [=] { platform::host::StylusUp(x, sy); }});
}

// Also handles the messages the call left posted, so a test sees their effects on return.
LRESULT TodayHost::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = SendMessage(window, message, wParam, lParam);
  platform::host::RunUntilIdle();
  return result;
}

// fontconfig keeps its configuration cache until the process ends; that is
// the library's own bookkeeping, not a leak of the code under test.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
