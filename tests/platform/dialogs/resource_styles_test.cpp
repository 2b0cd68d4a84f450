// The #defines resource scripts read (resource_styles.h) against the
// constants C++ code uses: every name with its value, checked at compile
// time; and no name in the header that the list below misses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/window/messages.h"

// clang-format off
#define PM_RESOURCE_STYLE_NAMES(X)                                                                 \
  X(WS_OVERLAPPED) X(WS_POPUP) X(WS_CHILD) X(WS_VISIBLE) X(WS_DISABLED) X(WS_CLIPSIBLINGS)         \
  X(WS_CLIPCHILDREN) X(WS_CAPTION) X(WS_BORDER) X(WS_DLGFRAME) X(WS_VSCROLL) X(WS_HSCROLL)         \
  X(WS_SYSMENU) X(WS_THICKFRAME) X(WS_GROUP) X(WS_TABSTOP) X(WS_EX_DLGMODALFRAME) X(WS_EX_TOPMOST) \
  X(WS_EX_TRANSPARENT) X(WS_EX_TOOLWINDOW) X(WS_EX_WINDOWEDGE) X(WS_EX_CLIENTEDGE)                  \
  X(WS_EX_CONTROLPARENT) X(WS_EX_NOACTIVATE) X(WS_EX_CAPTIONOKBTN) X(DS_ABSALIGN) X(DS_3DLOOK)     \
  X(DS_FIXEDSYS) X(DS_SETFONT) X(DS_MODALFRAME) X(DS_NOIDLEMSG) X(DS_SETFOREGROUND) X(DS_CONTROL)  \
  X(DS_CENTER) X(IDOK) X(IDCANCEL) X(IDC_STATIC) X(SS_LEFT) X(SS_CENTER) X(SS_RIGHT) X(SS_ICON)    \
  X(SS_LEFTNOWORDWRAP) X(SS_BITMAP) X(SS_NOPREFIX) X(SS_NOTIFY) X(SS_CENTERIMAGE)                   \
  X(BS_PUSHBUTTON) X(BS_DEFPUSHBUTTON) X(BS_CHECKBOX) X(BS_AUTOCHECKBOX) X(BS_RADIOBUTTON)          \
  X(BS_3STATE) X(BS_AUTO3STATE) X(BS_GROUPBOX) X(BS_AUTORADIOBUTTON) X(BS_OWNERDRAW)               \
  X(BS_LEFTTEXT) X(BS_LEFT) X(BS_RIGHT) X(BS_CENTER) X(BS_TOP) X(BS_BOTTOM) X(BS_VCENTER)          \
  X(BS_MULTILINE) X(BS_NOTIFY) X(ES_LEFT) X(ES_CENTER) X(ES_RIGHT) X(ES_MULTILINE)                 \
  X(ES_UPPERCASE) X(ES_LOWERCASE) X(ES_PASSWORD) X(ES_AUTOVSCROLL) X(ES_AUTOHSCROLL)               \
  X(ES_NOHIDESEL) X(ES_READONLY) X(ES_WANTRETURN) X(ES_NUMBER) X(LBS_NOTIFY) X(LBS_SORT)           \
  X(LBS_NOREDRAW) X(LBS_OWNERDRAWFIXED) X(LBS_OWNERDRAWVARIABLE) X(LBS_HASSTRINGS)                 \
  X(LBS_NOINTEGRALHEIGHT) X(LBS_WANTKEYBOARDINPUT) X(LBS_DISABLENOSCROLL) X(CBS_SIMPLE)           \
  X(CBS_DROPDOWN) X(CBS_DROPDOWNLIST) X(CBS_OWNERDRAWFIXED) X(CBS_AUTOHSCROLL) X(CBS_SORT)         \
  X(CBS_HASSTRINGS) X(CBS_NOINTEGRALHEIGHT) X(UDS_WRAP) X(UDS_SETBUDDYINT) X(UDS_ALIGNRIGHT)        \
  X(UDS_ALIGNLEFT) X(UDS_AUTOBUDDY) X(UDS_ARROWKEYS) X(UDS_HORZ) X(UDS_NOTHOUSANDS) X(TCS_BOTTOM)   \
  X(TCS_MULTILINE) X(TCS_FIXEDWIDTH) X(TCS_FOCUSNEVER) X(MFT_STRING) X(MFT_SEPARATOR)               \
  X(MFS_GRAYED) X(MFS_DISABLED) X(MFS_CHECKED)
// clang-format on

// The C++ values, taken before the header's macros exist.
namespace cpp_values {
// The paste makes WS_POPUP_value out of WS_POPUP, and the leading :: reads the global constant.
// Once the header's macros exist, the name behind :: would be replaced by the macro's text, so
// this has to stay above the include. The cast gives signed and unsigned constants one type to
// compare.
#define PM_CAPTURE(name) constexpr DWORD name##_value = static_cast<DWORD>(::name);
PM_RESOURCE_STYLE_NAMES(PM_CAPTURE)
#undef PM_CAPTURE
}  // namespace cpp_values

#include "platform/ui/resource_styles.h"

// The name beside ## and # stays as written, while the one in the cast expands to the header's
// macro. A name the header does not define would there mean the C++ constant again and compare
// equal to itself; the count in the test below covers that case.
#define PM_CHECK(name) \
  static_assert(cpp_values::name##_value == static_cast<DWORD>(name), #name " differs");
PM_RESOURCE_STYLE_NAMES(PM_CHECK)
#undef PM_CHECK

namespace {

// Reads the header as text, since the compiler offers no list of the macros a file defines.
TEST(ResourceStylesTest, EveryNameOfTheHeaderIsChecked) {
  const char* source = std::getenv("PM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream header(std::string(source) + "/platform/ui/resource_styles.h");
  ASSERT_TRUE(header);
  std::set<std::string> checked;
// Stringizing takes the name before expansion, so the set holds "WS_POPUP" and not its value,
// although the macros are in force here.
#define PM_NAME(name) checked.insert(#name);
  PM_RESOURCE_STYLE_NAMES(PM_NAME)
#undef PM_NAME
  const std::regex define(R"(^#define\s+(\w+)\s)");
  std::string line;
  int defines = 0;
  while (std::getline(header, line)) {
    std::smatch m;
    // The pattern wants white space behind the name. A name defined without a value, ending its
    // line, is therefore passed over, and so is a macro with parameters.
    if (!std::regex_search(line, m, define)) continue;
    ++defines;
    EXPECT_TRUE(checked.count(m[1])) << m[1] << " has no check";
  }
  // The loop finds defines that the list misses; this finds the reverse. With three names listed
  // and two defined, the counts are 2 and 3. A name defined twice in the header also upsets the
  // count.
  EXPECT_EQ(defines, static_cast<int>(checked.size()));
}

}  // namespace
