// The editable side every tab shares: what the file said about open-on-start
// and the tab icon's path, which the plug-in's page does not keep, and the
// tab's own editor pages ("Tab", "Gestures").
#pragma once

#include <memory>

#include "config/item_adapter.h"
#include "graphics/xp_icon.h"
#include "pages/title_page.h"

// Values of GetPageKind.
inline constexpr int kCommandFieldTab = 0;
inline constexpr int kTodayPlugInTab = 1;
inline constexpr int kCombinedTab = 2;

class TitlePageAdapter : public virtual ItemAdapter, public virtual TitlePage {
 public:
  TitlePageAdapter(TitlePageHost& host, AttributesProvider& provider)
      : AttributesUser(provider), TitlePage(host, provider) {}
  ~TitlePageAdapter() override = default;

  virtual int GetPageKind() = 0;

  // Remembers the flag, then makes the tab the start page as the base does.
  void SetActive(bool active) override;
  // Keeps the path as given (it is written back unchanged) and drops the
  // editor's preview.
  void LoadIcon(const WCHAR* fileName, int size) override;

  // [Page], after a blank line; the derived tabs call it after their own
  // section.
  void Write(IniWriter& writer) override;
  // "Tab", and "Gestures" unless a gestures page is open already.
  void AddEditorPages(TabDialog& dialog) override;

  // The icon chosen on the "Tab" page before it is applied, with its
  // preview at the header height; a file without a usable image leaves none.
  void SetEditIconPath(const WCHAR* path);

  // Empty or null removes.
  void SetTitle(const WCHAR* text);
  void SetGestureCommand(int direction, const WCHAR* command);
  void TakeGestureCommand(int direction, std::unique_ptr<WCHAR[]>& command) {
    command = std::move(gestureCommands[direction]);
  }
  void GiveGestureCommand(int direction, std::unique_ptr<WCHAR[]> command) {
    gestureCommands[direction] = std::move(command);
  }

  const WCHAR* IconPath() const { return iconPath.get(); }
  const WCHAR* EditIconPath() const { return editIconPath.get(); }
  const XPIcon* PreviewIcon() const { return previewIcon.get(); }

  bool isCombinedPart = false;
  bool openOnStart = false;  // Active

 protected:
  std::unique_ptr<WCHAR[]> iconPath;
  std::unique_ptr<WCHAR[]> editIconPath;
  std::unique_ptr<XPIcon> previewIcon;
};

// The adapter of a tab of the configuration program (every tab there is
// one); null for anything else.
TitlePageAdapter* AsTabAdapter(LoadablePage* page);
TitlePageAdapter* AsTabAdapter(TitlePage* page);

// A copy of a text for a field that holds none when the text is empty.
std::unique_ptr<WCHAR[]> CopyNonEmpty(const WCHAR* text);
