// How a 32-bit icon is recoloured in one state (0 normal, 1 pushed). The
// graphics subsystem applies a record; the settings model owns and reads them.
#pragma once

#include <cstdint>

struct IconAttributes {
  std::int32_t ScaleRed = 100;  // percent
  std::int32_t ScaleGreen = 100;
  std::int32_t ScaleBlue = 100;
  std::int32_t ScaleAlpha = 100;
  std::int32_t AddRed = 0;
  std::int32_t AddGreen = 0;
  std::int32_t AddBlue = 0;
  std::int32_t AddAlpha = 0;
  bool Gray = false;

  bool Scales() const {
    return ScaleRed != 100 || ScaleGreen != 100 || ScaleBlue != 100 || ScaleAlpha != 100;
  }
  bool Adds() const { return AddRed != 0 || AddGreen != 0 || AddBlue != 0 || AddAlpha != 0; }
  bool Changes() const { return Scales() || Adds() || Gray; }
};
