#include "plugin/header_strip_painter.h"

#include "graphics/blur_effect.h"
#include "graphics/surface.h"
#include "pages/title_page.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"
#include "platform/text/text.h"
#include "plugin/today_item.h"

namespace {

// Strongest opacity of the open page's header gradient, at the edge away
// from the page.
constexpr BYTE kGradientOpacity = 164;

const TitlePage* PageAt(const KarvelData& settings, unsigned index) {
  return index < settings.Pages().size() ? settings.Pages()[index]->AsTitlePage() : nullptr;
}

// FontName and FontSize, or the context's face; smoothed as the system is.
HFONT CreateHeaderFont(HDC dc, const KarvelData& settings) {
  LOGFONT lf{};
  lf.lfHeight = settings.FontSize;
  BOOL smoothing = FALSE;
  SystemParametersInfo(SPI_GETFONTSMOOTHING, 0, &smoothing, 0);
  lf.lfQuality = smoothing ? CLEARTYPE_QUALITY : DEFAULT_QUALITY;
  if (settings.FontName) {
    lstrcpyn(lf.lfFaceName, settings.FontName.get(), LF_FACESIZE);
  } else {
    GetTextFace(dc, LF_FACESIZE, lf.lfFaceName);
  }
  return CreateFontIndirect(&lf);
}

// Three sides of the header's box, from the corner at the page round to the
// other corner at the page; the pen stays there for the fourth side.
void PaintOpenBox(HDC dc, bool top, const RECT& r) {
  const LONG l = r.left, t = r.top, rt = r.right, b = r.bottom;
  if (top) {
    MoveToEx(dc, l, b - 1, nullptr);
    LineTo(dc, l, t);
    LineTo(dc, rt, t);
    LineTo(dc, rt, b - 1);
  } else {
    MoveToEx(dc, l, t, nullptr);
    LineTo(dc, l, b - 1);
    LineTo(dc, rt, b - 1);
    LineTo(dc, rt, t);
  }
}

// The open header: blurred like the page's background, or shaded from the
// edge away from the page toward the page.
void PaintOpenHeader(Surface& surface, const HeaderStrip& strip, bool top, const RECT& r) {
  const KarvelData& s = strip.settings;
  const LONG l = r.left, t = r.top, rt = r.right, b = r.bottom;
  const COLORREF back = s.Color(kActiveBkColor);
  if (strip.blurBackground) {
    BlurEffect(back, s.BlurBkColorRuns, s.BlurBkBlurRuns)
        .Apply(surface, RECT{l, strip.top > 0 ? t - 1 : t, rt + 1, b + 1});
  } else if (top) {
    surface.FillGradient(RECT{l + 1, t + 1, rt, b}, QuadFromColor(back, kGradientOpacity),
                         QuadFromColor(back, 0));
  } else {
    surface.FillGradient(RECT{l + 1, t, rt, b - 1}, QuadFromColor(back, 0),
                         QuadFromColor(back, kGradientOpacity));
  }
}

void PaintFocusFrame(HDC dc, const KarvelData& settings, const RECT& r) {
  const OwnedPen focusPen(
      CreatePen(PS_DASH, settings.BlurInactiveTitle != 0 ? 2 : 1, settings.Color(kTextColor)));
  SelectedObject focusPenInDc(dc, focusPen);
  SelectedObject brush(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
}

// The icon left of the title, or centred alone; a title alone is centred.
void PaintIconAndTitle(Surface& surface, const TitlePage* page, const RECT& r) {
  HDC dc = surface.Dc();
  const XPIcon* icon = page ? page->Icon() : nullptr;
  const WCHAR* title = page ? page->Title() : nullptr;
  const LONG l = r.left, t = r.top, rt = r.right, b = r.bottom;
  if (icon) {
    const int iw = static_cast<int>(icon->Width());
    const int ih = static_cast<int>(icon->Height());
    const int d = (b - ih - t) / 2;
    if (title) {
      icon->DrawIntoSurface(surface, l + d + 2, t + d);
      RECT textRect{l + iw + d + 4, t, rt, b - 2};
      DrawText(dc, title, -1, &textRect, DT_VCENTER | DT_SINGLELINE);
    } else {
      icon->DrawIntoSurface(surface, l + 1 + (rt - iw - (l + 1)) / 2, t + d);
    }
  } else if (title) {
    RECT textRect = r;
    DrawText(dc, title, -1, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

// A header of a page that is not open while another one is: faded toward
// the background (the line it shares with the open header stays, the last
// visible header takes its right line along), then blurred.
void FadeInactiveHeader(Surface& surface, const HeaderStrip& strip, unsigned i, const RECT& r) {
  const KarvelData& s = strip.settings;
  const HeaderGeometry& g = strip.geometry;
  const LONG l = r.left, t = r.top, rt = r.right, b = r.bottom;
  if (s.InactiveTitleTransparent) {
    const bool afterCurrent = i > g.first && PageAt(s, i - 1) == strip.openPage;
    const bool lastPosition = i - g.first + 1 == g.visible;
    strip.item.BlendBackground(
        surface, RECT{afterCurrent ? l + 1 : l, t, lastPosition ? rt + 1 : rt, b}, strip.fadeAlpha);
  }
  if (s.BlurInactiveTitle != 0)
    BlurEffect(s.BlurInactiveTitle).Apply(surface, RECT{l, t, rt + 1, b});
}

void PaintHeader(Surface& surface, const HeaderStrip& strip, unsigned i) {
  HDC dc = surface.Dc();
  const KarvelData& s = strip.settings;
  const bool top = s.TitlePos == kTitleTop;
  const TitlePage* page = PageAt(s, i);
  const RECT r = strip.geometry.HeaderRect(i, strip.top, strip.top + s.HeightTitle);
  const bool current = page && page == strip.openPage;

  if (s.DrawTitleGrid) PaintOpenBox(dc, top, r);
  if (current) {
    SetTextColor(dc, s.Color(kActiveTextColor));
    PaintOpenHeader(surface, strip, top, r);
  } else if (s.DrawTitleGrid) {
    // The open page's header stays open toward its page; the others close.
    LineTo(dc, r.left, top ? r.bottom - 1 : r.top);
  }
  if (static_cast<int>(i) == strip.focusedHeader) PaintFocusFrame(dc, s, r);
  PaintIconAndTitle(surface, page, r);
  if (current) {
    SetTextColor(dc, s.Color(kTextColor));
  } else if (strip.openPage) {
    FadeInactiveHeader(surface, strip, i, r);
  }
}

void PaintArrows(HDC dc, const HeaderStrip& strip) {
  const HeaderGeometry& g = strip.geometry;
  const int ht = strip.settings.HeightTitle;
  const LONG top = strip.top;
  if (g.HasLeftArrow()) {
    const int left = strip.settings.hMargin;
    const POINT arrow[3] = {{left + ht, top}, {left, top + ht / 2}, {left + ht, top + ht}};
    Polyline(dc, arrow, 3);
  }
  if (g.HasRightArrow()) {
    const LONG x = g.HeaderX(g.first + g.visible) - 1;
    const POINT arrow[3] = {{x, top}, {x + ht, top + ht / 2}, {x, top + ht}};
    Polyline(dc, arrow, 3);
  }
}

}  // namespace

void PaintHeaderStrip(Surface& surface, const HeaderStrip& strip) {
  HDC dc = surface.Dc();
  const KarvelData& s = strip.settings;
  const OwnedFont font(CreateHeaderFont(dc, s));
  SelectedObject fontInDc(dc, font);
  const OwnedPen gridPen(CreatePen(PS_SOLID, 1, s.Color(kGridColor)));
  SelectedObject gridPenInDc(dc, gridPen);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, s.Color(kTextColor));
  const HeaderGeometry& g = strip.geometry;
  if (g.HasRoom()) {
    for (unsigned i = g.first; i < g.EndVisible(); ++i) PaintHeader(surface, strip, i);
  }
  PaintArrows(dc, strip);
}
