// What the tab and item editor pages share: making a page for a TabDialog,
// the state each page window owns, the dialog a page sits in, questions and
// messages from the string table, and the program's file picker.
#pragma once

#include <memory>

#include "config/file_picker.h"
#include "platform/base/types.h"
#include "platform/ui/dialog.h"

class TabDialog;

// Makes the page from `templateId` with `object` as its creation parameter
// and adds it under `caption`; a page that cannot be made is left out.
void AddEditorPage(TabDialog& dialog, const WCHAR* caption, int templateId, DLGPROC proc,
                   void* object);
void AddEditorPage(TabDialog& dialog, UINT captionId, int templateId, DLGPROC proc, void* object);

// The dialog a page sits in: its first ancestor that is not a child window.
HWND EnclosingDialog(HWND page);

// A page window owns one state object from WM_INITDIALOG to WM_DESTROY, so
// that no page outlives what it points at, and two pages never share one.
template <typename State>
State* PageState(HWND page) {
  return reinterpret_cast<State*>(GetWindowLongPtr(page, DWLP_USER));
}
template <typename State>
State& AttachPageState(HWND page, std::unique_ptr<State> state) {
  State& attached = *state;
  SetWindowLongPtr(page, DWLP_USER, reinterpret_cast<LONG_PTR>(state.release()));
  return attached;
}
template <typename State>
std::unique_ptr<State> DetachPageState(HWND page) {
  State* state = PageState<State>(page);
  SetWindowLongPtr(page, DWLP_USER, 0);
  return std::unique_ptr<State>(state);
}

// The answer of a message box owned by the page's dialog, with text and
// caption from the string table.
int AskUser(HWND page, UINT text, UINT caption, UINT flags);

// An edit's text, cut to MAX_PATH - 1 characters.
struct EditText {
  EditText(HWND page, int id);
  bool IsEmpty() const { return text[0] == 0; }
  WCHAR text[MAX_PATH] = {};
};

// The picker of one page kind: its request and its last-path buffer live
// for the whole run, so the next use starts in the folder of the last one.
struct PickerSlot {
  // Fills an empty buffer with `start` (or "\" without one) and makes
  // `page` the owner.
  void Prepare(HWND page, HINSTANCE instance, const WCHAR* start);
  // Runs the picker with the filter; the chosen path is then in `path`.
  bool Choose(const WCHAR* filter);

  FileRequest request;
  WCHAR path[MAX_PATH] = {};
};

// The program's module, whose templates and strings the pages use.
HINSTANCE PageInstance(HWND page);

// Whether a window is a check box or radio button that is ticked.
bool IsTicked(HWND page, int id);
void SetTicked(HWND page, int id, bool ticked);
void EnableControl(HWND page, int id, bool enable);
