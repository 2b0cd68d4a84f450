// The colour chooser's basic colours: twelve hues (every 30 degrees from
// red) in a light, a full and a dark row, with greys and three muted
// colours in the last four columns.
#pragma once

#include "platform/base/types.h"

namespace platform::ui::color {

inline constexpr int kBasicColumns = 16;
inline constexpr int kBasicRows = 3;
inline constexpr int kBasicCount = kBasicColumns * kBasicRows;
inline constexpr int kCustomCount = 16;  // the CHOOSECOLOR lpCustColors array

// Row by row, top row first.
inline constexpr COLORREF kBasicColors[kBasicCount] = {
    RGB(255, 128, 128), RGB(255, 192, 128), RGB(255, 255, 128), RGB(192, 255, 128),
    RGB(128, 255, 128), RGB(128, 255, 192), RGB(128, 255, 255), RGB(128, 192, 255),
    RGB(128, 128, 255), RGB(192, 128, 255), RGB(255, 128, 255), RGB(255, 128, 192),
    RGB(255, 255, 255), RGB(224, 224, 224), RGB(192, 192, 192), RGB(160, 160, 160),

    RGB(255, 0, 0),     RGB(255, 128, 0),   RGB(255, 255, 0),   RGB(128, 255, 0),
    RGB(0, 255, 0),     RGB(0, 255, 128),   RGB(0, 255, 255),   RGB(0, 128, 255),
    RGB(0, 0, 255),     RGB(128, 0, 255),   RGB(255, 0, 255),   RGB(255, 0, 128),
    RGB(128, 128, 128), RGB(96, 96, 96),    RGB(64, 64, 64),    RGB(32, 32, 32),

    RGB(128, 0, 0),     RGB(128, 64, 0),    RGB(128, 128, 0),   RGB(64, 128, 0),
    RGB(0, 128, 0),     RGB(0, 128, 64),    RGB(0, 128, 128),   RGB(0, 64, 128),
    RGB(0, 0, 128),     RGB(64, 0, 128),    RGB(128, 0, 128),   RGB(128, 0, 64),
    RGB(0, 0, 0),       RGB(128, 64, 64),   RGB(128, 128, 64),  RGB(64, 128, 128),
};

// The first basic colour equal to `rgb`, or -1.
int BasicIndexOf(COLORREF rgb);

}  // namespace platform::ui::color
