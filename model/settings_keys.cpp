#include "model/settings_keys.h"

#include <cstdint>

#include "model/karvel_data.h"
#include "model/values.h"

namespace {

constexpr const WCHAR* kAnimationWords[] = {u"Blend", u"Slide",   u"Cube",
                                            u"Turn",  u"Stripes", u"None"};
constexpr const WCHAR* kAccelerationWords[] = {u"Zero", u"SpeedUp", u"SlowDown"};
constexpr const WCHAR* kTitlePosWords[] = {u"Top", u"Bottom"};

std::u16string ShowInt(std::int64_t value) {
  const bool negative = value < 0;
  std::uint64_t magnitude =
      negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) digits.insert(digits.begin(), u'-');
  return digits;
}

std::u16string ShowColor(COLORREF color) {
  constexpr char16_t kHex[] = u"0123456789ABCDEF";
  const BYTE channels[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
  std::u16string text;
  for (BYTE c : channels) {
    text += kHex[c >> 4];
    text += kHex[c & 15];
  }
  return text;
}

std::u16string ShowBool(bool value) { return value ? u"yes" : u"no"; }

std::u16string ShowText(const std::unique_ptr<WCHAR[]>& text) {
  return text ? std::u16string(text.get()) : std::u16string();
}

std::u16string ShowWord(std::span<const WCHAR* const> words, std::int32_t value) {
  if (value < 0 || static_cast<std::size_t>(value) >= words.size()) return ShowInt(value);
  return words[static_cast<std::size_t>(value)];
}

bool ReadWord(std::span<const WCHAR* const> words, const WCHAR* value, int valueLength,
              std::int32_t& field) {
  return ::ReadWord(words.data(), static_cast<int>(words.size()), value, valueLength, &field);
}

// Percentages live in 8 bits; a negative one would come out as a large
// number there, so it is held at 0 as a value above 100 is held at 100.
std::uint8_t Percent(std::int32_t value, std::int32_t top) {
  return static_cast<std::uint8_t>(HoldBetween(value, 0, top));
}

// The distance is kept squared; a distance whose square would not fit is held
// at the largest one whose square does, so that the stored value stays a
// positive limit (a wrapped square made every tap fail) and is written back
// as a distance that reads the same.
std::int32_t Square(std::int32_t value) {
  constexpr std::int64_t kLargest = 46340;  // 46340^2 < 2^31 <= 46341^2
  const std::int64_t v = value < 0 ? -static_cast<std::int64_t>(value) : value;
  const std::int64_t held = HoldBetween(v, 0, kLargest);
  return static_cast<std::int32_t>(held * held);
}

using M = KarvelData;

constexpr SettingsKey kKeys[] = {
    {u"hMargin", [](M& m, const WCHAR* v, int) { return m.hMargin = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.hMargin); }},
    {u"vMargin", [](M& m, const WCHAR* v, int) { return m.vMargin = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.vMargin); }},
    {u"HeightTitle", [](M& m, const WCHAR* v, int) { return m.HeightTitle = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.HeightTitle); }},
    {u"VisibleTitles",
     [](M& m, const WCHAR* v, int) {
       m.VisibleTitles = static_cast<std::int32_t>(HoldAtLeast(ParseInt(v), 1));
       return true;
     },
     [](const M& m) { return ShowInt(m.VisibleTitles); }},
    {u"DrawTitleGrid",
     [](M& m, const WCHAR* v, int) { return m.DrawTitleGrid = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.DrawTitleGrid); }},
    {u"FontSize", [](M& m, const WCHAR* v, int) { return m.FontSize = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.FontSize); }},
    {u"FontName", [](M& m, const WCHAR* v, int) { return m.FontName = CopyText(v), true; },
     [](const M& m) { return ShowText(m.FontName); }},
    {u"ActiveTextColor",
     [](M& m, const WCHAR* v, int) { return m.SetColor(kActiveTextColor, ParseColor(v)), true; },
     [](const M& m) { return ShowColor(m.colors[kActiveTextColor]); }},
    {u"ActiveBkColor",
     [](M& m, const WCHAR* v, int) { return m.SetColor(kActiveBkColor, ParseColor(v)), true; },
     [](const M& m) { return ShowColor(m.colors[kActiveBkColor]); }},
    {u"GridColor",
     [](M& m, const WCHAR* v, int) { return m.SetColor(kGridColor, ParseColor(v)), true; },
     [](const M& m) { return ShowColor(m.colors[kGridColor]); }},
    {u"TextColor",
     [](M& m, const WCHAR* v, int) { return m.SetColor(kTextColor, ParseColor(v)), true; },
     [](const M& m) { return ShowColor(m.colors[kTextColor]); }},
    {u"AlphaNormal",
     [](M& m, const WCHAR* v, int) { return m.AlphaNormal = Percent(ParseInt(v), 100), true; },
     [](const M& m) { return ShowInt(m.AlphaNormal); }},
    {u"AlphaActive",
     [](M& m, const WCHAR* v, int) { return m.AlphaActive = Percent(ParseInt(v), 100), true; },
     [](const M& m) { return ShowInt(m.AlphaActive); }},
    {u"Minimize", [](M& m, const WCHAR* v, int) { return m.Minimize = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.Minimize); }},
    {u"UpdateTitle", [](M& m, const WCHAR* v, int) { return m.UpdateTitle = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.UpdateTitle); }},
    {u"Realistic", [](M& m, const WCHAR* v, int) { return m.Realistic = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.Realistic); }},
    {u"SlideAnimation",
     [](M& m, const WCHAR* v, int n) { return ReadWord(kAnimationWords, v, n, m.SlideAnimation); },
     [](const M& m) { return ShowWord(kAnimationWords, m.SlideAnimation); }},
    {u"ClickAnimation",
     [](M& m, const WCHAR* v, int n) { return ReadWord(kAnimationWords, v, n, m.ClickAnimation); },
     [](const M& m) { return ShowWord(kAnimationWords, m.ClickAnimation); }},
    {u"AnimationDuration",
     [](M& m, const WCHAR* v, int) {
       m.AnimationDuration = static_cast<std::int32_t>(HoldAtMost(ParseInt(v), 4000));
       return true;
     },
     [](const M& m) { return ShowInt(m.AnimationDuration); }},
    {u"Acceleration",
     [](M& m, const WCHAR* v, int n) { return ReadWord(kAccelerationWords, v, n, m.Acceleration); },
     [](const M& m) { return ShowWord(kAccelerationWords, m.Acceleration); }},
    {u"CubeBackgroundColor",
     [](M& m, const WCHAR* v, int) {
       return m.SetColor(kCubeBackgroundColor, ParseColor(v)), true;
     },
     [](const M& m) { return ShowColor(m.colors[kCubeBackgroundColor]); }},
    {u"SlidePercentHorizontal",
     [](M& m, const WCHAR* v, int) {
       return m.SlidePercentHorizontal = Percent(ParseInt(v), 100), true;
     },
     [](const M& m) { return ShowInt(m.SlidePercentHorizontal); }},
    {u"SlidePercentVertical",
     [](M& m, const WCHAR* v, int) {
       return m.SlidePercentVertical = Percent(ParseInt(v), 100), true;
     },
     [](const M& m) { return ShowInt(m.SlidePercentVertical); }},
    {u"MaxExecutionMove",
     [](M& m, const WCHAR* v, int) { return m.MaxExecutionMove = Square(ParseInt(v)), true; },
     [](const M& m) { return ShowInt(m.MaxExecutionMove); }},
    {u"ConstantHeight",
     [](M& m, const WCHAR* v, int) { return m.ConstantHeight = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.ConstantHeight); }},
    {u"SelectionIcon", [](M& m, const WCHAR* v, int) { return m.SetSelectionIcon(v), true; },
     [](const M& m) { return ShowText(m.selectionIconPath); }},
    {u"NavSwitchPage",
     [](M& m, const WCHAR* v, int) { return m.NavSwitchPage = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.NavSwitchPage); }},
    {u"FramedText", [](M& m, const WCHAR* v, int) { return m.FramedText = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.FramedText); }},
    {u"TitlePos",
     [](M& m, const WCHAR* v, int n) { return ReadWord(kTitlePosWords, v, n, m.TitlePos); },
     [](const M& m) { return ShowWord(kTitlePosWords, m.TitlePos); }},
    {u"BlurInactiveTitle",
     [](M& m, const WCHAR* v, int) { return m.BlurInactiveTitle = LowByte(ParseInt(v)), true; },
     [](const M& m) { return ShowInt(m.BlurInactiveTitle); }},
    {u"BlurBkColorRuns",
     [](M& m, const WCHAR* v, int) { return m.BlurBkColorRuns = LowByte(ParseInt(v)), true; },
     [](const M& m) { return ShowInt(m.BlurBkColorRuns); }},
    {u"BlurBkBlurRuns",
     [](M& m, const WCHAR* v, int) { return m.BlurBkBlurRuns = LowByte(ParseInt(v)), true; },
     [](const M& m) { return ShowInt(m.BlurBkBlurRuns); }},
    {u"InactiveTitleTransparent",
     [](M& m, const WCHAR* v, int) { return m.InactiveTitleTransparent = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.InactiveTitleTransparent); }},
    {u"ReturnStartPage",
     [](M& m, const WCHAR* v, int) { return m.ReturnStartPage = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.ReturnStartPage); }},
};

}  // namespace

std::span<const SettingsKey> SettingsKeys() { return kKeys; }

const SettingsKey* FindSettingsKey(const WCHAR* key, int keyLength) {
  for (const SettingsKey& entry : kKeys) {
    if (NameEquals(entry.name, key, keyLength)) return &entry;
  }
  return nullptr;
}

std::span<const WCHAR* const> AnimationWords() { return kAnimationWords; }
std::span<const WCHAR* const> AccelerationWords() { return kAccelerationWords; }
std::span<const WCHAR* const> TitlePosWords() { return kTitlePosWords; }
