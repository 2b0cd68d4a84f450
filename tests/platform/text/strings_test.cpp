/*
 * Checks the string helpers by value: comparison with and without case, bounded copy, character
 * search, and conversion between UTF-16 and UTF-8. Comparison and conversion run over tables and
 * are tried in both directions, while copy and search use single calls. Malformed input to the
 * converters is expected to give U+FFFD, not an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/text.h"
#include "platform/text/utf8.h"

namespace {

TEST(StringCompareTest, FoldsAsciiAndLatin1Only) {
  struct Case {
    LPCWSTR a;
    LPCWSTR b;
    int sensitive;
    int insensitive;
  };
  // The expected results are exactly -1, 0 or 1. In the first row 'e' (0x65) meets 'E' (0x45), so
  // the case-sensitive result is 1.
  const Case cases[] = {
      {u"Pelmora.ini", u"PELMORA.INI", 1, 0},
      {u"Startmenü", u"STARTMENÜ", 1, 0},  // ü and Ü differ by 0x20
      {u"\u00D7", u"\u00F7", -1, -1},      // multiplication and division signs do not fold
      {u"\u00FF", u"\u0178", -1, -1},      // ÿ has its capital outside Latin-1
      {u"abc", u"abd", -1, -1},
      {u"ab", u"abc", -1, -1},
      {u"b", u"A", 1, 1},
      {u"", u"", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lstrcmp(c.a, c.b), c.sensitive) << std::u16string(c.a).size();
    EXPECT_EQ(lstrcmpi(c.a, c.b), c.insensitive);
    // Swapping the operands must flip the sign, and equal strings stay at 0.
    EXPECT_EQ(lstrcmpi(c.b, c.a), -c.insensitive);
  }
}

TEST(StringCopyTest, LstrcpynCutsAndTerminates) {
  WCHAR out[8];
  std::fill(std::begin(out), std::end(out), u'?');
  // The count includes the terminator: 5 gives four characters and a zero at out[4], and out[5]
  // keeps its '?'.
  lstrcpyn(out, u"Messaging", 5);
  EXPECT_EQ(std::u16string(out), u"Mess");
  EXPECT_EQ(out[5], u'?');
  lstrcpyn(out, u"ab", 8);
  EXPECT_EQ(std::u16string(out), u"ab");
  EXPECT_EQ(lstrlen(nullptr), 0);
}

TEST(StringSearchTest, FindsFirstAndLastCharacter) {
  const char16_t path[] = u"\\Program Files\\Pelmora\\Pelmora.dll";
  EXPECT_EQ(wcschr(path, u'\\'), path);
  // The backslashes are at 0, 14 and 22.
  EXPECT_EQ(wcsrchr(path, u'\\'), path + 22);
  EXPECT_EQ(wcschr(path, u'#'), nullptr);
  EXPECT_EQ(wcschr(path, u'\0'), path + wcslen(path));
  // Only 12 characters are compared, so the trailing '2' does not count.
  EXPECT_EQ(_wcsnicmp(u"STORAGE CARD2", u"Storage Card", 12), 0);
}

TEST(Utf8Test, ConvertsBothWaysAndReplacesWhatCannotBeRepresented) {
  struct Case {
    std::u16string utf16;
    std::string utf8;
  };
  const Case roundTrips[] = {
      {u"Startmenü", "Startmen\xC3\xBC"},
      {u"\u20AC", "\xE2\x82\xAC"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},  // a surrogate pair becomes one code point
      {u"", ""},
  };
  for (const Case& c : roundTrips) {
    EXPECT_EQ(platform::text::ToUtf8(c.utf16), c.utf8);
    EXPECT_EQ(platform::text::FromUtf8(c.utf8), c.utf16);
  }
  // The literal is split because 'b' is a hex digit and would otherwise become part of the \xD800
  // escape.
  EXPECT_EQ(platform::text::ToUtf8(u"a\xD800"
                                   u"b"),
            "a\xEF\xBF\xBD"
            "b");
  // A lead byte without its continuation byte becomes one replacement character.
  EXPECT_EQ(platform::text::FromUtf8("a\xC3"), u"a\uFFFD");
  EXPECT_EQ(platform::text::FromUtf8("\xC0\xAF"), u"\uFFFD");  // overlong form of '/'
}

}  // namespace
