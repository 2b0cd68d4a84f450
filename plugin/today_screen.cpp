/*
 * Runs the item's window between the Today screen and a TodayItem. WindowProc finds the owning
 * object in the window's extra bytes, and Handle passes each message to the item or to a method
 * here. Moves, sizes and invalidations set flags, which Paint turns into a full or a partial
 * composition in the back buffer. The wallpaper comes from the parent window into `background` and
 * is blended into that buffer. Both surfaces hold only a band of rows, yet are addressed in window
 * coordinates. The class must be registered before a window is made, and the object must outlive
 * its window.
 */
#include "plugin/today_screen.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/window/window.h"

namespace {

LONG Width(const RECT& r) { return r.right - r.left; }
LONG Height(const RECT& r) { return r.bottom - r.top; }

}  // namespace

// Only pointers to the controller and the class name are kept, so both must outlive this object.
// The width starts as the screen's, which gives the item a usable layout before any WM_SIZE.
TodayScreen::TodayScreen(TodayItem& controller, LPCWSTR windowClassName)
    : className(windowClassName), item(&controller) {
  width = static_cast<UINT>(GetSystemMetrics(SM_CXSCREEN));
  item->Attach(this);
}

TodayScreen::~TodayScreen() { FreeSurfaces(); }

bool TodayScreen::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = &TodayScreen::WindowProc;
  wc.cbClsExtra = 0;
  // The device keeps the owner in 4 extra bytes; a host pointer needs its
  // own width.
  wc.cbWndExtra = sizeof(TodayScreen*);
  wc.hInstance = instance;
  wc.lpszClassName = className;
  return RegisterClass(&wc) != 0;
}

void TodayScreen::UnregisterWindowClass(HINSTANCE instance) {
  UnregisterClass(className, instance);
}

HWND TodayScreen::CreateItemWindow(TODAYLISTITEM* record, HWND parent) {
  if (!record || !record->fEnabled) return nullptr;
  // Makes the next refresh query compare heights, so that a new window gets its height.
  heightChanged = true;
  window = CreateWindowEx(0, className, nullptr, WS_CHILD | WS_VISIBLE, CW_USEDEFAULT,
                          CW_USEDEFAULT, 0, 0, parent, nullptr, record->hinstDLL, this);
  if (!initialized) {
    initialized = true;
    item->Initialize(record);
    item->OnSize(width, height);
  } else {
    // A window made again has nothing of the old one: neither its picture
    // nor the hosted items' windows, which went with it. Its size and place
    // may well be the old ones, which tells WM_SIZE and WM_MOVE nothing.
    InvalidateFull();
  }
  item->OnWindowCreated();
  // Starts a timer whose interval was set before this window existed; a timer of an earlier window
  // ended with that window.
  if (timerInterval != 0 && window) ::SetTimer(window, kWindowTimerId, timerInterval, nullptr);
  return window;
}

void TodayScreen::FreeSurfaces() {
  backBuffer.reset();
  background.reset();
}

// Narrows the screen's rows by the client area of each parent in turn, up to the first window that
// is not a child. For a window 300 rows high placed at screen row -40, inside a client area from
// 26 to 320, the result is [66, 300). Without a window all rows count as visible.
RowSpan TodayScreen::VisibleRows(UINT h) const {
  if (!window) return RowSpan{0, h};
  RECT placed;
  GetWindowRect(window, &placed);
  RECT inside{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  for (HWND w = window; (GetWindowLong(w, GWL_STYLE) & WS_CHILD) != 0;) {
    HWND parent = ::GetParent(w);
    if (!parent) break;
    RECT client;
    GetClientRect(parent, &client);
    POINT origin{0, 0};
    ClientToScreen(parent, &origin);
    inside.top = std::max<LONG>(inside.top, origin.y + client.top);
    inside.bottom = std::min<LONG>(inside.bottom, origin.y + client.bottom);
    w = parent;
  }
  const long long top = std::clamp<long long>(inside.top - placed.top, 0, h);
  // The lower limit is `top`, so a window wholly out of sight gives an empty span and not a
  // reversed one.
  const long long bottom = std::clamp<long long>(inside.bottom - placed.top, top, h);
  return RowSpan{static_cast<UINT>(top), static_cast<UINT>(bottom)};
}

RowSpan TodayScreen::BackBufferRows(RowSpan visible) const {
  const RowSpan rows = item->RowsToCompose(visible, height, false);
  return RowSpan{std::min(rows.top, height), std::min(rows.bottom, height)};
}

// Includes the back buffer's rows, since the wallpaper is blended and copied into each of them.
RowSpan TodayScreen::BackgroundRows(RowSpan visible) const {
  const RowSpan rows = Hull(item->RowsToCompose(visible, height, true), BackBufferRows(visible));
  return RowSpan{std::min(rows.top, height), std::min(rows.bottom, height)};
}

// The new surfaces start without wallpaper, so callers follow up with DrawWatermark.
void TodayScreen::CreateSurfaces(UINT w, UINT h) {
  FreeSurfaces();
  backBuffer = std::make_unique<Surface>();
  background = std::make_unique<Surface>();
  // The two row helpers read the member `height`, so it takes the value h while they run.
  const UINT savedHeight = height;
  height = h;
  const RowSpan visible = VisibleRows(height);
  const RowSpan back = BackBufferRows(visible);
  const RowSpan under = BackgroundRows(visible);
  height = savedHeight;
  backBuffer->CreateBand(w, h, back.top, back.Rows(), true);
  background->CreateBand(w, h, under.top, under.Rows(), true);
}

bool TodayScreen::FitSurfaces() {
  if (!backBuffer || !background) return false;
  const RowSpan visible = VisibleRows(height);
  const RowSpan back = BackBufferRows(visible);
  const RowSpan under = BackgroundRows(visible);
  // A surface without a device context fits only if no rows are wanted. A window out of sight is
  // therefore not given new surfaces at every paint.
  const auto holds = [](const Surface& s, RowSpan rows) {
    return s.Dc() ? s.Top() == rows.top && s.Height() == rows.Rows() : rows.Empty();
  };
  if (holds(*backBuffer, back) && holds(*background, under)) return false;
  CreateSurfaces(width, height);
  DrawWatermark();
  return true;
}

// Without a window the interval is only stored, and CreateItemWindow starts the timer later. Zero
// stops it.
int TodayScreen::SetTimerInterval(UINT milliseconds) {
  const int previous = static_cast<int>(timerInterval);
  timerInterval = milliseconds;
  if (window) {
    if (milliseconds == 0) {
      ::KillTimer(window, kWindowTimerId);
    } else {
      ::SetTimer(window, kWindowTimerId, milliseconds, nullptr);
    }
  }
  return previous;
}

void TodayScreen::DrawWatermark() {
  if (!background) return;
  TODAYDRAWWATERMARKINFO info;
  info.hdc = background->Dc();
  // The rows the background holds, in the window's coordinates (its
  // context's viewport puts them in place).
  info.rc = RECT{0, static_cast<LONG>(background->Top()), static_cast<LONG>(background->Width()),
                 static_cast<LONG>(background->Bottom())};
  info.hwnd = window;
  // SendMessage returns only after the parent has handled the request, so `info` can live on the
  // stack and the item draws over finished wallpaper.
  SendMessage(::GetParent(window), TODAYM_DRAWWATERMARK, 0, reinterpret_cast<LPARAM>(&info));
  item->OnBackgroundPainted(*background);
}

void TodayScreen::UpdateHeight(bool apply) {
  heightChanged = true;
  // Without `apply` only the flag is set: the Today screen learns the wanted height at its next
  // query and resizes the window itself.
  if (!apply || height == item->WantedHeight()) return;
  if (item->WantedHeight() < height && background && window) {
    // Until the Today screen lays its items out again, the rows given up
    // show wallpaper rather than stale content.
    HDC dc = GetDC(window);
    // Going from 200 rows to 120 copies rows 120 to 199. This has to come before CreateSurfaces,
    // which frees the wallpaper of the old height.
    const int top = static_cast<int>(item->WantedHeight());
    BitBlt(dc, 0, top, static_cast<int>(width), static_cast<int>(height) - top, background->Dc(), 0,
           top, SRCCOPY);
    ReleaseDC(window, dc);
  }
  // Set ahead of the resize, so the WM_SIZE that later brings this same size finds nothing to do
  // in Sized.
  height = item->WantedHeight();
  CreateSurfaces(width, height);
  DrawWatermark();
  item->OnSize(width, height);
  InvalidateFull();
}

// Wipes the rectangle back to bare wallpaper for new drawing. The two surfaces are made and freed
// together, so testing one is enough.
Surface* TodayScreen::RestoreBackground(const RECT& rect) {
  if (!backBuffer) return nullptr;
  BitBlt(backBuffer->Dc(), rect.left, rect.top, Width(rect), Height(rect), background->Dc(),
         rect.left, rect.top, SRCCOPY);
  return backBuffer.get();
}

void TodayScreen::FlushRect(const RECT& rect) {
  if (!backBuffer) return;
  // This changes the back buffer itself: flushing a rectangle twice without redrawing it would
  // blend the wallpaper in twice.
  background->BlendInto(*backBuffer, Alpha(), rect.left, rect.top, Width(rect), Height(rect));
  // Without a window GetDC would hand out the whole screen.
  if (!paintDC && !window) return;
  // During a partial paint the context from BeginPaint is used and left to Paint; one obtained
  // here must be released here.
  HDC dc = paintDC ? paintDC : GetDC(window);
  BitBlt(dc, rect.left, rect.top, Width(rect), Height(rect), backBuffer->Dc(), rect.left, rect.top,
         SRCCOPY);
  if (!paintDC) ReleaseDC(window, dc);
}

void TodayScreen::BlendBackground(Surface& surface, const RECT& rect, BYTE a) {
  if (background) background->BlendInto(surface, a, rect.left, rect.top, Width(rect), Height(rect));
}

void TodayScreen::InvalidateFull() {
  fullRepaintPending = true;
  // TRUE asks for erasing, and that is what later makes Paint copy the cached image to the window.
  if (window) InvalidateRect(window, nullptr, TRUE);
}

void TodayScreen::InvalidatePartial() {
  partialRepaintPending = true;
  if (window) InvalidateRect(window, nullptr, FALSE);
}

LRESULT CALLBACK TodayScreen::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The creation parameter is the TodayScreen passed to CreateWindowEx. Messages that arrive
  // before WM_CREATE find no owner and get the default handling.
  if (message == WM_CREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    return 0;
  }
  auto* screen = reinterpret_cast<TodayScreen*>(GetWindowLongPtr(hwnd, 0));
  if (!screen) return DefWindowProc(hwnd, message, wParam, lParam);
  return screen->Handle(hwnd, message, wParam, lParam);
}

LRESULT TodayScreen::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_DESTROY:
      if (timerInterval != 0) ::KillTimer(hwnd, kWindowTimerId);
      return 0;
    case WM_MOVE:
      Moved(hwnd, LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
      return 0;
    case WM_SIZE:
      Sized(hwnd, LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      // Zero reports the background as not erased, so BeginPaint sets ps.fErase, on which Paint
      // relies.
      return 0;
    case WM_TIMER:
      item->OnTimer();
      return 0;
    case WM_MOUSEMOVE:
      return item->OnMouseMove(x, y) ? 1 : 0;
    case WM_LBUTTONDOWN:
      item->OnLButtonDown(x, y);
      return 0;
    case WM_LBUTTONUP:
      item->OnLButtonUp(x, y);
      return 0;
    case TODAYM_GETCOLOR:
      return SendMessage(::GetParent(hwnd), message, wParam, lParam);
    case TODAYM_DRAWWATERMARK:
      return DrawChildWatermark(hwnd, wParam, lParam);
    case TODAYM_TOOKSELECTION:
      item->OnTookSelection(reinterpret_cast<HWND>(wParam));
      // Passes the notice on with this window's handle in place of the child's, so the Today
      // screen sees its own item as selected.
      return SendMessage(::GetParent(hwnd), message, reinterpret_cast<WPARAM>(hwnd), lParam);
    case WM_TODAYCUSTOM_CLEARCACHE:
      item->OnClearCache();
      return 0;
    case WM_TODAYCUSTOM_QUERYREFRESHCACHE:
      return QueryRefresh(reinterpret_cast<TODAYLISTITEM*>(wParam));
    case WM_TODAYCUSTOM_RECEIVEDSELECTION:
      return item->OnReceivedSelection(static_cast<UINT>(wParam)) ? 1 : 0;
    case WM_TODAYCUSTOM_LOSTSELECTION:
      item->OnLostSelection();
      return 0;
    case WM_TODAYCUSTOM_USERNAVIGATION:
    case WM_TODAYCUSTOM_ACTION:
      return item->OnUserNavigation(static_cast<UINT>(wParam)) ? 1 : 0;
    case kReloadMessage:
      item->OnCommand(wParam);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

void TodayScreen::Moved(HWND hwnd, UINT x, UINT y) {
  // The coordinates are unsigned 16-bit words, so -20 arrives as 65516. That does no harm, as they
  // are only compared with the previous ones.
  if (x == posX && y == posY) return;
  posX = x;
  posY = y;
  // The wallpaper depends on the window's place. FitSurfaces has already redrawn it when it
  // returns true.
  if (!FitSurfaces()) DrawWatermark();
  fullRepaintPending = true;
  InvalidateRect(hwnd, nullptr, TRUE);
  item->OnMove();
}

void TodayScreen::Sized(HWND hwnd, UINT w, UINT h) {
  if (w == width && h == height) return;
  // The size the window is created with (none) is not a layout: keeping
  // the screen width lets the first height answer hold the start page,
  // instead of a closed strip the Today screen keeps for a whole poll.
  if (w == 0) return;
  width = w;
  height = h;
  CreateSurfaces(width, height);
  DrawWatermark();
  item->OnSize(width, height);
  fullRepaintPending = true;
  InvalidateRect(hwnd, nullptr, TRUE);
}

void TodayScreen::Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  // What shows may have moved without this window moving (a window it lies
  // in did); the surfaces then hold the wrong rows, and all is composed anew.
  if (FitSurfaces()) fullRepaintPending = true;
  if (backBuffer) {
    const int w = static_cast<int>(backBuffer->Width());
    const int h = static_cast<int>(backBuffer->PictureHeight());
    if (fullRepaintPending) {
      // The flags are cleared before the item draws, so an invalidation it makes meanwhile is kept
      // for the next paint. A full composition covers a pending partial one too.
      fullRepaintPending = false;
      partialRepaintPending = false;
      // Weight 255 lays the wallpaper down undiluted as a base; after the item has drawn, it is
      // blended over the picture at the item's own weight.
      background->BlendInto(*backBuffer, 255, 0, 0, w, h);
      item->Paint(*backBuffer);
      background->BlendInto(*backBuffer, Alpha(), 0, 0, w, h);
    } else if (partialRepaintPending) {
      partialRepaintPending = false;
      // Lends FlushRect the paint context while the item updates; it must be cleared before
      // EndPaint makes it invalid.
      paintDC = dc;
      item->PaintUpdate(*backBuffer);
      paintDC = nullptr;
    }
    // Only an erasing invalidation presents the whole cached image; a
    // partial update has already presented what it drew.
    if (ps.fErase) {
      BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, Width(ps.rcPaint), Height(ps.rcPaint),
             backBuffer->Dc(), ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    }
  }
  EndPaint(hwnd, &ps);
}

// Answers a hosted window's request for wallpaper from the copy held here, or passes it up to the
// parent.
LRESULT TodayScreen::DrawChildWatermark(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  auto* info = reinterpret_cast<TODAYDRAWWATERMARKINFO*>(lParam);
  if (!info) return SendMessage(::GetParent(hwnd), TODAYM_DRAWWATERMARK, wParam, lParam);
  if (!background) {
    FillRect(info->hdc, &info->rc, GetSysColorBrush(COLOR_BACKGROUND));
    return 1;
  }
  RECT child;
  ::GetWindowRect(info->hwnd, &child);
  // The child's corner in this window's coordinates, by which the background is addressed: a child
  // 40 rows down reads from row 40.
  POINT p{child.left, child.top};
  ::ScreenToClient(hwnd, &p);
  const LONG w = Width(info->rc);
  const LONG h = Height(info->rc);
  if (p.y >= 0 && h + p.y <= static_cast<LONG>(background->PictureHeight()) &&
      info->rc.right <= static_cast<LONG>(background->Width())) {
    BitBlt(info->hdc, info->rc.left, info->rc.top, w, h, background->Dc(), p.x, p.y, SRCCOPY);
    return 1;
  }
  return SendMessage(::GetParent(hwnd), TODAYM_DRAWWATERMARK, wParam, lParam);
}

LRESULT TodayScreen::QueryRefresh(TODAYLISTITEM* record) {
  // The flag keeps the Today screen's repeated queries cheap: heights are compared only after
  // something may have changed them.
  if (!heightChanged) return 0;
  heightChanged = false;
  // Returning 1 asks for a new layout, so an item already at its wanted height answers 0.
  if (!record || record->cyp == item->WantedHeight()) return 0;
  record->cyp = item->WantedHeight();
  return 1;
}
