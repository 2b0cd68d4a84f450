/*
 * Writes the model back as configuration text, leaving out most values that equal the reader's
 * defaults. WriteSettingsSection and WriteIconAttributeSections send their keys through the
 * caller's IniWriter in a fixed order and leave the model unchanged. The numbers compared against
 * here must equal the defaults a fresh model starts with: if one side changes alone, an omitted
 * key comes back with a different value.
 */
#include "model/settings_writer.h"

#include "model/settings_keys.h"

namespace {

void WriteWord(IniWriter& writer, const WCHAR* key, std::span<const WCHAR* const> words,
               std::int32_t value) {
  // A number without a word writes no key at all, so the next load keeps the default instead of
  // meeting a word it does not know.
  if (value >= 0 && static_cast<std::size_t>(value) < words.size()) {
    writer.WriteString(key, words[static_cast<std::size_t>(value)]);
  }
}

void WriteAttributes(IniWriter& writer, const WCHAR* section, const IconAttributes& a,
                     std::int32_t size) {
  writer.WriteNewLine();
  writer.WriteSection(section);
  // The size is written even when it is the default, so each icon section holds at least this key.
  writer.WriteInt(TEXT("Size"), size);
  if (a.Gray) writer.WriteBool(TEXT("Gray"), true);
  // Each channel is paired with the value that leaves it unchanged, 100 for a scale and 0 for an
  // addition. With ScaleRed 80 and the rest neutral, only ScaleRed is written.
  const struct {
    const WCHAR* key;
    std::int32_t value;
    std::int32_t unchanged;
  } channels[] = {
      {TEXT("ScaleRed"), a.ScaleRed, 100},   {TEXT("ScaleGreen"), a.ScaleGreen, 100},
      {TEXT("ScaleBlue"), a.ScaleBlue, 100}, {TEXT("ScaleAlpha"), a.ScaleAlpha, 100},
      {TEXT("AddRed"), a.AddRed, 0},         {TEXT("AddGreen"), a.AddGreen, 0},
      {TEXT("AddBlue"), a.AddBlue, 0},       {TEXT("AddAlpha"), a.AddAlpha, 0},
  };
  for (const auto& channel : channels) {
    if (channel.value != channel.unchanged) writer.WriteInt(channel.key, channel.value);
  }
}

}  // namespace

std::int32_t SquareRoot(std::int32_t square) {
  // The step through uint32_t prevents sign extension: -1 is taken as 4294967295, whose root is
  // 65535.
  const auto target = static_cast<std::uint64_t>(static_cast<std::uint32_t>(square));
  std::uint64_t root = 0;
  std::uint64_t step = std::uint64_t{1} << 16;
  // Bit by bit from the top: the root of a 32-bit value has 16 bits.
  for (; step != 0; step >>= 1) {
    // A step is kept when the square of the enlarged root still fits. For 300, step 16 is kept
    // (256), 8, 4 and 2 are refused (576, 400, 324) and 1 is kept (289), giving 17. The products
    // need 64 bits, since the first trial is already 2^32.
    if ((root + step) * (root + step) <= target) root += step;
  }
  return static_cast<std::int32_t>(root);
}

void WriteSettingsSection(IniWriter& writer, const KarvelData& m,
                          const SettingsWriteOptions& options) {
  writer.WriteSection(TEXT("Settings"));
  if (m.hMargin != 2) writer.WriteInt(TEXT("hMargin"), m.hMargin);
  if (m.vMargin != 2) writer.WriteInt(TEXT("vMargin"), m.vMargin);
  if (m.HeightTitle != 10) writer.WriteInt(TEXT("HeightTitle"), m.HeightTitle);
  if (m.VisibleTitles != 5) writer.WriteInt(TEXT("VisibleTitles"), m.VisibleTitles);
  if (!m.DrawTitleGrid) writer.WriteBool(TEXT("DrawTitleGrid"), false);
  if (m.InactiveTitleTransparent) writer.WriteBool(TEXT("InactiveTitleTransparent"), true);
  // The font size has no default test and is always written.
  writer.WriteInt(TEXT("FontSize"), m.FontSize);
  if (m.FontName) writer.WriteString(TEXT("FontName"), m.FontName.get());
  const struct {
    const WCHAR* key;
    int index;
  } firstColors[] = {{TEXT("ActiveTextColor"), kActiveTextColor},
                     {TEXT("ActiveBkColor"), kActiveBkColor},
                     {TEXT("GridColor"), kGridColor},
                     {TEXT("TextColor"), kTextColor}};
  for (const auto& color : firstColors) {
    // The caller's flag decides, not the colour itself: a colour chosen by the user is written
    // even if it happens to equal the system's.
    if (!options.colorIsDefault[color.index]) writer.WriteColor(color.key, m.Color(color.index));
  }
  if (m.AlphaNormal != 66) writer.WriteInt(TEXT("AlphaNormal"), m.AlphaNormal);
  if (m.AlphaActive != 0) writer.WriteInt(TEXT("AlphaActive"), m.AlphaActive);
  if (!m.Minimize) writer.WriteBool(TEXT("Minimize"), false);
  if (!m.UpdateTitle) writer.WriteBool(TEXT("UpdateTitle"), false);
  if (m.Realistic) writer.WriteBool(TEXT("Realistic"), true);
  if (m.SlideAnimation != kAnimationSlide) {
    WriteWord(writer, TEXT("SlideAnimation"), AnimationWords(), m.SlideAnimation);
  }
  if (m.ClickAnimation != kAnimationBlend) {
    WriteWord(writer, TEXT("ClickAnimation"), AnimationWords(), m.ClickAnimation);
  }
  if (m.AnimationDuration != 500) writer.WriteInt(TEXT("AnimationDuration"), m.AnimationDuration);
  if (m.Acceleration != kSlowDown) {
    WriteWord(writer, TEXT("Acceleration"), AccelerationWords(), m.Acceleration);
  }
  if (!options.colorIsDefault[kCubeBackgroundColor]) {
    writer.WriteColor(TEXT("CubeBackgroundColor"), m.Color(kCubeBackgroundColor));
  }
  if (m.SlidePercentHorizontal != 20) {
    writer.WriteInt(TEXT("SlidePercentHorizontal"), m.SlidePercentHorizontal);
  }
  if (m.SlidePercentVertical != 50) {
    writer.WriteInt(TEXT("SlidePercentVertical"), m.SlidePercentVertical);
  }
  if (m.MaxExecutionMove != 256) {
    // The model holds the squared distance and the file the plain one, so 400 is written as 20.
    // The untouched default 256 stands for a distance of 16. Writing the square itself would have
    // it squared again at the next load.
    writer.WriteInt(TEXT("MaxExecutionMove"), SquareRoot(m.MaxExecutionMove));
  }
  if (m.ConstantHeight != 0) writer.WriteInt(TEXT("ConstantHeight"), m.ConstantHeight);
  const WCHAR* selectionIcon =
      options.selectionIcon != nullptr ? options.selectionIcon : m.SelectionIconPath();
  if (selectionIcon != nullptr) writer.WriteString(TEXT("SelectionIcon"), selectionIcon);
  if (m.NavSwitchPage) writer.WriteBool(TEXT("NavSwitchPage"), true);
  if (!m.FramedText) writer.WriteBool(TEXT("FramedText"), false);
  // The text must match the word in TitlePosWords(), or the next load would not recognise it.
  if (m.TitlePos == kTitleBottom) writer.WriteString(TEXT("TitlePos"), TEXT("Bottom"));
  if (m.BlurInactiveTitle != 0) writer.WriteInt(TEXT("BlurInactiveTitle"), m.BlurInactiveTitle);
  if (m.BlurBkColorRuns != 0) writer.WriteInt(TEXT("BlurBkColorRuns"), m.BlurBkColorRuns);
  if (m.BlurBkBlurRuns != 0) writer.WriteInt(TEXT("BlurBkBlurRuns"), m.BlurBkBlurRuns);
  if (m.ReturnStartPage != 0) writer.WriteInt(TEXT("ReturnStartPage"), m.ReturnStartPage);
}

void WriteIconAttributeSections(IniWriter& writer, const KarvelData& m) {
  // Index 0 selects the normal icon and index 1 the pushed one, for attributes and size alike.
  WriteAttributes(writer, TEXT("NormalIconAttributes"), m.GetIconAttributes(0), m.GetIconSize(0));
  WriteAttributes(writer, TEXT("PushedIconAttributes"), m.GetIconAttributes(1), m.GetIconSize(1));
}
