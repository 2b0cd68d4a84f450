/*
 * Lets the user pick the kind of a new tab or item with a single button press. Both pages share
 * one dialog procedure, driven by a table that pairs each button with a section name. The press
 * stores the name through the caller's pointer and then ends the enclosing dialog as OK would, so
 * the caller reads the kind once the dialog has returned IDOK.
 */
#include "config/new_tab_page.h"

#include "config/editor_page_support.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "model/values.h"
#include "platform/text/text.h"
#include "platform/window/window.h"

namespace {

// The names are string literals, so a pointer stored from here stays valid after the dialog is
// gone.
struct Choice {
  int button;
  const WCHAR* kind;
};

constexpr Choice kTabChoices[] = {
    {IDC_NEW_TAB_FIELD, TEXT("IconField")},
    {IDC_NEW_TAB_PLUGIN, TEXT("TodayPlugIn")},
    {IDC_NEW_TAB_COMBINED, TEXT("MultiPage")},
};

constexpr Choice kItemChoices[] = {
    {IDC_NEW_ICON_XP, TEXT("IconXPButton")},
    {IDC_NEW_TEXT_ICON_XP, TEXT("TextIconXPButton")},
    {IDC_NEW_ICON, TEXT("IconButton")},
    {IDC_NEW_TEXT_ICON, TEXT("TextIconButton")},
    {IDC_NEW_TEXT, TEXT("TextButton")},
    {IDC_NEW_CLOCK, TEXT("AnalogClock")},
    {IDC_NEW_BATTERY, TEXT("BatteryTextIconXPButton")},
    {IDC_NEW_SEPARATOR, TEXT("Separator")},
    {IDC_NEW_DISTANCE, TEXT("Distance")},
};

// `kind` points at the caller's variable, which is read for the default and overwritten by a
// press; it must outlive the page.
struct ChoiceRequest {
  const WCHAR** kind;
  const Choice* choices;
  int count;
  bool combinedAllowed;
};

INT_PTR CALLBACK ChoicePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // Copied, because lParam points at a local variable of the function that added the page.
      auto& request = AttachPageState(
          page, std::make_unique<ChoiceRequest>(*reinterpret_cast<ChoiceRequest*>(lParam)));
      for (int i = 0; i < request.count; ++i) {
        const Choice& choice = request.choices[i];
        // Compares text, not addresses. A present kind of "Distance" marks the IDC_NEW_DISTANCE
        // button as the default.
        if (lstrcmp(choice.kind, *request.kind) == 0) {
          SendDlgItemMessage(page, choice.button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        }
      }
      if (!request.combinedAllowed) EnableControl(page, IDC_NEW_TAB_COMBINED, false);
      return TRUE;
    }
    case WM_COMMAND: {
      auto* request = PageState<ChoiceRequest>(page);
      if (request == nullptr || HIWORD(wParam) != BN_CLICKED) return FALSE;
      for (int i = 0; i < request->count; ++i) {
        const Choice& choice = request->choices[i];
        if (choice.button != LOWORD(wParam)) continue;
        *request->kind = choice.kind;
        // Sent after the kind is stored, so the choice is in place when the dialog closes.
        SendMessage(EnclosingDialog(page), WM_COMMAND, IDOK, 0);
        return TRUE;
      }
      return FALSE;
    }
    case WM_DESTROY:
      DetachPageState<ChoiceRequest>(page);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void AddNewTabPage(TabDialog& dialog, const WCHAR** kind, bool combinedAllowed) {
  // The count must match the table's length, as the loops rely on it alone.
  ChoiceRequest request{kind, kTabChoices, 3, combinedAllowed};
  AddEditorPage(dialog, IDS_PAGE_NEW_TAB, IDD_NEW_TAB, ChoicePageProc, &request);
}

void AddNewItemPage(TabDialog& dialog, const WCHAR** kind) {
  // Passing true keeps the page from trying to disable the combined-tab button, which belongs to
  // the other choice table.
  ChoiceRequest request{kind, kItemChoices, 9, true};
  AddEditorPage(dialog, IDS_PAGE_NEW_ITEM, IDD_NEW_ITEM, ChoicePageProc, &request);
}
