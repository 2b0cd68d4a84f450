// The program's dialog templates as compiled into the module: every control
// lies inside its dialog and no two overlap, in dialog units. (Text that
// might not fit its control is seen on the screenshots.)
#include <gtest/gtest.h>

#include <string>

#include "config/editor_resource.h"
#include "config/resource.h"
#include "platform/modules/exports.h"
#include "platform/modules/host.h"
#include "platform/modules/resources.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"

namespace {

using platform::ui::DialogItemTemplate;
using platform::ui::DialogTemplate;

// The edit part of a drop-down list: its template height includes the list.
constexpr SHORT kComboHeight = 12;

// Edges in dialog units. Right and bottom lie one past the last unit covered, so a control at x 4
// with cx 148 runs from 4 to 152.
struct Box {
  int left, top, right, bottom;
};

// The button kinds are numbers held in the low style bits, not separate flags, so the style is
// masked before it is compared. BS_GROUPBOX (7) shares bits with BS_AUTOCHECKBOX (3), for one.
bool IsGroupBox(const DialogItemTemplate& item) {
  return lstrcmpi(item.className.c_str(), u"Button") == 0 &&
         (item.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// A drop-down list counts with its closed height: one at y 20 with cy 80 becomes 20 to 32. With
// the template's own height, controls placed below it would count as overlapped.
Box BoxOf(const DialogItemTemplate& item) {
  const int height = lstrcmpi(item.className.c_str(), u"ComboBox") == 0 ? kComboHeight : item.cy;
  return {item.x, item.y, item.x + item.cx, item.y + height};
}

// Strict comparisons let neighbours touch: 10 to 20 beside 20 to 30 is no overlap, because 20 < 20
// fails.
bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Edges may coincide, so a control that fills its dialog exactly still lies inside.
bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

std::string Describe(const DialogItemTemplate& item) {
  std::string text(item.title.text.begin(), item.title.text.end());
  return "control " + std::to_string(static_cast<int>(item.id)) + " \"" + text + "\"";
}

// Failures are reported with EXPECT because gtest's ASSERT macros need a function returning void.
// A template that is not found gives an empty dialog, which the callers' own checks on items or
// title then catch.
DialogTemplate ReadTemplate(int id) {
  HINSTANCE instance = platform::host::MakeFakeInstance(u"\\Program Files\\Pelmora\\Layout.exe");
  platform::host::RegisterResources(instance, pm_resources);
  DialogTemplate dialog;
  HRSRC found = FindResource(instance, MAKEINTRESOURCE(id), RT_DIALOG);
  EXPECT_NE(found, nullptr) << "template " << id;
  if (found == nullptr) return dialog;
  const void* bytes = LockResource(LoadResource(instance, found));
  EXPECT_EQ(platform::ui::ReadDialogTemplate(bytes, SizeofResource(instance, found), &dialog),
            ERROR_SUCCESS);
  return dialog;
}

// The parameter is a template's resource id. The plain TEST cases below share the name but not
// this class; gtest lists the parameterised ones under their prefix, as in
// Templates/TemplateLayout.
class TemplateLayout : public testing::TestWithParam<int> {};

TEST_P(TemplateLayout, ControlsLieInsideTheDialogAndApart) {
  const DialogTemplate dialog = ReadTemplate(GetParam());
  // Without a control the loops below would check nothing and the test would pass.
  ASSERT_FALSE(dialog.items.empty());
  const Box bounds{0, 0, dialog.cx, dialog.cy};
  for (std::size_t i = 0; i < dialog.items.size(); ++i) {
    const DialogItemTemplate& a = dialog.items[i];
    EXPECT_TRUE(Inside(BoxOf(a), bounds)) << Describe(a) << " leaves the dialog";
    for (std::size_t j = i + 1; j < dialog.items.size(); ++j) {
      const DialogItemTemplate& b = dialog.items[j];
      // A group box holds what lies in it.
      if (IsGroupBox(a) && Inside(BoxOf(b), BoxOf(a))) continue;
      // The group box may come before or after its contents in the template, so both orders are
      // tried. A control that crosses the frame is not excused and fails the overlap check.
      if (IsGroupBox(b) && Inside(BoxOf(a), BoxOf(b))) continue;
      EXPECT_FALSE(Overlap(BoxOf(a), BoxOf(b))) << Describe(a) << " and " << Describe(b);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateLayout,
                         testing::Values(IDD_MAIN, IDD_OPEN_FILE, IDD_DISPLAY_PAGE,
                                         IDD_ANIMATION_PAGE, IDD_FONT_PAGE, IDD_ICON_OPTIONS_PAGE,
                                         IDD_HEADERS_PAGE, IDD_BEHAVIOR_PAGE));
// The tab and item editors' templates.
INSTANTIATE_TEST_SUITE_P(EditorTemplates, TemplateLayout,
                         testing::Values(IDD_TABS_PAGE, IDD_ITEMS_PAGE, IDD_TAB_PAGE,
                                         IDD_FIELD_DISPLAY_PAGE, IDD_NEW_ITEM, IDD_TEXT_PAGE,
                                         IDD_ICON_XP_PAGE, IDD_NEW_TAB, IDD_COMMAND_PAGE,
                                         IDD_ICON_PAGE, IDD_TODAY_PLUGIN_PAGE, IDD_GESTURES_PAGE,
                                         IDD_CLOCK_PAGE, IDD_SEPARATOR_PAGE, IDD_BATTERY_PAGE,
                                         IDD_MARGIN_PAGE));

// The tab control spans 4 to 152 of 156 units across, 4 free on either side, and 0 to 172 of 178
// down.
TEST(TemplateLayout, TheMainDialogHoldsTheTabControlWhereItIsResized) {
  const DialogTemplate dialog = ReadTemplate(IDD_MAIN);
  EXPECT_EQ(dialog.cx, 156);
  EXPECT_EQ(dialog.cy, 178);
  ASSERT_EQ(dialog.items.size(), 1u);
  const DialogItemTemplate& tabs = dialog.items[0];
  EXPECT_EQ(tabs.id, static_cast<DWORD>(IDC_MAIN_TABS));
  // Class names are compared without case; the resource compiler writes
  // this one in capitals.
  EXPECT_EQ(lstrcmpi(tabs.className.c_str(), u"SysTabControl32"), 0);
  EXPECT_EQ(tabs.x, 4);
  EXPECT_EQ(tabs.y, 0);
  EXPECT_EQ(tabs.cx, 148);
  EXPECT_EQ(tabs.cy, 172);
}

TEST(TemplateLayout, ThePickerIsAsWideAndHighAsDesigned) {
  const DialogTemplate dialog = ReadTemplate(IDD_OPEN_FILE);
  EXPECT_EQ(dialog.title, u"Open file...");
  EXPECT_EQ(dialog.cx, 142);
  EXPECT_EQ(dialog.cy, 152);
  for (int list : {IDC_PICKER_FOLDERS, IDC_PICKER_FILES}) {
    // Without this flag a list missing from the template would be skipped silently.
    bool found = false;
    for (const auto& item : dialog.items) {
      if (item.id != static_cast<DWORD>(list)) continue;
      found = true;
      const DWORD wanted = LBS_SORT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY;
      EXPECT_EQ(item.style & wanted, wanted) << list;
    }
    EXPECT_TRUE(found) << list;
  }
}

}  // namespace
