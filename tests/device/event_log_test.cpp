/*
 * Checks the exact text of event log lines, built by functions that take plain values and return
 * one line, so no device has to run. The first test covers the quoting of texts, which the
 * expectations in the others show again in the same escaped form. After the lines for items,
 * launches, message boxes, dialogs, soft keys and frames, the last test fills a ControlDump step
 * by step and checks which optional words its line gains.
 */
#include "device/event_log.h"

#include <gtest/gtest.h>

namespace device {
namespace {

TEST(EventLogTest, TextsAreQuotedSoThatAnEventStaysOneLine) {
  struct Case {
    std::u16string text;
    const char* quoted;
  };
  // A quote and a backslash each gain a backslash, a line break becomes a backslash and an n, and
  // U+00E4 comes out as its two UTF-8 bytes C3 A4.
  for (const Case& c : {Case{u"", "\"\""}, Case{u"\"Messaging\"", "\"\\\"Messaging\\\"\""},
                        Case{u"\\Windows\\clock.exe", "\"\\\\Windows\\\\clock.exe\""},
                        Case{u"Zeile 20:\n[Page]", "\"Zeile 20:\\n[Page]\""},
                        Case{u"Ger\u00e4t", "\"Ger\xc3\xa4t\""}}) {
    EXPECT_EQ(Quoted(c.text), c.quoted);
  }
}

TEST(EventLogTest, LinesOfEachKind) {
  EXPECT_EQ(ItemLine(u"\"Messaging\"", 0, 46, 240, 20), "item \"\\\"Messaging\\\"\" 0 46 240 20");
  EXPECT_EQ(LaunchLine(u"\\Windows\\fexplore.exe", u""),
            "launch \"\\\\Windows\\\\fexplore.exe\" \"\"");
  EXPECT_EQ(FailedLaunchLine(u"\\Windows\\missing.exe", u"-a"),
            "launch \"\\\\Windows\\\\missing.exe\" \"-a\" failed");
  EXPECT_EQ(MessageBoxLine(u"Replace?", u"Shall it?", u"No"),
            "messagebox \"Replace?\" \"Shall it?\" -> No");
}

TEST(EventLogTest, DialogLines) {
  EXPECT_EQ(DialogOpenLine(u"Pelmora"), "dialog \"Pelmora\" open");
  EXPECT_EQ(DialogClosedLine(u"Quit \"now\"?", 2), "dialog \"Quit \\\"now\\\"?\" closed -> 2");
  EXPECT_EQ(DialogClosedLine(u"", -1), "dialog \"\" closed -> -1");
  std::u16string title = u"Sample";
  EXPECT_EQ(DumpLine(&title), "dump \"Sample\"");
  // A null pointer gives the bare word none, without quotes, so it can't be mistaken for a title.
  EXPECT_EQ(DumpLine(nullptr), "dump none");
  EXPECT_EQ(ControlProblemLine(1005, "not found"), "control 1005 not found");
  EXPECT_EQ(SoftKeyNothingLine(true), "softkey left: nothing to press");
  EXPECT_EQ(SoftKeyNothingLine(false), "softkey right: nothing to press");
  EXPECT_EQ(FrameLine(12, 3016), "frame 12 3016");
}

TEST(EventLogTest, ControlLinesCarryTheWordsThatApplyInTheirOrder) {
  ControlDump plain;
  plain.id = -1;
  plain.className = u"Static";
  plain.text = u"Name:";
  plain.x = 4;
  plain.y = 30;
  plain.width = 60;
  plain.height = 12;
  EXPECT_EQ(ControlLine(plain), "control -1 Static \"Name:\" 4 30 60 12");

  ControlDump all = plain;
  all.id = 1003;
  all.className = u"ComboBox";
  all.text = u"Blue";
  all.checked = true;
  all.disabled = true;
  all.focused = true;
  all.selected = 2;
  all.selectedText = u"Blue";
  all.value = -7;
  all.entries = 5;
  EXPECT_EQ(ControlLine(all),
            "control 1003 ComboBox \"Blue\" 4 30 60 12 checked disabled focused selected 2 "
            "\"Blue\" value -7 entries 5");

  ControlDump list = plain;
  list.className = u"ListBox";
  list.text = u"";
  list.indeterminate = true;
  // Index 0 is a real selection and has to be printed; plain leaves the field unset and its line
  // has no such word.
  list.selected = 0;
  list.selectedText = u"a\nb";
  list.entries = 1;
  EXPECT_EQ(ControlLine(list),
            "control -1 ListBox \"\" 4 30 60 12 indeterminate selected 0 \"a\\nb\" entries 1");
}

}  // namespace
}  // namespace device
