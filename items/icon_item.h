// The shell's icon of a program or document, at one of the system's two
// icon sizes.
#pragma once

#include <memory>

#include "items/command_field_item.h"
#include "model/attributes_user.h"

class IconItem : public virtual CommandFieldItem, public AttributesUser {
 public:
  explicit IconItem(AttributesProvider& provider) : AttributesUser(provider) {}
  ~IconItem() override;
  IconItem(const IconItem&) = delete;
  IconItem& operator=(const IconItem&) = delete;

  // Picks the system's small and large icons by the provider's normal size:
  // between the two, the icon grows when pushed; otherwise both states show
  // the same handle.
  // The name is kept as given (ExePath), whatever icon it gave.
  virtual void LoadIcon(const WCHAR* path);
  // The ExeFile name exactly as given; null for none.
  const WCHAR* ExePath() const { return exePath.get(); }

  bool OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) override;
  // A square cell of the larger icon size; false without both icons.
  bool Measure() override;
  void Draw(int pushed, Surface& surface, const RECT& rect) override;

  HICON NormalIcon() const { return normalIcon; }
  // May be the normal icon itself.
  HICON PushedIcon() const { return pushedIcon; }
  // The sides each state is drawn at.
  std::uint32_t NormalSize() const { return normalSize; }
  std::uint32_t PushedSize() const { return pushedSize; }

 protected:
  std::unique_ptr<WCHAR[]> exePath;

 private:
  void DestroyIcons();

  HICON normalIcon = nullptr;
  HICON pushedIcon = nullptr;
  std::uint32_t normalSize = 0;
  std::uint32_t pushedSize = 0;
};
