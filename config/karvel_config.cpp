#include "config/karvel_config.h"

#include "config/config_strings.h"
#include "config/main_pages.h"
#include "config/resource.h"
#include "config/tab_adapters.h"
#include "config/title_page_adapter.h"
#include "config/today_windows.h"
#include "config/writers/configuration_writer.h"
#include "config/writers/relative_path.h"
#include "model/paths.h"
#include "model/values.h"
#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/today/today.h"
#include "platform/ui/messagebox.h"

namespace {

KarvelConfig* mainPageOwner = nullptr;

constexpr const WCHAR* kConfigurationFile = TEXT("Pelmora.ini");
constexpr int kMessageCapacity = 1024;
constexpr int kReasonCapacity = 128;
// The writer's temporary file is the target's name with this behind it.
constexpr int kTemporarySuffixLength = 4;

void DescribeError(DWORD error, WCHAR* reason) {
  UINT id = 0;
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      id = error == ERROR_ACCESS_DENIED ? IDS_REASON_ACCESS_DENIED : IDS_REASON_IN_USE;
      break;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
      id = IDS_REASON_NO_FOLDER;
      break;
    case ERROR_DISK_FULL:
      id = IDS_REASON_DISK_FULL;
      break;
    case ERROR_WRITE_FAULT:
      id = IDS_REASON_WRITE_FAULT;
      break;
    default:
      wsprintf(reason, ConfigString(IDS_REASON_OTHER), error);
      return;
  }
  CopyString(ConfigString(id), reason, kReasonCapacity);
}

// The file is there and not empty, whether or not it could be read.
bool HoldsBytes(const WCHAR* path) {
  WIN32_FIND_DATA found{};
  HANDLE find = FindFirstFile(path, &found);
  if (find == INVALID_HANDLE_VALUE) return false;
  FindClose(find);
  return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         (found.nFileSizeLow != 0 || found.nFileSizeHigh != 0);
}

}  // namespace

KarvelConfig* MainPageOwner() { return mainPageOwner; }

INT_PTR DispatchMainPage(MainPageHandler handler, HWND page, UINT message, WPARAM wParam,
                         LPARAM lParam) {
  if (message == WM_INITDIALOG && mainPageOwner == nullptr) {
    mainPageOwner = reinterpret_cast<KarvelConfig*>(lParam);
  }
  if (mainPageOwner == nullptr) return 0;
  return handler(*mainPageOwner, page, message, wParam, lParam);
}

int ConfigurationFilePath(HINSTANCE instance, WCHAR* path) {
  return ModuleFilePath(instance, kConfigurationFile, path);
}

KarvelConfig::KarvelConfig(HINSTANCE instance) : TabDialog(instance, TEXT("Pelmora")) {}

KarvelConfig::~KarvelConfig() {
  // The pages' own clean-up still finds the owner.
  for (Page& page : dialogPages) {
    if (page.window != nullptr) DestroyWindow(page.window);
    page.window = nullptr;
  }
  if (mainPageOwner == this) mainPageOwner = nullptr;
}

bool KarvelConfig::Load(HINSTANCE module) {
  for (bool& isDefault : colorIsDefault) isDefault = true;
  newPageKind = TEXT("IconField");
  const bool loaded = KarvelData::Load(module);
  // The plug-in opens on the last page an Active = yes named, also when a
  // later Active = no of the same page followed; the tabs' own SetActive
  // took that "no" back as the editor's would, and OK would lose the start.
  if (TitlePageAdapter* start = AsTabAdapter(startPage)) start->SetOpenOnStart(true);
  WCHAR path[kPathCapacity] = {};
  // A read that failed half-way leaves a model of part of the file; saving
  // it would lose the rest as surely as saving defaults would lose it all.
  fileUnread =
      ReadFailed() || (!loaded && ConfigurationFilePath(module, path) != 0 && HoldsBytes(path));
  // The command fields measure their items here and keep every one.
  for (const auto& page : pages) page->AsTitlePage()->Prepare();
  return loaded;
}

std::unique_ptr<LoadablePage> KarvelConfig::CreatePage(const WCHAR* name, int nameLength) {
  // Every tab is editable; the model is host and provider of each.
  std::unique_ptr<TitlePageAdapter> tab = CreateTabAdapter(name, nameLength, *this, *this);
  if (tab) pageToken = PageKindToken(tab->Kind());
  return tab;
}

void KarvelConfig::SetColor(int index, COLORREF color) {
  KarvelData::SetColor(index, color);
  if (index >= 0 && index < kColorCount) colorIsDefault[index] = false;
}

COLORREF KarvelConfig::AskTodayColor(WPARAM which, COLORREF fallback) {
  HWND desktop = FindTodayDesktop();
  HWND worker = desktop != nullptr ? FindDescendantByClass(desktop, TEXT("Worker")) : nullptr;
  if (worker == nullptr) return fallback;
  return static_cast<COLORREF>(SendMessage(worker, TODAYM_GETCOLOR, which, 0));
}

COLORREF KarvelConfig::GetDefaultTextColor() {
  return AskTodayColor(TODAYCOLOR_TEXT, KarvelData::GetDefaultTextColor());
}

COLORREF KarvelConfig::GetDefaultBackColor() {
  return AskTodayColor(TODAYCOLOR_BACKGROUND, KarvelData::GetDefaultBackColor());
}

bool KarvelConfig::OnOK() {
  TabDialog::OnOK();
  // The user was told at the start that the file could not be read; what
  // it holds is still theirs until they agree to lose it.
  if (fileUnread && !ConfirmReplacingUnreadFile()) return false;
  if (!SaveFile()) return false;
  fileUnread = false;
  return true;
}

bool KarvelConfig::ConfirmLeavingOut(const WCHAR* path) {
  WCHAR message[kMessageCapacity] = {};
  wsprintf(message, ConfigString(IDS_LINES_LEFT_OUT), path, RefusedLines());
  return MessageBox(Window(), message, ConfigString(IDS_LINES_LEFT_OUT_CAPTION),
                    MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

bool KarvelConfig::ConfirmReplacingUnreadFile() {
  WCHAR path[kPathCapacity] = {};
  ConfigurationFilePath(instance, path);
  WCHAR message[kMessageCapacity] = {};
  wsprintf(message, ConfigString(IDS_REPLACE_UNREAD), path);
  return MessageBox(Window(), message, ConfigString(IDS_REPLACE_UNREAD_CAPTION),
                    MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

bool KarvelConfig::OnCancel() {
  if (MessageBox(Window(), ConfigString(IDS_QUIT_QUESTION), ConfigString(IDS_QUIT_CAPTION),
                 MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return false;
  }
  return TabDialog::OnCancel();
}

bool KarvelConfig::SaveFile() {
  WCHAR path[kPathCapacity] = {};
  const int length = ConfigurationFilePath(instance, path);
  WCHAR reason[kReasonCapacity] = {};
  bool saved = false;
  if (length == 0 || length + kTemporarySuffixLength >= kPathCapacity) {
    CopyString(ConfigString(IDS_REASON_PATH_TOO_LONG), reason, kReasonCapacity);
  } else if (!Open(path)) {
    DescribeError(GetLastError(), reason);
  } else {
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    SaveSettings();
    SetCursor(previous);
    // A value too long for a line of the file (or with a line break in it)
    // would be missing from the file without a word.
    if (RefusedLines() > 0 && !ConfirmLeavingOut(path)) {
      Abandon();
      return false;
    }
    saved = Close();
    if (!saved) DescribeError(GetLastError(), reason);
  }
  if (saved) return true;
  WCHAR message[kMessageCapacity] = {};
  wsprintf(message, ConfigString(IDS_SAVE_FAILED), path, reason);
  MessageBox(Window(), message, ConfigString(IDS_SAVE_FAILED_CAPTION), MB_OK | MB_ICONERROR);
  return false;
}

void KarvelConfig::SaveSettings() {
  SettingsWriteOptions options;
  for (int i = 0; i < kColorCount; ++i) options.colorIsDefault[i] = colorIsDefault[i];
  WCHAR folder[kPathCapacity] = {};
  WCHAR selectionIcon[kPathCapacity] = {};
  if (selectionIconPath && selectionIconRelative &&
      ModuleFilePath(instance, TEXT(""), folder) != 0) {
    MakeRelativePath(folder, selectionIconPath.get(), selectionIcon);
    options.selectionIcon = selectionIcon;
  }
  WriteConfiguration(*this, *this, options);
}

void KarvelConfig::AddMainPages() {
  const struct {
    UINT caption;
    int templateId;
    DLGPROC proc;
  } kMainPages[] = {
      {IDS_TAB_TABS, IDD_TABS_PAGE, TabsPageProc},
      {IDS_TAB_DISPLAY, IDD_DISPLAY_PAGE, DisplayPageProc},
      {IDS_TAB_ANIMATION, IDD_ANIMATION_PAGE, AnimationPageProc},
      {IDS_TAB_HEADERS, IDD_HEADERS_PAGE, HeadersPageProc},
      {IDS_TAB_BEHAVIOR, IDD_BEHAVIOR_PAGE, BehaviorPageProc},
      {IDS_TAB_FONT, IDD_FONT_PAGE, FontPageProc},
      {IDS_TAB_ICON_OPTIONS, IDD_ICON_OPTIONS_PAGE, IconOptionsPageProc},
  };
  for (const auto& page : kMainPages) {
    HWND window = CreateDialogParam(instance, MAKEINTRESOURCE(page.templateId), nullptr, page.proc,
                                    reinterpret_cast<LPARAM>(this));
    if (window != nullptr) AddPage(ConfigString(page.caption), window);
  }
}
