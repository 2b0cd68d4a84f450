// Creating and destroying windows, the tree, and what stale handles do.
#include "platform/base/error.h"
#include "tests/platform/window/recorder.h"

namespace window_test {
namespace {

using ::testing::ElementsAre;

// Follows windows from creation to destruction through the order of messages in the shared log,
// and checks the parent, sibling and owner links between them. Two tests register classes with
// their own procedures, because they must act during WM_CREATE, before CreateWindowEx has returned
// a handle under which a name or hook could be stored. The others use the recorder class and,
// where needed, its hooks. The log is cleared after the setup so that the exact comparisons cover
// only the step under test.
TEST_F(WindowTest, CreationSendsCreateSizeMoveThenShowsAVisibleWindow) {
  // Receives what WM_CREATE saw. It travels through lpCreateParams because the window procedure is
  // a lambda without captures, as the conversion to a function pointer requires.
  struct Seen {
    void* param = nullptr;
    int cx = 0, cy = 0;
  } seen;
  WNDCLASS wc{};
  wc.lpfnWndProc = [](HWND hwnd, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    // Unlike RecordingProc this does not filter: a message without a name adds an empty entry,
    // which would break the exact comparison.
    log.push_back(MessageName(m));
    if (m == WM_CREATE) {
      auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
      // Used without a null check, so each window of this class must be created with a Seen as its
      // last argument.
      auto* s = static_cast<Seen*>(cs->lpCreateParams);
      s->param = cs->lpCreateParams;
      s->cx = cs->cx;
      s->cy = cs->cy;
    }
    // Extends the entry just pushed, before DefWindowProc gets a chance to send further messages
    // that would add their own.
    if (m == WM_SIZE)
      log.back() += " " + std::to_string(LOWORD(lp)) + "x" + std::to_string(HIWORD(lp));
    // Coordinates are read as signed values, since a position may be negative, while the sizes
    // above are unsigned words.
    if (m == WM_MOVE)
      log.back() += " " + std::to_string(GET_X_LPARAM(lp)) + "," + std::to_string(GET_Y_LPARAM(lp));
    return DefWindowProc(hwnd, m, wp, lp);
  };
  wc.lpszClassName = u"Creation";
  ASSERT_NE(RegisterClass(&wc), 0);
  ClearLog();
  const HWND parent = Make("parent", nullptr, RECT{0, 0, 100, 100});
  ClearLog();
  const HWND w = CreateWindowEx(0, u"creation", nullptr, WS_CHILD | WS_VISIBLE, 7, 9, 30, 20,
                                parent, nullptr, nullptr, &seen);
  ASSERT_NE(w, nullptr);  // class names compare without case
  EXPECT_EQ(seen.param, &seen);
  EXPECT_EQ(seen.cx, 30);
  EXPECT_EQ(seen.cy, 20);
  EXPECT_THAT(log, ElementsAre("CREATE", "SIZE 30x20", "MOVE 7,9", "SHOW"));

  // CW_USEDEFAULT: a child starts empty at the origin.
  const HWND d = CreateWindowEx(0, u"Creation", nullptr, WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT, 0,
                                0, parent, nullptr, nullptr, &seen);
  RECT r;
  GetWindowRect(d, &r);
  // The parent sits at 0,0, so the child's origin is the same in screen coordinates.
  EXPECT_EQ(r, (RECT{0, 0, 0, 0}));
}

TEST_F(WindowTest, CreateAnsweringMinusOneFailsTheCreation) {
  WNDCLASS wc{};
  wc.lpfnWndProc = [](HWND hwnd, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    log.push_back(MessageName(m));
    return m == WM_CREATE ? -1 : DefWindowProc(hwnd, m, wp, lp);
  };
  wc.lpszClassName = u"Refuses";
  ASSERT_NE(RegisterClass(&wc), 0);
  ClearLog();
  EXPECT_EQ(CreateWindowEx(0, u"Refuses", nullptr, WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                           nullptr, nullptr),
            nullptr);
  // The refused window gets no SIZE, MOVE or SHOW, yet it still receives both destruction
  // messages, so a procedure can release there what it had set up.
  EXPECT_THAT(log, ElementsAre("CREATE", "DESTROY", "NCDESTROY"));
  EXPECT_EQ(FindWindow(u"Refuses", nullptr), nullptr);
  EXPECT_EQ(CreateWindowEx(0, u"NoSuchClass", nullptr, 0, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                           nullptr),
            nullptr);
}

TEST_F(WindowTest, DestroyCascadeGoesParentFirstThenChildrenAndFreesChildrenFirst) {
  const HWND root = Make("root", nullptr, RECT{0, 0, 100, 100});
  const HWND a = Make("a", root, RECT{0, 0, 10, 10});
  Make("a1", a, RECT{0, 0, 5, 5});
  Make("b", root, RECT{20, 0, 30, 10});
  // Created directly because Make adds WS_CHILD whenever a parent is given.
  const HWND popup = CreateWindowEx(0, u"Recorder", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, a,
                                    nullptr, nullptr, nullptr);
  // The name is stored only after creation, so messages sent during creation were logged with an
  // empty name; ClearLog below drops them.
  names[popup] = "popup";
  // A popup given a child as its parent is owned by that child's top-level window.
  EXPECT_EQ(GetWindow(popup, GW_OWNER), root);
  ClearLog();
  hooks[a] = [&](UINT m, WPARAM, LPARAM, bool*) {
    // During its WM_DESTROY a window and its children still answer.
    if (m == WM_DESTROY) {
      EXPECT_TRUE(IsWindow(GetWindow(a, GW_CHILD)));
    }
    return LRESULT{0};
  };
  EXPECT_TRUE(DestroyWindow(root));
  // Activation passes back to the owner meanwhile; only the destruction counts here.
  std::erase_if(log, [](const std::string& e) { return e.find("DESTROY") == std::string::npos; });
  // The owned popup goes first, completely. WM_DESTROY then runs down the tree: root, a, a1, b.
  // WM_NCDESTROY runs the other way, last child first and each window after its own children: b,
  // a1, a, root.
  EXPECT_THAT(log, ElementsAre("popup:DESTROY", "popup:NCDESTROY", "root:DESTROY", "a:DESTROY",
                               "a1:DESTROY", "b:DESTROY", "b:NCDESTROY", "a1:NCDESTROY",
                               "a:NCDESTROY", "root:NCDESTROY"));
  for (const auto& [hwnd, name] : names) EXPECT_FALSE(IsWindow(hwnd)) << name;
}

TEST_F(WindowTest, StaleHandlesAreRefusedWithoutTouchingTheWindow) {
  const HWND w = Make("w", nullptr, RECT{0, 0, 10, 10});
  PostMessage(w, WM_USER, 0, 0);   // still queued when the window goes
  SendMessage(w, WM_CLOSE, 0, 0);  // the default answer destroys it
  EXPECT_FALSE(IsWindow(w));
  ClearLog();

  // Cleared so that the error checked below can only come from the SendMessage that follows.
  SetLastError(0);
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_FALSE(PostMessage(w, WM_USER, 0, 0));
  EXPECT_FALSE(DestroyWindow(w));
  EXPECT_EQ(GetWindowLongPtr(w, GWL_USERDATA), 0);
  EXPECT_EQ(SetWindowLongPtr(w, 0, 5), 0);
  EXPECT_FALSE(ShowWindow(w, SW_SHOW));
  EXPECT_FALSE(InvalidateRect(w, nullptr, TRUE));
  EXPECT_EQ(SetTimer(w, 1, 10, nullptr), 0u);
  EXPECT_EQ(GetDC(w), nullptr);
  EXPECT_EQ(SetProp(w, u"p", nullptr), FALSE);
  RECT r;
  EXPECT_FALSE(GetClientRect(w, &r));
  EXPECT_EQ(SetCapture(w), nullptr);
  // The refused SetCapture must not leave the stale handle recorded as the capture.
  EXPECT_EQ(GetCapture(), nullptr);
  platform::host::RunUntilIdle();
  EXPECT_TRUE(log.empty());  // the queued message went with its window
  // A new window never gets the old handle.
  EXPECT_NE(Make("new", nullptr, RECT{0, 0, 10, 10}), w);
}

TEST_F(WindowTest, TreeWalksFollowZOrderAndFindMatchesClassAndTitleWithoutCase) {
  const HWND desktopWindow = Make("desktop", nullptr, RECT{0, 0, 240, 320});
  SetWindowText(desktopWindow, u"Desktop");
  const HWND worker = Make("worker", desktopWindow, RECT{0, 0, 240, 300});
  const HWND first = Make("first", worker, RECT{0, 0, 240, 20});
  const HWND second = Make("second", worker, RECT{0, 20, 240, 40});
  const HWND deep = Make("deep", second, RECT{0, 0, 10, 10});

  EXPECT_EQ(FindWindow(u"RECORDER", u"desktop"), desktopWindow);
  EXPECT_EQ(FindWindow(u"Recorder", u"Elsewhere"), nullptr);
  // A null class name matches windows of any class, just as a null title does further down.
  EXPECT_EQ(FindWindow(nullptr, u"Desktop"), desktopWindow);
  // Children list in creation order.
  EXPECT_EQ(GetWindow(worker, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
  EXPECT_EQ(GetParent(deep), second);
  EXPECT_EQ(GetParent(desktopWindow), nullptr);
  EXPECT_TRUE(IsChild(desktopWindow, deep));
  EXPECT_FALSE(IsChild(worker, desktopWindow));
  // The search starts after `first`, so it finds `second` although both have the same class.
  EXPECT_EQ(FindWindowEx(worker, first, u"Recorder", nullptr), second);

  std::vector<HWND> visited;
  EnumChildWindows(
      desktopWindow,
      [](HWND h, LPARAM lp) -> BOOL {
        // The callback is a plain function pointer, so the vector comes in through the LPARAM;
        // returning TRUE keeps the enumeration going.
        reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&visited));
  // Descendants are included, each parent ahead of its children, and the starting window itself is
  // left out.
  EXPECT_THAT(visited, ElementsAre(worker, first, second, deep));

  // Re-parenting moves the window with its coordinates relative to the new parent.
  EXPECT_EQ(SetParent(deep, first), second);
  EXPECT_EQ(GetParent(deep), first);
  EXPECT_EQ(GetWindow(second, GW_CHILD), nullptr);
  // The chain is now worker, first, deep, so putting worker under deep would close a loop; the
  // call is refused with null.
  EXPECT_EQ(SetParent(worker, deep), nullptr);  // a window cannot go below itself
}

}  // namespace
}  // namespace window_test
