// The device's date item: one line with today's date under the title bar.
// A tap (or the action key, which the Today screen turns into a tap) opens
// the clock program.
#include "device/date_item/date_plan.h"
#include "device/today_item_module.h"
#include "platform/clock/clock.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"
#include "platform/shell/shell.h"
#include "platform/text/text.h"
#include "platform/today/today.h"
#include "platform/window/window.h"

namespace {

constexpr char16_t kClassName[] = u"DeviceDateItem";
constexpr char16_t kClockProgram[] = u"\\Windows\\clock.exe";

// One per window, created in WM_CREATE and freed in WM_DESTROY. A shownDay of 0 means nothing has
// been painted yet, since real days start at 1.
struct DateItemState {
  WORD shownDay = 0;
  bool pressed = false;
};

// Whole-number division: 240 pixels give 1, 320 still 1 and 480 give 2. A screen narrower than 240
// would give 0 and collapse the layout, so 1 is the floor.
int Scale() {
  int s = GetSystemMetrics(SM_CXSCREEN) / 240;
  return s < 1 ? 1 : s;
}

void Fill(HDC hdc, const RECT& r, COLORREF color) {
  const OwnedBrush brush(CreateSolidBrush(color));
  FillRect(hdc, &r, brush);
}

void Paint(HWND hwnd, DateItemState& state) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  device::DatePlan plan = device::PlanDateItem(client.right, Scale());
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // Remembered so that the refresh query can tell when the painted date is out of date.
  state.shownDay = now.wDay;

  // The leaf: outlined with the pen, filled with the brush, then its band.
  {
    // The guards are declared after the pen and brush, so they are destroyed first, while both
    // objects still exist.
    const OwnedPen edge(CreatePen(PS_SOLID, 1, device::kLeafEdgeColor));
    const OwnedBrush paper(CreateSolidBrush(device::kLeafColor));
    SelectedObject edgeInDc(hdc, edge);
    SelectedObject paperInDc(hdc, paper);
    Rectangle(hdc, plan.icon.left, plan.icon.top, plan.icon.right, plan.icon.bottom);
  }
  Fill(hdc, plan.leafBand, device::kLeafBandColor);

  LOGFONT lf{};
  // A negative height asks for the character height instead of the cell height: -11 at scale 1,
  // -22 at scale 2.
  lf.lfHeight = -11 * Scale();
  lf.lfWeight = FW_BOLD;
  lstrcpy(lf.lfFaceName, u"Tahoma");
  {
    const OwnedFont font(CreateFontIndirect(&lf));
    SelectedObject fontInDc(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, static_cast<COLORREF>(
                          SendMessage(GetParent(hwnd), TODAYM_GETCOLOR, TODAYCOLOR_TEXT, 0)));
    std::u16string text = device::DateText(now.wYear, now.wMonth, now.wDay);
    DrawText(hdc, text.c_str(), -1, &plan.text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  EndPaint(hwnd, &ps);
}

void StartClock(HWND hwnd) {
  SHELLEXECUTEINFO info{};
  info.cbSize = sizeof info;
  info.hwnd = hwnd;
  info.lpFile = kClockProgram;
  info.nShow = SW_SHOW;
  ShellExecuteEx(&info);
}

LRESULT DateItemProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_CREATE has stored the state and again after WM_DESTROY, hence the checks in the
  // cases below.
  auto* state = reinterpret_cast<DateItemState*>(GetWindowLongPtr(hwnd, 0));
  switch (message) {
    case WM_CREATE:
      SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(new DateItemState));
      return 0;
    case WM_DESTROY:
      delete state;
      // Cleared so that a later message finds null and not the freed state.
      SetWindowLongPtr(hwnd, 0, 0);
      return 0;
    case WM_TODAYCUSTOM_QUERYREFRESHCACHE: {
      auto* record = reinterpret_cast<TODAYLISTITEM*>(wParam);
      SYSTEMTIME now{};
      GetLocalTime(&now);
      // A new day needs only a repaint, not a new height, so it does not affect the answer. With
      // 22 painted and 23 on the clock, the window is invalidated.
      if (state && state->shownDay != 0 && now.wDay != state->shownDay)
        InvalidateRect(hwnd, nullptr, TRUE);  // past midnight
      // The height depends on the scale alone, so a width of 0 will do here. TRUE is answered only
      // when the record's height had to change, for example to 40 at scale 2.
      DWORD wanted = static_cast<DWORD>(device::PlanDateItem(0, Scale()).height);
      if (!record || record->cyp == wanted) return FALSE;
      record->cyp = wanted;
      return TRUE;
    }
    case WM_TODAYCUSTOM_CLEARCACHE:
      return 0;
    case WM_ERASEBKGND: {
      TODAYDRAWWATERMARKINFO info{};
      info.hdc = reinterpret_cast<HDC>(wParam);
      GetClientRect(hwnd, &info.rc);
      info.hwnd = hwnd;
      SendMessage(GetParent(hwnd), TODAYM_DRAWWATERMARK, 0, reinterpret_cast<LPARAM>(&info));
      return 1;
    }
    case WM_PAINT:
      if (state) Paint(hwnd, *state);
      return 0;
    case WM_LBUTTONDOWN:
      if (state) state->pressed = true;
      // With the capture held, a release outside the window still arrives here and clears
      // `pressed`.
      SetCapture(hwnd);
      SendMessage(GetParent(hwnd), TODAYM_TOOKSELECTION, reinterpret_cast<WPARAM>(hwnd), 0);
      return 0;
    case WM_LBUTTONUP: {
      bool wasPressed = state && state->pressed;
      if (state) state->pressed = false;
      if (GetCapture() == hwnd) ReleaseCapture();
      RECT client;
      GetClientRect(hwnd, &client);
      int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
      // Only a press and release that both land on the item start the clock. The coordinates are
      // signed because a captured release can lie left of or above the window.
      if (wasPressed && x >= 0 && y >= 0 && x < client.right && y < client.bottom) StartClock(hwnd);
      return 0;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// The extra window bytes hold exactly the one pointer that DateItemProc keeps at index 0.
constexpr device::TodayItemClass kDateItem{kClassName, DateItemProc, sizeof(DateItemState*)};

HWND InitializeCustomItem(TODAYLISTITEM* record, HWND parent) {
  return device::CreateTodayItemWindow(kDateItem, record, parent);
}

}  // namespace

PM_TODAY_ITEM_MODULE(kDateItem, InitializeCustomItem);
