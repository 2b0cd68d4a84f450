/*
 * Drives a command field by keys, taps and timed updates, and checks what it selects, launches and
 * redraws. Each test loads a page from settings text into a recording model, lays it out at a
 * fixed width and sends input to the field. The model notes the rectangles passed when drawing
 * begins and ends and counts mouse captures and releases, so the tests can check the order of
 * events. Those records pile up, so tests clear them before the step they examine.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "page_test_support.h"
#include "platform/headless/host.h"
#include "platform/shell/host.h"
#include "platform/window/messages.h"

namespace {

using page_test::Boxes;

// Three per row at width 200, a separator on its own row, then two more:
//   0 (24,4)   1 (76,4)   2 (128,4)
//   3 separator (4,56) 192 x 3
//   4 (50,63)  5 (102,63)
std::u16string NavigationField() {
  // At width 200 a fourth 48-pixel box does not fit, since 4 * 48 plus three gaps of 4 is 204.
  // Three boxes take 152 and start at (200 - 152) / 2 = 24; two take 100 and start at 50.
  return u"[IconField]\r\n" + Boxes(3, 48, 48) + u"[Separator]\r\n" + Boxes(2, 48, 48);
}

class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override { page_test::LoadAndLayOut(model, NavigationField(), 200); }
  CommandField& field() { return page_test::Field(model); }

  // Declared before the model, so it is constructed first and destroyed last.
  item_test::Device device;
  item_test::RecordingModel model;
};

// Left and Right go through the items in order and wrap at the ends; Up and Down do not wrap. Down
// takes the first item below that reaches past the selected one's left edge: from 2, at x 128,
// item 4 ends at 98 and is passed over, and 5 ends at 150. Up takes the last item above that
// starts before the selected one's right edge: from 4, which ends at 98, item 2 starts at 128, so
// 1 at 76 is chosen.
TEST_F(NavigationTest, ArrowKeysWalkTheRowsAndSkipSeparators) {
  struct Case {
    UINT begin;                // key that starts the selection
    std::vector<UINT> before;  // moves made first
    UINT key;
    std::optional<std::size_t> after;  // none: not found, selection unchanged
  } cases[] = {
      {VK_DOWN, {}, VK_RIGHT, 1},
      {VK_DOWN, {VK_RIGHT, VK_RIGHT}, VK_RIGHT, 4},  // over the separator
      {VK_UP, {}, VK_RIGHT, 0},                      // from the last to the first
      {VK_DOWN, {}, VK_LEFT, 5},
      {VK_UP, {VK_LEFT}, VK_LEFT, 2},
      {VK_DOWN, {}, VK_DOWN, 4},
      {VK_DOWN, {VK_RIGHT, VK_RIGHT}, VK_DOWN, 5},  // 4 ends left of 2
      {VK_UP, {}, VK_UP, 2},                        // 2 starts left of 5's right edge
      {VK_UP, {VK_LEFT}, VK_UP, 1},                 // 2 starts right of 4
      {VK_UP, {}, VK_DOWN, std::nullopt},           // the last row
      {VK_DOWN, {}, VK_UP, std::nullopt},           // the first item
      {VK_DOWN, {VK_RIGHT}, VK_UP, std::nullopt},   // nothing above the first row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.begin << " +" << c.before.size() << " " << c.key);
    // BeginSelection refuses while a selection exists, and the previous case left one.
    field().ClearSelection();
    ASSERT_TRUE(field().BeginSelection(c.begin));
    for (UINT k : c.before) ASSERT_TRUE(field().OnKeyDown(k));
    const std::optional<std::size_t> start = field().Selected();
    // Drops the redraws of the preparing moves, so that only the tested key's remain.
    model.ends.clear();
    EXPECT_EQ(field().OnKeyDown(c.key), c.after.has_value());
    // A move that finds no target must leave the selection where it was.
    EXPECT_EQ(field().Selected(), c.after ? c.after : start);
    if (c.after) {
      // The old and the new item are redrawn, each in its own rectangle.
      ASSERT_EQ(model.ends.size(), 2u);
      // The order matters: the item losing the selection is redrawn first, then the one gaining
      // it.
      EXPECT_EQ(model.ends[0], field().ItemRect(*field().Items()[*start]));
      EXPECT_EQ(model.ends[1], field().ItemRect(*field().Items()[*c.after]));
    } else {
      EXPECT_TRUE(model.ends.empty());
    }
  }
}

TEST_F(NavigationTest, SelectionStartsAtEitherEndAndClears) {
  EXPECT_FALSE(field().OnKeyDown(VK_RIGHT)) << "movement needs a selection";
  EXPECT_FALSE(field().OnKeyDown(VK_RETURN));
  ASSERT_TRUE(field().BeginSelection(VK_DOWN));
  EXPECT_EQ(field().Selected(), 0u);
  EXPECT_FALSE(field().BeginSelection(VK_DOWN)) << "already selected";
  // A key the field has no use for is reported as unhandled, even with a selection.
  EXPECT_FALSE(field().OnKeyDown('A'));
  model.ends.clear();
  EXPECT_TRUE(field().ClearSelection());
  EXPECT_FALSE(field().HasSelection());
  ASSERT_EQ(model.ends.size(), 1u);
  EXPECT_EQ(model.ends[0], field().ItemRect(*field().Items()[0]));
  EXPECT_TRUE(field().ClearSelection()) << "true also without a selection";
  ASSERT_TRUE(field().BeginSelection(VK_RIGHT));
  // Right starts at the last item, as Up does; only Down is shown to start at the first.
  EXPECT_EQ(field().Selected(), 5u);
}

// The search runs forward from the first item for Down and backward from the last for Up.
// Separators and distances cannot be selected but keep their index, so the first button after a
// leading separator is 1.
TEST(Selection, BeginSkipsASeparatorAtTheStartAndFailsWithoutTargets) {
  struct Case {
    std::u16string items;
    UINT key;
    std::optional<std::size_t> selected;
  } cases[] = {
      {u"[Separator]\r\n" + Boxes(2, 20, 20), VK_DOWN, 1},
      {Boxes(2, 20, 20) + u"[Separator]\r\n", VK_UP, 1},
      {u"[Separator]\r\n[Distance]\r\n", VK_DOWN, std::nullopt},
      {u"", VK_DOWN, std::nullopt},
      {Boxes(3, 20, 20), VK_DOWN, 0},
  };
  for (const Case& c : cases) {
    item_test::Device device;
    item_test::RecordingModel model;
    page_test::LoadAndLayOut(model, u"[IconField]\r\n" + c.items, 200);
    CommandField& field = page_test::Field(model);
    EXPECT_EQ(field.BeginSelection(c.key), c.selected.has_value());
    EXPECT_EQ(field.Selected(), c.selected);
    EXPECT_EQ(field.HasSelection(), c.selected.has_value());
  }
}

class ButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Items lie 30 pixels down the plug-in surface.
    page_test::LoadAndLayOut(model,
                             u"[IconField]\r\nPushOffset=2\r\n"
                             u"[TextButton]\r\nText=One\r\nCommand=http://one\r\n"
                             u"[TextButton]\r\nText=Two\r\nCommand=\"http://two\" -x\r\n",
                             200, 30);
    platform::host::SetShellStartHandler([this](const platform::host::ShellStart& s) {
      starts.push_back(s.file + u"|" + s.parameters);
      // The number of finished draws at launch time shows whether the command ran before or after
      // a redraw.
      endsAtStart.push_back(model.ends.size());
    });
  }
  CommandField& field() { return page_test::Field(model); }
  RECT Rect(std::size_t i) { return field().ItemRect(*field().Items()[i]); }
  // Taps are given in the field's own coordinates, without the 30 pixels that Rect includes.
  POINT Inside(std::size_t i) {
    const auto& item = *field().Items()[i];
    return POINT{item.x + 1, item.y + 1};
  }

  item_test::Device device;
  item_test::RecordingModel model;
  std::vector<std::u16string> starts;
  std::vector<std::size_t> endsAtStart;
};

TEST_F(ButtonsTest, TapOnAButtonLaunchesItBeforeDrawingItReleased) {
  const RECT r = Rect(1);
  EXPECT_EQ(r.top, 30 + field().Items()[1]->y);
  ASSERT_TRUE(field().OnTapDown(Inside(1).x, Inside(1).y));
  EXPECT_EQ(model.captures, 1);
  EXPECT_EQ(field().PressedItem(), field().Items()[1].get());
  // Pushed: drawn moved by the offset, shown over both places.
  EXPECT_EQ(model.begins, std::vector<RECT>{r});
  EXPECT_EQ(model.ends, std::vector<RECT>{(RECT{r.left, r.top, r.right + 2, r.bottom + 2})});

  // Two pixels further on is still inside the button, so the tap counts.
  ASSERT_TRUE(field().OnTapUp(Inside(1).x + 2, Inside(1).y));
  EXPECT_EQ(starts, std::vector<std::u16string>{u"http://two|-x"});
  // One draw, the pushed state, was finished when the command started; the released state
  // followed.
  EXPECT_EQ(endsAtStart, std::vector<std::size_t>{1});
  EXPECT_EQ(model.releases, 1);
  EXPECT_EQ(model.ends.back(), (RECT{r.left, r.top, r.right + 2, r.bottom + 2}));
  EXPECT_EQ(field().PressedItem(), nullptr);
}

TEST_F(ButtonsTest, TapReleasedElsewhereOnlyReleasesTheButton) {
  // One release lies outside every item, the other on the neighbouring button, which must not be
  // launched either.
  const struct { int x, y; } releases[] = {{-5, -5}, {Inside(0).x, Inside(0).y}};
  for (const auto& up : releases) {
    model.ends.clear();
    ASSERT_TRUE(field().OnTapDown(Inside(1).x, Inside(1).y));
    // False means that nothing was launched; the button is still redrawn as released and the
    // capture given up.
    EXPECT_FALSE(field().OnTapUp(up.x, up.y));
    const RECT r = Rect(1);
    EXPECT_EQ(model.ends.back(), (RECT{r.left, r.top, r.right + 2, r.bottom + 2}));
  }
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(model.captures, 2);
  EXPECT_EQ(model.releases, 2);
  // Outside every item nothing is pressed or captured.
  EXPECT_FALSE(field().OnTapDown(199, 1));
  EXPECT_FALSE(field().OnTapUp(199, 1));
  EXPECT_EQ(model.captures, 2);
  EXPECT_EQ(model.releases, 2);
}

TEST_F(ButtonsTest, EnterPressesTheSelectedButtonFor200Milliseconds) {
  ASSERT_TRUE(field().BeginSelection(VK_DOWN));
  // Starting the selection has already drawn the item.
  model.begins.clear();
  model.ends.clear();
  const DWORD before = platform::host::CurrentTick();
  ASSERT_TRUE(field().OnKeyDown(VK_RETURN));
  // The field waits inside OnKeyDown, so the whole press, with launch and release, is over when
  // the call returns.
  EXPECT_EQ(platform::host::CurrentTick() - before, 200u);
  EXPECT_EQ(starts, std::vector<std::u16string>{u"http://one|"});
  const RECT r = Rect(0);
  const RECT both{r.left, r.top, r.right + 2, r.bottom + 2};
  // The press begins on the button's normal place, the release on the area covering both places.
  // Both draws show the larger area, so nothing of the other position is left behind.
  EXPECT_EQ(model.begins, (std::vector<RECT>{r, both}));
  EXPECT_EQ(model.ends, (std::vector<RECT>{both, both}));
  EXPECT_EQ(endsAtStart, std::vector<std::size_t>{1});
  EXPECT_EQ(field().Selected(), 0u) << "the selection stays";
}

TEST(PaintUpdate, RedrawsOnlyTimedItemsThatChanged) {
  item_test::Device device;
  device.Write("\\Icons\\b.ico", item_test::IcoBytes({{32, 0x00FF00}, {48, 0x0000FF}}));
  item_test::RecordingModel model;
  page_test::LoadAndLayOut(model,
                           u"[IconField]\r\n[TextButton]\r\nText=Static\r\n"
                           u"[AnalogClock]\r\nInterval=5000\r\n"
                           u"[BatteryTextIconXPButton]\r\nIcon=\\Icons\\b.ico\r\n",
                           240);
  CommandField& field = page_test::Field(model);
  ASSERT_EQ(field.Items().size(), 3u);
  EXPECT_EQ(field.GetUpdateInterval(), 5000u);
  const RECT clock = field.ItemRect(*field.Items()[1]);

  // Drawing begins with an empty rectangle and then with the clock's, but only the clock's appears
  // among the ends. The static button has no timer and is left alone.
  field.PaintUpdate();
  // The battery has not changed since its first reading: only the clock.
  EXPECT_EQ(model.begins, (std::vector<RECT>{RECT{}, clock}));
  EXPECT_EQ(model.ends, std::vector<RECT>{clock});

  // The pressed clock is redrawn at its pushed place.
  const auto& item = *field.Items()[1];
  // An item's top left corner belongs to it. This page sets no PushOffset, and the clock moves by
  // 1 pixel each way.
  ASSERT_TRUE(field.OnTapDown(item.x, item.y));
  model.begins.clear();
  model.ends.clear();
  field.PaintUpdate();
  EXPECT_EQ(
      model.ends,
      (std::vector<RECT>{RECT{clock.left + 1, clock.top + 1, clock.right + 1, clock.bottom + 1}}));
}

// A host that shows nothing (the settings model in the configuration
// program) answers BeginDraw with none; input must still work.
TEST_F(ButtonsTest, HostWithoutSurfaceStillPressesAndLaunches) {
  // Switched off only after SetUp has laid out the page, so the items have their places and can be
  // hit.
  model.drawing = false;
  ASSERT_TRUE(field().BeginSelection(VK_DOWN));
  ASSERT_TRUE(field().OnKeyDown(VK_RIGHT));
  ASSERT_TRUE(field().OnKeyDown(VK_RETURN));
  ASSERT_TRUE(field().OnTapDown(Inside(0).x, Inside(0).y));
  ASSERT_TRUE(field().OnTapUp(Inside(0).x, Inside(0).y));
  field().PaintUpdate();
  // Right moves the selection from the first button to the second before Enter, so the second is
  // launched first and the tap adds the first.
  EXPECT_EQ(starts, (std::vector<std::u16string>{u"http://two|-x", u"http://one|"}));
  EXPECT_TRUE(model.ends.empty());
  // Only the tap captures the mouse; pressing by Enter does not.
  EXPECT_EQ(model.captures, 1);
  EXPECT_EQ(model.releases, 1);
}

// An interval of 0 stands for a field without timed items, and an update then draws nothing.
TEST(PaintUpdate, StaticFieldHasNoInterval) {
  item_test::Device device;
  item_test::RecordingModel model;
  page_test::LoadAndLayOut(model, u"[IconField]\r\n" + Boxes(2, 8, 8), 240);
  EXPECT_EQ(page_test::Field(model).GetUpdateInterval(), 0u);
  page_test::Field(model).PaintUpdate();
  EXPECT_TRUE(model.ends.empty());
}

}  // namespace
