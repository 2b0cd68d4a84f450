// pelmora-lint --format: the file as the configuration program saves it, on
// standard output as UTF-8 or in place through the careful writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/host.h"
#include "platform/text/utf8.h"
#include "tests/tools/lint_test_support.h"
#include "tools/pelmora-lint/lint.h"

namespace {

namespace fs = std::filesystem;
using platform::host::FileOperation;

// A file of every kind of line the writer changes: blanks around '=',
// a shortened key, a value at its default, a relative selection image, a
// quoted command, text beyond ASCII.
const std::u16string kInput =
    u"[Settings]\r\n"
    u"hMargin=3\r\n"
    u"MaxExecutionMove = 16\r\n"
    u"SelectionIcon = Icons\\Frame.ico\r\n"
    u"[IconField]\r\n"
    u"[TextButton]\r\n"
    u"Te=Gr\u00F6\u00DFe\r\n"
    u"Command=\"a b.exe\"  -x\r\n";

// The same in the written form, as UTF-8 with CR LF.
const std::string kFormatted =
    "[Settings]\r\n"
    "hMargin = 3\r\n"
    "FontSize = 0\r\n"
    "SelectionIcon = Icons\\Frame.ico\r\n"
    "\r\n"
    "[NormalIconAttributes]\r\n"
    "Size = 32\r\n"
    "\r\n"
    "[PushedIconAttributes]\r\n"
    "Size = 48\r\n"
    "\r\n"
    "\r\n"
    "[IconField]\r\n"
    "\r\n"
    "[Page]\r\n"
    "\r\n"
    "[TextButton]\r\n"
    "Command = \"a b.exe\" -x\r\n"
    "Text = Gr\xC3\xB6\xC3\x9F"
    "e\r\n";

class LintFormatTest : public LintFixture {};

TEST_F(LintFormatTest, PrintsTheWrittenFormAsUtf8AndLeavesTheFile) {
  const std::string file = Write("Pelmora.ini", Utf16File(kInput));
  EXPECT_EQ(Run({file, "--format"}), kLintClean);
  // The value at its default, MaxExecutionMove = 16, disappears, "Te" is written out as "Text",
  // and the two blanks before -x become one. The writer also adds what the input lacks, such as
  // FontSize = 0 and the two icon attribute sections.
  EXPECT_EQ(out.str(), kFormatted);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(Read(file), Utf16File(kInput));
  // The list must hold the input alone, so printing may not leave a temporary file behind.
  EXPECT_EQ(Files(), std::vector<std::string>{"Pelmora.ini"});
}

TEST_F(LintFormatTest, ARelativeNameStaysRelativeForAFileOutsideTheDeviceFolder) {
  const std::string file = Write("Pelmora.ini", Utf16File(kInput));
  Write("device/Registry.txt", "");
  // The file lies beside the folder given as --root, not below it. Formatting must still work, and
  // the selection icon must stay "Icons\Frame.ico".
  EXPECT_EQ(Run({file, "--format", "--root", (folder / "device").string()}), kLintClean);
  EXPECT_EQ(out.str(), kFormatted);
}

TEST_F(LintFormatTest, ReportsGoToStandardErrorBesideTheFile) {
  const std::string file = Write("Pelmora.ini", Utf16File(kInput + u"[Nowhere]\r\n"));
  // Without --lang the messages come out in German, as the missing file test below shows, so the
  // exact English text needs the option.
  EXPECT_EQ(Run({file, "--format", "--lang", "en"}), kLintReported);
  // The unknown section has no place in the written form, so the output equals that of the input
  // without it.
  EXPECT_EQ(out.str(), kFormatted);
  EXPECT_EQ(err.str(), file + ":9: IniParser - Ignoring unknown section: [Nowhere]\n");
}

TEST_F(LintFormatTest, InPlaceReplacesTheFileWithTheWrittenForm) {
  const std::string file = Write("Pelmora.ini", Utf16File(kInput));
  EXPECT_EQ(Run({file, "--format", "--in-place"}), kLintClean);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "");
  // The expected text is the same as on standard output, but the file on disk stays UTF-16 while
  // the output is UTF-8.
  EXPECT_EQ(Read(file), Utf16File(platform::text::FromUtf8(kFormatted)));
  EXPECT_EQ(Files(), std::vector<std::string>{"Pelmora.ini"});
  // The written form is its own written form.
  EXPECT_EQ(Run({file, "--format"}), kLintClean);
  EXPECT_EQ(out.str(), kFormatted);
}

// Printing goes ahead despite a report, but replacing the file would destroy the unknown line for
// good. In place, one report is therefore enough to keep the old bytes, and a second message gives
// the reason.
TEST_F(LintFormatTest, InPlaceKeepsAFileWhoseLinesWouldBeLost) {
  const std::string bytes = Utf16File(kInput + u"Colour = red\r\n");
  const std::string file = Write("Pelmora.ini", bytes);
  EXPECT_EQ(Run({file, "--format", "--in-place", "--lang", "en"}), kLintReported);
  EXPECT_EQ(err.str(), file + ":9: InitParser - Ignoring unknown attribute: Colour = red\n" + file +
                           ": not replaced: the lines reported would be lost\n");
  EXPECT_EQ(Read(file), bytes);
}

// One way for saving to fail: `name` labels the test, and `operation` is the file step that is
// made to fail.
struct SaveFailure {
  const char* name;
  FileOperation operation;
  // The system's reason as told; empty where the writer does not keep it
  // (a failed first write loses its error code while the temporary file
  // is removed).
  std::string reason;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// SaveFailure. Without it a failing test would show the struct as raw bytes.
void PrintTo(const SaveFailure& failure, std::ostream* out) { *out << failure.name; }

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class LintFormatFailure : public LintFormatTest,
                          public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(LintFormatFailure, LeavesTheOldFileByteForByte) {
  const std::string bytes = Utf16File(kInput);
  const std::string file = Write("Pelmora.ini", bytes);
  // Set once the input file is on disk, right before the run whose save has to fail.
  platform::host::FailNextFileOperation(GetParam().operation);
  // The status for an unreadable file also covers one that cannot be written.
  EXPECT_EQ(Run({file, "--format", "--in-place"}), kLintUnreadable);
  EXPECT_EQ(out.str(), "");
  const std::string said = file + ": cannot be written: ";
  // The beginning is checked in every case, since the reason after it is not known for a failed
  // write. substr shortens itself if the output is shorter than expected.
  EXPECT_EQ(err.str().substr(0, said.size()), said);
  if (!GetParam().reason.empty()) {
    EXPECT_EQ(err.str(), said + GetParam().reason + "\n");
  }
  EXPECT_EQ(Read(file), bytes);
  // Whichever step fails, the temporary file must be gone as well.
  EXPECT_EQ(Files(), std::vector<std::string>{"Pelmora.ini"});
}

// The cases follow a save from start to end: create the temporary file, write it, flush it, and
// rename it over the old one.
INSTANTIATE_TEST_SUITE_P(
    Failures, LintFormatFailure,
    ::testing::Values(SaveFailure{"Create", FileOperation::kCreate, "access denied (error 5)"},
                      SaveFailure{"Write", FileOperation::kWrite, ""},
                      SaveFailure{"Flush", FileOperation::kFlush, "write fault (error 29)"},
                      SaveFailure{"Rename", FileOperation::kRename, "access denied (error 5)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LintFormatTest, InPlaceNeedsTheFileInsideTheDeviceFolder) {
  const std::string bytes = Utf16File(kInput);
  const std::string file = Write("Pelmora.ini", bytes);
  fs::create_directories(folder / "device");
  // The same layout only prints in the earlier test and succeeds there; saving is what requires
  // the file to lie below the root.
  EXPECT_EQ(Run({file, "--format", "--in-place", "--root", (folder / "device").string()}),
            kLintUnreadable);
  EXPECT_EQ(err.str(), file + ": cannot be written: it lies outside the device folder\n");
  EXPECT_EQ(Read(file), bytes);
}

TEST_F(LintFormatTest, UnreadableFilesAndWrongOptionsGiveStatus2) {
  const std::string missing = (folder / "Missing.ini").string();
  EXPECT_EQ(Run({missing, "--format"}), kLintUnreadable);
  EXPECT_EQ(out.str(), "");
  // Only part of the message is compared, in the German that the linter uses without --lang.
  EXPECT_NE(err.str().find("Datei nicht gefunden"), std::string::npos);

  const std::string file = Write("Pelmora.ini", Utf16File(kInput));
  // --in-place means nothing without --format, and --format cannot be combined with --dump; both
  // must end in the usage text.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{file, "--in-place"},
        std::vector<std::string>{file, "--format", "--dump"}}) {
    EXPECT_EQ(Run(arguments), kLintUnreadable);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("usage: pelmora-lint"), std::string::npos);
  }
  // Wrong options must be refused before anything is written, so even the call with --in-place
  // leaves the file as it was.
  EXPECT_EQ(Read(file), Utf16File(kInput));
}

}  // namespace
