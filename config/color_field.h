// A colour setting on a page: a static control painted in the working
// colour, and its "Default" box. A tap on the field (or the action key while
// it has the focus) opens the colour chooser; ticking "Default" takes the
// Today screen's colour again.
#pragma once

#include "platform/base/types.h"

class KarvelConfig;

// The chooser's 16 custom colours, one set per page, kept for the run.
struct CustomColors {
  COLORREF colors[16] = {};
};

class ColorField {
 public:
  // `todayText`: the field's default is the Today screen's text colour,
  // else its background colour.
  ColorField(int swatch, int defaultBox, bool todayText)
      : swatch(swatch), defaultBox(defaultBox), todayText(todayText) {}
  ~ColorField() { DropBrush(); }
  ColorField(const ColorField&) = delete;
  ColorField& operator=(const ColorField&) = delete;

  void Show(HWND page, COLORREF color, bool isDefault);
  // The brush for WM_CTLCOLORSTATIC of the swatch, or null for another
  // control.
  HBRUSH BrushFor(HWND control) const;
  // WM_COMMAND of the page: a tap on the swatch or a click on the box.
  // True when it was one of them.
  bool OnCommand(HWND page, KarvelConfig& config, int id, CustomColors& custom);
  // The working colour, and whether the "Default" box is ticked.
  COLORREF Color() const { return color; }
  bool IsDefault(HWND page) const;
  void DropBrush();

 private:
  void SetColor(HWND page, COLORREF newColor);

  int swatch;
  int defaultBox;
  bool todayText;
  COLORREF color = 0;
  HBRUSH brush = nullptr;
};
