#include "model/split_key_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Split {
  std::u16string key;
  std::u16string value;
  friend bool operator==(const Split&, const Split&) = default;
};

std::optional<Split> SplitLine(const std::u16string& line) {
  KeyValueSpan span;
  if (!SplitKeyValue(line.data(), static_cast<int>(line.size()), span)) return std::nullopt;
  return Split{line.substr(span.keyStart, span.keyLength),
               line.substr(span.valueStart, span.valueLength)};
}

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

}  // namespace
