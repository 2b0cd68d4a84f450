// Templates compiled from test_dialogs.rc read back as the script wrote them.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/error.h"
#include "platform/text/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/menu_template.h"
#include "tests/platform/dialogs/resource_fixture.h"

namespace dialog_test {
namespace {

using platform::ui::DialogTemplate;
using platform::ui::MenuTemplateItem;
using platform::ui::ReadDialogTemplate;
using platform::ui::ReadMenuTemplate;

// Reads one dialog resource of the test module. EXPECT does not stop the test, so after a failed
// read the caller still gets t and its own checks fail as well. The bytes end with this call, so
// the template must not point into them.
DialogTemplate Dialog(LPCWSTR name) {
  const std::string bytes = ResourceBytes(TestInstance(), name, RT_DIALOG);
  DialogTemplate t;
  EXPECT_EQ(ReadDialogTemplate(bytes.data(), bytes.size(), &t), ERROR_SUCCESS);
  return t;
}

TEST(TemplatesTest, ReadsAClassicTemplateWithItsFontAndItems) {
  const DialogTemplate t = Dialog(MAKEINTRESOURCE(IDD_FONTED));
  EXPECT_FALSE(t.extended);
  // Masked, so style bits other than these two may be set without failing the test.
  EXPECT_EQ(t.style & (WS_POPUP | DS_SETFONT), WS_POPUP | DS_SETFONT);
  // RECT serves here only as four numbers that compare in one go: x, y, width and height, not
  // edges. The dialog is 156 wide and 178 high.
  EXPECT_EQ((RECT{t.x, t.y, t.cx, t.cy}), (RECT{0, 0, 156, 178}));
  EXPECT_EQ(t.title, u"Fonted");
  EXPECT_TRUE(t.menu.Empty());
  EXPECT_TRUE(t.windowClass.Empty());
  ASSERT_TRUE(t.hasFont);
  EXPECT_EQ(t.pointSize, 8);
  EXPECT_EQ(t.typeface, u"Tahoma");
  // Must stop the test on a mismatch: the loop below runs to t.items.size() and indexes expected
  // with it, so a twelfth item would read past the table.
  ASSERT_EQ(t.items.size(), 11u);

  struct Expected {
    DWORD id;
    LPCWSTR className;
    LPCWSTR title;
    RECT box{};  // x, y, cx, cy
    // Bits that must be set; the loop ignores further ones.
    DWORD styleBits;
  };
  // Rows stand in template order. IDC_STATIC is -1, but a classic template stores a control's id
  // in 16 bits, so the group box reads back as 0xFFFF and the row masks its id to match.
  const Expected expected[] = {
      {IDC_LABEL, u"Static", u"Name:", {4, 6, 40, 8}, SS_LEFT | WS_GROUP},
      {IDC_EDIT, u"Edit", u"", {48, 4, 100, 12}, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
      {IDC_CHECK, u"Button", u"Check", {4, 22, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP},
      {static_cast<DWORD>(IDC_STATIC) & 0xFFFF, u"Button", u"Group", {4, 36, 148, 50}, BS_GROUPBOX},
      {IDC_RADIO1, u"Button", u"One", {10, 46, 40, 10}, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
      {IDC_RADIO2, u"Button", u"Two", {10, 58, 40, 10}, BS_AUTORADIOBUTTON},
      {IDC_RADIO3, u"Button", u"Three", {10, 70, 40, 10}, BS_AUTORADIOBUTTON},
      {IDC_NUMBER, u"Edit", u"", {4, 100, 40, 12}, ES_NUMBER | WS_GROUP},
      {IDC_APPLY, u"Button", u"Apply", {4, 150, 50, 14}, BS_PUSHBUTTON | WS_TABSTOP},
      {IDOK, u"Button", u"OK", {60, 150, 40, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {IDCANCEL, u"Button", u"Cancel", {104, 150, 48, 14}, BS_PUSHBUTTON | WS_TABSTOP},
  };
  for (std::size_t i = 0; i < t.items.size(); ++i) {
    const auto& item = t.items[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(item.id, expected[i].id);
    EXPECT_EQ(item.className, expected[i].className);
    EXPECT_FALSE(item.title.isOrdinal);
    EXPECT_EQ(item.title.text, expected[i].title);
    EXPECT_EQ((RECT{item.x, item.y, item.cx, item.cy}), expected[i].box);
    // A subset test: it shows that the listed bits are there, not that others are missing.
    // BS_AUTOCHECKBOX is 3, so a group box (7) would pass it too, which is why the check box is
    // tested again under BS_TYPEMASK after the loop.
    EXPECT_EQ(item.style & expected[i].styleBits, expected[i].styleBits);
    EXPECT_EQ(item.style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
    EXPECT_TRUE(item.creationData.empty());
  }
  // The check box has that type, not just its bits; NOT in the script removes a bit.
  EXPECT_EQ(t.items[2].style & BS_TYPEMASK, BS_AUTOCHECKBOX);
  // Item 5 is the second radio button. The loop cannot show that a bit is absent, so this needs a
  // test of its own.
  EXPECT_EQ(t.items[5].style & WS_TABSTOP, 0u);
}

TEST(TemplatesTest, ReadsAnExtendedTemplateWithClassNamesHelpAndFontWeight) {
  const DialogTemplate t = Dialog(MAKEINTRESOURCE(IDD_EXTENDED));
  // The font's weight and italic flag and the items' help ids exist only in the extended layout,
  // so the values below also show that the reader chose that layout.
  EXPECT_TRUE(t.extended);
  EXPECT_EQ(t.exStyle, WS_EX_CONTROLPARENT);
  EXPECT_EQ(t.title, u"Extended");
  EXPECT_EQ(t.pointSize, 9);
  EXPECT_EQ(t.weight, 700);
  EXPECT_EQ(t.italic, 1);
  EXPECT_EQ(t.typeface, u"Tahoma");
  ASSERT_EQ(t.items.size(), 4u);
  // Classes named in the script keep their name (the compiler writes it in
  // capitals; class names compare without case).
  EXPECT_EQ(lstrcmpi(t.items[0].className.c_str(), WC_STATIC), 0);
  EXPECT_EQ(t.items[0].exStyle, WS_EX_TRANSPARENT);
  EXPECT_EQ(t.items[0].helpId, 77u);
  // The static type is a number in the low bits, not a set of flags, so it is masked out and
  // compared whole.
  EXPECT_EQ(t.items[0].style & SS_TYPEMASK, SS_CENTER);
  EXPECT_EQ(lstrcmpi(t.items[1].className.c_str(), UPDOWN_CLASS), 0);
  EXPECT_EQ(t.items[1].id, static_cast<DWORD>(IDC_SPIN));
  // The list box and combo box names are compared exactly, unlike the two above.
  EXPECT_EQ(t.items[2].className, WC_LISTBOX);
  EXPECT_EQ(t.items[2].style & (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL),
            LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL);
  EXPECT_EQ(t.items[3].className, WC_COMBOBOX);
  // The combo type lies in the two low bits: simple is 1, drop-down 2, drop-down list 3. Testing
  // for a single bit would not tell them apart.
  EXPECT_EQ(t.items[3].style & 3, CBS_DROPDOWNLIST);
}

TEST(TemplatesTest, EveryCutOfATemplateFails) {
  for (LPCWSTR name :
       {MAKEINTRESOURCE(IDD_FONTED), MAKEINTRESOURCE(IDD_EXTENDED), MAKEINTRESOURCE(IDD_EMPTY)}) {
    const std::string bytes = ResourceBytes(TestInstance(), name, RT_DIALOG);
    // Without bytes the loop below would run zero times and the test would pass having checked
    // nothing.
    ASSERT_FALSE(bytes.empty());
    // Tries each length from 0 to one byte short of the whole. This also needs the resource to end
    // with the template's own last byte, since a lost padding byte would have to fail as well.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
      const std::string prefix = bytes.substr(0, cut);
      DialogTemplate t;
      EXPECT_EQ(ReadDialogTemplate(prefix.data(), prefix.size(), &t), ERROR_INVALID_DATA) << cut;
      // A failed read must not hand out the items it had read before the cut.
      EXPECT_TRUE(t.items.empty());
    }
  }
}

TEST(TemplatesTest, DamagedTemplatesFail) {
  const std::string fonted = ResourceBytes(TestInstance(), MAKEINTRESOURCE(IDD_FONTED), RT_DIALOG);
  const std::string extended =
      ResourceBytes(TestInstance(), MAKEINTRESOURCE(IDD_EXTENDED), RT_DIALOG);
  // Takes the bytes by value, so fonted and extended stay intact for the other cases. The item
  // count is a 16-bit field at offset 8 of a classic header and at offset 16 of an extended one;
  // memcpy writes it without needing alignment.
  auto withCount = [](std::string bytes, std::size_t offset, WORD count) {
    std::memcpy(bytes.data() + offset, &count, 2);
    return bytes;
  };
  // The first numbered class (0xFFFF 0x0082, the label's Static) made a number of no class.
  std::string unknownClass = fonted;
  // The length is given because the literal holds a zero byte; without it the string would end
  // after three bytes.
  const std::string staticClass("\xFF\xFF\x82\x00", 4);
  const std::size_t at = unknownClass.find(staticClass);
  ASSERT_NE(at, std::string::npos);
  // The low byte of the class number, so 0x0082 becomes 0x0090. The standard classes are numbered
  // 0x0080 to 0x0085.
  unknownClass[at + 2] = '\x90';
  // The title's terminator and everything after it made text.
  std::string unterminated = fonted;
  // The fixed part of a classic header is 18 bytes long. From there on every zero 16-bit unit
  // becomes 0x0078, so no string behind the header finds its terminator.
  for (std::size_t i = 18; i < unterminated.size(); i += 2) {
    if (unterminated[i] == 0 && unterminated[i + 1] == 0) unterminated[i] = 'x';
  }
  const std::string cases[] = {
      withCount(fonted, 8, 12),      // one item more than there are
      withCount(fonted, 8, 0xFFFF),  // far more
      withCount(extended, 16, 5),   unknownClass, unterminated,
  };
  for (const std::string& bytes : cases) {
    DialogTemplate t;
    EXPECT_EQ(ReadDialogTemplate(bytes.data(), bytes.size(), &t), ERROR_INVALID_DATA);
  }
}

// Like Dialog, for menus: a failed read is reported but does not stop the caller, so callers
// assert the size before they index the items.
std::vector<MenuTemplateItem> Menu(WORD id) {
  const std::string bytes = ResourceBytes(TestInstance(), MAKEINTRESOURCE(id), RT_MENU);
  std::vector<MenuTemplateItem> items;
  EXPECT_EQ(ReadMenuTemplate(bytes.data(), bytes.size(), &items), ERROR_SUCCESS);
  return items;
}

TEST(TemplatesTest, ReadsClassicAndExtendedMenus) {
  const auto keys = Menu(IDM_SOFTKEYS);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].text, u"OK");
  EXPECT_EQ(keys[0].id, static_cast<UINT>(ID_OK_KEY));
  EXPECT_EQ(keys[1].text, u"Cancel");
  EXPECT_EQ(keys[1].id, static_cast<UINT>(ID_CANCEL_KEY));

  // Both menus have the same shape, so one set of checks serves both layouts: a popup holding a
  // plain item, a separator and a grayed item, then a plain entry beside it.
  for (WORD id : {WORD{IDM_NESTED}, WORD{IDM_EXTENDED}}) {
    SCOPED_TRACE(id);
    const auto menu = Menu(id);
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_TRUE(menu[0].popup);
    ASSERT_EQ(menu[0].items.size(), 3u);
    EXPECT_FALSE(menu[0].items[0].separator);
    EXPECT_FALSE(menu[0].items[0].grayed);
    EXPECT_TRUE(menu[0].items[1].separator);
    EXPECT_TRUE(menu[0].items[2].grayed);
    EXPECT_FALSE(menu[1].popup);
  }
  const auto nested = Menu(IDM_NESTED);
  EXPECT_EQ(nested[0].text, u"File");
  EXPECT_EQ(nested[0].items[0].id, 201u);
  EXPECT_EQ(nested[0].items[2].text, u"Gone");
  EXPECT_TRUE(nested[1].checked);
  const auto extended = Menu(IDM_EXTENDED);
  // A popup has an id of its own only in the extended layout; a classic popup entry stores just
  // flags and text.
  EXPECT_EQ(extended[0].id, 300u);
  EXPECT_EQ(extended[0].items[0].text, u"Run");
  EXPECT_EQ(extended[1].id, 303u);
  EXPECT_EQ(extended[1].text, u"Quit");
}

TEST(TemplatesTest, EveryCutOfAMenuFails) {
  for (WORD id : {WORD{IDM_SOFTKEYS}, WORD{IDM_NESTED}, WORD{IDM_EXTENDED}}) {
    const std::string bytes = ResourceBytes(TestInstance(), MAKEINTRESOURCE(id), RT_MENU);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
      const std::string prefix = bytes.substr(0, cut);
      std::vector<MenuTemplateItem> items;
      EXPECT_EQ(ReadMenuTemplate(prefix.data(), prefix.size(), &items), ERROR_INVALID_DATA)
          << id << " cut at " << cut;
    }
  }
  // A level without its last item runs into the end.
  std::string open = ResourceBytes(TestInstance(), MAKEINTRESOURCE(IDM_SOFTKEYS), RT_MENU);
  // Starts behind the four-byte menu header. The unit 0x0080 is MF_END, which marks the last item
  // of a level; cleared, it leaves the reader expecting another item.
  for (std::size_t i = 4; i + 1 < open.size(); i += 2) {
    if (open[i] == '\x80' && open[i + 1] == 0) open[i] = 0;
  }
  std::vector<MenuTemplateItem> items;
  EXPECT_EQ(ReadMenuTemplate(open.data(), open.size(), &items), ERROR_INVALID_DATA);
  // Popups inside popups without end.
  std::string deep(4, '\0');
  // Each round adds six bytes: the flag MF_POPUP (0x0010), the letter a and a terminator, with no
  // end mark. The literal is split because \x00a would be read as one hex escape. After 100 rounds
  // the data ends with 100 levels still open.
  for (int i = 0; i < 100; ++i)
    deep += std::string(
        "\x10\x00"
        "a\x00\x00\x00",
        6);
  EXPECT_EQ(ReadMenuTemplate(deep.data(), deep.size(), &items), ERROR_INVALID_DATA);
}

}  // namespace
}  // namespace dialog_test
