// The up-down control. Up (the right arrow with UDS_HORZ) moves the position
// towards the range's maximum, down towards its minimum, whichever of the two
// is larger, as on the device; the range starts as 100 (minimum) to 0.
//
// A step takes the position from the buddy's text first when the control
// writes it there (UDS_SETBUDDYINT): a number outside the range counts as
// the nearest end, one that is no number leaves the position as it was.
// Then the parent may refuse the step (UDN_DELTAPOS); otherwise the position
// moves, the buddy shows it and the parent gets WM_VSCROLL with
// SB_THUMBPOSITION. At an end the step goes no further (UDS_WRAP: to the
// other end) and nothing is sent, but a buddy text beyond the range is set
// back to the end. Numbers are written without thousands separators, so
// that the dialog calls that read them back understand them.
//
// A held tap steps at once, again after 500 ms and then every 100 ms while
// the stylus stays on the arrow; releasing it sends SB_ENDSCROLL.
//
// The look: each half is an arrow button (DrawArrowButton); the lower half
// (the left one with UDS_HORZ) takes the odd line.
#include "platform/ui/controls/updown_control.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/ui/controls/control_window.h"

namespace platform::ui {
namespace {

constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 500;
constexpr UINT kRepeatMs = 100;
constexpr LPCWSTR kBuddyOwnerProp = u"PlatformUpDownOwner";
constexpr LPCWSTR kBuddyProcProp = u"PlatformUpDownBuddyProc";

enum class Arrow { None, Up, Down };

struct UpDownState {
  int minimum = 100;
  int maximum = 0;
  int position = 0;
  HWND buddy = nullptr;
  Arrow pressed = Arrow::None;  // held by the stylus
  bool over = false;            // the stylus is on the pressed arrow
  bool repeating = false;       // the first delay has passed
};

ControlStates<UpDownState>& States() {
  static ControlStates<UpDownState> states;
  return states;
}

DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }
bool Horizontal(HWND hwnd) { return (Style(hwnd) & UDS_HORZ) != 0; }

int Lowest(const UpDownState& s) { return std::min(s.minimum, s.maximum); }
int Highest(const UpDownState& s) { return std::max(s.minimum, s.maximum); }
int Clamp(const UpDownState& s, int value) { return std::clamp(value, Lowest(s), Highest(s)); }

// Optional blanks, an optional sign, digits, optional blanks; within 32 bits.
bool ParseNumber(const std::u16string& text, int* value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  long long number = 0;
  const std::size_t digits = i;
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
    number = number * 10 + (text[i++] - u'0');
    if (number > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (i == digits) return false;
  while (i < text.size() && text[i] == u' ') ++i;
  if (i != text.size()) return false;
  if (negative) number = -number;
  if (number < INT_MIN || number > INT_MAX) return false;
  *value = static_cast<int>(number);
  return true;
}

void ShowInBuddy(HWND hwnd, const UpDownState& state) {
  if ((Style(hwnd) & UDS_SETBUDDYINT) == 0 || !IsWindow(state.buddy)) return;
  const std::u16string text = [&] {
    const std::string digits = std::to_string(state.position);
    return std::u16string(digits.begin(), digits.end());
  }();
  SetWindowText(state.buddy, text.c_str());
}

// UDM_GETPOS: the buddy's number when it is one within the range.
int ReadPosition(HWND hwnd, bool* error) {
  UpDownState* state = States().Find(hwnd);
  int value = 0;
  const HWND buddy = state->buddy;
  const bool number = IsWindow(buddy) && ParseNumber(WindowText(buddy), &value);
  state = States().Find(hwnd);
  if (state == nullptr) {
    *error = true;
    return 0;
  }
  *error = !number || value != Clamp(*state, value);
  if (!*error) state->position = value;
  return state->position;
}

void Scrolled(HWND hwnd, WORD code, int position) {
  const HWND parent = GetParent(hwnd);
  if (parent == nullptr) return;
  SendMessage(parent, Horizontal(hwnd) ? WM_HSCROLL : WM_VSCROLL,
              static_cast<WPARAM>(MAKELONG(code, static_cast<WORD>(position))),
              reinterpret_cast<LPARAM>(hwnd));
}

void Step(HWND hwnd, Arrow arrow) {
  UpDownState* state = States().Find(hwnd);
  if (state == nullptr || arrow == Arrow::None) return;
  int current = state->position;
  bool retake = false;
  if ((Style(hwnd) & UDS_SETBUDDYINT) != 0 && IsWindow(state->buddy)) {
    int typed;
    const bool number = ParseNumber(WindowText(state->buddy), &typed);
    state = States().Find(hwnd);
    if (state == nullptr) return;
    if (number) {
      current = typed;
      retake = typed != Clamp(*state, typed);
    }
  }
  current = Clamp(*state, current);
  const bool rising = state->maximum >= state->minimum;
  const int delta = (arrow == Arrow::Up) == rising ? 1 : -1;
  long long target = static_cast<long long>(current) + delta;
  if (target < Lowest(*state) || target > Highest(*state)) {
    if ((Style(hwnd) & UDS_WRAP) != 0) {
      target = target < Lowest(*state) ? Highest(*state) : Lowest(*state);
    } else {
      target = current;
    }
  }
  if (target == current) {
    if (retake) {
      state->position = current;
      ShowInBuddy(hwnd, *state);
    }
    return;
  }
  NMUPDOWN change{};
  change.iPos = current;
  change.iDelta = delta;
  if (NotifyParent(hwnd, &change.hdr, UDN_DELTAPOS) != 0) return;
  state = States().Find(hwnd);
  if (state == nullptr) return;
  state->position = static_cast<int>(target);
  ShowInBuddy(hwnd, *state);
  if (IsWindow(hwnd)) Scrolled(hwnd, SB_THUMBPOSITION, static_cast<int>(target));
}

// --- The buddy -------------------------------------------------------------

LRESULT BuddyProc(HWND buddy, UINT message, WPARAM wParam, LPARAM lParam);

WNDPROC OriginalProc(HWND buddy) {
  return reinterpret_cast<WNDPROC>(
      reinterpret_cast<std::uintptr_t>(GetProp(buddy, kBuddyProcProp)));
}

// The up and down keys in the buddy step its up-down, which therefore
// stands between the buddy and its own procedure.
void Subclass(HWND buddy, HWND updown) {
  if (GetProp(buddy, kBuddyProcProp) == nullptr) {
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtr(buddy, GWLP_WNDPROC));
    SetProp(buddy, kBuddyProcProp,
            reinterpret_cast<HANDLE>(reinterpret_cast<std::uintptr_t>(original)));
    SetWindowLongPtr(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BuddyProc));
  }
  SetProp(buddy, kBuddyOwnerProp, reinterpret_cast<HANDLE>(updown));
}

void Unsubclass(HWND buddy, HWND updown) {
  if (!IsWindow(buddy) || GetProp(buddy, kBuddyOwnerProp) != reinterpret_cast<HANDLE>(updown))
    return;
  RemoveProp(buddy, kBuddyOwnerProp);
  // Someone who subclassed the buddy after us still calls BuddyProc, which
  // then only passes everything on.
  if (GetWindowLongPtr(buddy, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&BuddyProc)) {
    SetWindowLongPtr(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OriginalProc(buddy)));
    RemoveProp(buddy, kBuddyProcProp);
  }
}

LRESULT BuddyProc(HWND buddy, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC original = OriginalProc(buddy);
  const HWND updown = reinterpret_cast<HWND>(GetProp(buddy, kBuddyOwnerProp));
  const bool active = updown != nullptr && IsWindow(updown);
  switch (message) {
    case WM_KEYDOWN:
      if (active && (wParam == VK_UP || wParam == VK_DOWN)) {
        SendMessage(updown, WM_KEYDOWN, wParam, lParam);
        return 0;
      }
      break;
    case WM_GETDLGCODE:
      if (active) return CallWindowProc(original, buddy, message, wParam, lParam) | DLGC_WANTARROWS;
      break;
    case WM_NCDESTROY:
      if (active) {
        if (UpDownState* state = States().Find(updown); state != nullptr && state->buddy == buddy)
          state->buddy = nullptr;
      }
      RemoveProp(buddy, kBuddyOwnerProp);
      RemoveProp(buddy, kBuddyProcProp);
      SetWindowLongPtr(buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      break;
    default:
      break;
  }
  return CallWindowProc(original != nullptr ? original : DefWindowProc, buddy, message, wParam,
                        lParam);
}

// UDS_ALIGNRIGHT / UDS_ALIGNLEFT: the control takes the buddy's height and
// one of its ends, and the buddy gives up the control's width there.
void PlaceBesideBuddy(HWND hwnd, HWND buddy) {
  const DWORD style = Style(hwnd);
  if ((style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) == 0 || GetParent(buddy) != GetParent(hwnd))
    return;
  const HWND parent = GetParent(hwnd);
  RECT b, own;
  GetWindowRect(buddy, &b);
  GetWindowRect(hwnd, &own);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&b), 2);
  int width = own.right - own.left;
  if (width <= 0) width = GetSystemMetrics(SM_CXVSCROLL);
  width = std::min<int>(width, b.right - b.left);
  const int height = b.bottom - b.top;
  int x;
  if (style & UDS_ALIGNRIGHT) {
    x = b.right - width;
    b.right -= width;
  } else {
    x = b.left;
    b.left += width;
  }
  SetWindowPos(buddy, nullptr, b.left, b.top, b.right - b.left, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(hwnd, nullptr, x, b.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND SetBuddy(HWND hwnd, HWND buddy) {
  UpDownState* state = States().Find(hwnd);
  const HWND previous = state->buddy;
  if (previous != nullptr) Unsubclass(previous, hwnd);
  state->buddy = IsWindow(buddy) ? buddy : nullptr;
  if (state->buddy == nullptr) return previous;
  if (Style(hwnd) & UDS_ARROWKEYS) Subclass(buddy, hwnd);
  PlaceBesideBuddy(hwnd, buddy);
  return previous;
}

// --- The control ----------------------------------------------------------

RECT HalfRect(HWND hwnd, Arrow arrow) {
  RECT client;
  GetClientRect(hwnd, &client);
  if (Horizontal(hwnd)) {
    const int middle = client.left + (client.right - client.left) / 2;
    return arrow == Arrow::Up ? RECT{middle, client.top, client.right, client.bottom}
                              : RECT{client.left, client.top, middle, client.bottom};
  }
  const int middle = client.top + (client.bottom - client.top) / 2;
  return arrow == Arrow::Up ? RECT{client.left, client.top, client.right, middle}
                            : RECT{client.left, middle, client.right, client.bottom};
}

Arrow HitArrow(HWND hwnd, LPARAM lParam) {
  const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
    const RECT r = HalfRect(hwnd, arrow);
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return arrow;
  }
  return Arrow::None;
}

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

void Paint(HWND hwnd) {
  const UpDownState copy = *States().Find(hwnd);
  const bool horizontal = Horizontal(hwnd);
  const bool enabled = IsWindowEnabled(hwnd) != FALSE;
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
    const ArrowDirection direction =
        horizontal ? (arrow == Arrow::Up ? ArrowDirection::Right : ArrowDirection::Left)
                   : (arrow == Arrow::Up ? ArrowDirection::Up : ArrowDirection::Down);
    DrawArrowButton(dc, HalfRect(hwnd, arrow), direction, copy.pressed == arrow && copy.over,
                    enabled);
  }
  EndPaint(hwnd, &ps);
}

// Ends a held tap; `release` gives the capture back.
void EndPress(HWND hwnd, bool release) {
  UpDownState* state = States().Find(hwnd);
  if (state == nullptr || state->pressed == Arrow::None) return;
  state->pressed = Arrow::None;
  state->over = false;
  KillTimer(hwnd, kRepeatTimer);
  Redraw(hwnd);
  const int position = state->position;
  if (release && GetCapture() == hwnd) ReleaseCapture();
  if (IsWindow(hwnd)) Scrolled(hwnd, SB_ENDSCROLL, position);
}

LRESULT Range16(const UpDownState& s) {
  return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(s.maximum), static_cast<WORD>(s.minimum)));
}

int SetPosition(HWND hwnd, int position) {
  UpDownState* state = States().Find(hwnd);
  const int previous = state->position;
  state->position = Clamp(*state, position);
  ShowInBuddy(hwnd, *state);
  return previous;
}

LRESULT Create(HWND hwnd) {
  States().Create(hwnd);
  if (Style(hwnd) & UDS_AUTOBUDDY) SetBuddy(hwnd, GetWindow(hwnd, GW_HWNDPREV));
  return 0;
}

// A tap on an arrow steps at once and starts the repeat; the arrow shows
// pressed while the stylus stays on it.
void HandleStylus(HWND hwnd, UpDownState& state, UINT message, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      const Arrow arrow = HitArrow(hwnd, lParam);
      if (arrow == Arrow::None) return;
      state.pressed = arrow;
      state.over = true;
      state.repeating = false;
      SetCapture(hwnd);
      SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
      Redraw(hwnd);
      Step(hwnd, arrow);
      return;
    }
    case WM_MOUSEMOVE:
      if (state.pressed != Arrow::None) {
        const bool over = HitArrow(hwnd, lParam) == state.pressed;
        if (over != state.over) {
          state.over = over;
          Redraw(hwnd);
        }
      }
      return;
    case WM_LBUTTONUP:
      EndPress(hwnd, true);
      return;
    case WM_CAPTURECHANGED:
      EndPress(hwnd, false);
      return;
    default:
      return;
  }
}

// The repeat of a held tap: the first delay, then the shorter one; a step
// only while the stylus is on the arrow.
void Repeat(HWND hwnd, UpDownState& state) {
  if (state.pressed == Arrow::None) {
    KillTimer(hwnd, kRepeatTimer);
    return;
  }
  if (!state.repeating) {
    state.repeating = true;
    SetTimer(hwnd, kRepeatTimer, kRepeatMs, nullptr);
  }
  if (state.over) Step(hwnd, state.pressed);
}

// UDM_SETRANGE packs the maximum low and the minimum high, 16 bits each.
LRESULT HandleRange(UpDownState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case UDM_SETRANGE:
      state.maximum = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)));
      state.minimum = static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lParam)));
      return 0;
    case UDM_GETRANGE:
      return Range16(state);
    case UDM_SETRANGE32:
      state.minimum = static_cast<int>(static_cast<INT_PTR>(wParam));
      state.maximum = static_cast<int>(lParam);
      return 0;
    case UDM_GETRANGE32:
      if (wParam != 0) *reinterpret_cast<int*>(wParam) = state.minimum;
      if (lParam != 0) *reinterpret_cast<int*>(lParam) = state.maximum;
      return 0;
    default:
      return 0;
  }
}

// The 16-bit forms answer the previous position, and the read position with
// the error flag in the high word.
LRESULT HandlePosition(HWND hwnd, UINT message, LPARAM lParam) {
  switch (message) {
    case UDM_SETPOS:
      return static_cast<SHORT>(
          SetPosition(hwnd, static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam)))));
    case UDM_SETPOS32:
      return SetPosition(hwnd, static_cast<int>(lParam));
    case UDM_GETPOS: {
      bool error = false;
      const int position = ReadPosition(hwnd, &error);
      return static_cast<LRESULT>(
          MAKELONG(static_cast<WORD>(position), static_cast<WORD>(error ? 1 : 0)));
    }
    case UDM_GETPOS32: {
      bool error = false;
      const int position = ReadPosition(hwnd, &error);
      if (lParam != 0) *reinterpret_cast<BOOL*>(lParam) = error ? TRUE : FALSE;
      return position;
    }
    default:
      return 0;
  }
}

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return Create(hwnd);
  UpDownState* state = States().Find(hwnd);
  if (state == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_NCDESTROY:
      if (state->buddy != nullptr) Unsubclass(state->buddy, hwnd);
      States().Destroy(hwnd);
      return 0;
    case WM_GETDLGCODE:
      return (Style(hwnd) & UDS_ARROWKEYS) != 0 ? DLGC_WANTARROWS : 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ENABLE:
      if (!wParam) EndPress(hwnd, true);
      Redraw(hwnd);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      HandleStylus(hwnd, *state, message, lParam);
      return 0;
    case WM_TIMER:
      if (wParam == kRepeatTimer) Repeat(hwnd, *state);
      return 0;
    case WM_KEYDOWN:
      if ((Style(hwnd) & UDS_ARROWKEYS) != 0 && (wParam == VK_UP || wParam == VK_DOWN)) {
        Step(hwnd, wParam == VK_UP ? Arrow::Up : Arrow::Down);
      }
      return 0;
    case UDM_SETRANGE:
    case UDM_GETRANGE:
    case UDM_SETRANGE32:
    case UDM_GETRANGE32:
      return HandleRange(*state, message, wParam, lParam);
    case UDM_SETPOS:
    case UDM_SETPOS32:
    case UDM_GETPOS:
    case UDM_GETPOS32:
      return HandlePosition(hwnd, message, lParam);
    case UDM_SETBUDDY:
      return reinterpret_cast<LRESULT>(SetBuddy(hwnd, reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY:
      return reinterpret_cast<LRESULT>(state->buddy);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterUpDownClass() {
  WNDCLASS wc{};
  wc.style = CS_GLOBALCLASS;
  wc.lpfnWndProc = UpDownProc;
  wc.lpszClassName = UPDOWN_CLASS;
  RegisterClass(&wc);
}

}  // namespace platform::ui
