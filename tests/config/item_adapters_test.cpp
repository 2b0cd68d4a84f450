// The item adapters: what they remember for Cancel, how an item that cannot
// be shown still gets a size, and which items count as new.
#include "config/item_adapters.h"

#include <gtest/gtest.h>

#include "adapter_test_support.h"
#include "config/command_field_adapter.h"
#include "items/item_kinds.h"

namespace config_test {
namespace {

// Keeps a missing text apart from an empty one, and gives a failed check something readable to
// print.
std::string Text(const WCHAR* text) { return text != nullptr ? Narrow(text) : "<none>"; }

// The two icon files hold the same sizes and differ only in colour, a.ico red and b.ico green, so
// one pixel tells which of them is loaded.
class ItemAdaptersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device.Write("\\a.ico", item_test::IcoBytes({{32, 0xFF0000}, {48, 0xFF0000}}));
    device.Write("\\b.ico", item_test::IcoBytes({{32, 0x00FF00}, {48, 0x00FF00}}));
  }

  // Loads the text and returns its first tab, which must be an icon field. The tab is reached
  // through the model, so use the reference only while that model still holds this load.
  CommandFieldAdapter& Load(std::u16string_view ini) {
    model.Load(ini);
    return model.TabAs<CommandFieldAdapter>(0);
  }

  // Declared before the model so that it is destroyed after it: the icon files outlast the
  // adapters that load them.
  item_test::Device device;
  AdapterModel model;
};

// Ten sections give nine items, because [IconField] is the tab itself. The items must keep the
// order of the file, as each is checked by its index.
TEST_F(ItemAdaptersTest, EveryItemSectionMakesItsAdapter) {
  CommandFieldAdapter& field = Load(
      u"[IconField]\r\n[IconXPButton]\r\n[TextIconXPButton]\r\n[IconButton]\r\n"
      u"[TextIconButton]\r\n[TextButton]\r\n[AnalogClock]\r\n[BatteryTextIconXPButton]\r\n"
      u"[Separator]\r\n[Distance]\r\n");
  // Stops the test here on a wrong count; the lines below would index past the end.
  ASSERT_EQ(field.Items().size(), 9u);
  EXPECT_NE(dynamic_cast<IconXPCommandAdapter*>(field.Items()[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<TextIconXPCommandAdapter*>(field.Items()[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<IconCommandAdapter*>(field.Items()[2].get()), nullptr);
  EXPECT_NE(dynamic_cast<TextIconCommandAdapter*>(field.Items()[3].get()), nullptr);
  EXPECT_NE(dynamic_cast<StaticTextCommandAdapter*>(field.Items()[4].get()), nullptr);
  EXPECT_NE(dynamic_cast<AnalogClockCommandAdapter*>(field.Items()[5].get()), nullptr);
  EXPECT_NE(dynamic_cast<BatteryTextIconXPCommandAdapter*>(field.Items()[6].get()), nullptr);
  EXPECT_NE(dynamic_cast<SeparatorAdapter*>(field.Items()[7].get()), nullptr);
  EXPECT_NE(dynamic_cast<DistanceAdapter*>(field.Items()[8].get()), nullptr);
  for (const auto& item : field.Items()) {
    EXPECT_NE(SectionNameOf(*item), nullptr);
    EXPECT_NE(AsItemAdapter(item.get()), nullptr);
  }
}

TEST_F(ItemAdaptersTest, AnItemThatCannotBeShownStaysWithASquareCell) {
  // Measure reports failure but still sets a size, so the item keeps a cell that can be seen and
  // selected.
  CommandFieldAdapter& field = Load(
      u"[IconField]\r\nPushedIconSize=40\r\n[IconXPButton]\r\nNormalIcon=\\a.ico\r\n"
      u"[IconXPButton]\r\nSizeNormal=20\r\nSizePushed=24\r\n[TextButton]\r\n");
  ASSERT_EQ(field.Items().size(), 3u);
  EXPECT_FALSE(field.Items()[0]->Measure());
  // The larger of the field's icon sizes (32 from the model, 40 its own).
  EXPECT_EQ(field.Items()[0]->width, 40u);
  EXPECT_EQ(field.Items()[0]->height, 40u);
  EXPECT_FALSE(field.Items()[1]->Measure());
  // The button's own sizes win over the field's: the larger of 20 and 24 is taken, where the
  // field's would have given 40.
  EXPECT_EQ(field.Items()[1]->width, 24u);
  EXPECT_FALSE(field.Items()[2]->Measure());
}

// ForgetPreviousPaths opens a session and RestorePreviousPaths goes back to its start, however
// many icons were loaded between. The pushed icon goes from a.ico to b.ico to missing.ico and
// returns to a.ico, not to b.ico.
TEST_F(ItemAdaptersTest, CancelRestoresThePathsOfTheSession) {
  CommandFieldAdapter& field = Load(u"[IconField]\r\n[IconXPButton]\r\nIcon=\\a.ico\r\n");
  // A cast to a reference throws if the item has another type, which fails the test at this line.
  auto& button = dynamic_cast<IconXPCommandAdapter&>(*field.Items()[0]);
  IconXPAdapter& icon = button.IconPart();
  icon.ForgetPreviousPaths();
  icon.LoadIcon(0, u"\\b.ico");
  icon.LoadIcon(1, u"\\b.ico");
  // A path is kept even if no icon can be loaded from it, as the next check shows.
  icon.LoadIcon(1, u"\\missing.ico");
  EXPECT_EQ(Text(icon.IconPath(1)), "\\missing.ico");
  icon.RestorePreviousPaths();
  EXPECT_EQ(Text(icon.IconPath(0)), "\\a.ico");
  EXPECT_EQ(Text(icon.IconPath(1)), "\\a.ico");
  ASSERT_NE(icon.NormalIcon(), nullptr);
  ASSERT_NE(icon.PushedIcon(), nullptr);
  // Red again, so the picture has been loaded anew along with the path. The mask drops the top
  // byte, which is no part of the colour.
  EXPECT_EQ(icon.PushedIcon()->Pixels()[0] & 0xFFFFFF, 0xFF0000u);
  // A second Cancel has nothing left to undo.
  icon.LoadIcon(0, u"\\b.ico");
  // Makes b.ico the new starting point, so the restore that follows changes nothing.
  icon.ForgetPreviousPaths();
  icon.RestorePreviousPaths();
  EXPECT_EQ(Text(icon.IconPath(0)), "\\b.ico");
}

// Having no path is a state to go back to as well. Only the normal icon is set in the file, so
// Cancel must clear both the path and the picture of the pushed one.
TEST_F(ItemAdaptersTest, CancelTakesBackAnIconThatHadNoPath) {
  CommandFieldAdapter& field = Load(u"[IconField]\r\n[IconXPButton]\r\nNormalIcon=\\a.ico\r\n");
  IconXPAdapter& icon = dynamic_cast<IconXPCommandAdapter&>(*field.Items()[0]).IconPart();
  icon.ForgetPreviousPaths();
  icon.LoadIcon(1, u"\\b.ico");
  icon.RestorePreviousPaths();
  EXPECT_EQ(icon.IconPath(1), nullptr);
  EXPECT_EQ(icon.PushedIcon(), nullptr);
  EXPECT_EQ(Text(icon.IconPath(0)), "\\a.ico");
}

// This adapter has one path, that of the program its icon comes from, so its calls take no index
// for the look.
TEST_F(ItemAdaptersTest, TheProgramIconPathComesBackOnCancel) {
  CommandFieldAdapter& field =
      Load(u"[IconField]\r\n[IconButton]\r\nExeFile=\\Windows\\calc.exe\r\n");
  IconAdapter& icon = dynamic_cast<IconCommandAdapter&>(*field.Items()[0]).IconPart();
  icon.ForgetPreviousPath();
  icon.LoadIcon(u"\\Windows\\pword.exe");
  icon.RestorePreviousPath();
  EXPECT_EQ(Text(icon.ExePath()), "\\Windows\\calc.exe");
}

// Either entry alone is enough to make a button count as set up; only the first, with neither, is
// new.
TEST_F(ItemAdaptersTest, AProgramButtonIsNewWithoutCommandAndProgram) {
  CommandFieldAdapter& field = Load(
      u"[IconField]\r\n[IconButton]\r\n[IconButton]\r\nCommand=calc.exe\r\n"
      u"[TextIconButton]\r\nExeFile=\\Windows\\calc.exe\r\n");
  auto& fresh = dynamic_cast<IconCommandAdapter&>(*field.Items()[0]);
  auto& withCommand = dynamic_cast<IconCommandAdapter&>(*field.Items()[1]);
  auto& withProgram = dynamic_cast<TextIconCommandAdapter&>(*field.Items()[2]);
  EXPECT_TRUE(IsNewProgramButton(fresh, fresh.IconPart()));
  EXPECT_FALSE(IsNewProgramButton(withCommand, withCommand.IconPart()));
  EXPECT_FALSE(IsNewProgramButton(withProgram, withProgram.IconPart()));
}

// Setting an empty text clears it to null, and a button without text can't be measured.
TEST_F(ItemAdaptersTest, ANewTextNeverLeavesTheDrawnTextBehind) {
  CommandFieldAdapter& field = Load(u"[IconField]\r\n[TextButton]\r\nText=Old\r\n");
  auto& button = dynamic_cast<StaticTextCommandAdapter&>(*field.Items()[0]);
  StaticTextAdapter& text = button.TextPart();
  ASSERT_EQ(Text(text.Text()), "Old");
  text.SetText(u"New text");
  EXPECT_EQ(Text(text.Text()), "New text");
  text.SetText(u"");
  EXPECT_EQ(text.Text(), nullptr);
  EXPECT_FALSE(button.Measure());
}

// The loaded command is split behind the quoted file name. Empty parameters are stored as null,
// and nothing is written behind the file name for them.
TEST_F(ItemAdaptersTest, TheCommandIsSetFromItsTwoFields) {
  CommandFieldAdapter& field = Load(
      u"[IconField]\r\n[TextButton]\r\nText=T\r\n"
      u"Command=\"ctlpnl.exe\" cplmain.cpl 16 1\r\n");
  auto& button = dynamic_cast<StaticTextCommandAdapter&>(*field.Items()[0]);
  EXPECT_EQ(Text(button.Parameters()), "cplmain.cpl 16 1");
  button.SetCommand(u"ctlpnl.exe", u"");
  EXPECT_EQ(Text(button.File()), "ctlpnl.exe");
  EXPECT_EQ(button.Parameters(), nullptr);
  // Written in a fixed order: Command stands before Text, although the loaded section had them the
  // other way round.
  EXPECT_EQ(Narrow(Written(button)), "\r\n[TextButton]\r\nCommand = ctlpnl.exe\r\nText = T\r\n");
}

// Calls with an index out of range leave the list as it is: a swap does nothing and a removal
// returns null.
TEST_F(ItemAdaptersTest, TheFieldsItemListChangesAtOnce) {
  CommandFieldAdapter& field =
      Load(u"[IconField]\r\n[TextButton]\r\nText=A\r\n[TextButton]\r\nText=B\r\n");
  // The plain pointer identifies the item through swapping, removing and appending, which must
  // move the same object and never copy it.
  CommandFieldItem* a = field.Items()[0].get();
  field.SwapItems(0, 1);
  EXPECT_EQ(field.Items()[1].get(), a);
  field.SwapItems(1, 2);  // out of range: nothing
  EXPECT_EQ(field.Items()[1].get(), a);
  // Ownership passes to the caller, so the item stays alive outside the list until it is appended
  // again.
  OwnedItem removed = field.RemoveItem(1);
  EXPECT_EQ(removed.get(), a);
  EXPECT_EQ(field.Items().size(), 1u);
  EXPECT_EQ(field.RemoveItem(4), nullptr);
  field.AppendItem(std::move(removed));
  EXPECT_EQ(field.Items().back().get(), a);
}

// Dropping leaves the pens and brushes null until the next Measure makes them, so a changed clock
// has to be measured before it is drawn.
TEST_F(ItemAdaptersTest, ClockDrawingObjectsAreMadeAnewAfterAChange) {
  CommandFieldAdapter& field = Load(u"[IconField]\r\n[AnalogClock]\r\n");
  AnalogClockAdapter& clock =
      dynamic_cast<AnalogClockCommandAdapter&>(*field.Items()[0]).ClockPart();
  ASSERT_NE(clock.HourPen(), nullptr);
  clock.DropDrawingObjects();
  EXPECT_EQ(clock.HourPen(), nullptr);
  EXPECT_EQ(clock.DotBrush(), nullptr);
  clock.Measure();
  EXPECT_NE(clock.HourPen(), nullptr);
}

}  // namespace
}  // namespace config_test
