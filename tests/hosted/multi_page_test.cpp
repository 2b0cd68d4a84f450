// The combined page: which sections become its sub-pages, where they stand,
// where a tap goes, and how the keyboard selection walks through the stack.
#include "pages/multi_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pages/command_field.h"
#include "pages/page_makers.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/headless/host.h"
#include "platform/window/messages.h"
#include "tests/hosted/hosted_test_support.h"
#include "tools/pelmora-lint/page_dump.h"

namespace {

namespace host = platform::host;

// A sub-page that records what reaches it and answers as it is told.
class ProbePage : public TitlePage {
 public:
  ProbePage(TitlePageHost& host, AttributesProvider& provider)
      : AttributesUser(provider), TitlePage(host, provider) {}
  bool OnTapDown(int x, int y) override {
    taps.push_back({'d', x, y});
    return true;
  }
  bool OnTapUp(int x, int y) override {
    taps.push_back({'u', x, y});
    return true;
  }
  int GetHeight() override { return height; }
  DWORD GetUpdateInterval() override { return interval; }
  void OnMove() override { ++moves; }
  bool ContainsWindow(HWND w) override { return w != nullptr && w == window; }
  bool BeginSelection(UINT key) override {
    begun.push_back(key);
    selected = acceptsSelection;
    return selected;
  }
  bool OnKeyDown(UINT key) override {
    keys.push_back(key);
    return handlesKeys;
  }
  bool ClearSelection() override {
    ++clears;
    selected = false;
    return true;
  }
  bool HasSelection() override { return selected; }

  struct Tap {
    char kind;
    int x, y;
    bool operator==(const Tap&) const = default;
  };
  std::vector<Tap> taps;
  std::vector<UINT> begun, keys;
  int height = 30;
  DWORD interval = 0;
  int moves = 0, clears = 0;
  HWND window = nullptr;
  bool acceptsSelection = true;
  bool handlesKeys = false;
  bool selected = false;
};

// A combined page whose IconField sections make probes.
class ProbeMultiPage : public MultiPage {
 public:
  ProbeMultiPage(TitlePageHost& host, AttributesProvider& provider)
      : AttributesUser(provider), TitlePage(host, provider), MultiPage(host, provider) {}
  std::unique_ptr<TitlePage> CreatePage(const WCHAR* name, int nameLength) override {
    if (!MultiPage::CreatePage(name, nameLength)) return nullptr;
    auto probe = std::make_unique<ProbePage>(*this, provider);
    probes.push_back(probe.get());
    return probe;
  }
  std::vector<ProbePage*> probes;
};

class Stack : public testing::Test {
 protected:
  // hMargin 5, vMargin 2, at (2, 12), three probes 30, 20 and 40 high.
  void SetUp() override {
    host::Boot();
    page.LoadKey(2, u"Count", 5, u"3", 1);
    page.LoadKey(1, u"hMargin", 7, u"5", 1);
    page.LoadKey(1, u"vMargin", 7, u"2", 1);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(page.LoadSection(u"IconField", 9), 3);
    page.probes[1]->height = 20;
    page.probes[2]->height = 40;
    page.Prepare();
    page.SetOrigin(2, 12);
    page.SetWidth(236);
  }
  ProbePage& P(int i) { return *page.probes[static_cast<std::size_t>(i)]; }

  KarvelData model;
  ProbeMultiPage page{model, model};
};

TEST_F(Stack, StacksTheSubPagesInsideTheMarginsWithoutGaps) {
  EXPECT_EQ(page.Count, 0);
  EXPECT_EQ(page.LoadSection(u"IconField", 9), 0);  // a fourth is a tab of its own
  const int tops[] = {12 + 2, 12 + 2 + 30, 12 + 2 + 30 + 20};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(P(i).OriginX(), 2 + 5);
    EXPECT_EQ(P(i).OriginY(), tops[i]);
    EXPECT_GE(P(i).moves, 1);
  }
  EXPECT_EQ(page.GetHeight(), 2 + 30 + 20 + 40 + 2);
}

TEST_F(Stack, ATapReachesTheSubPageUnderItInItsOwnCoordinates) {
  // x = 10 on the combined page is x = 5 on a sub-page inset by hMargin 5.
  EXPECT_TRUE(page.OnTapDown(10, 2 + 30 + 3));
  EXPECT_TRUE(page.OnTapUp(10, 2 + 30 + 4));
  EXPECT_EQ(P(1).taps, (std::vector<ProbePage::Tap>{{'d', 5, 3}, {'u', 5, 4}}));
  EXPECT_TRUE(P(0).taps.empty());
  EXPECT_TRUE(P(2).taps.empty());
  // Above the first sub-page (in the top margin) nothing takes the press.
  EXPECT_FALSE(page.OnTapDown(10, 1));
}

TEST_F(Stack, AReleaseGoesToTheSubPageThatHadThePress) {
  page.OnTapDown(10, 2 + 5);
  page.OnTapUp(10, 2 + 30 + 20 + 10);  // over the third
  EXPECT_EQ(P(0).taps, (std::vector<ProbePage::Tap>{{'d', 5, 5}, {'u', 5, 60}}));
  EXPECT_TRUE(P(2).taps.empty());
  EXPECT_FALSE(page.OnTapUp(10, 10));  // no press left to release
}

TEST_F(Stack, TheShortestIntervalOfTheSubPagesCounts) {
  EXPECT_EQ(page.GetUpdateInterval(), 0u);
  P(0).interval = 5000;
  P(2).interval = 1000;
  EXPECT_EQ(page.GetUpdateInterval(), 1000u);
}

TEST_F(Stack, DownStartsAtTheTopAndOtherKeysAtTheBottom) {
  P(0).acceptsSelection = false;
  EXPECT_TRUE(page.BeginSelection(40));
  EXPECT_EQ(page.SelectedSub(), 1u);
  EXPECT_EQ(P(0).begun, std::vector<UINT>{40});
  EXPECT_FALSE(page.BeginSelection(40));  // one selection at a time
  page.ClearSelection();
  EXPECT_EQ(P(1).clears, 1);
  EXPECT_TRUE(page.BeginSelection(38));
  EXPECT_EQ(page.SelectedSub(), 2u);
}

TEST_F(Stack, UpAndDownWalkIntoTheNeighbourThatTakesTheSelection) {
  ASSERT_TRUE(page.BeginSelection(40));
  P(1).acceptsSelection = false;
  // The first sub-page cannot move on itself: the third takes it.
  EXPECT_TRUE(page.OnKeyDown(40));
  EXPECT_EQ(page.SelectedSub(), 2u);
  EXPECT_EQ(P(0).clears, 1);
  EXPECT_EQ(P(1).begun, std::vector<UINT>{40});
  // The last one answers Down for itself.
  EXPECT_FALSE(page.OnKeyDown(40));
  EXPECT_EQ(page.SelectedSub(), 2u);
  EXPECT_TRUE(page.OnKeyDown(38));
  EXPECT_EQ(page.SelectedSub(), 0u);
  // Up from the top one is its own answer: false lets the controller go on.
  EXPECT_FALSE(page.OnKeyDown(38));
  EXPECT_EQ(P(0).keys, (std::vector<UINT>{40, 38}));
}

TEST_F(Stack, EnterAndSidewaysKeysStayWithTheSelectedSubPage) {
  EXPECT_FALSE(page.OnKeyDown(13));  // nothing selected
  ASSERT_TRUE(page.BeginSelection(38));
  for (UINT key : {13u, 37u, 39u}) EXPECT_TRUE(page.OnKeyDown(key));
  EXPECT_FALSE(page.OnKeyDown(65));
  EXPECT_EQ(P(2).keys, (std::vector<UINT>{13, 37, 39}));
}

TEST_F(Stack, AWindowThatTookTheFocusMakesItsSubPageTheSelectedOne) {
  ASSERT_TRUE(page.BeginSelection(40));
  HWND window = reinterpret_cast<HWND>(0x1234);
  P(2).window = window;
  EXPECT_FALSE(page.ContainsWindow(reinterpret_cast<HWND>(0x999)));
  EXPECT_TRUE(page.ContainsWindow(window));
  EXPECT_EQ(page.SelectedSub(), 2u);
  EXPECT_EQ(P(0).clears, 1);
}

TEST_F(Stack, HidingDropsTheSelection) {
  ASSERT_TRUE(page.BeginSelection(40));
  page.OnHide();
  EXPECT_FALSE(page.HasSelection());
  EXPECT_EQ(P(0).clears, 1);
}

TEST_F(Stack, ASubPageThatWantsToBeTheStartPageMakesTheCombinedPageIt) {
  P(1).SetActive(true);
  EXPECT_EQ(model.StartPage(), &page);
}

// Sections of a file, read by the model as the plug-in reads them.
class CombinedFile : public testing::Test {
 protected:
  void SetUp() override {
    host::Boot();
    root =
        std::filesystem::path(testing::TempDir()) /
        (std::string("combined_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    PrepareHostedDevice(root);
    RegisterPageMakers(model);
  }
  void TearDown() override {
    model.ClearPages();
    std::filesystem::remove_all(root);
  }
  std::string Dump(const std::string& ini) {
    WriteConfigurationFile(u"\\My Documents\\Pelmora.ini", ini);
    model.LoadFile(u"\\My Documents\\Pelmora.ini");
    model.PreparePages();
    std::ostringstream out;
    DumpPages(model, out);
    return out.str();
  }
  std::filesystem::path root;
  KarvelData model;
};

constexpr char kInbox[] = "[IconField]\r\n[TextButton]\r\nText=Inbox\r\nCommand=tmail.exe\r\n";
constexpr char kNotes[] = "[IconField]\r\n[TextButton]\r\nText=Notes\r\nCommand=notes.exe\r\n";
constexpr char kHosted[] = "[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\n";

struct FileCase {
  const char* name;
  std::string ini;
  std::string dump;
};

const FileCase kFiles[] = {
    {"CountTwoThenASeparateTab",
     std::string("[MultiPage]\r\nCount=2\r\n[Page]\r\nTitle=Mail\r\n") + kInbox + kHosted + kNotes,
     "  page 1: MultiPage \"Mail\"\n"
     "    sub-page 1: IconField\n"
     "      TextButton text \"Inbox\" file \"tmail.exe\"\n"
     "    sub-page 2: TodayPlugIn plugin \"\\\"Messaging\\\"\"\n"
     "  page 2: IconField\n"
     "    TextButton text \"Notes\" file \"notes.exe\"\n"},
    {"PageAfterTheFirstSubPageIsTheSubPages",
     std::string("[MultiPage]\r\nCount=2\r\n") + kInbox + "[Page]\r\nTitle=Mail\r\n" + kHosted,
     "  page 1: MultiPage\n"
     "    sub-page 1: IconField \"Mail\"\n"
     "      TextButton text \"Inbox\" file \"tmail.exe\"\n"
     "    sub-page 2: TodayPlugIn plugin \"\\\"Messaging\\\"\"\n"},
    {"WithoutCountTheSectionsAreTabs",
     std::string("[MultiPage]\r\n[Page]\r\nTitle=Mail\r\n") + kInbox + kHosted,
     "  page 1: MultiPage \"Mail\"\n"
     "  page 2: IconField\n"
     "    TextButton text \"Inbox\" file \"tmail.exe\"\n"
     "  page 3: TodayPlugIn plugin \"\\\"Messaging\\\"\"\n"},
    {"ACombinedPageNeverNests",
     std::string("[MultiPage]\r\nCount=2\r\n[MultiPage]\r\nCount=1\r\n") + kNotes,
     "  page 1: MultiPage\n"
     "  page 2: MultiPage\n"
     "    sub-page 1: IconField\n"
     "      TextButton text \"Notes\" file \"notes.exe\"\n"},
    {"ActiveOnASubPageOpensTheCombinedTab",
     std::string(kNotes) + "[MultiPage]\r\nCount=1\r\n" + kHosted + "[Page]\r\nActive=yes\r\n",
     "  page 1: IconField\n"
     "    TextButton text \"Notes\" file \"notes.exe\"\n"
     "  page 2: MultiPage (start page)\n"
     "    sub-page 1: TodayPlugIn plugin \"\\\"Messaging\\\"\"\n"},
};

class CombinedFiles : public CombinedFile, public testing::WithParamInterface<FileCase> {};

TEST_P(CombinedFiles, BecomeTabsAndSubPages) { EXPECT_EQ(Dump(GetParam().ini), GetParam().dump); }

INSTANTIATE_TEST_SUITE_P(MultiPage, CombinedFiles, testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombinedFile, ThePageMarginsOfTheCombinedPageInsetItsSubPages) {
  Dump(std::string("[MultiPage]\r\nCount=2\r\n[Page]\r\nhMargin=5\r\nvMargin=3\r\n") + kInbox +
       kHosted);
  auto* multi = dynamic_cast<MultiPage*>(model.Pages().at(0)->AsTitlePage());
  ASSERT_NE(multi, nullptr);
  multi->SetOrigin(2, 12);
  multi->SetWidth(236);
  auto* field = dynamic_cast<CommandField*>(multi->SubPages()[0].get());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->OriginX(), 7);
  EXPECT_EQ(field->OriginY(), 15);
  TitlePage& hosted = *multi->SubPages()[1];
  EXPECT_EQ(hosted.OriginY(), 15 + field->GetHeight());
  // The hosted item has no window before it is painted: no height yet.
  EXPECT_EQ(multi->GetHeight(), 3 + field->GetHeight() + hosted.GetHeight() + 3);
}

// Through the loaded plug-in: a command field above the messaging item.
TEST(CombinedTab, DownFromTheLastItemOfTheUpperFieldSelectsTheHostedItem) {
  HostedDevice device(std::string("[Settings]\r\nAnimationDuration=0\r\n[MultiPage]\r\nCount=2\r\n"
                                  "[Page]\r\nActive=yes\r\n") +
                      kInbox + kHosted);
  ASSERT_NE(device.Messaging(), nullptr);
  const RECT row = device.MessagingRect();
  const COLORREF highlight = device.Highlight();
  auto selected = [&] { return device.host->Pixel(row.right - 5, row.top + 5) == highlight; };
  // From the Today screen above: the header strip first, then the page.
  device.host->Send(WM_TODAYCUSTOM_RECEIVEDSELECTION, VK_DOWN);
  EXPECT_EQ(device.host->Send(WM_TODAYCUSTOM_USERNAVIGATION, VK_DOWN), 1);
  EXPECT_FALSE(selected());
  EXPECT_EQ(device.host->Send(WM_TODAYCUSTOM_USERNAVIGATION, VK_DOWN), 1);
  EXPECT_TRUE(selected());
  // Up again: the item does not move inside itself, the field takes it back.
  EXPECT_EQ(device.host->Send(WM_TODAYCUSTOM_USERNAVIGATION, VK_UP), 1);
  EXPECT_FALSE(selected());
}

TEST(CombinedTab, AHostedItemAboveAFieldPushesTheFieldBelowIt) {
  // The item's window is made while the stack is painted, and its height
  // arrives then: the field below must still be drawn, below the item.
  HostedDevice device(std::string("[Settings]\r\nAnimationDuration=0\r\n[MultiPage]\r\nCount=2\r\n"
                                  "[Page]\r\nActive=yes\r\n") +
                      kHosted + kInbox);
  ASSERT_NE(device.Messaging(), nullptr);
  const RECT row = device.MessagingRect();
  EXPECT_EQ(row.top, 12);
  EXPECT_EQ(row.bottom - row.top, 20);
  const int bottom = device.host->Height();
  EXPECT_GT(bottom, row.bottom + 10);
  EXPECT_TRUE(device.host->AnyPixelOtherThan(RECT{2, row.bottom, 238, bottom},
                                             device.host->Options().wallpaper));
}

}  // namespace

namespace {

// The header focus frame of the only tab: a dashed outline of width 1 in
// the text colour, 2 pixels inside the header (2, 2, 237, 12), so its top
// edge runs along row 4 from x = 4 to 234. Nothing else on that row is the
// text colour: the open header's gradient is the background colour.
int FocusFramePixels(const HostedDevice& device) {
  int count = 0;
  for (int x = 4; x < 235; ++x) count += device.host->Pixel(x, 4) == RGB(255, 255, 255);
  return count;
}

TEST(CombinedTab, AHostedItemThatTakesTheSelectionTakesTheFocusFrameAway) {
  HostedDevice device(std::string("[Settings]\r\nAnimationDuration=0\r\n[MultiPage]\r\nCount=2\r\n"
                                  "[Page]\r\nActive=yes\r\n") +
                      kInbox + kHosted);
  ASSERT_NE(device.Messaging(), nullptr);
  ASSERT_EQ(device.host->Options().textColor, RGB(255, 255, 255));
  // From the Today screen above: the header strip holds the selection.
  device.host->Send(WM_TODAYCUSTOM_RECEIVEDSELECTION, VK_DOWN);
  ASSERT_GT(FocusFramePixels(device), 0);
  const RECT row = device.MessagingRect();
  const COLORREF highlight = device.Highlight();
  device.host->Tap(row.left + 20, row.top + 10);
  ASSERT_EQ(device.host->Pixel(row.right - 5, row.top + 5), highlight);  // the item has it
  EXPECT_EQ(FocusFramePixels(device), 0);
}

}  // namespace
