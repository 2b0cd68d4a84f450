#include "model/settings_writer.h"

#include "model/settings_keys.h"

namespace {

void WriteWord(IniWriter& writer, const WCHAR* key, std::span<const WCHAR* const> words,
               std::int32_t value) {
  if (value >= 0 && static_cast<std::size_t>(value) < words.size()) {
    writer.WriteString(key, words[static_cast<std::size_t>(value)]);
  }
}

void WriteAttributes(IniWriter& writer, const WCHAR* section, const IconAttributes& a,
                     std::int32_t size) {
  writer.WriteNewLine();
  writer.WriteSection(section);
  writer.WriteInt(u"Size", size);
  if (a.Gray) writer.WriteBool(u"Gray", true);
  const struct {
    const WCHAR* key;
    std::int32_t value;
    std::int32_t unchanged;
  } channels[] = {
      {u"ScaleRed", a.ScaleRed, 100},   {u"ScaleGreen", a.ScaleGreen, 100},
      {u"ScaleBlue", a.ScaleBlue, 100}, {u"ScaleAlpha", a.ScaleAlpha, 100},
      {u"AddRed", a.AddRed, 0},         {u"AddGreen", a.AddGreen, 0},
      {u"AddBlue", a.AddBlue, 0},       {u"AddAlpha", a.AddAlpha, 0},
  };
  for (const auto& channel : channels) {
    if (channel.value != channel.unchanged) writer.WriteInt(channel.key, channel.value);
  }
}

}  // namespace

std::int32_t SquareRoot(std::int32_t square) {
  const auto target = static_cast<std::uint64_t>(static_cast<std::uint32_t>(square));
  std::uint64_t root = 0;
  std::uint64_t step = std::uint64_t{1} << 16;
  // Bit by bit from the top: the root of a 32-bit value has 16 bits.
  for (; step != 0; step >>= 1) {
    if ((root + step) * (root + step) <= target) root += step;
  }
  return static_cast<std::int32_t>(root);
}

void WriteSettingsSection(IniWriter& writer, const KarvelData& m,
                          const SettingsWriteOptions& options) {
  writer.WriteSection(u"Settings");
  if (m.hMargin != 2) writer.WriteInt(u"hMargin", m.hMargin);
  if (m.vMargin != 2) writer.WriteInt(u"vMargin", m.vMargin);
  if (m.HeightTitle != 10) writer.WriteInt(u"HeightTitle", m.HeightTitle);
  if (m.VisibleTitles != 5) writer.WriteInt(u"VisibleTitles", m.VisibleTitles);
  if (!m.DrawTitleGrid) writer.WriteBool(u"DrawTitleGrid", false);
  if (m.InactiveTitleTransparent) writer.WriteBool(u"InactiveTitleTransparent", true);
  writer.WriteInt(u"FontSize", m.FontSize);
  if (m.FontName) writer.WriteString(u"FontName", m.FontName.get());
  const struct {
    const WCHAR* key;
    int index;
  } firstColors[] = {{u"ActiveTextColor", kActiveTextColor},
                     {u"ActiveBkColor", kActiveBkColor},
                     {u"GridColor", kGridColor},
                     {u"TextColor", kTextColor}};
  for (const auto& color : firstColors) {
    if (!options.colorIsDefault[color.index]) writer.WriteColor(color.key, m.colors[color.index]);
  }
  if (m.AlphaNormal != 66) writer.WriteInt(u"AlphaNormal", m.AlphaNormal);
  if (m.AlphaActive != 0) writer.WriteInt(u"AlphaActive", m.AlphaActive);
  if (!m.Minimize) writer.WriteBool(u"Minimize", false);
  if (!m.UpdateTitle) writer.WriteBool(u"UpdateTitle", false);
  if (m.Realistic) writer.WriteBool(u"Realistic", true);
  if (m.SlideAnimation != kAnimationSlide) {
    WriteWord(writer, u"SlideAnimation", AnimationWords(), m.SlideAnimation);
  }
  if (m.ClickAnimation != kAnimationBlend) {
    WriteWord(writer, u"ClickAnimation", AnimationWords(), m.ClickAnimation);
  }
  if (m.AnimationDuration != 500) writer.WriteInt(u"AnimationDuration", m.AnimationDuration);
  if (m.Acceleration != kSlowDown) {
    WriteWord(writer, u"Acceleration", AccelerationWords(), m.Acceleration);
  }
  if (!options.colorIsDefault[kCubeBackgroundColor]) {
    writer.WriteColor(u"CubeBackgroundColor", m.colors[kCubeBackgroundColor]);
  }
  if (m.SlidePercentHorizontal != 20) {
    writer.WriteInt(u"SlidePercentHorizontal", m.SlidePercentHorizontal);
  }
  if (m.SlidePercentVertical != 50) {
    writer.WriteInt(u"SlidePercentVertical", m.SlidePercentVertical);
  }
  if (m.MaxExecutionMove != 256) {
    writer.WriteInt(u"MaxExecutionMove", SquareRoot(m.MaxExecutionMove));
  }
  if (m.ConstantHeight != 0) writer.WriteInt(u"ConstantHeight", m.ConstantHeight);
  const WCHAR* selectionIcon =
      options.selectionIcon != nullptr ? options.selectionIcon : m.selectionIconPath.get();
  if (selectionIcon != nullptr) writer.WriteString(u"SelectionIcon", selectionIcon);
  if (m.NavSwitchPage) writer.WriteBool(u"NavSwitchPage", true);
  if (!m.FramedText) writer.WriteBool(u"FramedText", false);
  if (m.TitlePos == kTitleBottom) writer.WriteString(u"TitlePos", u"Bottom");
  if (m.BlurInactiveTitle != 0) writer.WriteInt(u"BlurInactiveTitle", m.BlurInactiveTitle);
  if (m.BlurBkColorRuns != 0) writer.WriteInt(u"BlurBkColorRuns", m.BlurBkColorRuns);
  if (m.BlurBkBlurRuns != 0) writer.WriteInt(u"BlurBkBlurRuns", m.BlurBkBlurRuns);
  if (m.ReturnStartPage != 0) writer.WriteInt(u"ReturnStartPage", m.ReturnStartPage);
}

void WriteIconAttributeSections(IniWriter& writer, const KarvelData& m) {
  WriteAttributes(writer, u"NormalIconAttributes", m.normalAttributes, m.normalIconSize);
  WriteAttributes(writer, u"PushedIconAttributes", m.pushedAttributes, m.pushedIconSize);
}
