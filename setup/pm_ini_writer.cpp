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
  int shorter = std::min(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  return std::max(1, shorter / 240);
}

constexpr int kProgramsPerTab = 8;

}  // namespace

bool PMIniWriter::WriteDefaultFile(LPCWSTR installDir, HWND owner) {
  wrote = false;
  if (installDir == nullptr || installDir[0] == 0) return false;

  WCHAR fileName[kPathCapacity];
  CombinePath(installDir, u"Pelmora.ini", fileName);
  if (GetFileAttributes(fileName) != INVALID_FILE_ATTRIBUTES &&
      MessageBox(owner, SetupString(kReplaceQuestion), SetupString(kReplaceCaption),
                 MB_YESNO | MB_ICONQUESTION) == IDNO) {
    return true;
  }
  if (!Open(fileName)) return false;

  int scale = ScreenScale();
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

void PMIniWriter::WriteFieldStart(LPCWSTR installDir, LPCWSTR icon) {
  WriteSection(u"IconField");
  WriteBool(u"MaximizeItems", true);
  WriteInt(u"PushOffset", 0);
  WriteInt(u"SelectionMargin", 8);
  WriteNewLine();
  WriteSection(u"Page");
  WriteInstallPath(u"Icon", installDir, icon);
}

void PMIniWriter::WriteFixedPart(LPCWSTR installDir, int scale, WORD language) {
  WriteSettings(scale);
  WriteMessagingTab(installDir, scale);
  WriteClockTab(installDir);
  WriteLauncherTab(installDir, language);
}

void PMIniWriter::WriteSettings(int scale) {
  WriteSection(u"Settings");
  WriteInt(u"HeightTitle", 26 * scale);
  WriteInt(u"VisibleTitles", 5);
  WriteBool(u"Minimize", false);
  WriteInt(u"FontSize", 14 * scale);
  WriteInt(u"SlidePercentHorizontal", 10);
  WriteInt(u"AlphaNormal", 60);
  WriteString(u"SlideAnimation", u"Cube");
  WriteString(u"SelectionIcon", u"Icons\\Frame.ico");
  WriteBool(u"InactiveTitleTransparent", true);
  WriteNewLine();
  WriteSection(u"NormalIconAttributes");
  WriteInt(u"Size", 32 * scale);
  WriteNewLine();
  WriteSection(u"PushedIconAttributes");
  WriteInt(u"Size", 48 * scale);
  WriteInt(u"Scale", 120);
  WriteNewLine();
  WriteNewLine();
}

// First tab: the messaging Today item, hosted.
void PMIniWriter::WriteMessagingTab(LPCWSTR installDir, int scale) {
  WriteSection(u"TodayPlugIn");
  WriteString(u"PlugIn", u"\"Messaging\"");
  WriteNewLine();
  WriteSection(u"Page");
  WriteInstallPath(u"Icon", installDir, u"Icons\\Mail.ico");
  WriteInt(u"vMargin", 8 * scale);
  WriteInt(u"hMargin", 8 * scale);
  WriteNewLine();
  WriteNewLine();
}

// Second tab: an analog clock that opens the clock settings.
void PMIniWriter::WriteClockTab(LPCWSTR installDir) {
  WriteFieldStart(installDir, u"Icons\\Clock.ico");
  WriteNewLine();
  WriteSection(u"AnalogClock");
  WriteInt(u"Width", 64);
  WriteInt(u"Height", 64);
  WriteString(u"Command", u"\"ctlpnl.exe\" cplmain.cpl 16 1");
  WriteInstallPath(u"BackgroundIcon", installDir, u"Icons\\Clock.ico");
  WriteInt(u"HourWidth", 2);
  WriteNewLine();
  WriteNewLine();
}

// Third tab: the launcher, opened at start.
void PMIniWriter::WriteLauncherTab(LPCWSTR installDir, WORD language) {
  const bool german = language == LANG_GERMAN;
  const bool english = language == LANG_ENGLISH;
  WriteFieldStart(installDir, u"Icons\\PM.ico");
  WriteBool(u"Active", true);
  WriteNewLine();
  WriteSection(u"TextIconXPButton");
  WriteInstallPath(u"Command", installDir, u"PelmoraConfig.exe");
  WriteInstallPath(u"Icon", installDir, u"Icons\\PM.ico");
  WriteString(u"Text", german ? u"Konfig" : u"Config");
  WriteNewLine();
  WriteSection(u"TextIconXPButton");
  WriteString(u"Command", u"fexplore.exe");
  WriteInstallPath(u"Icon", installDir, u"Icons\\Folder.ico");
  WriteString(u"Text", u"Explorer");
  WriteNewLine();
  WriteSection(u"TextIconXPButton");
  WriteString(u"Command", u"tmail.exe");
  WriteInstallPath(u"Icon", installDir, u"Icons\\Mail.ico");
  WriteString(u"Text", u"SMS");
  if (german || english) {
    WriteNewLine();
    WriteSection(u"TextIconXPButton");
    WriteString(u"Command", german ? u"\\Windows\\Startmen\u00FC\\Kontakte.lnk"
                                   : u"\\Windows\\Start Menu\\Contacts.lnk");
    WriteString(u"Text", german ? u"Kontakte" : u"Contacts");
    WriteInstallPath(u"Icon", installDir, u"Icons\\Users.ico");
  }
}

void PMIniWriter::WriteProgramTabs(LPCWSTR installDir, int scale) {
  WCHAR folder[kPathCapacity] = {};
  if (!SHGetSpecialFolderPath(nullptr, folder, CSIDL_PROGRAMS, FALSE) || folder[0] == 0) {
    MessageBox(nullptr, SetupString(kNoProgramsFolder), SetupString(kNoProgramsFolderCaption),
               MB_OK | MB_SETFOREGROUND | MB_TOPMOST);
    return;
  }
  WCHAR pattern[kPathCapacity];
  CombinePath(folder, u"*.*", pattern);
  WIN32_FIND_DATA entry;
  HANDLE find = FindFirstFile(pattern, &entry);
  if (find == INVALID_HANDLE_VALUE) return;

  UINT tabs = 0;
  int onTab = 0;
  do {
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    if (onTab % kProgramsPerTab == 0) {
      WriteNewLine();
      WriteNewLine();
      WriteSection(u"IconField");
      WriteInt(u"dx", 8 * scale);
      WriteNewLine();
      WriteSection(u"Page");
      WCHAR title[16];
      wnsprintf(title, 16, u"#%u", ++tabs);
      WriteString(u"Title", title);
      WriteInstallPath(u"Icon", installDir, u"Icons\\App.ico");
      onTab = 0;
    }
    WCHAR program[kPathCapacity];
    wnsprintf(program, kPathCapacity, u"%s\\%s", folder, entry.cFileName);
    WriteNewLine();
    WriteSection(u"IconButton");
    WriteString(u"Command", program);
    WriteString(u"ExeFile", program);
    ++onTab;
  } while (FindNextFile(find, &entry));
  FindClose(find);
}
