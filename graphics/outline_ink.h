// Inking a framed caption from the coverage of its text.
//
// Nine draws of the text make a framed caption: eight ring shifts in the
// frame colour, then the text itself one pixel right and down. Full coverage
// replaces a pixel with the colour, so the last draw that covers a pixel
// decides it: the text's colour, else the frame's, else the pixel stays.
// For such text (plain, unsmoothed glyphs) that choice is made once per
// rendering of the text (OutlineClassRow) and applied at every draw
// (InkClassRow); smoothed text goes through the nine blends (InkCoverageRow).
#pragma once

#include <cstddef>

#include "platform/base/types.h"

enum OutlineClass : BYTE { kOutlineKeep = 0, kOutlineFrame = 1, kOutlineText = 2 };

// For j in [0, count): coverage rows y, y - 1 and y - 2 of the caption at
// pixel j are `c0`, `c1` and `c2`, each read at bytes j .. j + 2 (columns
// j - 2 .. j of the text); the text's own draw reads c1[j + 1]. Any nonzero
// byte counts as covered.
void OutlineClassRow(BYTE* classes, const BYTE* c0, const BYTE* c1, const BYTE* c2,
                     std::size_t count);

// row[j] becomes `text`, `frame` or stays, as classes[j] says. The colours
// are pixel words with a fourth byte 0, as text inks them.
void InkClassRow(DWORD* row, const BYTE* classes, std::size_t count, DWORD frame, DWORD text);

// The display's text rule: coverage c of 255 weighs the ink, per channel
// (ink * c + d * (255 - c) + 127) / 255; an inked pixel (c > 0) loses its
// fourth byte, and full coverage gives the ink itself.
DWORD InkPixel(DWORD d, DWORD ink, BYTE c);

// The nine draws over row[0, count) with any coverage, each blending over
// the one before: the ring's eight in `frame`, then the text's in `text`.
// The coverage rows are read as for OutlineClassRow.
void InkCoverageRow(DWORD* row, const BYTE* c0, const BYTE* c1, const BYTE* c2, std::size_t count,
                    DWORD frame, DWORD text);
