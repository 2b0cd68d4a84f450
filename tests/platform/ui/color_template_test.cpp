// The colour chooser's template and soft keys as the platform carries them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/modules/resources.h"
#include "platform/text/text.h"
#include "platform/ui/color_chooser_parts.h"
#include "platform/ui/color_chooser_resources.h"
#include "platform/ui/commdlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/menu_template.h"
#include "platform/ui/messagebox.h"

namespace {

using platform::ui::color::ColorChooserInstance;

// Finds a resource in the chooser's own instance and hands its bytes and size to `read`, which
// returns 0 on success. The result goes out through a pointer because the ASSERT macros need a
// void function. A failed ASSERT leaves only this helper, so the calling test runs on with
// whatever `out` holds.
template <class Read, class Out>
void ReadResource(LPCWSTR name, LPCWSTR type, Read read, Out* out) {
  const HINSTANCE instance = ColorChooserInstance();
  const HRSRC found = FindResource(instance, name, type);
  ASSERT_NE(found, nullptr);
  const void* bytes = LockResource(LoadResource(instance, found));
  ASSERT_EQ(read(bytes, SizeofResource(instance, found), out), 0u);
}

TEST(ColorTemplateTest, EveryControlIsThereWithItsClass) {
  platform::ui::DialogTemplate dialog;
  ReadResource(MAKEINTRESOURCE(IDD_CHOOSECOLOR), RT_DIALOG, platform::ui::ReadDialogTemplate,
               &dialog);
  std::map<int, std::u16string> classes;
  for (const auto& item : dialog.items) {
    // Items with id 0xFFFF share that number and cannot be told apart in a map keyed by id, so
    // they are left out.
    if (static_cast<int>(item.id) != 0xFFFF) classes[static_cast<int>(item.id)] = item.className;
  }
  using namespace platform::ui::color;
  const std::pair<int, std::u16string> expected[] = {
      {COLOR_BOX1, kSwatchesClass},
      {COLOR_CUSTOM1, kSwatchesClass},
      {COLOR_CURRENT, kSwatchesClass},
      {COLOR_RAINBOW, kSpectrumClass},
      {COLOR_LUMSCROLL, kLightnessClass},
      {COLOR_ADD, WC_BUTTON},
      {COLOR_RED, WC_EDIT},
      {COLOR_GREEN, WC_EDIT},
      {COLOR_BLUE, WC_EDIT},
      {COLOR_REDSPIN, UPDOWN_CLASS},
      {COLOR_GREENSPIN, UPDOWN_CLASS},
      {COLOR_BLUESPIN, UPDOWN_CLASS},
      {COLOR_REDACCEL, WC_STATIC},
      {COLOR_GREENACCEL, WC_STATIC},
      {COLOR_BLUEACCEL, WC_STATIC},
  };
  for (const auto& [id, cls] : expected) {
    // The id must be known to exist before the lookup below, since operator[] on a missing key
    // would insert an empty name and upset the final count.
    ASSERT_TRUE(classes.count(id)) << id;
    // Window class names do not depend on case, so neither does the comparison.
    EXPECT_EQ(lstrcmpi(classes[id].c_str(), cls.c_str()), 0) << id;
  }
  // With every expected id found above, equal counts mean that the template has no further id
  // besides 0xFFFF.
  EXPECT_EQ(classes.size(), std::size(expected));
  EXPECT_EQ(dialog.title, u"Color");
}

TEST(ColorTemplateTest, TheSoftKeysAreOkAndCancel) {
  std::vector<platform::ui::MenuTemplateItem> menu;
  ReadResource(MAKEINTRESOURCE(IDM_CHOOSECOLOR_SOFTKEYS), RT_MENU, platform::ui::ReadMenuTemplate,
               &menu);
  // Stops here unless there are exactly two items, as the lines below index both.
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].text, u"OK");
  EXPECT_EQ(menu[0].id, static_cast<UINT>(IDOK));
  EXPECT_EQ(menu[1].text, u"Cancel");
  EXPECT_EQ(menu[1].id, static_cast<UINT>(IDCANCEL));
}

}  // namespace
