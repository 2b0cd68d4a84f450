// The device's messaging item: a summary row with the number of unread
// messages and, once tapped, one row per account. It is registered with the
// Today screen but switched off, the way a user leaves an item that another
// one (Pelmora) shows in its place. It keeps its own keyboard selection and
// draws it in the Today screen's highlight colours.
#include <map>
#include <memory>
#include <string>

#include "device/messaging_item/message_counts.h"
#include "device/today_item_module.h"
#include "platform/files/files.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"
#include "platform/text/text.h"
#include "platform/today/today.h"
#include "platform/window/window.h"

namespace {

constexpr char16_t kClassName[] = u"DeviceMessagingItem";

struct MessagingState {
  std::vector<device::MessageAccount> accounts;
  bool expanded = false;
  bool selected = false;
  bool pressed = false;
};

// One state per window: a host may show the item more than once.
std::map<HWND, std::unique_ptr<MessagingState>>& States() {
  static std::map<HWND, std::unique_ptr<MessagingState>> states;
  return states;
}

MessagingState* StateOf(HWND hwnd) {
  auto it = States().find(hwnd);
  return it == States().end() ? nullptr : it->second.get();
}

int Scale() {
  int s = GetSystemMetrics(SM_CXSCREEN) / 240;
  return s < 1 ? 1 : s;
}

std::vector<device::MessageAccount> ReadCounts() {
  HANDLE file = CreateFile(device::kMessageCountsPath, GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes;
  char buffer[512];
  DWORD got = 0;
  // A counts file is a few lines; anything past 64 KiB is not one.
  while (bytes.size() < 65536 && ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
    bytes.append(buffer, got);
  CloseHandle(file);
  return device::ParseMessageCounts(bytes);
}

COLORREF TodayColor(HWND hwnd, WPARAM id) {
  return static_cast<COLORREF>(SendMessage(GetParent(hwnd), TODAYM_GETCOLOR, id, 0));
}

void EraseBackground(HWND hwnd, HDC hdc, const MessagingState* state) {
  TODAYDRAWWATERMARKINFO info{};
  info.hdc = hdc;
  GetClientRect(hwnd, &info.rc);
  info.hwnd = hwnd;
  SendMessage(GetParent(hwnd), TODAYM_DRAWWATERMARK, 0, reinterpret_cast<LPARAM>(&info));
  if (state && state->selected) {
    const OwnedBrush brush(CreateSolidBrush(TodayColor(hwnd, TODAYCOLOR_HIGHLIGHT)));
    FillRect(hdc, &info.rc, brush);
  }
}

void Paint(HWND hwnd, const MessagingState& state) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  const int s = Scale();
  const int row = device::MessagingRowHeight(s);

  {
    LOGFONT lf{};
    lf.lfHeight = -11 * s;
    lstrcpy(lf.lfFaceName, u"Tahoma");
    const OwnedFont font(CreateFontIndirect(&lf));
    SelectedObject fontInDc(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc,
                 TodayColor(hwnd, state.selected ? TODAYCOLOR_HIGHLIGHTEDTEXT : TODAYCOLOR_TEXT));
    constexpr UINT kFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

    RECT line{6 * s, 0, client.right, row};
    std::u16string summary = device::SummaryText(device::TotalUnread(state.accounts));
    DrawText(hdc, summary.c_str(), -1, &line, kFormat);
    if (state.expanded) {
      for (const device::MessageAccount& account : state.accounts) {
        line = RECT{18 * s, line.bottom, client.right, line.bottom + row};
        std::u16string text = device::AccountText(account);
        DrawText(hdc, text.c_str(), -1, &line, kFormat);
      }
    }
  }
  EndPaint(hwnd, &ps);
}

void SetSelected(HWND hwnd, MessagingState& state, bool selected) {
  state.selected = selected;
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Opens or closes the account rows. The window keeps its size until the
// Today screen's next refresh query, which is told the new height.
void Toggle(HWND hwnd, MessagingState& state) {
  state.expanded = !state.expanded;
  InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT QueryRefresh(HWND hwnd, MessagingState& state, TODAYLISTITEM* record) {
  std::vector<device::MessageAccount> now = ReadCounts();
  if (now != state.accounts) {
    state.accounts = std::move(now);
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  const auto wanted = static_cast<DWORD>(
      device::MessagingItemHeight(state.accounts.size(), state.expanded, Scale()));
  if (!record || record->cyp == wanted) return FALSE;
  record->cyp = wanted;
  return TRUE;
}

LRESULT MessagingItemProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    auto state = std::make_unique<MessagingState>();
    state->accounts = ReadCounts();
    States()[hwnd] = std::move(state);
    return 0;
  }
  if (message == WM_DESTROY) {
    States().erase(hwnd);
    return 0;
  }
  MessagingState* state = StateOf(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_TODAYCUSTOM_QUERYREFRESHCACHE:
      return QueryRefresh(hwnd, *state, reinterpret_cast<TODAYLISTITEM*>(wParam));
    case WM_TODAYCUSTOM_CLEARCACHE:
      return 0;
    case WM_TODAYCUSTOM_RECEIVEDSELECTION:
      SetSelected(hwnd, *state, true);
      return TRUE;
    case WM_TODAYCUSTOM_LOSTSELECTION:
      SetSelected(hwnd, *state, false);
      return 0;
    case WM_TODAYCUSTOM_USERNAVIGATION:
      // Nothing inside to move to: the selection may leave the item.
      return FALSE;
    case WM_TODAYCUSTOM_ACTION:
      Toggle(hwnd, *state);
      return TRUE;
    case WM_ERASEBKGND:
      EraseBackground(hwnd, reinterpret_cast<HDC>(wParam), state);
      return 1;
    case WM_PAINT:
      Paint(hwnd, *state);
      return 0;
    case WM_LBUTTONDOWN:
      state->pressed = true;
      SetCapture(hwnd);
      SetSelected(hwnd, *state, true);
      SendMessage(GetParent(hwnd), TODAYM_TOOKSELECTION, reinterpret_cast<WPARAM>(hwnd), 0);
      return 0;
    case WM_LBUTTONUP: {
      const bool wasPressed = state->pressed;
      state->pressed = false;
      if (GetCapture() == hwnd) ReleaseCapture();
      RECT client;
      GetClientRect(hwnd, &client);
      const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
      if (wasPressed && x >= 0 && y >= 0 && x < client.right && y < client.bottom)
        Toggle(hwnd, *state);
      return 0;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

constexpr device::TodayItemClass kMessagingItem{kClassName, MessagingItemProc, 0,
                                                [] { States().clear(); }};

HWND InitializeCustomItem(TODAYLISTITEM* record, HWND parent) {
  return device::CreateTodayItemWindow(kMessagingItem, record, parent);
}

}  // namespace

PM_TODAY_ITEM_MODULE(kMessagingItem, InitializeCustomItem);
