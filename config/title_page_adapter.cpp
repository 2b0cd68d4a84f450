#include "config/title_page_adapter.h"

#include "model/karvel_data.h"
#include "model/values.h"

std::unique_ptr<WCHAR[]> CopyNonEmpty(const WCHAR* text) {
  if (text == nullptr || text[0] == 0) return nullptr;
  return CopyText(text);
}

TitlePageAdapter* AsTabAdapter(TitlePage* page) { return dynamic_cast<TitlePageAdapter*>(page); }

TitlePageAdapter* AsTabAdapter(LoadablePage* page) {
  return page != nullptr ? AsTabAdapter(page->AsTitlePage()) : nullptr;
}

void TitlePageAdapter::SetActive(bool active) {
  openOnStart = active;
  TitlePage::SetActive(active);
}

void TitlePageAdapter::LoadIcon(const WCHAR* fileName, int size) {
  // Copied before the base runs: `fileName` may be this tab's own
  // editIconPath or iconPath.
  std::unique_ptr<WCHAR[]> kept = CopyNonEmpty(fileName);
  previewIcon.reset();
  TitlePage::LoadIcon(kept.get(), size);
  iconPath = std::move(kept);
}

void TitlePageAdapter::SetEditIconPath(const WCHAR* path) {
  std::unique_ptr<WCHAR[]> kept = CopyNonEmpty(path);
  editIconPath.reset();
  previewIcon.reset();
  if (!kept) return;
  const auto limit = static_cast<UINT>(host.GetTitleHeight());
  previewIcon = LoadXPIcon(kept.get(), limit, limit);
  if (!previewIcon || previewIcon->IsEmpty()) {
    previewIcon.reset();
    return;
  }
  editIconPath = std::move(kept);
}

void TitlePageAdapter::SetTitle(const WCHAR* text) { title = CopyNonEmpty(text); }

void TitlePageAdapter::SetGestureCommand(int direction, const WCHAR* command) {
  if (direction < 0 || direction >= kGestureCount) return;
  gestureCommands[direction] = CopyNonEmpty(command);
}
