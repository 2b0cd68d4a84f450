// The header strip: one tab header per page, scroll arrows when not all of
// them fit, and what a tap on the strip means.
#include <algorithm>

#include "graphics/surface.h"
#include "model/string_module.h"
#include "platform/gdi/gdi.h"
#include "platform/modules/modules.h"
#include "platform/text/text.h"
#include "plugin/header_strip_painter.h"
#include "plugin/karvel.h"
#include "plugin/plugin_strings.h"

// Built afresh from the current state for both painting and tapping, so a tap is judged by the
// same layout that is drawn. A VisibleTitles below 1 counts as 1.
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
  HDC dc = surface.Dc();
  if (!dc) return;
  // With no pages, a message takes the place of the strip, even when HeightTitle is 0.
  if (PageCount() == 0) {
    WCHAR text[128] = {};
    LoadString(StringModule(), IDS_NO_CONTENT, text, 128);
    RECT all{0, 0, static_cast<LONG>(surface.Width()), static_cast<LONG>(surface.PictureHeight())};
    DrawText(dc, text, -1, &all, DT_CENTER | DT_NOPREFIX);
    return;
  }
  if (HeightTitle == 0) return;

  // Only one focus is shown: while the page holds the selection, the header frame is suppressed by
  // passing -1.
  const bool pageHasFocus = currentPage && currentPage->HasSelection();
  PaintHeaderStrip(surface, HeaderStrip{*this, Headers(), static_cast<LONG>(headerTop), currentPage,
                                        pageHasFocus ? -1 : selectedHeader, blurBackground,
                                        NormalAlpha(), *this});
}

// BeginDraw restores the background under the strip first, so blended headers do not build up over
// their earlier picture.
void Karvel::RepaintHeaders() {
  const RECT strip{hMargin, static_cast<LONG>(headerTop), static_cast<LONG>(width) - hMargin,
                   static_cast<LONG>(headerTop) + HeightTitle};
  Surface* surface = BeginDraw(strip);
  if (!surface) return;
  PaintHeaders(*surface);
  EndDraw(strip);
}

// The scroll steps have no range check here, so they depend on Tap reporting an arrow only when
// there is a header to scroll to. Tapping the open page's header closes it through SwitchPage.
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
