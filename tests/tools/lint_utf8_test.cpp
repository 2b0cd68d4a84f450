// Files saved as UTF-8 on a desktop: read with --utf8, turned into the
// device's UTF-16 by --format --in-place and by --to-device.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/host.h"
#include "tests/tools/lint_test_support.h"
#include "tools/pelmora-lint/lint.h"

namespace {

namespace fs = std::filesystem;
using platform::host::FileOperation;

// Begins with the colon because the tests put the file name in front. It is expected in `err`, so
// the reports in `out` stay the same with or without it.
const std::string kNote =
    ": note: read as UTF-8; the device reads only UTF-16 LE with a byte-order mark "
    "(pelmora-lint --to-device FILE OUT converts it)\n";

class LintUtf8Test : public LintFixture {};

// "Größe" in UTF-8 and as the device's characters.
const std::string kUtf8 =
    "[IconField]\n[TextButton]\nText = Gr\xC3\xB6\xC3\x9F"
    "e\nBogus = 1\n";
const std::u16string kUtf16 =
    u"[IconField]\r\n[TextButton]\r\nText = Gr\u00F6\u00DFe\r\nBogus = 1\r\n";

// The two streams have separate parts: `out` holds the box the device would show, and `err` adds
// what to do about it.
TEST_F(LintUtf8Test, WithoutUtf8AUtf8FileIsWhatTheDeviceRejectsWithAHint) {
  const std::string file = Write("Pelmora.ini", kUtf8);
  EXPECT_EQ(Run({"--lang", "en", file}), kLintUnreadable);
  EXPECT_EQ(out.str(), file + ": IniParser - Error The file is empty or not in unicode format: " +
                           file + "\n");
  EXPECT_EQ(err.str(), file +
                           ": note: the file is UTF-8; the device reads only UTF-16 LE with a "
                           "byte-order mark (check it with --utf8, convert it with --to-device "
                           "FILE OUT)\n");
}

TEST_F(LintUtf8Test, WithUtf8ItReadsAsTheSameTextInUtf16Would) {
  // The UTF-16 and the UTF-8 text are written under the same name, one after the other. The
  // reports contain the path, so only then can the outputs be compared as whole strings.
  const std::string device = Write("Device.ini", Utf16File(kUtf16));
  EXPECT_EQ(Run({"--lang", "en", "--dump", device}), kLintReported);
  const std::string asDevice = out.str();
  // The output is UTF-8 whatever the file was, so the two letters come back as C3 B6 C3 9F.
  EXPECT_NE(asDevice.find("Gr\xC3\xB6\xC3\x9F"), std::string::npos);

  // Once without and once with the UTF-8 byte-order mark EF BB BF, which must not become part of
  // the first line.
  for (const std::string& bytes : {kUtf8, "\xEF\xBB\xBF" + kUtf8}) {
    const std::string file = Write("Device.ini", bytes);
    EXPECT_EQ(Run({"--lang", "en", "--dump", "--utf8", file}), kLintReported);
    EXPECT_EQ(out.str(), asDevice);
    EXPECT_EQ(err.str(), file + kNote);
  }
  // A file that already is the device's is read as it is, without a note.
  Write("Device.ini", Utf16File(kUtf16));
  // `--utf8` allows UTF-8 but does not demand it: the file's own mark decides.
  EXPECT_EQ(Run({"--lang", "en", "--dump", "--utf8", device}), kLintReported);
  EXPECT_EQ(out.str(), asDevice);
  EXPECT_EQ(err.str(), "");
}

TEST_F(LintUtf8Test, BytesThatAreNotUtf8AreNotRead) {
  // The position counts from 0 and names the first byte of the bad sequence, not the byte where it
  // breaks. "[Settings]\n" is 11 bytes long, so the bad sequence starts at byte 11; after "ab" it
  // starts at byte 2.
  const struct {
    const char* bytes;
    const char* where;
  } cases[] = {
      {"[Settings]\n\xC3(\n", "byte 11"},             // a lead byte without its follower
      {"[Settings]\n\xC0\xAF\n", "byte 11"},          // an overlong '/'
      {"[Settings]\n\xED\xA0\x80\n", "byte 11"},      // a surrogate
      {"[Settings]\n\xF4\x90\x80\x80\n", "byte 11"},  // beyond U+10FFFF
      {"ab\xE2\x82", "byte 2"},                       // cut at the end
  };
  for (const auto& c : cases) {
    const std::string file = Write("Bad.ini", c.bytes);
    EXPECT_EQ(Run({"--utf8", file}), kLintUnreadable);
    // Bad bytes stop the run before anything is reported, even when the lines in front of them are
    // good.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), file + ": cannot be read: not UTF-8 (" + c.where + ")\n");
  }
}

TEST_F(LintUtf8Test, FormatInPlaceWritesTheDevicesUtf16) {
  const std::string text =
      "[Settings]\nhMargin=3\n[IconField]\n[TextButton]\nText = Gr\xC3\xB6\xC3\x9F"
      "e\n";
  const std::string file = Write("Pelmora.ini", text);
  // A second copy is formatted to `out` first, which gives the text to compare with without
  // touching the file that is replaced later.
  const std::string reference = Write("Reference.ini", text);
  EXPECT_EQ(Run({"--utf8", "--format", reference}), kLintClean);
  const std::string written = out.str();  // UTF-8 with CR LF

  EXPECT_EQ(Run({"--utf8", "--format", "--in-place", file}), kLintClean);
  EXPECT_EQ(err.str(), file + kNote);
  const std::string bytes = Read(file);
  ASSERT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  // The same written form, now in the device's encoding: reading it back
  // needs no --utf8 and prints the same.
  EXPECT_EQ(Run({"--format", file}), kLintClean);
  EXPECT_EQ(out.str(), written);
  EXPECT_EQ(err.str(), "");
  // The length is passed because the text contains zero bytes; without it the string would end
  // after "\r". These four bytes are CR LF in UTF-16 LE.
  EXPECT_NE(bytes.find(std::string("\r\0\n\0", 4)), std::string::npos);
  // The written form is more than the input with tidy blanks: FontSize, the two icon sections with
  // their sizes, and [Page] appear although the input has none of them.
  EXPECT_EQ(Read(file), Utf16File(u"[Settings]\r\nhMargin = 3\r\nFontSize = 0\r\n\r\n"
                                  u"[NormalIconAttributes]\r\nSize = 32\r\n\r\n"
                                  u"[PushedIconAttributes]\r\nSize = 48\r\n\r\n\r\n"
                                  u"[IconField]\r\n\r\n[Page]\r\n\r\n[TextButton]\r\n"
                                  u"Text = Gr\u00F6\u00DFe\r\n"));
}

// Only the encoding and the line ends change: comments, blanks, lines the
// reader would report, and a line longer than the device's 259 characters
// are written as they are.
TEST_F(LintUtf8Test, ToDeviceConvertsEveryLineAsItIs) {
  // 2 + 300 = 302 characters, well over the limit.
  const std::string longLine = "; " + std::string(300, 'x');
  const std::u16string longWide = u"; " + std::u16string(300, u'x');
  // CR LF, a lone CR and a lone LF each count as one line end, so "a\rb\r\nc\n\nd\n" is five
  // lines, the fourth empty. A last line without an end gets one, but an empty file gets none and
  // becomes the two mark bytes alone. U+1F600 has to arrive as two UTF-16 units. Input that is
  // already UTF-16 is accepted, and its line ends are converted too.
  const struct {
    std::string input;
    std::u16string text;
  } cases[] = {
      {"[Settings]\nhMargin = 3\n", u"[Settings]\r\nhMargin = 3\r\n"},
      {"[Settings]\r\nhMargin = 3", u"[Settings]\r\nhMargin = 3\r\n"},
      {"a\rb\r\nc\n\nd\n", u"a\r\nb\r\nc\r\n\r\nd\r\n"},
      {"\xEF\xBB\xBF  Key  =  v  \n# note\n", u"  Key  =  v  \r\n# note\r\n"},
      {"Text = \xF0\x9F\x98\x80 \xE2\x82\xAC\n", u"Text = \U0001F600 \u20AC\r\n"},
      {longLine + "\n", longWide + u"\r\n"},
      {"", u""},
      {Utf16File(u"[Settings]\nhMargin = 3\n"), u"[Settings]\r\nhMargin = 3\r\n"},
  };
  for (const auto& c : cases) {
    const std::string input = Write("edit.txt", c.input);
    // The output has the same name in every round, so from the second case on an existing file is
    // replaced.
    const std::string output = (folder / "Pelmora.ini").string();
    EXPECT_EQ(Run({"--to-device", input, output}), kLintClean) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(Read(output), Utf16File(c.text)) << c.input;
    // The temporary file beside the output has to be gone once the new content is in place.
    EXPECT_FALSE(fs::exists(output + ".tmp"));
  }
}

TEST_F(LintUtf8Test, ToDeviceGivesWhatUtf8GaveTheReader) {
  const std::string input = Write("edit.txt", kUtf8);
  const std::string output = (folder / "Pelmora.ini").string();
  EXPECT_EQ(Run({"--to-device", input, output}), kLintClean);
  EXPECT_EQ(Run({"--lang", "en", "--utf8", input}), kLintReported);
  const std::string reports = out.str();
  EXPECT_EQ(Run({"--lang", "en", output}), kLintReported);
  std::string expected = reports;
  // The reports differ in the file name alone, so the input's path is exchanged for the output's.
  // The search starts from the front each time and ends because the output path does not contain
  // the input path.
  for (std::size_t at; (at = expected.find(input)) != std::string::npos;) {
    expected.replace(at, input.size(), output);
  }
  EXPECT_EQ(out.str(), expected);
  EXPECT_EQ(out.str(), output + ":4: InitParser - Ignoring unknown attribute: Bogus = 1\n");
}

TEST_F(LintUtf8Test, AFailedConversionLeavesTheOldFileByteForByte) {
  const std::string input = Write("edit.txt", kUtf8);
  // This need not be text the reader accepts; it is compared only as bytes.
  const std::string old = "\xFF\xFE old";
  const std::string output = Write("Pelmora.ini", old);
  // The three steps of a write that can fail. Whichever one does, the old file must be whole and
  // the temporary one removed.
  const struct {
    FileOperation operation;
    const char* reason;
  } failures[] = {{FileOperation::kCreate, "access denied (error 5)"},
                  {FileOperation::kFlush, "write fault (error 29)"},
                  {FileOperation::kRename, "access denied (error 5)"}};
  for (const auto& f : failures) {
    platform::host::FailNextFileOperation(f.operation);
    EXPECT_EQ(Run({"--to-device", input, output}), kLintUnreadable);
    EXPECT_EQ(err.str(), output + ": cannot be written: " + f.reason + "\n");
    EXPECT_EQ(Read(output), old);
    EXPECT_FALSE(fs::exists(output + ".tmp"));
    // A failure that was set but not used would otherwise reach the next round.
    platform::host::ClearFileFailures();
  }
  // The conversion does not create the output's folder; a missing one is an error.
  const std::string nowhere = (folder / "missing" / "Pelmora.ini").string();
  EXPECT_EQ(Run({"--to-device", input, nowhere}), kLintUnreadable);
  EXPECT_EQ(err.str(), nowhere + ": cannot be written: no such folder (error 3)\n");

  // Here the message names the input, not the output. The input is checked before the output is
  // touched, so the old bytes are still there.
  const std::string bad = Write("bad.txt", "\xC3(");
  EXPECT_EQ(Run({"--to-device", bad, output}), kLintUnreadable);
  EXPECT_EQ(err.str(), bad + ": cannot be read: not UTF-8 (byte 0)\n");
  EXPECT_EQ(Read(output), old);
}

TEST_F(LintUtf8Test, ToDeviceTakesNoOtherOptions) {
  const std::string input = Write("edit.txt", kUtf8);
  const std::string output = (folder / "Pelmora.ini").string();
  // The option has to come first and takes exactly two names. The cases are one name too few, two
  // extra options, and a file in front of the option.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--to-device", input},
        std::vector<std::string>{"--to-device", input, output, "--warn"},
        std::vector<std::string>{"--to-device", input, output, "--format"},
        std::vector<std::string>{input, "--to-device", input, output}}) {
    EXPECT_EQ(Run(arguments), kLintUnreadable);
    EXPECT_NE(err.str().find("usage: pelmora-lint"), std::string::npos);
  }
  // Three of the four cases name a complete input and output, so a conversion that started before
  // the arguments were checked would leave a file here.
  EXPECT_FALSE(fs::exists(output));
}

}  // namespace
