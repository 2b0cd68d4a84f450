/*
 * Checks the byte-order mark, then reads line by line and passes headers and keys to the virtual
 * OnSection and OnKeyValue. The token from the latest header is the state that links the two: it
 * goes along with each key below that header, and 0 means there is no usable section. Lines that
 * cannot be used are reported and skipped. Parse opens a file and leaves the reading to
 * ParseSource, which takes any ByteSource.
 */
#include "model/ini_parser.h"

#include "model/line_reader.h"
#include "model/parser_reports.h"
#include "model/reading_observer.h"
#include "model/split_key_value.h"
#include "model/string_ids.h"
#include "platform/files/files.h"

namespace {

// Owns the handle it is given and closes it when destroyed, hence no copies.
class FileSource : public ByteSource {
 public:
  explicit FileSource(HANDLE opened) : file(opened) {}
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  ~FileSource() override { CloseHandle(file); }

  bool Read(void* buffer, DWORD size, DWORD& bytesRead) override {
    bytesRead = 0;
    return ReadFile(file, buffer, size, &bytesRead, nullptr) != FALSE;
  }

 private:
  HANDLE file;
};

bool IsLineBlank(WCHAR c) {
  return c == TEXT(' ') || c == TEXT('\t') || c == TEXT('\r') || c == TEXT('\n');
}

// Asked about a line's first non-blank character only; the same characters further on belong to
// the key or value.
bool IsComment(WCHAR c) {
  return c == TEXT('#') || c == TEXT('\'') || c == TEXT('(') || c == TEXT('/') || c == TEXT(';');
}

// A section line, `text` from its '['; the section's token, 0 when unknown.
int ReadSectionLine(IniParser& parser, UINT lineNumber, WCHAR* text, int textLength) {
  // The last character is taken to be the closing bracket unchecked; a lone
  // '[' has no room for one and gives an empty name.
  const int nameLength = textLength >= 2 ? textLength - 2 : 0;
  ReadingObserver* observer = InstalledReadingObserver();
  if (observer != nullptr) observer->OnSectionLine(lineNumber, text + 1, nameLength);
  // For [Icon] the length 6 gives a name of 4 characters; the bracket still follows them, so
  // OnSection must go by the length.
  const int token = parser.OnSection(text + 1, nameLength);
  if (observer != nullptr) observer->OnSectionRead(token);
  return token;
}

// A key line inside a known section; what to report about it, or 0 when the
// key was understood.
UINT ReadKeyLine(IniParser& parser, int token, UINT lineNumber, WCHAR* text, int textLength) {
  KeyValueSpan span;
  if (!SplitKeyValue(text, textLength, span)) return IDS_SYNTAX_ERROR;
  WCHAR* key = text + span.keyStart;
  WCHAR* value = text + span.valueStart;
  // Written into the line itself once both spans are known. In Size=32 the key's zero lands on the
  // '='.
  key[span.keyLength] = 0;
  value[span.valueLength] = 0;
  ReadingObserver* observer = InstalledReadingObserver();
  if (observer != nullptr) {
    observer->OnKeyLine(lineNumber, key, span.keyLength, value, span.valueLength);
  }
  const bool understood = parser.OnKeyValue(token, key, span.keyLength, value, span.valueLength);
  if (observer != nullptr) observer->OnKeyRead(understood);
  if (understood) return 0;
  // Shown as the key, a blank and the rest of the line up to the end of the
  // value.
  key[span.keyLength] = TEXT(' ');
  return IDS_UNKNOWN_KEY;
}

}  // namespace

// The defaults know no section and no key, so a derived class overrides both to receive anything.
bool IniParser::OnKeyValue(int, const WCHAR*, int, const WCHAR*, int) { return false; }

int IniParser::OnSection(const WCHAR*, int) { return 0; }

bool IniParser::Parse(const WCHAR* path) {
  // Cleared here too, because the early returns below do not reach ParseSource.
  readFailed = false;
  if (path == nullptr) return false;
  HANDLE file = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    ReportMissingFile(path);
    return false;
  }
  FileSource source(file);
  return ParseSource(source, path);
}

bool IniParser::ParseSource(ByteSource& source, const WCHAR* path) {
  readFailed = false;
  unsigned char mark[2] = {};
  DWORD got = 0;
  // An empty or one-byte file fails here as well. The mark is consumed before the LineReader
  // exists, so its first line starts with real text.
  if (!source.Read(mark, 2, got) || got != 2 || mark[0] != 0xFF || mark[1] != 0xFE) {
    ReportNotUnicode(path);
    return false;
  }
  LineReader reader(source);
  WCHAR line[kLineCapacity];
  int length = 0;
  UINT lineNumber = 0;
  int token = 0;
  bool reporting = true;
  // Once ReportLine answers false, later problems go unreported, but the reading goes on to the
  // end.
  auto report = [&](UINT captionId, const WCHAR* text) {
    if (reporting) reporting = ReportLine(captionId, lineNumber, text);
  };
  while (reader.Next(line, length)) {
    // Counted before blank lines and comments are skipped, so that reports give the position among
    // all lines read.
    ++lineNumber;
    int start = 0;
    while (start < length && IsLineBlank(line[start])) ++start;
    if (start == length || IsComment(line[start])) continue;
    WCHAR* text = line + start;
    const int textLength = length - start;
    if (text[0] == TEXT('[')) {
      // An unknown header also ends the section before it: its token 0 sends the keys below to the
      // sectionless branch instead of the previous section.
      token = ReadSectionLine(*this, lineNumber, text, textLength);
      if (token == 0) report(IDS_UNKNOWN_SECTION, text);
      continue;
    }
    if (token == 0) {
      report(IDS_SECTIONLESS_KEY, text);
      continue;
    }
    const UINT problem = ReadKeyLine(*this, token, lineNumber, text, textLength);
    if (problem != 0) report(problem, text);
  }
  // A read error ends the loop just as the end of the data does; this flag tells the two apart,
  // since the answer is true for both.
  readFailed = reader.Failed();
  return true;
}
