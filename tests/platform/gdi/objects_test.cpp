// Selection, deletion and saving of drawing objects; screen contexts; system
// colours, metrics and settings.
#include <gtest/gtest.h>

#include "platform/clock/clock.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"
#include "platform/gdi/screen.h"
#include "tests/platform/gdi/canvas.h"

namespace {

using gdi_test::Canvas;

// A new context starts with the stock black pen and white brush. Pens and brushes occupy separate
// slots, so selecting one returns the former object of that kind and leaves the other alone. Both
// objects are put out again before deletion, since a selected object cannot be deleted.
TEST(Objects, SelectReturnsThePreviousObjectOfItsKind) {
  Canvas canvas(2, 2);
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  EXPECT_EQ(SelectObject(canvas.Dc(), pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(canvas.Dc(), brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), pen);
  EXPECT_EQ(SelectObject(canvas.Dc(), GetStockObject(NULL_PEN)), pen);
  LOGPEN record{};
  ASSERT_EQ(GetObject(pen, sizeof record, &record), static_cast<int>(sizeof record));
  // The width of a LOGPEN is a POINT of which only x is used.
  EXPECT_EQ(record.lopnWidth.x, 2);
  EXPECT_EQ(record.lopnColor, RGB(1, 2, 3));
  SelectObject(canvas.Dc(), GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
}

// Follows one pen through its life: DeleteObject refuses while it is selected and leaves it
// working, succeeds once the old pen is back, and from then on the handle is dead for deletion,
// selection and queries alike.
TEST(Objects, SelectedObjectsAreNotDeletedAndDeadHandlesFail) {
  Canvas canvas(2, 2);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  HGDIOBJ old = SelectObject(canvas.Dc(), pen);
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_TRUE(LineTo(canvas.Dc(), 1, 1));  // still usable
  SelectObject(canvas.Dc(), old);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_EQ(SelectObject(canvas.Dc(), pen), nullptr);
  // For a live object a null buffer asks for the size needed, so 0 here means that the handle is
  // no longer known.
  EXPECT_EQ(GetObject(pen, 0, nullptr), 0);
  // Stock objects survive deletion.
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
  EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), OBJ_PEN);
}

TEST(Objects, BitmapLivesInOneMemoryContextAtATime) {
  Canvas canvas(2, 2);
  HDC other = CreateCompatibleDC(nullptr);
  // The canvas already holds its bitmap in its own context, so a second one is refused it.
  EXPECT_EQ(SelectObject(other, canvas.Bitmap()), nullptr);
  HBITMAP free_bitmap = CreateCompatibleBitmap(nullptr, 2, 2);
  HGDIOBJ initial = SelectObject(other, free_bitmap);
  ASSERT_NE(initial, nullptr);
  EXPECT_FALSE(DeleteObject(free_bitmap));
  // A memory context starts with a bitmap of its own; selecting that one again is how free_bitmap
  // is released for deletion.
  EXPECT_EQ(SelectObject(other, initial), free_bitmap);
  EXPECT_TRUE(DeleteObject(free_bitmap));
  EXPECT_TRUE(DeleteDC(other));
  EXPECT_FALSE(DeleteDC(other));
}

TEST(Objects, RestoreDCReturnsToTheSavedState) {
  Canvas canvas(2, 2);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  int saved = SaveDC(canvas.Dc());
  ASSERT_EQ(saved, 1);
  HGDIOBJ before = SelectObject(canvas.Dc(), pen);
  SetTextColor(canvas.Dc(), RGB(9, 9, 9));
  SetBkMode(canvas.Dc(), TRANSPARENT);
  // -1 names the most recent save, here level 1. Restoring also removes that level, which is why
  // asking for level 1 afterwards fails.
  ASSERT_TRUE(RestoreDC(canvas.Dc(), -1));
  EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), before);
  EXPECT_EQ(GetTextColor(canvas.Dc()), RGB(0, 0, 0));
  EXPECT_EQ(GetBkMode(canvas.Dc()), OPAQUE);
  EXPECT_FALSE(RestoreDC(canvas.Dc(), 1));  // nothing saved any more
  // Succeeds only because RestoreDC put the earlier pen back and so released this one.
  EXPECT_TRUE(DeleteObject(pen));
}

TEST(Objects, ColoursAndModesReturnTheirPreviousValues) {
  Canvas canvas(1, 1);
  EXPECT_EQ(SetTextColor(canvas.Dc(), RGB(1, 1, 1)), RGB(0, 0, 0));
  EXPECT_EQ(SetTextColor(canvas.Dc(), RGB(2, 2, 2)), RGB(1, 1, 1));
  EXPECT_EQ(SetBkColor(canvas.Dc(), RGB(3, 3, 3)), RGB(255, 255, 255));
  EXPECT_EQ(GetBkColor(canvas.Dc()), RGB(3, 3, 3));
  EXPECT_EQ(SetBkMode(canvas.Dc(), TRANSPARENT), OPAQUE);
  // An unknown mode returns 0 and changes nothing, so the next line still finds TRANSPARENT.
  EXPECT_EQ(SetBkMode(canvas.Dc(), 7), 0);
  EXPECT_EQ(GetBkMode(canvas.Dc()), TRANSPARENT);
}

TEST(ScreenContexts, DrawWithTheirOriginInsideTheirClip) {
  platform::gdi::ResetScreen(240, 320);
  // The clip is given in screen coordinates, while drawing counts from the origin. The fill below
  // would cover screen columns 5 to 109 and rows 15 to 119; the clip keeps columns 10 to 29 and
  // rows 20 to 39.
  HDC dc = platform::gdi::CreateScreenDC(POINT{10, 20}, RECT{10, 20, 30, 40});
  RECT r{-5, -5, 100, 100};
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const DWORD* screen = platform::gdi::ScreenPixels();
  // Screen pixels are stored top row first, 240 to a row; the mask drops the top byte so that only
  // the colour is compared.
  auto at = [&](int x, int y) { return screen[y * 240 + x] & 0xFFFFFF; };
  EXPECT_EQ(at(10, 20), 0xFFFFFFu);
  EXPECT_EQ(at(29, 39), 0xFFFFFFu);
  EXPECT_EQ(at(30, 39), 0u);
  EXPECT_EQ(at(9, 20), 0u);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
  RECT box;
  GetClipBox(dc, &box);
  // The clip box comes back relative to the origin: 30 - 10 and 40 - 20 give 20 by 20.
  EXPECT_EQ(box, (RECT{0, 0, 20, 20}));
  // A screen context cannot take a bitmap; it reads as a BitBlt source.
  Canvas canvas(4, 4, RGB(0, 0, 0));
  EXPECT_EQ(SelectObject(dc, canvas.Bitmap()), nullptr);
  // Canvas pixel (1, 1) reads context pixel (19, 19), the last one filled; (2, 2) reads (20, 20),
  // just past the clip.
  BitBlt(canvas.Dc(), 0, 0, 4, 4, dc, 18, 18, SRCCOPY);
  EXPECT_EQ(canvas.At(1, 1), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(2, 2), RGB(0, 0, 0));
  EXPECT_TRUE(DeleteDC(dc));
}

TEST(ScreenContexts, OnlyDrawingThatReachesTheScreenCountsAsAFrame) {
  platform::gdi::ResetScreen(240, 320);
  HDC screen = platform::gdi::CreateScreenDC(POINT{0, 0}, RECT{0, 0, 100, 100});
  Canvas canvas(4, 4);
  struct Case {
    const char* name;
    HDC dc;
    int x;
    bool frame;
  };
  const Case cases[] = {
      {"screen", screen, 5, true},
      {"outside the clip", screen, 150, false},
      {"memory", canvas.Dc(), 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DWORD before = GetTickCount();
    SetPixel(c.dc, c.x, 1, RGB(1, 1, 1));
    // Reading the clock can itself advance it, so the check below compares with a threshold
    // instead of expecting an exact difference.
    DWORD elapsed = GetTickCount() - before;
    // A frame moves the virtual clock by 16 ms; a plain poll by at most 1.
    EXPECT_EQ(elapsed >= 16, c.frame) << elapsed;
  }
  DeleteDC(screen);
}

TEST(System, MetricsFollowTheScreen) {
  struct Case {
    int width, height, small, large;
  };
  // Icon sizes follow the shorter side, so turning the screen does not change them: 240 gives 16
  // and 32, 480 gives 32 and 64.
  for (Case c : {Case{240, 320, 16, 32}, Case{480, 640, 32, 64}, Case{320, 240, 16, 32},
                 Case{640, 480, 32, 64}}) {
    platform::gdi::ResetScreen(c.width, c.height);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), c.width);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), c.height);
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), c.small);
    EXPECT_EQ(GetSystemMetrics(SM_CYSMICON), c.small);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), c.large);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), c.large);
  }
  // The screen is shared by the whole process, so it goes back to 240 by 320 for whatever runs
  // next.
  platform::gdi::ResetScreen(240, 320);
}

TEST(System, ColoursCanBeOverriddenAndBrushesFollow) {
  // Fetched before the colour changes: the fill below must still come out in the new colour, so
  // the brush has to look its colour up when it paints.
  HBRUSH brush = GetSysColorBrush(COLOR_HIGHLIGHT);
  platform::host::SetSysColor(COLOR_HIGHLIGHT, RGB(1, 2, 3));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(1, 2, 3));
  // The flag only marks the value as an index and must be stripped before the lookup.
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT | SYS_COLOR_INDEX_FLAG), RGB(1, 2, 3));
  Canvas canvas(2, 2);
  RECT r{0, 0, 2, 2};
  FillRect(canvas.Dc(), &r, brush);
  EXPECT_EQ(canvas.At(0, 0), RGB(1, 2, 3));
  EXPECT_TRUE(DeleteObject(brush));  // a stock brush: nothing happens
  EXPECT_EQ(GetObjectType(brush), OBJ_BRUSH);
  // Overrides outlast the test unless they are reset.
  platform::host::ResetSysColors();
  EXPECT_NE(GetSysColor(COLOR_HIGHLIGHT), RGB(1, 2, 3));
  EXPECT_NE(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT));
}

TEST(System, FontSmoothingSetting) {
  for (bool on : {true, false}) {
    platform::host::SetFontSmoothing(on);
    // Neither TRUE nor FALSE, so a call that reports success without writing the value is caught.
    BOOL value = -1;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETFONTSMOOTHING, 0, &value, 0));
    EXPECT_EQ(value, on ? TRUE : FALSE);
  }
  // Setting takes the new value from the second argument, whereas reading writes through the
  // third.
  EXPECT_TRUE(SystemParametersInfo(SPI_SETFONTSMOOTHING, 1, nullptr, 0));
  EXPECT_TRUE(platform::host::FontSmoothing());
  platform::host::SetFontSmoothing(false);
  EXPECT_FALSE(SystemParametersInfo(SPI_GETFONTSMOOTHING, 0, nullptr, 0));
}

}  // namespace
