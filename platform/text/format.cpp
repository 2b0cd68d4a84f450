// The formatter behind wsprintf and wnsprintf.

#include <cstdint>

#include "platform/text/text.h"

namespace {

// The device's wsprintf never writes more than this, whatever the caller's
// buffer; callers size their buffers by it.
constexpr int kWsprintfLimit = 1024;

// Collects output into a bounded buffer, remembering whether anything was
// dropped so the bounded form can say so.
class Sink {
 public:
  Sink(LPWSTR buffer, int capacity) : out(buffer), room(capacity > 0 ? capacity - 1 : 0) {}

  void Put(WCHAR c) {
    if (length < room) {
      out[length++] = c;
    } else {
      overflowed = true;
    }
  }
  void Repeat(WCHAR c, int count) {
    for (int i = 0; i < count; ++i) Put(c);
  }
  int Finish(bool hasRoom) {
    if (hasRoom) out[length] = 0;
    return length;
  }
  bool Overflowed() const { return overflowed; }

 private:
  LPWSTR out;
  int room;
  int length = 0;
  bool overflowed = false;
};

struct Spec {
  bool left = false;
  bool zero = false;
  bool plus = false;
  bool blank = false;
  bool alternate = false;
  int width = 0;
  int precision = -1;  // none given
  enum class Size { kInt, kShort, kLongLong } size = Size::kInt;
};

// Lays out a field of `body` characters plus a prefix (sign, 0x) in the
// spec's width, with zeros between prefix and body when zero padding.
void PutField(Sink& sink, const Spec& spec, const WCHAR* prefix, int prefixLength,
              const WCHAR* body, int bodyLength, int leadingZeros) {
  const int used = prefixLength + leadingZeros + bodyLength;
  const int pad = spec.width > used ? spec.width - used : 0;
  const bool zeroPad = spec.zero && !spec.left;
  if (!spec.left && !zeroPad) sink.Repeat(u' ', pad);
  for (int i = 0; i < prefixLength; ++i) sink.Put(prefix[i]);
  if (zeroPad) sink.Repeat(u'0', pad);
  sink.Repeat(u'0', leadingZeros);
  for (int i = 0; i < bodyLength; ++i) sink.Put(body[i]);
  if (spec.left) sink.Repeat(u' ', pad);
}

void PutNumber(Sink& sink, Spec spec, std::uint64_t magnitude, bool negative, unsigned base,
               bool upper) {
  WCHAR digits[24];
  int count = 0;
  const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  while (magnitude != 0) {
    digits[count++] = static_cast<WCHAR>(set[magnitude % base]);
    magnitude /= base;
  }
  // An explicit precision of 0 prints nothing for the value 0.
  if (count == 0 && spec.precision != 0) digits[count++] = u'0';
  WCHAR body[24];
  for (int i = 0; i < count; ++i) body[i] = digits[count - 1 - i];

  WCHAR prefix[2];
  int prefixLength = 0;
  if (base == 10) {
    if (negative) {
      prefix[prefixLength++] = u'-';
    } else if (spec.plus) {
      prefix[prefixLength++] = u'+';
    } else if (spec.blank) {
      prefix[prefixLength++] = u' ';
    }
  } else if (spec.alternate && !(count == 1 && body[0] == u'0') && count > 0) {
    prefix[prefixLength++] = u'0';
    prefix[prefixLength++] = upper ? u'X' : u'x';
  }
  int leadingZeros = 0;
  if (spec.precision >= 0) {
    spec.zero = false;
    if (spec.precision > count) leadingZeros = spec.precision - count;
  }
  PutField(sink, spec, prefix, prefixLength, body, count, leadingZeros);
}

std::int64_t SignedArgument(const Spec& spec, va_list& args) {
  switch (spec.size) {
    case Spec::Size::kShort:
      return static_cast<short>(va_arg(args, int));
    case Spec::Size::kLongLong:
      return va_arg(args, long long);
    case Spec::Size::kInt:
      break;
  }
  return va_arg(args, int);
}

std::uint64_t UnsignedArgument(const Spec& spec, va_list& args) {
  switch (spec.size) {
    case Spec::Size::kShort:
      return static_cast<unsigned short>(va_arg(args, unsigned));
    case Spec::Size::kLongLong:
      return va_arg(args, unsigned long long);
    case Spec::Size::kInt:
      break;
  }
  return va_arg(args, unsigned);
}

int ReadNumber(LPCWSTR& p) {
  int value = 0;
  while (*p >= u'0' && *p <= u'9') {
    if (value < 100000) value = value * 10 + (*p - u'0');
    ++p;
  }
  return value;
}

// `l` keeps 32 bits (a long's size on the device), `h` is 16, `ll` and `I64`
// are 64.
Spec::Size ReadSize(LPCWSTR& p) {
  if (*p == u'l') {
    ++p;
    if (*p != u'l') return Spec::Size::kInt;
    ++p;
    return Spec::Size::kLongLong;
  }
  if (*p == u'h') {
    ++p;
    return Spec::Size::kShort;
  }
  if (p[0] == u'I' && p[1] == u'6' && p[2] == u'4') {
    p += 3;
    return Spec::Size::kLongLong;
  }
  return Spec::Size::kInt;
}

// The flags, width, precision and size between `%` and the conversion; a
// `*` takes the width or precision from the arguments, in that order.
Spec ReadSpec(LPCWSTR& p, va_list& args) {
  Spec spec;
  for (;; ++p) {
    if (*p == u'-')
      spec.left = true;
    else if (*p == u'0')
      spec.zero = true;
    else if (*p == u'+')
      spec.plus = true;
    else if (*p == u' ')
      spec.blank = true;
    else if (*p == u'#')
      spec.alternate = true;
    else
      break;
  }
  if (*p == u'*') {
    ++p;
    spec.width = va_arg(args, int);
    // A negative width counts as the `-` flag.
    if (spec.width < 0) {
      spec.left = true;
      spec.width = spec.width == INT32_MIN ? 0 : -spec.width;
    }
  } else {
    spec.width = ReadNumber(p);
  }
  if (*p == u'.') {
    ++p;
    if (*p == u'*') {
      ++p;
      spec.precision = va_arg(args, int);
      if (spec.precision < 0) spec.precision = -1;
    } else {
      spec.precision = ReadNumber(p);
    }
  }
  spec.size = ReadSize(p);
  return spec;
}

// One conversion, which consumes its argument.
void Convert(Sink& sink, Spec spec, WCHAR conversion, va_list& args) {
  switch (conversion) {
    case u'd':
    case u'i': {
      const std::int64_t v = SignedArgument(spec, args);
      const std::uint64_t magnitude =
          v < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v)
                : static_cast<std::uint64_t>(v);
      PutNumber(sink, spec, magnitude, v < 0, 10, false);
      break;
    }
    case u'u':
      PutNumber(sink, spec, UnsignedArgument(spec, args), false, 10, false);
      break;
    case u'x':
    case u'X':
      PutNumber(sink, spec, UnsignedArgument(spec, args), false, 16, conversion == u'X');
      break;
    case u'c': {
      const WCHAR c = static_cast<WCHAR>(va_arg(args, int));
      spec.zero = false;
      PutField(sink, spec, nullptr, 0, &c, 1, 0);
      break;
    }
    case u's': {
      LPCWSTR s = va_arg(args, LPCWSTR);
      if (!s) s = u"(null)";
      int length = 0;
      while (s[length] && (spec.precision < 0 || length < spec.precision)) ++length;
      spec.zero = false;
      PutField(sink, spec, nullptr, 0, s, length, 0);
      break;
    }
    default:
      // `%%` and anything unknown print the character itself.
      sink.Put(conversion);
      break;
  }
}

// Formats into `sink`; the va_list is taken by reference so that each
// directive consumes its own arguments. A directive cut off by the end of
// the format prints nothing.
void Format(Sink& sink, LPCWSTR p, va_list& args) {
  while (*p) {
    if (*p != u'%') {
      sink.Put(*p++);
      continue;
    }
    ++p;
    const Spec spec = ReadSpec(p, args);
    const WCHAR conversion = *p;
    if (conversion == 0) break;
    ++p;
    Convert(sink, spec, conversion, args);
  }
}

}  // namespace

int wvnsprintf(LPWSTR out, int capacity, LPCWSTR format, va_list args) {
  if (!out || capacity <= 0) return -1;
  Sink sink(out, capacity);
  va_list copy;
  va_copy(copy, args);
  if (format) Format(sink, format, copy);
  va_end(copy);
  const int length = sink.Finish(true);
  return sink.Overflowed() ? -1 : length;
}

int wnsprintf(LPWSTR out, int capacity, LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  const int result = wvnsprintf(out, capacity, format, args);
  va_end(args);
  return result;
}

int wvsprintf(LPWSTR out, LPCWSTR format, va_list args) {
  if (!out) return 0;
  Sink sink(out, kWsprintfLimit);
  va_list copy;
  va_copy(copy, args);
  if (format) Format(sink, format, copy);
  va_end(copy);
  return sink.Finish(true);
}

int wsprintf(LPWSTR out, LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  const int result = wvsprintf(out, format, args);
  va_end(args);
  return result;
}
