/*
 * Shows a colour as a filled static control and lets a tap, a key or the "Default" box change it.
 * Show puts SwatchProc in front of the control's own procedure, SetColor swaps the brush and asks
 * for a repaint, and the page fetches that brush through BrushFor. SwatchProc turns a key press
 * into the same WM_COMMAND a tap sends, so OnCommand handles both alike. All swatches share one
 * saved procedure.
 */
#include "config/color_field.h"

#include "config/karvel_config.h"
#include "config/page_controls.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/commdlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/window/window.h"

namespace {

// The static control's own procedure, behind every swatch.
WNDPROC staticProc = nullptr;

bool IsActionKey(WPARAM key) { return key == VK_RETURN || key == VK_SPACE; }

// Inverts a thin frame inside the swatch: the focus, in any colour.
void MarkFocus(HWND swatch) {
  HDC dc = GetDC(swatch);
  RECT r{};
  GetClientRect(swatch, &r);
  r = RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  // A 20 by 10 swatch leaves a 16 by 6 frame: two rows of 16 pixels and two columns of 4. The
  // columns skip the corners, since inverting a pixel twice would restore it.
  if (w > 2 && h > 2) {
    PatBlt(dc, r.left, r.top, w, 1, DSTINVERT);
    PatBlt(dc, r.left, r.bottom - 1, w, 1, DSTINVERT);
    PatBlt(dc, r.left, r.top + 1, 1, h - 2, DSTINVERT);
    PatBlt(dc, r.right - 1, r.top + 1, 1, h - 2, DSTINVERT);
  }
  ReleaseDC(swatch, dc);
}

// A swatch is a tab stop that shows the focus and takes the action key as a
// tap, so that the colour chooser is reached with the keys alone.
LRESULT CALLBACK SwatchProc(HWND swatch, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: {
      LRESULT code = CallWindowProc(staticProc, swatch, message, wParam, lParam);
      const auto* key = reinterpret_cast<const MSG*>(lParam);
      // Claims just the action keys, so Return does not go to the default button while Tab and the
      // arrows still move the focus. The pointer is null when the dialog asks in general.
      if (key != nullptr && key->message == WM_KEYDOWN && IsActionKey(key->wParam)) {
        code |= DLGC_WANTMESSAGE;
      }
      return code;
    }
    case WM_KEYDOWN:
      if (!IsActionKey(wParam)) break;
      SendMessage(
          GetParent(swatch), WM_COMMAND,
          static_cast<WPARAM>(MAKELONG(static_cast<WORD>(GetDlgCtrlID(swatch)), STN_CLICKED)),
          reinterpret_cast<LPARAM>(swatch));
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Erasing the whole swatch removes the old frame and gives the next inversion a plain
      // ground.
      InvalidateRect(swatch, nullptr, TRUE);
      break;
    case WM_PAINT: {
      const LRESULT painted = CallWindowProc(staticProc, swatch, message, wParam, lParam);
      if (GetFocus() == swatch) MarkFocus(swatch);
      return painted;
    }
    default:
      break;
  }
  return CallWindowProc(staticProc, swatch, message, wParam, lParam);
}

}  // namespace

void ColorField::Show(HWND page, COLORREF newColor, bool isDefault) {
  HWND control = GetDlgItem(page, swatch);
  // Show may run again on the same control. Saving SwatchProc as the static procedure would make
  // it call itself without end.
  if (control != nullptr &&
      reinterpret_cast<WNDPROC>(GetWindowLongPtr(control, GWLP_WNDPROC)) != SwatchProc) {
    staticProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SwatchProc)));
  }
  SetCheck(page, defaultBox, isDefault);
  SetColor(page, newColor);
}

void ColorField::SetColor(HWND page, COLORREF newColor) {
  color = newColor;
  DropBrush();
  brush = CreateSolidBrush(color);
  InvalidateRect(GetDlgItem(page, swatch), nullptr, TRUE);
}

void ColorField::DropBrush() {
  if (brush != nullptr) DeleteObject(brush);
  brush = nullptr;
}

HBRUSH ColorField::BrushFor(HWND control) const {
  if (GetDlgCtrlID(control) != swatch) return nullptr;
  return brush;
}

bool ColorField::IsDefault(HWND page) const { return IsChecked(page, defaultBox); }

bool ColorField::OnCommand(HWND page, KarvelConfig& config, int id, CustomColors& custom) {
  if (id == swatch) {
    CHOOSECOLOR choose{};
    choose.lStructSize = sizeof(choose);
    choose.hwndOwner = page;
    choose.rgbResult = color;
    choose.lpCustColors = custom.colors;
    choose.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (ChooseColor(&choose)) {
      SetColor(page, choose.rgbResult);
      // A picked colour is no longer the default one. Cancelling changes neither colour nor box.
      SetCheck(page, defaultBox, false);
    }
    return true;
  }
  if (id == defaultBox) {
    if (IsChecked(page, defaultBox)) {
      SetColor(page, todayText ? config.GetDefaultTextColor() : config.GetDefaultBackColor());
    }
    return true;
  }
  return false;
}
