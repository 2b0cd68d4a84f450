// The colour transforms of an XPIcon. They run once, when an icon is loaded,
// so none of them is tuned for speed.

#include <algorithm>

#include "graphics/quad.h"
#include "graphics/xp_icon.h"

namespace {

// The scale works in single precision on purpose: a percentage of 99 is the
// float 0.99f, and 255 * 0.99f truncates to 252, as the settings promise.
BYTE Scale(BYTE channel, float factor) {
  const float product = std::min(255.0f, static_cast<float>(channel) * factor);
  // A negative percentage would give a negative product; it means "none".
  if (!(product > 0.0f)) return 0;
  return static_cast<BYTE>(static_cast<unsigned>(product));
}

BYTE Add(BYTE channel, SHORT amount) {
  return static_cast<BYTE>(std::clamp(channel + amount, 0, 255));
}

// Each transform sees the pixels as quads and leaves invisible ones alone.
template <typename Transform>
void ForVisiblePixels(XPIcon& icon, Transform transform) {
  const std::size_t count = std::size_t{icon.Width()} * icon.Height();
  for (std::size_t i = 0; i < count; ++i) {
    const Quad q = QuadFromPixel(icon.Pixels()[i]);
    if (q.alpha == 0) continue;
    icon.Pixels()[i] = PixelFromQuad(transform(q));
  }
}

// The attribute record holds 32-bit amounts; the transform takes their low
// 16 bits, sign-extended.
SHORT Low16(std::int32_t amount) {
  return static_cast<SHORT>(static_cast<WORD>(static_cast<std::uint32_t>(amount)));
}

float Percent(std::int32_t value) { return static_cast<float>(value) * 0.01f; }

}  // namespace

void XPIcon::ScaleChannels(float red, float green, float blue, float alpha) {
  if (!pixels) return;
  ForVisiblePixels(*this, [=](Quad q) {
    return Quad{Scale(q.blue, blue), Scale(q.green, green), Scale(q.red, red),
                Scale(q.alpha, alpha)};
  });
}

void XPIcon::AddChannels(SHORT red, SHORT green, SHORT blue, SHORT alpha) {
  if (!pixels) return;
  ForVisiblePixels(*this, [=](Quad q) {
    return Quad{Add(q.blue, blue), Add(q.green, green), Add(q.red, red), Add(q.alpha, alpha)};
  });
}

void XPIcon::MakeGray() {
  if (!pixels) return;
  ForVisiblePixels(*this, [](Quad q) {
    const BYTE g = static_cast<BYTE>((30 * q.red + 59 * q.green + 11 * q.blue) / 100);
    return Quad{g, g, g, q.alpha};
  });
}

void XPIcon::ApplyAttributes(const IconAttributes& record) {
  if (record.Scales()) {
    ScaleChannels(Percent(record.ScaleRed), Percent(record.ScaleGreen), Percent(record.ScaleBlue),
                  Percent(record.ScaleAlpha));
  }
  if (record.Adds()) {
    AddChannels(Low16(record.AddRed), Low16(record.AddGreen), Low16(record.AddBlue),
                Low16(record.AddAlpha));
  }
  if (record.Gray) MakeGray();
}
