/*
 * Runs a modal dialog with two lists, the subfolders and the files of one folder. ChooseFile keeps
 * a Picker on its stack for as long as the dialog runs, and the procedure reaches it through
 * DWLP_USER. Moving to another folder changes the Picker's folder text, from which FillLists then
 * builds both lists again. That text is expected to end in a separator, so that names can be
 * appended directly. List entries own their icons through the item data, so the icons have to be
 * destroyed before a list is emptied or goes away.
 */
#include "config/file_picker.h"

#include "config/config_strings.h"
#include "config/resource.h"
#include "config/tab_dialog.h"
#include "model/paths.h"
#include "model/values.h"
#include "platform/files/files.h"
#include "platform/gdi/gdi.h"
#include "platform/shell/shell.h"
#include "platform/text/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messagebox.h"

namespace {

// Both the text shown and the mark by which OnFolderChosen knows that the user wants to go up.
constexpr WCHAR kUp[] = TEXT("..");

// `folder` is a working copy; the caller's buffer is written when a file is chosen or the picker
// is cancelled.
struct Picker {
  FileRequest* request;
  WCHAR folder[kPathCapacity];
};

// Folds A to Z alone; other letters, such as umlauts, have to match exactly.
WCHAR Lower(WCHAR c) {
  return c >= TEXT('A') && c <= TEXT('Z') ? static_cast<WCHAR>(c - TEXT('A') + TEXT('a')) : c;
}

bool Append(WCHAR* path, const WCHAR* text) {
  const int length = TextLength(path);
  const int extra = TextLength(text);
  // Room is kept for the terminating zero: with a capacity of 260, 259 characters fit and 260 are
  // refused, leaving `path` as it was.
  if (length + extra >= kPathCapacity) return false;
  CopyString(text, path + length, kPathCapacity - length);
  return true;
}

void DestroyEntryIcons(HWND list) {
  const LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT data = SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0);
    if (data != 0 && data != LB_ERR) DestroyIcon(reinterpret_cast<HICON>(data));
    // Clearing the data keeps a later pass from destroying the same icon again, and DrawEntry from
    // using it.
    SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(i), 0);
  }
}

void AddEntry(HWND list, const WCHAR* folder, const WCHAR* name) {
  const LRESULT index = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  // LB_ERR and LB_ERRSPACE are both negative.
  if (index < 0) return;
  WCHAR path[kPathCapacity] = {};
  CopyString(folder, path, kPathCapacity);
  // An entry whose full path does not fit stays in the list without an icon.
  if (!Append(path, name)) return;
  SHFILEINFO info{};
  if (SHGetFileInfo(path, 0, &info, sizeof(info), SHGFI_ICON | SHGFI_SMALLICON) != 0 &&
      info.hIcon != nullptr) {
    // From here the entry owns the icon, and DestroyEntryIcons frees it.
    SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(info.hIcon));
  }
}

void FillLists(HWND dialog, const Picker& picker) {
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  HWND folders = GetDlgItem(dialog, IDC_PICKER_FOLDERS);
  HWND files = GetDlgItem(dialog, IDC_PICKER_FILES);
  for (HWND list : {folders, files}) {
    // Must come before the reset, which discards the item data and with it the only handles to the
    // icons.
    DestroyEntryIcons(list);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
  }
  const WCHAR* folder = picker.folder;
  // The root "\" is one character long and gets no ".." entry; "\Docs\" does.
  if (IsPathSeparator(folder[0]) && TextLength(folder) > 1) {
    SendMessage(folders, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kUp));
  }
  WCHAR pattern[kPathCapacity] = {};
  CopyString(folder, pattern, kPathCapacity);
  WIN32_FIND_DATA found{};
  // "\Docs\" becomes "\Docs\*.*". A pattern that does not fit is treated like a failed search, and
  // no entries are added.
  HANDLE find =
      Append(pattern, TEXT("*.*")) ? FindFirstFile(pattern, &found) : INVALID_HANDLE_VALUE;
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        // Subfolders are listed whatever the filter says, so that the user can still move through
        // them.
        AddEntry(folders, folder, found.cFileName);
      } else if (PassesFilter(found.cFileName, picker.request->filter)) {
        AddEntry(files, folder, found.cFileName);
      }
    } while (FindNextFile(find, &found));
    FindClose(find);
  }
  SetDlgItemText(dialog, IDC_PICKER_PATH, folder);
  SetCursor(previous);
}

// The shell's set-up changes the client size; the controls keep their
// share of it.
void ScaleControls(HWND dialog, const RECT& before, const RECT& after) {
  // Guards the divisions below.
  if (before.right <= 0 || before.bottom <= 0) return;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r{};
    GetWindowRect(child, &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    MapWindowPoints(nullptr, dialog, corners, 2);
    // Edges are scaled rather than sizes, so controls that touched still touch. In a client area
    // widened from 200 to 240, edges at 20 and 100 move to 24 and 120. Multiplying first matters,
    // as 240 / 200 alone would be cut to 1.
    const int left = corners[0].x * after.right / before.right;
    const int top = corners[0].y * after.bottom / before.bottom;
    const int right = corners[1].x * after.right / before.right;
    const int bottom = corners[1].y * after.bottom / before.bottom;
    MoveWindow(child, left, top, right - left, bottom - top, TRUE);
  }
}

void OnInit(HWND dialog, Picker& picker) {
  RECT before{};
  GetClientRect(dialog, &before);
  MakeFullScreenDialog(dialog, picker.request->instance);
  RECT after{};
  GetClientRect(dialog, &after);
  ScaleControls(dialog, before, after);

  CopyString(picker.request->file, picker.folder, kPathCapacity);
  // "\Docs\a.txt" starts the picker in "\Docs\".
  ReduceToFolder(picker.folder);
  SetDlgItemText(dialog, IDC_PICKER_FILTER, picker.request->filter);
  const int icon = GetSystemMetrics(SM_CYSMICON);
  // With small icons 16 high, folder rows become 15 high and file rows 17.
  SendDlgItemMessage(dialog, IDC_PICKER_FOLDERS, LB_SETITEMHEIGHT, 0, icon - 1);
  SendDlgItemMessage(dialog, IDC_PICKER_FILES, LB_SETITEMHEIGHT, 0, icon + 1);
  FillLists(dialog, picker);
}

void DrawEntry(const DRAWITEMSTRUCT& item) {
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // An empty list asks for drawing with item -1; it gets its background and nothing more.
  if (item.itemID == static_cast<UINT>(-1)) return;
  const auto icon = reinterpret_cast<HICON>(item.itemData);
  const int iconSize = GetSystemMetrics(SM_CXSMICON);
  RECT text = item.rcItem;
  text.left += 2;
  if (icon != nullptr) {
    const int height = item.rcItem.bottom - item.rcItem.top;
    const int iconHeight = GetSystemMetrics(SM_CYSMICON);
    // In a row 15 high, (15 - 16) / 2 is cut to 0, so a 16-high icon starts at the row's top edge.
    DrawIconEx(item.hDC, item.rcItem.left + 2, item.rcItem.top + (height - iconHeight) / 2, icon,
               iconSize, iconHeight, 0, nullptr, DI_NORMAL);
    text.left = item.rcItem.left + iconSize + 4;
  }
  WCHAR name[kPathCapacity] = {};
  // LB_GETTEXT is given no buffer size, so the length has to be checked first.
  if (SendMessage(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0) >= kPathCapacity) return;
  SendMessage(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(name));
  const int mode = SetBkMode(item.hDC, TRANSPARENT);
  const COLORREF color =
      SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  DrawText(item.hDC, name, -1, &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SetTextColor(item.hDC, color);
  SetBkMode(item.hDC, mode);
}

// `text` must hold kPathCapacity characters. False means no selection, a text too long for it or
// an empty one.
bool SelectedText(HWND list, WCHAR* text) {
  const LRESULT index = SendMessage(list, LB_GETCURSEL, 0, 0);
  if (index < 0) return false;
  if (SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) >= kPathCapacity)
    return false;
  return SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)) >
         0;
}

void OnFolderChosen(HWND dialog, Picker& picker) {
  WCHAR name[kPathCapacity] = {};
  if (!SelectedText(GetDlgItem(dialog, IDC_PICKER_FOLDERS), name)) return;
  const bool moved =
      lstrcmp(name, kUp) == 0 ? LeaveFolder(picker.folder) : EnterFolder(picker.folder, name);
  // A refused move leaves the folder text unchanged, so the lists still match it.
  if (!moved) {
    MessageBox(dialog, ConfigString(IDS_PATH_TOO_LONG), ConfigString(IDS_ERROR), MB_OK);
    return;
  }
  FillLists(dialog, picker);
}

void OnFileChosen(HWND dialog, Picker& picker) {
  WCHAR name[kPathCapacity] = {};
  if (!SelectedText(GetDlgItem(dialog, IDC_PICKER_FILES), name)) {
    MessageBox(dialog, ConfigString(IDS_SELECT_FILE), ConfigString(IDS_ERROR), MB_OK);
    return;
  }
  WCHAR path[kPathCapacity] = {};
  CopyString(picker.folder, path, kPathCapacity);
  // A cut name would be another file: refuse it rather than choose that.
  if (!Append(path, name)) {
    MessageBox(dialog, ConfigString(IDS_PATH_TOO_LONG), ConfigString(IDS_ERROR), MB_OK);
    return;
  }
  CopyString(path, picker.request->file, kPathCapacity);
  EndDialog(dialog, TRUE);
}

void OnCancel(HWND dialog, Picker& picker) {
  // The folder ends in a separator, so ReduceToFolder keeps it whole when the next run starts from
  // this buffer.
  CopyString(picker.folder, picker.request->file, kPathCapacity);
  EndDialog(dialog, FALSE);
}

// GetKeyState sets the top bit while the button is down, which makes the result negative.
bool ByStylus() { return GetKeyState(VK_LBUTTON) < 0; }

// The folder list has the focus and an entry selected by the keys.
bool FolderUnderTheFocus(HWND dialog) {
  HWND folders = GetDlgItem(dialog, IDC_PICKER_FOLDERS);
  return GetFocus() == folders && SendMessage(folders, LB_GETCURSEL, 0, 0) >= 0;
}

INT_PTR CALLBACK PickerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only WM_INITDIALOG carries the Picker in lParam. Earlier messages, such as WM_SETFONT, find
  // null and are passed over.
  if (message == WM_INITDIALOG) SetWindowLongPtr(dialog, DWLP_USER, lParam);
  auto* picker = reinterpret_cast<Picker*>(GetWindowLongPtr(dialog, DWLP_USER));
  if (picker == nullptr) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, *picker);
      return TRUE;
    case WM_DRAWITEM:
      DrawEntry(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const WORD code = HIWORD(wParam);
      // A tap chooses at once. The navigation keys only move through a
      // list (each step would otherwise take the entry next to the start);
      // the action key then enters the folder or chooses the file.
      if (id == IDC_PICKER_FOLDERS) {
        if (code == LBN_SELCHANGE && ByStylus()) OnFolderChosen(dialog, *picker);
      } else if (id == IDC_PICKER_FILES) {
        if (code == LBN_SELCHANGE && ByStylus()) OnFileChosen(dialog, *picker);
      } else if (id == IDOK && FolderUnderTheFocus(dialog)) {
        // Tested before the general IDOK case, which would look for a selected file although the
        // user is in the folder list.
        OnFolderChosen(dialog, *picker);
      } else if (id == IDOK || id == IDM_OK) {
        OnFileChosen(dialog, *picker);
      } else if (id == IDCANCEL || id == IDM_CANCEL) {
        OnCancel(dialog, *picker);
      } else {
        return FALSE;
      }
      return TRUE;
    }
    case WM_CLOSE:
      OnCancel(dialog, *picker);
      return TRUE;
    case WM_DESTROY:
      // The child lists still exist while their parent handles WM_DESTROY, so their item data can
      // be read.
      DestroyEntryIcons(GetDlgItem(dialog, IDC_PICKER_FOLDERS));
      DestroyEntryIcons(GetDlgItem(dialog, IDC_PICKER_FILES));
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

bool PassesFilter(const WCHAR* name, const WCHAR* filter) {
  if (filter == nullptr || TextLength(filter) < 2) return true;
  // Skips the "*.": "*.ico" leaves "ico", which passes "A.ICO" and also "a.icon", because only the
  // beginning is compared.
  const WCHAR* wanted = filter + 2;
  if (wanted[0] == TEXT('*') && wanted[1] == 0) return true;
  const WCHAR* extension = name;
  for (const WCHAR* c = name; *c != 0; ++c) {
    if (*c == TEXT('.')) extension = c + 1;
  }
  for (; *wanted != 0; ++wanted, ++extension) {
    // A shorter extension such as "ic" fails at its terminating zero, before anything behind it is
    // read.
    if (*extension == 0 || Lower(*extension) != Lower(*wanted)) return false;
  }
  return true;
}

void ReduceToFolder(WCHAR* path) {
  const int length = TextLength(path);
  if (length <= 1 || IsPathSeparator(path[length - 1])) return;
  int cut = length;
  while (cut > 0 && !IsPathSeparator(path[cut - 1])) --cut;
  if (cut == 0) {
    // A bare name has no folder of its own: start at the root.
    CopyString(TEXT("\\"), path, kPathCapacity);
    return;
  }
  // In "\Docs\a.txt" the last separator is at index 5, so `cut` is 6 and "\Docs\" remains.
  path[cut] = 0;
}

bool LeaveFolder(WCHAR* folder) {
  int end = TextLength(folder);
  // Steps over the closing separator so that the search finds the one before it: "\Docs\Pics\"
  // becomes "\Docs\". For "\" nothing is left and the result is false.
  if (end > 0 && IsPathSeparator(folder[end - 1])) --end;
  while (end > 0 && !IsPathSeparator(folder[end - 1])) --end;
  if (end == 0) return false;
  folder[end] = 0;
  return true;
}

bool EnterFolder(WCHAR* folder, const WCHAR* name) {
  const int length = TextLength(folder);
  // The 1 is for the added separator. Checking the whole length first keeps the two appends from
  // stopping halfway with a changed folder.
  if (length + TextLength(name) + 1 >= kPathCapacity) return false;
  Append(folder, name);
  Append(folder, TEXT("\\"));
  return true;
}

bool ChooseFile(FileRequest& request) {
  if (request.file == nullptr) return false;
  Picker picker{&request, {}};
  // DialogBoxParam gives 0 or -1 when the dialog cannot be made, so that counts as no file chosen,
  // just like Cancel.
  return DialogBoxParam(request.instance, MAKEINTRESOURCE(IDD_OPEN_FILE), request.owner, PickerProc,
                        reinterpret_cast<LPARAM>(&picker)) == TRUE;
}
