/*
 * Checks what a page takes from its [Page] section, how a selection is drawn around an item, and
 * the text listing of loaded pages. Most tests load through page_test::LoadAndLayOut; the listing
 * test stops after PreparePages, as it needs no positions. Icon files are written to the Device
 * before the text that names them is loaded. The drawing tests clear model.surface first, let the
 * field draw on it, and then read pixels back, so a pixel still in the clear colour was not
 * touched.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "page_test_support.h"
#include "platform/shell/host.h"
#include "platform/ui/host.h"
#include "platform/window/messages.h"

namespace {

using page_test::Boxes;

// Each [Page] section applies to the field opened just before it. Two pages claim Active=yes and
// the later one wins; Active=no on the third does not take the start page away from the second.
TEST(TitlePage, PageKeysSetTitleMarginsAndTheStartPage) {
  item_test::Device device;
  item_test::RecordingModel model;
  page_test::LoadAndLayOut(model,
                           u"[IconField]\r\n[Page]\r\nTitle=First\r\nActive=yes\r\n"
                           u"[IconField]\r\n[Page]\r\nTitle=Second\r\nActive=yes\r\nvMargin=9\r\n"
                           u"[IconField]\r\n[Page]\r\nTitle=Third tab\r\nActive=no\r\n"
                           u"hMargin=7\r\nTitel=x\r\n",
                           200);
  ASSERT_EQ(model.Pages().size(), 3u);
  EXPECT_EQ(model.StartPage(), &page_test::Field(model, 1));
  EXPECT_EQ(std::u16string(page_test::Field(model, 2).Title()), u"Third tab");
  EXPECT_EQ(page_test::Field(model, 1).vMargin, 9);
  // Both margins hold because they exceed the default gap of 4; a smaller value would be raised to
  // it.
  EXPECT_EQ(page_test::Field(model, 2).hMargin, 7);
  ASSERT_EQ(platform::host::MessageBoxes().size(), 1u);  // Titel
}

// The file holds images of 8, 10 and 16, so the width tells which one was chosen. HeightTitle=16
// stands after the first page's Icon line and does not change that icon, which stays at 10; the
// second page's line comes later and gets 16.
TEST(TitlePage, TabIconIsLoadedAtTheHeaderHeightOfItsLine) {
  item_test::Device device;
  device.Write("\\Icons\\tab.ico",
               item_test::IcoBytes({{8, 0xFF0000}, {10, 0x00FF00}, {16, 0x0000FF}}));
  item_test::RecordingModel model;
  page_test::LoadAndLayOut(model,
                           u"[IconField]\r\n[Page]\r\nIcon=\\Icons\\tab.ico\r\n"
                           u"[Settings]\r\nHeightTitle=16\r\n"
                           u"[IconField]\r\n[Page]\r\nIcon=\\Icons\\tab.ico\r\n"
                           u"[IconField]\r\n[Page]\r\nIcon=\\Icons\\none.ico\r\n",
                           200);
  ASSERT_EQ(model.Pages().size(), 3u);
  ASSERT_NE(page_test::Field(model, 0).Icon(), nullptr);
  EXPECT_EQ(page_test::Field(model, 0).Icon()->Width(), 10u);
  ASSERT_NE(page_test::Field(model, 1).Icon(), nullptr);
  EXPECT_EQ(page_test::Field(model, 1).Icon()->Width(), 16u);
  // An icon file that does not exist leaves the page without an icon, so callers have to expect
  // null here.
  EXPECT_EQ(page_test::Field(model, 2).Icon(), nullptr);
}

TEST(TitlePage, GesturesStartTheWholeTextAsOneFile) {
  item_test::Device device;
  item_test::RecordingModel model;
  page_test::LoadAndLayOut(model,
                           u"[IconField]\r\n[Page]\r\nCmdGestureLeft=http://left page\r\n"
                           u"CmdGestureDown=\\Windows\\missing.exe -x\r\n",
                           200);
  TitlePage& page = page_test::Field(model);
  EXPECT_TRUE(page.ExecuteGesture(0));
  // Gestures 1 and 2 have no command in the text, and false tells the caller that nothing was
  // handled.
  EXPECT_FALSE(page.ExecuteGesture(1));
  EXPECT_FALSE(page.ExecuteGesture(2));
  ASSERT_EQ(platform::host::RecordedShellStarts().size(), 1u);
  EXPECT_EQ(platform::host::RecordedShellStarts()[0].file, u"http://left page");
  EXPECT_EQ(platform::host::RecordedShellStarts()[0].parameters, u"");
  // A start that fails still counts as handled.
  EXPECT_TRUE(page.ExecuteGesture(3));
  // The count stays at 1: the failed start was reported as handled but not recorded.
  EXPECT_EQ(platform::host::RecordedShellStarts().size(), 1u);
}

// The rounded frame runs from (l + m, t + m) to (r - m - P, b - m - P),
// right and bottom exclusive, in the host's text colour; a selection image
// whose size is within m of the item's is blended instead.
TEST(SelectionDrawing, FrameOrImageAroundTheSelectedItem) {
  struct Case {
    const char* name;
    std::u16string settings;
    // Whether the image is expected in place of the frame. The margin is 2 here, so 48 matches the
    // item of 48, while 44 is 4 short and falls back to the frame.
    bool image;
  } cases[] = {
      {"no image", u"", false},
      {"image that fits", u"[Settings]\r\nSelectionIcon=sel.ico\r\n", true},
      {"image too small", u"[Settings]\r\nSelectionIcon=small.ico\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    item_test::Device device;
    device.Write("\\Test\\sel.ico", item_test::IcoBytes({{48, 0xFF0000}}));
    device.Write("\\Test\\small.ico", item_test::IcoBytes({{44, 0xFF0000}}));
    item_test::RecordingModel model;
    page_test::LoadAndLayOut(model, c.settings + u"[IconField]\r\n" + Boxes(1, 48, 48), 200);
    CommandField& field = page_test::Field(model);
    item_test::Clear(model.surface, RGB(1, 2, 3));
    // Selecting draws at once on the model's surface; no Paint call is needed before the pixels
    // are read.
    ASSERT_TRUE(field.BeginSelection(VK_DOWN));
    const RECT r = field.ItemRect(*field.Items()[0]);
    // A single box of 48 is centred at 4 + (200 - 56) / 2 = 76. The pixel positions below are
    // derived from this rectangle.
    ASSERT_EQ(r, (RECT{76, 4, 124, 52}));
    const COLORREF background = RGB(1, 2, 3), white = RGB(255, 255, 255);
    if (c.image) {
      // x = l + ((r - 48) - l - 1) / 2 = l: the image covers the item.
      EXPECT_EQ(item_test::PixelAt(model.surface, 76, 4), RGB(255, 0, 0));
      // Right and bottom are exclusive, so 123 and 51 are the last column and row. In the formula
      // above, (76 - 76 - 1) / 2 is -1 / 2, which C++ truncates to 0, so the image is not shifted
      // left.
      EXPECT_EQ(item_test::PixelAt(model.surface, 123, 51), RGB(255, 0, 0));
      EXPECT_EQ(item_test::PixelAt(model.surface, 124, 20), background);
      EXPECT_EQ(item_test::PixelAt(model.surface, 75, 20), background);
      continue;
    }
    EXPECT_EQ(item_test::PixelAt(model.surface, 100, 6), white);   // top edge
    EXPECT_EQ(item_test::PixelAt(model.surface, 100, 48), white);  // bottom: 52 - 3 - 1
    EXPECT_EQ(item_test::PixelAt(model.surface, 78, 28), white);   // left edge
    EXPECT_EQ(item_test::PixelAt(model.surface, 120, 28), white);  // right: 124 - 3 - 1
    // One pixel further out at the top, bottom and right is still background, which pins the frame
    // to a thickness of one pixel there.
    EXPECT_EQ(item_test::PixelAt(model.surface, 100, 5), background);
    EXPECT_EQ(item_test::PixelAt(model.surface, 100, 49), background);
    EXPECT_EQ(item_test::PixelAt(model.surface, 121, 28), background);
    EXPECT_EQ(item_test::PixelAt(model.surface, 100, 28), background) << "not filled";
  }
}

// A text button is drawn after its selection frame: the frame keeps its
// place by the rule (its bottom edge, m + P above the cell's bottom, runs
// through a caption that fills the cell), and the caption covers it where
// they meet.
TEST(SelectionDrawing, TheCaptionOfATextButtonLiesOverItsFrame) {
  for (int m : {2, 3}) {
    SCOPED_TRACE("SelectionMargin " + std::to_string(m));
    item_test::Device device;
    item_test::RecordingModel model;
    page_test::LoadAndLayOut(model,
                             u"[IconField]\r\nBkColor=000080\r\nTextColor=FFFF00\r\n"
                             u"SelectionMargin=" +
                                 page_test::Number(m) +
                                 u"\r\n[TextButton]\r\nText=Wide Notes\r\nCommand=n\r\n",
                             200);
    CommandField& field = page_test::Field(model);
    const RECT r = field.ItemRect(*field.Items()[0]);
    const COLORREF background = RGB(1, 2, 3), frame = RGB(255, 255, 255);
    item_test::Clear(model.surface, background);
    field.Paint(model.surface);
    // The unselected picture, row by row from the top left of the cell. It serves as the reference
    // for which pixels belong to the caption, and must be taken before the selection exists.
    std::vector<COLORREF> caption;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x)
        caption.push_back(item_test::PixelAt(model.surface, x, y));
    }
    item_test::Clear(model.surface, background);
    ASSERT_TRUE(field.BeginSelection(VK_DOWN));
    // The frame's straight parts, away from its rounded corners.
    const int p = 1, left = r.left + m, top = r.top + m;
    // Inclusive last column and row of the frame, hence the extra 1: with m = 2 the bottom edge
    // lies at r.bottom - 4, with m = 3 at r.bottom - 5.
    const int right = r.right - m - p - 1, bottom = r.bottom - m - p - 1;
    // Each edge is shortened by m at both ends, so edge pixels near the rounded corners count as
    // neither frame nor inside and go unchecked.
    const auto onFrame = [&](int x, int y) {
      const bool across = x >= left + m && x <= right - m && (y == top || y == bottom);
      const bool down = y >= top + m && y <= bottom - m && (x == left || x == right);
      return across || down;
    };
    int covered = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        const COLORREF alone =
            caption[static_cast<std::size_t>((y - r.top) * (r.right - r.left) + (x - r.left))];
        const COLORREF shown = item_test::PixelAt(model.surface, x, y);
        // Caption pixels have to look the same in both pictures, even where the frame passes.
        // Elsewhere the frame must show, and the area inside it must stay clear.
        if (alone != background) {
          EXPECT_EQ(shown, alone) << x << "," << y;
          covered += onFrame(x, y);
        } else if (onFrame(x, y)) {
          EXPECT_EQ(shown, frame) << x << "," << y;
        } else if (x > left && x < right && y > top && y < bottom) {
          EXPECT_EQ(shown, background) << "filled at " << x << "," << y;
        }
      }
    }
    // Without a single shared pixel the comparison would pass whatever the drawing order, so at
    // least one overlap is required.
    EXPECT_GT(covered, 0) << "the caption never meets the frame";
  }
}

TEST(PageDump, ListsPagesAndTheItemsThatSurvivedPrepare) {
  item_test::Device device;
  device.Write("\\Icons\\a.ico", item_test::IcoBytes({{32, 0xFF0000}, {48, 0x00FF00}}));
  item_test::RecordingModel model;
  model.LoadText(
      u"[IconField]\r\n[Page]\r\nTitle=Tools\r\nActive=yes\r\n"
      u"[IconXPButton]\r\nIcon=\\Icons\\a.ico\r\nCommand=\\Windows\\pword.exe\r\n"
      u"[TextButton]\r\nCommand=dropped.exe\r\n"
      u"[TextIconXPButton]\r\nIcon=\\Icons\\a.ico\r\nText=Panel\r\n"
      u"Command=\"ctlpnl.exe\" cplmain.cpl 16 1\r\n"
      u"[Separator]\r\nText=Games\r\n"
      u"[Distance]\r\n"
      u"[IconField]\r\n[TextButton]\r\nText=Quoted\r\nCommand=\"q.exe\"\r\n");
  model.PreparePages();
  std::ostringstream out;
  DumpPages(model, out);
  EXPECT_EQ(out.str(),
            "  page 1: IconField \"Tools\" (start page)\n"
            "    IconXPButton file \"\\Windows\\pword.exe\"\n"
            "    TextIconXPButton text \"Panel\" file \"ctlpnl.exe\" parameters "
            "\"cplmain.cpl 16 1\"\n"
            "    Separator text \"Games\"\n"
            "    Distance\n"
            "  page 2: IconField\n"
            "    TextButton text \"Quoted\" file \"q.exe\" parameters \"\"\n");
}

}  // namespace
