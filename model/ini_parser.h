// Reads a configuration file and turns it into section and key events for a
// derived class, reporting every line it cannot use and going on. The file is
// UTF-16 little-endian with a byte-order mark; its lines are at most 259
// characters (longer ones are read as several lines).
#pragma once

#include "model/byte_source.h"
#include "platform/base/types.h"

class IniParser {
 public:
  virtual ~IniParser() = default;

  // True when the file was opened and carried the byte-order mark, whatever
  // was reported about single lines.
  virtual bool Parse(const WCHAR* path);

  // A key line inside a section whose header gave a non-zero token. Key and
  // value are terminated (in the line buffer) and valid only for the call.
  // True when the key was understood.
  virtual bool OnKeyValue(int token, const WCHAR* key, int keyLength, const WCHAR* value,
                          int valueLength);
  // A section header's name (not terminated: nameLength characters). The
  // token of the section, or 0 when it is not known.
  virtual int OnSection(const WCHAR* name, int nameLength);
  // Derived classes number their sections from here.
  virtual int FirstSectionToken() const { return 1; }

  // Whether the last reading stopped at a failed read before the end of the
  // file: what was read is then only part of it.
  bool ReadFailed() const { return readFailed; }

 protected:
  // The same reading over bytes from anywhere; `path` names them in
  // messages. Answers false (after the box) when the byte-order mark is
  // missing.
  bool ParseSource(ByteSource& source, const WCHAR* path);

 private:
  bool readFailed = false;
};
