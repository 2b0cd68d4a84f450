/*
 * Checks how configuration text turns into placed items: row breaks, alignment, gaps and margins,
 * icon sizes, and which field a section or key lands on. Each case builds its own Device and
 * RecordingModel, then goes through page_test::LoadAndLayOut, which reads the text, prepares the
 * pages and sets their width. Results are read back from the field, from the model and from the
 * host's recorded message boxes, where complaints about the text end up. Positions are compared
 * exactly, so a changed default gap or margin breaks many expected numbers at once.
 */
#include <gtest/gtest.h>

#include "items/command.h"
#include "page_test_support.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"

namespace {

using page_test::Boxes;
using page_test::Placement;

// With the default gap of 4 the margins are 4 too, so the first row starts at y 4 and the next at
// 4 + 48 + 4 = 56. A shorter item is placed within its row's height: 4 + 48 - 10 = 42 at the
// bottom, 4 + (48 - 10) / 2 = 23 in the centre.
TEST(CommandFieldLayout, RowsWrapAtThePageWidthAndAlign) {
  struct Case {
    const char* name;
    std::u16string ini;
    // The page width, margins included: at 100 with margins of 2, an item has 96 at most, so the
    // box of 300 is cut to that.
    int width;
    std::vector<Placement> placements;
    // Bottom of the last row plus margin and push offset. The row gap is added and taken back, so
    // 56 + 48 + 4 + 4 + 1 - 4 is 109; PushOffset=3 replaces the 1.
    int height;
  } cases[] = {
      // A = 200 - 8 = 192; a fourth item would need 156 + 48 = 204 >= 192.
      // The row of 152 is centred at 4 + (200 - 160) / 2 = 24.
      {"three per row",
       u"[IconField]\r\n[Page]\r\nhMargin=4\r\n" + Boxes(4, 48, 48),
       200,
       {{24, 4, 48, 48}, {76, 4, 48, 48}, {128, 4, 48, 48}, {76, 56, 48, 48}},
       56 + 48 + 4 + 4 + 1 - 4},
      // A = 152: the third item would end exactly at A and does not fit.
      {"exact fit",
       u"[IconField]\r\n" + Boxes(3, 48, 48),
       160,
       {{30, 4, 48, 48}, {82, 4, 48, 48}, {56, 56, 48, 48}},
       109},
      {"separator alone at full width",
       u"[IconField]\r\n" + Boxes(1, 48, 48) + u"[Separator]\r\n" + Boxes(1, 48, 48),
       200,
       {{76, 4, 48, 48}, {4, 56, 192, 3}, {76, 63, 48, 48}},
       63 + 48 + 4 + 4 + 1 - 4},
      {"empty field", u"[IconField]\r\n", 200, {}, 2 * 4 + 1 - 4},
      {"left, bottom",
       u"[IconField]\r\nHorizontalAlign=Left\r\nVerticalAlign=Bottom\r\n" + Boxes(1, 48, 48) +
           Boxes(1, 20, 10),
       200,
       {{4, 4, 48, 48}, {56, 42, 20, 10}},
       4 + 48 + 4 + 4 + 1 - 4},
      {"right, centre",
       u"[IconField]\r\nHorizontalAlign=Right\r\nVerticalAlign=Center\r\n" + Boxes(1, 48, 48) +
           Boxes(1, 20, 10),
       200,
       {{124, 4, 48, 48}, {176, 23, 20, 10}},
       4 + 48 + 4 + 4 + 1 - 4},
      {"top, prefix words",
       u"[IconField]\r\nHorizontalAlign=L\r\nVerticalAlign=T\r\n" + Boxes(1, 48, 48) +
           Boxes(1, 20, 10),
       200,
       {{4, 4, 48, 48}, {56, 4, 20, 10}},
       4 + 48 + 4 + 4 + 1 - 4},
      {"wider than the row",
       u"[IconField]\r\ndx=2\r\ndy=2\r\nPushOffset=3\r\n" + Boxes(1, 300, 20) + Boxes(1, 20, 20),
       100,
       {{2, 2, 96, 20}, {40, 24, 20, 20}},
       24 + 20 + 2 + 2 + 3 - 2},
      {"whole-row spacer",
       u"[IconField]\r\n" + Boxes(1, 48, 48) + u"[Distance]\r\nvDistance=10\r\n" + Boxes(1, 48, 48),
       200,
       {{76, 4, 48, 48}, {4, 56, 192, 10}, {76, 70, 48, 48}},
       70 + 48 + 4 + 4 + 1 - 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    item_test::Device device;
    item_test::RecordingModel model;
    page_test::LoadAndLayOut(model, c.ini, c.width);
    ASSERT_EQ(model.Pages().size(), 1u);
    CommandField& field = page_test::Field(model);
    EXPECT_EQ(page_test::Placements(field), c.placements);
    EXPECT_EQ(field.GetHeight(), c.height);
    // A rejected alignment word would raise a box, so this also shows that L and T are accepted as
    // short forms.
    EXPECT_TRUE(platform::host::MessageBoxes().empty());
  }
}

// A word that matches no alignment costs one message box, and the field stays centred, as it is
// without the key.
TEST(CommandFieldLayout, WrongAlignmentWordIsReportedAndIgnored) {
  item_test::Device device;
  item_test::RecordingModel model;
  page_test::LoadAndLayOut(model, u"[IconField]\r\nHorizontalAlign=Middle\r\n", 200);
  EXPECT_EQ(page_test::Field(model).HorizontalAlign, kAlignCenter);
  ASSERT_EQ(platform::host::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::host::MessageBoxes()[0].caption,
            u"InitParser - Ignoriere unbekanntes Attribut:");
}

// Both boxes grow to 48, the widest of the two, and to 30, the height of the spacer. The row is
// then 48 + 4 + 48 = 100 wide and starts at 4 + (200 - 108) / 2 = 50. The spacer has no hDistance,
// so it keeps the full 192.
TEST(CommandFieldLayout, MaximizeItemsEqualisesAllButRowSpanningItems) {
  item_test::Device device;
  item_test::RecordingModel model;
  page_test::LoadAndLayOut(model,
                           u"[IconField]\r\nMaximizeItems=yes\r\n" + Boxes(1, 30, 10) +
                               Boxes(1, 48, 20) + u"[Distance]\r\nvDistance=30\r\n",
                           200);
  // The spanning spacer's height counts for the tallest, its width does not.
  EXPECT_EQ(page_test::Placements(page_test::Field(model)),
            (std::vector<Placement>{{50, 4, 48, 30}, {102, 4, 48, 30}, {4, 38, 192, 30}}));
}

// A selection margin of 6 raises both default gaps from 4 to 6. Page margins are then at least as
// large as the gap in their direction: hMargin=3 with dx=9 becomes 9, while vMargin=12 stays above
// dy=4.
TEST(CommandFieldLayout, SelectionMarginWidensGapsAndMargins) {
  struct Case {
    std::u16string keys;
    std::int32_t dx, dy, hMargin, vMargin;
  } cases[] = {
      {u"[IconField]\r\nSelectionMargin=6\r\n[Page]\r\nhMargin=0\r\n", 6, 6, 6, 6},
      {u"[IconField]\r\ndx=9\r\n[Page]\r\nhMargin=3\r\nvMargin=12\r\n", 9, 4, 9, 12},
      {u"[IconField]\r\n", 4, 4, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::text::ToUtf8(c.keys));
    item_test::Device device;
    item_test::RecordingModel model;
    page_test::LoadAndLayOut(model, c.keys, 200);
    const CommandField& field = page_test::Field(model);
    EXPECT_EQ(field.dx, c.dx);
    EXPECT_EQ(field.dy, c.dy);
    EXPECT_EQ(field.hMargin, c.hMargin);
    EXPECT_EQ(field.vMargin, c.vMargin);
  }
}

// A size the field does not name comes from the model, here 32 normal and 48 pushed.
TEST(CommandFieldLayout, OwnIconSizesNarrowTheModelsForItsItems) {
  struct Case {
    std::u16string keys;
    int normal, pushed, selectionSize;
  } cases[] = {
      {u"NormalIconSize=40\r\n", 40, 48, 48},
      {u"NormalIconSize=60\r\nPushedIconSize=20\r\n", 60, 20, 60},
      {u"", 32, 48, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::text::ToUtf8(c.keys));
    item_test::Device device;
    item_test::RecordingModel model;
    page_test::LoadAndLayOut(model, u"[IconField]\r\n" + c.keys + u"[AnalogClock]\r\n", 200);
    CommandField& field = page_test::Field(model);
    EXPECT_EQ(field.GetIconSize(0), c.normal);
    EXPECT_EQ(field.GetIconSize(1), c.pushed);
    // The field's own size must not leak back into the model, which other fields share.
    EXPECT_EQ(model.GetIconSize(0), 32);
    // The selection size is requested once, as the larger of the field's two sizes: 60 for 60 and
    // 20.
    EXPECT_EQ(model.selectionSizes, std::vector<int>{c.selectionSize});
    // Items ask the field: the clock is as large as the larger size.
    ASSERT_EQ(field.Items().size(), 1u);
    EXPECT_EQ(field.Items()[0]->width, static_cast<std::uint32_t>(std::max(c.normal, c.pushed)));
  }
}

// A [Settings] section between items does not close the field: the box after it still joins the
// first one, giving 3. [Page] and later items go to the second field.
TEST(CommandFieldLoad, SectionsBelongToTheLatestField) {
  item_test::Device device;
  item_test::RecordingModel model;
  page_test::LoadAndLayOut(model,
                           u"[IconField]\r\n" + Boxes(2, 8, 8) + u"[Settings]\r\nhMargin=3\r\n" +
                               Boxes(1, 8, 8) + u"[IconField]\r\n[Page]\r\nTitle=Two\r\n" +
                               Boxes(1, 8, 8) +
                               // Buttons that cannot be shown are dropped at Prepare.
                               u"[TextButton]\r\nCommand=x.exe\r\n"
                               u"[IconXPButton]\r\nNormalIcon=\\none.ico\r\n",
                           200);
  ASSERT_EQ(model.Pages().size(), 2u);
  EXPECT_EQ(page_test::Field(model, 0).Items().size(), 3u);
  EXPECT_EQ(page_test::Field(model, 1).Items().size(), 1u);
  EXPECT_EQ(std::u16string(page_test::Field(model, 1).Title()), u"Two");
  EXPECT_EQ(model.hMargin, 3);
  // Dropping an item at Prepare is silent, unlike an unknown key or section.
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

// Four complaints come in text order: Colour, Comand, the section [Button], then its Text line,
// which has no section to belong to.
TEST(CommandFieldLoad, UnknownKeysOfItemsAndFieldsAreReported) {
  item_test::Device device;
  item_test::RecordingModel model;
  page_test::LoadAndLayOut(model,
                           u"[IconField]\r\nColour=FF0000\r\n[TextButton]\r\nText=A\r\n"
                           u"Comand=x.exe\r\nCommand=y.exe\r\n[Button]\r\nText=B\r\n",
                           200);
  std::vector<std::u16string> captions;
  for (const auto& box : platform::host::MessageBoxes()) captions.push_back(box.caption);
  EXPECT_EQ(captions,
            (std::vector<std::u16string>{u"InitParser - Ignoriere unbekanntes Attribut:",
                                         u"InitParser - Ignoriere unbekanntes Attribut:",
                                         u"IniParser - Ignoriere unbekannte Sektion:",
                                         u"IniParser - Ignoriere sektionsloses Attribut:"}));
  const CommandField& field = page_test::Field(model);
  ASSERT_EQ(field.Items().size(), 1u);
  // The misspelt key does not stop the item from taking the correct one after it.
  EXPECT_EQ(std::u16string(dynamic_cast<const Command&>(*field.Items()[0]).File()), u"y.exe");
}

}  // namespace
