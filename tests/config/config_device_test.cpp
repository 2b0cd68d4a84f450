// The configuration program on a booted device with Pelmora installed:
// started from the launcher, driven through its pages by the script words a
// person's taps become, saving, cancelling, failing to save, the picker.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "device/device_folder.h"
#include "device/device_session.h"
#include "device/event_log.h"
#include "device/installer.h"
#include "device/script.h"
#include "device/script_player.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"
#include "platform/headless/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "platform/window/window.h"

namespace device {
namespace {

namespace fs = std::filesystem;

// The path as the device sees it. Tests that touch the bytes directly turn it into a path of the
// host with HostPath.
constexpr char16_t kIni[] = u"\\Program Files\\Pelmora\\Pelmora.ini";

struct Screen {
  int width;
  int height;
};

// Each test calls Boot itself, since the screen size and the colours in `options` must be set
// before the session is made. After that a test may put its own Pelmora.ini in place, plays a
// script and checks three things: the log lines, the file, and the height of the plug-in's window.
class ConfigOnDevice : public testing::Test {
 protected:
  void Boot(Screen screen = {240, 320}) {
    // For a test with parameters the name holds a slash, as in EveryMainPageShowsAtOnce/240x320,
    // which simply makes one more folder level here.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process's number too: other checkouts run these tests at the same time.
    dir = fs::path(testing::TempDir()) /
          ("config_" + std::to_string(::getpid()) + "_" + std::string(info->name()));
    // A process number can come round again; whatever an earlier run left under this name must not
    // become part of the new device.
    fs::remove_all(dir);
    options.root = (dir / "device").string();
    options.screenWidth = screen.width;
    options.screenHeight = screen.height;
    session = std::make_unique<DeviceSession>(options, &log);
    std::string error;
    ASSERT_TRUE(session->Boot(false, true, &error)) << error;
    Package package =
        FindPackage(BuildLibraryFolder(), fs::path(PM_SOURCE_DIR) / "setup" / "Icons");
    // Checked before installing, so that a missing program is reported as such and not as a
    // launcher button that opens nothing.
    ASSERT_FALSE(package.config.empty()) << "PelmoraConfig.exe is not built";
    ASSERT_TRUE(Install(package, session->Shell()->Desktop(), &log).ok);
    platform::host::RunUntilIdle();
    platform::host::Wait(2500);
    // Boxes from booting and installing are dropped here, so a test that expects no message box
    // sees just those of its own script.
    platform::host::ClearMessageBoxes();
  }
  // The session may be null when a test ended before Boot made one. It is shut down and destroyed
  // before the folder goes, because that folder holds the device's files.
  void TearDown() override {
    if (session) session->Shutdown();
    session.reset();
    fs::remove_all(dir);
  }

  // Plays the lines; the log lines they caused.
  std::vector<std::string> Play(const std::string& script) {
    // The log grows over the whole test, so the count taken here marks where this script's lines
    // begin. A test can therefore play several scripts and check each one's lines apart.
    const std::size_t seen = log.Lines().size();
    const ScriptParse parse = ParseScript(script);
    // A mistyped script line fails the test and names the line. EXPECT is used since gtest's
    // ASSERT macros do not work in a function that returns a value.
    EXPECT_EQ(parse.error, "") << parse.errorLine;
    ScriptPlayer player(parse.commands, &log);
    EXPECT_TRUE(player.Play()) << player.Error();
    return std::vector<std::string>(log.Lines().begin() + static_cast<std::ptrdiff_t>(seen),
                                    log.Lines().end());
  }

  // Read in binary mode, so line ends and the byte-order mark arrive unchanged. A file that is not
  // there gives an empty string.
  std::string IniBytes() {
    std::ifstream in(platform::host::HostPath(kIni), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Starts at 2 to step over the byte-order mark, then joins pairs with the low byte first: 48 00
  // becomes u'H'.
  std::u16string IniText() {
    const std::string bytes = IniBytes();
    std::u16string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                    (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
  }
  // The counterpart of IniText: the mark is added here, so callers pass the bare text. Each
  // character goes out low byte first.
  void WriteIniText(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
      bytes += static_cast<char>(c & 0xFF);
      bytes += static_cast<char>(c >> 8);
    }
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // the script starts the program. The old contents are replaced.
    std::ofstream(platform::host::HostPath(kIni), std::ios::binary) << bytes;
  }
  // Matches a whole line: with the line breaks on both sides "hMargin = 6" does not match "hMargin
  // = 60", and "TextColor = FF8000" does not match the end of "ActiveTextColor = FF8000". The
  // file's first line has no break before it and cannot be found this way.
  bool IniHas(std::u16string_view line) {
    return IniText().find(u"\r\n" + std::u16string(line) + u"\r\n") != std::u16string::npos;
  }
  // Looked up anew at each call, by the item's name on the Today screen; null when there is no
  // such item.
  HWND Plugin() {
    for (const auto& item : session->Shell()->Items()) {
      if (item->name == u"Pelmora") return item->Window();
    }
    return nullptr;
  }
  // Serves as the sign of a reload: a new HeightTitle changes the window's height only after the
  // plug-in has read the file again. Tests take it before the script and compare it afterwards.
  int PluginHeight() {
    RECT r{};
    GetWindowRect(Plugin(), &r);
    return r.bottom - r.top;
  }

  // Compares whole log lines. For a part of a line, or a message whose end is left open, the tests
  // use Shows.
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
  }

  // The launcher's "Config" button: the first button of the start tab.
  static constexpr char kOpenFromLauncher[] = "tap 55 105\nwait 500\n";

  fs::path dir;
  DeviceOptions options;
  // Declared before `session` and so destroyed after it, since the session was given a pointer to
  // this log.
  EventLog log;
  std::unique_ptr<DeviceSession> session;
};

// The lines of each `dump` in order, the "dump" line left out.
std::vector<std::vector<std::string>> Dumps(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> dumps;
  bool inDump = false;
  for (const std::string& line : lines) {
    // A "dump" line opens a new group, even if no control line follows, so the number of groups
    // equals the number of dumps played.
    if (line.rfind("dump ", 0) == 0) {
      dumps.emplace_back();
      inDump = true;
    } else if (inDump && line.rfind("control ", 0) == 0) {
      dumps.back().push_back(line);
    } else {
      // The first line of another kind ends the group. A later log line that also begins with
      // "control", such as the one saying that control 1057 has no entry "..", is then not
      // mistaken for part of the dump.
      inDump = false;
    }
  }
  return dumps;
}

// The dump line of control ID, or empty.
std::string ControlLine(const std::vector<std::string>& dump, int id) {
  // The space after the number makes it a whole number: without it 105 would also find the line of
  // control 1056.
  const std::string prefix = "control " + std::to_string(id) + " ";
  for (const std::string& line : dump) {
    if (line.rfind(prefix, 0) == 0) return line;
  }
  return {};
}

bool Shows(const std::string& line, const std::string& word) {
  return line.find(word) != std::string::npos;
}

// The tabs are chosen from the last to the first: on a narrow screen the
// strip scrolls, and the script's tap on a tab half under the scroll arrows
// does not always reach it.
TEST_F(ConfigOnDevice, AChangeOnEveryPageIsSavedAndThePluginShowsIt) {
  Boot();
  // Taken with the installer's file in force, as the base for the 14 pixels checked at the end.
  const int before = PluginHeight();
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 6\n"
                          "control 1094 text 80\n"  // XP-Icon options: normal ScaleRed
                          "control 1004 select 5\n"
                          "control 1062 text \"DejaVu Sans\"\n"  // Font
                          "control 1004 select 4\n"
                          "control 1256 check\n"  // Behavior: return after 3 minutes
                          "control 1257 text 3\n"
                          "control 1004 select 3\n"
                          "control 1065 text 40\n"  // Headers: HeightTitle, was 26
                          "control 1004 select 2\n"
                          "control 1078 select Slide\n"  // Animation: the default again
                          "control 1083 text 800\n"
                          "control 1004 select 1\n"
                          "control 1073 text 6\n"  // Display: hMargin
                          "softkey left\n"
                          "wait 2500\n");
  EXPECT_TRUE(Has(lines, "dialog \"Pelmora\" open")) << Joined(lines);
  // The number is the dialog's result: 1 when the left softkey saved, 2 when the right one left
  // without saving.
  EXPECT_TRUE(Has(lines, "dialog \"Pelmora\" closed -> 1")) << Joined(lines);
  // The changes, and what the installer's file set beside them.
  for (const char16_t* line :
       {u"hMargin = 6", u"AnimationDuration = 800", u"HeightTitle = 40",
        u"ReturnStartPage = 180000", u"FontName = DejaVu Sans", u"AlphaNormal = 60",
        u"SelectionIcon = Icons\\Frame.ico", u"InactiveTitleTransparent = yes"}) {
    // The 3 minutes typed are stored in milliseconds: 3 * 60 * 1000 = 180000. The last three lines
    // were not touched by the script, so they show that saving carries over what the user did not
    // edit.
    EXPECT_TRUE(IniHas(line)) << platform::text::ToUtf8(line) << "\n" << Joined(lines);
  }
  // Searched as one run of text, which also fixes the order of the keys and shows that nothing
  // stands between Size and ScaleRed.
  EXPECT_NE(IniText().find(u"[NormalIconAttributes]\r\nSize = 32\r\nScaleRed = 80\r\n"),
            std::u16string::npos);
  // Slide is the default animation: the key goes, as every key at its
  // default does (the installer wrote VisibleTitles 5); colours left at
  // Default stay out. Scale is written per channel.
  for (const char16_t* key :
       {u"SlideAnimation", u"VisibleTitles", u"ClickAnimation", u"Acceleration", u"ConstantHeight",
        u"ActiveTextColor", u"ActiveBkColor", u"GridColor", u"TextColor", u"CubeBackgroundColor",
        u"MaxExecutionMove", u"\r\nScale = ", u"DrawTitleGrid", u"TitlePos"}) {
    // A bare search through the whole file, so TextColor would also be found inside
    // ActiveTextColor; both have to be absent here.
    EXPECT_EQ(IniText().find(key), std::u16string::npos) << platform::text::ToUtf8(key);
  }
  EXPECT_NE(IniText().find(u"[PushedIconAttributes]\r\nSize = 48\r\nScaleRed = 120\r\n"
                           u"ScaleGreen = 120\r\nScaleBlue = 120\r\n"),
            std::u16string::npos);
  // The plug-in read the file again: the header row is 14 pixels higher.
  EXPECT_EQ(PluginHeight(), before + 14);
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST_F(ConfigOnDevice, CancelAndNoKeepsTheDialogWithItsEdits) {
  Boot();
  // The answer is laid down before the softkey that raises the question. The first softkey asks
  // and is refused, the dump looks at the dialog after that, and the left softkey then saves.
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 3\n"
                          "control 1069 text 4\n"
                          "answer No\n"
                          "softkey right\n"
                          "dump\n"
                          "softkey left\n"
                          "wait 500\n");
  EXPECT_TRUE(Has(lines,
                  "messagebox \"Quit without saving?\" \"No changes will be saved, do you "
                  "want to quit the configuration anyway?\" -> No"))
      << Joined(lines);
  const auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 1u) << Joined(lines);
  // The 4 typed before the question is still in its field, so answering No brought back the same
  // dialog and not a freshly loaded one.
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1069), "Edit \"4\"")) << Joined(lines);
  EXPECT_TRUE(Has(lines, "dialog \"Pelmora\" closed -> 1")) << Joined(lines);
  // The edit that outlived the refused Cancel is also the one that gets saved, so what the field
  // shows and what is stored agree.
  EXPECT_TRUE(IniHas(u"VisibleTitles = 4"));
}

TEST_F(ConfigOnDevice, CancelAndYesLeavesTheFileAndReloadsNothing) {
  Boot();
  const int height = PluginHeight();
  // The plug-in still shows the file as it was; a reload would read this
  // and grow by 24 pixels.
  std::u16string text = IniText();
  const std::size_t at = text.find(u"HeightTitle = 26");
  // Without this check a changed installer default would make the replace below work at a position
  // that does not exist.
  ASSERT_NE(at, std::u16string::npos);
  // "HeightTitle = 26" is 16 characters long, 11 for the name, 3 for the equals sign with its
  // spaces and 2 for the number.
  text.replace(at, 16, u"HeightTitle = 50");
  WriteIniText(text);
  // Taken after the change by hand, so the comparison below asks whether the program wrote to the
  // file, not whether the test did.
  const std::string written = IniBytes();
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 3\n"
                          "control 1065 text 40\n"
                          "answer Yes\n"
                          "softkey right\n"
                          "wait 2500\n");
  EXPECT_TRUE(Has(lines, "dialog \"Pelmora\" closed -> 2")) << Joined(lines);
  EXPECT_EQ(IniBytes(), written);
  // Means something only because the script waited 2500 ms after closing: a reload under way would
  // have shown by then.
  EXPECT_EQ(PluginHeight(), height);
}

TEST_F(ConfigOnDevice, ASaveThatFailsShowsWhyAndKeepsTheDialog) {
  Boot();
  const int height = PluginHeight();
  const std::string before = IniBytes();
  // The file stays readable, so the dialog loads normally and the trouble starts only at the save.
  SetFileAttributes(kIni, FILE_ATTRIBUTE_READONLY);
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 3\n"
                          "control 1065 text 40\n"
                          "softkey left\n"
                          "dump\n"
                          "answer Yes\n"
                          "softkey right\n"
                          "wait 2500\n");
  // Put back before the checks, since a failing ASSERT below would leave the test at once.
  SetFileAttributes(kIni, FILE_ATTRIBUTE_NORMAL);
  const std::string all = Joined(lines);
  // The log writes a line break as \n and doubles each backslash, hence the fourfold backslashes
  // in this source. Shows is used because the rest of the line, with the box's answer, is left
  // open.
  EXPECT_TRUE(Shows(all,
                    "messagebox \"Not saved\" \"The configuration could not be saved to\\n"
                    "\\\\Program Files\\\\Pelmora\\\\Pelmora.ini:\\naccess denied.\\n"))
      << all;
  // Still open, with the edit, after the box.
  const auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 1u) << all;
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1065), "Edit \"40\"")) << all;
  // Neither the failed save nor the closing of its message box may count as an OK; the dialog
  // closes later, through Cancel with the answer Yes.
  EXPECT_FALSE(Has(lines, "dialog \"Pelmora\" closed -> 1")) << all;
  EXPECT_TRUE(Has(lines, "dialog \"Pelmora\" closed -> 2")) << all;
  // A save that fails must leave the old file whole, byte for byte, and the plug-in must not be
  // told to reload.
  EXPECT_EQ(IniBytes(), before);
  EXPECT_EQ(PluginHeight(), height);
}

TEST_F(ConfigOnDevice, ASaveIntoAFolderThatCannotBeWrittenShowsWhyAndAnotherOkSaves) {
  Boot();
  const int before = PluginHeight();
  const std::string old = IniBytes();
  // The program's folder takes no new file: the first save cannot begin.
  platform::host::FailNextFileOperation(platform::host::FileOperation::kCreate);
  // The failure set up above is used up by the first softkey, so the second one finds a folder
  // that takes files again. The dump between them shows the dialog in the state the failure left
  // it.
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 3\n"
                          "control 1065 text 40\n"
                          "softkey left\n"
                          "dump\n"
                          "softkey left\n"
                          "wait 2500\n");
  // Drops a failure that was not used up, for instance when the script never got as far as saving,
  // so that it cannot strike a file operation elsewhere.
  platform::host::ClearFileFailures();
  const std::string all = Joined(lines);
  EXPECT_TRUE(Shows(all,
                    "messagebox \"Not saved\" \"The configuration could not be saved to\\n"
                    "\\\\Program Files\\\\Pelmora\\\\Pelmora.ini:\\naccess denied.\\n"))
      << all;
  const auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 1u) << all;
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1065), "Edit \"40\"")) << all;
  // The second OK saved the edit kept across the failure, and only then did
  // the plug-in read the file again.
  EXPECT_TRUE(Has(lines, "dialog \"Pelmora\" closed -> 1")) << all;
  // Compared with the bytes from before the script: the second save must really have replaced the
  // file.
  EXPECT_NE(IniBytes(), old);
  EXPECT_TRUE(IniHas(u"HeightTitle = 40"));
  EXPECT_EQ(PluginHeight(), before + 14);
}

TEST_F(ConfigOnDevice, FileValuesWithoutAFieldOfTheirOwnShowAsTheRulesSay) {
  Boot();
  // 3 and 90000 are values the dialog has no exact way to show: the list offers no third pass, and
  // the field counts whole minutes.
  WriteIniText(
      u"[Settings]\r\nBlurBkColorRuns=3\r\nReturnStartPage=90000\r\n"
      u"[IconField]\r\n[Page]\r\nTitle=One\r\n");
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 1\ndump\n"
                          "control 1004 select 4\ndump\n"
                          "softkey left\nwait 500\n");
  // The first dump is the Display page, the second the Behavior page.
  const auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 2u) << Joined(lines);
  // ConstantHeight 0: 100, not to be edited until the box is ticked.
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1239), "Edit \"100\"")) << Joined(lines);
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1239), " disabled"));
  EXPECT_FALSE(Shows(ControlLine(dumps[0], 1238), " checked"));
  // Three colouring passes are no entry of the list.
  EXPECT_FALSE(Shows(ControlLine(dumps[0], 1254), " selected ")) << Joined(lines);
  // One and a half minutes show as one.
  EXPECT_TRUE(Shows(ControlLine(dumps[1], 1257), "Edit \"1\"")) << Joined(lines);
  // 90000 ms / 60000 = 1.5, shown as 1; any time above zero ticks the box.
  EXPECT_TRUE(Shows(ControlLine(dumps[1], 1256), " checked"));
  // OK without a change keeps both, to the millisecond.
  EXPECT_TRUE(IniHas(u"BlurBkColorRuns = 3"));
  // Had the field's text been stored, this would read 60000. An untouched field therefore has to
  // leave the loaded value alone.
  EXPECT_TRUE(IniHas(u"ReturnStartPage = 90000"));
  // The tabs are written too, although the script did not change any of them.
  EXPECT_NE(IniText().find(u"[Page]\r\nTitle = One\r\n"), std::u16string::npos);
}

TEST_F(ConfigOnDevice, EditedFieldsAreStoredByTheirRules) {
  Boot();
  WriteIniText(u"[Settings]\r\nReturnStartPage=90000\r\nCubeBackgroundColor=102030\r\n");
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 1\ncontrol 1238 check\n"   // the 100 shown
                          "control 1066 text 300\n"                       // beyond the range
                          "control 1004 select 2\ncontrol 1128 check\n"   // cube colour: Default
                          "control 1004 select 4\ncontrol 1257 text 2\n"  // two minutes
                          "softkey left\nwait 500\n");
  // Ticking the box is enough: the 100 that was shown greyed out becomes the stored value without
  // being typed.
  EXPECT_TRUE(IniHas(u"ConstantHeight = 100")) << Joined(lines);
  // 300 is brought down to the upper limit, 100, not refused.
  EXPECT_TRUE(IniHas(u"AlphaActive = 100"));
  // Unlike in the test before, the field was edited, so its whole minutes replace the old value: 2
  // * 60 * 1000 = 120000, with nothing left of the 90000.
  EXPECT_TRUE(IniHas(u"ReturnStartPage = 120000"));
  EXPECT_EQ(IniText().find(u"CubeBackgroundColor"), std::u16string::npos);
}

TEST_F(ConfigOnDevice, ThePickerListsFoldersAndTheFilesOfItsFilter) {
  Boot();
  // The installer's file names Icons\Frame.ico: the picker starts there.
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 1\ncontrol 1114 click\ndump\n"
                          "control 1057 select \"..\"\ndump\n"
                          "control 1057 select Icons\n"
                          "control 1050 select Clock.ico\n"
                          "softkey left\nwait 500\n");
  const std::string all = Joined(lines);
  EXPECT_TRUE(Has(lines, "dialog \"Open file...\" open")) << all;
  const auto dumps = Dumps(lines);
  // Both dumps show the picker: control 1056 is the current folder, 1151 the filter, 1057 the list
  // of folders and 1050 the list of files. The first is taken on opening, the second after going
  // up one folder.
  ASSERT_EQ(dumps.size(), 2u) << all;
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1056), "\"\\\\Program Files\\\\Pelmora\\\\Icons\\\\\""))
      << all;
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1151), "\"*.ico\"")) << all;
  // Up one folder: Pelmora.ini and the modules are no icons; ".." and Icons.
  EXPECT_TRUE(Shows(ControlLine(dumps[1], 1050), " entries 0")) << all;
  EXPECT_TRUE(Shows(ControlLine(dumps[1], 1057), " entries 2")) << all;
  // Two dialogs close although the script presses the left softkey once: choosing a file ends the
  // picker by itself, and the softkey then saves the main dialog.
  EXPECT_TRUE(Has(lines, "dialog \"Open file...\" closed -> 1")) << all;
  EXPECT_TRUE(Has(lines, "dialog \"Pelmora\" closed -> 1")) << all;
  // Relative in the file, relative again.
  EXPECT_TRUE(IniHas(u"SelectionIcon = Icons\\Clock.ico")) << all;
}

TEST_F(ConfigOnDevice, ThePickerAtTheRootOffersNoWayUp) {
  Boot();
  // An image directly in the root makes the picker open there, with no need to climb up to it by
  // script.
  WriteIniText(u"[Settings]\r\nSelectionIcon=\\Frame.ico\r\n");
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 1\ncontrol 1114 click\ndump\n"
                          "control 1057 select \"..\"\n"
                          "softkey right\n"
                          "answer Yes\nsoftkey right\n");
  const std::string all = Joined(lines);
  const auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 1u) << all;
  // The folder shown is a single backslash, doubled by the log and doubled again in this source.
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1056), " \"\\\\\" ")) << all;
  // The player notes a missing list entry in the log and goes on, so the script can ask for ".."
  // and have its absence checked.
  EXPECT_TRUE(Has(lines, "control 1057 has no entry \"..\"")) << all;
  // The picker's Cancel gives 0, unlike the main dialog's 2.
  EXPECT_TRUE(Has(lines, "dialog \"Open file...\" closed -> 0")) << all;
}

// The rectangle a dump line gives its control: X Y W H after the text.
RECT DumpedRect(const std::string& line) {
  // Finds the second quote, the end of the control's text, so digits inside the text are not read
  // as coordinates. A line ending in "40" 100 60 30 18 gives left 100, top 60, right 130, bottom
  // 78. An empty line, from a control that was not dumped, gives a rectangle of zeros.
  const std::size_t quote = line.find('"', line.find('"') + 1);
  std::istringstream numbers(line.substr(quote + 1));
  int x = 0, y = 0, w = 0, h = 0;
  numbers >> x >> y >> w >> h;
  return RECT{x, y, x + w, y + h};
}

// Pixels of `color` in `area` of a screenshot.
int CountPixels(const fs::path& shot, RECT area, COLORREF color) {
  platform::host::Image image;
  // -1 can satisfy neither an exact count nor a lower bound, so a screenshot that was not written
  // fails the calling test.
  if (!platform::host::ReadPng(shot, &image)) return -1;
  // A COLORREF keeps red in its lowest byte while the image has it above green and blue, with an
  // opaque alpha on top, so the channels are repacked: RGB(192, 0, 0) becomes 0xFFC00000.
  const DWORD wanted =
      0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
  int count = 0;
  // The area is cut to the image, so callers may pass one that reaches past an edge. Right and
  // bottom are not counted, as is usual for a RECT.
  for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, image.height); ++y) {
    for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, image.width); ++x) {
      if (image.At(x, y) == wanted) ++count;
    }
  }
  return count;
}

TEST_F(ConfigOnDevice, AColourFieldTakesTheChoosersColourAndEachPageKeepsItsCustomColours) {
  Boot();
  // Where the chooser's custom colours lie on this screen.
  const auto probe = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 3\ncontrol 1071 click\ndump\n"
                          "softkey right\nanswer Yes\nsoftkey right\n");
  // The probe run changes nothing: it leaves both the chooser and the dialog by the right softkey.
  // It spares the test fixed coordinates for the custom colours.
  const auto probeDumps = Dumps(probe);
  ASSERT_EQ(probeDumps.size(), 1u) << Joined(probe);
  const RECT custom = DumpedRect(ControlLine(probeDumps[0], 721));
  // Sixteen colours side by side need more than 16 pixels to be told apart. The tap below lands at
  // a 32nd of the width, which is half a cell: with 160 pixels a cell is 10 wide and the tap falls
  // 5 in, the middle of the first.
  ASSERT_GT(custom.right - custom.left, 16) << Joined(probe);
  // The first of the sixteen custom colours.
  const std::string firstCustom = "tap " +
                                  std::to_string(custom.left + (custom.right - custom.left) / 32) +
                                  " " + std::to_string((custom.top + custom.bottom) / 2) + "\n";

  // Three colours are chosen. The first is typed in and added to the custom colours, the second
  // takes it from there on the same page, and the third taps the same place on another page.
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 3\n"
                          "control 1071 click\n"  // active text colour: a colour of its own
                          "control 706 text 255\ncontrol 707 text 128\ncontrol 708 text 0\n"
                          "control 712 click\n"  // ... kept among the custom colours
                          "softkey left\n"
                          "control 1074 click\n" +
                          firstCustom +  // normal text: that colour again
                          "softkey left\n"
                          "dump\n"
                          "control 1004 select 2\n"
                          "control 1085 click\n" +
                          firstCustom +  // cube: this page has none yet
                          "softkey left\n"
                          "softkey left\nwait 500\n");
  const std::string all = Joined(lines);
  EXPECT_TRUE(Has(lines, "dialog \"Color\" closed -> 1")) << all;
  const auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 1u) << all;
  // A chosen colour is no longer the Today screen's.
  EXPECT_FALSE(Shows(ControlLine(dumps[0], 1124), " checked")) << all;
  EXPECT_FALSE(Shows(ControlLine(dumps[0], 1125), " checked")) << all;
  // The third box was not part of any choice and stays ticked: picking a colour unticks the
  // Default box of its own field and no other.
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1126), " checked")) << all;
  // The typed 255, 128, 0 in hexadecimal: FF, 80, 00.
  EXPECT_TRUE(IniHas(u"ActiveTextColor = FF8000")) << all;
  EXPECT_TRUE(IniHas(u"TextColor = FF8000")) << all;
  // The tap hit the same first cell, but on this page it is still black. FF8000 here would mean
  // that the pages share their custom colours.
  EXPECT_TRUE(IniHas(u"CubeBackgroundColor = 000000")) << all;
  // The fields left at Default stay out of the file.
  EXPECT_EQ(IniText().find(u"ActiveBkColor"), std::u16string::npos);
  EXPECT_EQ(IniText().find(u"GridColor"), std::u16string::npos);
}

TEST_F(ConfigOnDevice, DefaultTakesTheTodayScreensColourFromItsWorker) {
  // Set before Boot, which hands the options to the session. Both are unusual colours, so a match
  // in the screenshot is no accident.
  options.textColor = RGB(0x20, 0xC0, 0x40);
  options.backColor = RGB(0x30, 0x10, 0x90);
  Boot();
  // Both keys start with a colour of their own; otherwise ticking Default would have nothing to
  // take back and the test would pass without it.
  WriteIniText(u"[Settings]\r\nTextColor=FF0000\r\nGridColor=00FF00\r\n");
  const fs::path shot = dir / "default-colours.png";
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 3\n"
                          "control 1125 check\ncontrol 1127 check\n"
                          "dump\nshot " +
                          shot.string() +
                          "\n"
                          "softkey left\nwait 500\n");
  const auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 1u) << Joined(lines);
  // Each swatch shows the Today screen's colour of its kind.
  for (const auto& [swatch, color] :
       {std::pair{1074, *options.textColor}, std::pair{1077, *options.backColor}}) {
    // A square of 4 by 4 pixels round the swatch's middle, clear of its border.
    const RECT r = DumpedRect(ControlLine(dumps[0], swatch));
    const RECT middle{(r.left + r.right) / 2 - 2, (r.top + r.bottom) / 2 - 2,
                      (r.left + r.right) / 2 + 2, (r.top + r.bottom) / 2 + 2};
    // 4 * 4 = 16, so every pixel of the square must have exactly the Today screen's colour.
    EXPECT_EQ(CountPixels(shot, middle, color), 16) << swatch << "\n" << Joined(lines);
  }
  // And the keys go: the plug-in follows the theme again.
  EXPECT_EQ(IniText().find(u"TextColor"), std::u16string::npos) << Joined(lines);
  EXPECT_EQ(IniText().find(u"GridColor"), std::u16string::npos);
}

TEST_F(ConfigOnDevice, TheHintBoxesAnswerTheirQuestions) {
  Boot();
  // The same control number stands on both pages, so the page selected decides which text appears.
  // No answer is laid down for the hint boxes, and the log shows them closed with OK; the Yes is
  // for the question on leaving.
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 3\ncontrol 1249 click\n"
                          "control 1004 select 1\ncontrol 1249 click\n"
                          "answer Yes\nsoftkey right\n");
  const std::string all = Joined(lines);
  EXPECT_TRUE(Has(lines,
                  "messagebox \"Transparency\" \"The transparency can be adjusted under "
                  "'Display' -> 'Transparency (minimized)'.\" -> OK"))
      << all;
  EXPECT_TRUE(Has(lines,
                  "messagebox \"Color\" \"The color can be adjusted under 'Headers' -> "
                  "'Background'.\" -> OK"))
      << all;
}

TEST_F(ConfigOnDevice, ASelectionImageThatDoesNotLoadShowsInvalidAndStaysNamed) {
  Boot();
  // The named file does not exist in the Icons folder, so loading the preview must fail.
  WriteIniText(u"[Settings]\r\nSelectionIcon=Icons\\Missing.ico\r\n");
  const fs::path shot = dir / "invalid.png";
  const auto lines = Play(std::string(kOpenFromLauncher) + "control 1004 select 1\ndump\nshot " +
                          shot.string() + "\nsoftkey left\nwait 500\n");
  const auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 1u) << Joined(lines);
  // Beside "XP-Icon for selection:", in dark red.
  const RECT button = DumpedRect(ControlLine(dumps[0], 1114));
  // The strip to the right of the button, starting 5 pixels off so that the button's own edge is
  // not counted, and a little taller than the button to take in the whole text.
  const RECT beside{button.right + 5, button.top, button.right + 80, button.bottom + 20};
  // A lower bound and not an exact number, since how many pixels a word fills depends on the font
  // and its smoothing.
  EXPECT_GT(CountPixels(shot, beside, RGB(192, 0, 0)), 20) << Joined(lines);
  // A file that is not there now (a card taken out) is not forgotten.
  EXPECT_TRUE(IniHas(u"SelectionIcon = Icons\\Missing.ico")) << Joined(lines);
}

TEST_F(ConfigOnDevice, DefaultSelectionTakesTheSelectionImageOut) {
  Boot();
  const fs::path shot = dir / "default.png";
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 1\ncontrol 1115 click\ndump\nshot " + shot.string() +
                          "\nsoftkey left\nwait 500\n");
  const auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 1u) << Joined(lines);
  // Control 1115 takes the image out; the text appears beside 1114, the button that opens the
  // picker.
  const RECT button = DumpedRect(ControlLine(dumps[0], 1114));
  const RECT beside{button.right + 5, button.top, button.right + 80, button.bottom + 20};
  // "default selection" in the window-text colour, the frame's preview gone.
  EXPECT_GT(CountPixels(shot, beside, GetSysColor(COLOR_WINDOWTEXT)), 20) << Joined(lines);
  // The installer's file named Frame.ico, so the key was there before and has been removed by this
  // save.
  EXPECT_EQ(IniText().find(u"SelectionIcon"), std::u16string::npos) << Joined(lines);
}

TEST_F(ConfigOnDevice, ThePushedRecordIsEditedBesideTheNormalOne) {
  Boot();
  // Control 1091 shows the pushed record and 1089 the normal one, both in the same fields.
  // Switching back directly after typing checks that the fields are stored on the switch, without
  // another button.
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 6\n"
                          "control 1091 click\ndump\n"
                          "control 1101 text -20\n"  // pushed AddAlpha, no Refresh
                          "control 1093 check\n"
                          "control 1089 click\ndump\n"
                          "softkey left\nwait 500\n");
  // The first dump is the pushed record as loaded, the second the normal record after the pushed
  // one was edited.
  const auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 2u) << Joined(lines);
  // The installer's pushed icons are brighter and larger; the normal ones plain.
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1094), "Edit \"120\"")) << Joined(lines);
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1110), "Edit \"48\"")) << Joined(lines);
  // The -20 and the ticked box went to the pushed record; had the switch stored them in the wrong
  // one, or left the fields as they were, they would show here.
  EXPECT_TRUE(Shows(ControlLine(dumps[1], 1101), "Edit \"0\"")) << Joined(lines);
  EXPECT_FALSE(Shows(ControlLine(dumps[1], 1093), " checked")) << Joined(lines);
  // The two edits stand among the installer's values in one unbroken run, Gray after Size and
  // AddAlpha after the scales.
  EXPECT_NE(
      IniText().find(u"[PushedIconAttributes]\r\nSize = 48\r\nGray = yes\r\nScaleRed = 120\r\n"
                     u"ScaleGreen = 120\r\nScaleBlue = 120\r\nAddAlpha = -20\r\n"),
      std::u16string::npos)
      << Joined(lines);
  // The empty line directly after Size shows that the normal record gained no key.
  EXPECT_NE(IniText().find(u"[NormalIconAttributes]\r\nSize = 32\r\n\r\n"), std::u16string::npos);
}

TEST_F(ConfigOnDevice, ThePickerLeftWithCancelStartsNextTimeWhereItWas) {
  Boot();
  // The first visit goes up from Icons and is cancelled. The second opens from the same button,
  // and the dump shows where it begins.
  const auto lines = Play(std::string(kOpenFromLauncher) +
                          "control 1004 select 1\ncontrol 1114 click\n"
                          "control 1057 select \"..\"\n"
                          "softkey right\n"
                          "control 1114 click\ndump\n"
                          "softkey right\n"
                          "softkey left\nwait 500\n");
  const std::string all = Joined(lines);
  const auto dumps = Dumps(lines);
  ASSERT_EQ(dumps.size(), 1u) << all;
  // The folder above Icons: the picker remembers where it was left, although the image still named
  // in the field lies in Icons.
  EXPECT_TRUE(Shows(ControlLine(dumps[0], 1056), "\"\\\\Program Files\\\\Pelmora\\\\\"")) << all;
  // Cancel chose nothing: the selection image is the file's still.
  EXPECT_TRUE(IniHas(u"SelectionIcon = Icons\\Frame.ico")) << all;
}

TEST_F(ConfigOnDevice, AFileThatCouldNotBeReadIsReplacedOnlyWhenTheUserAgrees) {
  Boot();
  const int height = PluginHeight();
  // Saved by a desktop editor as UTF-8: neither reader takes it.
  const std::string utf8 =
      "[Settings]\r\nHeightTitle=50\r\n[IconField]\r\n[Page]\r\nTitle=Mine\r\n";
  // Written directly and not through WriteIniText, which would add the mark and turn the text into
  // readable UTF-16.
  std::ofstream(platform::host::HostPath(kIni), std::ios::binary) << utf8;
  // The first answer refuses to replace the file, and the dump looks at the dialog that is still
  // open. The second answer confirms leaving without saving.
  const auto kept = Play(std::string(kOpenFromLauncher) +
                         "answer No\nsoftkey left\ndump\n"
                         "answer Yes\nsoftkey right\nwait 2500\n");
  const std::string all = Joined(kept);
  EXPECT_TRUE(Shows(all,
                    "messagebox \"Replace the file?\" \"\\\\Program Files\\\\Pelmora\\\\"
                    "Pelmora.ini could not be read"))
      << all;
  EXPECT_EQ(Dumps(kept).size(), 1u) << all;
  EXPECT_TRUE(Has(kept, "dialog \"Pelmora\" closed -> 2")) << all;
  EXPECT_EQ(IniBytes(), utf8);
  // The file holds HeightTitle=50, but nothing was saved, so the plug-in keeps showing what it had
  // before.
  EXPECT_EQ(PluginHeight(), height);

  // The same device and the same unreadable file, this time with consent.
  const auto replaced =
      Play(std::string(kOpenFromLauncher) + "answer Yes\nsoftkey left\nwait 2500\n");
  EXPECT_TRUE(Has(replaced, "dialog \"Pelmora\" closed -> 1")) << Joined(replaced);
  // The new file begins with the UTF-16 mark, so the readers can take it again.
  EXPECT_EQ(IniBytes().substr(0, 2), "\xFF\xFE");
  EXPECT_NE(IniText().find(u"[Settings]\r\nFontSize = "), std::u16string::npos);
}

TEST_F(ConfigOnDevice, AValueTooLongForTheFileIsLeftOutOnlyWhenTheUserAgrees) {
  Boot();
  const std::string before = IniBytes();
  // Too long for a line of the file once the key and the equals sign are added.
  const std::string name(255, 'x');
  // The tabs go from last to first again. Two fields are edited, one too long and one that fits,
  // so the message must count one value and the save must still have something to store.
  const auto kept = Play(std::string(kOpenFromLauncher) +
                         "control 1004 select 6\ncontrol 1004 select 5\ncontrol 1062 text " + name +
                         "\ncontrol 1004 select 3\ncontrol 1065 text 40\n"
                         "answer No\nsoftkey left\ndump\n"
                         "answer Yes\nsoftkey right\nwait 500\n");
  const std::string all = Joined(kept);
  EXPECT_TRUE(Shows(all,
                    "messagebox \"Values too long\" \"Some values are too long for a line of\\n"
                    "\\\\Program Files\\\\Pelmora\\\\Pelmora.ini\\nand would be left out of "
                    "it (1 in all)."))
      << all;
  // The dump is there and the dialog closes with 2 afterwards: refusing to drop the value keeps
  // the dialog open.
  EXPECT_EQ(Dumps(kept).size(), 1u) << all;
  EXPECT_TRUE(Has(kept, "dialog \"Pelmora\" closed -> 2")) << all;
  // Compared inside EXPECT_TRUE, so a failure does not print both files.
  EXPECT_TRUE(IniBytes() == before);

  // The edits are made once more, because leaving the first run threw them away.
  const auto saved =
      Play(std::string(kOpenFromLauncher) +
           "control 1004 select 6\ncontrol 1004 select 5\ncontrol 1062 text " + name +
           "\ncontrol 1004 select 3\ncontrol 1065 text 40\n"
           "answer Yes\nsoftkey left\nwait 500\n");
  EXPECT_TRUE(Has(saved, "dialog \"Pelmora\" closed -> 1")) << Joined(saved);
  EXPECT_TRUE(IniHas(u"HeightTitle = 40"));
  // Just the value that was too long is missing; the header height beside it was saved.
  EXPECT_EQ(IniText().find(u"FontName"), std::u16string::npos);
}

// What pelmora-lint --dump prints of the device's Pelmora.ini: every
// setting and every tab as the plug-in reads them.
std::string LintDump(const fs::path& deviceRoot) {
  // The quotes keep a path with a space, such as the one through Program Files, together as one
  // argument of the shell.
  const std::string command = std::string(PM_LINT) + " --lang en --dump --root '" +
                              deviceRoot.string() + "' '" +
                              platform::host::HostPath(kIni).string() + "'";
  std::string output;
  // When the tool cannot be started the result is empty. The callers look for "page 1:" first, so
  // that does not pass as a comparison of two equal dumps.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// The parameter is the text of the file to start from; an empty one keeps the file the installer
// wrote.
class UnchangedByOk : public ConfigOnDevice, public testing::WithParamInterface<const char16_t*> {};

TEST_P(UnchangedByOk, OkWithoutAChangeLeavesWhatThePluginReads) {
  Boot();
  if (GetParam()[0] != 0) WriteIniText(GetParam());
  const fs::path root = fs::path(options.root);
  const std::string before = LintDump(root);
  // Two failed dumps would be equal as well; this makes sure that there is a model to compare.
  ASSERT_NE(before.find("page 1:"), std::string::npos) << before;
  const auto lines = Play(std::string(kOpenFromLauncher) + "softkey left\nwait 2500\n");
  // Must hold before the comparison: if the dialog had not saved, the untouched file would give
  // the same dump and prove nothing.
  ASSERT_TRUE(Has(lines, "dialog \"Pelmora\" closed -> 1")) << Joined(lines);
  // Compares what the reader makes of the file and not its bytes, which may change since defaults
  // are left out and keys are put in the writer's order.
  EXPECT_EQ(LintDump(root), before);
}

// gtest numbers these cases from 0 in the order given, so /0 is the installer's file and /3 the
// combined tab. A new text added at the end leaves the numbers as they are.
INSTANTIATE_TEST_SUITE_P(
    Files, UnchangedByOk,
    testing::Values(
        // The installer's default file.
        u"",
        // Every setting away from its default, colours, a selection image
        // beside the folder, and tabs of every kind.
        u"[Settings]\r\nhMargin=3\r\nvMargin=5\r\nHeightTitle=22\r\nVisibleTitles=4\r\n"
        u"DrawTitleGrid=no\r\nFontSize=11\r\nFontName=DejaVu Sans\r\nActiveTextColor=FF8000\r\n"
        u"ActiveBkColor=102030\r\nGridColor=000000\r\nTextColor=FFFFFF\r\nAlphaNormal=40\r\n"
        u"AlphaActive=20\r\nMinimize=no\r\nUpdateTitle=no\r\nRealistic=yes\r\n"
        u"SlideAnimation=Turn\r\nClickAnimation=Stripes\r\nAnimationDuration=900\r\n"
        u"Acceleration=SpeedUp\r\nCubeBackgroundColor=336699\r\nSlidePercentHorizontal=30\r\n"
        u"SlidePercentVertical=70\r\nMaxExecutionMove=10\r\nConstantHeight=120\r\n"
        u"SelectionIcon=..\\Pelmora\\Icons\\Frame.ico\r\nNavSwitchPage=yes\r\nFramedText=no\r\n"
        u"TitlePos=Bottom\r\nBlurInactiveTitle=2\r\nBlurBkColorRuns=1\r\nBlurBkBlurRuns=3\r\n"
        u"InactiveTitleTransparent=yes\r\nReturnStartPage=90000\r\n"
        u"[NormalIconAttributes]\r\nSize=24\r\nScale=80\r\nAddAlpha=-10\r\nGray=yes\r\n"
        u"[PushedIconAttributes]\r\nSize=40\r\nScaleAlpha=50\r\n"
        u"[IconField]\r\ndx=6\r\nHorizontalAlign=Left\r\n[Page]\r\nTitle=Tools\r\n"
        u"Icon=Icons\\PM.ico\r\nActive=yes\r\n"
        u"[TextIconXPButton]\r\nCommand=\"\\Windows\\pword.exe\" -n\r\nIcon=Icons\\PM.ico\r\n"
        u"Text=Word\r\n[Separator]\r\nText=More\r\n[Distance]\r\nvDistance=3\r\n"
        u"[TextButton]\r\nCommand=tmail.exe\r\nText=Mail\r\n"
        u"[MultiPage]\r\nCount=2\r\n[Page]\r\nTitle=Both\r\n[IconField]\r\n"
        u"[IconXPButton]\r\nCommand=fexplore.exe\r\nIcon=Icons\\Folder.ico\r\n"
        u"[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\n"
        u"[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\n[Page]\r\nTitle=Mail\r\n",
        // Start pages named yes, then no: the plug-in keeps the yes.
        u"[IconField]\r\n[Page]\r\nTitle=One\r\nActive=yes\r\n"
        u"[IconField]\r\n[Page]\r\nTitle=Two\r\nActive=yes\r\nActive=no\r\n",
        u"[IconField]\r\n[Page]\r\nTitle=One\r\n"
        u"[MultiPage]\r\nCount=2\r\n[Page]\r\nTitle=Both\r\n[IconField]\r\n[Page]\r\n"
        u"Title=Sub\r\nActive=yes\r\nActive=no\r\n[IconField]\r\n"));

// The round-trip fixtures, this time through every page of the program.
class FixtureUnchangedByOk : public ConfigOnDevice,
                             public testing::WithParamInterface<std::string> {};

// Called while gtest sets up its tests, before any device is booted, so it works on the source
// tree of the host. A new .ini file in the folder becomes a test with no change here.
std::vector<std::string> ConfigFixtures() {
  std::vector<std::string> names;
  for (const auto& entry :
       fs::directory_iterator(fs::path(PM_SOURCE_DIR) / "tests" / "config" / "fixtures")) {
    if (entry.path().extension() == ".ini") names.push_back(entry.path().filename().string());
  }
  // A folder is listed in no particular order; sorting gives the tests the same order on every
  // machine.
  std::sort(names.begin(), names.end());
  return names;
}

// The dump without the reader's reports: what it ignored (and said so) is
// not in the written form, so the reports go; the model must stay.
std::string ModelOnly(const std::string& dump) {
  // Cuts everything before the first [Settings] heading. A dump without the heading comes back
  // whole, so an error text stays visible in the failure message.
  const std::size_t settings = dump.find("[Settings]\n");
  return settings == std::string::npos ? dump : dump.substr(settings);
}

TEST_P(FixtureUnchangedByOk, OkWithoutAChangeLeavesWhatThePluginReads) {
  Boot();
  // Copied byte for byte, so the fixture keeps its own mark and line ends. The installer has
  // already put a file there, and without overwrite_existing the copy would throw.
  fs::copy_file(fs::path(PM_SOURCE_DIR) / "tests" / "config" / "fixtures" / GetParam(),
                platform::host::HostPath(kIni), fs::copy_options::overwrite_existing);
  const fs::path root = fs::path(options.root);
  const std::string before = ModelOnly(LintDump(root));
  ASSERT_NE(before.find("page 1:"), std::string::npos) << before;
  const auto lines = Play(std::string(kOpenFromLauncher) + "softkey left\nwait 2500\n");
  ASSERT_TRUE(Has(lines, "dialog \"Pelmora\" closed -> 1")) << Joined(lines);
  EXPECT_EQ(ModelOnly(LintDump(root)), before);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureUnchangedByOk, testing::ValuesIn(ConfigFixtures()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // Takes off the four characters of ".ini", which ConfigFixtures has
                           // made sure are there.
                           std::string name = info.param.substr(0, info.param.size() - 4);
                           for (char& c : name) {
                             // gtest allows only letters, digits and underscores, so two-tabs
                             // becomes two_tabs. File names must still differ after this. The cast
                             // is needed because isalnum is not defined for negative values.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// The page's controls lie inside the tab control, and two of them meet only
// where one holds the other (a group box round its fields).
void ExpectLaidOut(const std::vector<std::string>& dump) {
  const RECT tabs = DumpedRect(ControlLine(dump, 1004));
  std::vector<std::pair<std::string, RECT>> controls;
  for (const std::string& line : dump) {
    // The tab control surrounds the others and would be in the way of the comparison by pairs.
    if (line.rfind("control 1004 ", 0) == 0) continue;
    controls.emplace_back(line, DumpedRect(line));
  }
  // The loops below would pass on an empty dump, so a page that showed nothing is caught here.
  EXPECT_GT(controls.size(), 3u);
  auto inside = [](const RECT& in, const RECT& out) {
    return in.left >= out.left && in.top >= out.top && in.right <= out.right &&
           in.bottom <= out.bottom;
  };
  for (std::size_t a = 0; a < controls.size(); ++a) {
    EXPECT_TRUE(inside(controls[a].second, tabs)) << controls[a].first;
    // Starting after `a` looks at each pair once and does not compare a control with itself.
    for (std::size_t b = a + 1; b < controls.size(); ++b) {
      const RECT& x = controls[a].second;
      const RECT& y = controls[b].second;
      // Strict comparisons, so controls that merely touch do not meet: one ending at 100 and the
      // next starting at 100 are fine.
      const bool meet =
          x.left < y.right && y.left < x.right && x.top < y.bottom && y.top < x.bottom;
      // One wholly inside the other is the group box case; a partial overlap fails and names both
      // controls.
      EXPECT_FALSE(meet && !inside(x, y) && !inside(y, x)) << controls[a].first << "\n"
                                                           << controls[b].first;
    }
  }
}

class ConfigScreens : public ConfigOnDevice, public testing::WithParamInterface<Screen> {};

TEST_P(ConfigScreens, EveryMainPageShowsAtOnce) {
  const Screen screen = GetParam();
  Boot(screen);
  // The scale against a screen 240 wide: 1, or 2 for 480. The launcher's button at 55, 105 is then
  // tapped at 110, 210, which is why the fixed opening script is not used here.
  const int s = screen.width / 240;
  // Outside the test's own folder, so the screenshots are still there after TearDown.
  const fs::path out = fs::path(PM_TEST_OUTPUT_DIR);
  fs::create_directories(out);
  const char* captions[] = {"Tabs",     "Display", "Animation",      "Headers",
                            "Behavior", "Font",    "XP-Icon options"};
  std::string script =
      "tap " + std::to_string(55 * s) + " " + std::to_string(105 * s) + "\nwait 500\n";
  // From the last tab to the first, as above.
  for (int tab = 6; tab >= 0; --tab) {
    // File names count the tabs from 1: index 6 on the small screen gives config-240x320-tab7.png.
    const fs::path shot =
        out / ("config-" + std::to_string(screen.width) + "x" + std::to_string(screen.height) +
               "-tab" + std::to_string(tab + 1) + ".png");
    script += "control 1004 select " + std::to_string(tab) + "\nshot " + shot.string() + "\ndump\n";
  }
  const auto lines = Play(script);
  const auto dumps = Dumps(lines);
  // One dump for each page; checked with ASSERT because the loop below indexes up to dumps[6].
  ASSERT_EQ(dumps.size(), 7u) << Joined(lines);
  for (int i = 0; i < 7; ++i) {
    // The script went backwards, so dump 0 belongs to tab 6 and dump 6 to tab 0.
    const int tab = 6 - i;
    // The tab chosen is the page shown: its controls, not the previous page's.
    EXPECT_TRUE(Shows(ControlLine(dumps[i], 1004),
                      "selected " + std::to_string(tab) + " \"" + captions[tab] + "\""))
        << Joined(dumps[i]);
    // One control from each page, in tab order like the captions. The caption alone would not show
    // that the page below the strip changed with it.
    const int ownControl[] = {1028, 1073, 1078, 1065, 1061, 1060, 1089};
    EXPECT_FALSE(ControlLine(dumps[i], ownControl[tab]).empty()) << Joined(dumps[i]);
    ExpectLaidOut(dumps[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConfigScreens, testing::Values(Screen{240, 320}, Screen{480, 640}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           // Gives test names ending in 240x320 and 480x640 in place of a number.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace device
