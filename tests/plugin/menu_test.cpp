// The context menu and the return timer through the loaded library.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/host.h"
#include "platform/shell/host.h"
#include "platform/ui/host.h"
#include "platform/ui/menu_host.h"
#include "platform/ui/messagebox.h"
#include "platform/window/window.h"
#include "tests/plugin/today_host.h"

namespace {

int OpenPage(const TodayHost& host, int pages) {
  for (int i = 0; i < pages; ++i) {
    if (host.Pixel(2 + 236 * i / pages + 10, 3) != host.Options().wallpaper) return i;
  }
  return -1;
}

class ContextMenu : public testing::Test {
 protected:
  void SetUp() override {
    platform::host::ClearMenus();
    platform::host::ClearMenuAnswers();
    platform::host::ClearMessageBoxes();
    platform::host::ClearShellStarts();
  }
};

TEST_F(ContextMenu, HoldOnTheStripOffersFourCommands) {
  TodayHost host("[IconField]\r\n[IconField]\r\n");
  platform::host::QueueMenuAnswer(u"Minimize height");
  host.Hold(60, 6, 1000);
  const auto& menus = platform::host::Menus();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].entries, (std::vector<std::u16string>{u"Settings...", u"Reload ini",
                                                           u"Minimize height", u"About..."}));
  // Minimize is on by default: its entry is greyed and cannot be chosen.
  EXPECT_EQ(menus[0].enabled, (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(menus[0].chosen, u"");
  // The hold switched no page.
  EXPECT_EQ(OpenPage(host, 2), -1);
}

TEST_F(ContextMenu, MinimizeEntryIsOfferedWhenMinimizeIsOff) {
  TodayHost host("[IconField]\r\n[Settings]\r\nMinimize=no\r\n");
  platform::host::QueueMenuAnswer(u"Minimize height");
  host.Hold(60, 6, 1000);
  ASSERT_EQ(platform::host::Menus().size(), 1u);
  EXPECT_EQ(platform::host::Menus()[0].chosen, u"Minimize height");
}

TEST_F(ContextMenu, HoldOnThePageOpensNothing) {
  TodayHost host("[IconField]\r\n[Page]\r\nActive=yes\r\n[Settings]\r\nConstantHeight=100\r\n");
  host.Hold(60, 50, 1000);
  EXPECT_TRUE(platform::host::Menus().empty());
}

TEST_F(ContextMenu, AboutShowsTheInformationBox) {
  TodayHost host("[IconField]\r\n");
  platform::host::QueueMenuAnswer(u"About...");
  host.Hold(60, 6, 1000);
  const auto& boxes = platform::host::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"Pelmora 1.2");
  EXPECT_EQ(boxes[0].type, MB_ICONINFORMATION);
  EXPECT_EQ(boxes[0].owner, host.Window());
}

TEST_F(ContextMenu, SettingsStartsTheProgramBesideTheLibrary) {
  TodayHost host("[IconField]\r\n");
  std::ofstream(host.Root() / "Program Files" / "Pelmora" / "PelmoraConfig.exe")
      << "PelmoraStandInProgram\nName=Settings\n";
  // Chosen with the keys this time: the first entry, then Enter.
  host.Steps({[] { platform::host::StylusDown(60, 26); }, [] { platform::host::Wait(600); },
              [] { platform::host::StylusUp(60, 26); }, [] { platform::host::KeyDown(VK_DOWN); },
              [] { platform::host::KeyDown(VK_RETURN); }});
  ASSERT_EQ(platform::host::Menus().size(), 1u);
  EXPECT_EQ(platform::host::Menus()[0].chosen, u"Settings...");
  const auto& starts = platform::host::RecordedShellStarts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].file, u"\\Program Files\\Pelmora\\PelmoraConfig.exe");
}

TEST_F(ContextMenu, ReloadKeepsTheHeightUntilMinimized) {
  const char kTall[] =
      "[IconField]\r\n[Page]\r\nActive=yes\r\n"
      "[Separator]\r\nText=A\r\n[Separator]\r\nText=B\r\n[Separator]\r\nText=C\r\n"
      "[Settings]\r\nMinimize=no\r\n";
  TodayHost host(kTall);
  const int tall = host.Height();
  ASSERT_GT(tall, 14);
  host.WriteIni("[IconField]\r\n[Page]\r\nActive=yes\r\n[Settings]\r\nMinimize=no\r\n");
  platform::host::QueueMenuAnswer(u"Reload ini");
  host.Hold(60, 6, 1000);
  host.Poll();
  EXPECT_EQ(host.Height(), tall);
  platform::host::QueueMenuAnswer(u"Minimize height");
  host.Hold(60, 6, 1000);
  host.Poll();
  EXPECT_LT(host.Height(), tall);
}

// Headers at the bottom: until the Today screen applies the height that
// "Minimize height" asked for, the window keeps its old height, and the
// strip stays at its bottom. Its grid (the Today screen's background colour,
// kept as it is by AlphaActive 0) closes each header that is not open with
// a line along its top row; the empty page leaves the wallpaper above it.
TEST_F(ContextMenu, MinimizedHeadersAtTheBottomStayAtTheWindowsBottomUntilItShrinks) {
  TodayHost host(
      "[IconField]\r\n[Page]\r\nActive=yes\r\n"
      "[Separator]\r\nText=A\r\n[Separator]\r\nText=B\r\n[Separator]\r\nText=C\r\n"
      "[IconField]\r\n[IconField]\r\n"
      "[Settings]\r\nMinimize=no\r\nTitlePos=Bottom\r\nAnimationDuration=100\r\n"
      "ClickAnimation=Slide\r\n");
  const COLORREF grid = host.Options().backColor;
  const COLORREF wallpaper = host.Options().wallpaper;
  const int tall = host.Height();
  // An empty field is 2 * 4 + 1 - 4 = 5 high: with the strip and its
  // margins the item shrinks to 19.
  const int shortHeight = 10 + 2 * 2 + 5;
  ASSERT_GT(tall, shortHeight + 12);
  const auto stripTop = [](int height) { return height - 10 - 2; };
  // Three headers share 236 pixels from x = 2; x = 40 lies in the first.
  host.Tap(118, stripTop(tall) + 5);  // the second page: the item keeps its height
  host.Poll();
  ASSERT_EQ(host.Height(), tall);
  ASSERT_EQ(host.Pixel(40, stripTop(tall)), grid);

  platform::host::QueueMenuAnswer(u"Minimize height");
  host.Hold(118, stripTop(tall) + 5, 600);
  host.Tap(196, stripTop(tall) + 5);  // the third page, before the next poll
  EXPECT_EQ(host.Pixel(40, stripTop(tall)), grid);
  EXPECT_EQ(host.Pixel(40, stripTop(shortHeight)), wallpaper);

  host.Poll();
  ASSERT_EQ(host.Height(), shortHeight);
  EXPECT_EQ(host.Pixel(40, stripTop(shortHeight)), grid);
}

TEST_F(ContextMenu, ChoosingWhileTheMenuIsOpen) {
  TodayHost host("[IconField]\r\n");
  host.Steps({[] { platform::host::StylusDown(60, 26); }, [] { platform::host::Wait(600); },
              [] { EXPECT_TRUE(platform::host::IsMenuOpen()); },
              [] { EXPECT_FALSE(platform::host::ChooseOpenMenuEntry(u"Minimize height")); },
              [] { EXPECT_TRUE(platform::host::ChooseOpenMenuEntry(u"About...")); },
              [] { platform::host::StylusUp(60, 26); }});
  EXPECT_FALSE(platform::host::IsMenuOpen());
  EXPECT_EQ(platform::host::MessageBoxes().size(), 1u);
}

const char kReturnPages[] =
    "[IconField]\r\n[Page]\r\nActive=yes\r\n[IconField]\r\n[TextButton]\r\nText=Go\r\n"
    "Command=http://a/\r\n[IconField]\r\n"
    "[Settings]\r\nConstantHeight=100\r\nAnimationDuration=0\r\nReturnStartPage=60000\r\n";

TEST(ReturnTimer, BringsTheStartPageBackOnce) {
  TodayHost host(kReturnPages);
  host.Drag(100, 50, 160, 50);  // right slide: page 0 -> page 1
  ASSERT_EQ(OpenPage(host, 3), 1);
  platform::host::Wait(59000);
  EXPECT_EQ(OpenPage(host, 3), 1);
  platform::host::Wait(2000);
  EXPECT_EQ(OpenPage(host, 3), 0);
  host.Tap(100, 6);  // a header tap is a page switch: the timer runs again
  EXPECT_EQ(OpenPage(host, 3), 1);
  platform::host::Wait(61000);
  EXPECT_EQ(OpenPage(host, 3), 0);
  platform::host::Wait(120000);
  EXPECT_EQ(OpenPage(host, 3), 0);
}

TEST(ReturnTimer, WaitsWhileTheSelectionIsInsideThePage) {
  TodayHost host(kReturnPages);
  host.Drag(100, 50, 160, 50);
  ASSERT_EQ(OpenPage(host, 3), 1);
  EXPECT_EQ(host.Send(WM_TODAYCUSTOM_RECEIVEDSELECTION, VK_UP), 1);  // into the page
  platform::host::Wait(180000);
  EXPECT_EQ(OpenPage(host, 3), 1);
}

TEST(ReturnTimer, ClosesWithoutAStartPage) {
  TodayHost host(
      "[IconField]\r\n[IconField]\r\n[Settings]\r\nAnimationDuration=0\r\nReturnStartPage="
      "1000\r\n");
  host.Tap(180, 6);
  ASSERT_EQ(OpenPage(host, 2), 1);
  platform::host::Wait(1100);
  EXPECT_EQ(OpenPage(host, 2), -1);
}

}  // namespace
