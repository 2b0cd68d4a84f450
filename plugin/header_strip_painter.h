// Draws the header strip of the plug-in: for each visible header its grid
// box, the open header's gradient (or blur), the focus frame, icon and
// title, and the fading and blur of the headers of pages that are not open;
// then the scroll arrows. Where the headers lie is the HeaderGeometry's;
// what they show is the settings' and the pages'.
#pragma once

#include "model/karvel_data.h"
#include "plugin/header_geometry.h"

class Surface;
class TitlePage;
class TodayItem;

struct HeaderStrip {
  const KarvelData& settings;
  HeaderGeometry geometry;
  LONG top = 0;                         // the strip's first row
  const TitlePage* openPage = nullptr;  // null while the item is closed
  int focusedHeader = -1;               // the header with the focus frame, or -1
  bool blurBackground = false;          // the open header is blurred, not shaded
  BYTE fadeAlpha = 0;                   // weight of the fade toward the background
  TodayItem& item;                      // blends toward the Today background
};

void PaintHeaderStrip(Surface& surface, const HeaderStrip& strip);
