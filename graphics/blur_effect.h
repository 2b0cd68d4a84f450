// Softens a rectangle of a surface: first `colour runs` tinting passes that
// each move the pixels an eighth of the way towards a colour, then `blur
// runs` passes of the 3x3 binomial blur. The rectangle's one-pixel border
// and the pixels' fourth bytes are never changed.
//
// A short-lived object: made on the stack, applied once, destroyed.
#pragma once

#include <memory>

#include "platform/base/types.h"

class Surface;

class BlurEffect {
 public:
  // Hooks around the passes, for callers that draw between them. The rect
  // they get is the one clipped to the surface. These do nothing.
  class BlurDraw {
   public:
    virtual void Begin(Surface& surface, const RECT& rect);
    virtual void BeforePass(Surface& surface, const RECT& rect, WORD pass);
    virtual void End(Surface& surface, const RECT& rect);
    virtual ~BlurDraw() = default;
  };

  // colour has red in the low byte, as in the settings.
  BlurEffect(COLORREF colour, BYTE colourRuns, BYTE blurRuns);
  // Blur passes only.
  explicit BlurEffect(BYTE runs);

  // Needs a surface with pixels; anything else, or a rectangle that misses
  // the surface, is left alone (and no hook runs).
  void Apply(Surface& surface, const RECT& rect);
  ~BlurEffect();

 protected:
  // Replaces the hooks. An owned hook object is deleted with the effect; an
  // unowned one must outlive it.
  void SetDraw(std::unique_ptr<BlurDraw> hooks);
  void SetDraw(BlurDraw& hooks);

 private:
  COLORREF colour;
  BYTE colourRuns;
  BYTE blurRuns;
  BlurDraw* draw;
  std::unique_ptr<BlurDraw> ownedDraw;  // set exactly when the effect owns draw
};
