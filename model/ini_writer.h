// Writes configuration files in the form the reader takes back unchanged:
// UTF-16 with a byte-order mark, CR LF after every line, no line longer
// than 260 characters with its CR LF.
//
// Saving never costs the old file: the lines go to a temporary file beside
// it, which replaces the old one at Close only when every line reached the
// disk. A line refused by the format (too long, an empty value, a value with
// a line break in it) is left out and does not spoil the save.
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
  // Finishes a file still open, as Close does.
  virtual ~IniWriter();

  // Starts a new file to replace `fileName` (a file still open is finished
  // first). False when the temporary file cannot be made.
  bool Open(const WCHAR* fileName);
  // Puts the new file in place of the old one. False, with the old file
  // untouched, when any write failed or the replacement did; the last error
  // is then the first failure's.
  bool Close();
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

 protected:
  static constexpr int kLineLimit = 260;  // characters, CR LF included

  // Writes the first `length` characters of `line`.
  bool WriteLine(int length);

  HANDLE file = INVALID_HANDLE_VALUE;  // while closed
  WCHAR line[kLineLimit + 1] = {};

 private:
  bool Format(const WCHAR* format, ...);
  void Fail();
  void Discard();

  WCHAR target[kPathCapacity] = {};
  WCHAR temporary[kPathCapacity] = {};
  bool failed = false;
  DWORD failure = 0;  // the last error of the first failure
};
