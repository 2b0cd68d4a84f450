// A small Today screen for tests: boots a headless device in a fresh folder,
// installs the built Pelmora.dll and a Pelmora.ini there, loads the library
// through the platform's loader, and plays the Today screen's side of the
// item protocol (colours, a plain-colour wallpaper, the refresh query).
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"
#include "platform/gdi/host.h"
#include "platform/today/today.h"

struct TodayHostOptions {
  COLORREF wallpaper = RGB(0, 0, 200);
  COLORREF textColor = RGB(255, 255, 255);  // TODAYM_GETCOLOR for the text
  COLORREF backColor = RGB(200, 0, 0);      // TODAYM_GETCOLOR for the background
  int itemTop = 20;                         // where the item window sits on the screen
  int screenWidth = 240;
  int screenHeight = 320;
  // A wallpaper whose every pixel tells where it lies (item-relative), so
  // that moved, mirrored or squeezed copies of it can be told apart; null
  // keeps the plain `wallpaper`.
  COLORREF (*wallpaperAt)(int x, int y) = nullptr;
};

class TodayHost {
 public:
  explicit TodayHost(std::string_view ini, TodayHostOptions options = {});
  ~TodayHost();
  TodayHost(const TodayHost&) = delete;
  TodayHost& operator=(const TodayHost&) = delete;

  // The refresh query as the Today screen polls it; a changed height moves
  // and sizes the item window. Answers the query's result.
  bool Poll();
  void WriteIni(std::string_view ini);
  // The Today screen rebuilding its list while the library stays loaded:
  // the window is destroyed, the entry makes a new one for a fresh record,
  // and the refresh query places it.
  void RecreateWindow();

  HWND Window() const { return window; }
  HWND Parent() const { return parent; }
  TODAYLISTITEM& Record() { return record; }
  int Height() const { return static_cast<int>(record.cyp); }
  // How often the Today screen was asked for its wallpaper.
  int WatermarkRequests() const;
  const TodayHostOptions& Options() const { return hostOptions; }

  // Screen colour (0x00BBGGRR) at item-relative coordinates.
  COLORREF Pixel(int x, int y) const;
  // The bounding box of the pixels of `area` that differ from `colour`;
  // left is -1 when there are none.
  RECT DrawnBounds(const RECT& area, COLORREF colour) const;
  // Whether any pixel of the item-relative rectangle differs from `colour`.
  bool AnyPixelOtherThan(const RECT& area, COLORREF colour) const;
  // The item's part of the screen, item-relative (0x00RRGGBB words).
  platform::host::Image Capture() const;

  // Stylus and keys in item-relative coordinates.
  void Tap(int x, int y);
  void Down(int x, int y);
  void Move(int x, int y);
  void Up(int x, int y);
  // Press, one move, release, played as one gesture (a nested loop may be
  // waiting for the later steps).
  void Drag(int x0, int y0, int x1, int y1);
  // A press held in place for `ms` and then lifted.
  void Hold(int x, int y, DWORD ms);
  // Any steps, played like input (from inside nested loops when needed).
  void Steps(std::deque<std::function<void()>> steps) { Play(std::move(steps)); }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  const std::filesystem::path& Root() const { return root; }

 private:
  // Input that a nested loop (the tap-and-hold recogniser, a menu) waits
  // for is played from the idle handler, one step per idle turn.
  void Play(std::deque<std::function<void()>> steps);
  void CallEntry();
  std::deque<std::function<void()>> pendingSteps;
  int idleTurns = 0;

  TodayHostOptions hostOptions;
  std::filesystem::path root;
  HMODULE module = nullptr;
  PFNCUSTOMINITIALIZEITEM entry = nullptr;
  HWND parent = nullptr;
  HWND window = nullptr;
  TODAYLISTITEM record{};
};

// Keeps the item's image of every frame an animation presents, for as long
// as it lives.
class FrameRecorder {
 public:
  explicit FrameRecorder(const TodayHost& host);
  ~FrameRecorder();
  FrameRecorder(const FrameRecorder&) = delete;
  FrameRecorder& operator=(const FrameRecorder&) = delete;
  const std::vector<platform::host::Image>& Frames() const { return frames; }

 private:
  std::vector<platform::host::Image> frames;
};

// A text file as the device keeps Pelmora.ini: UTF-16 with its byte-order mark.
void WriteUtf16HostFile(const std::filesystem::path& file, std::string_view text);

// The blend rule per channel: d + (((s - d) * a) >> 8), for colours.
COLORREF BlendColor(COLORREF d, COLORREF s, int a);
