// The "Text" page: a caption.
#include "config/editor_page_support.h"
#include "config/editor_pages.h"
#include "config/editor_resource.h"
#include "config/editor_strings.h"
#include "config/part_adapters.h"
#include "config/tab_dialog.h"

namespace {

// The page needs no state of its own: the adapter's pointer, given at creation, is kept in
// DWLP_USER and not owned. The model changes only on WM_PAGE_APPLY, so typing alone alters
// nothing.
INT_PTR CALLBACK TextPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto& text = *reinterpret_cast<StaticTextAdapter*>(lParam);
      SetWindowLongPtr(page, DWLP_USER, lParam);
      if (text.Buffer() != nullptr) SetDlgItemText(page, IDC_TEXT_TEXT, text.Buffer());
      return TRUE;
    }
    case WM_PAGE_APPLY: {
      auto* text = reinterpret_cast<StaticTextAdapter*>(GetWindowLongPtr(page, DWLP_USER));
      // Null until WM_INITDIALOG has stored the pointer.
      if (text == nullptr) return FALSE;
      const EditText typed(page, IDC_TEXT_TEXT);
      text->SetText(typed.text);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

void AddTextPage(TabDialog& dialog, StaticTextAdapter& text) {
  AddEditorPage(dialog, IDS_PAGE_TEXT, IDD_TEXT_PAGE, TextPageProc, &text);
}
