// 32-bit icons with alpha from .ico files, one image per state, recoloured
// once by the state's icon attribute record.
#pragma once

#include <memory>

#include "graphics/xp_icon.h"
#include "items/command_field_item.h"
#include "model/attributes_user.h"

class IconXPItem : public virtual CommandFieldItem, public AttributesUser {
 public:
  explicit IconXPItem(AttributesProvider& provider) : AttributesUser(provider) {}
  ~IconXPItem() override = default;

  // state 0 normal, 1 pushed. The size limit and the record are those in
  // force now; size keys read later do not touch a loaded image. The name is
  // kept as given (IconPath), loaded or not.
  virtual void LoadIcon(int state, const WCHAR* path);

  bool OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) override;
  // False unless both states have an image.
  bool Measure() override;
  void Draw(int pushed, Surface& surface, const RECT& rect) override;

  // The file name of a state exactly as given; null for none.
  const WCHAR* IconPath(int state) const { return iconPath[state == 0 ? 0 : 1].get(); }

  // The images shown; null when the state has none.
  const XPIcon* NormalIcon() const { return normalIcon.get(); }
  const XPIcon* PushedIcon() const { return pushedIcon.get(); }

  std::uint16_t sizeNormal = 0;  // 0: the provider's size
  std::uint16_t sizePushed = 0;

 protected:
  std::unique_ptr<WCHAR[]> iconPath[2];

 private:
  std::unique_ptr<XPIcon> normalIcon;
  std::unique_ptr<XPIcon> pushedIcon;
};
