#include <gtest/gtest.h>

#include <string>

#include "items/buttons.h"
#include "page_test_support.h"
#include "platform/shell/host.h"
#include "platform/ui/host.h"
#include "platform/window/messages.h"

namespace {

// One field with every item kind, as a user would write it.
std::u16string EveryKind() {
  return u"[IconField]\r\nBkColor=000080\r\nTextColor=FFFF00\r\n"
         u"[IconXPButton]\r\nIcon=\\Icons\\a.ico\r\nCommand=http://xp\r\n"
         u"[TextIconXPButton]\r\nIcon=\\Icons\\a.ico\r\nText=Mail\r\nCommand=http://mail\r\n"
         u"[IconButton]\r\nExeFile=\\Windows\\app.exe\r\nCommand=\\Windows\\app.exe\r\n"
         u"[TextIconButton]\r\nExeFile=\\Windows\\app.exe\r\nText=App\r\n"
         u"[TextButton]\r\nText=Notes\r\nCommand=http://notes\r\n"
         u"[Separator]\r\nText=More\r\n"
         // Over its dots the face would reach one row above the cell (the
         // dot at twelve); a background keeps it inside.
         u"[AnalogClock]\r\nBackgroundIcon=\\Icons\\a.ico\r\nCommand=http://clock\r\n"
         u"[BatteryTextIconXPButton]\r\nIcon=\\Icons\\a.ico\r\nShowType=1\r\n"
         u"[Distance]\r\nhDistance=10\r\nvDistance=10\r\nDrawRect=yes\r\n";
}

class EveryKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device.Write("\\Icons\\a.ico", item_test::IcoBytes({{32, 0xFF0000}, {48, 0x00FF00}}));
    device.Write("\\Icons\\app.ico", item_test::IcoBytes({{16, 0x0000FF}, {32, 0x00FFFF}}));
    device.Write("\\Windows\\app.exe", "PelmoraStandInProgram\nName=App\nIcon=\\Icons\\app.ico\n");
    page_test::LoadAndLayOut(model, EveryKind(), 240, 20);
  }
  CommandField& field() { return page_test::Field(model); }

  item_test::Device device;
  item_test::RecordingModel model;
};

TEST_F(EveryKindTest, LoadsEveryKindAndPaintsEachInsideItsRectangle) {
  ASSERT_EQ(field().Items().size(), 9u);
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
  const COLORREF background = RGB(3, 3, 3);
  item_test::Clear(model.surface, background);
  field().Paint(model.surface);

  std::vector<int> changedPerItem(field().Items().size(), 0);
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 240; ++x) {
      if (item_test::PixelAt(model.surface, x, y) == background) continue;
      bool inside = false;
      for (std::size_t i = 0; i < field().Items().size(); ++i) {
        const RECT r = field().ItemRect(*field().Items()[i]);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
          ++changedPerItem[i];
          inside = true;
        }
      }
      ASSERT_TRUE(inside) << "drawn outside every item at " << x << "," << y;
    }
  }
  for (std::size_t i = 0; i < changedPerItem.size(); ++i) {
    EXPECT_GT(changedPerItem[i], 0) << "item " << i << " drew nothing";
  }
}

// Cells wholly outside what a surface holds are left out; a band of the
// picture, or a clip inside it, must still show exactly the pixels of a
// full paint there: every cell the band or the clip cuts is drawn.
TEST_F(EveryKindTest, ABandOrAClipShowsThePixelsOfAFullPaint) {
  const COLORREF background = RGB(3, 3, 3);
  Surface whole;
  ASSERT_TRUE(whole.Create(240, 320, true));
  item_test::Clear(whole, background);
  field().Paint(whole);
  const struct {
    const char* what;
    UINT top, rows;
    RECT clip;  // none when empty
  } cases[] = {
      {"band through the first cells", 10, 30, {}},
      {"band below the top", 45, 60, {}},
      {"one row", 50, 1, {}},
      {"clip across cells", 0, 320, {30, 20, 150, 70}},
      {"clip of one column", 0, 320, {100, 0, 101, 320}},
      {"band and clip", 20, 80, {0, 60, 240, 65}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Surface band;
    ASSERT_TRUE(band.CreateBand(240, 320, c.top, c.rows, true));
    for (UINT y = c.top; y < c.top + c.rows; ++y) {
      for (UINT x = 0; x < 240; ++x) band.PixelRow(y)[x] = 0x00030303;
    }
    const bool clipped = c.clip.right > c.clip.left;
    if (clipped) IntersectClipRect(band.Dc(), c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
    field().Paint(band);
    for (UINT y = c.top; y < c.top + c.rows; ++y) {
      for (UINT x = 0; x < 240; ++x) {
        const bool inClip =
            !clipped ||
            (static_cast<LONG>(x) >= c.clip.left && static_cast<LONG>(x) < c.clip.right &&
             static_cast<LONG>(y) >= c.clip.top && static_cast<LONG>(y) < c.clip.bottom);
        // Outside the clip only what the context clips is sure to stay: a
        // clock's face is blended straight into the pixels.
        if (!inClip) continue;
        ASSERT_EQ(band.PixelRow(y)[x] & 0x00FFFFFFu, whole.PixelRow(y)[x] & 0x00FFFFFFu)
            << x << "," << y;
      }
    }
  }
}

TEST_F(EveryKindTest, CaptionsOfIconButtonsSitOnTheBottomOfTheCell) {
  const auto& mail = dynamic_cast<const TextIconXPCommand&>(*field().Items()[1]);
  // The cell is as large as the larger (pushed) icon; the caption shares it.
  EXPECT_EQ(mail.height, 48u);
  EXPECT_EQ(mail.width, std::max(48u, mail.Caption().width));
  const RECT r = field().ItemRect(mail);
  item_test::Clear(model.surface, RGB(3, 3, 3));
  field().Paint(model.surface);
  // Framed (the default), the text block ends two rows above the bottom and
  // is drawn one row lower: its rows are [b - h + 1, b - 1) for a caption
  // measured h high (its cell plus two).
  const int h = static_cast<int>(mail.Caption().height);
  int textPixels = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (item_test::PixelAt(model.surface, x, y) != RGB(255, 255, 0)) continue;
      ++textPixels;
      EXPECT_GE(y, r.bottom - h + 1) << x << "," << y;
      EXPECT_LT(y, r.bottom - 1) << x << "," << y;
    }
  }
  EXPECT_GT(textPixels, 0);
}

TEST_F(EveryKindTest, TimedItemsAndLaunches) {
  EXPECT_EQ(field().GetUpdateInterval(), 992u);
  // Walk right from the first button to the clock: the separator is skipped.
  ASSERT_TRUE(field().BeginSelection(VK_DOWN));
  std::vector<std::size_t> visited{*field().Selected()};
  while (field().OnKeyDown(VK_RIGHT) && *field().Selected() != 0) {
    visited.push_back(*field().Selected());
  }
  EXPECT_EQ(visited, (std::vector<std::size_t>{0, 1, 2, 3, 4, 6, 7, 8}));
  field().ClearSelection();
  for (std::size_t i : {0u, 6u}) {
    const auto& item = *field().Items()[i];
    ASSERT_TRUE(field().OnTapDown(item.x + 1, item.y + 1));
    ASSERT_TRUE(field().OnTapUp(item.x + 1, item.y + 1));
  }
  std::vector<std::u16string> files;
  for (const auto& start : platform::host::RecordedShellStarts()) files.push_back(start.file);
  EXPECT_EQ(files, (std::vector<std::u16string>{u"http://xp", u"http://clock"}));
}

}  // namespace
