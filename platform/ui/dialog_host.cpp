// The host's view of dialogs: which one a person is using, and the events
// of dialogs opening and closing.
#include "platform/ui/dialog_host.h"

#include <vector>

#include "platform/ui/dialog_record.h"
#include "platform/window/window_state.h"

namespace platform::ui {
namespace {

host::DialogEvents& Observer() {
  static host::DialogEvents events;
  return events;
}

std::u16string TitleOf(HWND hwnd) {
  const int length = GetWindowTextLength(hwnd);
  std::u16string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, u'\0');
  text.resize(static_cast<std::size_t>(GetWindowText(hwnd, text.data(), length + 1)));
  return text;
}

// Every dialog below `root` in z-order, depth first.
void CollectDialogs(HWND root, std::vector<HWND>* out) {
  for (HWND child = GetWindow(root, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (RecordOf(child) != nullptr) out->push_back(child);
    CollectDialogs(child, out);
  }
}

// Shown between `hwnd` and `root` (the root itself excluded).
bool ShownUpTo(HWND hwnd, HWND root) {
  for (HWND h = hwnd; h != nullptr && h != root; h = GetParent(h)) {
    if ((GetWindowLong(h, GWL_STYLE) & WS_VISIBLE) == 0) return false;
  }
  return true;
}

void Report(HWND dialog) {
  DialogRecord* d = RecordOf(dialog);
  if (d == nullptr || d->reportedOpen) return;
  d->reportedOpen = true;
  const auto opened = Observer().opened;
  if (opened) opened(dialog, TitleOf(dialog));
}

void ReportNested(HWND root) {
  std::vector<HWND> nested;
  CollectDialogs(root, &nested);
  for (HWND dialog : nested) {
    DialogRecord* d = RecordOf(dialog);
    if (d != nullptr && !d->reportedOpen && ShownUpTo(dialog, root)) Report(dialog);
  }
}

}  // namespace

void ReportOpened(HWND dialog) {
  DialogRecord* d = RecordOf(dialog);
  if (d == nullptr || d->reportedOpen) return;
  // A page shown inside a dialog that is not up yet opens with it.
  const platform::window::Window* w = platform::window::Find(dialog);
  if (w != nullptr && !platform::window::IsTopLevel(*w) && !IsWindowVisible(w->parent)) return;
  Report(dialog);
  // Pages already shown inside it open with it.
  if (IsWindow(dialog)) ReportNested(dialog);
}

void ReportClosed(HWND dialog) {
  DialogRecord* d = RecordOf(dialog);
  if (d == nullptr || !d->reportedOpen) return;
  d->reportedOpen = false;
  const INT_PTR result = d->end->ended ? d->end->result : 0;
  const auto closed = Observer().closed;
  if (closed) closed(dialog, TitleOf(dialog), result);
}

}  // namespace platform::ui

namespace platform::host {

using platform::ui::RecordOf;

HWND TopmostDialog() {
  // The modal dialog started last that is still up, else the topmost
  // dialog window shown.
  HWND base = nullptr;
  std::uint64_t latest = 0;
  for (HWND top = GetWindow(GetDesktopWindow(), GW_CHILD); top != nullptr;
       top = GetWindow(top, GW_HWNDNEXT)) {
    const auto* d = RecordOf(top);
    if (d == nullptr || !IsWindowVisible(top)) continue;
    if (d->modalOrder > latest) {
      latest = d->modalOrder;
      base = top;
    } else if (base == nullptr && latest == 0) {
      base = top;
    }
  }
  if (base == nullptr) return nullptr;
  // A page inside it: the one holding the focus, else the topmost shown.
  HWND page = nullptr;
  for (HWND h = GetFocus(); h != nullptr && h != base && IsChild(base, h); h = GetParent(h)) {
    if (RecordOf(h) != nullptr && IsWindowVisible(h)) {
      page = h;
      break;
    }
  }
  if (page != nullptr) return page;
  std::vector<HWND> nested;
  platform::ui::CollectDialogs(base, &nested);
  for (HWND dialog : nested) {
    if (IsWindowVisible(dialog)) return dialog;
  }
  return base;
}

void SetDialogObserver(DialogEvents events) { platform::ui::Observer() = std::move(events); }

bool IsModalDialog(HWND dialog) {
  const auto* d = RecordOf(dialog);
  return d != nullptr && d->modalOrder != 0;
}

}  // namespace platform::host
