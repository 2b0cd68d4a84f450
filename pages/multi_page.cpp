/*
 * Runs a stack of sub-pages as one tab, passing loading, placement, painting, taps and keys on to
 * them. During a load each section is offered to the newest sub-page before this page tries it.
 * OnMove sets the sub-pages' origins, which the tap methods then use to choose a target and
 * convert the point. The selection methods share selectedSub, the index of the sub-page that holds
 * the keyboard selection.
 */
#include "pages/multi_page.h"

#include "model/values.h"
#include "pages/command_field.h"
#include "pages/today_plugin_page.h"

namespace {

// Section tokens: the own [Page] keys, the [MultiPage] keys, and a section
// that the last sub-page took.
inline constexpr int kMultiPageToken = 2;
inline constexpr int kSubPageToken = 3;
// The first tokens of the sub-pages' creating sections, as the model gives
// them to pages of their own.
inline constexpr int kIconFieldToken = 3;
inline constexpr int kTodayPlugInToken = 2;

inline constexpr UINT kKeyEnter = 13;
inline constexpr UINT kKeyLeft = 37;
inline constexpr UINT kKeyUp = 38;
inline constexpr UINT kKeyRight = 39;
inline constexpr UINT kKeyDown = 40;

}  // namespace

MultiPage::MultiPage(TitlePageHost& host, AttributesProvider& provider)
    : AttributesUser(provider), TitlePage(host, provider), provider(provider) {
  SetKind(PageKind::MultiPage);
}

void MultiPage::RequestHeightUpdate() {
  if (painting) {
    heightRequestWaiting = true;
    return;
  }
  // GetHeight answers the contentHeight that OnMove computes, so the stack is placed again before
  // the host hears of the change.
  OnMove();
  host.RequestHeightUpdate();
}

// A sub-page is held in subPages and not in model.pages, where PreparePages and DumpPages compare
// the start page, so this page passes itself.
void MultiPage::SetStartPage(TitlePage*) { host.SetStartPage(this); }

std::unique_ptr<TitlePage> MultiPage::CreatePage(const WCHAR* name, int nameLength) {
  if (NameEquals(TEXT("IconField"), name, nameLength)) {
    subToken = kIconFieldToken;
    return std::make_unique<CommandField>(*this, provider);
  }
  if (NameEquals(TEXT("TodayPlugIn"), name, nameLength)) {
    subToken = kTodayPlugInToken;
    return std::make_unique<TodayPlugInPage>(*this, provider);
  }
  return nullptr;
}

int MultiPage::LoadSection(const WCHAR* name, int nameLength) {
  if (!subPages.empty()) {
    subToken = subPages.back()->LoadSection(name, nameLength);
    if (subToken != 0) return kSubPageToken;
  }
  // Reached only when the newest sub-page declined the section, or there is none yet. Each page
  // made uses up one of Count; at 0 the section falls through to the base class.
  if (Count != 0) {
    if (std::unique_ptr<TitlePage> page = CreatePage(name, nameLength)) {
      --Count;
      subPages.push_back(std::move(page));
      return kSubPageToken;
    }
  }
  return TitlePage::LoadSection(name, nameLength);
}

bool MultiPage::LoadKey(int token, const WCHAR* key, int keyLength, const WCHAR* value,
                        int valueLength) {
  if (token == kMultiPageToken) {
    if (!NameEquals(TEXT("Count"), key, keyLength)) return false;
    Count = ParseInt(value);
    return true;
  }
  if (token == kSubPageToken) {
    if (subPages.empty()) return false;
    // subToken is in the sub-page's own numbering. It may be 3 for an icon field, the same number
    // as kSubPageToken, without a clash, because only the sub-page reads it.
    return subPages.back()->LoadKey(subToken, key, keyLength, value, valueLength);
  }
  return TitlePage::LoadKey(token, key, keyLength, value, valueLength);
}

bool MultiPage::Prepare() {
  // A sub-page that has nothing to show still keeps its place.
  for (auto& sub : subPages) sub->Prepare();
  selectedSub.reset();
  return true;
}

void MultiPage::SetWidth(int width) {
  subWidth = width - 2 * hMargin;
  for (auto& sub : subPages) sub->SetWidth(subWidth);
  OnMove();
}

// Stacks by running height: with vMargin 4 and heights 20 and 30 the sub-pages start at 4 and 24,
// and contentHeight becomes 58. Each origin is set before that sub-page's OnMove, which may read
// it.
void MultiPage::OnMove() {
  int y = vMargin;
  for (auto& sub : subPages) {
    sub->SetOrigin(OriginX() + hMargin, OriginY() + y);
    sub->OnMove();
    y += sub->GetHeight();
  }
  contentHeight = y + vMargin;
}

DWORD MultiPage::GetUpdateInterval() {
  DWORD shortest = 0;
  for (auto& sub : subPages) {
    const DWORD interval = sub->GetUpdateInterval();
    // An interval of 0 means no updates and is passed over: 0, 5000 and 1000 give 1000.
    if (interval != 0 && (shortest == 0 || interval < shortest)) shortest = interval;
  }
  return shortest;
}

void MultiPage::Paint(Surface& surface) {
  painting = true;
  for (auto& sub : subPages) sub->Paint(surface);
  painting = false;
  if (heightRequestWaiting) {
    // Both flags are down before the call; with painting still set, the request would only be put
    // off again.
    heightRequestWaiting = false;
    RequestHeightUpdate();
  }
}

void MultiPage::PaintUpdate() {
  for (auto& sub : subPages) sub->PaintUpdate();
}

void MultiPage::OnShow() {
  for (auto& sub : subPages) sub->OnShow();
}

void MultiPage::OnHide() {
  // The selection goes first: a hosted page set to unload destroys its window in OnHide, and its
  // ClearSelection needs that window to send the message.
  if (selectedSub) {
    subPages[*selectedSub]->ClearSelection();
    selectedSub.reset();
  }
  for (auto& sub : subPages) sub->OnHide();
}

void MultiPage::OnClearCache() {
  for (auto& sub : subPages) sub->OnClearCache();
}

bool MultiPage::OnTapDown(int x, int y) {
  const int absoluteY = y + OriginY();
  // Searches from the bottom up for the first sub-page starting at or above the point. With
  // origins at 10 and 60, a tap at 45 skips the second and takes the first.
  for (auto it = subPages.rbegin(); it != subPages.rend(); ++it) {
    TitlePage& sub = **it;
    if (sub.OriginY() > absoluteY) continue;
    pressedSub = &sub;
    return sub.OnTapDown(SubX(sub, x), SubY(sub, y));
  }
  return false;
}

bool MultiPage::OnTapUp(int x, int y) {
  // The release belongs to the sub-page that had the press, wherever it is.
  TitlePage* sub = pressedSub;
  if (!sub) return false;
  pressedSub = nullptr;
  return sub->OnTapUp(SubX(*sub, x), SubY(*sub, y));
}

bool MultiPage::ContainsWindow(HWND window) {
  for (std::size_t i = 0; i < subPages.size(); ++i) {
    if (!subPages[i]->ContainsWindow(window)) continue;
    // More than a query: a match also moves the selection to the sub-page that owns the window.
    ClearSelection();
    selectedSub = i;
    return true;
  }
  return false;
}

bool MultiPage::ClearSelection() {
  if (selectedSub) {
    subPages[*selectedSub]->ClearSelection();
    selectedSub.reset();
  }
  return true;
}

bool MultiPage::BeginSelection(UINT key) {
  if (selectedSub || subPages.empty()) return false;
  const std::size_t n = subPages.size();
  for (std::size_t step = 0; step < n; ++step) {
    // With three sub-pages, Down tries 0, 1, 2 and any other key 2, 1, 0.
    const std::size_t i = key == kKeyDown ? step : n - 1 - step;
    if (subPages[i]->BeginSelection(key)) {
      selectedSub = i;
      return true;
    }
  }
  return false;
}

bool MultiPage::MoveSelectionUp() {
  const std::size_t s = *selectedSub;
  if (s == 0) return subPages[0]->OnKeyDown(kKeyUp);
  if (subPages[s]->OnKeyDown(kKeyUp)) return true;
  for (std::size_t i = s; i-- > 0;) {
    // The neighbour must accept before the old sub-page is cleared, so when none accepts, the
    // selection stays where it was. A sub-page that refuses is skipped.
    if (subPages[i]->BeginSelection(kKeyUp)) {
      subPages[s]->ClearSelection();
      selectedSub = i;
      return true;
    }
  }
  return false;
}

bool MultiPage::MoveSelectionDown() {
  const std::size_t s = *selectedSub;
  const std::size_t last = subPages.size() - 1;
  if (s == last) return subPages[last]->OnKeyDown(kKeyDown);
  if (subPages[s]->OnKeyDown(kKeyDown)) return true;
  for (std::size_t i = s + 1; i <= last; ++i) {
    if (subPages[i]->BeginSelection(kKeyDown)) {
      subPages[s]->ClearSelection();
      selectedSub = i;
      return true;
    }
  }
  return false;
}

bool MultiPage::OnKeyDown(UINT key) {
  if (!selectedSub) return false;
  switch (key) {
    case kKeyEnter:
    case kKeyLeft:
    case kKeyRight:
      subPages[*selectedSub]->OnKeyDown(key);
      return true;
    case kKeyUp:
      return MoveSelectionUp();
    case kKeyDown:
      return MoveSelectionDown();
    default:
      return false;
  }
}
