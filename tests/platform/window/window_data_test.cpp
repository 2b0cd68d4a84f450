// Subclassing, properties, extra bytes and the long values of a window.
#include "platform/base/error.h"
#include "tests/platform/window/recorder.h"

namespace window_test {
namespace {

using ::testing::ElementsAre;

// Checks the data a window or class carries: its procedure, properties, extra bytes, registration
// and text. SubclassProc is a plain function with no state of its own, so it finds the procedure
// to chain to in this variable, which must be filled from SetWindowLongPtr's result before a
// message arrives.
WNDPROC previousProc = nullptr;

// Answers one message itself and hands everything else to the procedure it replaced.
LRESULT SubclassProc(HWND hwnd, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_USER + 1) {
    log.push_back("subclass");
    // The entry is logged before chaining, so "subclass" precedes the recorder's own line. The
    // recorder's hook answers 1, which makes the sum 42.
    return 41 + CallWindowProc(previousProc, hwnd, m, wp, lp);
  }
  return CallWindowProc(previousProc, hwnd, m, wp, lp);
}

TEST_F(WindowTest, SubclassingReplacesTheProcedureAndChainsToThePreviousOne) {
  const HWND w = Make("w", nullptr, RECT{0, 0, 10, 10});
  // Claims only WM_USER + 1; for other messages the 1 is ignored and DefWindowProc answers.
  hooks[w] = [](UINT m, WPARAM, LPARAM, bool* handled) {
    *handled = m == WM_USER + 1;
    return LRESULT{1};
  };
  ClearLog();
  previousProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
  EXPECT_EQ(previousProc, RecordingProc);
  EXPECT_EQ(GetWindowLongPtr(w, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(SubclassProc));
  EXPECT_EQ(SendMessage(w, WM_USER + 1, 0, 0), 42);
  EXPECT_THAT(log, ElementsAre("subclass", "w:USER+1"));

  // Restoring the procedure ends the subclass.
  SetWindowLongPtr(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
  ClearLog();
  EXPECT_EQ(SendMessage(w, WM_USER + 1, 0, 0), 1);
  EXPECT_THAT(log, ElementsAre("w:USER+1"));
  // The 32-bit form cannot hold a procedure address and says so.
  SetLastError(0);
  EXPECT_EQ(GetWindowLong(w, GWL_WNDPROC), 0);
  EXPECT_EQ(GetLastError(), 1413u);
}

TEST_F(WindowTest, PropertiesAreKeptByNameWithoutCaseUntilRemoved) {
  const HWND w = Make("w", nullptr, RECT{0, 0, 10, 10});
  // Only the addresses matter, as two distinct handle values.
  int a = 0, b = 0;
  auto* pa = reinterpret_cast<HANDLE>(&a);
  auto* pb = reinterpret_cast<HANDLE>(&b);
  EXPECT_TRUE(SetProp(w, u"Page", pa));
  EXPECT_TRUE(SetProp(w, u"Other", pb));
  EXPECT_EQ(GetProp(w, u"PAGE"), pa);
  EXPECT_TRUE(SetProp(w, u"page", pb));  // same name: replaced
  EXPECT_EQ(GetProp(w, u"Page"), pb);
  EXPECT_EQ(RemoveProp(w, u"Page"), pb);
  EXPECT_EQ(GetProp(w, u"Page"), nullptr);
  EXPECT_EQ(RemoveProp(w, u"Page"), nullptr);
  EXPECT_EQ(GetProp(w, u"Other"), pb);
  // Atoms name properties too and are never read as strings.
  const auto atom = reinterpret_cast<LPCWSTR>(std::uintptr_t{0xC123});
  // The pointer value fits in 16 bits, which marks it as an atom; reading it as a string would
  // access an invalid address.
  EXPECT_TRUE(SetProp(w, atom, pa));
  EXPECT_EQ(GetProp(w, atom), pa);
}

TEST_F(WindowTest, ExtraBytesHoldValuesWithinTheClassSizeOnly) {
  // The recorder class has 16 extra bytes.
  const HWND w = Make("w", nullptr, RECT{0, 0, 10, 10});
  // Needs more than 32 bits, so a slot that truncated it would fail the comparison.
  const LONG_PTR pointer = static_cast<LONG_PTR>(0x123456789ABCLL);
  EXPECT_EQ(SetWindowLongPtr(w, 0, pointer), 0);
  EXPECT_EQ(GetWindowLongPtr(w, 0), pointer);
  EXPECT_EQ(SetWindowLongPtr(w, 0, 7), pointer);  // answers the previous value
  // Four bytes at offset 12 end exactly at 16, the last position that fits.
  EXPECT_EQ(SetWindowLong(w, 12, -5), 0);
  EXPECT_EQ(GetWindowLong(w, 12), -5);

  struct Case {
    int index;
    bool pointerSized;
  };
  // Offsets 13 + 4 and 9 + 8 both end at 17, one byte too far; 16 starts past the end, and -100 is
  // a negative index that is refused.
  for (const Case c : {Case{13, false}, Case{9, true}, Case{16, false}, Case{-100, true}}) {
    SCOPED_TRACE(c.index);
    // Cleared each round so that the error of the previous case cannot satisfy the check.
    SetLastError(0);
    EXPECT_EQ(c.pointerSized ? SetWindowLongPtr(w, c.index, 1) : SetWindowLong(w, c.index, 1), 0);
    EXPECT_EQ(GetLastError(), 1413u);
  }
  // A partial write at 13 or 9 would have changed bytes 12 to 15.
  EXPECT_EQ(GetWindowLong(w, 12), -5);  // nothing spilled over

  EXPECT_EQ(SetWindowLongPtr(w, GWL_USERDATA, pointer), 0);
  EXPECT_EQ(GetWindowLongPtr(w, GWL_USERDATA), pointer);
  SetWindowLong(w, GWL_ID, 77);
  EXPECT_EQ(GetDlgCtrlID(w), 77);
  EXPECT_NE(GetWindowLong(w, GWL_STYLE) & static_cast<LONG>(WS_VISIBLE), 0);
}

TEST_F(WindowTest, ClassesAreRegisteredOncePerInstanceAndKeptWhileWindowsUseThem) {
  auto* instance = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x5000});
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = u"Pelmora.Class";
  EXPECT_NE(RegisterClass(&wc), 0);
  EXPECT_EQ(RegisterClass(&wc), 0);
  wc.hInstance = nullptr;
  EXPECT_NE(RegisterClass(&wc), 0);  // another instance may use the same name
  const HWND w = CreateWindowEx(0, u"Pelmora.Class", nullptr, 0, 0, 0, 1, 1, nullptr, nullptr,
                                instance, nullptr);
  WCHAR name[8];
  // The 8 includes the terminator, leaving room for 7 of the 13 characters.
  EXPECT_EQ(GetClassName(w, name, 8), 7);
  EXPECT_EQ(std::u16string(name), u"Pelmora");  // cut to the buffer
  // Refused while `w` exists; once it is destroyed the class can be removed, but only once.
  EXPECT_FALSE(UnregisterClass(u"Pelmora.Class", instance));
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClass(u"Pelmora.Class", instance));
  EXPECT_FALSE(UnregisterClass(u"Pelmora.Class", instance));
}

TEST_F(WindowTest, WindowTextGoesThroughTheTextMessages) {
  const HWND w = Make("w", nullptr, RECT{0, 0, 10, 10});
  EXPECT_TRUE(SetWindowText(w, u"Desktop"));
  EXPECT_EQ(GetWindowTextLength(w), 7);
  WCHAR text[5];
  // Five units hold four characters and the terminator.
  EXPECT_EQ(GetWindowText(w, text, 5), 4);
  EXPECT_EQ(std::u16string(text), u"Desk");
}

}  // namespace
}  // namespace window_test
