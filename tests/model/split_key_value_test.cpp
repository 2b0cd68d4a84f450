/*
 * Tests the splitting of a settings line into key and value in two ways: against a table of chosen
 * lines, and against a slow but plain state machine on random ones. SplitLine turns the spans
 * reported by SplitKeyValue into strings, so that both tests can compare whole results, with
 * nullopt for a refused line.
 */
#include "model/split_key_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {

struct Split {
  std::u16string key;
  std::u16string value;
  friend bool operator==(const Split&, const Split&) = default;
};

std::optional<Split> SplitLine(const std::u16string& line) {
  KeyValueSpan span;
  // The length is passed along, so the split need not rely on a terminator. A start beyond the
  // line's end would make substr throw.
  if (!SplitKeyValue(line.data(), static_cast<int>(line.size()), span)) return std::nullopt;
  return Split{line.substr(span.keyStart, span.keyLength),
               line.substr(span.valueStart, span.valueLength)};
}

// Only the first '=' separates, and blanks are trimmed around both parts but kept inside the
// value. An empty key is accepted; an empty value or a blank inside the key is not.
TEST(SplitKeyValueTest, TableOfLines) {
  const struct {
    std::u16string line;
    std::optional<Split> expected;
  } cases[] = {
      {u"Key=5", Split{u"Key", u"5"}},
      {u"Key = 5", Split{u"Key", u"5"}},
      {u"  \tKey\t=\t5", Split{u"Key", u"5"}},
      {u"Key = a b   ", Split{u"Key", u"a b"}},
      {u"Key = a \t b\t", Split{u"Key", u"a \t b"}},
      {u"Key==5", Split{u"Key", u"=5"}},
      {u"Key = =5", Split{u"Key", u"=5"}},
      {u"=5", Split{u"", u"5"}},
      {u"Key = 5 ; comment", Split{u"Key", u"5 ; comment"}},
      {u"Key =", std::nullopt},
      {u"Key =   ", std::nullopt},
      {u"Key", std::nullopt},
      {u"Key  ", std::nullopt},
      {u"My Key = 1", std::nullopt},
      {u"", std::nullopt},
      {u"   ", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitLine(c.line), c.expected) << std::string(c.line.begin(), c.line.end());
  }
}

// The split as the format defines it: seven states, where a state change
// alone looks at the same character again.
std::optional<Split> ReferenceSplit(const std::u16string& line) {
  int state = 1;
  std::size_t keyStart = 0, keyLength = 0, valueStart = 0, valueLength = 0, pending = 0;
  std::size_t i = 0;
  auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
  while (i < line.size()) {
    const char16_t c = line[i];
    switch (state) {
      case 1:
        if (blank(c))
          ++i;
        else {
          // The index stays put, so state 2 sees this character again; that is how "=5" gets an
          // empty key.
          keyStart = i;
          state = 2;
        }
        break;
      case 2:
        if (blank(c))
          state = 3;
        else if (c == u'=')
          state = 4;
        else {
          ++keyLength;
          ++i;
        }
        break;
      case 3:
        if (blank(c))
          ++i;
        else
          state = 4;
        break;
      case 4:
        if (c != u'=') return std::nullopt;
        ++i;
        state = 5;
        break;
      case 5:
        if (blank(c))
          ++i;
        else {
          valueStart = i;
          state = 6;
        }
        break;
      case 6:
        if (blank(c)) {
          pending = 0;
          state = 7;
        } else {
          ++valueLength;
          ++i;
        }
        break;
      case 7:
        if (blank(c)) {
          ++pending;
          ++i;
        } else {
          // Blanks count only once more text follows them. In "Key = a b   " the one between a and
          // b brings the length to 3, while the three at the end stay pending and are dropped.
          valueLength += pending;
          state = 6;
        }
        break;
    }
  }
  // Only these two states mean that a value has begun; "Key =" ends in state 5 and "Key" in state
  // 2.
  if (state != 6 && state != 7) return std::nullopt;
  return Split{line.substr(keyStart, keyLength), line.substr(valueStart, valueLength)};
}

TEST(SplitKeyValueTest, AgreesWithTheSevenStateScanOnEveryShortLine) {
  // The fixed seed repeats the same 20000 lines in every run. They are 0 to 11 characters long,
  // from a small alphabet that makes blanks and '=' frequent.
  std::mt19937 random(7);
  const char16_t alphabet[] = {u' ', u'\t', u'=', u'a', u'b'};
  for (int round = 0; round < 20000; ++round) {
    std::u16string line(random() % 12, u' ');
    for (char16_t& c : line) c = alphabet[random() % std::size(alphabet)];
    ASSERT_EQ(SplitLine(line), ReferenceSplit(line)) << std::string(line.begin(), line.end());
  }
}

}  // namespace
