// A test fixture: a booted headless device with a full-screen parent window
// that records what its controls send it (commands, notifications, owner
// drawing) and answers measuring and notifications as a test asks.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"
#include "platform/headless/host.h"
#include "platform/ui/controls.h"
#include "platform/window/window.h"

namespace controls_test {

// Provides a parent window that records what its controls send and a fixture that boots the device
// around it. Messages reach ParentProc, which appends a copy to the record vectors and then lets
// an optional callback answer or react. Tests act through Make and Tap, then read the vectors or
// the screen. Records and callbacks are shared globals, so BootScreen empties them on each boot,
// and ClearRecords drops only the records in the middle of a test.
struct Command {
  int id;
  int code;
  HWND from;
  friend bool operator==(const Command&, const Command&) = default;
};

inline std::vector<Command> commands;
inline std::vector<NMHDR> notices;
inline std::vector<MEASUREITEMSTRUCT> measures;
inline std::vector<DRAWITEMSTRUCT> draws;
inline std::vector<DELETEITEMSTRUCT> deletes;
// Answers a measuring request (itemHeight is preset to the list's default).
inline std::function<void(MEASUREITEMSTRUCT*)> measure;
// Answers WM_NOTIFY; 0 when unset.
inline std::function<LRESULT(const NMHDR&)> answerNotice;
// Called for every WM_COMMAND after it is recorded.
inline std::function<void(const Command&)> onCommand;

inline LRESULT CALLBACK ParentProc(HWND hwnd, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_COMMAND: {
      // The low word carries the control's id and the high word the notification code; lParam is
      // the window that sent it.
      const Command c{LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)};
      commands.push_back(c);
      // The callback gets the local copy, so it may clear or extend the vector without harming its
      // argument.
      if (onCommand) onCommand(c);
      return 0;
    }
    case WM_NOTIFY: {
      const NMHDR& n = *reinterpret_cast<const NMHDR*>(lp);
      // The header is stored by value, so tests can read it after the sender's structure is gone.
      // Only the NMHDR part is kept, not the fields of a larger notification.
      notices.push_back(n);
      return answerNotice ? answerNotice(n) : 0;
    }
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      measures.push_back(*mis);  // as received
      // The record above was copied first, so it holds what the control asked and not what the
      // callback wrote into the structure.
      if (measure) measure(mis);
      return TRUE;
    }
    case WM_DRAWITEM:
      draws.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
      return TRUE;
    case WM_DELETEITEM:
      deletes.push_back(*reinterpret_cast<const DELETEITEMSTRUCT*>(lp));
      return TRUE;
    default:
      return DefWindowProc(hwnd, m, wp, lp);
  }
}

inline constexpr COLORREF kParentColor = RGB(0, 160, 0);

// Packs the pair the way ParentProc unpacks it: id 5 with code 2 gives 0x00020005.
inline WPARAM CommandWord(int id, int code) {
  return static_cast<WPARAM>(MAKELONG(static_cast<WORD>(id), static_cast<WORD>(code)));
}

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override { BootScreen(240, 320); }
  void TearDown() override {
    platform::host::Boot();
    // The brush is the parent class's background, so it is deleted only after the reboot.
    if (background_ != nullptr) DeleteObject(background_);
  }

  // May be called again in a test for another screen size. Records are emptied before the parent
  // is created, so what arrives during its creation is still recorded.
  void BootScreen(int width, int height) {
    platform::host::BootOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    platform::host::Boot(options);
    commands.clear();
    notices.clear();
    measures.clear();
    draws.clear();
    deletes.clear();
    measure = nullptr;
    answerNotice = nullptr;
    onCommand = nullptr;
    // A second boot in the same test reuses the brush, so TearDown has just one to delete.
    if (background_ == nullptr) background_ = CreateSolidBrush(kParentColor);
    WNDCLASS wc;
    wc.lpfnWndProc = ParentProc;
    wc.hbrBackground = background_;
    wc.lpszClassName = u"ControlParent";
    ASSERT_NE(RegisterClass(&wc), 0);
    parent = CreateWindowEx(0, u"ControlParent", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, width,
                            height, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    platform::host::RunUntilIdle();
  }

  HWND Make(LPCWSTR className, DWORD style, RECT r, int id = 100, DWORD exStyle = 0) {
    const HWND hwnd =
        CreateWindowEx(exStyle, className, nullptr, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                       r.right - r.left, r.bottom - r.top, parent,
                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    // The control is painted on return, and what it sent while being created and painted is
    // already in the records.
    platform::host::RunUntilIdle();
    return hwnd;
  }

  static void ClearRecords() {
    commands.clear();
    notices.clear();
    measures.clear();
    draws.clear();
    deletes.clear();
  }

  // The screen pixel as a colour.
  static COLORREF ScreenAt(int x, int y) {
    // Pixels lie row after row: on a screen 240 wide, (3, 2) is entry 483.
    const DWORD p = platform::gdi::ScreenPixels()[y * platform::gdi::ScreenWidth() + x];
    // Screen pixels keep red in bits 16 to 23, while a COLORREF keeps it in the lowest byte:
    // 0xFF8000 becomes RGB(255, 128, 0).
    return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
  }

  // The system font's line height, as the controls measure their texts.
  static int SystemLineHeight() {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The stock font is taken out of the context before the context is deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    return tm.tmHeight;
  }
  static int TextWidth(std::u16string_view text) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SIZE size;
    GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
  }

  // Asks for the length first, then the text. The defaults suit a list box; other controls with
  // the same pair of messages pass their own.
  static std::u16string TextOf(HWND list, int i, UINT lenMessage = LB_GETTEXTLEN,
                               UINT textMessage = LB_GETTEXT) {
    const LRESULT length = SendMessage(list, lenMessage, static_cast<WPARAM>(i), 0);
    if (length < 0) return u"<err>";
    // One unit more than the length, as the control also writes a terminating zero; the resize
    // below cuts it off again.
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    SendMessage(list, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
  }

  static void Tap(int x, int y) {
    platform::host::StylusDown(x, y);
    platform::host::StylusUp(x, y);
  }

  HWND parent = nullptr;

 private:
  HBRUSH background_ = nullptr;
};

inline LPARAM Text(const char16_t* s) { return reinterpret_cast<LPARAM>(s); }

}  // namespace controls_test
