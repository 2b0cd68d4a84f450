// Writes configuration files in the form the reader takes back unchanged:
// UTF-16 with a byte-order mark, CR LF after every line, no line longer
// than the reader's 259 characters before its CR LF. A key whose spaced form
// `Key = Value` would be longer is written `Key=Value`, which reads the same.
//
// Saving never costs the old file: the lines go to a temporary file beside
// it, which replaces the old one at Close only when every line reached the
// disk, and a writer destroyed without Close leaves the old file as it was.
// A line the format cannot hold (too long even in the compact form, an empty
// value, a value with a line break in it) is left out, does not spoil the
// save and is counted in RefusedLines.
#pragma once

#include <cstdint>

#include "model/paths.h"
#include "platform/base/types.h"
#include "platform/files/files.h"

class IniWriter {
 public:
  IniWriter() = default;
  IniWriter(const IniWriter&) = delete;
  IniWriter& operator=(const IniWriter&) = delete;
  // Discards a file still open: only Close puts a save in place, so a caller
  // that leaves early never commits half a file.
  virtual ~IniWriter();

  // Starts a new file to replace `fileName` (a file still open is finished
  // first). False when the temporary file cannot be made.
  bool Open(const WCHAR* fileName);
  // Puts the new file in place of the old one. False, with the old file
  // untouched, when any write failed or the replacement did; the last error
  // is then the first failure's.
  bool Close();
  // Ends the new file without putting it in place: the old one stays as it
  // was.
  void Abandon();
  bool IsOpen() const;

  bool WriteSection(const WCHAR* name);
  // Nothing is written for an empty value.
  bool WriteString(const WCHAR* key, const WCHAR* value);
  bool WriteInt(const WCHAR* key, std::int32_t value);
  // RRGGBB, two upper-case hexadecimal digits a channel.
  bool WriteColor(const WCHAR* key, COLORREF color);
  // "yes" or "no".
  bool WriteBool(const WCHAR* key, bool value);
  bool WriteNewLine();

  // Lines left out since Open because the format cannot hold them.
  int RefusedLines() const { return refused; }

 protected:
  static constexpr int kLineLimit = 261;  // characters, CR LF included

  // Writes the first `length` characters of `line`.
  bool WriteLine(int length);

  HANDLE file = INVALID_HANDLE_VALUE;  // while closed
  WCHAR line[kLineLimit + 1] = {};

 private:
  bool Format(const WCHAR* format, ...);
  bool WriteKeyValue(const WCHAR* key, const WCHAR* value);
  void Fail();
  void Discard();

  WCHAR target[kPathCapacity] = {};
  WCHAR temporary[kPathCapacity] = {};
  bool failed = false;
  int refused = 0;
  DWORD failure = 0;  // the last error of the first failure
};
