/*
 * Tests the shell calls on a device file tree built in a temporary folder: starting files,
 * following shortcuts, extracting icons, file information and special folders. The fixture points
 * the device root at that folder and empties the recorded starts and message boxes, so each test
 * can count its own. Start goes through ShellExecuteEx, and the tests then look at what was
 * recorded, shown or passed to a handler. The icon tests write .ico files byte by byte, link
 * programs and shortcuts to them, and recognise the chosen image by its colour. The image list
 * tests also watch a hit counter to tell kept icons from freshly read ones.
 */
#include "platform/shell/shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/icon_pixels.h"
#include "platform/gdi/screen.h"
#include "platform/shell/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"

namespace {

using platform::host::ShellStart;
using platform::host::ShellStartKind;

// An .ico file with one 32-bit image per (size, colour): every pixel of an
// image is that colour, fully opaque.
std::string IcoBytes(const std::vector<std::pair<int, DWORD>>& images) {
  std::string out;
  // Icon files store numbers with the low byte first. A colour such as 0xFFFF0000 thus becomes 00
  // 00 FF FF, which is blue, green, red, alpha.
  auto u16 = [&out](unsigned v) { out.push_back(char(v & 0xFF)), out.push_back(char(v >> 8)); };
  auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
  u16(0), u16(1), u16(static_cast<unsigned>(images.size()));
  // The images follow a 6-byte header and 16 bytes per directory entry, so a single image starts
  // at 22.
  std::size_t offset = 6 + 16 * images.size();
  std::vector<std::size_t> sizes;
  for (const auto& [size, color] : images) {
    // An image is a 40-byte header, 4 bytes per pixel and a mask of one bit per pixel with rows
    // padded to 4 bytes. For size 32 that is 40 + 4096 + 128 = 4264 bytes.
    const std::size_t bytes =
        40 + std::size_t(size) * size * 4 + std::size_t((size + 31) / 32 * 4) * size;
    // Width and height have one byte each here, so sizes must stay below 256.
    out.push_back(char(size)), out.push_back(char(size)), out.push_back(0), out.push_back(0);
    u16(1), u16(32), u32(static_cast<std::uint32_t>(bytes)),
        u32(static_cast<std::uint32_t>(offset));
    offset += bytes;
  }
  for (const auto& [size, color] : images) {
    // The height is given twice as large because it covers the colour rows and the mask rows
    // together.
    u32(40), u32(size), u32(2 * size), u16(1), u16(32), u32(0), u32(0), u32(0), u32(0), u32(0),
        u32(0);
    for (int i = 0; i < size * size; ++i) u32(color);
    out.append(std::size_t((size + 31) / 32 * 4) * size, '\0');
  }
  return out;
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name make the folder unique, so tests running side by side do not
    // disturb each other.
    root = std::filesystem::temp_directory_path() /
           ("pm_shell_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    // Start Menu and Programs exist from the beginning; the special folder test relies on that.
    // \My Documents is left out on purpose of the same test.
    std::filesystem::create_directories(root / "Windows" / "Start Menu" / "Programs");
    platform::host::SetDeviceRoot(root);
    platform::gdi::ResetScreen(240, 320);
    platform::host::SetShellStartHandler({});
    platform::host::ClearShellStarts();
    platform::host::ClearMessageBoxes();
    platform::host::ClearMessageBoxAnswers();
  }
  void TearDown() override {
    // A test's handler may refer to its local variables, which are gone by now, so it must not
    // stay installed.
    platform::host::SetShellStartHandler({});
    std::filesystem::remove_all(root);
  }

  // Puts bytes at a device path, creating parent folders and replacing an existing file. The path
  // must start with a backslash.
  void Write(const std::string& devicePath, const std::string& bytes) {
    std::filesystem::path p = root;
    std::string rel = devicePath;
    for (char& c : rel) c = c == '\\' ? '/' : c;
    // The leading separator has to go: appending an absolute path would replace root instead of
    // extending it.
    p /= rel.substr(1);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }

  // Writes a file that the shell treats as a program with this display name and icon path; an
  // empty icon path means it has no icon of its own.
  void StandIn(const std::string& devicePath, const std::string& name, const std::string& icon) {
    Write(devicePath, platform::host::StandInProgramText(
                          {platform::text::FromUtf8(name), platform::text::FromUtf8(icon)}));
  }

  std::filesystem::path root;
};

BOOL Start(const WCHAR* file, const WCHAR* parameters = nullptr, ULONG mask = 0,
           const WCHAR* directory = nullptr) {
  SHELLEXECUTEINFO info{};
  info.cbSize = sizeof(info);
  // Asks for a process handle in every call, so that the check below shows none is handed out,
  // whether the start succeeds or fails.
  info.fMask = mask | SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = file;
  info.lpParameters = parameters;
  info.lpDirectory = directory;
  // An arbitrary show value that a test later finds again in the recorded start.
  info.nShow = 5;
  const BOOL ok = ShellExecuteEx(&info);
  EXPECT_EQ(info.hProcess, nullptr);
  return ok;
}

TEST_F(ShellTest, StartsWhatTheFileNames) {
  StandIn("\\Windows\\calendar.exe", "Calendar", "");
  StandIn("\\Windows\\contacts.exe", "Contacts", "");
  Write("\\Windows\\Start Menu\\Contacts.lnk", "27#\"\\Windows\\contacts.exe\" -new");
  Write("\\Windows\\Start Menu\\Calendar.lnk", "23#\\Windows\\calendar.exe\r\n");
  // A shortcut to a shortcut. Parameters are joined from the innermost link outwards, so this one
  // ends with "-new" from Contacts.lnk followed by its own "-q". Parameters given by the caller
  // come last.
  Write("\\Windows\\Start Menu\\Twice.lnk", "29#\"\\Windows\\Start Menu\\Contacts.lnk\" -q");
  Write("\\My Documents\\notes.txt", "hello");
  // The bare names in the table cover the search: "calendar.exe" is found in \Windows, and
  // "calendar" gets the .exe added as well. Only programs have a programName.
  struct Case {
    const WCHAR* file;
    const WCHAR* parameters;
    ShellStartKind kind;
    std::u16string target;
    std::u16string targetParameters;
    std::u16string programName;
  } cases[] = {
      {u"\\Windows\\calendar.exe", nullptr, ShellStartKind::Program, u"\\Windows\\calendar.exe",
       u"", u"Calendar"},
      {u"calendar.exe", u"-day", ShellStartKind::Program, u"\\Windows\\calendar.exe", u"-day",
       u"Calendar"},
      {u"calendar", nullptr, ShellStartKind::Program, u"\\Windows\\calendar.exe", u"", u"Calendar"},
      {u"\\Windows\\Start Menu\\Contacts.lnk", u"x", ShellStartKind::Shortcut,
       u"\\Windows\\contacts.exe", u"-new x", u"Contacts"},
      {u"\\Windows\\Start Menu\\Calendar.lnk", nullptr, ShellStartKind::Shortcut,
       u"\\Windows\\calendar.exe", u"", u"Calendar"},
      {u"\\Windows\\Start Menu\\Twice.lnk", nullptr, ShellStartKind::Shortcut,
       u"\\Windows\\contacts.exe", u"-new -q", u"Contacts"},
      {u"\\My Documents\\notes.txt", nullptr, ShellStartKind::Document,
       u"\\My Documents\\notes.txt", u"", u""},
      {u"\\My Documents", nullptr, ShellStartKind::Folder, u"\\My Documents", u"", u""},
      {u"http://example.org/a b", nullptr, ShellStartKind::WebAddress, u"http://example.org/a b",
       u"", u""},
      {u"www.example.org", nullptr, ShellStartKind::WebAddress, u"www.example.org", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::text::ToUtf8(c.file));
    // Emptied per case, so that exactly one start belongs to the call below.
    platform::host::ClearShellStarts();
    ASSERT_TRUE(Start(c.file, c.parameters));
    ASSERT_EQ(platform::host::RecordedShellStarts().size(), 1u);
    const ShellStart& s = platform::host::RecordedShellStarts()[0];
    EXPECT_EQ(s.file, c.file);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.target, c.target);
    EXPECT_EQ(s.targetParameters, c.targetParameters);
    EXPECT_EQ(s.programName, c.programName);
    EXPECT_EQ(s.show, 5);
  }
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST_F(ShellTest, FailsLikeTheDeviceForFilesThatCannotBeOpened) {
  Write("\\Windows\\Start Menu\\Broken.lnk", "21#\"\\Windows\\gone.exe\"");
  Write("\\Windows\\Start Menu\\Empty.lnk", "0#");
  // This shortcut names itself; following it must come to an end with an error.
  Write("\\Windows\\Start Menu\\Loop.lnk", "32#\"\\Windows\\Start Menu\\Loop.lnk\"");
  struct Case {
    const WCHAR* file;
    DWORD error;
    std::u16string named;  // the file the box speaks of
  } cases[] = {
      {u"\\Windows\\missing.exe", ERROR_FILE_NOT_FOUND, u"\\Windows\\missing.exe"},
      {u"\\Nowhere\\missing.exe", ERROR_PATH_NOT_FOUND, u"\\Nowhere\\missing.exe"},
      {u"", ERROR_FILE_NOT_FOUND, u""},
      {u"\\Windows\\Start Menu\\Broken.lnk", ERROR_FILE_NOT_FOUND, u"\\Windows\\gone.exe"},
      {u"\\Windows\\Start Menu\\Empty.lnk", 11, u"\\Windows\\Start Menu\\Empty.lnk"},
      {u"\\Windows\\Start Menu\\Loop.lnk", 11, u"\\Windows\\Start Menu\\Loop.lnk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::text::ToUtf8(c.file));
    platform::host::ClearMessageBoxes();
    // Clears the error of the case before, which could otherwise pass for this one's.
    SetLastError(0);
    EXPECT_FALSE(Start(c.file));
    EXPECT_EQ(GetLastError(), c.error);
    ASSERT_EQ(platform::host::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::host::MessageBoxes()[0].caption, u"Error");
    EXPECT_EQ(platform::host::MessageBoxes()[0].text,
              u"Cannot open '" + c.named + u"'. Make sure the path and file name are correct.");
  }
  // A start that failed is not recorded.
  EXPECT_TRUE(platform::host::RecordedShellStarts().empty());

  platform::host::ClearMessageBoxes();
  // With this flag the start still fails, but quietly.
  EXPECT_FALSE(Start(u"\\Windows\\missing.exe", nullptr, SEE_MASK_FLAG_NO_UI));
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST_F(ShellTest, HandlerPerformsEveryStartAndStartsAreRecorded) {
  StandIn("\\Windows\\calendar.exe", "Calendar", "");
  std::vector<std::string> lines;
  // The handler is called with the shortcut already followed, so the described line has both the
  // file asked for and the program it leads to.
  platform::host::SetShellStartHandler(
      [&lines](const ShellStart& s) { lines.push_back(platform::host::DescribeShellStart(s)); });
  Write("\\Windows\\Start Menu\\Calendar.lnk", "26#\"\\Windows\\calendar.exe\" -a");
  ASSERT_TRUE(Start(u"\\Windows\\Start Menu\\Calendar.lnk", u"-b"));
  ASSERT_TRUE(Start(u"http://example.org"));
  EXPECT_FALSE(Start(u"\\Windows\\missing.exe"));
  // The failed start adds no line. The web address has no arrow because it leads to nothing but
  // itself.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"shell: start \\Windows\\Start Menu\\Calendar.lnk -b -> "
                                      "\\Windows\\calendar.exe -a -b",
                                      "shell: start http://example.org"}));
  // Starts are recorded even though a handler takes them.
  EXPECT_EQ(platform::host::RecordedShellStarts().size(), 2u);
}

TEST_F(ShellTest, TheFailureHandlerHearsOfFailedStartsBeforeTheBox) {
  StandIn("\\Windows\\calendar.exe", "Calendar", "");
  Write("\\Windows\\Start Menu\\Broken.lnk", "21#\"\\Windows\\gone.exe\"");
  struct Heard {
    std::u16string file, parameters;
    std::size_t boxesBefore;
  };
  std::vector<Heard> heard;
  platform::host::SetShellFailureHandler([&heard](const ShellStart& s) {
    // Counting the boxes at the moment of the call shows the order: a box already shown for this
    // failure would make the count one higher.
    heard.push_back({s.file, s.parameters, platform::host::MessageBoxes().size()});
  });
  platform::host::ClearMessageBoxes();
  ASSERT_TRUE(Start(u"\\Windows\\calendar.exe"));
  EXPECT_FALSE(Start(u"\\Windows\\missing.exe", u"-a"));
  EXPECT_FALSE(Start(u"\\Windows\\Start Menu\\Broken.lnk"));
  EXPECT_FALSE(Start(u"\\Windows\\missing.exe", nullptr, SEE_MASK_FLAG_NO_UI));
  // The handler refers to heard, and the fixture clears the start handler but not this one, so it
  // has to be removed here.
  platform::host::SetShellFailureHandler({});
  // Four starts, of which the calendar succeeds; the quiet failure is still reported to the
  // handler.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].file, u"\\Windows\\missing.exe");
  EXPECT_EQ(heard[0].parameters, u"-a");
  EXPECT_EQ(heard[0].boxesBefore, 0u);
  // The handler gets the shortcut as it was asked for, while the box would name \Windows\gone.exe.
  EXPECT_EQ(heard[1].file, u"\\Windows\\Start Menu\\Broken.lnk");
  EXPECT_EQ(heard[1].boxesBefore, 1u);
  // No parameters at all, a null pointer, arrive as empty text.
  EXPECT_EQ(heard[2].parameters, u"");
  EXPECT_EQ(platform::host::MessageBoxes().size(), 2u);  // none for the quiet start
  EXPECT_EQ(platform::host::RecordedShellStarts().size(), 1u);
}

TEST_F(ShellTest, RejectsARecordOfAnotherSize) {
  // 60 is the record's size on a 32-bit device: a 64-bit build's is larger.
  for (DWORD size : {44u, 60u, static_cast<DWORD>(sizeof(SHELLEXECUTEINFO) + 4)}) {
    SHELLEXECUTEINFO info{};
    info.cbSize = size;
    // This address starts without trouble when the size is right, so a refusal here comes from
    // cbSize.
    info.lpFile = u"http://example.org";
    EXPECT_FALSE(ShellExecuteEx(&info)) << size;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
}

// A target is either quoted, with parameters after it, or unquoted, in which case it takes the
// whole line including spaces. The number before # does not limit the text: 22# stands before 25
// characters and all of them count. Reading stops at the line end, a leading byte order mark is
// skipped, and an unclosed quote, an empty target or an absent # is refused.
TEST(ShortcutText, ReadsBothForms) {
  struct Case {
    std::u16string text;
    bool ok;
    std::u16string target;
    std::u16string parameters;
  } cases[] = {
      {u"22#\"\\Windows\\pword.exe\" -n x", true, u"\\Windows\\pword.exe", u"-n x"},
      {u"18#\\Windows\\Start Menu\\a.exe", true, u"\\Windows\\Start Menu\\a.exe", u""},
      {u"99#\"\\a.exe\"\r\nignored", true, u"\\a.exe", u""},
      {u"\xFEFF"
       u"5#\\a.exe",
       true, u"\\a.exe", u""},
      {u"\\a.exe", false, u"", u""},
      {u"3#\"\\a.exe", false, u"", u""},
      {u"0#", false, u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::text::ToUtf8(c.text));
    auto parsed = platform::host::ParseShortcutText(c.text);
    ASSERT_EQ(parsed.has_value(), c.ok);
    // Nothing was parsed, so there is no target to look at.
    if (!c.ok) continue;
    EXPECT_EQ(parsed->target, c.target);
    EXPECT_EQ(parsed->parameters, c.parameters);
  }
}

TEST(StandInProgramText, RoundTripsAndRejectsOtherFiles) {
  // The name has a character outside ASCII to show that it survives being turned into bytes and
  // back.
  platform::host::StandInProgram p{u"Kalender \u00E4", u"\\Windows\\Icons\\cal.ico"};
  auto back = platform::host::ParseStandInProgram(platform::host::StandInProgramText(p));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, p.name);
  EXPECT_EQ(back->iconPath, p.iconPath);
  // The literal is split because E is a hexadecimal digit and would be read as part of \x7f.
  EXPECT_FALSE(
      platform::host::ParseStandInProgram("\x7f"
                                          "ELF\x02\x01"));
}

TEST_F(ShellTest, ExtractsAStandInProgramsIconAtBothSystemSizes) {
  // The sizes are out of order and each has its own colour, so the right image must be picked by
  // size and not by position.
  Write("\\Windows\\Icons\\cal.ico",
        IcoBytes({{48, 0xFF0000FFu}, {16, 0xFF00FF00u}, {32, 0xFFFF0000u}}));
  StandIn("\\Windows\\calendar.exe", "Calendar", "\\Windows\\Icons\\cal.ico");
  StandIn("\\Windows\\plain.exe", "Plain", "");

  // Index -1 asks for the number of icons and needs no handles.
  EXPECT_EQ(ExtractIconEx(u"\\Windows\\calendar.exe", -1, nullptr, nullptr, 0), 1u);
  HICON large = nullptr, small = nullptr;
  ASSERT_EQ(ExtractIconEx(u"\\Windows\\calendar.exe", 0, &large, &small, 1), 1u);
  int w = 0, h = 0;
  std::vector<DWORD> pixels;
  ASSERT_TRUE(platform::gdi::IconPixels(large, &w, &h, &pixels));
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 32);
  EXPECT_EQ(pixels[0], 0xFFFF0000u);
  ASSERT_TRUE(platform::gdi::IconPixels(small, &w, &h, &pixels));
  EXPECT_EQ(w, 16);
  // The last of the 256 pixels; with the first one checked elsewhere, both ends of an image are
  // covered.
  EXPECT_EQ(pixels[w * h - 1], 0xFF00FF00u);
  DestroyIcon(large);
  DestroyIcon(small);

  // No icon of its own, a second index, a missing file: nothing, handles
  // cleared.
  for (auto [file, index] :
       {std::pair{u"\\Windows\\plain.exe", 0}, std::pair{u"\\Windows\\calendar.exe", 1},
        std::pair{u"\\Windows\\missing.exe", 0}}) {
    // Values that are not null, so that clearing them can be seen. They are not real icons and
    // must not be destroyed.
    large = small = reinterpret_cast<HICON>(1);
    EXPECT_EQ(ExtractIconEx(file, index, &large, &small, 1), 0u);
    EXPECT_EQ(large, nullptr);
    EXPECT_EQ(small, nullptr);
  }
}

TEST_F(ShellTest, AShortcutShowsTheIconOfWhatItLeadsTo) {
  Write("\\Windows\\Icons\\cal.ico", IcoBytes({{32, 0xFFFF0000u}, {16, 0xFF00FF00u}}));
  StandIn("\\Windows\\calendar.exe", "Calendar", "\\Windows\\Icons\\cal.ico");
  Write("\\Windows\\Start Menu\\Calendar.lnk", "23#\"\\Windows\\calendar.exe\"");
  Write("\\Windows\\Start Menu\\Short.lnk", "9#calendar");  // \Windows and .exe implied
  // Two links deep: this one leads to Calendar.lnk, which leads to the program.
  Write("\\Windows\\Start Menu\\Again.lnk", "34#\\Windows\\Start Menu\\Calendar.lnk");
  for (const WCHAR* link :
       {u"\\Windows\\Start Menu\\Calendar.lnk", u"\\Windows\\Start Menu\\Short.lnk",
        u"\\Windows\\Start Menu\\Again.lnk"}) {
    HICON large = nullptr, small = nullptr;
    ASSERT_EQ(ExtractIconEx(link, 0, &large, &small, 1), 1u);
    int w = 0, h = 0;
    std::vector<DWORD> pixels;
    ASSERT_TRUE(platform::gdi::IconPixels(large, &w, &h, &pixels));
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    DestroyIcon(large);
    DestroyIcon(small);
  }
  // A link to nothing, and links leading round in a loop, give no icon.
  Write("\\Windows\\Start Menu\\Gone.lnk", "9#\\Windows\\gone.exe");
  // A and B point at each other, so no step ever reaches a program and the search has to give up.
  Write("\\Windows\\Start Menu\\A.lnk", "30#\\Windows\\Start Menu\\B.lnk");
  Write("\\Windows\\Start Menu\\B.lnk", "30#\\Windows\\Start Menu\\A.lnk");
  for (const WCHAR* link : {u"\\Windows\\Start Menu\\Gone.lnk", u"\\Windows\\Start Menu\\A.lnk"}) {
    HICON large = reinterpret_cast<HICON>(1);
    EXPECT_EQ(ExtractIconEx(link, 0, &large, nullptr, 1), 0u);
    EXPECT_EQ(large, nullptr);
  }
}

// The colour of the large icon ExtractIconEx gives for `file`; 0 for none.
DWORD LargeIconColour(const WCHAR* file) {
  HICON large = nullptr;
  // Nothing was extracted, so there is no handle to destroy.
  if (ExtractIconEx(file, 0, &large, nullptr, 1) != 1) return 0;
  int w = 0, h = 0;
  std::vector<DWORD> pixels;
  const bool ok = platform::gdi::IconPixels(large, &w, &h, &pixels);
  DestroyIcon(large);
  // 0 cannot be mistaken for a colour of the test icons, as those are opaque and have FF in the
  // top byte.
  return ok && !pixels.empty() ? pixels[0] : 0;
}

// Asks for the icon until the image list gives it from what it kept, which
// it does once the files lie a clock tick in the past (two seconds on a file
// system that stamps whole seconds); false when it never does.
bool KeptAfterWaiting(const WCHAR* file) {
  // Eight seconds leave ample room above the two a coarse file system may need. The steady clock
  // is not affected by changes to the system time.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  while (std::chrono::steady_clock::now() < giveUp) {
    // The counter is read just before each request, so a rise can be put down to that request.
    const unsigned hits = platform::host::ShellImageListHits();
    LargeIconColour(file);
    // On success the icon is held by the image list, so a later request for an unchanged file is
    // expected to hit.
    if (platform::host::ShellImageListHits() > hits) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Alpha, red, green and blue from the top byte down, all fully opaque.
constexpr DWORD kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kYellow = 0xFFFFFF00u;
constexpr const WCHAR* kCalendarLink = u"\\Windows\\Start Menu\\Calendar.lnk";

// Makes the two writing helpers public, since the table of changes further down calls them through
// a reference from plain functions, where protected members would be out of reach.
class ImageListTest : public ShellTest {
 public:
  using ShellTest::StandIn;
  using ShellTest::Write;

 protected:
  // A shortcut to a program with an icon (red, small green), and a second
  // program with a yellow icon, each name as long as its counterpart's.
  void WriteDevice() {
    // Equal lengths mean that a swapped file cannot be recognised by its size. Both icon files
    // have 38 + 4264 + 1128 = 5430 bytes.
    Write("\\Windows\\Icons\\cal.ico", IcoBytes({{32, kRed}, {16, kGreen}}));
    Write("\\Windows\\Icons\\caz.ico", IcoBytes({{32, kYellow}, {16, kYellow}}));
    StandIn("\\Windows\\calendar.exe", "Calendar", "\\Windows\\Icons\\cal.ico");
    StandIn("\\Windows\\calendaz.exe", "Calendar", "\\Windows\\Icons\\caz.ico");
    Write("\\Windows\\Start Menu\\Calendar.lnk", "23#\"\\Windows\\calendar.exe\"");
    // Same length as Calendar.lnk but leading to the yellow program; the rename case moves it into
    // place.
    Write("\\Windows\\Start Menu\\Other.lnk", "23#\"\\Windows\\calendaz.exe\"");
  }
};

TEST_F(ImageListTest, KeptIconsAreGivenWhileTheirFilesAreUnchanged) {
  WriteDevice();
  ASSERT_TRUE(KeptAfterWaiting(kCalendarLink));
  const unsigned hits = platform::host::ShellImageListHits();
  HICON large = nullptr, small = nullptr;
  ASSERT_EQ(ExtractIconEx(kCalendarLink, 0, &large, &small, 1), 1u);
  // One request for both sizes counts as one hit.
  EXPECT_EQ(platform::host::ShellImageListHits(), hits + 1);
  int w = 0, h = 0;
  std::vector<DWORD> pixels;
  ASSERT_TRUE(platform::gdi::IconPixels(large, &w, &h, &pixels));
  EXPECT_EQ(w, 32);
  EXPECT_EQ(pixels[0], kRed);
  ASSERT_TRUE(platform::gdi::IconPixels(small, &w, &h, &pixels));
  EXPECT_EQ(w, 16);
  EXPECT_EQ(pixels[0], kGreen);
  DestroyIcon(large);
  DestroyIcon(small);
  // A file without an icon of its own is kept as such.
  StandIn("\\Windows\\plain.exe", "Plain", "");
  // That there is no icon is an answer worth keeping too: the colour stays 0 here, but the hit
  // counter rises.
  ASSERT_TRUE(KeptAfterWaiting(u"\\Windows\\plain.exe"));
  EXPECT_EQ(ExtractIconEx(u"\\Windows\\plain.exe", -1, nullptr, nullptr, 0), 0u);
}

TEST_F(ImageListTest, AChangeToAnyFileAnIconCameFromIsSeenAtOnce) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas capture nothing and get the fixture as an argument.
    void (*change)(ImageListTest& t);
    DWORD colour;  // of the large icon afterwards; 0 for none
  } cases[] = {
      {"the icon file rewritten, same size",
       [](ImageListTest& t) {
         t.Write("\\Windows\\Icons\\cal.ico", IcoBytes({{32, kYellow}, {16, kGreen}}));
       },
       kYellow},
      {"the program names another icon, same size",
       [](ImageListTest& t) {
         t.StandIn("\\Windows\\calendar.exe", "Calendar", "\\Windows\\Icons\\caz.ico");
       },
       kYellow},
      {"the shortcut leads elsewhere, same size",
       [](ImageListTest& t) {
         t.Write("\\Windows\\Start Menu\\Calendar.lnk", "23#\"\\Windows\\calendaz.exe\"");
       },
       kYellow},
      {"the shortcut replaced by a rename",
       [](ImageListTest&) {
         // The moved file brings its own earlier time stamp along and has the same size as the one
         // it replaces, so looking for a newer time would not be enough.
         ASSERT_TRUE(MoveFileEx(u"\\Windows\\Start Menu\\Other.lnk", kCalendarLink,
                                MOVEFILE_REPLACE_EXISTING));
       },
       kYellow},
      {"the program deleted",
       [](ImageListTest&) { ASSERT_TRUE(DeleteFile(u"\\Windows\\calendar.exe")); }, 0},
      {"the icon file deleted",
       [](ImageListTest&) { ASSERT_TRUE(DeleteFile(u"\\Windows\\Icons\\cal.ico")); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Earlier cases delete or move files, so the full set is written again each time.
    WriteDevice();
    // The icon must really be kept before the change, or the test could pass without the image
    // list having had a stale answer to give.
    ASSERT_TRUE(KeptAfterWaiting(kCalendarLink));
    c.change(*this);
    // Read after the change: an unmoved counter then proves that the answer was read from the
    // files and not taken from the list.
    const unsigned hits = platform::host::ShellImageListHits();
    EXPECT_EQ(LargeIconColour(kCalendarLink), c.colour);
    EXPECT_EQ(platform::host::ShellImageListHits(), hits);
  }
}

TEST_F(ImageListTest, AnAnswerThatRestsOnAMissingNameIsReadEachTime) {
  WriteDevice();
  // \Windows\calendar is looked for before \Windows\calendar.exe.
  Write("\\Windows\\Start Menu\\Short.lnk", "9#calendar");
  EXPECT_EQ(LargeIconColour(u"\\Windows\\Start Menu\\Short.lnk"), kRed);
  // Once the calendar link is kept, the files are old enough for keeping, so the next request for
  // Short.lnk is a real chance to keep it wrongly.
  ASSERT_TRUE(KeptAfterWaiting(kCalendarLink));
  LargeIconColour(u"\\Windows\\Start Menu\\Short.lnk");
  // This adds a file and touches none that the earlier answer was read from. Checking those files
  // alone would therefore miss it, and red would come back instead of yellow.
  StandIn("\\Windows\\calendar", "Calendar", "\\Windows\\Icons\\caz.ico");
  EXPECT_EQ(LargeIconColour(u"\\Windows\\Start Menu\\Short.lnk"), kYellow);
}

// Icon files are outside input: whatever their directory claims, nothing
// outside the bytes is read and a broken image gives no icon.
TEST_F(ShellTest, BrokenIconFilesGiveNoIcon) {
  const std::string good = IcoBytes({{32, 0xFFFF0000u}});
  // Overwrites bytes in place and leaves the length unchanged. The strings passed in carry an
  // explicit length because a zero byte would otherwise end them early.
  auto patched = [&good](std::size_t at, std::string bytes) {
    std::string b = good;
    b.replace(at, bytes.size(), bytes);
    return b;
  };
  // The offsets follow from the layout: type at 2, entry count at 4, image size at 14, image
  // offset at 18, then the image header at 22 with width at 26 and bits per pixel at 36. Cutting
  // 200 bytes removes the 128 of the mask and 72 of the pixels.
  const std::string broken[] = {
      "",
      good.substr(0, 5),
      good.substr(0, 22),                               // the directory, no image
      good.substr(0, good.size() - 200),                // pixels cut short
      patched(18, std::string("\xF0\xFF\xFF\x7F", 4)),  // image offset far beyond the end
      patched(14, std::string("\xFF\xFF\xFF\xFF", 4)),  // image size beyond the end
      patched(22, std::string("\xFF\xFF\xFF\x7F", 4)),  // header size beyond the image
      patched(26, std::string("\x00\x40\x00\x00", 4)),  // width 16384
      patched(36, std::string("\x08\x00", 2)),          // 8 bits a pixel
      patched(2, std::string("\x02\x00", 2)),           // a cursor file
  };
  StandIn("\\Windows\\app.exe", "App", "\\Windows\\app.ico");
  for (std::size_t i = 0; i < std::size(broken); ++i) {
    SCOPED_TRACE(i);
    Write("\\Windows\\app.ico", broken[i]);
    HICON large = nullptr, small = nullptr;
    EXPECT_EQ(ExtractIconEx(u"\\Windows\\app.exe", 0, &large, &small, 1), 0u);
    EXPECT_EQ(large, nullptr);
    EXPECT_EQ(small, nullptr);
  }
  // A directory claiming more entries than the file holds still yields the
  // image that is there.
  for (const std::string& usable : {good, patched(4, std::string("\xFF\xFF", 2))}) {
    // The second variant claims 65535 entries while the file has one.
    Write("\\Windows\\app.ico", usable);
    HICON large = nullptr;
    EXPECT_EQ(ExtractIconEx(u"\\Windows\\app.exe", 0, &large, nullptr, 1), 1u);
    DestroyIcon(large);
  }
}

TEST_F(ShellTest, TypeIconsDifferByKindAndFollowTheSystemSizes) {
  const WCHAR* files[] = {u"a.exe", u"b.lnk", u"c.txt", u"Folder"};
  std::vector<std::vector<DWORD>> seen;
  for (const WCHAR* file : files) {
    for (UINT sizeFlag : {SHGFI_SMALLICON, SHGFI_LARGEICON}) {
      SHFILEINFO info{};
      // Comparing pointers is enough, as file is copied from the same array.
      const DWORD attributes = file == files[3] ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
      // With SHGFI_USEFILEATTRIBUTES the name and the attributes decide, so none of these files
      // has to exist.
      ASSERT_NE(SHGetFileInfo(file, attributes, &info, sizeof info,
                              SHGFI_ICON | SHGFI_USEFILEATTRIBUTES | sizeFlag),
                0u);
      int w = 0, h = 0;
      std::vector<DWORD> pixels;
      ASSERT_TRUE(platform::gdi::IconPixels(info.hIcon, &w, &h, &pixels));
      EXPECT_EQ(w, sizeFlag == SHGFI_SMALLICON ? 16 : 32);
      EXPECT_EQ(h, w);
      // One large image per kind is collected; sizes differ anyway, so small ones would prove
      // nothing when compared with large ones.
      if (sizeFlag == SHGFI_LARGEICON) seen.push_back(pixels);
      DestroyIcon(info.hIcon);
    }
  }
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // Each pair is compared once, six for the four kinds.
    for (std::size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]) << i << j;
  }
  SHFILEINFO info{};
  // Without the attributes flag the file itself is consulted, and an absent one gives 0.
  EXPECT_EQ(SHGetFileInfo(u"\\Windows\\missing.txt", 0, &info, sizeof info, SHGFI_ICON), 0u);
  ASSERT_NE(SHGetFileInfo(u"\\Windows\\Start Menu", 0, &info, sizeof info,
                          SHGFI_DISPLAYNAME | SHGFI_TYPENAME),
            0u);
  EXPECT_EQ(std::u16string(info.szDisplayName), u"Start Menu");
  EXPECT_EQ(std::u16string(info.szTypeName), u"Folder");
  // No icon was asked for, so none is handed out that the caller would have to destroy.
  EXPECT_EQ(info.hIcon, nullptr);
}

TEST_F(ShellTest, SpecialFoldersAreDevicePaths) {
  WCHAR path[MAX_PATH];
  ASSERT_TRUE(SHGetSpecialFolderPath(nullptr, path, CSIDL_PROGRAMS, FALSE));
  EXPECT_EQ(std::u16string(path), u"\\Windows\\Start Menu\\Programs");
  // \My Documents does not exist yet and creating it was not requested, so the call fails and
  // leaves an empty path.
  EXPECT_FALSE(SHGetSpecialFolderPath(nullptr, path, CSIDL_PERSONAL, FALSE));
  EXPECT_EQ(path[0], 0);
  // The same folder with the create flag set: the call now makes it and gives its path.
  ASSERT_TRUE(SHGetSpecialFolderPath(nullptr, path, CSIDL_PERSONAL, TRUE));
  EXPECT_EQ(std::u16string(path), u"\\My Documents");
  EXPECT_NE(GetFileAttributes(u"\\My Documents") & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

}  // namespace
