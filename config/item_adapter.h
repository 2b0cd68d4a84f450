// What the configuration program asks of every tab and item it edits: to
// write its own sections, and to put its editor pages into a tabbed dialog.
// Each editable class is a model class of the plug-in joined with this
// interface, so the preview draws with the plug-in's own code.
#pragma once

class IniWriter;
class TabDialog;

class ItemAdapter {
 public:
  virtual ~ItemAdapter() = default;

  virtual void Write(IniWriter& writer) = 0;
  // Creates the editor pages as modeless dialogs and adds them to `dialog`.
  virtual void AddEditorPages(TabDialog& dialog) = 0;
};
