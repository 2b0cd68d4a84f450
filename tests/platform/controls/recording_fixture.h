// The control test fixture with the parent's answers in records a test can
// compare whole: commands with their sender, notification headers, and what
// owner drawing passes (measuring, drawing, deleting), with answers to
// measuring and to notifications as a test asks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/screen.h"
#include "tests/platform/controls/control_fixture.h"

namespace controls_test {

struct Command {
  int id;
  int code;
  HWND from;
  friend bool operator==(const Command&, const Command&) = default;
};

inline std::vector<Command> commands;
inline std::vector<NMHDR> notices;
inline std::vector<MEASUREITEMSTRUCT> measures;  // as received
inline std::vector<DRAWITEMSTRUCT> draws;
inline std::vector<DELETEITEMSTRUCT> deletes;
// Answers a measuring request (itemHeight comes preset to the default).
inline std::function<void(MEASUREITEMSTRUCT*)> measure;
// Answers WM_NOTIFY; 0 when unset.
inline std::function<LRESULT(const NMHDR&)> answerNotice;
// Runs after each WM_COMMAND is recorded.
inline std::function<void(const Command&)> onCommand;

inline LRESULT RecordParentMessage(HWND, UINT m, WPARAM wp, LPARAM lp, bool* handled) {
  switch (m) {
    case WM_COMMAND: {
      const Command c{LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)};
      commands.push_back(c);
      if (onCommand) onCommand(c);
      *handled = true;
      return 0;
    }
    case WM_NOTIFY: {
      const NMHDR& n = *reinterpret_cast<const NMHDR*>(lp);
      notices.push_back(n);
      *handled = true;
      return answerNotice ? answerNotice(n) : 0;
    }
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      measures.push_back(*mis);
      if (measure) measure(mis);
      *handled = true;
      return TRUE;
    }
    case WM_DRAWITEM:
      draws.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
      *handled = true;
      return TRUE;
    case WM_DELETEITEM:
      deletes.push_back(*reinterpret_cast<const DELETEITEMSTRUCT*>(lp));
      *handled = true;
      return TRUE;
    default:
      return 0;
  }
}

inline LPARAM Text(const char16_t* s) { return reinterpret_cast<LPARAM>(s); }

class RecordingTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Record();
  }

  void BootScreen(int width, int height) {
    platform::host::BootOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    Boot(options);
    Record();
  }

  // A child of the parent, painted before the call returns.
  HWND MakeControl(LPCWSTR className, DWORD style, RECT r, int id = 100) {
    const HWND hwnd = Make(className, nullptr, style, r, id);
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

  static COLORREF ScreenAt(int x, int y) {
    return ToColorref(platform::gdi::ScreenPixels()[y * platform::gdi::ScreenWidth() + x]);
  }

  // The system font's line height, as the controls measure their texts.
  static int SystemLineHeight() { return TextSize(u"X").cy; }
  static int TextWidth(std::u16string_view text) { return TextSize(text).cx; }

  static std::u16string TextOf(HWND control, int i, UINT lengthMessage = LB_GETTEXTLEN,
                               UINT textMessage = LB_GETTEXT) {
    const LRESULT length = SendMessage(control, lengthMessage, static_cast<WPARAM>(i), 0);
    if (length < 0) return u"<err>";
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    SendMessage(control, textMessage, static_cast<WPARAM>(i),
                reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
  }

 private:
  static void Record() {
    ClearRecords();
    measure = nullptr;
    answerNotice = nullptr;
    onCommand = nullptr;
    parentHook = RecordParentMessage;
  }
};

}  // namespace controls_test
