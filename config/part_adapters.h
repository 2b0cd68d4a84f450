// The editable parts of buttons: each is the plug-in's display item joined
// with the editor interface. Parts write only their own keys; the button
// around them writes the section header.
//
// The parts that load files keep the path as given (the plug-in's items do
// that themselves) and remember, here, the path they had before the first
// change of an editor session, so that Cancel can put it back.
#pragma once

#include <memory>

#include "config/item_adapter.h"
#include "items/analog_clock_item.h"
#include "items/battery_text_item.h"
#include "items/icon_item.h"
#include "items/icon_xp_item.h"
#include "items/static_text_item.h"

// What a file slot held when the editor session began.
struct PreviousPath {
  // Called before each change: only the first since Forget keeps `current`.
  void Remember(const WCHAR* current);
  // Starts a new editor session: nothing is remembered.
  void Forget();
  bool HasPrevious() const { return remembered; }
  // Hands the remembered path (which may be none) over, forgetting it.
  std::unique_ptr<WCHAR[]> Take();

  std::unique_ptr<WCHAR[]> path;
  // Set by the first change: `path` is then what the slot held before it,
  // which may have been nothing.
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

 private:
  PreviousPath previousIconPath[2];
};

class IconAdapter : public IconItem, public virtual ItemAdapter {
 public:
  explicit IconAdapter(AttributesProvider& provider) : IconItem(provider) {}

  void LoadIcon(const WCHAR* path) override;

  void Write(IniWriter& writer) override;
  // "Icon".
  void AddEditorPages(TabDialog& dialog) override;

  void ForgetPreviousPath() { previousExePath.Forget(); }
  void RestorePreviousPath();

 private:
  PreviousPath previousExePath;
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

 private:
  PreviousPath previousBackgroundPath;
};
