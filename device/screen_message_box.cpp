/*
 * Shows a modal message box as a popup window and waits for its answer in a message loop of its
 * own. LayOutMessageBox computes the rectangles in screen coordinates, Paint draws them and
 * BoxProc tests the stylus against them. BoxProc never closes the window: it only writes the
 * answer into the shared BoxState, and the loop in ShowMessageBoxOnScreen sees that and cleans up.
 * ScreenMessageBoxes installs that function as the platform's presenter and removes it again.
 */
#include "device/screen_message_box.h"

#include <algorithm>

#include "device/program_runner.h"
#include "device/shell_bars.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"
#include "platform/window/window.h"

namespace device {
namespace {

constexpr COLORREF kBoxColor = RGB(255, 255, 255);
constexpr COLORREF kEdgeColor = RGB(64, 64, 64);
constexpr COLORREF kButtonColor = RGB(224, 228, 236);
constexpr COLORREF kFocusColor = RGB(173, 204, 240);
constexpr COLORREF kTextColor = RGB(0, 0, 0);

// Whole steps only: 240 and 320 pixels give 1, 480 gives 2, and a narrower screen still gets 1.
int Scale() { return std::max(1, GetSystemMetrics(SM_CXSCREEN) / 240); }

// The caller owns the font. Layout and painting both use it, so the measured height fits the drawn
// text. A negative lfHeight asks for the character height rather than the cell height.
HFONT TextFont(int scale) {
  LOGFONT lf{};
  lf.lfHeight = -11 * scale;
  lstrcpy(lf.lfFaceName, u"Tahoma");
  return CreateFontIndirect(&lf);
}

// Shared by measuring and drawing, which must break lines alike. DT_NOPREFIX shows an '&' as it
// is.
constexpr UINT kTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

struct BoxState {
  const platform::host::MessageBoxRecord* record;
  MessageBoxGeometry geometry;
  std::vector<int> buttons;
  int focused = 0;
  // Index of the button the stylus went down on, -1 for none.
  int pressed = -1;
  // 0 means no answer yet and keeps the message loop going.
  int answer = 0;
};

// Takes screen coordinates. Right and bottom edges are outside, as usual for a RECT.
int ButtonAt(const BoxState& s, int x, int y) {
  for (size_t i = 0; i < s.geometry.buttons.size(); ++i) {
    const RECT& r = s.geometry.buttons[i];
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return static_cast<int>(i);
  }
  return -1;
}

// The popup has no frame, so its client origin is the corner of the box: with box.left at 8, a
// button at 57 is drawn at 49.
RECT ToClient(const BoxState& s, RECT r) {
  r.left -= s.geometry.box.left;
  r.right -= s.geometry.box.left;
  r.top -= s.geometry.box.top;
  r.bottom -= s.geometry.box.top;
  return r;
}

void Outline(HDC hdc, const RECT& r, COLORREF fill) {
  const OwnedPen pen(CreatePen(PS_SOLID, 1, kEdgeColor));
  const OwnedBrush brush(CreateSolidBrush(fill));
  // The selections are declared after the pen and brush and so end before them; a GDI object must
  // not be deleted while it is selected.
  SelectedObject penInDc(hdc, pen);
  SelectedObject brushInDc(hdc, brush);
  Rectangle(hdc, r.left, r.top, r.right, r.bottom);
}

void Paint(HWND hwnd, const BoxState& s) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  const int scale = Scale();
  Outline(hdc, ToClient(s, s.geometry.box), kBoxColor);
  RECT caption = ToClient(s, s.geometry.caption);
  FillColor(hdc, caption, kTitleBarColor);
  caption.left += 6 * scale;
  DrawDeviceText(hdc, s.record->caption.c_str(), caption, 11 * scale, kBarTextColor, DT_LEFT);

  {
    const OwnedFont font(TextFont(scale));
    SelectedObject fontInDc(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, kTextColor);
    RECT text = ToClient(s, s.geometry.text);
    DrawText(hdc, s.record->text.c_str(), -1, &text, kTextFormat);
  }

  for (size_t i = 0; i < s.buttons.size(); ++i) {
    RECT r = ToClient(s, s.geometry.buttons[i]);
    Outline(hdc, r, static_cast<int>(i) == s.focused ? kFocusColor : kButtonColor);
    std::u16string label =
        platform::text::FromUtf8(platform::host::MessageBoxButtonName(s.buttons[i]));
    DrawDeviceText(hdc, label.c_str(), r, 11 * scale, kTextColor, DT_CENTER);
  }
  EndPaint(hwnd, &ps);
}

LRESULT BoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    return 0;
  }
  auto* s = reinterpret_cast<BoxState*>(GetWindowLongPtr(hwnd, 0));
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  // With the capture held, stylus positions outside the box arrive here too, relative to it and
  // possibly negative: with box.left at 8, a tap at screen x 3 comes in as -5 and is turned back
  // into 3.
  auto screen = [&](LPARAM lp) {
    return POINT{GET_X_LPARAM(lp) + s->geometry.box.left, GET_Y_LPARAM(lp) + s->geometry.box.top};
  };
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_LBUTTONDOWN: {
      POINT p = screen(lParam);
      s->pressed = ButtonAt(*s, p.x, p.y);
      return 0;
    }
    case WM_LBUTTONUP: {
      // A button counts when the stylus goes down and up on it; taps
      // elsewhere, even outside the box, are swallowed: the box is modal.
      POINT p = screen(lParam);
      int at = ButtonAt(*s, p.x, p.y);
      // Both being -1 is no match, so a tap that starts and ends outside answers nothing.
      if (at >= 0 && at == s->pressed) s->answer = s->buttons[at];
      s->pressed = -1;
      return 0;
    }
    case WM_KEYDOWN: {
      const int count = static_cast<int>(s->buttons.size());
      if (wParam == VK_LEFT || wParam == VK_RIGHT) {
        // Adding count - 1 steps left without going negative: with three buttons, left from 0
        // gives (0 + 2) % 3 = 2. count is never 0, as a box without buttons is not opened.
        s->focused = (s->focused + (wParam == VK_RIGHT ? 1 : count - 1)) % count;
        InvalidateRect(hwnd, nullptr, TRUE);
      } else if (wParam == VK_RETURN) {
        s->answer = s->buttons[s->focused];
      }
      return 0;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// The four bits hold a zero-based index: 0x100 means the second button. An index past the last
// button falls back to the first.
int DefaultButton(UINT type, int count) {
  int index = static_cast<int>((type & 0x00000F00) >> 8);  // MB_DEFBUTTON1..4
  return index < count ? index : 0;
}

}  // namespace

MessageBoxGeometry LayOutMessageBox(const platform::host::MessageBoxRecord& record) {
  const int scale = Scale();
  const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
  const int margin = 8 * scale, captionH = 20 * scale, buttonH = 22 * scale;
  const int buttonW = 60 * scale, gap = 6 * scale;
  MessageBoxGeometry g;
  const int width = screenW - 2 * margin;

  // The text's height as it will be drawn, broken into lines at the width.
  RECT measure{0, 0, width - 2 * margin, 0};
  // A memory DC is enough to measure with. The inner block ends the font's selection before the DC
  // is deleted.
  HDC dc = CreateCompatibleDC(nullptr);
  {
    const OwnedFont font(TextFont(scale));
    SelectedObject fontInDc(dc, font);
    DrawText(dc, record.text.c_str(), -1, &measure, kTextFormat | DT_CALCRECT);
  }
  DeleteDC(dc);
  // What is left for text once the other parts and the outer margins are taken: 320 - 16 - 20 - 22
  // - 24 = 238 on a 240x320 screen. Longer text is cut to that, so the buttons stay on the screen.
  // The inner max keeps the clamp's limits in order when nothing is left.
  const int maxText = screenH - 2 * margin - captionH - buttonH - 3 * margin;
  const int textH = std::clamp(static_cast<int>(measure.bottom), 0, std::max(0, maxText));

  const int height = captionH + margin + textH + margin + buttonH + margin;
  const int top = (screenH - height) / 2;
  g.box = {margin, top, margin + width, top + height};
  g.caption = {g.box.left, top, g.box.right, top + captionH};
  g.text = {g.box.left + margin, top + captionH + margin, g.box.right - margin,
            top + captionH + margin + textH};
  std::vector<int> ids = platform::host::MessageBoxButtons(record.type);
  const int count = static_cast<int>(ids.size());
  const int rowW = count * buttonW + (count - 1) * gap;
  // Centres the row: at scale 1 two buttons take 126 of the 224 pixels, so the first starts at 8 +
  // 49 = 57.
  int x = g.box.left + (width - rowW) / 2;
  const int buttonTop = g.box.bottom - margin - buttonH;
  for (int i = 0; i < count; ++i, x += buttonW + gap)
    g.buttons.push_back({x, buttonTop, x + buttonW, buttonTop + buttonH});
  return g;
}

std::optional<int> ShowMessageBoxOnScreen(const platform::host::MessageBoxRecord& record) {
  BoxState state;
  state.record = &record;
  state.buttons = platform::host::MessageBoxButtons(record.type);
  if (state.buttons.empty()) return std::nullopt;
  state.geometry = LayOutMessageBox(record);
  state.focused = DefaultButton(record.type, static_cast<int>(state.buttons.size()));

  WNDCLASS wc{};
  wc.lpfnWndProc = BoxProc;
  wc.cbWndExtra = sizeof(BoxState*);
  wc.lpszClassName = kMessageBoxClass;
  RegisterClass(&wc);  // already there when boxes nest
  const RECT& b = state.geometry.box;
  HWND previousFocus = GetFocus();
  HWND previousCapture = GetCapture();
  HWND box =
      CreateWindowEx(0, kMessageBoxClass, record.caption.c_str(), WS_POPUP | WS_VISIBLE, b.left,
                     b.top, b.right - b.left, b.bottom - b.top, nullptr, nullptr, nullptr, &state);
  if (!box) return std::nullopt;
  SetFocus(box);
  SetCapture(box);
  MSG msg{};
  bool quit = false;
  // Messages for other windows are dispatched as well, so they go on painting while the box waits,
  // and another box may open inside this loop.
  while (state.answer == 0) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      quit = true;
      break;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  if (GetCapture() == box) ReleaseCapture();
  DestroyWindow(box);
  // What the box covered shows again.
  for (HWND top = GetWindow(GetDesktopWindow(), GW_CHILD); top; top = GetWindow(top, GW_HWNDNEXT))
    RepaintTree(top);
  // The dispatched messages may have destroyed either window meanwhile, hence the checks.
  // Restoring the capture lets an outer box go on after a nested one.
  if (IsWindow(previousFocus)) SetFocus(previousFocus);
  if (IsWindow(previousCapture)) SetCapture(previousCapture);
  if (quit) {
    // GetMessage has consumed the quit, so it is posted again with its exit code.
    PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop ends too
    return state.buttons.front();
  }
  return state.answer;
}

ScreenMessageBoxes::ScreenMessageBoxes() {
  platform::host::SetMessageBoxPresenter(ShowMessageBoxOnScreen);
}

// Sets no presenter rather than an earlier one, so two of these objects should not overlap.
ScreenMessageBoxes::~ScreenMessageBoxes() { platform::host::SetMessageBoxPresenter(nullptr); }

}  // namespace device
