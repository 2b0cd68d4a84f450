// The single-line edit. The look, with s = ControlScale(): the parent's
// brush (WM_CTLCOLOREDIT; WM_CTLCOLORSTATIC when read-only or disabled)
// behind everything, a COLOR_WINDOWFRAME frame s wide with WS_BORDER or
// WS_EX_CLIENTEDGE, and the text area inside it less 2s at the left and the
// right, where one text line is vertically centred. The text starts at the
// area's left edge less the horizontal scroll; text that fits with the caret
// is never scrolled and sits left, centred (ES_CENTER) or right with room for
// the caret (ES_RIGHT). While focused, the caret is a bar s wide and one line
// high in the text colour just right of the character boundary it stands
// on, and the selection is drawn in the highlight colours (always with
// ES_NOHIDESEL). The scroll keeps the caret inside the area, scrolls no
// further than needed for that, and leaves no room right of the text and
// caret while text lies hidden at the left.
#include "platform/ui/controls/edit_control.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/ui/controls/control_window.h"

namespace platform::ui {
namespace {

constexpr int kDefaultLimit = 32767;
constexpr int kLargestLimit = 0x7FFFFFFE;

struct EditState {
  std::u16string text;
  int anchor = 0;  // the fixed end of the selection
  int caret = 0;   // the moving end, where the caret stands
  int scroll = 0;  // pixels of text hidden at the left
  int limit = kDefaultLimit;
  HFONT font = nullptr;
  bool focused = false;
  bool dragging = false;
  bool modified = false;

  int SelectionStart() const { return std::min(anchor, caret); }
  int SelectionEnd() const { return std::max(anchor, caret); }
  int Length() const { return static_cast<int>(text.size()); }
};

ControlStates<EditState>& States() {
  static ControlStates<EditState> states;
  return states;
}

DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

bool HasFrame(HWND hwnd) {
  return (Style(hwnd) & WS_BORDER) != 0 ||
         (static_cast<DWORD>(GetWindowLong(hwnd, GWL_EXSTYLE)) & WS_EX_CLIENTEDGE) != 0;
}

// Where the text goes, from the control's size, font and text.
struct Layout {
  RECT area{};      // the text area, client coordinates
  int lineTop = 0;  // top of the text line
  int lineHeight = 0;
  int origin = 0;          // x of the text's first character boundary, unscrolled
  std::vector<int> edges;  // x of each character boundary from the text's start (size + 1)

  int Width() const { return area.right - area.left; }
  int TextWidth() const { return edges.back(); }
};

Layout Measure(HWND hwnd, const EditState& state) {
  const int s = ControlScale();
  Layout layout;
  RECT client;
  GetClientRect(hwnd, &client);
  const int frame = HasFrame(hwnd) ? s : 0;
  const RECT inner{client.left + frame, client.top + frame, client.right - frame,
                   client.bottom - frame};
  layout.area = RECT{inner.left + 2 * s, inner.top,
                     std::max<LONG>(inner.left + 2 * s, inner.right - 2 * s), inner.bottom};
  const HDC dc = CreateCompatibleDC(nullptr);
  {
    SelectedObject font(dc, ControlFont(state.font));
    layout.lineHeight = LineHeight(dc);
    const int n = state.Length();
    layout.edges.assign(static_cast<std::size_t>(n) + 1, 0);
    if (n > 0) {
      GetTextExtentExPoint(dc, state.text.data(), n, 0, nullptr, layout.edges.data() + 1, nullptr);
    }
  }
  DeleteDC(dc);
  layout.lineTop = inner.top + std::max<int>(0, (inner.bottom - inner.top - layout.lineHeight) / 2);
  layout.origin = layout.area.left;
  const int room = layout.Width() - layout.TextWidth() - s;
  if (room >= 0) {
    switch (Style(hwnd) & (ES_CENTER | ES_RIGHT)) {
      case ES_CENTER:
        layout.origin += (layout.Width() - layout.TextWidth()) / 2;
        break;
      case ES_RIGHT:
        layout.origin += room;
        break;
      default:
        break;
    }
  }
  return layout;
}

int Edge(const Layout& layout, int index) {
  return layout.edges[static_cast<std::size_t>(
      std::clamp<int>(index, 0, static_cast<int>(layout.edges.size()) - 1))];
}

void KeepCaretVisible(HWND hwnd, EditState& state) {
  const Layout layout = Measure(hwnd, state);
  const int s = ControlScale();
  const int width = layout.Width();
  const int widest = layout.TextWidth() + s;
  if (widest <= width) {
    state.scroll = 0;
    return;
  }
  const int x = Edge(layout, state.caret);
  int scroll = state.scroll;
  if (x < scroll) scroll = x;
  if (x + s > scroll + width) scroll = x + s - width;
  state.scroll = std::clamp(scroll, 0, widest - width);
}

// The character boundary nearest to client x; the earlier one on a tie.
int IndexAt(HWND hwnd, const EditState& state, int x) {
  const Layout layout = Measure(hwnd, state);
  const int px = x - (layout.origin - state.scroll);
  int best = 0;
  for (int i = 1; i <= state.Length(); ++i) {
    if (std::abs(Edge(layout, i) - px) < std::abs(Edge(layout, best) - px)) best = i;
  }
  return best;
}

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

void Paint(HWND hwnd) {
  const EditState copy = *States().Find(hwnd);
  const DWORD style = Style(hwnd);
  const Layout layout = Measure(hwnd, copy);
  const int s = ControlScale();
  const bool enabled = IsWindowEnabled(hwnd) != FALSE;
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  {
    SelectedObject font(dc, ControlFont(copy.font));
    const UINT message =
        (style & ES_READONLY) != 0 || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, ControlColors(hwnd, dc, message));
    if (HasFrame(hwnd)) DrawFrame(dc, client, s, GetSysColor(COLOR_WINDOWFRAME));

    const int x = layout.origin - copy.scroll;
    const RECT line{layout.area.left, layout.lineTop, layout.area.right,
                    std::min<LONG>(layout.lineTop + layout.lineHeight, layout.area.bottom)};
    const COLORREF ink = GetTextColor(dc);
    ExtTextOut(dc, x, layout.lineTop, ETO_CLIPPED, &line, copy.text.data(),
               static_cast<UINT>(copy.text.size()), nullptr);
    const bool showSelection = copy.focused || (style & ES_NOHIDESEL) != 0;
    if (showSelection && copy.SelectionStart() != copy.SelectionEnd()) {
      RECT selected{std::max<LONG>(x + Edge(layout, copy.SelectionStart()), line.left), line.top,
                    std::min<LONG>(x + Edge(layout, copy.SelectionEnd()), line.right), line.bottom};
      if (selected.right > selected.left) {
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkMode(dc, TRANSPARENT);
        ExtTextOut(dc, x, layout.lineTop, ETO_OPAQUE | ETO_CLIPPED, &selected, copy.text.data(),
                   static_cast<UINT>(copy.text.size()), nullptr);
      }
    }
    if (copy.focused) {
      const int cx = x + Edge(layout, copy.caret);
      const RECT caret{std::max<LONG>(cx, line.left), line.top, std::min<LONG>(cx + s, line.right),
                       line.bottom};
      if (caret.right > caret.left) FillColor(dc, caret, ink);
    }
  }
  EndPaint(hwnd, &ps);
}

void Select(HWND hwnd, EditState& state, int anchor, int caret) {
  state.anchor = std::clamp(anchor, 0, state.Length());
  state.caret = std::clamp(caret, 0, state.Length());
  KeepCaretVisible(hwnd, state);
  Redraw(hwnd);
}

void NotifyChange(HWND hwnd) {
  NotifyCommand(hwnd, EN_UPDATE);
  if (IsWindow(hwnd)) NotifyCommand(hwnd, EN_CHANGE);
}

// Puts `insert` in place of the selection, cut to the limit; answers whether
// all of it fitted. Nothing is sent.
bool ReplaceSelection(HWND hwnd, EditState& state, std::u16string_view insert) {
  const int start = state.SelectionStart();
  const int end = state.SelectionEnd();
  const int room = std::max(0, state.limit - (state.Length() - (end - start)));
  const bool fits = static_cast<int>(insert.size()) <= room;
  if (!fits) insert = insert.substr(0, static_cast<std::size_t>(room));
  state.text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start),
                     insert);
  // The window manager's copy, which FindWindow compares.
  DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(state.text.c_str()));
  const int caret = start + static_cast<int>(insert.size());
  Select(hwnd, state, caret, caret);
  return fits;
}

bool ReadOnly(HWND hwnd) { return (Style(hwnd) & ES_READONLY) != 0; }

// A change the user made: the text is marked modified and the parent told.
void UserChanged(HWND hwnd, EditState& state) {
  state.modified = true;
  NotifyChange(hwnd);
}

void Character(HWND hwnd, EditState& state, WCHAR ch) {
  if (ReadOnly(hwnd)) return;
  if (ch == VK_BACK) {
    if (state.SelectionStart() == state.SelectionEnd()) {
      if (state.caret == 0) return;
      Select(hwnd, state, state.caret - 1, state.caret);
    }
    ReplaceSelection(hwnd, state, u"");
    UserChanged(hwnd, state);
    return;
  }
  if (ch < 0x20 || ch == 0x7F) return;  // Tab, Enter, Escape and controls are not text
  if ((Style(hwnd) & ES_NUMBER) != 0 && (ch < u'0' || ch > u'9')) return;
  const std::u16string insert(1, ch);
  const int after = state.Length() - (state.SelectionEnd() - state.SelectionStart()) + 1;
  if (after > state.limit) {
    NotifyCommand(hwnd, EN_MAXTEXT);
    return;
  }
  ReplaceSelection(hwnd, state, insert);
  UserChanged(hwnd, state);
}

void Key(HWND hwnd, EditState& state, UINT vk) {
  const bool extend = GetKeyState(VK_SHIFT) < 0;
  int caret = state.caret;
  switch (vk) {
    case VK_LEFT:
    case VK_UP:
      caret = std::max(0, caret - 1);
      break;
    case VK_RIGHT:
    case VK_DOWN:
      caret = std::min(state.Length(), caret + 1);
      break;
    case VK_HOME:
      caret = 0;
      break;
    case VK_END:
      caret = state.Length();
      break;
    case VK_DELETE:
      if (ReadOnly(hwnd)) return;
      if (state.SelectionStart() == state.SelectionEnd()) {
        if (state.caret == state.Length()) return;
        Select(hwnd, state, state.caret, state.caret + 1);
      }
      ReplaceSelection(hwnd, state, u"");
      UserChanged(hwnd, state);
      return;
    default:
      return;
  }
  Select(hwnd, state, extend ? state.anchor : caret, caret);
}

LRESULT CopyText(const EditState& state, WPARAM size, LPARAM buffer) {
  auto* out = reinterpret_cast<LPWSTR>(buffer);
  const int max = static_cast<int>(std::min<WPARAM>(size, 0x7FFFFFFF));
  if (out == nullptr || max <= 0) return 0;
  const int n = std::min(state.Length(), max - 1);
  std::copy_n(state.text.begin(), n, out);
  out[n] = 0;
  return n;
}

LRESULT Create(HWND hwnd, const CREATESTRUCT* create) {
  EditState& state = States().Create(hwnd);
  if (create != nullptr && create->lpszName != nullptr) state.text = create->lpszName;
  return 0;
}

// The text and the font, as every window is asked for them.
LRESULT HandleText(HWND hwnd, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: {
      const auto* text = reinterpret_cast<LPCWSTR>(lParam);
      state.text = text != nullptr ? text : u"";
      state.anchor = state.caret = state.scroll = 0;
      state.modified = false;
      DefWindowProc(hwnd, message, wParam, lParam);
      Redraw(hwnd);
      NotifyChange(hwnd);
      return TRUE;
    }
    case WM_GETTEXT:
      return CopyText(state, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return state.Length();
    case WM_SETFONT:
      state.font = reinterpret_cast<HFONT>(wParam);
      KeepCaretVisible(hwnd, state);
      if (LOWORD(static_cast<DWORD_PTR>(lParam)) != 0) Redraw(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state.font);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// Size, enabling and focus: each redraws, focus also tells the parent.
void HandleWindowChange(HWND hwnd, EditState& state, UINT message) {
  switch (message) {
    case WM_SIZE:
      KeepCaretVisible(hwnd, state);
      Redraw(hwnd);
      break;
    case WM_ENABLE:
      Redraw(hwnd);
      break;
    case WM_SETFOCUS:
      state.focused = true;
      Redraw(hwnd);
      NotifyCommand(hwnd, EN_SETFOCUS);
      break;
    case WM_KILLFOCUS:
      state.focused = false;
      state.dragging = false;
      Redraw(hwnd);
      NotifyCommand(hwnd, EN_KILLFOCUS);
      break;
    default:
      break;
  }
}

// A tap focuses the edit first, which may end it; then it places the caret
// (Shift: extends the selection) and drags the selection's moving end.
void StylusDown(HWND hwnd, LPARAM lParam) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  EditState* state = States().Find(hwnd);
  if (state == nullptr || GetFocus() != hwnd) return;
  const int index = IndexAt(hwnd, *state, GET_X_LPARAM(lParam));
  Select(hwnd, *state, GetKeyState(VK_SHIFT) < 0 ? state->anchor : index, index);
  state->dragging = true;
  SetCapture(hwnd);
}

void HandleStylus(HWND hwnd, EditState& state, UINT message, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      StylusDown(hwnd, lParam);
      break;
    case WM_MOUSEMOVE:
      if (state.dragging) {
        Select(hwnd, state, state.anchor, IndexAt(hwnd, state, GET_X_LPARAM(lParam)));
      }
      break;
    case WM_LBUTTONUP:
      if (state.dragging) {
        state.dragging = false;
        if (GetCapture() == hwnd) ReleaseCapture();
      }
      break;
    case WM_CAPTURECHANGED:
      state.dragging = false;
      break;
    default:
      break;
  }
}

// EM_GETSEL: both ends through the pointers given; the answer packs them
// into 16 bits each, or is -1 when either does not fit.
LRESULT GetSelection(const EditState& state, WPARAM startOut, LPARAM endOut) {
  const auto start = static_cast<DWORD>(state.SelectionStart());
  const auto end = static_cast<DWORD>(state.SelectionEnd());
  if (startOut != 0) *reinterpret_cast<DWORD*>(startOut) = start;
  if (endOut != 0) *reinterpret_cast<DWORD*>(endOut) = end;
  if (start > 0xFFFF || end > 0xFFFF) return -1;
  return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
}

// EM_SETSEL: a negative start only deselects; a negative end means the end
// of the text.
void SetSelection(HWND hwnd, EditState& state, int start, int end) {
  if (start < 0) {
    Select(hwnd, state, state.caret, state.caret);
  } else {
    Select(hwnd, state, start, end < 0 ? state.Length() : end);
  }
}

// EM_REPLACESEL: marks the text modified and tells the parent, as typing
// would, and of a cut when the text did not fit.
void ReplaceSelectionBy(HWND hwnd, EditState& state, LPCWSTR text) {
  const bool fits = ReplaceSelection(hwnd, state, text != nullptr ? text : u"");
  state.modified = true;
  if (!fits) NotifyCommand(hwnd, EN_MAXTEXT);
  if (IsWindow(hwnd)) NotifyChange(hwnd);
}

LRESULT HandleEditMessage(HWND hwnd, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case EM_GETSEL:
      return GetSelection(state, wParam, lParam);
    case EM_SETSEL:
      SetSelection(hwnd, state, static_cast<int>(static_cast<INT_PTR>(wParam)),
                   static_cast<int>(lParam));
      return 0;
    case EM_REPLACESEL:
      ReplaceSelectionBy(hwnd, state, reinterpret_cast<LPCWSTR>(lParam));
      return 0;
    case EM_LIMITTEXT:
      state.limit = wParam == 0 || wParam > static_cast<WPARAM>(kLargestLimit)
                        ? kLargestLimit
                        : static_cast<int>(wParam);
      return 0;
    case EM_GETLIMITTEXT:
      return state.limit;
    case EM_SETREADONLY: {
      const DWORD style = Style(hwnd);
      SetWindowLong(hwnd, GWL_STYLE,
                    static_cast<LONG>(wParam ? style | ES_READONLY : style & ~ES_READONLY));
      Redraw(hwnd);
      return TRUE;
    }
    case EM_GETMODIFY:
      return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      state.modified = wParam != 0;
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return Create(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
  EditState* state = States().Find(hwnd);
  if (state == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_NCDESTROY:
      States().Destroy(hwnd);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_SETFONT:
    case WM_GETFONT:
      return HandleText(hwnd, *state, message, wParam, lParam);
    case WM_SIZE:
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      HandleWindowChange(hwnd, *state, message);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      HandleStylus(hwnd, *state, message, lParam);
      return 0;
    case WM_KEYDOWN:
      Key(hwnd, *state, static_cast<UINT>(wParam));
      return 0;
    case WM_CHAR:
      Character(hwnd, *state, static_cast<WCHAR>(wParam));
      return 0;
    case EM_GETSEL:
    case EM_SETSEL:
    case EM_REPLACESEL:
    case EM_LIMITTEXT:
    case EM_GETLIMITTEXT:
    case EM_SETREADONLY:
    case EM_GETMODIFY:
    case EM_SETMODIFY:
      return HandleEditMessage(hwnd, *state, message, wParam, lParam);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterEditClass() {
  WNDCLASS wc{};
  wc.style = CS_GLOBALCLASS;
  wc.lpfnWndProc = EditProc;
  wc.lpszClassName = WC_EDIT;
  RegisterClass(&wc);
}

}  // namespace platform::ui
