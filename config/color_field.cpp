#include "config/color_field.h"

#include "config/karvel_config.h"
#include "config/page_controls.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/commdlg.h"
#include "platform/ui/dialog.h"

void ColorField::Show(HWND page, COLORREF newColor, bool isDefault) {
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
