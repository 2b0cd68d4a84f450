/*
 * Keeps the current colour in two forms, parses typed channel text and manages the working custom
 * colours. A change to either form of the colour recomputes the other in the same call, so readers
 * can take both at any time. ReadChannel touches no state; its value is fit to be passed on to
 * SetChannel.
 */
#include "platform/ui/color_chooser_state.h"

#include <algorithm>

namespace platform::ui::color {

// The hue form is computed from rgb_, which works because rgb_ is declared first and so
// initialised first.
ColorChoice::ColorChoice(COLORREF start) : rgb_(start & 0x00FFFFFF), hsl_(RgbToHsl(rgb_)) {}

void ColorChoice::SetRgb(COLORREF rgb) {
  rgb_ = rgb & 0x00FFFFFF;
  const Hsl next = RgbToHsl(rgb_);
  if (next.saturation == 0) {
    hsl_.lightness = next.lightness;
    // A grey between black and white does show its saturation: none.
    if (next.lightness != 0 && next.lightness != kHslMax) hsl_.saturation = 0;
    return;
  }
  hsl_ = next;
}

void ColorChoice::SetHueSaturation(int hue, int saturation) {
  hsl_.hue = hue;
  hsl_.saturation = saturation;
  if (hsl_.lightness == 0 || hsl_.lightness == kHslMax) hsl_.lightness = kMiddleLightness;
  rgb_ = HslToRgb(hsl_);
}

void ColorChoice::SetLightness(int lightness) {
  hsl_.lightness = lightness;
  rgb_ = HslToRgb(hsl_);
}

int ColorChoice::SetChannel(Channel channel, int value) {
  // Clamping comes before the cast, so 300 becomes 255 instead of wrapping to 44.
  const BYTE v = static_cast<BYTE>(std::clamp(value, 0, 255));
  BYTE r = GetRValue(rgb_), g = GetGValue(rgb_), b = GetBValue(rgb_);
  switch (channel) {
    case Channel::Red:
      r = v;
      break;
    case Channel::Green:
      g = v;
      break;
    case Channel::Blue:
      b = v;
      break;
  }
  SetRgb(RGB(r, g, b));
  return v;
}

TypedChannel ReadChannel(std::u16string_view text) {
  if (text.empty()) return {};
  const bool negative = text.front() == u'-';
  std::u16string_view digits = negative ? text.substr(1) : text;
  if (digits.empty()) return {0, true};
  int value = 0;
  for (const char16_t c : digits) {
    if (c < u'0' || c > u'9') return {0, true};
    // The cap also prevents overflow on long input: "999" runs 9, 99, 256 and comes out as 255
    // with rewrite set.
    value = std::min(value * 10 + (c - u'0'), 256);  // anything above 255 is held alike
  }
  // "-0" is accepted as zero without a rewrite, while "-5" becomes 0 and is rewritten.
  if (negative) return {0, value != 0};
  return {std::min(value, 255), value > 255};
}

CustomColors::CustomColors(const COLORREF* caller, COLORREF start) {
  // The caller's array must hold at least kCustomCount entries.
  std::copy_n(caller, kCustomCount, colors_.begin());
  const auto found = std::find_if(colors_.begin(), colors_.end(), [&](COLORREF c) {
    return (c & 0x00FFFFFF) == (start & 0x00FFFFFF);
  });
  target_ = found == colors_.end() ? 0 : static_cast<int>(found - colors_.begin());
}

COLORREF CustomColors::Pick(int index) {
  target_ = std::clamp(index, 0, kCustomCount - 1);
  return colors_[target_] & 0x00FFFFFF;
}

void CustomColors::Add(COLORREF rgb) {
  colors_[target_] = rgb & 0x00FFFFFF;
  target_ = (target_ + 1) % kCustomCount;
}

void CustomColors::CopyTo(COLORREF* caller) const {
  std::copy(colors_.begin(), colors_.end(), caller);
}

}  // namespace platform::ui::color
