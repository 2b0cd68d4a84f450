// The controller's timers and its context menu.
#include <memory>

#include "model/paths.h"
#include "model/string_module.h"
#include "platform/files/files.h"
#include "platform/modules/modules.h"
#include "platform/shell/shell.h"
#include "platform/ui/menu.h"
#include "platform/ui/messagebox.h"
#include "platform/window/window.h"
#include "plugin/karvel.h"
#include "plugin/plugin_strings.h"

namespace {

// Thread-less timers carry no object; the library has exactly one
// controller, which this names.
Karvel* returnTimerOwner = nullptr;

// Values start at 1 because TrackPopupMenuEx returns 0 when the menu is dismissed without a
// choice.
enum MenuCommand : UINT_PTR {
  kCommandReload = 1,
  kCommandMinimize = 2,
  kCommandSettings = 3,
  kCommandAbout = 4,
};

// Lets a unique_ptr own the menu, so it is destroyed on every way out of ShowContextMenu.
struct MenuDeleter {
  void operator()(HMENU__* menu) const { DestroyMenu(menu); }
};

// Texts longer than 127 characters are cut; the zeroed buffer leaves an empty entry if the string
// cannot be loaded.
void AppendString(HMENU menu, UINT flags, UINT_PTR command, UINT stringId) {
  WCHAR text[128] = {};
  LoadString(StringModule(), stringId, text, 128);
  AppendMenu(menu, MF_STRING | flags, command, text);
}

void StartSettingsProgram(HINSTANCE module) {
  WCHAR path[kPathCapacity] = {};
  if (ModuleFilePath(module, TEXT("PelmoraConfig.exe"), path) == 0) return;
  SHELLEXECUTEINFO info{};
  info.cbSize = sizeof(info);
  // This flag makes the shell hand back a process handle, which must be closed below. Closing it
  // does not end the program.
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpFile = path;
  info.nShow = SW_SHOW;
  if (ShellExecuteEx(&info) && info.hProcess) CloseHandle(info.hProcess);
}

}  // namespace

// Clearing the id makes repeated calls harmless and lets OnReturnTimer ignore a message from a
// timer already stopped.
void Karvel::KillReturnTimer() {
  if (returnTimer != 0) ::KillTimer(nullptr, returnTimer);
  returnTimer = 0;
}

void Karvel::RestartReturnTimer() {
  if (ReturnStartPage == 0) return;
  // Stopped before the tests below, so no old timer keeps running once the start page is open or
  // the page holds the selection.
  KillReturnTimer();
  if (currentPage == startPage) return;
  if (currentPage && currentPage->HasSelection()) return;
  returnTimerOwner = this;
  returnTimer = ::SetTimer(nullptr, 0, static_cast<UINT>(ReturnStartPage), &Karvel::OnReturnTimer);
}

// Works as a one-shot: the timer is stopped first, and the restart inside SwitchPage sets none
// because the start page is then open. Without a start page, the switch closes the open page.
void CALLBACK Karvel::OnReturnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  Karvel* self = returnTimerOwner;
  if (!self || id != self->returnTimer) return;
  self->KillReturnTimer();
  self->SwitchPage(self->startPage, kAnimationNone, 0);
}

void Karvel::ShowContextMenu(int x, int y) {
  std::unique_ptr<HMENU__, MenuDeleter> menu(CreatePopupMenu());
  if (!menu) return;
  AppendString(menu.get(), 0, kCommandSettings, IDS_MENU_SETTINGS);
  AppendString(menu.get(), 0, kCommandReload, IDS_MENU_RELOAD);
  AppendMenu(menu.get(), MF_SEPARATOR, 0, nullptr);
  // With Minimize on the height already follows the content.
  AppendString(menu.get(), Minimize ? MF_GRAYED : 0, kCommandMinimize, IDS_MENU_MINIMIZE);
  AppendMenu(menu.get(), MF_SEPARATOR, 0, nullptr);
  AppendString(menu.get(), 0, kCommandAbout, IDS_MENU_ABOUT);

  // The press is in client coordinates, while the menu is placed in screen coordinates.
  POINT at{x, y};
  ::ClientToScreen(GetWindow(), &at);
  // TPM_RETURNCMD delivers the choice as the result instead of as a WM_COMMAND message; a
  // dismissed menu gives 0 and falls to the default case.
  const UINT_PTR command = static_cast<UINT_PTR>(TrackPopupMenuEx(
      menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, at.x, at.y, GetWindow(), nullptr));
  switch (command) {
    case kCommandReload:
      // Unlike OnCommand, this does not shrink the item afterwards; the user has a separate entry
      // for that.
      Load(instance);
      break;
    case kCommandMinimize:
      MinimizeHeight();
      break;
    case kCommandSettings:
      StartSettingsProgram(instance);
      break;
    case kCommandAbout: {
      WCHAR text[256] = {};
      WCHAR caption[64] = {};
      LoadString(StringModule(), IDS_ABOUT_TEXT, text, 256);
      LoadString(StringModule(), IDS_ABOUT_CAPTION, caption, 64);
      MessageBox(GetWindow(), text, caption, MB_ICONINFORMATION);
      break;
    }
    default:
      break;
  }
}
