#include "platform/ui/color_chooser_state.h"

#include <algorithm>

namespace platform::ui::color {

ColorChoice::ColorChoice(COLORREF start) : rgb(start & 0x00FFFFFF), hsl(RgbToHsl(rgb)) {}

void ColorChoice::SetRgb(COLORREF colour) {
  rgb = colour & 0x00FFFFFF;
  const Hsl next = RgbToHsl(rgb);
  if (next.saturation == 0) {
    hsl.lightness = next.lightness;
    // A grey between black and white does show its saturation: none.
    if (next.lightness != 0 && next.lightness != kHslMax) hsl.saturation = 0;
    return;
  }
  hsl = next;
}

void ColorChoice::SetHueSaturation(int hue, int saturation) {
  hsl.hue = hue;
  hsl.saturation = saturation;
  if (hsl.lightness == 0 || hsl.lightness == kHslMax) hsl.lightness = kMiddleLightness;
  rgb = HslToRgb(hsl);
}

void ColorChoice::SetLightness(int lightness) {
  hsl.lightness = lightness;
  rgb = HslToRgb(hsl);
}

int ColorChoice::SetChannel(Channel channel, int value) {
  const BYTE v = static_cast<BYTE>(std::clamp(value, 0, 255));
  BYTE r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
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
    value = std::min(value * 10 + (c - u'0'), 256);  // anything above 255 is held alike
  }
  if (negative) return {0, value != 0};
  return {std::min(value, 255), value > 255};
}

CustomColors::CustomColors(const COLORREF* caller, COLORREF start) {
  std::copy_n(caller, kCustomCount, colors.begin());
  const auto found = std::find_if(colors.begin(), colors.end(), [&](COLORREF c) {
    return (c & 0x00FFFFFF) == (start & 0x00FFFFFF);
  });
  target = found == colors.end() ? 0 : static_cast<int>(found - colors.begin());
}

COLORREF CustomColors::Pick(int index) {
  target = std::clamp(index, 0, kCustomCount - 1);
  return colors[target] & 0x00FFFFFF;
}

void CustomColors::Add(COLORREF rgb) {
  colors[target] = rgb & 0x00FFFFFF;
  target = (target + 1) % kCustomCount;
}

void CustomColors::CopyTo(COLORREF* caller) const {
  std::copy(colors.begin(), colors.end(), caller);
}

}  // namespace platform::ui::color
