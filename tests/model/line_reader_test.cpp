#include "model/line_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/model/model_test_support.h"

namespace {

using model_test::MemorySource;
using model_test::Utf16Bytes;

std::vector<std::u16string> ReadAll(ByteSource& source) {
  LineReader reader(source);
  std::vector<std::u16string> lines;
  WCHAR line[kLineCapacity];
  int length = 0;
  while (reader.Next(line, length)) {
    EXPECT_EQ(line[length], 0);
    lines.emplace_back(line, static_cast<std::size_t>(length));
  }
  return lines;
}

std::vector<std::u16string> ReadText(const std::u16string& text) {
  MemorySource source(Utf16Bytes(text, false));
  return ReadAll(source);
}

// The format's own definition of a line, read the slow way: 259 characters
// at the current position, cut at the first CR or LF, then back to just
// behind the line end. A chunk that moves nothing ends the text.
std::vector<std::u16string> ReferenceLines(const std::string& bytes) {
  std::vector<std::u16string> lines;
  std::size_t position = 0;
  while (position < bytes.size()) {
    const std::size_t got = std::min<std::size_t>(518, bytes.size() - position);
    const std::size_t chars = got / 2;
    std::u16string chunk;
    for (std::size_t i = 0; i < chars; ++i) {
      chunk += static_cast<char16_t>(static_cast<unsigned char>(bytes[position + 2 * i]) |
                                     static_cast<unsigned char>(bytes[position + 2 * i + 1]) << 8);
    }
    const std::size_t end = chunk.find_first_of(u"\r\n");
    std::size_t next = chars;
    if (end != std::u16string::npos) {
      next = end + (chunk[end] == u'\r' && end + 1 < chars && chunk[end + 1] == u'\n' ? 2 : 1);
    }
    lines.push_back(chunk.substr(0, end));
    if (next == 0) break;
    position += 2 * next;
  }
  return lines;
}

TEST(LineReaderTest, LineEndsAndPieces) {
  const std::u16string l300(300, u'x');
  const struct {
    std::u16string text;
    std::vector<std::u16string> expected;
  } cases[] = {
      {u"", {}},
      {u"a\r\nb\r\n", {u"a", u"b"}},
      {u"a\nb\n", {u"a", u"b"}},
      {u"a\rb\r", {u"a", u"b"}},
      {u"a\r\nb", {u"a", u"b"}},  // the last line needs no terminator
      {u"a\n\rb", {u"a", u"", u"b"}},
      {u"\r\n\r\n", {u"", u""}},
      {l300, {std::u16string(259, u'x'), std::u16string(41, u'x')}},
      // 258 characters and CR fill the chunk; its LF is outside: one more
      // (empty) line.
      {std::u16string(258, u'y') + u"\r\nz", {std::u16string(258, u'y'), u"", u"z"}},
      // 257 and CR LF fit in one chunk.
      {std::u16string(257, u'y') + u"\r\nz", {std::u16string(257, u'y'), u"z"}},
      {std::u16string(259, u'y') + u"\r\nz", {std::u16string(259, u'y'), u"", u"z"}},
      {std::u16string(518, u'w'), {std::u16string(259, u'w'), std::u16string(259, u'w')}},
      {std::u16string(u"a\0b\n", 4), {std::u16string(u"a\0b", 3)}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadText(c.text), c.expected);
}

TEST(LineReaderTest, HalfACharacterAtTheEndEndsTheText) {
  std::string bytes = Utf16Bytes(u"ab\ncd", false) + "\x41";
  MemorySource source(bytes);
  const std::vector<std::u16string> expected = {u"ab", u"cd", u""};
  EXPECT_EQ(ReadAll(source), expected);
  EXPECT_EQ(ReferenceLines(bytes), expected);
}

TEST(LineReaderTest, AFailedReadGivesAnEmptyLineAndEndsTheText) {
  // Reads fail from byte 800 on: the lines before are the file's own, then
  // one empty line stands for the chunk that could not be read, and the
  // reader stops instead of trying the same place again.
  std::u16string text;
  for (int i = 0; i < 100; ++i) text += u"abcd\n";
  MemorySource source(Utf16Bytes(text, false), 1 << 20, 800);
  const std::vector<std::u16string> lines = ReadAll(source);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_LT(lines.size(), 81u);  // nothing from beyond byte 800
  EXPECT_EQ(lines.back(), u"");
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i], u"abcd");

  MemorySource failing(Utf16Bytes(u"ab", false), 1 << 20, 0);
  EXPECT_EQ(ReadAll(failing), std::vector<std::u16string>{u""});
}

TEST(LineReaderTest, SameLinesAsTheChunkAndSeekDefinition) {
  // Texts built from the characters that matter (line ends, blanks, letters,
  // NUL) with lines around the 259-character limit, served in reads of
  // varying sizes so the buffer refills at every kind of place.
  std::mt19937 random(20261222);
  const char16_t alphabet[] = {u'\r', u'\n', u'a', u' ', u'=', 0};
  for (int round = 0; round < 300; ++round) {
    std::u16string text;
    const int pieces = 1 + static_cast<int>(random() % 80);
    for (int p = 0; p < pieces; ++p) {
      const int run = static_cast<int>(random() % 3 == 0 ? 250 + random() % 20 : random() % 8);
      text.append(static_cast<std::size_t>(run), u'k');
      const int ends = static_cast<int>(random() % 4);
      for (int e = 0; e < ends; ++e) text += alphabet[random() % std::size(alphabet)];
    }
    std::string bytes = Utf16Bytes(text, false);
    if (random() % 5 == 0) bytes += 'q';  // an odd byte count
    const std::size_t step = 1 + random() % 2000;
    MemorySource source(bytes, step);
    ASSERT_EQ(ReadAll(source), ReferenceLines(bytes)) << "round " << round << " step " << step;
  }
}

}  // namespace
