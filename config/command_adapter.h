// The editable side of every button's command: the "Command" page and the
// Command key's written form.
#pragma once

#include "config/item_adapter.h"
#include "items/command.h"

class CommandAdapter : public virtual ItemAdapter, public virtual Command {
 public:
  // "Command".
  void AddEditorPages(TabDialog& dialog) override;
  // The file alone, or the file in quotes, a blank and the parameters when
  // there are parameters (even empty ones); nothing without a file.
  virtual void WriteCommand(IniWriter& writer);

  // Empty or null leaves the field unset.
  void SetCommand(const WCHAR* newFile, const WCHAR* newParameters);
};
