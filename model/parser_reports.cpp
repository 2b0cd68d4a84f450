/*
 * Builds the reader's message boxes from stack buffers, with captions and formats loaded from the
 * string table of StringModule(), so SetStringModule has to run before the first report for the
 * texts to be found. The boxes have no owner window, and each report waits until its box is
 * answered.
 */
#include "model/parser_reports.h"

#include "model/string_ids.h"
#include "model/string_module.h"
#include "model/values.h"
#include "platform/modules/modules.h"
#include "platform/text/text.h"
#include "platform/ui/messagebox.h"

namespace {

constexpr int kCaptionCapacity = 64;
constexpr int kFormatCapacity = 32;
constexpr int kLineBoxCapacity = 300;  // a line of 259 characters always fits
constexpr int kFileBoxCapacity = 324;

}  // namespace

bool ReportLine(UINT captionId, UINT lineNumber, const WCHAR* line) {
  WCHAR caption[kCaptionCapacity];
  WCHAR format[kFormatCapacity];
  WCHAR text[kLineBoxCapacity];
  LoadString(StringModule(), captionId, caption, kCaptionCapacity);
  LoadString(StringModule(), IDS_LINE_FORMAT, format, kFormatCapacity);
  wnsprintf(text, kLineBoxCapacity, format, lineNumber, line);
  const int answer =
      MessageBox(nullptr, text, caption, MB_OKCANCEL | MB_ICONEXCLAMATION | MB_SETFOREGROUND);
  // Only Cancel answers false: a box that could not be shown returns 0 and counts as OK.
  return answer != IDCANCEL;
}

void ReportMissingFile(const WCHAR* path) {
  WCHAR caption[kCaptionCapacity];
  LoadString(StringModule(), IDS_FILE_NOT_FOUND, caption, kCaptionCapacity);
  MessageBox(nullptr, path, caption, MB_OK | MB_ICONSTOP | MB_SETFOREGROUND);
}

void ReportNotUnicode(const WCHAR* path) {
  WCHAR caption[kCaptionCapacity];
  WCHAR text[kFileBoxCapacity];
  LoadString(StringModule(), IDS_PARSER_ERROR, caption, kCaptionCapacity);
  const int length = LoadString(StringModule(), IDS_NOT_UNICODE, text, kFileBoxCapacity);
  // LoadString answers the length without the terminator, so the path starts on top of it. The
  // German text of 49 characters leaves 275 for the path and its terminator.
  CopyString(path, text + length, kFileBoxCapacity - length);
  MessageBox(nullptr, text, caption, MB_OK | MB_ICONSTOP | MB_SETFOREGROUND);
}
