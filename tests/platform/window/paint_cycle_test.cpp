// The paint cycle: update rectangles, the erase flag, who paints when, and
// what the paint contexts let reach the screen.
#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"
#include "tests/platform/window/recorder.h"

namespace window_test {
namespace {

using ::testing::ElementsAre;

// Counts the paints of a window and keeps the erase flag and rectangle of the latest one.
struct PaintSeen {
  int paints = 0;
  BOOL fErase = FALSE;
  RECT rcPaint{};
};

// Answers WM_PAINT with BeginPaint/EndPaint and WM_ERASEBKGND with `eraseAnswer`.
void ObservePaint(HWND hwnd, PaintSeen* seen, LRESULT eraseAnswer) {
  // The hook keeps the raw pointer, so `seen` must live as long as the window can still be
  // painted. Setting `handled` makes the hook's result the answer to the message.
  hooks[hwnd] = [hwnd, seen, eraseAnswer](UINT m, WPARAM, LPARAM, bool* handled) -> LRESULT {
    if (m == WM_ERASEBKGND) {
      *handled = true;
      return eraseAnswer;
    }
    if (m == WM_PAINT) {
      *handled = true;
      PAINTSTRUCT ps;
      // BeginPaint sends WM_ERASEBKGND when an erase is due, which enters this hook again before
      // the call returns. A nonzero answer there makes fErase false. It also clears the update
      // rectangle; otherwise WM_PAINT would keep coming.
      BeginPaint(hwnd, &ps);
      ++seen->paints;
      seen->fErase = ps.fErase;
      seen->rcPaint = ps.rcPaint;
      EndPaint(hwnd, &ps);
    }
    return 0;
  };
}

// One row per way of asking for an erase: `eraseSent` tells whether WM_ERASEBKGND should arrive,
// `fErase` what BeginPaint should report afterwards.
struct EraseCase {
  const char* name;
  std::vector<BOOL> invalidations;  // the erase argument of each InvalidateRect
  LRESULT eraseAnswer;
  bool eraseSent;
  BOOL fErase;
};

TEST_F(WindowTest, BeginPaintReportsWhetherTheBackgroundStillNeedsErasing) {
  const EraseCase cases[] = {
      {"no erase asked", {FALSE}, 0, false, FALSE},
      {"erase asked, handler leaves it", {TRUE}, 0, true, TRUE},
      {"erase asked, handler erases", {TRUE}, 1, true, FALSE},
      {"one of two asks for erase", {FALSE, TRUE, FALSE}, 0, true, TRUE},
  };
  for (const EraseCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND w = Make("w", nullptr, RECT{0, 0, 20, 10});
    // The creation paint is handled before the hook is set, so it does not count in `seen.paints`.
    platform::host::RunUntilIdle();
    PaintSeen seen;
    ObservePaint(w, &seen, c.eraseAnswer);
    ClearLog();
    // In the last case the closing FALSE does not take back the erase asked for by the TRUE before
    // it.
    for (BOOL erase : c.invalidations) InvalidateRect(w, nullptr, erase);
    platform::host::RunUntilIdle();
    EXPECT_EQ(seen.paints, 1);  // invalidations gather into one paint
    EXPECT_EQ(seen.fErase, c.fErase);
    const bool eraseSent = std::find(log.begin(), log.end(), "w:ERASE") != log.end();
    EXPECT_EQ(eraseSent, c.eraseSent);
    DestroyWindow(w);
  }
}

TEST_F(WindowTest, UpdateRectangleIsTheBoundingBoxClippedToTheClientArea) {
  const HWND w = Make("w", nullptr, RECT{5, 5, 25, 15});
  platform::host::RunUntilIdle();
  PaintSeen seen;
  ObservePaint(w, &seen, 1);
  const RECT a{1, 1, 3, 3};
  const RECT b{5, 2, 8, 4};
  InvalidateRect(w, &a, FALSE);
  InvalidateRect(w, &b, FALSE);
  RECT update;
  EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
  // The smallest left and top and the largest right and bottom of (1,1)-(3,3) and (5,2)-(8,4). The
  // gap between the two is included although neither call named it.
  EXPECT_EQ(update, (RECT{1, 1, 8, 4}));
  platform::host::RunUntilIdle();
  EXPECT_EQ(seen.rcPaint, (RECT{1, 1, 8, 4}));
  EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));

  const RECT beyond{-5, -5, 100, 100};
  InvalidateRect(w, &beyond, FALSE);
  platform::host::RunUntilIdle();
  // The window is 20 by 10, so the rectangle from (-5, -5) to (100, 100) is cut down to the client
  // area.
  EXPECT_EQ(seen.rcPaint, (RECT{0, 0, 20, 10}));
  EXPECT_EQ(seen.paints, 2);
}

TEST_F(WindowTest, HiddenAndEmptyWindowsGetNoPaintUntilTheyCanShow) {
  const HWND parent = Make("parent", nullptr, RECT{0, 0, 50, 50}, 0);
  const HWND child = Make("child", parent, RECT{0, 0, 10, 10});
  const HWND empty = Make("empty", nullptr, RECT{0, 0, 0, 0});
  ClearLog();
  InvalidateRect(child, nullptr, TRUE);
  InvalidateRect(empty, nullptr, TRUE);
  // UpdateWindow paints at once when it can, but the child is hidden through its parent, so this
  // must log nothing either.
  UpdateWindow(child);
  platform::host::RunUntilIdle();
  EXPECT_TRUE(log.empty());
  ShowWindow(parent, SW_SHOW);
  ClearLog();
  platform::host::RunUntilIdle();
  // The parent paints before its child, and each ERASE follows its PAINT because it is sent while
  // that paint is handled. The window without area still gets nothing.
  EXPECT_THAT(log, ElementsAre("parent:PAINT", "parent:ERASE", "child:PAINT", "child:ERASE"));
}

TEST_F(WindowTest, ParentInvalidationRepaintsOverlappedChildrenUnlessItClipsThem) {
  for (const DWORD clip : {DWORD{0}, WS_CLIPCHILDREN}) {
    SCOPED_TRACE(clip ? "clips children" : "does not clip children");
    const HWND parent = Make("parent", nullptr, RECT{0, 0, 100, 100}, WS_VISIBLE | clip);
    Make("under", parent, RECT{0, 0, 20, 20});
    Make("elsewhere", parent, RECT{50, 50, 70, 70});
    platform::host::RunUntilIdle();
    ClearLog();
    // Covers "under" but stops short of "elsewhere" at (50, 50), so only the overlapped child can
    // be drawn into the repaint.
    const RECT corner{0, 0, 30, 30};
    InvalidateRect(parent, &corner, FALSE);
    platform::host::RunUntilIdle();
    if (clip) {
      EXPECT_THAT(log, ElementsAre("parent:PAINT"));
    } else {
      EXPECT_THAT(log, ElementsAre("parent:PAINT", "under:PAINT"));
    }
    DestroyWindow(parent);
  }
}

// A screen pixel as the screen stores it (blue in the low byte).
DWORD ScreenWord(COLORREF c) {
  // A COLORREF keeps red in the low byte, so red and blue change places: RGB(10, 20, 30) becomes
  // 0x000A141E.
  return (static_cast<DWORD>(GetRValue(c)) << 16) | (static_cast<DWORD>(GetGValue(c)) << 8) |
         GetBValue(c);
}

DWORD ScreenAt(int x, int y) {
  // Rows follow each other without padding, so with a width of 240 the pixel (9, 9) is element 9 *
  // 240 + 9 = 2169. The top byte is masked off to match ScreenWord, which leaves it zero.
  return platform::gdi::ScreenPixels()[y * platform::gdi::ScreenWidth() + x] & 0x00FFFFFF;
}

TEST_F(WindowTest, ClassBrushErasesOnlyWhatAncestorsAndWindowsAboveLetShow) {
  const COLORREF parentColour = RGB(10, 20, 30);
  const COLORREF childColour = RGB(200, 0, 0);
  const COLORREF coverColour = RGB(0, 0, 250);
  const HBRUSH parentBrush = CreateSolidBrush(parentColour);
  const HBRUSH childBrush = CreateSolidBrush(childColour);
  const HBRUSH coverBrush = CreateSolidBrush(coverColour);
  // ASSERT_NE needs an enclosing function that returns void; a failure leaves only this lambda,
  // not the test.
  auto registerBrushClass = [](LPCWSTR name, HBRUSH brush) {
    WNDCLASS wc{};
    // DefWindowProc answers WM_ERASEBKGND by filling with the class brush, so these windows are
    // coloured without any paint code.
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = brush;
    wc.lpszClassName = name;
    ASSERT_NE(RegisterClass(&wc), 0);
  };
  registerBrushClass(u"ParentBrush", parentBrush);
  registerBrushClass(u"ChildBrush", childBrush);
  registerBrushClass(u"CoverBrush", coverBrush);

  // Parent at (10,10)-(110,60); its child reaches past the parent's right edge.
  const HWND parent = CreateWindowEx(0, u"ParentBrush", nullptr, WS_VISIBLE, 10, 10, 100, 50,
                                     nullptr, nullptr, nullptr, nullptr);
  CreateWindowEx(0, u"ChildBrush", nullptr, WS_VISIBLE | WS_CHILD, 80, 20, 70, 20, parent, nullptr,
                 nullptr, nullptr);
  platform::host::RunUntilIdle();

  struct Probe {
    int x, y;
    DWORD expected;
  };
  // The child's (80, 20) in the parent is (90, 30) on the screen. Its width of 70 would take it to
  // 160, but the parent ends at 110. Right and bottom edges are exclusive, so 109 and 59 are the
  // parent's last column and row.
  const Probe probes[] = {
      {10, 10, ScreenWord(parentColour)},   // parent's top-left pixel
      {109, 59, ScreenWord(parentColour)},  // parent's bottom-right pixel
      {89, 29, ScreenWord(parentColour)},   // left of the child
      {90, 30, ScreenWord(childColour)},    // child's top-left pixel
      {109, 49, ScreenWord(childColour)},   // child's last pixel inside the parent
      {110, 35, 0},                         // child beyond the parent: clipped away
      {9, 9, 0},                            // outside everything
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(::testing::Message() << "(" << p.x << ", " << p.y << ")");
    EXPECT_EQ(ScreenAt(p.x, p.y), p.expected);
  }

  // A window above covering the whole parent: the parent's repaint stays under it.
  CreateWindowEx(0, u"CoverBrush", nullptr, WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                 nullptr);
  platform::host::RunUntilIdle();
  // The parent and its child would both repaint here, so one pixel of each is checked for the
  // cover's colour.
  InvalidateRect(parent, nullptr, TRUE);
  platform::host::RunUntilIdle();
  EXPECT_EQ(ScreenAt(10, 10), ScreenWord(coverColour));
  EXPECT_EQ(ScreenAt(90, 30), ScreenWord(coverColour));

  // The registered classes refer to the brushes, so the platform is booted afresh before they are
  // deleted.
  platform::host::Boot();
  DeleteObject(parentBrush);
  DeleteObject(childBrush);
  DeleteObject(coverBrush);
}

TEST_F(WindowTest, DrawingUnderAPartlyOverlappingWindowLeavesThatWindowOnTop) {
  const COLORREF upperColour = RGB(0, 0, 250);
  const COLORREF drawnColour = RGB(0, 200, 0);
  const HBRUSH upperBrush = CreateSolidBrush(upperColour);
  const HBRUSH drawnBrush = CreateSolidBrush(drawnColour);
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hbrBackground = upperBrush;
  wc.lpszClassName = u"Upper";
  ASSERT_NE(RegisterClass(&wc), 0);
  const HWND lower = Make("lower", nullptr, RECT{0, 0, 100, 100});
  // In the middle of the lower window: no single rectangle is left of it.
  CreateWindowEx(0, u"Upper", nullptr, WS_VISIBLE, 40, 40, 20, 20, nullptr, nullptr, nullptr,
                 nullptr);
  platform::host::RunUntilIdle();

  const HDC dc = GetDC(lower);
  const RECT all{0, 0, 100, 100};
  // Fills the whole client area through a plain window DC, outside any WM_PAINT, so clipping has
  // to hold there too and not just in BeginPaint.
  FillRect(dc, &all, drawnBrush);
  ReleaseDC(lower, dc);
  platform::host::RunUntilIdle();
  // The upper window covers 40 to 59 in both directions. The four probes sit just outside and just
  // inside two opposite corners, so both a gap around it and an overwritten edge would show.
  EXPECT_EQ(ScreenAt(39, 39), ScreenWord(drawnColour));
  EXPECT_EQ(ScreenAt(40, 40), ScreenWord(upperColour));
  EXPECT_EQ(ScreenAt(59, 59), ScreenWord(upperColour));
  EXPECT_EQ(ScreenAt(60, 60), ScreenWord(drawnColour));

  platform::host::Boot();
  DeleteObject(upperBrush);
  DeleteObject(drawnBrush);
}

TEST_F(WindowTest, ATransparentSiblingHidesNothingBelowItAndPaintsAfterIt) {
  const COLORREF lowerColour = RGB(0, 200, 0);
  const HBRUSH lowerBrush = CreateSolidBrush(lowerColour);
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hbrBackground = lowerBrush;
  wc.lpszClassName = u"Lower";
  ASSERT_NE(RegisterClass(&wc), 0);
  const HWND top = Make("top", nullptr, RECT{0, 0, 100, 100});
  // A frame-like window above (created first) and one below inside it.
  const HWND frame = CreateWindowEx(WS_EX_TRANSPARENT, u"Recorder", nullptr, WS_VISIBLE | WS_CHILD,
                                    10, 10, 80, 80, top, nullptr, nullptr, nullptr);
  // The frame is created directly to pass WS_EX_TRANSPARENT, so its name for the log is entered by
  // hand.
  names[frame] = "frame";
  const HWND lower = CreateWindowEx(0, u"Lower", nullptr, WS_VISIBLE | WS_CHILD, 20, 20, 30, 30,
                                    top, nullptr, nullptr, nullptr);
  platform::host::RunUntilIdle();
  // The frame covers this pixel and is above `lower`. The colour shows only because a transparent
  // window takes nothing out of the area in which those below may draw.
  EXPECT_EQ(ScreenAt(20, 20), ScreenWord(lowerColour));
  ClearLog();
  // Only `lower` is invalidated, yet the frame is painted again too. `lower` uses DefWindowProc
  // and leaves no log entry, so its own repaint is checked by the pixel (49, 49), its last one.
  InvalidateRect(lower, nullptr, TRUE);
  platform::host::RunUntilIdle();
  EXPECT_EQ(ScreenAt(49, 49), ScreenWord(lowerColour));
  EXPECT_THAT(log, ElementsAre("frame:PAINT", "frame:ERASE"));  // again, over what changed below

  platform::host::Boot();
  DeleteObject(lowerBrush);
}

}  // namespace
}  // namespace window_test
