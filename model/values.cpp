#include "model/values.h"

bool NameEquals(const WCHAR* known, const WCHAR* given, int count) {
  for (int i = 0; i < count; ++i) {
    if (known[i] != given[i]) return false;
    if (known[i] == 0) return true;
  }
  return true;
}

std::int32_t ParseInt(const WCHAR* text) {
  bool negative = false;
  if (*text == TEXT('-')) {
    negative = true;
    ++text;
  }
  // 241591910 is the largest value that still takes one more digit without
  // leaving 32 bits; reading stops there instead of overflowing.
  std::uint32_t value = 0;
  for (; *text >= TEXT('0') && *text <= TEXT('9'); ++text) {
    if (value > 241591910u) break;
    value = value * 10u + static_cast<std::uint32_t>(*text - TEXT('0'));
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

bool ParseBool(const WCHAR* text) {
  const WCHAR c = text[0];
  return c == TEXT('1') || c == TEXT('y') || c == TEXT('j') || c == TEXT('t');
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
  for (int i = 0; i < 6 && text[i] != 0; ++i) digits[i] = HexDigit(text[i]);
  const std::uint32_t red = digits[0] * 16 + digits[1];
  const std::uint32_t green = digits[2] * 16 + digits[3];
  const std::uint32_t blue = digits[4] * 16 + digits[5];
  return red + green * 256 + blue * 65536;
}

int CopyString(const WCHAR* source, WCHAR* destination, int capacity) {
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
  CopyString(text, copy.get(), length + 1);
  return copy;
}
