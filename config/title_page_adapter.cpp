/*
 * Edits a tab's title, gesture commands, start flag and icon. A newly chosen icon is held as a
 * path with a preview, apart from the tab's own icon, until LoadIcon applies one and drops the
 * preview. AsTabAdapter finds this editable side of a page, or answers null.
 */
#include "config/title_page_adapter.h"

#include "model/karvel_data.h"
#include "model/values.h"

TitlePageAdapter* AsTabAdapter(TitlePage* page) { return dynamic_cast<TitlePageAdapter*>(page); }

TitlePageAdapter* AsTabAdapter(LoadablePage* page) {
  return page != nullptr ? AsTabAdapter(page->AsTitlePage()) : nullptr;
}

void TitlePageAdapter::ChooseOpenOnStart(bool active) {
  SetOpenOnStart(active);
  SetActive(active);
}

void TitlePageAdapter::LoadIcon(const WCHAR* fileName, int size) {
  // A copy: the base replaces the kept path before it reads the file, and
  // `fileName` may be that path.
  std::unique_ptr<WCHAR[]> name = CopyName(fileName);
  previewIcon.reset();
  TitlePage::LoadIcon(name.get(), size);
}

void TitlePageAdapter::SetEditIconPath(const WCHAR* path) {
  // Copied before the reset, since `path` may be editIconPath itself.
  std::unique_ptr<WCHAR[]> kept = CopyName(path);
  editIconPath.reset();
  previewIcon.reset();
  if (!kept) return;
  const auto limit = static_cast<UINT>(host.GetTitleHeight());
  previewIcon = LoadXPIcon(kept.get(), limit, limit);
  if (!previewIcon || previewIcon->IsEmpty()) {
    previewIcon.reset();
    return;
  }
  // Kept only once the image has loaded, so a path here always comes with a preview when this
  // returns.
  editIconPath = std::move(kept);
}

void TitlePageAdapter::SetTitle(const WCHAR* text) { title = CopyName(text); }

void TitlePageAdapter::SetGestureCommand(int direction, const WCHAR* command) {
  if (direction < 0 || direction >= kGestureCount) return;
  gestureCommands[direction] = CopyName(command);
}
