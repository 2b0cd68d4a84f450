/*
 * Runs the editor and chooser as modal dialogs that live only for the call, and clears the start
 * page before a tab goes.
 */
#include "config/tab_commands.h"

#include "config/editor_page_support.h"
#include "config/editor_strings.h"
#include "config/new_tab_page.h"
#include "config/tab_dialog.h"
#include "model/karvel_data.h"
#include "pages/multi_page.h"
#include "platform/ui/messagebox.h"

INT_PTR RunTabEditor(HWND page, TitlePageAdapter& tab) {
  TabDialog editor(PageInstance(page));
  tab.AddEditorPages(editor);
  // The owner is the dialog round the page, not the page itself, which is only a child window.
  return editor.Run(EnclosingDialog(page));
}

bool ChooseNewTabKind(HWND page, const WCHAR** kind, bool combinedAllowed) {
  TabDialog chooser(PageInstance(page));
  AddNewTabPage(chooser, kind, combinedAllowed);
  return chooser.Run(EnclosingDialog(page)) == IDOK;
}

void ForgetStartPage(KarvelData& model, TitlePage& removed) {
  if (model.StartPage() == &removed) model.SetStartPage(nullptr);
  // Sub-tabs are destroyed along with their combined tab, so each is compared too.
  if (auto* combined = dynamic_cast<MultiPage*>(&removed)) {
    for (const auto& sub : combined->SubPages()) {
      if (model.StartPage() == sub.get()) model.SetStartPage(nullptr);
    }
  }
}

void ShowSelectTab(HWND page) { AskUser(page, IDS_SELECT_TAB, IDS_SELECT_TAB_CAPTION, MB_OK); }
