/*
 * Adds undo and safe replacement to the display items of buttons. A load copies the given name,
 * has PreviousPath note the path in use and then lets the base item load the file. Restoring takes
 * the noted path out and sends it through the same load, which notes a path again, so each restore
 * ends with Forget.
 */
#include "config/part_adapters.h"

#include <algorithm>

#include "model/values.h"
#include "platform/gdi/gdi.h"

void PreviousPath::Remember(const WCHAR* current) {
  // Changing A to B and then to C keeps A, the path from before the session.
  if (remembered) return;
  path = CopyName(current);
  remembered = true;
}

void PreviousPath::Forget() {
  path.reset();
  remembered = false;
}

std::unique_ptr<WCHAR[]> PreviousPath::Take() {
  std::unique_ptr<WCHAR[]> taken = std::move(path);
  Forget();
  return taken;
}

// Every load goes through a copy of the name: the item replaces the kept
// name before it reads the file, and the name given may be that one.

void IconXPAdapter::LoadIcon(int state, const WCHAR* path) {
  if (state != 0 && state != 1) return;
  std::unique_ptr<WCHAR[]> name = CopyName(path);
  previousIconPath[state].Remember(IconPath(state));
  IconXPItem::LoadIcon(state, name.get());
}

bool IconXPAdapter::Measure() {
  if (IconXPItem::Measure()) return true;
  std::uint32_t side = 0;
  // With sizes 16 and 32 the cell is 32 by 32; if either size is 0, the larger GetIconSize answer
  // is used instead.
  if (sizeNormal != 0 && sizePushed != 0) {
    side = std::max(sizeNormal, sizePushed);
  } else {
    side = static_cast<std::uint32_t>(std::max(GetIconSize(0), GetIconSize(1)));
  }
  width = height = side;
  return false;
}

void IconXPAdapter::ForgetPreviousPaths() {
  previousIconPath[0].Forget();
  previousIconPath[1].Forget();
}

void IconXPAdapter::RestorePreviousPaths() {
  for (int state = 0; state < 2; ++state) {
    // The flag is tested, not the path, so a slot that was empty before the session is restored
    // too.
    if (!previousIconPath[state].HasPrevious()) continue;
    std::unique_ptr<WCHAR[]> before = previousIconPath[state].Take();
    LoadIcon(state, before.get());
    // Take cleared the flag, so the load just made remembered the path being undone. Dropping it
    // lets the next session start fresh.
    previousIconPath[state].Forget();
  }
}

void IconAdapter::LoadIcon(const WCHAR* path) {
  std::unique_ptr<WCHAR[]> name = CopyName(path);
  previousExePath.Remember(ExePath());
  IconItem::LoadIcon(name.get());
}

void IconAdapter::RestorePreviousPath() {
  if (!previousExePath.HasPrevious()) return;
  std::unique_ptr<WCHAR[]> before = previousExePath.Take();
  LoadIcon(before.get());
  previousExePath.Forget();
}

void StaticTextAdapter::SetText(const WCHAR* newText) {
  // A null `text` means there is nothing measured to repoint, so it stays null.
  const bool measured = text != nullptr;
  buffer = CopyName(newText);
  // `text` points into the buffer once measured; it must never outlive it.
  text = measured ? buffer.get() : nullptr;
}

void AnalogClockAdapter::LoadBackground(const WCHAR* path) {
  std::unique_ptr<WCHAR[]> name = CopyName(path);
  previousBackgroundPath.Remember(BackgroundPath());
  AnalogClockItem::LoadBackground(name.get());
}

void AnalogClockAdapter::RemoveBackground() {
  background.reset();
  backgroundPath.reset();
}

void AnalogClockAdapter::DropDrawingObjects() {
  // Loops over the members' addresses so that the members themselves become null; a second call
  // then deletes nothing twice.
  for (HPEN* pen : {&hourPen, &minutePen, &secondPen}) {
    if (*pen != nullptr) DeleteObject(*pen);
    *pen = nullptr;
  }
  if (dotBrush != nullptr) DeleteObject(dotBrush);
  dotBrush = nullptr;
}
