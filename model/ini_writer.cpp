/*
 * Writes a configuration file under a temporary name and moves it over the target in Close, so a
 * save that breaks off does not touch the old file. Open writes the byte-order mark, and the Write
 * methods go through Format and WriteLine. A failed disk write sets `failed`, which makes Close
 * delete the temporary file; a key or section that cannot be formatted is counted in `refused` and
 * does not stop the replacement. Without Close, Abandon or the destructor discards the new file.
 */
#include "model/ini_writer.h"

#include <cstdarg>

#include "model/values.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

namespace {

constexpr const WCHAR* kTemporarySuffix = TEXT(".tmp");

}  // namespace

IniWriter::~IniWriter() {
  if (IsOpen()) Discard();
}

void IniWriter::Abandon() {
  if (IsOpen()) Discard();
}

bool IniWriter::IsOpen() const { return file != INVALID_HANDLE_VALUE; }

bool IniWriter::Open(const WCHAR* fileName) {
  // A file still open is completed and put in place, not discarded.
  Close();
  if (fileName == nullptr) return false;
  const int length = TextLength(fileName);
  const int suffix = TextLength(kTemporarySuffix);
  // Leaves room for the suffix and the terminator: with the 4 characters of .tmp, a name may have
  // at most kPathCapacity - 5.
  if (length == 0 || length + suffix >= kPathCapacity) return false;
  CopyString(fileName, target, kPathCapacity);
  CopyString(fileName, temporary, kPathCapacity);
  CopyString(kTemporarySuffix, temporary + length, kPathCapacity - length);
  HANDLE created = CreateFile(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (created == INVALID_HANDLE_VALUE) return false;
  file = created;
  failed = false;
  refused = 0;
  failure = ERROR_SUCCESS;
  static const unsigned char kByteOrderMark[2] = {0xFF, 0xFE};
  DWORD written = 0;
  if (!WriteFile(file, kByteOrderMark, 2, &written, nullptr) || written != 2) {
    // Taken before Discard, whose own calls may change the last error.
    const DWORD error =
        written != 2 && GetLastError() == ERROR_SUCCESS ? ERROR_WRITE_FAULT : GetLastError();
    Discard();
    SetLastError(error);
    return false;
  }
  return true;
}

bool IniWriter::Close() {
  if (file == INVALID_HANDLE_VALUE) return true;
  if (!FlushFileBuffers(file)) Fail();
  if (!CloseHandle(file)) Fail();
  // The file was opened without sharing, so its handle has to be closed before the move.
  file = INVALID_HANDLE_VALUE;
  if (!failed && !MoveFileEx(temporary, target, MOVEFILE_REPLACE_EXISTING)) Fail();
  if (failed) {
    // The caller reports why the save failed: keep the first reason across
    // the clean-up.
    const DWORD error = failure;
    DeleteFile(temporary);
    SetLastError(error);
    return false;
  }
  return true;
}

// Must directly follow the failed call, as it reads the last error. Later failures do not replace
// the first reason.
void IniWriter::Fail() {
  if (!failed) {
    failure = GetLastError();
    if (failure == ERROR_SUCCESS) failure = ERROR_WRITE_FAULT;  // a short write
  }
  failed = true;
}

void IniWriter::Discard() {
  CloseHandle(file);
  file = INVALID_HANDLE_VALUE;
  DeleteFile(temporary);
}

bool IniWriter::WriteLine(int length) {
  if (file == INVALID_HANDLE_VALUE) return false;
  const auto bytes = static_cast<DWORD>(length) * sizeof(WCHAR);
  DWORD written = 0;
  if (!WriteFile(file, line, bytes, &written, nullptr) || written != bytes) {
    // Part of a line may be in the file now: this file must not replace
    // the old one.
    Fail();
    return false;
  }
  return true;
}

bool IniWriter::Format(const WCHAR* format, ...) {
  if (file == INVALID_HANDLE_VALUE) return false;
  va_list args;
  va_start(args, format);
  // A text that does not fit gives a negative length, which the test for at least two characters
  // turns away.
  const int length = wvnsprintf(line, kLineLimit + 1, format, args);
  va_end(args);
  // Did not fit, or a line break inside a value, which would start lines of
  // its own when the file is read back: only the final CR LF may end it.
  bool fits = length >= 2;
  // Leaves out the closing CR LF: for "Text = a" the length is 10 and positions 0 to 7 are
  // checked.
  for (int i = 0; fits && i < length - 2; ++i) {
    if (line[i] == TEXT('\r') || line[i] == TEXT('\n')) fits = false;
  }
  if (!fits) return false;
  return WriteLine(length);
}

bool IniWriter::WriteKeyValue(const WCHAR* key, const WCHAR* value) {
  if (file == INVALID_HANDLE_VALUE) return false;
  if (Format(TEXT("%s = %s\r\n"), key, value)) return true;
  if (failed) return false;  // the disk failed, not the format
  // The form without blanks is two characters shorter and may fit where the first did not. A value
  // with a line break fails both ways and counts as one refusal.
  if (Format(TEXT("%s=%s\r\n"), key, value)) return true;
  if (!failed) ++refused;
  return false;
}

bool IniWriter::WriteSection(const WCHAR* name) {
  if (Format(TEXT("[%s]\r\n"), name)) return true;
  if (file != INVALID_HANDLE_VALUE) ++refused;
  return false;
}

bool IniWriter::WriteString(const WCHAR* key, const WCHAR* value) {
  // An empty value writes no line and is not counted as refused.
  if (value == nullptr || value[0] == 0) return false;
  return WriteKeyValue(key, value);
}

bool IniWriter::WriteInt(const WCHAR* key, std::int32_t value) {
  // The longest value, -2147483648, takes 11 characters and the terminator.
  WCHAR text[16];
  wnsprintf(text, 16, TEXT("%d"), value);
  return WriteKeyValue(key, text);
}

bool IniWriter::WriteColor(const WCHAR* key, COLORREF color) {
  WCHAR text[8];
  // Red comes first in the text although COLORREF holds it in the lowest byte: 0x000080FF becomes
  // FF8000.
  wnsprintf(text, 8, TEXT("%02X%02X%02X"), static_cast<UINT>(GetRValue(color)),
            static_cast<UINT>(GetGValue(color)), static_cast<UINT>(GetBValue(color)));
  return WriteKeyValue(key, text);
}

bool IniWriter::WriteBool(const WCHAR* key, bool value) {
  return WriteString(key, value ? TEXT("yes") : TEXT("no"));
}

// Just the two characters Format requires, so its search for line breaks has nothing to check.
bool IniWriter::WriteNewLine() { return Format(TEXT("\r\n")); }
