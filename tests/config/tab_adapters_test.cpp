// Tabs moving into and out of a combined tab, and what every tab keeps
// that the plug-in's page does not.
#include "config/tab_adapters.h"

#include <gtest/gtest.h>

#include "adapter_test_support.h"
#include "config/command_field_adapter.h"
#include "config/multi_page_adapter.h"
#include "config/today_plugin_page_adapter.h"

namespace config_test {
namespace {

std::string Text(const WCHAR* text) { return text != nullptr ? Narrow(text) : "<none>"; }

TEST(TabAdaptersTest, EveryKindOfTabIsAnAdapterOfItsKind) {
  // Declared before the model, here and in the other tests, so that it is destroyed after it.
  item_test::Device device;
  AdapterModel model;
  model.Load(
      u"[IconField]\r\n[TodayPlugIn]\r\n[MultiPage]\r\nCount=2\r\n[TodayPlugIn]\r\n"
      u"[IconField]\r\n");
  // Five sections make three tabs: Count=2 draws the two sections after [MultiPage] into the
  // combined tab.
  ASSERT_EQ(model.Pages().size(), 3u);
  EXPECT_EQ(model.Tab(0).GetPageKind(), kCommandFieldTab);
  EXPECT_EQ(model.Tab(1).GetPageKind(), kTodayPlugInTab);
  EXPECT_EQ(model.Tab(2).GetPageKind(), kCombinedTab);
  auto& combined = model.TabAs<MultiPageAdapter>(2);
  ASSERT_EQ(combined.SubPages().size(), 2u);
  for (const auto& sub : combined.SubPages()) {
    ASSERT_NE(AsTabAdapter(sub.get()), nullptr);
    EXPECT_TRUE(AsTabAdapter(sub.get())->IsCombinedPart());
  }
  EXPECT_FALSE(model.Tab(0).IsCombinedPart());
  EXPECT_EQ(AsTabAdapter(combined.SubPages()[0].get())->GetPageKind(), kTodayPlugInTab);
  EXPECT_EQ(combined.SubPages()[1]->Kind(), PageKind::IconField);
}

// The inner [MultiPage] is not lost when the outer one refuses it: it becomes a tab of its own,
// which makes two pages and leaves the first without sub-tabs.
TEST(TabAdaptersTest, ACombinedTabTakesNoCombinedSubTab) {
  item_test::Device device;
  AdapterModel model;
  model.Load(u"[MultiPage]\r\nCount=1\r\n[MultiPage]\r\n");
  ASSERT_EQ(model.Pages().size(), 2u);
  EXPECT_TRUE(model.TabAs<MultiPageAdapter>(0).SubPages().empty());
}

// The name is kept as the file has it, quotes included. No window and no error text show that the
// program did not try to start the item.
TEST(TabAdaptersTest, TheHostedItemIsNeverLoaded) {
  item_test::Device device;
  AdapterModel model;
  model.Load(u"[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\n");
  auto& tab = model.TabAs<TodayPlugInPageAdapter>(0);
  EXPECT_EQ(Text(tab.PlugInName()), "\"Messaging\"");
  EXPECT_EQ(tab.ErrorText(), nullptr);
  EXPECT_EQ(tab.HostedWindow(), nullptr);
}

TEST(TabAdaptersTest, CombiningMovesTitleIconStartAndGestures) {
  item_test::Device device;
  device.Write("\\Icons\\Tab.ico", item_test::IcoBytes({{10, 0x00FF00}}));
  AdapterModel model;
  model.Load(
      u"[IconField]\r\n[Page]\r\nTitle=Apps\r\nIcon=\\Icons\\Tab.ico\r\nActive=yes\r\n"
      u"CmdGestureLeft=left.exe\r\nCmdGestureDown=down.exe\r\n");
  std::unique_ptr<TitlePage> tab = TakeTitlePage(model.TakePage(0));
  // Kept before the unique_ptr is moved away. The combined tab then owns the page, and the pointer
  // stays good for as long as that tab lives.
  TitlePage* moved = tab.get();
  auto combined = std::make_unique<MultiPageAdapter>(model, model);
  combined->Adopt(std::move(tab));

  ASSERT_EQ(combined->SubPages().size(), 1u);
  EXPECT_EQ(combined->SubPages()[0].get(), moved);
  EXPECT_EQ(Text(combined->Title()), "Apps");
  EXPECT_EQ(Text(combined->IconPath()), "\\Icons\\Tab.ico");
  ASSERT_NE(combined->Icon(), nullptr);
  EXPECT_TRUE(combined->OpenOnStart());
  // Index 0 is the left gesture and 3 the down gesture.
  EXPECT_EQ(Text(combined->GestureCommand(0)), "left.exe");
  EXPECT_EQ(Text(combined->GestureCommand(3)), "down.exe");
  auto* sub = AsTabAdapter(moved);
  EXPECT_TRUE(sub->IsCombinedPart());
  // The gestures are moved, not copied: once the tab is a part of the combined one, it has no
  // command left in any direction.
  for (int direction = 0; direction < kGestureCount; ++direction) {
    EXPECT_EQ(sub->GestureCommand(direction), nullptr) << direction;
  }
  // The tab keeps its own title and icon.
  EXPECT_EQ(Text(sub->Title()), "Apps");
  EXPECT_EQ(Text(sub->IconPath()), "\\Icons\\Tab.ico");
}

// Path and image are separate: the combined tab takes over the path even though there is no image
// to go with it, so a missing file does not cost the user the setting.
TEST(TabAdaptersTest, CombiningKeepsAnIconPathWhoseImageDidNotLoad) {
  item_test::Device device;
  AdapterModel model;
  model.Load(u"[IconField]\r\n[Page]\r\nIcon=\\Missing.ico\r\n");
  auto combined = std::make_unique<MultiPageAdapter>(model, model);
  combined->Adopt(TakeTitlePage(model.TakePage(0)));
  EXPECT_EQ(Text(combined->IconPath()), "\\Missing.ico");
  EXPECT_EQ(combined->Icon(), nullptr);
}

// Unlike combining, this copies: the tab leaves with right.exe and the combined tab still has it.
// The own.exe written in the sub-tab's section does not appear on the tab that left.
TEST(TabAdaptersTest, UnhingingHandsOverTheCombinedTabsGestures) {
  item_test::Device device;
  AdapterModel model;
  model.Load(
      u"[MultiPage]\r\nCount=2\r\n[Page]\r\nCmdGestureRight=right.exe\r\n"
      u"[IconField]\r\n[Page]\r\nTitle=A\r\nCmdGestureUp=own.exe\r\n[TodayPlugIn]\r\n");
  auto& combined = model.TabAs<MultiPageAdapter>(0);
  std::unique_ptr<TitlePage> tab = combined.Unhinge(0);
  ASSERT_NE(tab, nullptr);
  auto* adapter = AsTabAdapter(tab.get());
  EXPECT_FALSE(adapter->IsCombinedPart());
  EXPECT_EQ(Text(adapter->GestureCommand(1)), "right.exe");
  EXPECT_EQ(adapter->GestureCommand(2), nullptr);
  EXPECT_EQ(Text(combined.GestureCommand(1)), "right.exe");
  ASSERT_EQ(combined.SubPages().size(), 1u);
  // One sub-tab is left, so 5 is out of range and gives null.
  EXPECT_EQ(combined.Unhinge(5), nullptr);
}

// An unhinged tab must not lead back to the combined tab it left: here the
// combined tab is deleted first, then the tab loads an icon at the header
// height its host answers.
TEST(TabAdaptersTest, AnUnhingedTabOutlivesItsCombinedTab) {
  item_test::Device device;
  device.Write("\\Icons\\Tab.ico", item_test::IcoBytes({{16, 0xFF0000}, {10, 0x0000FF}}));
  AdapterModel model;
  model.Load(u"[MultiPage]\r\nCount=1\r\n[IconField]\r\n");
  std::unique_ptr<TitlePage> tab = model.TabAs<MultiPageAdapter>(0).Unhinge(0);
  model.DropPages();
  // Set after the combined tab is gone. The file holds images of 16 and 10 pixels, so a width of
  // 16 proves that the height came from the model as it is now.
  model.HeightTitle = 16;
  tab->LoadIcon(u"\\Icons\\Tab.ico", tab->Host().GetTitleHeight());
  ASSERT_NE(tab->Icon(), nullptr);
  EXPECT_EQ(tab->Icon()->Width(), 16u);
}

// An edit path is kept only if its image loads. A path that fails also takes away the good one set
// before it, so path and preview are either both there or both gone.
TEST(TabAdaptersTest, TheTabIconPreviewNeedsAnImage) {
  item_test::Device device;
  device.Write("\\Icons\\Tab.ico", item_test::IcoBytes({{10, 0x00FF00}}));
  device.Write("\\Icons\\Big.ico", item_test::IcoBytes({{32, 0x00FF00}}));
  AdapterModel model;
  model.Load(u"[IconField]\r\n");
  TitlePageAdapter& tab = model.Tab(0);
  tab.SetEditIconPath(u"\\Icons\\Tab.ico");
  EXPECT_EQ(Text(tab.EditIconPath()), "\\Icons\\Tab.ico");
  ASSERT_NE(tab.PreviewIcon(), nullptr);
  // Nothing fits the header height of 10.
  tab.SetEditIconPath(u"\\Icons\\Big.ico");
  EXPECT_EQ(tab.EditIconPath(), nullptr);
  EXPECT_EQ(tab.PreviewIcon(), nullptr);
  tab.SetEditIconPath(u"\\Icons\\Tab.ico");
  // Null takes back a path that had been accepted just before.
  tab.SetEditIconPath(nullptr);
  EXPECT_EQ(tab.EditIconPath(), nullptr);
}

TEST(TabAdaptersTest, LoadingAnIconKeepsItsPathAndDropsThePreview) {
  item_test::Device device;
  device.Write("\\Icons\\Tab.ico", item_test::IcoBytes({{10, 0x00FF00}}));
  AdapterModel model;
  model.Load(u"[IconField]\r\n");
  TitlePageAdapter& tab = model.Tab(0);
  tab.SetEditIconPath(u"\\Icons\\Tab.ico");
  // The argument is the tab's own edit path, and loading drops the preview. The text therefore has
  // to be taken over before the edit state is released.
  tab.LoadIcon(tab.EditIconPath(), 10);
  EXPECT_EQ(Text(tab.IconPath()), "\\Icons\\Tab.ico");
  EXPECT_NE(tab.Icon(), nullptr);
  EXPECT_EQ(tab.PreviewIcon(), nullptr);
  tab.LoadIcon(u"", 10);
  EXPECT_EQ(tab.IconPath(), nullptr);
  EXPECT_EQ(tab.Icon(), nullptr);
}

// The [Page] section belongs to the tab section right before it, so Active=yes reaches the second
// tab and not the first.
TEST(TabAdaptersTest, SetOpenOnStartRemembersTheFlag) {
  item_test::Device device;
  AdapterModel model;
  model.Load(u"[IconField]\r\n[IconField]\r\n[Page]\r\nActive=yes\r\n");
  EXPECT_FALSE(model.Tab(0).OpenOnStart());
  EXPECT_TRUE(model.Tab(1).OpenOnStart());
  model.Tab(1).ChooseOpenOnStart(false);
  EXPECT_FALSE(model.Tab(1).OpenOnStart());
}

// The plug-in opens a tab on start after any "yes"; the program must read
// the file alike, or OK alone would take the start away.
TEST(TabAdaptersTest, ALaterActiveNoKeepsTheStartAsThePluginDoes) {
  // The yes comes first and the no second, so a reader that let the last value win would fail
  // here.
  item_test::Device device;
  AdapterModel model;
  model.Load(u"[IconField]\r\n[Page]\r\nActive=yes\r\nActive=no\r\n");
  EXPECT_TRUE(model.Tab(0).OpenOnStart());
}

}  // namespace
}  // namespace config_test
