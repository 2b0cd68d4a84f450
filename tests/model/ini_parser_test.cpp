/*
 * Runs the INI parser over UTF-16 text from memory or from files in a temporary device root and
 * compares two records: the section and key events a derived parser receives, and the message
 * boxes the host has kept. Boxes and queued answers are state shared outside the fixture, so they
 * are cleared around each test and again wherever a test parses more than once and counts anew.
 * Expected boxes are built from caption, line number and the line's text, which pins the line
 * counting as well as the wording.
 */
#include "model/ini_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "platform/ui/messagebox.h"
#include "tests/model/model_test_support.h"

namespace {

using model_test::MemorySource;
using model_test::Utf16Bytes;
using platform::text::ToUtf8;

// A report about one line offers Cancel, which silences the rest of that parse. A report about the
// file as a whole comes with a failed parse, so there is nothing left to silence.
constexpr UINT kLineBox = MB_OKCANCEL | MB_ICONEXCLAMATION | MB_SETFOREGROUND;
constexpr UINT kFileBox = MB_OK | MB_ICONSTOP | MB_SETFOREGROUND;

// Knows the section "Settings" (token 2) and "A" (token 3); accepts the key
// "Known" only. Records every event as text.
class RecordingParser : public IniParser {
 public:
  // The bytes come from memory; the path is there for the message about a file that is not
  // Unicode.
  bool Run(const std::string& bytes) {
    MemorySource source(bytes);
    return ParseSource(source, u"\\Pelmora.ini");
  }
  using IniParser::Parse;

  // The name is recorded before it is judged, so unknown sections show up in the events too.
  // Returning 0 makes the parser report the section and treat the keys after it as having none.
  int OnSection(const WCHAR* name, int nameLength) override {
    const std::u16string section(name, static_cast<std::size_t>(nameLength));
    events.push_back(std::string("[") + ToUtf8(section) + "]");
    if (section == u"Settings") return 2;
    if (section == u"A") return 3;
    return 0;
  }
  bool OnKeyValue(int token, const WCHAR* key, int keyLength, const WCHAR* value,
                  int valueLength) override {
    // Both texts must end in a zero at their given length, because the conversions below read up
    // to the terminator.
    EXPECT_EQ(key[keyLength], 0);
    EXPECT_EQ(value[valueLength], 0);
    events.push_back(std::to_string(token) + ":" + ToUtf8(key) + "=" + ToUtf8(value));
    // False makes the parser report the key as unknown; the event has been recorded by then.
    return std::u16string(key) == u"Known";
  }

  // Nothing here empties the list, so a parser that runs twice keeps the events of both runs.
  std::vector<std::string> events;
};

struct Box {
  std::string caption;
  std::string text;
  friend bool operator==(const Box&, const Box&) = default;
};

// Lets a failed comparison print the boxes as text instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "{" << box.caption << " | " << box.text << "}";
}

// Leaves out the box type, which the tests compare separately with kLineBox or kFileBox.
std::vector<Box> Boxes() {
  std::vector<Box> boxes;
  for (const auto& record : platform::host::MessageBoxes()) {
    boxes.push_back({ToUtf8(record.caption), ToUtf8(record.text)});
  }
  return boxes;
}

const std::string kUnknownSection = "IniParser - Ignoriere unbekannte Sektion:";
const std::string kSyntaxError = "IniParser - Ignoriere Fehler:";
const std::string kUnknownKey = "InitParser - Ignoriere unbekanntes Attribut:";
const std::string kSectionless = "IniParser - Ignoriere sektionsloses Attribut:";

Box LineBox(const std::string& caption, int line, const std::string& text) {
  return {caption, "Zeile " + std::to_string(line) + ":\n\"" + text + "\""};
}

class IniParserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model_test::UseParserStrings();
    platform::host::ClearMessageBoxes();
    platform::host::ClearMessageBoxAnswers();
  }
  void TearDown() override {
    platform::host::ClearMessageBoxes();
    platform::host::ClearMessageBoxAnswers();
  }
};

TEST_F(IniParserTest, EventsAndReportsOfEachLineKind) {
  const std::string y258(258, 'y');
  const struct {
    std::u16string text;
    std::vector<std::string> events;
    std::vector<Box> boxes;
  } cases[] = {
      {u"[Settings]\r\nKnown = 1\r\n", {"[Settings]", "2:Known=1"}, {}},
      {u"[Settings]\nKnown=1\n[A]\nKnown = a b  \t",
       {"[Settings]", "2:Known=1", "[A]", "3:Known=a b"},
       {}},
      {u"\t [Settings]\r  Known==5", {"[Settings]", "2:Known==5"}, {}},
      {u"[Settings]\n# a\n' b\n( c\n/ d\n; e\n\n   \n\t\n", {"[Settings]"}, {}},
      // Blanks after the bracket are part of the name.
      {u"[Settings] \nKnown=1",
       {"[Settings]]"},
       {LineBox(kUnknownSection, 1, "[Settings] "), LineBox(kSectionless, 2, "Known=1")}},
      {u"Known=1\n[Settings]", {"[Settings]"}, {LineBox(kSectionless, 1, "Known=1")}},
      {u"[]\n[\n[A",
       {"[]", "[]", "[]"},
       {LineBox(kUnknownSection, 1, "[]"), LineBox(kUnknownSection, 2, "["),
        LineBox(kUnknownSection, 3, "[A")}},
      {u"[Settings]\nKey =\nKey =   \nMy Key = 1\n  Key",
       {"[Settings]"},
       {LineBox(kSyntaxError, 2, "Key ="), LineBox(kSyntaxError, 3, "Key =   "),
        LineBox(kSyntaxError, 4, "My Key = 1"), LineBox(kSyntaxError, 5, "Key")}},
      // The key's terminator shows as a blank; the value ends the text.
      {u"[Settings]\n  Other = a b  \nOther=x",
       {"[Settings]", "2:Other=a b", "2:Other=x"},
       {LineBox(kUnknownKey, 2, "Other = a b"), LineBox(kUnknownKey, 3, "Other x")}},
      // Line breaks all count the same; a 300-character line is two lines.
      {u"[Settings]\r\n" + std::u16string(300, u'x') + u"\r\nKnown=1",
       {"[Settings]", "2:Known=1"},
       {LineBox(kSyntaxError, 2, std::string(259, 'x')),
        LineBox(kSyntaxError, 3, std::string(41, 'x'))}},
      // CR LF split over two chunks: an empty line is counted in between.
      {u"[Settings]\r\n" + std::u16string(258, u'y') + u"\r\nBad",
       {"[Settings]"},
       {LineBox(kSyntaxError, 2, y258), LineBox(kSyntaxError, 4, "Bad")}},
  };
  for (const auto& c : cases) {
    platform::host::ClearMessageBoxes();
    RecordingParser parser;
    // Ignored lines do not fail the parse: Run is true even where boxes are expected.
    EXPECT_TRUE(parser.Run(Utf16Bytes(c.text)));
    EXPECT_EQ(parser.events, c.events) << ToUtf8(c.text);
    EXPECT_EQ(Boxes(), c.boxes) << ToUtf8(c.text);
  }
  for (const auto& record : platform::host::MessageBoxes()) EXPECT_EQ(record.type, kLineBox);
}

TEST_F(IniParserTest, CancelSilencesTheRestButTheFileIsStillRead) {
  // The queued answer goes to the first box. The unknown section and the line without a value
  // after it would each bring up another, but stay silent, while their events and the valid key
  // still arrive.
  platform::host::QueueMessageBoxAnswer(IDCANCEL);
  RecordingParser parser;
  EXPECT_TRUE(parser.Run(Utf16Bytes(u"Stray=1\n[Nope]\n[Settings]\nKey =\nKnown=2\n")));
  EXPECT_EQ(Boxes(), (std::vector<Box>{LineBox(kSectionless, 1, "Stray=1")}));
  EXPECT_EQ(parser.events, (std::vector<std::string>{"[Nope]", "[Settings]", "2:Known=2"}));

  // The next parse reports again.
  platform::host::ClearMessageBoxes();
  EXPECT_TRUE(parser.Run(Utf16Bytes(u"Stray=1\nStray=2")));
  EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(IniParserTest, OkKeepsReporting) {
  platform::host::QueueMessageBoxAnswer(IDOK);
  RecordingParser parser;
  EXPECT_TRUE(parser.Run(Utf16Bytes(u"a=1\nb=2\nc=3")));
  EXPECT_EQ(Boxes().size(), 3u);
}

TEST_F(IniParserTest, WithoutTheByteOrderMarkNothingIsRead) {
  // Nothing at all, half a mark, the mark in the wrong byte order, and UTF-16 text without a mark.
  // Each must be turned down before a line is read.
  const std::string cases[] = {"", "\xFF", "\xFE\xFF[Settings]", Utf16Bytes(u"[Settings]", false)};
  for (const std::string& bytes : cases) {
    platform::host::ClearMessageBoxes();
    RecordingParser parser;
    EXPECT_FALSE(parser.Run(bytes));
    EXPECT_TRUE(parser.events.empty());
    ASSERT_EQ(platform::host::MessageBoxes().size(), 1u);
    const auto& box = platform::host::MessageBoxes()[0];
    EXPECT_EQ(ToUtf8(box.caption), "IniParser - Fehler");
    EXPECT_EQ(ToUtf8(box.text), "Die Datei ist leer oder nicht im Unicode Format:\n\\Pelmora.ini");
    EXPECT_EQ(box.type, kFileBox);
  }
  RecordingParser parser;
  platform::host::ClearMessageBoxes();
  // The mark alone is a valid file without lines, unlike the empty file above, so it succeeds
  // without a message.
  EXPECT_TRUE(parser.Run("\xFF\xFE"));
  EXPECT_TRUE(parser.events.empty());
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST_F(IniParserTest, EnglishTextsUnderTheSameIdentifiers) {
  model_test::UseParserStrings(true);
  RecordingParser parser;
  EXPECT_TRUE(parser.Run(Utf16Bytes(u"[X]\n[Settings]\nK")));
  EXPECT_EQ(Boxes(),
            (std::vector<Box>{{"IniParser - Ignoring unknown section:", "Line 1:\n\"[X]\""},
                              {"IniParser - Ignoring error:", "Line 3:\n\"K\""}}));
  platform::host::ClearMessageBoxes();
  EXPECT_FALSE(parser.Run(""));
  EXPECT_EQ(Boxes(), (std::vector<Box>{{"IniParser - Error",
                                        "The file is empty or not in unicode format:\n"
                                        "\\Pelmora.ini"}}));
}

class IniParserFileTest : public IniParserTest {
 protected:
  // Takes a host path below the root with forward slashes, while Parse is given the same file as a
  // device path with backslashes.
  void Write(const std::string& name, const std::string& bytes) { root.Write(name, bytes); }
  model_test::TempDeviceRoot root;
};

TEST_F(IniParserFileTest, ReadsAFileOfTheDevice) {
  Write("Program Files/Pelmora/Pelmora.ini", Utf16Bytes(u"[Settings]\r\nKnown = 7\r\n"));
  RecordingParser parser;
  EXPECT_TRUE(parser.Parse(u"\\Program Files\\Pelmora\\Pelmora.ini"));
  EXPECT_EQ(parser.events, (std::vector<std::string>{"[Settings]", "2:Known=7"}));
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST_F(IniParserFileTest, AMissingFileIsReportedWithItsPath) {
  RecordingParser parser;
  EXPECT_FALSE(parser.Parse(u"\\Program Files\\Pelmora\\Missing.ini"));
  EXPECT_EQ(Boxes(),
            (std::vector<Box>{{"Datei nicht gefunden:", "\\Program Files\\Pelmora\\Missing.ini"}}));
  EXPECT_EQ(platform::host::MessageBoxes()[0].type, kFileBox);

  platform::host::ClearMessageBoxes();
  // Without a path there is nothing to name in a message, so the parse fails silently.
  EXPECT_FALSE(parser.Parse(nullptr));
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST_F(IniParserFileTest, TheNotUnicodeTextIsCutTo323Characters) {
  // Longer than the device allows a path to be, so that the text is cut.
  const std::u16string path = u"\\" + std::u16string(200, u'd') + u"\\" + std::u16string(100, u'f');
  // The content lacks the byte order mark, so the parse fails with the long message and not with
  // the one for a missing file.
  Write(std::string(200, 'd') + "/" + std::string(100, 'f'), "nonsense");
  RecordingParser parser;
  EXPECT_FALSE(parser.Parse(path.c_str()));
  ASSERT_EQ(platform::host::MessageBoxes().size(), 1u);
  const std::u16string& text = platform::host::MessageBoxes()[0].text;
  const std::u16string prefix = u"Die Datei ist leer oder nicht im Unicode Format:\n";
  // The prefix has 49 characters and the path 1 + 200 + 1 + 100 = 302, together 351. The cut at
  // 323 leaves 274 characters of the path.
  EXPECT_EQ(text.size(), 323u);
  EXPECT_EQ(text, (prefix + path).substr(0, 323));
}

}  // namespace
