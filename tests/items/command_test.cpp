/*
 * Checks how a Command value is split into a file and its parameters, and what then reaches the
 * shell. The parse tests read the result back through File() and Parameters(), while the execute
 * tests look at the shell starts and message boxes the simulated host recorded. Each test makes a
 * Device first, because its constructor empties those records and lets the counts start at zero.
 */
#include "items/command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "item_test_support.h"
#include "platform/shell/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"

namespace {

// Keeps null apart from the empty string, since the cases tell them apart: fexplore.exe without
// quotes has null parameters, a quoted "a.exe" followed by blanks has empty ones.
std::optional<std::u16string> Text(const WCHAR* s) {
  if (s == nullptr) return std::nullopt;
  return std::u16string(s);
}

TEST(CommandParse, SplitsFileAndParametersAsWritten) {
  item_test::Device device;
  // In a quoted value the file is the text between the quotes, and the blanks after them are
  // dropped, though a tab stays in the parameters. A value without quotes is the file as a whole,
  // blanks and "-x" included. An opening quote with no closing one gives neither part and one
  // message box.
  struct Case {
    std::u16string value;
    std::optional<std::u16string> file;
    std::optional<std::u16string> parameters;
    bool box;
  } cases[] = {
      {u"\"ctlpnl.exe\" cplmain.cpl 16 1", u"ctlpnl.exe", u"cplmain.cpl 16 1", false},
      {u"fexplore.exe", u"fexplore.exe", std::nullopt, false},
      {u"\\Program Files\\My App\\app.exe -x", u"\\Program Files\\My App\\app.exe -x", std::nullopt,
       false},
      {u"\"\"", u"", u"", false},
      {u"\"a.exe\"   ", u"a.exe", u"", false},
      {u"\"a.exe\"\t-x", u"a.exe", u"\t-x", false},
      {u"\"a.exe\"  say \"hi\"", u"a.exe", u"say \"hi\"", false},
      {u"\\Windows\\Start Menu\\Contacts.lnk", u"\\Windows\\Start Menu\\Contacts.lnk", std::nullopt,
       false},
      {u"\"a.exe -x", std::nullopt, std::nullopt, true},
      {u"\"", std::nullopt, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::text::ToUtf8(c.value));
    // All cases share one Device, so a box from an earlier case would otherwise be counted here.
    platform::host::ClearMessageBoxes();
    Command command;
    // A value from an earlier line is replaced, whatever the new one gives.
    command.ParseCommand(u"old.exe", 7);
    ASSERT_TRUE(
        command.OnKeyValue(u"Command", 7, c.value.c_str(), static_cast<int>(c.value.size())));
    EXPECT_EQ(Text(command.File()), c.file);
    EXPECT_EQ(Text(command.Parameters()), c.parameters);
    // Being an assertion, this ends the test before element 0 of an empty list could be read.
    ASSERT_EQ(platform::host::MessageBoxes().size(), c.box ? 1u : 0u);
    if (c.box) {
      const auto& box = platform::host::MessageBoxes()[0];
      EXPECT_EQ(box.owner, nullptr);
      EXPECT_EQ(box.text, c.value);
      EXPECT_EQ(box.caption, u"Fehlendes \" im Command:");
      EXPECT_EQ(box.type, 0x10010u);
    }
  }
}

TEST(CommandParse, TakesOnlyTheCommandKey) {
  item_test::Device device;
  Command command;
  EXPECT_TRUE(command.OnKeyValue(u"Comm", 4, u"x.exe", 5));  // a prefix names the key
  EXPECT_EQ(Text(command.File()), u"x.exe");
  // "Comand" departs from the key at its fourth letter and "Commands" runs past its end, so
  // neither is a prefix and the earlier file stays.
  EXPECT_FALSE(command.OnKeyValue(u"Comand", 6, u"y.exe", 5));
  EXPECT_FALSE(command.OnKeyValue(u"Commands", 8, u"y.exe", 5));
  EXPECT_EQ(Text(command.File()), u"x.exe");
}

TEST(CommandExecute, HandsFileAndParametersToTheShellUnchanged) {
  item_test::Device device;
  device.WriteStandIn("\\Windows\\ctlpnl.exe", "Control Panel");
  Command command;
  const std::u16string value = u"\"ctlpnl.exe\" cplmain.cpl 16 1";
  command.ParseCommand(value.c_str(), static_cast<int>(value.size()));
  command.Execute();
  ASSERT_EQ(platform::host::RecordedShellStarts().size(), 1u);
  const auto& start = platform::host::RecordedShellStarts()[0];
  EXPECT_EQ(start.file, u"ctlpnl.exe");
  EXPECT_EQ(start.parameters, u"cplmain.cpl 16 1");
  EXPECT_EQ(start.verb, u"");
  EXPECT_EQ(start.show, 5);
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

TEST(CommandExecute, EmptyCommandLetsTheShellFailWithItsOwnMessage) {
  item_test::Device device;
  Command command;
  command.ParseCommand(u"\"broken", 7);
  // Parsing the unclosed quote raises a box of its own; clearing it leaves just the one Execute
  // causes.
  platform::host::ClearMessageBoxes();
  command.Execute();
  EXPECT_TRUE(platform::host::RecordedShellStarts().empty());
  ASSERT_EQ(platform::host::MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::host::MessageBoxes()[0].caption, u"Error");
}

}  // namespace
