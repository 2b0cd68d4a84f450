/*
 * Implements the string calls with plain loops over 16-bit units, keeping no state between calls.
 * Most lstr calls pass through to the wcs ones, and the unbounded comparisons are the bounded ones
 * with a limit of SIZE_MAX. Case conversion and case-insensitive comparison share one pair of
 * character functions, so a change to the folding reaches them all.
 */
#include "platform/text/text.h"

namespace {

// Latin-1 letters fold between U+00C0..U+00DE and U+00E0..U+00FE, except
// the multiplication and division signs in the middle. U+00FF has its
// capital outside Latin-1 and stays as it is.
bool IsLatinUpper(WCHAR c) {
  return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}
bool IsLatinLower(WCHAR c) {
  return (c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// Capital and small letters lie 0x20 apart in both ranges: 0xE9 becomes 0xC9.
WCHAR CharUpperChar(WCHAR c) { return IsLatinLower(c) ? static_cast<WCHAR>(c - 0x20) : c; }
WCHAR CharLowerChar(WCHAR c) { return IsLatinUpper(c) ? static_cast<WCHAR>(c + 0x20) : c; }

int lstrlen(LPCWSTR s) { return s ? static_cast<int>(wcslen(s)) : 0; }

LPWSTR lstrcpy(LPWSTR dst, LPCWSTR src) { return wcscpy(dst, src); }

LPWSTR lstrcpyn(LPWSTR dst, LPCWSTR src, int maxChars) {
  if (maxChars <= 0) return dst;
  int i = 0;
  // Leaves room for the terminator: "abcdef" with maxChars 4 gives "abc".
  for (; i < maxChars - 1 && src[i]; ++i) dst[i] = src[i];
  dst[i] = 0;
  return dst;
}

LPWSTR lstrcat(LPWSTR dst, LPCWSTR src) { return wcscat(dst, src); }
int lstrcmp(LPCWSTR a, LPCWSTR b) { return Sign(wcscmp(a, b)); }
int lstrcmpi(LPCWSTR a, LPCWSTR b) { return Sign(_wcsicmp(a, b)); }

LPWSTR CharUpper(LPWSTR s) {
  for (LPWSTR p = s; *p; ++p) *p = CharUpperChar(*p);
  return s;
}
LPWSTR CharLower(LPWSTR s) {
  for (LPWSTR p = s; *p; ++p) *p = CharLowerChar(*p);
  return s;
}
DWORD CharUpperBuff(LPWSTR s, DWORD length) {
  // Goes by length alone; a zero inside the buffer does not stop it.
  for (DWORD i = 0; i < length; ++i) s[i] = CharUpperChar(s[i]);
  return length;
}
DWORD CharLowerBuff(LPWSTR s, DWORD length) {
  for (DWORD i = 0; i < length; ++i) s[i] = CharLowerChar(s[i]);
  return length;
}

std::size_t wcslen(const char16_t* s) {
  const char16_t* p = s;
  while (*p) ++p;
  return static_cast<std::size_t>(p - s);
}

const char16_t* wcschr(const char16_t* s, char16_t c) {
  for (;; ++s) {
    // Tested before the end, so searching for 0 finds the terminator.
    if (*s == c) return s;
    if (!*s) return nullptr;
  }
}
char16_t* wcschr(char16_t* s, char16_t c) {
  // The cast picks the const overload; without it this would call itself forever.
  return const_cast<char16_t*>(wcschr(static_cast<const char16_t*>(s), c));
}

const char16_t* wcsrchr(const char16_t* s, char16_t c) {
  const char16_t* found = nullptr;
  for (;; ++s) {
    if (*s == c) found = s;
    if (!*s) return found;
  }
}
char16_t* wcsrchr(char16_t* s, char16_t c) {
  return const_cast<char16_t*>(wcsrchr(static_cast<const char16_t*>(s), c));
}

int wcsncmp(const char16_t* a, const char16_t* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    if (!a[i]) return 0;
  }
  return 0;
}
int wcscmp(const char16_t* a, const char16_t* b) { return wcsncmp(a, b, SIZE_MAX); }

int _wcsnicmp(const char16_t* a, const char16_t* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    // Folding to lower case also decides the order: '_' (0x5F) sorts before 'A', compared as 0x61.
    const WCHAR x = CharLowerChar(a[i]);
    const WCHAR y = CharLowerChar(b[i]);
    if (x != y) return x < y ? -1 : 1;
    if (!x) return 0;
  }
  return 0;
}
int _wcsicmp(const char16_t* a, const char16_t* b) { return _wcsnicmp(a, b, SIZE_MAX); }

char16_t* wcscpy(char16_t* dst, const char16_t* src) {
  char16_t* d = dst;
  while ((*d++ = *src++)) {
  }
  return dst;
}

char16_t* wcsncpy(char16_t* dst, const char16_t* src, std::size_t n) {
  std::size_t i = 0;
  for (; i < n && src[i]; ++i) dst[i] = src[i];
  // Nothing is left to pad when src has n or more characters, and dst then gets no terminator.
  for (; i < n; ++i) dst[i] = 0;
  return dst;
}

char16_t* wcscat(char16_t* dst, const char16_t* src) {
  wcscpy(dst + wcslen(dst), src);
  return dst;
}
