// The editable parts of buttons: each is the plug-in's display item joined
// with the editor interface. Parts write only their own keys; the button
// around them writes the section header.
//
// The parts that load files keep the path as given (a relative path stays
// relative) and remember the path they had before the first change of an
// editor session, so that Cancel can put it back.
#pragma once

#include <memory>

#include "config/item_adapter.h"
#include "items/analog_clock_item.h"
#include "items/battery_text_item.h"
#include "items/icon_item.h"
#include "items/icon_xp_item.h"
#include "items/static_text_item.h"

// One file slot's path, and what it was when the editor session began.
struct RememberedPath {
  // Stores a copy of `path` (none when empty), remembering the old one
  // first if this is the first change since Forget.
  void Set(const WCHAR* path);
  // Starts a new editor session: nothing is remembered.
  void Forget();
  bool HasPrevious() const { return remembered; }

  std::unique_ptr<WCHAR[]> path;
  std::unique_ptr<WCHAR[]> previous;
  // Set by the first change: `previous` is then the path before it, which
  // may have been none.
  bool remembered = false;
};

class IconXPAdapter : public IconXPItem, public virtual ItemAdapter {
 public:
  explicit IconXPAdapter(AttributesProvider& provider) : IconXPItem(provider) {}

  void LoadIcon(int state, const WCHAR* path) override;
  // Without both images the item still gets a square cell (so an editor
  // list can show it), and the answer is false.
  bool Measure() override;

  void Write(IniWriter& writer) override;
  // "XP-Icon".
  void AddEditorPages(TabDialog& dialog) override;

  void ForgetPreviousPaths();
  // Loads again what each changed state had before the session.
  void RestorePreviousPaths();
  const WCHAR* IconPath(int state) const { return iconPath[state].path.get(); }

  RememberedPath iconPath[2];
};

class IconAdapter : public IconItem, public virtual ItemAdapter {
 public:
  explicit IconAdapter(AttributesProvider& provider) : IconItem(provider) {}

  void LoadIcon(const WCHAR* path) override;

  void Write(IniWriter& writer) override;
  // "Icon".
  void AddEditorPages(TabDialog& dialog) override;

  void ForgetPreviousPath() { exePath.Forget(); }
  void RestorePreviousPath();
  const WCHAR* ExePath() const { return exePath.path.get(); }

  RememberedPath exePath;
};

class StaticTextAdapter : public virtual StaticTextItem, public virtual ItemAdapter {
 public:
  explicit StaticTextAdapter(AttributesProvider& provider)
      : AttributesUser(provider), TextItem(provider), StaticTextItem(provider) {}

  // Empty or null removes the text.
  void SetText(const WCHAR* newText);

  void Write(IniWriter& writer) override;
  // "Text".
  void AddEditorPages(TabDialog& dialog) override;
};

class BatteryTextAdapter : public BatteryTextItem, public virtual ItemAdapter {
 public:
  explicit BatteryTextAdapter(AttributesProvider& provider)
      : AttributesUser(provider), TextItem(provider), BatteryTextItem(provider) {}

  void Write(IniWriter& writer) override;
  // "Battery".
  void AddEditorPages(TabDialog& dialog) override;
};

class AnalogClockAdapter : public AnalogClockItem, public virtual ItemAdapter {
 public:
  explicit AnalogClockAdapter(AttributesProvider& provider) : AnalogClockItem(provider) {}

  void LoadBackground(const WCHAR* path) override;
  // No background image and no path.
  void RemoveBackground();
  // The pens and brush are made once by Measure; after new colours or
  // widths they are dropped so the next Measure makes them anew.
  void DropDrawingObjects();

  void Write(IniWriter& writer) override;
  // "Analoguhr".
  void AddEditorPages(TabDialog& dialog) override;

  const WCHAR* BackgroundPath() const { return backgroundPath.path.get(); }

  RememberedPath backgroundPath;
};
