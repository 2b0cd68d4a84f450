// The window manager's state, shared by the files that implement its calls.
// Windows are owned by the handle table; everything else refers to them by
// handle, and a handle is looked up again after every call into a window
// procedure, since the procedure may have destroyed the window.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/host.h"
#include "platform/window/window.h"

namespace platform::window {

struct WindowClass {
  WNDCLASS wc{};
  std::u16string name;
  std::u16string menuName;
  ATOM atom = 0;
  int windowCount = 0;
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> windowClass;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HINSTANCE instance = nullptr;
  LONG_PTR id = 0;        // the menu handle of a top-level window, the control id of a child
  HWND parent = nullptr;  // the desktop for top-level windows
  HWND owner = nullptr;
  std::vector<HWND> children;  // z-order, top first
  RECT rect{};                 // in the parent's client coordinates (screen for top-level windows)
  std::u16string text;
  std::vector<BYTE> extra;
  LONG_PTR userData = 0;
  std::vector<std::pair<std::u16string, HANDLE>> properties;
  bool hasUpdate = false;
  RECT update{};  // client coordinates
  bool erasePending = false;
  bool destroying = false;
  // The dialog manager's record of a dialog window (platform/ui); freed with
  // the window.
  std::shared_ptr<void> dialog;
};

// One entry of the message queue: a posted message, stylus or key input whose
// target is chosen when it is taken out, or a task of the host.
struct QueueEntry {
  enum class Kind { Posted, StylusDown, StylusMove, StylusUp, KeyDown, KeyUp, Char, Task };
  Kind kind = Kind::Posted;
  MSG msg{};
  std::function<void()> task;
};

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT elapse = 0;
  TIMERPROC proc = nullptr;
  std::uint64_t due = 0;    // elapsed device time
  std::uint64_t order = 0;  // ties between equal due times go by setting order
};

struct State {
  std::map<std::uintptr_t, std::unique_ptr<Window>> windows;
  std::uintptr_t nextHandle = 0x10000;
  HWND desktop = nullptr;
  std::vector<std::shared_ptr<WindowClass>> classes;
  ATOM nextAtom = 0xC000;

  std::deque<QueueEntry> queue;
  bool quitPending = false;
  int quitCode = 0;

  std::vector<Timer> timers;
  std::uint64_t nextTimerOrder = 0;
  UINT_PTR nextThreadTimerId = 1;

  HWND focus = nullptr;
  HWND capture = nullptr;
  HWND active = nullptr;
  HWND foreground = nullptr;
  POINT lastStylus{};
  bool stylusDown = false;
  std::array<bool, 256> keysDown{};  // as handed out, for GetKeyState
  HCURSOR cursor = nullptr;          // SetCursor's; null is the arrow

  // Told of every window that took the focus (the dialog manager, whose
  // default button's look follows it); set again after each boot.
  std::function<void(HWND)> focusObserver;

  std::function<bool()> idleHandler;
  std::function<bool()> idleHook;
  bool inIdleHook = false;
  int dispatchDepth = 0;  // DispatchMessage calls under way
  std::function<void(host::WindowEvent, HWND)> observer;
  bool inIdleHandler = false;
  bool waiting = false;
  std::uint64_t waitUntil = 0;
};

State& GetState();
// The window behind a handle, or nullptr for NULL, stale or special handles.
Window* Find(HWND hwnd);
// Like Find, but leaves ERROR_INVALID_WINDOW_HANDLE when there is none.
Window* FindOrFail(HWND hwnd);
// Creates the desktop window on first use (before any Boot, too).
void EnsureDesktop();

bool IsTopLevel(const Window& w);
// The client area in its own coordinates: (0, 0) and the window's size.
RECT ClientRect(const Window& w);
// Whether `hwnd` is `root` or lies anywhere below it.
bool IsInSubtree(HWND hwnd, HWND root);
bool IsVisibleWithAncestors(HWND hwnd);
// The client area's top-left corner in screen coordinates.
POINT ClientOrigin(HWND hwnd);
// What of the client area can show, in screen coordinates: the client area
// cut by every ancestor's client area and by siblings above it that are not
// WS_EX_TRANSPARENT (as far as a single rectangle can say). Empty for hidden
// windows.
RECT VisibleClientRect(HWND hwnd);

// The update region: add to it (client coordinates), spreading to children
// unless the window clips them, or drop it.
void AddUpdate(HWND hwnd, const RECT& rect, bool erase);
void InvalidateTree(HWND hwnd, bool erase);
void ClearUpdate(Window& w);
// Invalidates the part of the parent (and of everything there) that `rect`
// (the parent's client coordinates) covered.
void ExposeInParent(HWND hwnd, const RECT& rect);

// Focus and capture bookkeeping when a window goes away or hides.
void ForgetWindow(HWND hwnd);
void ActivateNextTopLevel(HWND leaving);
void Notify(host::WindowEvent event, HWND hwnd);

// The first visible window with an update region, in painter's order.
HWND NextWindowToPaint(HWND filter);

// The idle hook, when it may run: true when it posted something.
bool RunIdleHook();

// The due timer to hand out next (earliest due, then earliest set).
bool TakeDueTimer(MSG* msg, HWND filter, bool remove);
// Whether a WM_TIMER's procedure still belongs to a live timer; a posted
// WM_TIMER with some other address in lParam must not be called.
bool IsLiveTimer(HWND hwnd, UINT_PTR id, TIMERPROC proc);

// Timers of a window that is being destroyed.
void KillWindowTimers(HWND hwnd);
// The earliest due time among timers, if any.
bool NextTimerDue(std::uint64_t* due);

// Class lookup for CreateWindowEx, by name or atom.
std::shared_ptr<WindowClass> FindClassForCreate(LPCWSTR name, HINSTANCE instance);

// Names given as small integers (atoms) are never dereferenced.
bool IsAtomName(LPCWSTR name);
std::u16string NameKey(LPCWSTR name);
bool NamesEqual(std::u16string_view a, std::u16string_view b);

// The loop's core: the next message to hand out, or false. Tasks at the head
// of the queue run here.
bool TakeNext(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove, bool allowQuit);
// Runs the loop until nothing is left (host::RunUntilIdle without the check).
void DrainQueue();

// Rectangle helpers.
bool IsEmpty(const RECT& r);
RECT Intersect(const RECT& a, const RECT& b);
RECT Union(const RECT& a, const RECT& b);
RECT Offset(const RECT& r, int dx, int dy);
bool Contains(const RECT& r, POINT p);
// a minus b when the result is one rectangle; a otherwise.
RECT SubtractBand(const RECT& a, const RECT& b);

}  // namespace platform::window
