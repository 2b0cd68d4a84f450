// What the colour chooser works on while it runs: the current colour, kept
// both as RGB and as hue, saturation and lightness, and a working copy of
// the caller's custom colours, which reaches the caller only on OK.
#pragma once

#include <array>
#include <string_view>

#include "platform/base/types.h"
#include "platform/ui/color_chooser_model.h"
#include "platform/ui/color_chooser_palette.h"

namespace platform::ui::color {

enum class Channel { Red, Green, Blue };

// RGB is what the caller gets, so a colour set as RGB is kept exactly and
// its hue, saturation and lightness follow; a colour set on the field or
// bar follows its hue, saturation and lightness. A grey keeps the hue it had,
// as it carries none; black and white, which show neither hue nor
// saturation, keep both, so the bar can run to its ends and back.
class ColorChoice {
 public:
  explicit ColorChoice(COLORREF start);

  COLORREF rgb() const { return rgb_; }
  Hsl hsl() const { return hsl_; }

  // A basic or custom colour, or channels typed in.
  void SetRgb(COLORREF rgb);
  // A pick on the field. At lightness 0 or 240 no hue shows, so the pick
  // also moves the lightness to the middle, where the field's colours are.
  void SetHueSaturation(int hue, int saturation);
  // A pick on the bar.
  void SetLightness(int lightness);
  // One typed channel, held to 0..255; answers the value taken.
  int SetChannel(Channel channel, int value);

 private:
  COLORREF rgb_;
  Hsl hsl_;
};

// What a channel's edit says. An empty text (someone about to type) counts
// as 0 and stays; a number in 0..255 is taken as it is; a number beyond the
// range is held to it and anything else counts as 0, and both are then
// written back (`rewrite`), so the field shows the value taken.
struct TypedChannel {
  int value = 0;
  bool rewrite = false;
};
TypedChannel ReadChannel(std::u16string_view text);

// The working custom colours and the slot "Add" writes next. The slot
// starts at the first custom colour equal to the starting colour (else 0),
// moves to any custom colour the user picks, and after each Add to the
// following slot (after the last, back to the first).
class CustomColors {
 public:
  CustomColors(const COLORREF* caller, COLORREF start);

  COLORREF at(int index) const { return colors_[index]; }
  const std::array<COLORREF, kCustomCount>& colors() const { return colors_; }
  int target() const { return target_; }

  // Answers the colour picked; the slot becomes the target.
  COLORREF Pick(int index);
  void Add(COLORREF rgb);
  void CopyTo(COLORREF* caller) const;

 private:
  std::array<COLORREF, kCustomCount> colors_{};
  int target_ = 0;
};

}  // namespace platform::ui::color
