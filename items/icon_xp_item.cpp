/*
 * Loads one image per state under a size limit, recolours it and draws it centred in the cell. Key
 * order matters: a load uses the size in force at that moment, so SizeNormal and SizePushed must
 * come before the icon keys they are meant for. Measure then needs both images.
 */
#include "items/icon_xp_item.h"

#include <algorithm>

#include "graphics/surface.h"
#include "model/reading_observer.h"
#include "model/values.h"

void IconXPItem::LoadIcon(int state, const WCHAR* path) {
  std::unique_ptr<XPIcon>& slot = state == 0 ? normalIcon : pushedIcon;
  iconPath[state == 0 ? 0 : 1] = CopyName(path);
  NoteFileNamed(path, NamedFile::kIcon);
  // Dropped before loading, so a failed load leaves the state empty instead of keeping the old
  // image.
  slot.reset();
  const std::uint16_t s = state == 0 ? sizeNormal : sizePushed;
  const UINT limit = s != 0 ? s : static_cast<UINT>(GetIconSize(state));
  slot = LoadXPIcon(path, limit, limit);
  if (slot) slot->ApplyAttributes(GetIconAttributes(state));
}

bool IconXPItem::OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value,
                            int /*valueLength*/) {
  if (NameEquals(TEXT("NormalIcon"), key, keyLength)) {
    LoadIcon(0, value);
  } else if (NameEquals(TEXT("PushedIcon"), key, keyLength)) {
    LoadIcon(1, value);
  } else if (NameEquals(TEXT("Icon"), key, keyLength)) {
    // Loaded once per state, since each has its own size limit and attribute record.
    LoadIcon(0, value);
    LoadIcon(1, value);
  } else if (NameEquals(TEXT("SizePushed"), key, keyLength)) {
    sizePushed = LowWord(ParseInt(value));
  } else if (NameEquals(TEXT("SizeNormal"), key, keyLength)) {
    sizeNormal = LowWord(ParseInt(value));
  } else {
    return false;
  }
  return true;
}

bool IconXPItem::Measure() {
  if (!normalIcon || !pushedIcon) return false;
  width = std::max(normalIcon->Width(), pushedIcon->Width());
  height = std::max(normalIcon->Height(), pushedIcon->Height());
  return true;
}

void IconXPItem::Draw(int pushed, Surface& surface, const RECT& rect) {
  const XPIcon* icon = pushed == 1 ? pushedIcon.get() : normalIcon.get();
  if (icon == nullptr) return;
  const XPIcon& image = *icon;
  // The cast to int lets the difference go below zero: a 48-pixel image in a 40-pixel cell starts
  // 4 pixels left of it.
  const int x = rect.left + (rect.right - rect.left - static_cast<int>(image.Width())) / 2;
  const int y = rect.top + (rect.bottom - rect.top - static_cast<int>(image.Height())) / 2;
  image.Draw(surface, x, y);
}
