// The window manager: classes, windows and their tree, messages and the
// message loop, the paint cycle, stylus capture and timers.
//
// Everything runs on the one user-interface thread. Window handles are never
// reused, so a handle kept after DestroyWindow is merely stale: every call
// checks it and fails (or answers 0) instead of touching a freed window.
#pragma once

#include "platform/base/types.h"
#include "platform/window/messages.h"

using HCURSOR = HICON;
using TIMERPROC = void(CALLBACK*)(HWND, UINT, UINT_PTR, DWORD);
using WNDENUMPROC = BOOL(CALLBACK*)(HWND, LPARAM);

struct WNDCLASS {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCWSTR lpszMenuName;
  LPCWSTR lpszClassName;
};

// lParam of WM_CREATE.
struct CREATESTRUCT {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCWSTR lpszName;
  LPCWSTR lpszClass;
  DWORD dwExStyle;
};

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};

// lParam of WM_STYLECHANGED; wParam says which (GWL_STYLE or GWL_EXSTYLE).
struct STYLESTRUCT {
  DWORD styleOld;
  DWORD styleNew;
};

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;  // TRUE: nobody erased the background, the painter must
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

// Classes. A class is known by its name together with the instance that
// registered it; CreateWindowEx falls back to a CS_GLOBALCLASS class or one
// registered without an instance. Class names compare case-insensitively.
ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(LPCWSTR className, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCWSTR className, WNDCLASS* wc);
int GetClassName(HWND hwnd, LPWSTR buffer, int maxCount);

// Creation and destruction. WM_CREATE answering -1 fails the creation (the
// window is destroyed again and NULL returned). CW_USEDEFAULT gives 0 for a
// child and the whole screen for a top-level window.
HWND CreateWindowEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param);
inline HWND CreateWindow(LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                         int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                         LPVOID param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu,
                        instance, param);
}
// WM_DESTROY goes to the window, then to its children (top to bottom);
// WM_NCDESTROY to the children first and the window last.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

// The tree. Top-level windows are children of the desktop window; siblings
// are kept in z-order, top first (GW_CHILD gives the topmost child). A new
// top-level window goes on top, a new child below its siblings, so children
// list in creation order as dialog controls expect.
HWND GetDesktopWindow();
HWND GetParent(HWND hwnd);  // the parent of a child, the owner of a popup
HWND SetParent(HWND child, HWND newParent);
HWND GetWindow(HWND hwnd, UINT relation);
BOOL IsChild(HWND parent, HWND hwnd);
// Visits every descendant, depth first, in z-order.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);
HWND FindWindow(LPCWSTR className, LPCWSTR windowName);  // top-level windows; NULL matches any
HWND FindWindowEx(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);

// Showing, placing and sizing. Rectangles of children are relative to the
// parent's client area; windows have no frame, so client = window size.
BOOL ShowWindow(HWND hwnd, int command);  // answers whether it was visible before
BOOL IsWindowVisible(HWND hwnd);          // the window and all its ancestors
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL BringWindowToTop(HWND hwnd);
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
// NULL for either window means the screen. Answers the offset applied,
// x in the low word and y in the high word.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);

// Texts, attributes and properties.
BOOL SetWindowText(HWND hwnd, LPCWSTR text);
int GetWindowText(HWND hwnd, LPWSTR buffer, int maxCount);
int GetWindowTextLength(HWND hwnd);
// Indices 0 and up address the class's window extra bytes; the 32-bit forms
// read and write 4 bytes there, the pointer forms 8. A new GWL_STYLE takes
// effect at once: WS_VISIBLE shows or hides the window, WS_DISABLED takes
// the focus and the stylus from it, and the window gets WM_STYLECHANGED
// and paints again (likewise for GWL_EXSTYLE).
LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
BOOL SetProp(HWND hwnd, LPCWSTR name, HANDLE data);
HANDLE GetProp(HWND hwnd, LPCWSTR name);
HANDLE RemoveProp(HWND hwnd, LPCWSTR name);
BOOL EnableWindow(HWND hwnd, BOOL enable);  // answers whether it was disabled before
BOOL IsWindowEnabled(HWND hwnd);
HWND SetFocus(HWND hwnd);  // WM_KILLFOCUS to the old, WM_SETFOCUS to the new window
HWND GetFocus();
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);

// Window procedures.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Messages. SendMessage calls the procedure at once (0 for a stale window);
// PostMessage queues (HWND_BROADCAST: every top-level window). The loop
// hands out, in this order: queued messages and input in arrival order, then
// WM_PAINT for windows with an update region, then WM_TIMER for due timers.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Answers 0 for WM_QUIT, -1 without a MSG to fill, else TRUE. With nothing to
// hand out it lets the host's idle handler act (see platform/headless/host.h).
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
// A WM_TIMER carrying a TIMERPROC in lParam calls that procedure instead.
LRESULT DispatchMessage(const MSG* msg);

// The paint cycle. The update region is kept as a bounding rectangle in
// client coordinates.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
// Sends WM_ERASEBKGND (wParam = the paint context) when erasing was asked
// for; fErase stays TRUE when that message answered 0. The context draws in
// client coordinates, clipped to the update rectangle and to what of the
// window its ancestors and the siblings above it let show; a WS_EX_TRANSPARENT
// sibling hides nothing and paints again after what lies below it.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// GetDC(NULL) is the whole screen.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

// Stylus. While a window holds the capture every stylus message goes to it;
// otherwise to the deepest visible, enabled window under the point that does
// not answer WM_NCHITTEST (lParam: the screen point) with HTTRANSPARENT.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
HWND WindowFromPoint(POINT screenPoint);
// The direct child (or the parent itself) containing a client point; hidden
// children are passed over, disabled ones are not.
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);

// Keys as of the input handed out so far: the high bit (a negative answer)
// while the key is down. VK_LBUTTON follows the stylus.
SHORT GetKeyState(int virtualKey);

// Timers. With a window, `id` names the timer (setting it again restarts it)
// and the answer is `id`; without one the platform picks a new identifier,
// which the answer gives and the procedure receives. The timer fires every
// `elapse` ms, counted from when it was set or last handed out.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
