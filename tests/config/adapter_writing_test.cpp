// The written form of tabs and items as the adapters write them: keys at
// their defaults are left out, paths come back exactly as read.
#include <gtest/gtest.h>

#include "adapter_test_support.h"

namespace config_test {
namespace {

// One row of the table: `ini` is loaded, `written` is the exact text expected back. The name
// becomes part of the gtest name, so it must be unique and made of letters, digits or underscores.
struct WrittenCase {
  const char* name;
  std::u16string ini;
  std::u16string written;
};

// gtest finds this through the argument's namespace, so it must stay beside WrittenCase. Without
// it a failing case would be printed as a dump of the object's bytes.
void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.name; }

class AdapterWritingTest : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(AdapterWritingTest, WritesTheSectionsBack) {
  // Declared before the model, so it is destroyed after the model and its pages.
  item_test::Device device;
  AdapterModel model;
  model.Load(GetParam().ini);
  // Narrowed on both sides so that a failure prints as readable text. The cases are pure ASCII, so
  // no character is lost to '?'.
  EXPECT_EQ(Narrow(WrittenTabs(model)), Narrow(GetParam().written));
}

// The expected texts fix the layout as well as the keys: blank lines before a tab's header, a
// [Page] section even when it is empty, and keys in the writer's order, not the reader's. In the
// second case dx=6 comes back but dy=4, its default, does not, and PushedIconSize=40 brings
// NormalIconSize = 0 with it because the two sizes are written as a pair. In the separator case
// vAlign=1, ds=5 and hDistance=-1 are defaults and vanish.
const WrittenCase kCases[] = {
    {"EmptyFieldWritesOnlyItsHeaders", u"[IconField]\r\n",
     u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n"},
    {"FieldKeysAwayFromTheirDefaults",
     u"[IconField]\r\nHorizontalAlign=Left\r\nVerticalAlign=Bottom\r\ndx=6\r\ndy=4\r\n"
     u"PushOffset=0\r\nSelectionMargin=3\r\nPushedIconSize=40\r\nBkColor=FF8000\r\n"
     u"MaximizeItems=yes\r\n",
     u"\r\n\r\n[IconField]\r\nHorizontalAlign = Left\r\nVerticalAlign = Bottom\r\ndx = 6\r\n"
     u"PushOffset = 0\r\nSelectionMargin = 3\r\nNormalIconSize = 0\r\nPushedIconSize = 40\r\n"
     u"BkColor = FF8000\r\nMaximizeItems = yes\r\n\r\n[Page]\r\n"},
    {"CentredAlignmentIsNotWritten",
     u"[IconField]\r\nHorizontalAlign=Center\r\nVerticalAlign=Center\r\n",
     u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n"},
    // The margins stay as read: the plug-in's spacing rules are its own.
    {"PageKeysInTheirOrder",
     u"[IconField]\r\nSelectionMargin=6\r\n[Page]\r\nActive=yes\r\nCmdGestureUp=up.exe\r\n"
     u"vMargin=3\r\nTitle=Start\r\nIcon=Icons\\Tab.ico\r\nCmdGestureLeft=\\left.exe\r\n",
     u"\r\n\r\n[IconField]\r\nSelectionMargin = 6\r\n\r\n[Page]\r\nTitle = Start\r\n"
     u"Icon = Icons\\Tab.ico\r\nvMargin = 3\r\nCmdGestureLeft = \\left.exe\r\n"
     u"CmdGestureUp = up.exe\r\nActive = yes\r\n"},
    {"ActiveNoIsNotWritten", u"[IconField]\r\n[Page]\r\nActive=no\r\n",
     u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n"},
    {"IconOnceWhenNormalAndPushedAreOneFile",
     u"[IconField]\r\n[IconXPButton]\r\nNormalIcon=\\a.ico\r\nPushedIcon=\\a.ico\r\n",
     u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[IconXPButton]\r\nIcon = \\a.ico\r\n"},
    {"NormalAndPushedIconsApart",
     u"[IconField]\r\n[TextIconXPButton]\r\nSizePushed=40\r\nIcon=\\a.ico\r\n"
     u"PushedIcon=\\b.ico\r\nText=Mail\r\nCommand=\"tmail.exe\" -service \"SMS\"\r\n",
     u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[TextIconXPButton]\r\n"
     u"Command = \"tmail.exe\" -service \"SMS\"\r\nSizePushed = 40\r\nNormalIcon = \\a.ico\r\n"
     u"PushedIcon = \\b.ico\r\nText = Mail\r\n"},
    {"CommandWithoutParametersIsTheFileAlone",
     u"[IconField]\r\n[TextButton]\r\nText=Files\r\nCommand=fexplore.exe\r\n",
     u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[TextButton]\r\nCommand = fexplore.exe\r\n"
     u"Text = Files\r\n"},
    {"ProgramIcon", u"[IconField]\r\n[TextIconButton]\r\nExeFile=\\Windows\\calc.exe\r\nText=C\r\n",
     u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[TextIconButton]\r\n"
     u"ExeFile = \\Windows\\calc.exe\r\nText = C\r\n"},
    {"BatteryShowTypeThreeIsNotWritten",
     u"[IconField]\r\n[BatteryTextIconXPButton]\r\nShowType=3\r\n[BatteryTextIconXPButton]\r\n"
     u"ShowType=2\r\n",
     u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[BatteryTextIconXPButton]\r\n\r\n"
     u"[BatteryTextIconXPButton]\r\nShowType = 2\r\n"},
    {"ClockHeightAloneWritesBothSizes",
     u"[IconField]\r\n[AnalogClock]\r\nWidth=0\r\nHeight=40\r\n[AnalogClock]\r\nWidth=0\r\n"
     u"Height=0\r\n",
     u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[AnalogClock]\r\nWidth = 0\r\nHeight = 40\r\n"
     u"\r\n[AnalogClock]\r\n"},
    {"ClockKeysAwayFromTheirDefaults",
     u"[IconField]\r\n[AnalogClock]\r\nSecondColor=600000\r\nHourColor=0000FF\r\nInterval=500\r\n"
     u"DotRadius=0\r\nSecondLengthPercent=0\r\nBackgroundIcon=\\c.ico\r\nCommand=clock.exe\r\n",
     u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[AnalogClock]\r\nCommand = clock.exe\r\n"
     u"BackgroundIcon = \\c.ico\r\nSecondLengthPercent = 0\r\nInterval = 500\r\n"
     u"DotRadius = 0\r\nHourColor = 0000FF\r\n"},
    {"SeparatorAndDistance",
     u"[IconField]\r\n[Separator]\r\nText=Tools\r\nBorder=no\r\nhAlign=1\r\n[Separator]\r\n"
     u"vAlign=1\r\nds=5\r\n[Distance]\r\nhDistance=-1\r\nvDistance=10\r\nDrawRect=1\r\n"
     u"[Distance]\r\nhDistance=8\r\n",
     u"\r\n\r\n[IconField]\r\n\r\n[Page]\r\n\r\n[Separator]\r\nhAlign = 1\r\nBorder = no\r\n"
     u"Text = Tools\r\n\r\n[Separator]\r\n\r\n[Distance]\r\nvDistance = 10\r\nDrawRect = 1\r\n"
     u"\r\n[Distance]\r\nhDistance = 8\r\n"},
    {"InputDelayAtItsDefaultIsNotWritten",
     u"[TodayPlugIn]\r\nInputDelay=500\r\n[TodayPlugIn]\r\nInputDelay=100\r\nDisableSlide=yes\r\n"
     u"Preload=1\r\nUnload=yes\r\n",
     u"\r\n\r\n[TodayPlugIn]\r\n\r\n[Page]\r\n\r\n\r\n[TodayPlugIn]\r\nDisableSlide = yes\r\n"
     u"InputDelay = 100\r\nPreload = yes\r\nUnload = yes\r\n\r\n[Page]\r\n"},
    {"QuotedTodayItemNameKeepsItsQuotes", u"[TodayPlugIn]\r\nPlugIn=\"Messaging\"\r\n",
     u"\r\n\r\n[TodayPlugIn]\r\nPlugIn = \"Messaging\"\r\n\r\n[Page]\r\n"},
    {"CombinedTabWithoutSubTabsWritesCountZero", u"[MultiPage]\r\n[Page]\r\nTitle=Both\r\n",
     u"\r\n\r\n\r\n[MultiPage]\r\nCount = 0\r\n\r\n[Page]\r\nTitle = Both\r\n"},
    {"CombinedTabWritesItsSubTabsAfterItsOwnPage",
     u"[MultiPage]\r\nCount=2\r\n[Page]\r\nTitle=Both\r\n[IconField]\r\n[Page]\r\nTitle=Up\r\n"
     u"[TextButton]\r\nText=T\r\n[TodayPlugIn]\r\nPlugIn=Date\r\n[IconField]\r\n",
     u"\r\n\r\n\r\n[MultiPage]\r\nCount = 2\r\n\r\n[Page]\r\nTitle = Both\r\n\r\n\r\n"
     u"[IconField]\r\n\r\n[Page]\r\nTitle = Up\r\n\r\n[TextButton]\r\nText = T\r\n\r\n\r\n"
     u"[TodayPlugIn]\r\nPlugIn = Date\r\n\r\n[Page]\r\n\r\n\r\n[IconField]\r\n\r\n[Page]\r\n"},
};

// The row's name replaces gtest's running number, giving names such as
// Cases/AdapterWritingTest.WritesTheSectionsBack/ProgramIcon. Rows can then be added or moved
// without renaming the other tests.
INSTANTIATE_TEST_SUITE_P(Cases, AdapterWritingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Reading what was written gives the same text again.
TEST(AdapterWritingTest, WhatIsWrittenReadsBackToTheSameText) {
  item_test::Device device;
  AdapterModel first;
  std::u16string ini;
  // The rows can simply be joined because each begins with a tab header and ends with a line
  // break, so no key slips into the tab of the row before. A new row must keep to that.
  for (const WrittenCase& c : kCases) ini += c.ini;
  first.Load(ini);
  // The first written form is the yardstick, not `ini`: writing drops defaults and reorders keys,
  // so the input itself would not match. What must hold is that a second pass changes nothing
  // more.
  const std::u16string once = WrittenTabs(first);
  AdapterModel second;
  second.Load(once);
  // This writes over the same device file that `once` came from; `once` is a copy of the text and
  // is not touched by that.
  EXPECT_EQ(Narrow(WrittenTabs(second)), Narrow(once));
}

}  // namespace
}  // namespace config_test
