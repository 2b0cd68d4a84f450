// The Today screen shell against the protocol, with the test item library.
#include "device/today_shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "device/device_folder.h"
#include "device/event_log.h"
#include "device/script_player.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/host.h"
#include "platform/modules/host.h"
#include "platform/modules/modules.h"
#include "platform/registry/host.h"
#include "platform/registry/registry.h"
#include "platform/window/window.h"
#include "tests/device/test_item/test_item.h"

namespace device {
namespace {

namespace fs = std::filesystem;
namespace host = platform::host;

// A device path; SetUp links root/Windows/TestItem.dll to the built library so that it resolves.
// The shell and the test both load through this path, so the items write into the same journal
// that the test reads.
constexpr char16_t kTestItemPath[] = u"\\Windows\\TestItem.dll";

// The registry values of one item, mostly filled by position: {u"Refuses", 0, 20, 2, 1, 4, 0} is
// order 0, height 20, selectability 2, enabled, type 4, accept 0. The defaults give an item that
// is loaded but cannot be selected.
struct ItemSpec {
  const char16_t* name;
  DWORD order;
  DWORD height;
  DWORD selectability = 0;
  DWORD enabled = 1;
  DWORD type = 4;
  DWORD accept = 0;
  DWORD navigate = 0;
};

// Creates the item's key or opens the one already there, so it serves both for registering and for
// changing a value under a running shell. Writing alone tells the shell nothing: it notices at its
// next poll or at the items-changed broadcast.
void SetDword(const std::u16string& item, const char16_t* name, DWORD value) {
  std::u16string path = std::u16string(kTodayItemsKey) + u"\\" + item;
  HKEY key = nullptr;
  ASSERT_EQ(
      RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr),
      ERROR_SUCCESS);
  RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
}

// Must run before StartShell for the item to be in the first list. The Test* values are settings
// for the test library; the others describe the item to the shell.
void Register(const ItemSpec& s) {
  std::u16string path = std::u16string(kTodayItemsKey) + u"\\" + s.name;
  HKEY key = nullptr;
  ASSERT_EQ(
      RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr),
      ERROR_SUCCESS);
  std::u16string dll = kTestItemPath;
  // The size of a REG_SZ value is in bytes and includes the terminator: the path has 21
  // characters, so (21 + 1) * 2 = 44.
  RegSetValueEx(key, u"DLL", 0, REG_SZ, reinterpret_cast<const BYTE*>(dll.c_str()),
                static_cast<DWORD>((dll.size() + 1) * 2));
  RegCloseKey(key);
  SetDword(s.name, u"Order", s.order);
  SetDword(s.name, u"Enabled", s.enabled);
  SetDword(s.name, u"Type", s.type);
  SetDword(s.name, u"Selectability", s.selectability);
  SetDword(s.name, u"TestHeight", s.height);
  SetDword(s.name, u"TestAccept", s.accept);
  SetDword(s.name, u"TestNavigate", s.navigate);
}

// Every wallpaper pixel differs from its neighbours, so a copy from the
// wrong place shows.
DWORD PatternPixel(int x, int y) {
  // x sits above bit 12 and y below it; both stay under 4096 on a 240 by 320 image, so they cannot
  // overlap. Pixel (5, 58) is 0xFF00503A.
  return 0xFF000000u | static_cast<DWORD>(x) << 12 | static_cast<DWORD>(y);
}

// Gives each test a booted host, an empty registry and its own device folder, but leaves the shell
// unstarted, because the items have to be registered first. A test registers, calls StartShell,
// then drives keys, time or messages and reads the journal and the log.
class TodayShellTest : public testing::Test {
 protected:
  void SetUp() override {
    host::Boot();
    // The process id and the test name keep tests that run side by side out of each other's
    // folders.
    root = fs::path(testing::TempDir()) /
           ("today_shell_" + std::to_string(::getpid()) + "_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // create_symlink throws if the link already exists, so whatever an earlier run left under this
    // name has to go first.
    fs::remove_all(root);
    fs::create_directories(root / "Windows");
    host::SetDeviceRoot(root);
    host::ResetRegistry();
    fs::create_symlink(BuildLibraryFolder() / "libpmtest_item.so",
                       root / "Windows" / "TestItem.dll");
    // The test holds a reference of its own, so the library and the journal inside it outlive
    // items that are unloaded during a test. Tests that count references include this one.
    module = LoadLibrary(kTestItemPath);
    ASSERT_NE(module, nullptr) << "the test item library is missing";
    journal = reinterpret_cast<TestItemJournalFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, u"TestItem_Journal")))();
    journal->clear();
    // The image has the size it is set for, so wallpaper pixel (x, y) is also screen pixel (x, y)
    // and PatternPixel can predict what a watermark shows.
    platform::host::Image image{240, 320, std::vector<DWORD>(240 * 320)};
    for (int y = 0; y < 320; ++y)
      for (int x = 0; x < 240; ++x) image.pixels[y * 240 + x] = PatternPixel(x, y);
    ASSERT_TRUE(wallpaper.SetImage(image, 240, 320));
  }

  // The order matters: the shell goes first, since its item windows run code from the library,
  // then pending messages are handled, and only then are the library and its folder given up. The
  // module is null if SetUp stopped early, as TearDown runs even then.
  void TearDown() override {
    shell.reset();
    host::RunUntilIdle();
    if (module) FreeLibrary(module);
    fs::remove_all(root);
  }

  // Running until idle lets the messages posted during the start be handled, so tests begin from a
  // settled layout.
  void StartShell() {
    shell = std::make_unique<TodayShell>(theme, wallpaper, &log);
    ASSERT_TRUE(shell->Start());
    host::RunUntilIdle();
  }

  // The journal's messages of one item, in order.
  std::vector<std::pair<UINT, WPARAM>> Messages(std::u16string_view name,
                                                bool withQueries = false) {
    // Refresh queries come from a timer, so they are left out by default; otherwise an exact list
    // would depend on how much time had passed. Library entries stay in, and tests that don't want
    // them filter them out.
    std::vector<std::pair<UINT, WPARAM>> out;
    for (const TestItemEvent& e : *journal)
      if (name == e.name && (withQueries || e.message != WM_TODAYCUSTOM_QUERYREFRESHCACHE))
        out.push_back({e.message, e.wParam});
    return out;
  }

  // Searches the shell's current list, so after a rebuild it gives the new window. A test that
  // compares the two must save the old handle beforehand. Null means that no such item is loaded.
  HWND WindowOf(std::u16string_view name) {
    for (const auto& item : shell->Items())
      if (item->name == name) return item->Window();
    return nullptr;
  }

  fs::path root;
  HMODULE module = nullptr;
  std::vector<TestItemEvent>* journal = nullptr;
  // All twelve channel values differ, so a mixed-up colour or a swapped channel shows in a
  // comparison.
  Theme theme{RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12)};
  Wallpaper wallpaper;
  // The shell gets this object's address, so tests empty it by assigning a fresh EventLog to it
  // while the shell keeps writing to the same place.
  EventLog log;
  std::unique_ptr<TodayShell> shell;
};

// The record's name field holds 31 characters and its terminator, as on the
// device; a longer key name is cut there and the fields after it stay whole.
TEST_F(TodayShellTest, GivesAnItemTheFirst31CharactersOfALongName) {
  const std::u16string longName = u"An item whose key name is forty long!!!!";
  ASSERT_EQ(longName.size(), 40u);
  Register({longName.c_str(), 0, 30});
  StartShell();

  // Counted because the checks inside the loop would pass unnoticed if the library were never
  // entered.
  int entries = 0;
  for (const TestItemEvent& e : *journal) {
    if (e.message != kTestItemEntry) continue;
    ++entries;
    auto* record = reinterpret_cast<const TODAYLISTITEM*>(e.lParam);
    EXPECT_EQ(sizeof(record->szName) / sizeof(record->szName[0]), 32u);
    EXPECT_EQ(std::u16string(record->szName), longName.substr(0, 31));
    EXPECT_EQ(std::u16string(record->szDLLPath), kTestItemPath);
    EXPECT_EQ(record->tlit, tlitCustom);
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(TodayShellTest, LoadsEnabledCustomItemsInOrderAndStacksThem) {
  Register({u"Zeta", 0, 30});
  // Shares order 1 with Beta, so the name decides. A plain comparison of character codes would put
  // "Beta" first, since 'B' is 0x42 and 'a' is 0x61.
  Register({u"alpha", 1, 20});
  Register({u"Beta", 1, 10});
  Register({u"Off", 0, 40, 0, /*enabled=*/0});
  Register({u"BuiltIn", 0, 40, 0, 1, /*type=*/2});
  StartShell();

  std::vector<std::u16string> entered;
  for (const TestItemEvent& e : *journal) {
    if (e.message != kTestItemEntry) continue;
    entered.push_back(e.name);
    auto* record = reinterpret_cast<const TODAYLISTITEM*>(e.lParam);
    EXPECT_EQ(reinterpret_cast<HWND>(e.wParam), shell->Worker());
    EXPECT_EQ(std::u16string(record->szName), e.name);
    EXPECT_TRUE(record->fEnabled);
    EXPECT_EQ(record->tlit, tlitCustom);
    EXPECT_EQ(std::u16string(record->szDLLPath), kTestItemPath);
    EXPECT_EQ(record->hinstDLL, module);
  }
  // Order first, then the name without regard to case; switched-off and
  // built-in items are never loaded.
  EXPECT_EQ(entered, (std::vector<std::u16string>{u"Zeta", u"alpha", u"Beta"}));
  // Each line gives left, top, width and height. The stack starts at 26, and each top is the
  // previous top plus its height: 26 + 30 = 56, 56 + 20 = 76.
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"item \"Zeta\" 0 26 240 30", "item \"alpha\" 0 56 240 20",
                                      "item \"Beta\" 0 76 240 10"}));
  RECT r;
  GetWindowRect(WindowOf(u"Beta"), &r);
  EXPECT_EQ(r, (RECT{0, 76, 240, 86}));
}

TEST_F(TodayShellTest, AnEntryWithoutWindowLeavesNoItem) {
  Register({u"A", 0, 30});
  Register({u"B", 1, 20});
  // Makes A's entry return no window. B then takes the top place at 26, with no gap of A's 30
  // pixels.
  SetDword(u"A", u"TestNoWindow", 1);
  StartShell();
  ASSERT_EQ(shell->Items().size(), 1u);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"item \"B\" 0 26 240 20"});
}

TEST_F(TodayShellTest, PollsHeightsEveryTwoSecondsAndLaysOutOnChange) {
  Register({u"A", 0, 30});
  Register({u"B", 1, 20});
  StartShell();
  // The start may already have sent queries, so the later counts are taken relative to this one.
  size_t queriesAtStart = Messages(u"A", true).size();
  log = EventLog();

  SetDword(u"A", u"TestHeight", 50);
  // Stops one millisecond short of the interval to show that the new height is not noticed early;
  // the next single millisecond triggers the poll.
  host::Wait(kRefreshInterval - 1);
  EXPECT_EQ(Messages(u"A", true).size(), queriesAtStart);
  EXPECT_TRUE(log.Lines().empty());
  host::Wait(1);
  EXPECT_EQ(Messages(u"A", true).size(), queriesAtStart + 1);
  // The grown item keeps its place; the one below moves down.
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"item \"A\" 0 26 240 50", "item \"B\" 0 76 240 20"}));
  host::Wait(kRefreshInterval);
  EXPECT_EQ(Messages(u"A", true).size(), queriesAtStart + 2);
  EXPECT_EQ(log.Lines().size(), 2u);  // nothing changed: no new layout
}

TEST_F(TodayShellTest, AnswersTheThemeColours) {
  Register({u"A", 0, 30});
  StartShell();
  struct Case {
    WPARAM id;
    COLORREF expected;
  };
  // Four ids name theme colours. The last carries SYS_COLOR_INDEX_FLAG, which makes the rest of
  // the id a system colour index, answered as GetSysColor would.
  for (const Case& c :
       {Case{TODAYCOLOR_TEXT, theme.text}, Case{TODAYCOLOR_BACKGROUND, theme.background},
        Case{TODAYCOLOR_HIGHLIGHT, theme.highlight},
        Case{TODAYCOLOR_HIGHLIGHTEDTEXT, theme.highlightText},
        Case{SYS_COLOR_INDEX_FLAG | COLOR_WINDOW, GetSysColor(COLOR_WINDOW)}}) {
    EXPECT_EQ(
        static_cast<COLORREF>(SendMessage(GetParent(WindowOf(u"A")), TODAYM_GETCOLOR, c.id, 0)),
        c.expected)
        << std::hex << c.id;
  }
}

// A 32-bit bitmap selected into a memory DC, with direct access to its pixels, for the shell to
// draw a watermark into.
class Canvas {
 public:
  Canvas(int w, int h) : w(w) {
    BITMAPINFO info{};
    // The negative height makes the rows run from the top down, so bits[y * w + x] is pixel (x,
    // y). At 32 bits per pixel the rows need no padding.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits),
                              nullptr, 0);
    dc = CreateCompatibleDC(nullptr);
    old = SelectObject(dc, bitmap);
  }
  // A bitmap cannot be deleted while it is selected into a DC, so the old one is put back first.
  ~Canvas() {
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  HDC Dc() const { return dc; }
  // The top byte is not part of the colour and is masked off before comparing.
  DWORD At(int x, int y) const { return bits[y * w + x] & 0xFFFFFF; }

 private:
  int w;
  HBITMAP bitmap;
  HDC dc;
  HGDIOBJ old;
  DWORD* bits = nullptr;
};

TEST_F(TodayShellTest, WatermarkIsTheWallpaperUnderTheWindowOrTheHighlight) {
  Register({u"A", 0, 30});
  Register({u"B", 1, 20, /*selectability=*/1});
  StartShell();
  HWND b = WindowOf(u"B");  // at screen (0, 56)
  Canvas canvas(40, 20);
  // The rectangle is in the window's own coordinates, and its right and bottom edges are excluded:
  // (24, 11) is the last pixel drawn and (25, 11) is already outside. Pixel (5, 2) should show
  // wallpaper pixel (5, 58).
  TODAYDRAWWATERMARKINFO info{canvas.Dc(), {5, 2, 25, 12}, b};
  EXPECT_EQ(SendMessage(shell->Worker(), TODAYM_DRAWWATERMARK, 0, reinterpret_cast<LPARAM>(&info)),
            TRUE);
  // The rectangle's pixel (x, y) shows the wallpaper at the window's screen
  // position plus (x, y); outside the rectangle nothing is drawn.
  for (auto [x, y] : {std::pair{5, 2}, {24, 11}, {13, 7}})
    EXPECT_EQ(canvas.At(x, y), PatternPixel(x, 56 + y) & 0xFFFFFF) << x << "," << y;
  // A new DIB section starts zeroed, so 0 means that the pixel was never touched.
  EXPECT_EQ(canvas.At(4, 2), 0u);
  EXPECT_EQ(canvas.At(25, 11), 0u);

  host::Key(VK_DOWN);  // A is not selectable; B (Selectability 1) takes it
  ASSERT_EQ(shell->Selected(), 1);
  SendMessage(shell->Worker(), TODAYM_DRAWWATERMARK, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(canvas.At(5, 2), 0x070809u);  // RGB(7, 8, 9) as a pixel 0x00RRGGBB
  EXPECT_EQ(canvas.At(24, 11), 0x070809u);
}

TEST_F(TodayShellTest, SelectionIsHandedOnUntilAnItemTakesIt) {
  // Selectability 2 items are asked with RECEIVEDSELECTION and may decline; accept 0 makes this
  // one decline.
  Register({u"Refuses", 0, 20, 2, 1, 4, /*accept=*/0});
  Register({u"Takes", 1, 20, 2, 1, 4, /*accept=*/1, /*navigate=*/0});
  Register({u"Plain", 2, 20, 1});
  StartShell();
  using M = std::vector<std::pair<UINT, WPARAM>>;
  auto entryless = [&](std::u16string_view name) {
    M out;
    for (auto m : Messages(name))
      if (m.first != kTestItemEntry) out.push_back(m);
    return out;
  };

  // With nothing selected, Down starts at the top. Refuses declines, so the same key is offered to
  // Takes. Refuses gets no LOSTSELECTION, because it never held the selection.
  host::Key(VK_DOWN);
  EXPECT_EQ(entryless(u"Refuses"), (M{{WM_TODAYCUSTOM_RECEIVEDSELECTION, VK_DOWN}}));
  EXPECT_EQ(entryless(u"Takes"), (M{{WM_TODAYCUSTOM_RECEIVEDSELECTION, VK_DOWN}}));
  EXPECT_EQ(shell->Selected(), 1);

  host::Key(VK_RETURN);
  host::Key(VK_DOWN);  // Takes does not navigate inside itself: Plain gets it
  // The journal has not been cleared since the start, so this list still begins with the first
  // Down.
  EXPECT_EQ(entryless(u"Takes"), (M{{WM_TODAYCUSTOM_RECEIVEDSELECTION, VK_DOWN},
                                    {WM_TODAYCUSTOM_ACTION, VK_RETURN},
                                    {WM_TODAYCUSTOM_USERNAVIGATION, VK_DOWN},
                                    {WM_TODAYCUSTOM_LOSTSELECTION, 0}}));
  EXPECT_EQ(shell->Selected(), 2);

  journal->clear();
  host::Key(VK_DOWN);  // nothing below: the selection stays
  EXPECT_EQ(shell->Selected(), 2);
  host::Key(VK_RETURN);  // Selectability 1: a press and release at (1, 1)
  ASSERT_EQ(journal->size(), 2u);
  EXPECT_EQ(journal->at(0).message, WM_LBUTTONDOWN);
  EXPECT_EQ(journal->at(1).message, WM_LBUTTONUP);
  for (const TestItemEvent& e : *journal) EXPECT_EQ(e.lParam, MAKELPARAM(1, 1));

  journal->clear();
  host::Key(VK_UP);  // coming from below
  EXPECT_EQ(entryless(u"Takes"), (M{{WM_TODAYCUSTOM_RECEIVEDSELECTION, VK_UP}}));
  EXPECT_EQ(shell->Selected(), 1);

  journal->clear();
  // An item can claim the selection by itself, with its window in wParam. Refuses becomes selected
  // although it declines when asked, and the item that held the selection is told of the loss.
  SendMessage(shell->Worker(), TODAYM_TOOKSELECTION, reinterpret_cast<WPARAM>(WindowOf(u"Refuses")),
              0);
  EXPECT_EQ(shell->Selected(), 0);
  EXPECT_EQ(entryless(u"Takes"), (M{{WM_TODAYCUSTOM_LOSTSELECTION, 0}}));
}

// The first Down selects Nav. The next two keys go to it as USERNAVIGATION, and because it reports
// them as handled, the selection stays and no LOSTSELECTION is sent.
TEST_F(TodayShellTest, NavigationKeysStayInsideAnItemThatHandlesThem) {
  Register({u"Nav", 0, 20, 2, 1, 4, /*accept=*/1, /*navigate=*/1});
  Register({u"Next", 1, 20, 1});
  StartShell();
  host::Key(VK_DOWN);
  host::Key(VK_DOWN);
  host::Key(VK_RIGHT);
  EXPECT_EQ(shell->Selected(), 0);
  using M = std::vector<std::pair<UINT, WPARAM>>;
  M got;
  for (auto m : Messages(u"Nav"))
    if (m.first != kTestItemEntry) got.push_back(m);
  EXPECT_EQ(got, (M{{WM_TODAYCUSTOM_RECEIVEDSELECTION, VK_DOWN},
                    {WM_TODAYCUSTOM_USERNAVIGATION, VK_DOWN},
                    {WM_TODAYCUSTOM_USERNAVIGATION, VK_RIGHT}}));
}

TEST_F(TodayShellTest, RebuildsOnTheItemsChangedBroadcastOnly) {
  Register({u"A", 0, 30});
  Register({u"B", 1, 20});
  StartShell();
  HWND oldB = WindowOf(u"B");

  // WM_WININICHANGE announces many kinds of settings changes; one with another wParam must leave
  // the windows as they are.
  PostMessage(HWND_BROADCAST, WM_WININICHANGE, 0x1234, 0);
  host::RunUntilIdle();
  EXPECT_EQ(WindowOf(u"B"), oldB);

  SetDword(u"A", u"Enabled", 0);
  journal->clear();
  log = EventLog();
  PostMessage(HWND_BROADCAST, WM_WININICHANGE, INI_TODAYITEMS_CHANGED, 0);
  host::RunUntilIdle();
  // A, switched off, is told to drop its cache and destroyed; the list is
  // read again: B comes back with a new window at the top.
  std::vector<UINT> aGot;
  for (auto m : Messages(u"A")) aGot.push_back(m.first);
  EXPECT_EQ(aGot, (std::vector<UINT>{WM_TODAYCUSTOM_CLEARCACHE, WM_DESTROY}));
  EXPECT_FALSE(IsWindow(oldB));
  ASSERT_EQ(shell->Items().size(), 1u);
  EXPECT_NE(WindowOf(u"B"), oldB);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"item \"B\" 0 26 240 20"});
}

TEST_F(TodayShellTest, ARebuildKeepsTheLibrariesOfItemsThatStay) {
  Register({u"A", 0, 30});
  Register({u"B", 1, 20});
  StartShell();
  // The test's own reference and one per item.
  ASSERT_EQ(host::ModuleReferenceCount(module), 3);
  const HWND oldB = WindowOf(u"B");
  // Clears the journal first, so each check sees one rebuild only. The broadcast is posted, so
  // nothing happens until the queue is run.
  const auto rebuild = [&] {
    journal->clear();
    PostMessage(HWND_BROADCAST, WM_WININICHANGE, INI_TODAYITEMS_CHANGED, 0);
    host::RunUntilIdle();
  };
  const auto got = [&](std::u16string_view name) {
    std::vector<UINT> out;
    for (auto m : Messages(name)) out.push_back(m.first);
    return out;
  };
  using U = std::vector<UINT>;

  SetDword(u"A", u"Enabled", 0);
  rebuild();
  EXPECT_EQ(got(u"A"), (U{WM_TODAYCUSTOM_CLEARCACHE, WM_DESTROY}));
  // B stays: no cache to clear, a new window from its entry, its library
  // never released.
  EXPECT_EQ(got(u"B"), (U{WM_DESTROY, kTestItemEntry}));
  // One reference fewer than the 3 before: A's is gone, while the test's and B's remain.
  EXPECT_EQ(host::ModuleReferenceCount(module), 2);
  EXPECT_FALSE(IsWindow(oldB));
  ASSERT_NE(WindowOf(u"B"), nullptr);
  RECT r;
  GetWindowRect(WindowOf(u"B"), &r);
  EXPECT_EQ(r, (RECT{0, 26, 240, 46}));

  // Switched on again, A is loaded afresh above B.
  SetDword(u"A", u"Enabled", 1);
  rebuild();
  // A's entry is its only message, as it had no window left to destroy.
  EXPECT_EQ(got(u"A"), (U{kTestItemEntry}));
  EXPECT_EQ(got(u"B"), (U{WM_DESTROY, kTestItemEntry}));
  EXPECT_EQ(host::ModuleReferenceCount(module), 3);
  GetWindowRect(WindowOf(u"B"), &r);
  // A is 30 high and back on top, so B moves from 26 to 56.
  EXPECT_EQ(r, (RECT{0, 56, 240, 76}));
}

TEST_F(TodayShellTest, AGestureEndsBeforeTheNextCommandEvenInsideAnItemsOwnLoop) {
  Register({u"Holder", 0, 40, 2, 1, 4, /*accept=*/1});
  // Makes the item run a message loop of its own while the button is down, so the script has to go
  // on from inside that loop.
  SetDword(u"Holder", u"TestHoldLoop", 1);
  StartShell();
  journal->clear();
  ScriptParse parse = ParseScript("hold 100 40 500\nkey down\n");
  ScriptPlayer player(parse.commands);
  ASSERT_TRUE(player.Play()) << player.Error();
  std::vector<UINT> got;
  for (const TestItemEvent& e : *journal) got.push_back(e.message);
  // The key's RECEIVEDSELECTION must come after the button's release. If the player moved on while
  // the item's loop was still running, the key would arrive in the middle of the hold.
  EXPECT_EQ(got,
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_TODAYCUSTOM_RECEIVEDSELECTION}));
  ASSERT_EQ(journal->size(), 3u);
  // The hold's time passed inside the item's loop (frames drawn meanwhile
  // may add their 16 ms each).
  EXPECT_GE(journal->at(1).wParam - journal->at(0).wParam, 500u);
  EXPECT_LT(journal->at(1).wParam - journal->at(0).wParam, 600u);
  EXPECT_EQ(journal->at(1).lParam, MAKELPARAM(100, 40 - 26));  // client coordinates
}

TEST_F(TodayShellTest, MenuAnswersOfAScriptReachTheNextPopupMenus) {
  Register({u"Menu", 0, 40});
  SetDword(u"Menu", u"TestMenu", 1);
  StartShell();
  journal->clear();
  // Each menu command sets the answer for the popup that the following tap opens, so it has to
  // come before the tap. "Two" picks the entry with that text, which returns 2; "-" picks none,
  // which returns 0.
  ScriptPlayer player(ParseScript("menu Two\ntap 100 40\nmenu -\ntap 100 40\n").commands);
  ASSERT_TRUE(player.Play()) << player.Error();
  std::vector<WPARAM> chosen;
  for (const TestItemEvent& e : *journal)
    if (e.message == kTestItemMenu) chosen.push_back(e.wParam);
  EXPECT_EQ(chosen, (std::vector<WPARAM>{2, 0}));
  EXPECT_EQ(MenuLine({u"One", u"Two"}, u"Two"), "menu \"One\" \"Two\" -> \"Two\"");
  EXPECT_EQ(MenuLine({u"One", u"Two"}, u""), "menu \"One\" \"Two\" -> none");
}

}  // namespace
}  // namespace device
