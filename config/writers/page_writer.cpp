/*
 * Turns page objects back into ini sections. WritePage picks a writer by the page's kind; that
 * writer puts out its own section, calls WritePageSection for the shared keys, then goes on to
 * items or sub-pages. Nothing is kept between calls, so the order of calls is the order in the
 * file.
 */
#include "config/writers/page_writer.h"

#include "config/writers/item_writer.h"

namespace {

// Indexed by the direction that GestureCommand takes, so the order must match: direction 2 is
// written as CmdGestureUp.
constexpr const WCHAR* kGestureKeys[kGestureCount] = {
    TEXT("CmdGestureLeft"), TEXT("CmdGestureRight"), TEXT("CmdGestureUp"), TEXT("CmdGestureDown")};

// Only 0 and 2 give a line: a HorizontalAlign of 2 is written as "Right", a 1 writes nothing.
void WriteAlignment(IniWriter& writer, const WCHAR* key, std::int32_t value, const WCHAR* first,
                    const WCHAR* last) {
  // Centred is what a new field has; the reader knows no other values.
  if (value == 0) writer.WriteString(key, first);
  if (value == 2) writer.WriteString(key, last);
}

}  // namespace

void WritePageSection(IniWriter& writer, const TitlePage& page) {
  writer.WriteNewLine();
  writer.WriteSection(TEXT("Page"));
  if (page.Title() != nullptr) writer.WriteString(TEXT("Title"), page.Title());
  if (page.IconPath() != nullptr) writer.WriteString(TEXT("Icon"), page.IconPath());
  if (page.hMargin != 0) writer.WriteInt(TEXT("hMargin"), page.hMargin);
  if (page.vMargin != 0) writer.WriteInt(TEXT("vMargin"), page.vMargin);
  for (int direction = 0; direction < kGestureCount; ++direction) {
    const WCHAR* command = page.GestureCommand(direction);
    if (command != nullptr) writer.WriteString(kGestureKeys[direction], command);
  }
  if (page.OpenOnStart()) writer.WriteBool(TEXT("Active"), true);
}

void WriteCommandField(IniWriter& writer, const CommandField& field) {
  writer.WriteNewLine();
  writer.WriteNewLine();
  writer.WriteSection(TEXT("IconField"));
  WriteAlignment(writer, TEXT("HorizontalAlign"), field.HorizontalAlign, TEXT("Left"),
                 TEXT("Right"));
  WriteAlignment(writer, TEXT("VerticalAlign"), field.VerticalAlign, TEXT("Top"), TEXT("Bottom"));
  // Each number is compared with what a new field starts with: a dx of 4 writes no line, a dx of 6
  // does. These constants must change together with the field's defaults, or a left-out value
  // reads back as another.
  if (field.dx != 4) writer.WriteInt(TEXT("dx"), field.dx);
  if (field.dy != 4) writer.WriteInt(TEXT("dy"), field.dy);
  if (field.PushOffset != 1) writer.WriteInt(TEXT("PushOffset"), field.PushOffset);
  if (field.SelectionMargin != 2) writer.WriteInt(TEXT("SelectionMargin"), field.SelectionMargin);
  // One size that is set brings out both keys: 32 and 0 are written as 32 and 0, while 0 and 0
  // write nothing.
  if (field.NormalIconSize != 0 || field.PushedIconSize != 0) {
    writer.WriteInt(TEXT("NormalIconSize"), field.NormalIconSize);
    writer.WriteInt(TEXT("PushedIconSize"), field.PushedIconSize);
  }
  // A colour the file did not set follows the Today screen's at every load.
  if (field.textColorGiven) writer.WriteColor(TEXT("TextColor"), field.TextColor);
  if (field.bkColorGiven) writer.WriteColor(TEXT("BkColor"), field.BkColor);
  if (field.MaximizeItems) writer.WriteBool(TEXT("MaximizeItems"), true);
  // Each item written opens a section of its own, so the field's keys and its [Page] must be out
  // before the first one.
  WritePageSection(writer, field);
  for (const auto& item : field.Items()) WriteItem(writer, *item);
}

void WriteTodayPlugInPage(IniWriter& writer, const TodayPlugInPage& page) {
  writer.WriteNewLine();
  writer.WriteNewLine();
  writer.WriteSection(TEXT("TodayPlugIn"));
  // The key says the opposite of the field: a false subclassInput becomes a true DisableSlide.
  if (!page.subclassInput) writer.WriteBool(TEXT("DisableSlide"), true);
  if (page.inputDelay != 500) {
    writer.WriteInt(TEXT("InputDelay"), static_cast<std::int32_t>(page.inputDelay));
  }
  if (page.preload) writer.WriteBool(TEXT("Preload"), true);
  if (page.unload) writer.WriteBool(TEXT("Unload"), true);
  // As given, quotes included: the registry key is named with them.
  if (page.PlugInName() != nullptr) writer.WriteString(TEXT("PlugIn"), page.PlugInName());
  WritePageSection(writer, page);
}

void WriteMultiPage(IniWriter& writer, const MultiPage& page) {
  writer.WriteNewLine();
  writer.WriteNewLine();
  writer.WriteNewLine();
  writer.WriteSection(TEXT("MultiPage"));
  writer.WriteInt(TEXT("Count"), static_cast<std::int32_t>(page.SubPages().size()));
  // Before the first sub-page: after it, [Page] would be the sub-page's.
  WritePageSection(writer, page);
  // Back through WritePage, so a sub-page that is itself a multi-page is written whole, with its
  // own Count, before the next one starts.
  for (const auto& sub : page.SubPages()) WritePage(writer, *sub);
}

void WritePage(IniWriter& writer, const TitlePage& page) {
  switch (page.Kind()) {
    case PageKind::IconField:
      if (const auto* field = dynamic_cast<const CommandField*>(&page)) {
        WriteCommandField(writer, *field);
      }
      break;
    case PageKind::TodayPlugIn:
      if (const auto* hosted = dynamic_cast<const TodayPlugInPage*>(&page)) {
        WriteTodayPlugInPage(writer, *hosted);
      }
      break;
    case PageKind::MultiPage:
      if (const auto* multi = dynamic_cast<const MultiPage*>(&page)) WriteMultiPage(writer, *multi);
      break;
  }
}
