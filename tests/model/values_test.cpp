/*
 * Pins down how the model's basic helpers treat odd input: numbers, flags, colours, name
 * comparison, bounded copies and path joining. Most tests run a table of inputs through one
 * function, with malformed and overlong texts beside the ordinary ones. The parsers return a value
 * for bad input instead of reporting an error, so the tables fix what that value is.
 */
#include "model/values.h"

#include <gtest/gtest.h>

#include <string>

#include "model/paths.h"

namespace {

// A digit is taken only while the value so far is at most 241591910. So 2415919100 is read whole
// and wraps, while 4294967295 stops at 429496729. A minus sign is applied after the digits; a plus
// sign or a leading blank ends the number at 0.
TEST(ParseIntTest, ReadsTheDecimalFormAndWrapsAsUnsigned32Bits) {
  const struct {
    const char16_t* text;
    std::int32_t expected;
  } cases[] = {
      {u"12px", 12},
      {u"-7", -7},
      {u"+7", 0},
      {u"007", 7},
      {u"", 0},
      {u"-", 0},
      {u"--5", 0},
      {u" 5", 0},
      // Stops before the tenth digit once the value passed 241591910.
      {u"9999999999", 999999999},
      {u"2415919100", -1879048196},  // 2415919100 - 2^32: taken as signed
      {u"2415919109", -1879048187},
      {u"2415919110", 241591911},  // 241591911 takes no further digit
      {u"4294967295", 429496729},
      {u"-2147483648", -2147483647 - 1},
      {u"-2415919109", 1879048187},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseInt(c.text), c.expected) << std::u16string(c.text).size();
  }
}

TEST(ParseBoolTest, OnlyTheFirstCharacterCountsAndCaseMatters) {
  const struct {
    const char16_t* text;
    bool expected;
  } cases[] = {
      {u"yes", true}, {u"ja", true},   {u"true", true},  {u"1", true},
      {u"y", true},   {u"Yes", false}, {u"True", false}, {u"no", false},
      {u"0", false},  {u"", false},    {u" yes", false}, {u"J", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseBool(c.text), c.expected);
}

// A bad digit counts as 0 in its own place, so later digits do not move: G1H2I3 gives 01, 02 and
// 03. RGB puts red in the lowest byte, which makes FF8000 the value 0x0080FF.
TEST(ParseColorTest, ReadsSixUpperCaseDigitsAsRedGreenBlue) {
  const struct {
    const char16_t* text;
    COLORREF expected;
  } cases[] = {
      {u"FF8000", RGB(255, 128, 0)},
      {u"ff8000", RGB(0, 128, 0)},  // lower-case digits count as 0
      {u"FF", RGB(255, 0, 0)},      // missing digits count as 0
      {u"", 0},
      {u"000000", 0},
      {u"FFFFFF", 0xFFFFFF},
      {u"123456789", RGB(0x12, 0x34, 0x56)},
      {u"G1H2I3", RGB(0x01, 0x02, 0x03)},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseColor(c.text), c.expected);
}

// The given text may be shorter than the known name but not longer, so the arguments cannot be
// swapped: Scale matches ScaleRed, not the reverse. A count of 0 matches.
TEST(NameEqualsTest, AppliesThePrefixRuleOverTheGivenCount) {
  const struct {
    const char16_t* known;
    const char16_t* given;
    int count;
    bool expected;
  } cases[] = {
      {u"ScaleRed", u"Scale", 5, true},      {u"Scale", u"ScaleRed", 8, false},
      {u"Settings", u"Settings]", 9, false}, {u"Settings", u"Set", 3, true},
      {u"Settings", u"settings", 8, false},  {u"Settings", u"", 0, true},
      {u"Size", u"Sizes", 4, true},  // only `count` characters are compared
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameEquals(c.known, c.given, c.count), c.expected)
        << std::u16string(c.known).size() << " " << c.count;
  }
}

TEST(NameEqualsTest, NeverReadsPastTheKnownNamesEnd) {
  // A given text with a terminator inside its count stops the comparison
  // there instead of walking on through the known name's neighbours.
  const char16_t given[] = {u'S', u'i', u'z', u'e', 0, u'x', u'y'};
  EXPECT_TRUE(NameEquals(u"Size", given, 7));
  // The known name ends where the given text still has an e, so they differ before either
  // terminator is passed.
  EXPECT_FALSE(NameEquals(u"Siz", given, 7));
}

TEST(CopyStringTest, CutsToCapacityAndAlwaysTerminates) {
  char16_t out[4] = {u'x', u'x', u'x', u'x'};
  // Capacity includes the terminator, the returned length does not: 4 places hold three
  // characters.
  EXPECT_EQ(CopyString(u"abcdef", out, 4), 3);
  EXPECT_EQ(std::u16string(out), u"abc");
  EXPECT_EQ(CopyString(u"", out, 4), 0);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(CopyString(nullptr, out, 4), 0);
  EXPECT_EQ(CopyString(u"abc", out, 0), 0);
}

TEST(CombinePathTest, JoinsClimbsAndCuts) {
  const struct {
    const char16_t* folder;
    const char16_t* relative;
    const char16_t* expected;
  } cases[] = {
      {u"\\Storage\\Config\\", u"..\\Icons\\a.ico", u"\\Storage\\Icons\\a.ico"},
      {u"\\Storage", u"\\x.ico", u"\\Storage\\x.ico"},
      {u"\\Storage/", u"../x.ico", u"\\x.ico"},
      {u"\\A\\B\\C\\", u"..\\..\\x", u"\\A\\x"},
      {u"\\A\\", u"..\\..\\..\\x", u"..\\x"},  // climbing stops once nothing is left
      {u"", u"a.ico", u"a.ico"},
      {u"\\A\\", u"..x", u"\\A\\..x"},
  };
  for (const auto& c : cases) {
    char16_t out[kPathCapacity];
    const int length = CombinePath(c.folder, c.relative, out);
    EXPECT_EQ(std::u16string(out), c.expected);
    EXPECT_EQ(length, static_cast<int>(std::u16string(c.expected).size()));
  }
}

TEST(CombinePathTest, LongPartsAreCutAt259Characters) {
  const std::u16string folder(259, u'f');
  // One element longer than the path buffer, so that the guard can be read without leaving the
  // array.
  char16_t out[kPathCapacity + 1];
  out[kPathCapacity] = u'#';  // a guard right behind the buffer
  EXPECT_EQ(CombinePath(folder.c_str(), u"name", out), 259);
  EXPECT_EQ(std::u16string(out), folder);
  EXPECT_EQ(out[kPathCapacity], u'#');

  const std::u16string longName(300, u'n');
  EXPECT_EQ(CombinePath(u"\\A", longName.c_str(), out), 259);
  // The folder and its separator take 3 of the 259 characters, which leaves 256 for the name.
  EXPECT_EQ(std::u16string(out), u"\\A\\" + std::u16string(256, u'n'));
  EXPECT_EQ(out[kPathCapacity], u'#');
}

}  // namespace
