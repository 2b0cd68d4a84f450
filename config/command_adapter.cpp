/*
 * Adds the command page to an editor dialog and replaces file and parameters together.
 */
#include "config/command_adapter.h"

#include "config/editor_pages.h"
#include "model/values.h"

void CommandAdapter::AddEditorPages(TabDialog& dialog) { AddCommandPage(dialog, *this); }

void CommandAdapter::SetCommand(const WCHAR* newFile, const WCHAR* newParameters) {
  file = CopyName(newFile);
  parameters = CopyName(newParameters);
}
