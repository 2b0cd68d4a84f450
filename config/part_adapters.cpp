#include "config/part_adapters.h"

#include <algorithm>

#include "config/title_page_adapter.h"
#include "model/ini_writer.h"
#include "model/values.h"
#include "platform/gdi/gdi.h"

void RememberedPath::Set(const WCHAR* newPath) {
  std::unique_ptr<WCHAR[]> kept = CopyNonEmpty(newPath);
  if (!remembered) {
    previous = std::move(path);
    remembered = true;
  }
  path = std::move(kept);
}

void RememberedPath::Forget() {
  previous.reset();
  remembered = false;
}

void IconXPAdapter::LoadIcon(int state, const WCHAR* path) {
  if (state != 0 && state != 1) return;
  iconPath[state].Set(path);
  IconXPItem::LoadIcon(state, iconPath[state].path.get());
}

bool IconXPAdapter::Measure() {
  if (IconXPItem::Measure()) return true;
  std::uint32_t side = 0;
  if (sizeNormal != 0 && sizePushed != 0) {
    side = std::max(sizeNormal, sizePushed);
  } else {
    side = static_cast<std::uint32_t>(std::max(GetIconSize(0), GetIconSize(1)));
  }
  width = height = side;
  return false;
}

void IconXPAdapter::ForgetPreviousPaths() {
  iconPath[0].Forget();
  iconPath[1].Forget();
}

void IconXPAdapter::RestorePreviousPaths() {
  for (int state = 0; state < 2; ++state) {
    RememberedPath& slot = iconPath[state];
    if (!slot.HasPrevious()) continue;
    std::unique_ptr<WCHAR[]> before = std::move(slot.previous);
    slot.Forget();
    LoadIcon(state, before.get());
    slot.Forget();
  }
}

void IconAdapter::LoadIcon(const WCHAR* path) {
  exePath.Set(path);
  IconItem::LoadIcon(exePath.path.get());
}

void IconAdapter::RestorePreviousPath() {
  if (!exePath.HasPrevious()) return;
  std::unique_ptr<WCHAR[]> before = std::move(exePath.previous);
  exePath.Forget();
  LoadIcon(before.get());
  exePath.Forget();
}

void StaticTextAdapter::SetText(const WCHAR* newText) {
  const bool measured = text != nullptr;
  buffer = CopyNonEmpty(newText);
  // `text` points into the buffer once measured; it must never outlive it.
  text = measured ? buffer.get() : nullptr;
}

void AnalogClockAdapter::LoadBackground(const WCHAR* path) {
  backgroundPath.Set(path);
  AnalogClockItem::LoadBackground(backgroundPath.path.get());
}

void AnalogClockAdapter::RemoveBackground() {
  background.reset();
  backgroundPath.path.reset();
}

void AnalogClockAdapter::DropDrawingObjects() {
  for (HPEN* pen : {&hourPen, &minutePen, &secondPen}) {
    if (*pen != nullptr) DeleteObject(*pen);
    *pen = nullptr;
  }
  if (dotBrush != nullptr) DeleteObject(dotBrush);
  dotBrush = nullptr;
}
