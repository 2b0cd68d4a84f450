/*
 * Gives the writer tests a throwaway device on the host's disk and turns models into comparable
 * text. A WriterDevice has to exist before Load, Save or its own file methods run, since device
 * paths are resolved through the platform's current device root, which its constructor sets.
 * ModelText prints the settings and then walks the pages: PageText calls itself for sub-pages and
 * hands items to ItemText, which leaves the icon, clock and caption details to PartText.
 */
#include "tests/config/config_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "config/writers/configuration_writer.h"
#include "items/buttons.h"
#include "items/distance_item.h"
#include "items/item_kinds.h"
#include "items/separator_item.h"
#include "model/string_module.h"
#include "pages/command_field.h"
#include "pages/multi_page.h"
#include "pages/page_makers.h"
#include "pages/today_plugin_page.h"
#include "platform/files/host.h"
#include "platform/headless/host.h"
#include "platform/modules/host.h"
#include "platform/registry/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "tools/pelmora-lint/model_dump.h"
#include "tools/pelmora-lint/page_dump.h"
#include "tools/pelmora-lint/reader_texts.h"

namespace config_test {

namespace fs = std::filesystem;
using platform::text::ToUtf8;

namespace {

// The texts are registered on the same fake instance that becomes the string module, so string
// lookups through that module find them.
void UseConfigurationStrings() {
  HINSTANCE instance =
      platform::host::MakeFakeInstance(u"\\Program Files\\Pelmora\\PelmoraConfig.exe");
  platform::host::RegisterResources(instance, pm_reader_texts_en);
  SetStringModule(instance);
}

// Null prints as a bare none and an empty text as a pair of quotes, so the two stay distinct in a
// comparison. Escaping works on single UTF-8 bytes, which is sound because the bytes of a
// multi-byte character are all 0x80 or above and cannot equal a quote or a backslash.
std::string Quoted(const WCHAR* text) {
  if (text == nullptr) return "none";
  std::string quoted = "\"";
  for (char c : ToUtf8(text)) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Different images of equal size give the same text; the path that callers print beside it tells
// them apart.
std::string Image(const XPIcon* image) {
  if (image == nullptr) return "none";
  return std::to_string(image->Width()) + "x" + std::to_string(image->Height());
}

std::string Color(COLORREF color) {
  // Room for six hex digits and the terminator. A COLORREF keeps blue in the high byte, so pure
  // red, 0x0000FF, prints as 0000FF and pure blue as FF0000.
  char text[8];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(color));
  return text;
}

// The value a battery caption shows: the first ShowType bit that is set.
int ShownBatteryValue(std::int32_t showType) {
  // The order of this list decides, not the numeric value of the bits: with temperature and
  // voltage both set, the answer is kShowTemperature.
  for (int bit : {kShowCharge, kShowTemperature, kShowCurrent, kShowVoltage}) {
    if (showType & bit) return bit;
  }
  return 0;
}

// The first matching cast wins, so a class derived from another one tested here must come before
// its base. A part of no listed kind adds nothing to the line.
void PartText(const CommandFieldItem& part, std::ostream& out) {
  if (const auto* xp = dynamic_cast<const IconXPItem*>(&part)) {
    out << " xp sizes " << xp->sizeNormal << "/" << xp->sizePushed << " normal "
        << Quoted(xp->IconPath(0)) << " " << Image(xp->NormalIcon()) << " pushed "
        << Quoted(xp->IconPath(1)) << " " << Image(xp->PushedIcon());
  } else if (const auto* icon = dynamic_cast<const IconItem*>(&part)) {
    // The two icon flags are printed without a gap: "icons 10" means that the normal icon is
    // loaded and the pushed one is not.
    out << " exe " << Quoted(icon->ExePath()) << " icons " << (icon->NormalIcon() != nullptr)
        << (icon->PushedIcon() != nullptr) << " sizes " << icon->NormalSize() << "/"
        << icon->PushedSize();
  } else if (const auto* battery = dynamic_cast<const BatteryTextItem*>(&part)) {
    out << " battery shows " << ShownBatteryValue(battery->ShowType);
  } else if (const auto* clock = dynamic_cast<const AnalogClockItem*>(&part)) {
    out << " clock " << clock->HourLengthPercent << " " << clock->MinuteLengthPercent << " "
        << clock->SecondLengthPercent << " " << clock->HourWidth << " " << clock->MinuteWidth << " "
        << clock->SecondWidth << " " << clock->Interval << " " << clock->DotRadius << " size "
        << clock->Width << "x" << clock->Height << " colours " << Color(clock->HourColor) << " "
        << Color(clock->MinuteColor) << " " << Color(clock->SecondColor) << " "
        << Color(clock->DotColor) << " background " << Quoted(clock->BackgroundPath()) << " "
        << Image(clock->Background());
  } else if (const auto* text = dynamic_cast<const StaticTextItem*>(&part)) {
    out << " text " << Quoted(text->Buffer());
  }
}

// Writes exactly one line per item. The command test stands apart from the chain below it, so an
// item that is both a command and, say, a button prints its file and parameters as well as its
// look.
void ItemText(const CommandFieldItem& item, const std::string& indent, std::ostream& out) {
  const WCHAR* section = SectionNameOf(item);
  out << indent << (section != nullptr ? ToUtf8(section) : "?");
  if (const auto* command = dynamic_cast<const Command*>(&item)) {
    out << " file " << Quoted(command->File()) << " parameters " << Quoted(command->Parameters());
  }
  if (const auto* separator = dynamic_cast<const SeparatorItem*>(&item)) {
    out << " ds " << separator->ds << " hAlign " << separator->hAlign << " vAlign "
        << separator->vAlign << " border " << separator->Border;
    // A separator is its own part, whereas a button hands over its inner part and a composite both
    // of its parts in order.
    PartText(*separator, out);
  } else if (const auto* distance = dynamic_cast<const DistanceItem*>(&item)) {
    out << " distance " << distance->hDistance << "x" << distance->vDistance << " rect "
        << distance->DrawRect;
  } else if (const auto* button = dynamic_cast<const CommandItem*>(&item)) {
    PartText(button->Inner(), out);
  } else if (const auto* composite = dynamic_cast<const CompositeItem*>(&item)) {
    PartText(composite->First(), out);
    PartText(composite->Second(), out);
  }
  out << "\n";
}

// The model is needed only to mark the start page, which is recognised by address, so the page
// must belong to this very model and not to a copy.
void PageText(const KarvelData& model, const TitlePage& page, const std::string& indent,
              std::ostream& out) {
  out << indent << ToUtf8(PageKindName(page.Kind())) << " title " << Quoted(page.Title())
      << " icon " << Quoted(page.IconPath()) << " " << Image(page.Icon()) << " margins "
      << page.hMargin << "/" << page.vMargin << " open on start " << page.OpenOnStart()
      << (model.StartPage() == &page ? " (start page)" : "") << "\n";
  // Only directions with a command are printed, together with their index, so a command that moved
  // to another direction still shows as a difference.
  for (int direction = 0; direction < kGestureCount; ++direction) {
    if (page.GestureCommand(direction) != nullptr) {
      out << indent << "  gesture " << direction << " " << Quoted(page.GestureCommand(direction))
          << "\n";
    }
  }
  const std::string inner = indent + "  ";
  if (const auto* field = dynamic_cast<const CommandField*>(&page)) {
    // A colour the file did not give prints as "-", which keeps it apart from one the file set to
    // the same value as the default.
    out << inner << "field align " << field->HorizontalAlign << "/" << field->VerticalAlign
        << " gaps " << field->dx << "/" << field->dy << " push " << field->PushOffset
        << " selection " << field->SelectionMargin << " icon sizes " << field->NormalIconSize << "/"
        << field->PushedIconSize << " colours "
        << (field->textColorGiven ? Color(field->TextColor) : "-") << " "
        << (field->bkColorGiven ? Color(field->BkColor) : "-") << " maximize "
        << field->MaximizeItems << "\n";
    for (const auto& item : field->Items()) ItemText(*item, inner, out);
  }
  if (const auto* hosted = dynamic_cast<const TodayPlugInPage*>(&page)) {
    out << inner << "plugin " << Quoted(hosted->PlugInName()) << " delay " << hosted->inputDelay
        << " subclass " << hosted->subclassInput << " preload " << hosted->preload << " unload "
        << hosted->unload << " error " << Quoted(hosted->ErrorText()) << "\n";
  }
  if (const auto* multi = dynamic_cast<const MultiPage*>(&page)) {
    // Each level of nesting indents by two more spaces, so a sub-page cannot be mistaken for a
    // page that follows the combined one.
    for (const auto& sub : multi->SubPages()) PageText(model, *sub, inner, out);
  }
}

}  // namespace

WriterDevice::WriterDevice(int screenWidth, int screenHeight) {
  // Shared by all devices of the process; with the process id it gives each device its own folder,
  // even when tests run in parallel processes.
  static std::atomic<int> counter{0};
  root = fs::temp_directory_path() /
         ("pm_writers_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  // A process id can come round again, so a folder left by an earlier run is emptied first.
  fs::remove_all(root);
  platform::host::BootOptions boot;
  boot.screenWidth = screenWidth;
  boot.screenHeight = screenHeight;
  platform::host::Boot(boot);
  const fs::path icons = fs::path(PM_SOURCE_DIR) / "setup" / "Icons";
  for (const fs::path& folder : {root / "Icons", root / "Program Files" / "Pelmora" / "Icons"}) {
    fs::create_directories(folder);
    fs::copy(icons, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  platform::host::SetDeviceRoot(root);
  // The registry, message boxes, prepared answers and planted file failures belong to the
  // platform, not to this object, and would otherwise carry over from the test before.
  platform::host::ResetRegistry();
  platform::host::ClearMessageBoxes();
  platform::host::ClearMessageBoxAnswers();
  platform::host::ClearFileFailures();
  UseConfigurationStrings();
}

WriterDevice::~WriterDevice() {
  platform::host::ClearFileFailures();
  platform::host::ClearMessageBoxes();
  // With an error code remove_all reports failure without throwing; an exception leaving a
  // destructor would end the whole test program.
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

fs::path WriterDevice::Host(const std::u16string& devicePath) const {
  return platform::host::HostPath(devicePath);
}

// Writes the bytes as given and replaces an existing file. No byte-order mark is added, so text
// has to pass through Utf16Bytes first.
void WriterDevice::WriteFile(const std::u16string& devicePath, const std::string& bytes) const {
  const fs::path file = Host(devicePath);
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A missing file reads as an empty string, just like an empty one.
std::string WriterDevice::ReadFile(const std::u16string& devicePath) const {
  std::ifstream in(Host(devicePath), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The page makers are registered before reading, so that they are in place when LoadFile comes to
// the page sections.
bool Load(KarvelData& model, const std::u16string& path) {
  RegisterPageMakers(model);
  return model.LoadFile(path.c_str());
}

std::string Save(const KarvelData& model, const WriterDevice& device, const std::u16string& path,
                 const std::u16string& programFolder) {
  // This buffer is handed to OptionsAsRead and stays in scope until the file is written, in case
  // the options refer to it.
  WCHAR selectionIcon[kPathCapacity];
  const SettingsWriteOptions options = OptionsAsRead(model, programFolder.c_str(), selectionIcon);
  IniWriter writer;
  EXPECT_TRUE(writer.Open(path.c_str()));
  EXPECT_TRUE(WriteConfiguration(writer, model, options));
  // Closing comes before reading back, so the returned bytes are the finished file. The EXPECT
  // checks record a failure and carry on, as ASSERT cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(writer.Close());
  return device.ReadFile(path);
}

std::string ModelText(const KarvelData& model) {
  std::ostringstream out;
  DumpSettings(model, out);
  out << "selection icon relative " << model.SelectionIconRelative() << "\ncolours given";
  for (int i = 0; i < kColorCount; ++i) out << " " << model.ColorGiven(i);
  out << "\n";
  for (const auto& loadable : model.Pages()) {
    // Loadables that are not title pages have no line in the text.
    if (const TitlePage* page = loadable->AsTitlePage()) PageText(model, *page, "", out);
  }
  return out.str();
}

// Preparing changes the model, so take ModelText first if the state as read is wanted too.
std::string PreparedDump(KarvelData& model) {
  model.PreparePages();
  std::ostringstream out;
  DumpPages(model, out);
  return out.str();
}

std::string Utf16Bytes(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    // Low byte first: "A", U+0041, becomes 41 00 after the mark.
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

std::u16string TextOf(const std::string& bytes) {
  std::u16string text;
  // Skips two bytes without looking at them, so the input must start with the mark. An odd byte at
  // the end is dropped.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // Without the unsigned casts a byte such as E4 could be sign-extended, and E4 00 would give
    // U+FFE4 instead of U+00E4.
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                  static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  return text;
}

}  // namespace config_test
