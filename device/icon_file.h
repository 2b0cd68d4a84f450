// Icons for the device's stand-in programs, made by code so the device folder
// needs no binary assets: a rounded tile in the program's colour with a white
// emblem, written as an .ico file of 32-bit images with alpha.
#pragma once

#include <string>
#include <vector>

#include "platform/base/types.h"

namespace device {

enum class Emblem { Disc, Bars, Frame, Cross, Ring, Grid };

struct IconDesign {
  COLORREF tile = 0;
  Emblem emblem = Emblem::Disc;
};

// Top-down pixels 0xAARRGGBB of one image of `size` x `size`.
std::vector<DWORD> IconImage(const IconDesign& design, int size);

// The bytes of an .ico file holding one image per size, in the given order.
std::string IcoFile(const IconDesign& design, const std::vector<int>& sizes);

}  // namespace device
