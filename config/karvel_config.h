// The configuration program's model: the settings and pages of Pelmora.ini
// (read by the plug-in's own reader), the main dialog that edits them and
// the writer that saves them. Nothing is written before the main dialog's
// OK, and a save that fails keeps the dialog open with every edit.
#pragma once

#include "config/tab_dialog.h"
#include "model/ini_writer.h"
#include "model/karvel_data.h"

class KarvelConfig : public KarvelData, public TabDialog, public IniWriter {
 public:
  explicit KarvelConfig(HINSTANCE instance);
  ~KarvelConfig() override;

  // The tabs; the dialog's own pages are TabDialog::dialogPages.
  using KarvelData::pages;

  // KarvelData.
  bool Load(HINSTANCE module) override;
  std::unique_ptr<LoadablePage> CreatePage(const WCHAR* name, int nameLength) override;
  void SetColor(int index, COLORREF color) override;
  // The Today screen's colours, asked of its Worker window; the model's
  // neutral answers when the Today screen is not running.
  COLORREF GetDefaultTextColor() override;
  COLORREF GetDefaultBackColor() override;

  // TabDialog.
  bool OnOK() override;
  bool OnCancel() override;

  // Writes Pelmora.ini beside the program. False, with a message box that
  // names the file and the reason, when the file could not be replaced, or
  // when values the file cannot hold would be left out and the user does
  // not agree; the old file is then left as it was.
  bool SaveFile();
  // The whole configuration, in the written form the reader takes back;
  // a SelectionIcon the file named relatively (selectionIconRelative) is
  // named relative to the program's folder again.
  void SaveSettings();

  // Makes the main pages from their templates and adds them in tab order.
  void AddMainPages();

  // True while the colour at that index (kActiveTextColor ...) is the
  // Today screen's: it is then not written, and the plug-in follows the
  // Today screen's theme.
  bool ColorIsDefault(int index) const { return colorIsDefault[index]; }
  // The colour a page shows; whether it is the Today screen's is
  // SetColorIsDefault's to say.
  void SetEditedColor(int index, COLORREF color) { colors[index] = color; }
  // The selection image picked in the program, an absolute name; null for
  // none.
  void ChooseSelectionIcon(const WCHAR* path) {
    selectionIconPath = path != nullptr ? CopyText(path) : nullptr;
  }
  void SetColorIsDefault(int index, bool isDefault) { colorIsDefault[index] = isDefault; }
  // Section name of the kind of the next new tab.
  const WCHAR* newPageKind = TEXT("IconField");
  // Pelmora.ini held something that could not be read (not Unicode, not to
  // be opened): the dialog shows defaults, and OK asks before the file is
  // replaced by them.
  bool FileUnread() const { return fileUnread; }

 private:
  bool colorIsDefault[kColorCount] = {true, true, true, true, true};
  bool fileUnread = false;

  COLORREF AskTodayColor(WPARAM which, COLORREF fallback);
  bool ConfirmReplacingUnreadFile();
  bool ConfirmLeavingOut(const WCHAR* path);
};

// The configuration being edited, for the main pages' procedures: set by
// the first main page to see its WM_INITDIALOG, cleared with the object.
KarvelConfig* MainPageOwner();

// A main page's handler, called with the owner for every message.
using MainPageHandler = INT_PTR (*)(KarvelConfig& config, HWND page, UINT message, WPARAM wParam,
                                    LPARAM lParam);
// The body of every main page's dialog procedure: the creation parameter
// (a KarvelConfig) becomes the owner on WM_INITDIALOG when there is none
// yet; messages before that answer 0.
INT_PTR DispatchMainPage(MainPageHandler handler, HWND page, UINT message, WPARAM wParam,
                         LPARAM lParam);

// The folder of the program's module file (with its separator) joined with
// Pelmora.ini.
int ConfigurationFilePath(HINSTANCE instance, WCHAR* path);
