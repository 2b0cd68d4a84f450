// Zero-terminated UTF-16 strings as the device's string calls handle them,
// and the printf-style formatter of its user-interface texts.
//
// Case-insensitive comparison folds ASCII and Latin-1 letters only (the
// characters a device's file names and configuration keys actually use);
// every other character compares by its code unit.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "platform/base/types.h"

int lstrlen(LPCWSTR s);  // 0 for a null pointer
LPWSTR lstrcpy(LPWSTR dst, LPCWSTR src);
// Copies at most maxChars - 1 characters and always terminates (when
// maxChars > 0).
LPWSTR lstrcpyn(LPWSTR dst, LPCWSTR src, int maxChars);
LPWSTR lstrcat(LPWSTR dst, LPCWSTR src);
int lstrcmp(LPCWSTR a, LPCWSTR b);   // <0, 0, >0 by code unit
int lstrcmpi(LPCWSTR a, LPCWSTR b);  // same after case folding

WCHAR CharUpperChar(WCHAR c);
WCHAR CharLowerChar(WCHAR c);
LPWSTR CharUpper(LPWSTR s);  // in place; returns s
LPWSTR CharLower(LPWSTR s);
DWORD CharUpperBuff(LPWSTR s, DWORD length);
DWORD CharLowerBuff(LPWSTR s, DWORD length);

// The C library's wide-string calls for 16-bit characters (the host's own
// wchar_t is 32 bits wide, so these are separate overloads).
std::size_t wcslen(const char16_t* s);
const char16_t* wcschr(const char16_t* s, char16_t c);
char16_t* wcschr(char16_t* s, char16_t c);
const char16_t* wcsrchr(const char16_t* s, char16_t c);
char16_t* wcsrchr(char16_t* s, char16_t c);
int wcscmp(const char16_t* a, const char16_t* b);
int wcsncmp(const char16_t* a, const char16_t* b, std::size_t n);
int _wcsicmp(const char16_t* a, const char16_t* b);
int _wcsnicmp(const char16_t* a, const char16_t* b, std::size_t n);
char16_t* wcscpy(char16_t* dst, const char16_t* src);
char16_t* wcsncpy(char16_t* dst, const char16_t* src, std::size_t n);  // pads with zeros
char16_t* wcscat(char16_t* dst, const char16_t* src);

// Formats into `out` and returns the number of characters written, without
// the terminator. Conversions: %d %i %u %x %X %c %s %%, with the flags `-`
// (left-justify), `0` (zero padding), `+`, blank and `#`, a width (digits or
// `*`) and a precision (`.digits` or `.*`; for %s the most characters taken).
// The size prefixes `l` and `h` are accepted; numbers are 32-bit as on the
// device, %s takes a 16-bit string (null prints as "(null)"), %c an int.
// Like the device's call, wsprintf assumes a buffer of 1024 characters.
int wsprintf(LPWSTR out, LPCWSTR format, ...);
int wvsprintf(LPWSTR out, LPCWSTR format, va_list args);

// The bounded form for our own code: writes at most capacity - 1 characters
// and always terminates. Returns the length written, or -1 when the text did
// not fit (`out` then holds the text cut to capacity - 1 characters).
int wnsprintf(LPWSTR out, int capacity, LPCWSTR format, ...);
int wvnsprintf(LPWSTR out, int capacity, LPCWSTR format, va_list args);
