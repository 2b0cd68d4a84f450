#include "config/command_adapter.h"

#include "config/editor_pages.h"
#include "config/title_page_adapter.h"

void CommandAdapter::AddEditorPages(TabDialog& dialog) { AddCommandPage(dialog, *this); }

void CommandAdapter::SetCommand(const WCHAR* newFile, const WCHAR* newParameters) {
  file = CopyNonEmpty(newFile);
  parameters = CopyNonEmpty(newParameters);
}
