// The header strip: one tab header per page, scroll arrows when not all of
// them fit, and what a tap on the strip means.
#include <algorithm>

#include "graphics/blur_effect.h"
#include "graphics/surface.h"
#include "model/string_module.h"
#include "platform/gdi/gdi.h"
#include "platform/modules/modules.h"
#include "platform/text/text.h"
#include "plugin/karvel.h"
#include "plugin/plugin_strings.h"

namespace {

// Strongest opacity of the open page's header gradient, at the edge away
// from the page.
constexpr BYTE kGradientOpacity = 164;

}  // namespace

HeaderGeometry Karvel::Headers() const {
  HeaderGeometry g;
  g.pages = PageCount();
  g.visible = static_cast<unsigned>(std::max<std::int32_t>(VisibleTitles, 1));
  g.first = firstVisibleHeader;
  g.width = width;
  g.hMargin = hMargin;
  g.heightTitle = HeightTitle;
  return g;
}

void Karvel::PaintHeaders(Surface& surface) {
  HDC dc = surface.dc;
  if (!dc) return;
  if (PageCount() == 0) {
    WCHAR text[128] = {};
    LoadString(StringModule(), IDS_NO_CONTENT, text, 128);
    RECT all{0, 0, static_cast<LONG>(surface.width), static_cast<LONG>(surface.pictureHeight)};
    DrawText(dc, text, -1, &all, DT_CENTER | DT_NOPREFIX);
    return;
  }
  if (HeightTitle == 0) return;

  LOGFONT lf{};
  lf.lfHeight = FontSize;
  BOOL smoothing = FALSE;
  SystemParametersInfo(SPI_GETFONTSMOOTHING, 0, &smoothing, 0);
  lf.lfQuality = smoothing ? CLEARTYPE_QUALITY : DEFAULT_QUALITY;
  if (FontName) {
    lstrcpyn(lf.lfFaceName, FontName.get(), LF_FACESIZE);
  } else {
    GetTextFace(dc, LF_FACESIZE, lf.lfFaceName);
  }
  HFONT font = CreateFontIndirect(&lf);
  HGDIOBJ oldFont = SelectObject(dc, font);
  HPEN gridPen = CreatePen(PS_SOLID, 1, colors[kGridColor]);
  HGDIOBJ oldPen = SelectObject(dc, gridPen);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colors[kTextColor]);

  const HeaderGeometry g = Headers();
  const bool top = TitlePos == kTitleTop;
  const LONG stripTop = static_cast<LONG>(headerTop);
  const LONG stripBottom = stripTop + HeightTitle;
  if (g.HasRoom()) {
    for (unsigned i = g.first; i < g.EndVisible(); ++i) {
      TitlePage* page = PageAt(i);
      const RECT r = g.HeaderRect(i, stripTop, stripBottom);
      const LONG l = r.left, t = r.top, rt = r.right, b = r.bottom;
      const bool current = page && page == currentPage;

      if (DrawTitleGrid) {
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
      if (current) {
        SetTextColor(dc, colors[kActiveTextColor]);
        if (blurBackground) {
          BlurEffect(colors[kActiveBkColor], BlurBkColorRuns, BlurBkBlurRuns)
              .Apply(surface, RECT{l, stripTop > 0 ? t - 1 : t, rt + 1, b + 1});
        } else if (top) {
          surface.FillGradient(RECT{l + 1, t + 1, rt, b},
                               QuadFromColor(colors[kActiveBkColor], kGradientOpacity),
                               QuadFromColor(colors[kActiveBkColor], 0));
        } else {
          surface.FillGradient(RECT{l + 1, t, rt, b - 1}, QuadFromColor(colors[kActiveBkColor], 0),
                               QuadFromColor(colors[kActiveBkColor], kGradientOpacity));
        }
      } else if (DrawTitleGrid) {
        // The open page's header stays open toward its page; the others close.
        LineTo(dc, l, top ? b - 1 : t);
      }

      if (static_cast<int>(i) == selectedHeader && (!currentPage || !currentPage->HasSelection())) {
        HPEN focusPen = CreatePen(PS_DASH, BlurInactiveTitle != 0 ? 2 : 1, colors[kTextColor]);
        HGDIOBJ previousPen = SelectObject(dc, focusPen);
        HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, l + 2, t + 2, rt - 2, b - 2);
        SelectObject(dc, previousBrush);
        SelectObject(dc, previousPen);
        DeleteObject(focusPen);
      }

      const XPIcon* icon = page ? page->Icon() : nullptr;
      const WCHAR* title = page ? page->Title() : nullptr;
      if (icon) {
        const int iw = static_cast<int>(icon->width);
        const int ih = static_cast<int>(icon->height);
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

      if (current) {
        SetTextColor(dc, colors[kTextColor]);
      } else if (currentPage) {
        if (InactiveTitleTransparent) {
          const bool afterCurrent = i > g.first && PageAt(i - 1) == currentPage;
          const bool lastPosition = i - g.first + 1 == g.visible;
          BlendBackground(surface, RECT{afterCurrent ? l + 1 : l, t, lastPosition ? rt + 1 : rt, b},
                          AlphaNormal);
        }
        if (BlurInactiveTitle != 0) {
          BlurEffect(BlurInactiveTitle).Apply(surface, RECT{l, t, rt + 1, b});
        }
      }
    }
  }

  const int ht = HeightTitle;
  if (g.HasLeftArrow()) {
    const POINT arrow[3] = {
        {hMargin + ht, stripTop}, {hMargin, stripTop + ht / 2}, {hMargin + ht, stripTop + ht}};
    Polyline(dc, arrow, 3);
  }
  if (g.HasRightArrow()) {
    const LONG x = g.HeaderX(g.first + g.visible) - 1;
    const POINT arrow[3] = {{x, stripTop}, {x + ht, stripTop + ht / 2}, {x, stripTop + ht}};
    Polyline(dc, arrow, 3);
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldFont);
  DeleteObject(gridPen);
  DeleteObject(font);
}

void Karvel::RepaintHeaders() {
  const RECT strip{hMargin, static_cast<LONG>(headerTop), static_cast<LONG>(width) - hMargin,
                   static_cast<LONG>(headerTop) + HeightTitle};
  Surface* surface = BeginDraw(strip);
  if (!surface) return;
  PaintHeaders(*surface);
  EndDraw(strip);
}

void Karvel::HeaderTap(int x) {
  const HeaderTapResult hit = Headers().Tap(x);
  switch (hit.kind) {
    case HeaderTapResult::kScrollLeft:
      --firstVisibleHeader;
      RepaintHeaders();
      return;
    case HeaderTapResult::kScrollRight:
      ++firstVisibleHeader;
      RepaintHeaders();
      return;
    case HeaderTapResult::kHeader: {
      const int direction = hit.index > OpenIndex() ? 1 : 0;
      SwitchPage(PageAt(hit.index), ClickAnimation, direction);
      return;
    }
    case HeaderTapResult::kNothing:
      return;
  }
}
