/*
 * Searches the basic colours from the top row for an exact match.
 */
#include "platform/ui/color_chooser_palette.h"

namespace platform::ui::color {

int BasicIndexOf(COLORREF rgb) {
  for (int i = 0; i < kBasicCount; ++i) {
    if (kBasicColors[i] == rgb) return i;
  }
  return -1;
}

}  // namespace platform::ui::color
