/*
 * Checks how an icon path is written relative to a folder. Each row of a table gives a folder, a
 * path and the expected text, and one parameterised test runs them all. It compares the text and
 * the returned length, then joins a relative result to the folder again with CombinePath, which
 * must give back the original path exactly.
 */
#include "config/writers/relative_path.h"

#include <gtest/gtest.h>

#include <string>

#include "model/paths.h"
#include "platform/text/utf8.h"

namespace {

using platform::text::ToUtf8;

// Where no relative form is possible, `written` repeats `path`.
struct RelativeCase {
  const char* name;
  std::u16string folder;
  std::u16string path;
  std::u16string written;
};

// gtest finds this by its name and prints the case's name in place of the struct's raw bytes.
void PrintTo(const RelativeCase& c, std::ostream* out) { *out << c.name; }

std::u16string Repeat(const std::u16string& text, int times) {
  std::u16string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// The folder is 30 levels deep and shares nothing with the long name. Climbing out takes 30 times
// three characters, 90, and the rest of the name 186: 276 in all, against 187 for the absolute
// path.
const std::u16string kDeepFolder = Repeat(u"\\abcdef", 30) + u"\\";
const std::u16string kLongName = u"\\x\\" + std::u16string(180, u'n') + u".ico";

const RelativeCase kCases[] = {
    {"inside the folder", u"\\Program Files\\Pelmora\\",
     u"\\Program Files\\Pelmora\\Icons\\Frame.ico", u"Icons\\Frame.ico"},
    {"folder without its separator", u"\\Program Files\\Pelmora",
     u"\\Program Files\\Pelmora\\Icons\\Frame.ico", u"Icons\\Frame.ico"},
    {"one level up", u"\\Storage\\Config\\", u"\\Storage\\Icons\\a.ico", u"..\\Icons\\a.ico"},
    {"up to the root", u"\\Program Files\\Pelmora\\", u"\\Storage\\Config\\Icons\\Frame.ico",
     u"..\\..\\Storage\\Config\\Icons\\Frame.ico"},
    // The walk stops inside a name: only whole folders are shared.
    {"a folder that starts alike", u"\\Program Files\\Pelmora\\",
     u"\\Program Files\\Pelmora2\\x.ico", u"..\\Pelmora2\\x.ico"},
    {"names differing in case", u"\\Program Files\\Pelmora\\", u"\\program files\\x.ico",
     u"..\\..\\program files\\x.ico"},
    {"host folders", u"/tmp/x/", u"/tmp/x/Icons\\Frame.ico", u"Icons\\Frame.ico"},
    // Where the relative name would not lead back, the path stays absolute.
    {"another root", u"\\Program Files\\Pelmora\\", u"/Storage/x.ico", u"/Storage/x.ico"},
    {"a doubled separator", u"\\A\\", u"\\A\\\\b.ico", u"\\A\\\\b.ico"},
    {"a climb inside the path", u"\\A\\", u"\\A\\..\\b.ico", u"\\A\\..\\b.ico"},
    {"the folder itself", u"\\A\\", u"\\A\\", u"\\A\\"},
    {"too long when relative", kDeepFolder, kLongName, kLongName},
    {"no folder", u"", u"\\A\\b.ico", u"\\A\\b.ico"},
};

class RelativePath : public ::testing::TestWithParam<RelativeCase> {};

TEST_P(RelativePath, LeadsBackThroughCombinePath) {
  const RelativeCase& c = GetParam();
  WCHAR out[kPathCapacity];
  const int length = MakeRelativePath(c.folder.c_str(), c.path.c_str(), out);
  EXPECT_EQ(ToUtf8(out), ToUtf8(c.written));
  EXPECT_EQ(length, static_cast<int>(c.written.size()));
  // A result that starts with a separator is absolute and is not joined to the folder.
  if (!IsPathSeparator(out[0])) {
    WCHAR back[kPathCapacity];
    CombinePath(c.folder.c_str(), out, back);
    EXPECT_EQ(ToUtf8(back), ToUtf8(c.path));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RelativePath, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  // gtest takes only letters, digits and underscores in these names, so "one level up" becomes
  // "one_level_up". Two cases must not become the same name.
  for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

}  // namespace
