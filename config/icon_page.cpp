// The "Icon" page: the program or document whose shell icon a button shows.
// A chosen file is loaded at once; Cancel loads back what the button had.
#include "config/config_strings.h"
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/page_controls.h"
#include "config/part_adapters.h"
#include "config/tab_dialog.h"
#include "graphics/surface.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr COLORREF kInvalidColor = RGB(192, 0, 0);

PickerSlot iconPicker;

void Paint(HWND page, IconAdapter& icon) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(page, &paint);
  const RECT place = ControlRect(page, IDC_ICON_PREVIEW);
  const int labelWidth = place.right - place.left;
  Surface picture;
  // Measure has to come first, as it provides the width and height the surface is created with. If
  // either step fails, the message takes the place of the picture.
  if (!icon.Measure() || !picture.Create(icon.width, icon.height, true)) {
    RECT band{place.left, place.bottom + 10, place.right, place.bottom + 30};
    DrawPageText(dc, page, ConfigString(IDS_INVALID_ICON), band, kInvalidColor,
                 DT_CENTER | DT_SINGLELINE);
  } else {
    const RECT whole{0, 0, static_cast<LONG>(icon.width), static_cast<LONG>(icon.height)};
    // The surface gets the window colour first, so that the parts the icon leaves uncovered match
    // a window background when the picture is copied to the page.
    FillRect(picture.Dc(), &whole, GetSysColorBrush(COLOR_WINDOW));
    icon.Draw(0, picture, whole);
    // Centred under the label: with a label from 10 to 70 and an icon 32 wide, the left edge is 10
    // + 28 / 2 = 24. The subtraction is done in int, so a wider icon gets a negative offset and
    // overhangs on both sides.
    BitBlt(dc, place.left + (labelWidth - static_cast<int>(icon.width)) / 2, place.bottom + 5,
           static_cast<int>(icon.width), static_cast<int>(icon.height), picture.Dc(), 0, 0,
           SRCCOPY);
  }
  EndPaint(page, &paint);
}

INT_PTR CALLBACK IconPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtr(page, DWLP_USER, lParam);
    auto& icon = *reinterpret_cast<IconAdapter*>(lParam);
    // A path remembered from an earlier session must not be what Cancel goes back to.
    icon.ForgetPreviousPath();
    iconPicker.Prepare(page, PageInstance(page), nullptr);
    if (icon.ExePath() != nullptr) SetDlgItemText(page, IDC_ICON_FILE, icon.ExePath());
    return TRUE;
  }
  auto* icon = reinterpret_cast<IconAdapter*>(GetWindowLongPtr(page, DWLP_USER));
  // Windows sends some messages, such as WM_SETFONT, before WM_INITDIALOG has stored the pointer,
  // and WM_DESTROY clears it again.
  if (icon == nullptr) return FALSE;
  switch (message) {
    case WM_PAINT:
      Paint(page, *icon);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) != IDC_ICON_BROWSE || HIWORD(wParam) != BN_CLICKED) return FALSE;
      if (iconPicker.Choose(TEXT("*.*"))) {
        // The button's own adapter is changed here, before any Apply, so that the repaint shows
        // the new icon. Cancel takes it back through RestorePreviousPath.
        icon->LoadIcon(iconPicker.path);
        SetDlgItemText(page, IDC_ICON_FILE, iconPicker.path);
        InvalidateRect(page, nullptr, TRUE);
      }
      return TRUE;
    case WM_PAGE_APPLY: {
      const EditText file(page, IDC_ICON_FILE);
      // This also picks up a path typed by hand. An empty field leaves the current icon alone
      // instead of clearing it.
      if (!file.IsEmpty()) icon->LoadIcon(file.text);
      // The applied icon is now the button's state, so a later Cancel has nothing older to return
      // to.
      icon->ForgetPreviousPath();
      return TRUE;
    }
    case WM_PAGE_CANCEL:
      icon->RestorePreviousPath();
      return TRUE;
    case WM_DESTROY:
      SetWindowLongPtr(page, DWLP_USER, 0);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void AddIconPage(TabDialog& dialog, IconAdapter& icon) {
  AddEditorPage(dialog, IDS_PAGE_ICON, IDD_ICON_PAGE, IconPageProc, &icon);
}
