// The "XP-Icon" page: the two 32-bit icons of a button and their sizes. A
// chosen file is loaded at once, so the page shows it; Cancel loads back
// what the button had.
#include <algorithm>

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

// Shared by every page of this kind during the run, unlike IconXPPage, which is created for one
// window and goes with it.
PickerSlot iconXPPicker;

struct IconXPPage {
  // Borrowed from the caller of AddIconXPPage, so it has to outlive the page.
  IconXPAdapter* icon;
  NumberField normalSize{IDC_XP_NORMAL_SIZE, IDC_XP_NORMAL_SIZE_SPIN, 1, 256};
  NumberField pushedSize{IDC_XP_PUSHED_SIZE, IDC_XP_PUSHED_SIZE_SPIN, 1, 256};
};

// The fields stay visible when the box is clear, but can't be edited, since the sizes then come
// from the configuration.
void EnableSizes(HWND page, IconXPPage& state) {
  const bool own = IsTicked(page, IDC_XP_OWN_SIZES);
  state.normalSize.Enable(page, own);
  state.pushedSize.Enable(page, own);
}

void Initialize(HWND page, IconXPPage& state) {
  IconXPAdapter& icon = *state.icon;
  // An editor session starts: Cancel undoes only what happens from here.
  icon.ForgetPreviousPaths();
  iconXPPicker.Prepare(page, PageInstance(page), icon.IconPath(0));
  // Zero in both sizes means that the button has none of its own, and Apply writes the same pair
  // for a clear box. A button with 0 and 0 thus opens with the box clear and the configuration's
  // sizes in the fields.
  const bool own = icon.sizeNormal != 0 || icon.sizePushed != 0;
  SetTicked(page, IDC_XP_OWN_SIZES, own);
  state.normalSize.Show(page, own ? icon.sizeNormal : icon.GetIconSize(0));
  state.pushedSize.Show(page, own ? icon.sizePushed : icon.GetIconSize(1));
  EnableSizes(page, state);
}

// One state's icon below its label: the part drawn as the field draws it,
// or "invalid icon".
void PaintState(HDC dc, HWND page, IconXPAdapter& icon, int state, int label) {
  const RECT place = ControlRect(page, label);
  // Fetched just to learn whether this state has an icon; the drawing itself goes through
  // icon.Draw.
  const XPIcon* image = state == 0 ? icon.NormalIcon() : icon.PushedIcon();
  const int labelWidth = place.right - place.left;
  if (image == nullptr) {
    RECT band{place.left, place.bottom + 10, place.right, place.bottom + 30};
    DrawPageText(dc, page, ConfigString(IDS_INVALID_ICON), band, kInvalidColor,
                 DT_CENTER | DT_SINGLELINE);
    return;
  }
  // The result is not needed, because the next test looks at the width and height. An empty size
  // or a failed surface leaves the place blank, without the message.
  icon.Measure();
  Surface picture;
  if (icon.width == 0 || icon.height == 0 || !picture.Create(icon.width, icon.height, true)) return;
  const RECT whole{0, 0, static_cast<LONG>(icon.width), static_cast<LONG>(icon.height)};
  FillRect(picture.Dc(), &whole, GetSysColorBrush(COLOR_WINDOW));
  icon.Draw(state, picture, whole);
  BitBlt(dc, place.left + (labelWidth - static_cast<int>(icon.width)) / 2, place.bottom + 5,
         static_cast<int>(icon.width), static_cast<int>(icon.height), picture.Dc(), 0, 0, SRCCOPY);
}

void Apply(HWND page, IconXPPage& state) {
  IconXPAdapter& icon = *state.icon;
  icon.ForgetPreviousPaths();
  if (IsTicked(page, IDC_XP_OWN_SIZES)) {
    // The sizes shown stand when left as they were: the button's own, or
    // the configuration's that a newly ticked box offers.
    icon.sizeNormal =
        static_cast<std::uint16_t>(state.normalSize.Read(page, state.normalSize.shown));
    // The field's range ends at 256, which fits the 16 bits of the stored size.
    icon.sizePushed =
        static_cast<std::uint16_t>(state.pushedSize.Read(page, state.pushedSize.shown));
  } else {
    // Zeros hand the choice back to the configuration, and Initialize reads them as a clear box
    // the next time.
    icon.sizeNormal = 0;
    icon.sizePushed = 0;
  }
  // Both states are reloaded together, and only if each has a path.
  if (icon.IconPath(0) != nullptr && icon.IconPath(1) != nullptr) {
    // The sizes take effect only on icons loaded after them.
    icon.LoadIcon(0, icon.IconPath(0));
    icon.LoadIcon(1, icon.IconPath(1));
    // Measured after both loads, so that the width and height belong to the new images.
    icon.Measure();
  }
}

INT_PTR CALLBACK IconXPPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto state = std::make_unique<IconXPPage>();
    state->icon = reinterpret_cast<IconXPAdapter*>(lParam);
    // The move hands the state over to the page and leaves the local pointer empty, which is why
    // Initialize gets the reference that AttachPageState returns. DetachPageState ends the
    // arrangement on WM_DESTROY.
    Initialize(page, AttachPageState(page, std::move(state)));
    return TRUE;
  }
  if (message == WM_DESTROY) {
    DetachPageState<IconXPPage>(page);
    return FALSE;
  }
  IconXPPage* state = PageState<IconXPPage>(page);
  // There is no state yet for messages that arrive before WM_INITDIALOG.
  if (state == nullptr) return FALSE;
  IconXPAdapter& icon = *state->icon;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(page, &paint);
      // Both icons are painted within one BeginPaint and EndPaint pair, because the first
      // BeginPaint already validates the whole update region.
      PaintState(dc, page, icon, 0, IDC_XP_NORMAL_LABEL);
      PaintState(dc, page, icon, 1, IDC_XP_PUSHED_LABEL);
      EndPaint(page, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_XP_NORMAL_BROWSE:
          if (iconXPPicker.Choose(TEXT("*.ico"))) {
            // A new normal icon is also taken for the pushed state, so a single choice gives a
            // complete button. A different pushed icon has to be chosen afterwards, as this
            // overwrites an earlier one.
            icon.LoadIcon(0, iconXPPicker.path);
            icon.LoadIcon(1, iconXPPicker.path);
            InvalidateRect(page, nullptr, TRUE);
          }
          return TRUE;
        case IDC_XP_PUSHED_BROWSE:
          if (iconXPPicker.Choose(TEXT("*.ico"))) {
            icon.LoadIcon(1, iconXPPicker.path);
            InvalidateRect(page, nullptr, TRUE);
          }
          return TRUE;
        // The notification code is not checked. EnableSizes merely reads the tick and sets the
        // fields to match, so running it once too often changes nothing.
        case IDC_XP_OWN_SIZES:
          EnableSizes(page, *state);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_PAGE_APPLY:
      Apply(page, *state);
      return TRUE;
    case WM_PAGE_CANCEL:
      // Paths are all there is to restore: the page leaves the adapter's sizes untouched until
      // Apply.
      icon.RestorePreviousPaths();
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void AddIconXPPage(TabDialog& dialog, IconXPAdapter& icon) {
  AddEditorPage(dialog, IDS_PAGE_ICON_XP, IDD_ICON_XP_PAGE, IconXPPageProc, &icon);
}
