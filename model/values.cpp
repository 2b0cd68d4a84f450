/*
 * Turns the text of configuration keys into numbers, flags, colours and word indexes, and narrows
 * numbers to the range or width of the field that takes them. Malformed input raises no error:
 * each reader settles on some value, and only ReadWord answers whether it recognised the text.
 * Readers and narrowing helpers also tell the installed ReadingObserver, if there is one, what
 * they made of the input; the result is the same without it. The copying helpers at the end treat
 * a null text as an empty one.
 */
#include "model/values.h"

#include "model/reading_observer.h"

namespace {

// A known name that ends before `given` does fails at its terminator, so neither text is read past
// its end. With a count of 0 nothing is compared and the answer is true.
bool Matches(const WCHAR* known, const WCHAR* given, int count) {
  for (int i = 0; i < count; ++i) {
    if (known[i] != given[i]) return false;
    if (known[i] == 0) return true;
  }
  return true;
}

// Silent when the value went in unchanged. The parameters are 64 bits wide so that a 32-bit value
// and its unsigned form stay distinguishable: -1 and 4294967295 differ here.
void NoteStored(NumberStore how, std::int64_t read, std::int64_t stored, std::int64_t least,
                std::int64_t largest) {
  if (read == stored) return;
  if (ReadingObserver* observer = InstalledReadingObserver()) {
    observer->OnNumberStored(how, read, stored, least, largest);
  }
}

}  // namespace

bool NameEquals(const WCHAR* known, const WCHAR* given, int count) {
  // The observer hears of matches only; callers try one known name after another, and the misses
  // are not reported.
  if (!Matches(known, given, count)) return false;
  if (ReadingObserver* observer = InstalledReadingObserver()) {
    observer->OnNameMatched(known, given, count);
  }
  return true;
}

std::int32_t ParseInt(const WCHAR* text) {
  const WCHAR* const start = text;
  bool negative = false;
  if (*text == TEXT('-')) {
    negative = true;
    ++text;
  }
  // 241591910 is the largest value that still takes one more digit without
  // leaving 32 bits; reading stops there instead of overflowing.
  std::uint32_t value = 0;
  for (; *text >= TEXT('0') && *text <= TEXT('9'); ++text) {
    // The test comes before the digit is taken. "2147483648" has 214748364 after nine digits,
    // takes the tenth and wraps to -2147483648; "3000000000" stops at 300000000, with its last
    // digit unread.
    if (value > 241591910u) break;
    value = value * 10u + static_cast<std::uint32_t>(*text - TEXT('0'));
  }
  if (negative) value = 0u - value;
  const auto result = static_cast<std::int32_t>(value);
  if (ReadingObserver* observer = InstalledReadingObserver()) {
    observer->OnIntRead(start, text, result);
  }
  return result;
}

bool ParseBool(const WCHAR* text) {
  const WCHAR c = text[0];
  // The comparison is case-sensitive, so "Yes" is false; an empty text is false too.
  const bool result = c == TEXT('1') || c == TEXT('y') || c == TEXT('j') || c == TEXT('t');
  if (ReadingObserver* observer = InstalledReadingObserver()) observer->OnBoolRead(text, result);
  return result;
}

namespace {

std::uint32_t HexDigit(WCHAR c) {
  if (c >= TEXT('0') && c <= TEXT('9')) return static_cast<std::uint32_t>(c - TEXT('0'));
  if (c >= TEXT('A') && c <= TEXT('F')) return static_cast<std::uint32_t>(c - TEXT('A') + 10);
  return 0;
}

}  // namespace

COLORREF ParseColor(const WCHAR* text) {
  std::uint32_t digits[6] = {};
  // Positions past the end of a short text keep their initial 0: "F" gives red 240 and no green or
  // blue.
  for (int i = 0; i < 6 && text[i] != 0; ++i) digits[i] = HexDigit(text[i]);
  const std::uint32_t red = digits[0] * 16 + digits[1];
  const std::uint32_t green = digits[2] * 16 + digits[3];
  const std::uint32_t blue = digits[4] * 16 + digits[5];
  // COLORREF holds red in its lowest byte, the reverse of the written order: "FF8000" becomes 255
  // + 128 * 256 = 33023.
  const COLORREF result = red + green * 256 + blue * 65536;
  if (ReadingObserver* observer = InstalledReadingObserver()) observer->OnColorRead(text, result);
  return result;
}

bool ReadWord(const WCHAR* const* words, int count, const WCHAR* value, int valueLength,
              std::int32_t* field) {
  ReadingObserver* observer = InstalledReadingObserver();
  for (int i = 0; i < count; ++i) {
    // Compared without the note of NameEquals: the word is the value, not a
    // name, and is noted below with what it gave.
    if (Matches(words[i], value, valueLength)) {
      // Reported before the assignment, so the observer still sees the field's previous value.
      if (observer != nullptr) observer->OnWordRead(words, count, value, i, *field);
      *field = i;
      return true;
    }
  }
  // Without a match the field keeps what it had, usually its default; -1 stands for no word.
  if (observer != nullptr) observer->OnWordRead(words, count, value, -1, *field);
  return false;
}

std::int64_t HoldAtLeast(std::int64_t value, std::int64_t least) {
  const std::int64_t held = value < least ? least : value;
  NoteStored(NumberStore::kHeld, value, held, least, INT64_MAX);
  return held;
}

std::int64_t HoldAtMost(std::int64_t value, std::int64_t largest) {
  const std::int64_t held = value > largest ? largest : value;
  NoteStored(NumberStore::kHeld, value, held, INT64_MIN, largest);
  return held;
}

std::int64_t HoldBetween(std::int64_t value, std::int64_t least, std::int64_t largest) {
  // `least` is tested first and so wins if the two limits cross.
  const std::int64_t held = value < least ? least : value > largest ? largest : value;
  NoteStored(NumberStore::kHeld, value, held, least, largest);
  return held;
}

std::uint8_t LowByte(std::int32_t value) {
  // Higher bits are dropped, not clamped: 300 becomes 44 and -1 becomes 255.
  const auto low = static_cast<std::uint8_t>(value & 0xFF);
  NoteStored(NumberStore::kLowBits, value, low, 0, 0xFF);
  return low;
}

std::uint16_t LowWord(std::int32_t value) {
  const auto low = static_cast<std::uint16_t>(value & 0xFFFF);
  NoteStored(NumberStore::kLowBits, value, low, 0, 0xFFFF);
  return low;
}

DWORD AsUnsigned(std::int32_t value) {
  const auto taken = static_cast<DWORD>(value);
  NoteStored(NumberStore::kUnsigned, value, taken, 0, 0xFFFFFFFF);
  return taken;
}

int CopyString(const WCHAR* source, WCHAR* destination, int capacity) {
  // Without room for a terminator nothing is written; a capacity of 1 yields just the terminator.
  if (capacity <= 0) return 0;
  int copied = 0;
  if (source != nullptr) {
    while (copied < capacity - 1 && source[copied] != 0) {
      destination[copied] = source[copied];
      ++copied;
    }
  }
  destination[copied] = 0;
  return copied;
}

int TextLength(const WCHAR* text) {
  if (text == nullptr) return 0;
  int length = 0;
  while (text[length] != 0) ++length;
  return length;
}

std::unique_ptr<WCHAR[]> CopyName(const WCHAR* text) {
  const int length = TextLength(text);
  if (length == 0) return nullptr;
  auto copy = std::make_unique<WCHAR[]>(static_cast<std::size_t>(length) + 1);
  // The capacity counts the terminator, hence length + 1 to get every character across.
  CopyString(text, copy.get(), length + 1);
  return copy;
}
