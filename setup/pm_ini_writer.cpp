/*
 * Builds the default configuration as a sequence of ini sections and puts it in place once the
 * whole sequence is written. WriteDefaultFile settles whether an existing file may be replaced,
 * opens the output, has the fixed tabs written, then the tabs for installed programs, and closes
 * it. A key belongs to the section header written last before it, so the order of the write calls
 * is the structure of the file. Pixel sizes are multiplied by a scale worked out once from the
 * screen and handed down.
 */
#include "setup/pm_ini_writer.h"

#include <algorithm>

#include "model/paths.h"
#include "platform/files/files.h"
#include "platform/gdi/gdi.h"
#include "platform/locale/locale.h"
#include "platform/shell/shell.h"
#include "platform/text/text.h"
#include "platform/ui/messagebox.h"
#include "setup/setup_strings.h"

namespace {

// Sizes in the default file are made for a 240-pixel wide screen and grow
// by whole multiples with the shorter side of the screen.
int ScreenScale() {
  // Integer division keeps the factor whole: 240x320 gives 1, 480x640 gives 2, 320x320 stays at 1.
  // A shorter side below 240 would give 0 and wipe out the sizes, hence the lower bound of 1.
  int shorter = std::min(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  return std::max(1, shorter / 240);
}

constexpr int kProgramsPerTab = 8;

}  // namespace

// The return value tells whether setup may go on, while wrote tells whether this call produced a
// file. They differ when the user keeps an existing file: the result is true and wrote stays
// false.
bool PMIniWriter::WriteDefaultFile(LPCWSTR installDir, HWND owner) {
  wrote = false;
  if (installDir == nullptr || installDir[0] == 0) return false;

  WCHAR fileName[kPathCapacity];
  CombinePath(installDir, TEXT("Pelmora.ini"), fileName);
  // The question comes up only when the file exists, since && skips the message box otherwise.
  if (GetFileAttributes(fileName) != INVALID_FILE_ATTRIBUTES &&
      MessageBox(owner, SetupString(kReplaceQuestion), SetupString(kReplaceCaption),
                 MB_YESNO | MB_ICONQUESTION) == IDNO) {
    return true;
  }
  if (!Open(fileName)) return false;

  int scale = ScreenScale();
  // The primary language drops the regional part, so German as set for Austria or Switzerland also
  // compares equal to LANG_GERMAN.
  WORD language = PRIMARYLANGID(GetSystemDefaultLangID());
  WriteFixedPart(installDir, scale, language);
  WriteProgramTabs(installDir, scale);
  // The lines go to a temporary file that takes the old file's place only
  // when all of them reached the disk; a save that did not happen must not
  // let the installation go on as if there were a configuration.
  wrote = Close();
  return wrote;
}

void PMIniWriter::WriteInstallPath(LPCWSTR key, LPCWSTR installDir, LPCWSTR relative) {
  WCHAR path[kPathCapacity];
  CombinePath(installDir, relative, path);
  WriteString(key, path);
}

// Leaves the Page section open on purpose: a key written right after this call still belongs to
// the page, as Active does in the launcher tab.
void PMIniWriter::WriteFieldStart(LPCWSTR installDir, LPCWSTR icon) {
  WriteSection(TEXT("IconField"));
  WriteBool(TEXT("MaximizeItems"), true);
  WriteInt(TEXT("PushOffset"), 0);
  WriteInt(TEXT("SelectionMargin"), 8);
  WriteNewLine();
  WriteSection(TEXT("Page"));
  WriteInstallPath(TEXT("Icon"), installDir, icon);
}

void PMIniWriter::WriteFixedPart(LPCWSTR installDir, int scale, WORD language) {
  WriteSettings(scale);
  WriteMessagingTab(installDir, scale);
  WriteClockTab(installDir);
  WriteLauncherTab(installDir, language);
}

// Only pixel measures take the scale; counts and percentages do not. At scale 2 the title height
// is 52, the font size 28 and the icons 64 and 96.
void PMIniWriter::WriteSettings(int scale) {
  WriteSection(TEXT("Settings"));
  WriteInt(TEXT("HeightTitle"), 26 * scale);
  WriteInt(TEXT("VisibleTitles"), 5);
  WriteBool(TEXT("Minimize"), false);
  WriteInt(TEXT("FontSize"), 14 * scale);
  WriteInt(TEXT("SlidePercentHorizontal"), 10);
  WriteInt(TEXT("AlphaNormal"), 60);
  WriteString(TEXT("SlideAnimation"), TEXT("Cube"));
  WriteString(TEXT("SelectionIcon"), TEXT("Icons\\Frame.ico"));
  WriteBool(TEXT("InactiveTitleTransparent"), true);
  WriteNewLine();
  WriteSection(TEXT("NormalIconAttributes"));
  WriteInt(TEXT("Size"), 32 * scale);
  WriteNewLine();
  WriteSection(TEXT("PushedIconAttributes"));
  WriteInt(TEXT("Size"), 48 * scale);
  WriteInt(TEXT("Scale"), 120);
  WriteNewLine();
  WriteNewLine();
}

// First tab: the messaging Today item, hosted.
void PMIniWriter::WriteMessagingTab(LPCWSTR installDir, int scale) {
  WriteSection(TEXT("TodayPlugIn"));
  WriteString(TEXT("PlugIn"), TEXT("\"Messaging\""));
  WriteNewLine();
  WriteSection(TEXT("Page"));
  WriteInstallPath(TEXT("Icon"), installDir, TEXT("Icons\\Mail.ico"));
  WriteInt(TEXT("vMargin"), 8 * scale);
  WriteInt(TEXT("hMargin"), 8 * scale);
  WriteNewLine();
  WriteNewLine();
}

// Second tab: an analog clock that opens the clock settings.
void PMIniWriter::WriteClockTab(LPCWSTR installDir) {
  WriteFieldStart(installDir, TEXT("Icons\\Clock.ico"));
  WriteNewLine();
  WriteSection(TEXT("AnalogClock"));
  WriteInt(TEXT("Width"), 64);
  WriteInt(TEXT("Height"), 64);
  // The inner quotes are part of the value and set the program apart from its arguments.
  WriteString(TEXT("Command"), TEXT("\"ctlpnl.exe\" cplmain.cpl 16 1"));
  WriteInstallPath(TEXT("BackgroundIcon"), installDir, TEXT("Icons\\Clock.ico"));
  WriteInt(TEXT("HourWidth"), 2);
  WriteNewLine();
  WriteNewLine();
}

// Third tab: the launcher, opened at start.
void PMIniWriter::WriteLauncherTab(LPCWSTR installDir, WORD language) {
  const bool german = language == LANG_GERMAN;
  const bool english = language == LANG_ENGLISH;
  WriteFieldStart(installDir, TEXT("Icons\\PM.ico"));
  WriteBool(TEXT("Active"), true);
  WriteNewLine();
  WriteSection(TEXT("TextIconXPButton"));
  WriteInstallPath(TEXT("Command"), installDir, TEXT("PelmoraConfig.exe"));
  WriteInstallPath(TEXT("Icon"), installDir, TEXT("Icons\\PM.ico"));
  WriteString(TEXT("Text"), german ? TEXT("Konfig") : TEXT("Config"));
  WriteNewLine();
  WriteSection(TEXT("TextIconXPButton"));
  WriteString(TEXT("Command"), TEXT("fexplore.exe"));
  WriteInstallPath(TEXT("Icon"), installDir, TEXT("Icons\\Folder.ico"));
  WriteString(TEXT("Text"), TEXT("Explorer"));
  WriteNewLine();
  WriteSection(TEXT("TextIconXPButton"));
  WriteString(TEXT("Command"), TEXT("tmail.exe"));
  WriteInstallPath(TEXT("Icon"), installDir, TEXT("Icons\\Mail.ico"));
  WriteString(TEXT("Text"), TEXT("SMS"));
  // The shortcut's path contains localized folder and file names, known here for two languages
  // only. Any other language gets the launcher without this button, and the English label on the
  // first one.
  if (german || english) {
    WriteNewLine();
    WriteSection(TEXT("TextIconXPButton"));
    WriteString(TEXT("Command"), german ? TEXT("\\Windows\\Startmen\u00FC\\Kontakte.lnk")
                                        : TEXT("\\Windows\\Start Menu\\Contacts.lnk"));
    WriteString(TEXT("Text"), german ? TEXT("Kontakte") : TEXT("Contacts"));
    WriteInstallPath(TEXT("Icon"), installDir, TEXT("Icons\\Users.ico"));
  }
}

// Returns no result: if the programs folder cannot be found or listed, the file simply ends after
// the fixed tabs and is still closed and kept.
void PMIniWriter::WriteProgramTabs(LPCWSTR installDir, int scale) {
  WCHAR folder[kPathCapacity] = {};
  if (!SHGetSpecialFolderPath(nullptr, folder, CSIDL_PROGRAMS, FALSE) || folder[0] == 0) {
    MessageBox(nullptr, SetupString(kNoProgramsFolder), SetupString(kNoProgramsFolderCaption),
               MB_OK | MB_SETFOREGROUND | MB_TOPMOST);
    return;
  }
  WCHAR pattern[kPathCapacity];
  CombinePath(folder, TEXT("*.*"), pattern);
  WIN32_FIND_DATA entry;
  HANDLE find = FindFirstFile(pattern, &entry);
  if (find == INVALID_HANDLE_VALUE) return;

  int tabs = 0;
  int onTab = 0;
  do {
    // Subfolders are passed over, not searched. In a do-while loop continue jumps to the
    // condition, so FindNextFile still advances.
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // True for the first file and again after eight, so a tab is started only when there is a
    // program to put on it. With 17 programs the tabs #1 and #2 hold eight each and #3 holds one.
    if (onTab % kProgramsPerTab == 0) {
      WriteNewLine();
      WriteNewLine();
      WriteSection(TEXT("IconField"));
      WriteInt(TEXT("dx"), 8 * scale);
      WriteNewLine();
      WriteSection(TEXT("Page"));
      WCHAR title[16];
      // Numbering starts at 1 through the pre-increment. Sixteen characters hold the sign, the ten
      // digits of the largest int and the terminator.
      wnsprintf(title, 16, TEXT("#%d"), ++tabs);
      WriteString(TEXT("Title"), title);
      WriteInstallPath(TEXT("Icon"), installDir, TEXT("Icons\\App.ico"));
      onTab = 0;
    }
    WCHAR program[kPathCapacity];
    wnsprintf(program, kPathCapacity, TEXT("%s\\%s"), folder, entry.cFileName);
    WriteNewLine();
    WriteSection(TEXT("IconButton"));
    WriteString(TEXT("Command"), program);
    WriteString(TEXT("ExeFile"), program);
    ++onTab;
  } while (FindNextFile(find, &entry));
  FindClose(find);
}
