// The editable side every tab shares: the icon chosen on the "Tab" page
// before it is applied, whether the tab is a sub-tab, and the tab's own
// editor pages ("Tab", "Gestures"). What is written back (the icon's path as
// given, open-on-start) the plug-in's page keeps itself.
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

  // The editor's open-on-start flag: false clears it (the "No" of the
  // "Tabs" page and the other tabs of its "Yes"); true makes the tab the
  // start page as the file's Active does. The file's own Active keeps the
  // plug-in's rule (a later "no" does not take back a "yes"), so that the
  // program reads every file as the plug-in does.
  void ChooseOpenOnStart(bool active);
  // Drops the editor's preview; the base keeps the path.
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

  const WCHAR* EditIconPath() const { return editIconPath.get(); }
  const XPIcon* PreviewIcon() const { return previewIcon.get(); }

  // A tab inside a combined tab: it has no start-page choice of its own.
  bool IsCombinedPart() const { return isCombinedPart; }
  void SetCombinedPart(bool part) { isCombinedPart = part; }

 protected:
  std::unique_ptr<WCHAR[]> editIconPath;
  std::unique_ptr<XPIcon> previewIcon;

 private:
  bool isCombinedPart = false;
};

// The adapter of a tab of the configuration program (every tab there is
// one); null for anything else.
TitlePageAdapter* AsTabAdapter(LoadablePage* page);
TitlePageAdapter* AsTabAdapter(TitlePage* page);
