/*
 * Makes editor pages, finds the top window that message boxes belong to, and wraps the reading and
 * setting of page controls. A page is created without a parent, and its creation parameter reaches
 * the page procedure in WM_INITDIALOG, before the TabDialog is given the window. A PickerSlot has
 * to be prepared before it chooses, since Prepare supplies the owner and the module.
 */
#include "config/editor_page_support.h"

#include "config/config_strings.h"
#include "config/tab_dialog.h"
#include "model/string_module.h"
#include "model/values.h"
#include "platform/ui/messagebox.h"

void AddEditorPage(TabDialog& dialog, const WCHAR* caption, int templateId, DLGPROC proc,
                   void* object) {
  HWND page = CreateDialogParam(dialog.Instance(), MAKEINTRESOURCE(templateId), nullptr, proc,
                                reinterpret_cast<LPARAM>(object));
  if (page != nullptr) dialog.AddPage(caption, page);
}

void AddEditorPage(TabDialog& dialog, UINT captionId, int templateId, DLGPROC proc, void* object) {
  AddEditorPage(dialog, ConfigString(captionId), templateId, proc, object);
}

HWND EnclosingDialog(HWND page) {
  HWND window = page;
  // Stops at the first window without WS_CHILD, which may be `page` itself, or at null when the
  // parents run out.
  while (window != nullptr &&
         (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & WS_CHILD) != 0) {
    window = GetParent(window);
  }
  return window;
}

int AskUser(HWND page, UINT text, UINT caption, UINT flags) {
  return MessageBox(EnclosingDialog(page), ConfigString(text), ConfigString(caption), flags);
}

EditText::EditText(HWND page, int id) { GetDlgItemText(page, id, text, MAX_PATH); }

void PickerSlot::Prepare(HWND page, HINSTANCE instance, const WCHAR* start) {
  // A path left by an earlier use wins over `start`.
  if (path[0] == 0) {
    CopyString(start != nullptr && start[0] != 0 ? start : TEXT("\\"), path, MAX_PATH);
  }
  request.owner = page;
  request.instance = instance;
  request.file = path;
}

bool PickerSlot::Choose(const WCHAR* filter) {
  request.filter = filter;
  // Points into this object, so a copied slot must not keep the source's buffer.
  request.file = path;
  return ChooseFile(request);
}

HINSTANCE PageInstance(HWND page) {
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtr(page, GWLP_HINSTANCE));
  // The program's module also holds the string table.
  return instance != nullptr ? instance : StringModule();
}

// The third state of a three-state box counts as not ticked.
bool IsTicked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

void SetTicked(HWND page, int id, bool ticked) {
  CheckDlgButton(page, id, ticked ? BST_CHECKED : BST_UNCHECKED);
}

void EnableControl(HWND page, int id, bool enable) {
  EnableWindow(GetDlgItem(page, id), enable ? TRUE : FALSE);
}
