// An effect worked in place on a rectangle of a surface.
#pragma once

#include "platform/base/types.h"

class Surface;

class BitmapEffect {
 public:
  virtual void Apply(Surface& surface, const RECT& rect) = 0;
  virtual ~BitmapEffect() = default;
};
