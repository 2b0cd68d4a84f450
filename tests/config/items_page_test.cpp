// The "Items" page draws each entry with the item's own drawing code: the
// normal look on the window colour, the pushed look on the highlight colour
// once selected, centred in the entry; an item that cannot be measured
// shows "Error" instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "config/command_field_adapter.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/karvel_config.h"
#include "graphics/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/host.h"
#include "platform/modules/exports.h"
#include "platform/modules/host.h"
#include "platform/ui/controls.h"
#include "platform/window/window.h"
#include "tests/config/program_folder.h"

namespace {

using config_test::ProgramFolder;

constexpr int kSide = 10;  // entry width beyond the item's, on each side

// Builds the editor's page over a real configuration with two items: one with two different icons,
// and one with neither command nor program, which can't be measured.
class ItemsPage : public testing::Test {
 protected:
  void SetUp() override {
    platform::host::Boot();
    platform::host::RegisterResources(folder.Instance(), pm_resources);
    // The first button's icons are read from these files, so they have to be in place before the
    // configuration loads.
    folder.CopyInstalledIcons();
    folder.WriteIni(
        u"[IconField]\r\nTextColor=FF0000\r\n"
        u"[IconXPButton]\r\nNormalIcon=\\Program Files\\Pelmora\\Icons\\PM.ico\r\n"
        u"PushedIcon=\\Program Files\\Pelmora\\Icons\\Mail.ico\r\n"
        u"[IconButton]\r\n");
    config = std::make_unique<KarvelConfig>(folder.Instance());
    config->Load(folder.Instance());
    // The tab stays owned by the configuration; this pointer is only a view of it.
    tab = dynamic_cast<CommandFieldAdapter*>(config->pages.at(0)->AsTitlePage());
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Items().size(), 2u);
    editor = std::make_unique<TabDialog>(folder.Instance());
    AddItemsPage(*editor, *tab);
    ASSERT_EQ(editor->PageCount(), 1);
    page = editor->PageWindow(0);
  }

  // The entry of item `index` at that size, as the page draws it.
  void DrawEntry(std::size_t index, bool selected, int width, int height, Surface& entry) {
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(entry.Create(static_cast<UINT>(width), static_cast<UINT>(height), true));
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_LISTBOX;
    draw.CtlID = IDC_ITEMS_LIST;
    draw.itemID = static_cast<UINT>(index);
    draw.itemState = selected ? ODS_SELECTED : 0;
    draw.hwndItem = GetDlgItem(page, IDC_ITEMS_LIST);
    draw.hDC = entry.Dc();
    draw.rcItem = RECT{0, 0, width, height};
    // The entry's data is the item itself, in the same form as the list carries it.
    draw.itemData = reinterpret_cast<ULONG_PTR>(tab->Items()[index].get());
    SendMessage(page, WM_DRAWITEM, IDC_ITEMS_LIST, reinterpret_cast<LPARAM>(&draw));
  }

  ProgramFolder folder;
  // The editor is declared after the configuration and so destroyed first, while the tab its page
  // refers to still exists.
  std::unique_ptr<KarvelConfig> config;
  CommandFieldAdapter* tab = nullptr;
  std::unique_ptr<TabDialog> editor;
  HWND page = nullptr;
};

// A COLORREF keeps red in its low byte, a surface pixel keeps blue there. Pure red, 0x0000FF as a
// COLORREF, becomes 0xFF0000.
DWORD Pixel(COLORREF color) {
  return static_cast<DWORD>(GetRValue(color)) << 16 | static_cast<DWORD>(GetGValue(color)) << 8 |
         GetBValue(color);
}

struct Look {
  bool selected;
  int state;       // the item's look: 0 normal, 1 pushed
  int background;  // system colour
};

// ItemsPage is already a test class, so only the parameter interface is added; TestWithParam would
// bring in a second testing::Test base.
class ItemsPageLooks : public ItemsPage, public testing::WithParamInterface<Look> {};

TEST_P(ItemsPageLooks, AnEntryIsTheItemDrawnByItsOwnCode) {
  const Look look = GetParam();
  CommandFieldItem& item = *tab->Items()[0];
  // Has to come first, as it sets the width and height used below.
  ASSERT_TRUE(item.Measure());
  const int width = static_cast<int>(item.width);
  const int height = static_cast<int>(item.height);
  Surface entry;
  // The entry is 20 pixels wider than the item, which leaves a band of 10 on each side if the item
  // is centred.
  DrawEntry(0, look.selected, width + 2 * kSide, height, entry);

  // What the item draws itself, on the entry's background, with the tab's
  // colours.
  Surface expected;
  ASSERT_TRUE(expected.Create(item.width, item.height, true));
  const RECT whole{0, 0, width, height};
  // The background goes down before the item, since pixels the item leaves untouched must match
  // the entry's too.
  FillRect(expected.Dc(), &whole, GetSysColorBrush(look.background));
  SetBkMode(expected.Dc(), TRANSPARENT);
  SetTextColor(expected.Dc(), tab->TextColor);
  SetBkColor(expected.Dc(), tab->BkColor);
  item.Draw(look.state, expected, whole);

  // The top byte is masked off here and in each comparison, so only colour counts.
  const DWORD background = Pixel(GetSysColor(look.background)) & 0xFFFFFF;
  int differing = 0;
  for (int y = 0; y < height; ++y) {
    const DWORD* shown = entry.PixelRow(static_cast<UINT>(y));
    const DWORD* drawn = expected.PixelRow(static_cast<UINT>(y));
    // Both side bands must show plain background. An item drawn off centre would reach into one of
    // them.
    for (int x = 0; x < kSide; ++x) {
      EXPECT_EQ(shown[x] & 0xFFFFFF, background) << x << "," << y;
      EXPECT_EQ(shown[kSide + width + x] & 0xFFFFFF, background) << x << "," << y;
    }
    for (int x = 0; x < width; ++x) {
      // Counted and checked once at the end, so a wrong look gives one failure instead of one for
      // each pixel.
      if ((shown[kSide + x] & 0xFFFFFF) != (drawn[x] & 0xFFFFFF)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

// Selection changes the look and the background together, so each row pairs the two.
INSTANTIATE_TEST_SUITE_P(States, ItemsPageLooks,
                         testing::Values(Look{false, 0, COLOR_WINDOW},
                                         Look{true, 1, COLOR_HIGHLIGHT}));

// The item's two looks differ (the pushed icon is another file), so the
// entries above show which look is drawn.
TEST_F(ItemsPage, TheItemsTwoLooksDiffer) {
  // Without this check the comparison above could pass with the wrong look drawn, if both happened
  // to be the same.
  CommandFieldItem& item = *tab->Items()[0];
  ASSERT_TRUE(item.Measure());
  const RECT whole{0, 0, static_cast<LONG>(item.width), static_cast<LONG>(item.height)};
  Surface looks[2];
  for (int state = 0; state < 2; ++state) {
    ASSERT_TRUE(looks[state].Create(item.width, item.height, true));
    // The same background under both looks, so that any difference comes from the item alone.
    FillRect(looks[state].Dc(), &whole, GetSysColorBrush(COLOR_WINDOW));
    item.Draw(state, looks[state], whole);
  }
  int differing = 0;
  for (UINT y = 0; y < item.height; ++y) {
    for (UINT x = 0; x < item.width; ++x) {
      if (looks[0].PixelRow(y)[x] != looks[1].PixelRow(y)[x]) ++differing;
    }
  }
  EXPECT_GT(differing, 0);
}

TEST_F(ItemsPage, AnItemThatCannotBeMeasuredShowsError) {
  Surface entry;
  // Item 1 is the button without a program. It has no useful size of its own, so the entry's size
  // is simply chosen here.
  DrawEntry(1, false, 80, 20, entry);
  const DWORD window = Pixel(GetSysColor(COLOR_WINDOW)) & 0xFFFFFF;
  const DWORD text = Pixel(GetSysColor(COLOR_WINDOWTEXT)) & 0xFFFFFF;
  int inText = 0;
  // Both start at the opposite edge, so the first pixel that isn't background sets left and right
  // alike.
  int left = 80;
  int right = 0;
  for (UINT y = 0; y < 20; ++y) {
    for (int x = 0; x < 80; ++x) {
      const DWORD p = entry.PixelRow(y)[x] & 0xFFFFFF;
      // Pixels of blended colour at the edges of letters pass this line; they widen the extent
      // without counting as text.
      if (p == window) continue;
      if (p == text) ++inText;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  // "Error", centred on one line.
  EXPECT_GT(inText, 0);
  // The middle of the entry is 40, and two pixels are allowed for rounding and uneven letters. An
  // empty entry would also give (80 + 0) / 2 = 40, which is why the text pixels are checked first.
  EXPECT_LE(std::abs((left + right) / 2 - 40), 2) << left << " " << right;
}

}  // namespace
