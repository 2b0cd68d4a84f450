#include "device/event_log.h"

#include <gtest/gtest.h>

namespace device {
namespace {

TEST(EventLogTest, TextsAreQuotedSoThatAnEventStaysOneLine) {
  struct Case {
    std::u16string text;
    const char* quoted;
  };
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

}  // namespace
}  // namespace device
