/*
 * Ties each settings key to two functions, one that parses a value into the model and one that
 * turns the stored field back into text. FindSettingsKey leads from a key in the file to its row,
 * whose read applies the value; a dump walks SettingsKeys and calls show. Limits are applied while
 * reading, so the model receives numbers that are already held. The tables are constants, so the
 * spans and row pointers handed out stay valid for the whole run.
 */
#include "model/settings_keys.h"

#include <cstdint>

#include "model/karvel_data.h"
#include "model/values.h"
#include "model/wide_string.h"
#include "platform/text/text.h"

namespace {

// The index of a word is the number stored in the model, so "Cube" is stored as 2. The order must
// stay in step with the enumeration constants the settings writer compares against; moving a word
// would change what stored numbers mean and which word is written for them.
constexpr const WCHAR* kAnimationWords[] = {TEXT("Blend"), TEXT("Slide"),   TEXT("Cube"),
                                            TEXT("Turn"),  TEXT("Stripes"), TEXT("None")};
constexpr const WCHAR* kAccelerationWords[] = {TEXT("Zero"), TEXT("SpeedUp"), TEXT("SlowDown")};
constexpr const WCHAR* kTitlePosWords[] = {TEXT("Top"), TEXT("Bottom")};

WString ShowInt(std::int32_t value) {
  // The longest result, "-2147483648", has 11 characters and needs the twelfth place for the
  // terminator.
  WCHAR text[12];
  wsprintf(text, TEXT("%d"), value);
  return text;
}

WString ShowColor(COLORREF color) {
  WCHAR text[8];
  // A COLORREF keeps red in its lowest byte, so printing the number as it stands would swap red
  // and blue. Taken apart, 0x000080FF gives "FF8000": six digits and a terminator, within the
  // eight places.
  wsprintf(text, TEXT("%02X%02X%02X"), GetRValue(color), GetGValue(color), GetBValue(color));
  return text;
}

WString ShowBool(bool value) { return value ? TEXT("yes") : TEXT("no"); }

// An unset text is a null pointer, which must not reach the WString constructor; it is shown as an
// empty string.
WString ShowText(const WCHAR* text) { return text ? WString(text) : WString(); }

WString ShowWord(std::span<const WCHAR* const> words, std::int32_t value) {
  // A number without a word is shown as digits, so a dump still reveals it. The sign is tested
  // first because a negative number cast to size_t would become a huge index.
  if (value < 0 || static_cast<std::size_t>(value) >= words.size()) return ShowInt(value);
  return words[static_cast<std::size_t>(value)];
}

bool ReadWord(std::span<const WCHAR* const> words, const WCHAR* value, int valueLength,
              std::int32_t& field) {
  // The leading :: is needed: an unqualified call would find only this wrapper, whose parameters
  // do not fit. The global function does the matching, and its answer becomes the answer of the
  // key's read.
  return ::ReadWord(words.data(), static_cast<int>(words.size()), value, valueLength, &field);
}

// Percentages live in 8 bits; a negative one would come out as a large
// number there, so it is held at 0 as a value above 100 is held at 100.
std::uint8_t Percent(std::int32_t value, std::int32_t top) {
  // The value is held before the cast, which keeps only 8 bits: with a top of 100, 300 becomes 100
  // and not 44.
  return static_cast<std::uint8_t>(HoldBetween(value, 0, top));
}

// The distance is kept squared; a distance whose square would not fit is held
// at the largest one whose square does, so that the stored value stays a
// positive limit (a wrapped square made every tap fail) and is written back
// as a distance that reads the same.
std::int32_t Square(std::int32_t value) {
  // A dump shows the square as it is stored, so a distance of 16 appears there as 256; the
  // settings writer takes the root again.
  constexpr std::int64_t kLargest = 46340;  // 46340^2 < 2^31 <= 46341^2
  // The sign is dropped, so -16 counts as 16. Negating in 64 bits matters for the smallest 32-bit
  // number, whose positive counterpart does not fit in 32 bits.
  const std::int64_t v = value < 0 ? -static_cast<std::int64_t>(value) : value;
  // A distance of 50000 is held at 46340 and stored as 2147395600, which still fits the signed
  // field.
  const std::int64_t held = HoldBetween(v, 0, kLargest);
  return static_cast<std::int32_t>(held * held);
}

using M = KarvelData;

// Row order decides which key an abbreviation takes: "Slide" finds SlideAnimation, and
// SlidePercentHorizontal needs at least "SlideP". A new row placed above others can therefore
// capture short forms that used to reach them. In the readers of the form "assign, true" the comma
// operator stores first and then answers true, so these keys accept whatever the parser makes of
// the text. The word keys instead answer what ReadWord reports, and they alone use the value
// length.
constexpr SettingsKey kKeys[] = {
    {TEXT("hMargin"), [](M& m, const WCHAR* v, int) { return m.hMargin = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.hMargin); }},
    {TEXT("vMargin"), [](M& m, const WCHAR* v, int) { return m.vMargin = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.vMargin); }},
    {TEXT("HeightTitle"),
     [](M& m, const WCHAR* v, int) { return m.HeightTitle = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.HeightTitle); }},
    {TEXT("VisibleTitles"),
     [](M& m, const WCHAR* v, int) {
       // At least one title stays visible: 0 and negative numbers are stored as 1.
       m.VisibleTitles = static_cast<std::int32_t>(HoldAtLeast(ParseInt(v), 1));
       return true;
     },
     [](const M& m) { return ShowInt(m.VisibleTitles); }},
    {TEXT("DrawTitleGrid"),
     [](M& m, const WCHAR* v, int) { return m.DrawTitleGrid = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.DrawTitleGrid); }},
    {TEXT("FontSize"), [](M& m, const WCHAR* v, int) { return m.FontSize = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.FontSize); }},
    {TEXT("FontName"), [](M& m, const WCHAR* v, int) { return m.FontName = CopyText(v), true; },
     [](const M& m) { return ShowText(m.FontName.get()); }},
    {TEXT("ActiveTextColor"),
     [](M& m, const WCHAR* v, int) { return m.SetColor(kActiveTextColor, ParseColor(v)), true; },
     [](const M& m) { return ShowColor(m.Color(kActiveTextColor)); }},
    {TEXT("ActiveBkColor"),
     [](M& m, const WCHAR* v, int) { return m.SetColor(kActiveBkColor, ParseColor(v)), true; },
     [](const M& m) { return ShowColor(m.Color(kActiveBkColor)); }},
    {TEXT("GridColor"),
     [](M& m, const WCHAR* v, int) { return m.SetColor(kGridColor, ParseColor(v)), true; },
     [](const M& m) { return ShowColor(m.Color(kGridColor)); }},
    {TEXT("TextColor"),
     [](M& m, const WCHAR* v, int) { return m.SetColor(kTextColor, ParseColor(v)), true; },
     [](const M& m) { return ShowColor(m.Color(kTextColor)); }},
    {TEXT("AlphaNormal"),
     [](M& m, const WCHAR* v, int) { return m.AlphaNormal = Percent(ParseInt(v), 100), true; },
     [](const M& m) { return ShowInt(m.AlphaNormal); }},
    {TEXT("AlphaActive"),
     [](M& m, const WCHAR* v, int) { return m.AlphaActive = Percent(ParseInt(v), 100), true; },
     [](const M& m) { return ShowInt(m.AlphaActive); }},
    {TEXT("Minimize"), [](M& m, const WCHAR* v, int) { return m.Minimize = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.Minimize); }},
    {TEXT("UpdateTitle"),
     [](M& m, const WCHAR* v, int) { return m.UpdateTitle = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.UpdateTitle); }},
    {TEXT("Realistic"), [](M& m, const WCHAR* v, int) { return m.Realistic = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.Realistic); }},
    {TEXT("SlideAnimation"),
     [](M& m, const WCHAR* v, int n) { return ReadWord(kAnimationWords, v, n, m.SlideAnimation); },
     [](const M& m) { return ShowWord(kAnimationWords, m.SlideAnimation); }},
    {TEXT("ClickAnimation"),
     [](M& m, const WCHAR* v, int n) { return ReadWord(kAnimationWords, v, n, m.ClickAnimation); },
     [](const M& m) { return ShowWord(kAnimationWords, m.ClickAnimation); }},
    {TEXT("AnimationDuration"),
     [](M& m, const WCHAR* v, int) {
       // Only the upper end is limited here: 5000 is stored as 4000, and a smaller number is
       // stored as read.
       m.AnimationDuration = static_cast<std::int32_t>(HoldAtMost(ParseInt(v), 4000));
       return true;
     },
     [](const M& m) { return ShowInt(m.AnimationDuration); }},
    {TEXT("Acceleration"),
     [](M& m, const WCHAR* v, int n) { return ReadWord(kAccelerationWords, v, n, m.Acceleration); },
     [](const M& m) { return ShowWord(kAccelerationWords, m.Acceleration); }},
    {TEXT("CubeBackgroundColor"),
     [](M& m, const WCHAR* v, int) {
       return m.SetColor(kCubeBackgroundColor, ParseColor(v)), true;
     },
     [](const M& m) { return ShowColor(m.Color(kCubeBackgroundColor)); }},
    {TEXT("SlidePercentHorizontal"),
     [](M& m, const WCHAR* v, int) {
       return m.SlidePercentHorizontal = Percent(ParseInt(v), 100), true;
     },
     [](const M& m) { return ShowInt(m.SlidePercentHorizontal); }},
    {TEXT("SlidePercentVertical"),
     [](M& m, const WCHAR* v, int) {
       return m.SlidePercentVertical = Percent(ParseInt(v), 100), true;
     },
     [](const M& m) { return ShowInt(m.SlidePercentVertical); }},
    {TEXT("MaxExecutionMove"),
     [](M& m, const WCHAR* v, int) { return m.MaxExecutionMove = Square(ParseInt(v)), true; },
     [](const M& m) { return ShowInt(m.MaxExecutionMove); }},
    {TEXT("ConstantHeight"),
     [](M& m, const WCHAR* v, int) { return m.ConstantHeight = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.ConstantHeight); }},
    {TEXT("SelectionIcon"), [](M& m, const WCHAR* v, int) { return m.SetSelectionIcon(v), true; },
     [](const M& m) { return ShowText(m.SelectionIconPath()); }},
    {TEXT("NavSwitchPage"),
     [](M& m, const WCHAR* v, int) { return m.NavSwitchPage = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.NavSwitchPage); }},
    {TEXT("FramedText"),
     [](M& m, const WCHAR* v, int) { return m.FramedText = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.FramedText); }},
    {TEXT("TitlePos"),
     [](M& m, const WCHAR* v, int n) { return ReadWord(kTitlePosWords, v, n, m.TitlePos); },
     [](const M& m) { return ShowWord(kTitlePosWords, m.TitlePos); }},
    {TEXT("BlurInactiveTitle"),
     [](M& m, const WCHAR* v, int) { return m.BlurInactiveTitle = LowByte(ParseInt(v)), true; },
     [](const M& m) { return ShowInt(m.BlurInactiveTitle); }},
    {TEXT("BlurBkColorRuns"),
     [](M& m, const WCHAR* v, int) { return m.BlurBkColorRuns = LowByte(ParseInt(v)), true; },
     [](const M& m) { return ShowInt(m.BlurBkColorRuns); }},
    {TEXT("BlurBkBlurRuns"),
     [](M& m, const WCHAR* v, int) { return m.BlurBkBlurRuns = LowByte(ParseInt(v)), true; },
     [](const M& m) { return ShowInt(m.BlurBkBlurRuns); }},
    {TEXT("InactiveTitleTransparent"),
     [](M& m, const WCHAR* v, int) { return m.InactiveTitleTransparent = ParseBool(v), true; },
     [](const M& m) { return ShowBool(m.InactiveTitleTransparent); }},
    {TEXT("ReturnStartPage"),
     [](M& m, const WCHAR* v, int) { return m.ReturnStartPage = ParseInt(v), true; },
     [](const M& m) { return ShowInt(m.ReturnStartPage); }},
};

}  // namespace

std::span<const SettingsKey> SettingsKeys() { return kKeys; }

const SettingsKey* FindSettingsKey(const WCHAR* key, int keyLength) {
  for (const SettingsKey& entry : kKeys) {
    // The first match ends the search, so table order settles a key that fits several rows:
    // "Alpha" gives AlphaNormal, not AlphaActive. The length travels with the key, which is a
    // piece of a longer line and need not end in a terminator.
    if (NameEquals(entry.name, key, keyLength)) return &entry;
  }
  return nullptr;
}

std::span<const WCHAR* const> AnimationWords() { return kAnimationWords; }
std::span<const WCHAR* const> AccelerationWords() { return kAccelerationWords; }
std::span<const WCHAR* const> TitlePosWords() { return kTitlePosWords; }
