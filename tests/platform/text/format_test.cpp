/*
 * Checks the exact text and the return value of wsprintf and wnsprintf. One table pairs an
 * expected string with a callable that formats into a buffer supplied by the loop, so calls with
 * different argument lists share one check. The other two tests look at the end of the buffer:
 * wsprintf stops at a fixed limit, wnsprintf at the capacity it is given. Both fill the buffer
 * with '?' first, so a write past the end shows up as a changed unit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "platform/text/text.h"

namespace {

// The call sits in a callable because the rows pass different numbers and types of variadic
// arguments. It gets the output buffer and hands back what wsprintf returned.
struct FormatCase {
  std::u16string expected;
  std::function<int(LPWSTR)> format;
};

TEST(WsprintfTest, FormatsEachConversionAsTheDeviceDoes) {
  const FormatCase cases[] = {
      {u"42", [](LPWSTR o) { return wsprintf(o, u"%d", 42); }},
      {u"-7", [](LPWSTR o) { return wsprintf(o, u"%i", -7); }},
      {u"-2147483648", [](LPWSTR o) { return wsprintf(o, u"%d", INT_MIN); }},
      {u"4294967295", [](LPWSTR o) { return wsprintf(o, u"%u", -1); }},
      {u"ff", [](LPWSTR o) { return wsprintf(o, u"%x", 255); }},
      {u"ABCDEF", [](LPWSTR o) { return wsprintf(o, u"%X", 0xABCDEF); }},
      {u"FF8000", [](LPWSTR o) { return wsprintf(o, u"%02X%02X%02X", 255, 128, 0); }},
      {u"00", [](LPWSTR o) { return wsprintf(o, u"%02X", 0); }},
      {u"   42|", [](LPWSTR o) { return wsprintf(o, u"%5d|", 42); }},
      {u"42   |", [](LPWSTR o) { return wsprintf(o, u"%-5d|", 42); }},
      {u"-0042", [](LPWSTR o) { return wsprintf(o, u"%05d", -42); }},
      {u"42   |", [](LPWSTR o) { return wsprintf(o, u"%-05d|", 42); }},
      {u"+5", [](LPWSTR o) { return wsprintf(o, u"%+d", 5); }},
      {u"0x1f", [](LPWSTR o) { return wsprintf(o, u"%#x", 31); }},
      {u"   7", [](LPWSTR o) { return wsprintf(o, u"%*d", 4, 7); }},
      {u"007", [](LPWSTR o) { return wsprintf(o, u"%.3d", 7); }},
      {u"A", [](LPWSTR o) { return wsprintf(o, u"%c", u'A'); }},
      {u"100%", [](LPWSTR o) { return wsprintf(o, u"%d%%", 100); }},
      {u"Key = Value", [](LPWSTR o) { return wsprintf(o, u"%s = %s", u"Key", u"Value"); }},
      {u"ab|", [](LPWSTR o) { return wsprintf(o, u"%.2s|", u"abc"); }},
      {u"  ab|ab  |", [](LPWSTR o) { return wsprintf(o, u"%4s|%-4s|", u"ab", u"ab"); }},
      {u"(null)", [](LPWSTR o) { return wsprintf(o, u"%s", static_cast<LPCWSTR>(nullptr)); }},
      {u"Zeile 12:\n\"[Sektion\"",
       [](LPWSTR o) { return wsprintf(o, u"Zeile %u:\n\"%s\"", 12u, u"[Sektion"); }},
      {u"3: \"\\Program Files\"",
       [](LPWSTR o) { return wsprintf(o, u"%d: \"%s\"", 3, u"\\Program Files"); }},
      {u"#2", [](LPWSTR o) { return wsprintf(o, u"#%u", 2u); }},
      {u"-1 65535", [](LPWSTR o) { return wsprintf(o, u"%hd %hu", 0xFFFF, -1); }},
      {u"12345678901", [](LPWSTR o) { return wsprintf(o, u"%I64d", 12345678901LL); }},
      {u"-12345678901", [](LPWSTR o) { return wsprintf(o, u"%lld", -12345678901LL); }},
      {u"-5 ff", [](LPWSTR o) { return wsprintf(o, u"%ld %lx", LONG{-5}, ULONG{255}); }},
      // A width or precision taken from the arguments: a negative width
      // left-justifies, a negative precision counts as none.
      {u"7   |", [](LPWSTR o) { return wsprintf(o, u"%*d|", -4, 7); }},
      {u"ab|abc|", [](LPWSTR o) { return wsprintf(o, u"%.*s|%.*s|", 2, u"abc", -1, u"abc"); }},
  };
  for (const FormatCase& c : cases) {
    // wsprintf is not told this size, so the expected text of a new row must stay below 64 units
    // to leave room for the terminator.
    WCHAR out[64];
    const int length = c.format(out);
    EXPECT_EQ(std::u16string(out), c.expected);
    // The returned length leaves out the terminator: "ff" gives 2.
    EXPECT_EQ(length, static_cast<int>(c.expected.size()));
  }
}

TEST(WsprintfTest, StopsAtTheDevicesBufferLimit) {
  const std::u16string longText(2000, u'x');
  // Longer than the limit, so that the unit just behind it can be inspected.
  std::u16string out(1100, u'?');
  // 1023 characters and the terminator at index 1023 make 1024 units; the rest of the 2000 is
  // dropped.
  EXPECT_EQ(wsprintf(out.data(), u"%s", longText.c_str()), 1023);
  EXPECT_EQ(out[1023], u'\0');
  EXPECT_EQ(out[1024], u'?');  // nothing beyond the limit is touched
}

TEST(WnsprintfTest, ReportsTextThatDoesNotFit) {
  struct Case {
    int capacity;
    int result;
    std::u16string buffer;
  };
  // "Key = 12" has 8 characters: 9 units with the terminator.
  const Case cases[] = {
      {9, 8, u"Key = 12"}, {20, 8, u"Key = 12"}, {8, -1, u"Key = 1"}, {1, -1, u""}};
  for (const Case& c : cases) {
    WCHAR out[32];
    // Refilled for each case, or text from the case before could hide a stray write. Capacities
    // must stay below 32, as out[capacity] is read below.
    std::fill(std::begin(out), std::end(out), u'?');
    EXPECT_EQ(wnsprintf(out, c.capacity, u"%s = %d", u"Key", 12), c.result) << c.capacity;
    // A result of -1 still leaves terminated text: capacity 8 holds the 7 characters of "Key = 1"
    // and the terminator.
    EXPECT_EQ(std::u16string(out), c.buffer) << c.capacity;
    EXPECT_EQ(out[c.capacity], u'?') << "wrote past capacity " << c.capacity;
  }
}

}  // namespace
