// What the readers of the configuration take silently: a number held inside
// its range or read only in part, a word or name taken by its first
// characters, a colour digit that counts as 0, a file the configuration
// names. The plug-in and the configuration program run without an observer,
// and every note below is then one test of a null pointer; a checking tool
// installs one to tell the user what the readers made of the file.
//
// The parser announces each line before it hands it to a reader, so an
// observer knows which line a note belongs to; key and section names arrive
// as the pointers the readers are given, which lets an observer tell a match
// of the key from a match of a word in the value.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

// How a reader stored a number other than the one it read.
enum class NumberStore {
  kHeld,      // held at the nearest end of [least, largest]
  kLowBits,   // only the low bits kept; [least, largest] is what fits
  kUnsigned,  // a negative number taken as unsigned 32 bits
};

// What a file named by the configuration is used for.
enum class NamedFile { kIcon, kBackground, kSelection, kProgram };

class ReadingObserver {
 public:
  virtual ~ReadingObserver() = default;

  // The parser, around every section header and key line it hands on.
  virtual void OnSectionLine(UINT line, const WCHAR* name, int nameLength) = 0;
  virtual void OnSectionRead(int token) = 0;
  virtual void OnKeyLine(UINT line, const WCHAR* key, int keyLength, const WCHAR* value,
                         int valueLength) = 0;
  virtual void OnKeyRead(bool understood) = 0;

  // NameEquals took `given` (count characters) for `known`.
  virtual void OnNameMatched(const WCHAR* known, const WCHAR* given, int count) = 0;

  // The value helpers: the text, what they read, and for a number the first
  // character they did not read.
  virtual void OnIntRead(const WCHAR* text, const WCHAR* stop, std::int32_t value) = 0;
  virtual void OnBoolRead(const WCHAR* text, bool value) = 0;
  virtual void OnColorRead(const WCHAR* text, COLORREF value) = 0;
  // An enumeration: the word taken (index), or -1 when none was and the
  // setting keeps `kept`.
  virtual void OnWordRead(const WCHAR* const* words, int count, const WCHAR* text, int index,
                          std::int32_t kept) = 0;
  virtual void OnNumberStored(NumberStore how, std::int64_t read, std::int64_t stored,
                              std::int64_t least, std::int64_t largest) = 0;

  // A reader will open this file (a program: start it through the shell).
  virtual void OnFileNamed(const WCHAR* path, NamedFile use) = 0;
  // A reader left the value of an earlier line in force (a later "no" does
  // not take back a start page).
  virtual void OnEarlierValueKept() = 0;
};

// One observer for the process, or none (null).
void SetReadingObserver(ReadingObserver* observer);
ReadingObserver* InstalledReadingObserver();

// The notes of the readers outside the value helpers.
void NoteFileNamed(const WCHAR* path, NamedFile use);
void NoteEarlierValueKept();
