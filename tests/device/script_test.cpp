/*
 * Hands script texts to ParseScript and checks the commands it returns, or the line and wording of
 * the error it stops at. Scripts meant to parse are held to an empty error and an exact number of
 * commands before any command is indexed, so a short list ends the test instead of being read past
 * its end. Scripts meant to fail run as a parameterised table. Nothing is played: the tests look
 * at the parsed fields alone.
 */
#include "device/script.h"

#include <gtest/gtest.h>

namespace device {
namespace {

TEST(ScriptTest, EveryWordWithItsArguments) {
  ScriptParse p = ParseScript(
      "# a demo\n"
      "tap 10 20\n"
      "\n"
      "down 1 2   # comment after a command\n"
      "move -3 4\n"
      "up 5 6\r\n"
      "drag 0 0 100 50\n"
      "drag 0 0 100 50 3\n"
      "hold 7 8 900\n"
      "key LEFT\n"
      "wait 2000\n"
      "shot out/one.png\n"
      "answer Cancel\n"
      "menu Reload ini\n"
      "menu -\n"
      "type \"a \\\"b\\\" # c\\nd\"\n"
      "type C# \"#1\" # but this is a comment\n"
      "run \\Windows\\Start Menu\\Programs\\Calendar.lnk\n");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.commands.size(), 16u);
  const auto& c = p.commands;
  EXPECT_EQ(c[0].op, ScriptOp::Tap);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[0].x, 10);
  EXPECT_EQ(c[0].y, 20);
  EXPECT_EQ(c[1].op, ScriptOp::Down);
  EXPECT_EQ(c[1].line, 4);
  EXPECT_EQ(c[2].x, -3);
  EXPECT_EQ(c[3].op, ScriptOp::Up);
  // The up line ends in a carriage return and a line feed; the former must not become part of its
  // last number.
  EXPECT_EQ(c[3].y, 6);
  // The number of steps may be left out; the next drag gives it as 3.
  EXPECT_EQ(c[4].steps, kDefaultDragSteps);
  EXPECT_EQ(c[4].x2, 100);
  EXPECT_EQ(c[4].y2, 50);
  EXPECT_EQ(c[5].steps, 3);
  EXPECT_EQ(c[6].ms, 900);
  // The script says LEFT: key names are accepted in capitals too.
  EXPECT_EQ(c[7].key, NavigationKey::Left);
  EXPECT_EQ(c[8].ms, 2000);
  EXPECT_EQ(c[9].text, "out/one.png");
  EXPECT_EQ(c[10].answer, BoxAnswer::Cancel);
  EXPECT_EQ(c[11].text, "Reload ini");
  EXPECT_FALSE(c[11].dismissMenu);
  // A lone - sets dismissMenu instead of naming an entry.
  EXPECT_TRUE(c[12].dismissMenu);
  // Text that begins with a quote loses its outer quotes and has its escapes read: \" becomes a
  // quote and \n a line break, while the # inside stays text.
  EXPECT_EQ(c[13].text, "a \"b\" # c\nd");
  // Text that begins otherwise is kept as written, quotes included. A # within a word or inside
  // quotes belongs to it; the one after a space starts the comment.
  EXPECT_EQ(c[14].text, "C# \"#1\"");
  EXPECT_EQ(c[15].op, ScriptOp::Run);
  // Backslashes in unquoted text are no escapes, and a path may hold spaces without quotes.
  EXPECT_EQ(c[15].text, "\\Windows\\Start Menu\\Programs\\Calendar.lnk");
  EXPECT_EQ(c[15].line, 18);
}

TEST(ScriptTest, DialogWords) {
  ScriptParse p = ParseScript(
      "control 1001 click\n"
      "CONTROL 1002 Check\n"
      "control 1002 uncheck # comment\n"
      "control 1003 select 2\n"
      "control 1003 select \"2\"\n"
      "control 1003 select Dark blue\n"
      "control 1004 text \"12 # \\\"x\\\"\"\n"
      "control 1004 text \"\"\n"
      "control 0 text plain words\n"
      "softkey left\n"
      "SoftKey RIGHT\n"
      "dump\n");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.commands.size(), 12u);
  const auto& c = p.commands;
  // index is -1 when the line gives no position, and text is empty when it gives none.
  struct Expected {
    ControlAction action;
    int id, index;
    const char* text;
  };
  // After select a bare number is a position, so 2 fills index; the quoted "2" is the text of an
  // entry and leaves index at -1. An empty quoted text is accepted for the text action, though
  // select refuses it.
  const Expected controls[] = {
      {ControlAction::Click, 1001, -1, ""},          {ControlAction::Check, 1002, -1, ""},
      {ControlAction::Uncheck, 1002, -1, ""},        {ControlAction::Select, 1003, 2, ""},
      {ControlAction::Select, 1003, -1, "2"},        {ControlAction::Select, 1003, -1, "Dark blue"},
      {ControlAction::Text, 1004, -1, "12 # \"x\""}, {ControlAction::Text, 1004, -1, ""},
      {ControlAction::Text, 0, -1, "plain words"},
  };
  for (size_t i = 0; i < std::size(controls); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(c[i].op, ScriptOp::Control);
    // This script has no empty or comment lines, so command i stands on line i + 1.
    EXPECT_EQ(c[i].line, static_cast<int>(i) + 1);
    EXPECT_EQ(c[i].action, controls[i].action);
    EXPECT_EQ(c[i].control, controls[i].id);
    EXPECT_EQ(c[i].index, controls[i].index);
    EXPECT_EQ(c[i].text, controls[i].text);
  }
  EXPECT_EQ(c[9].op, ScriptOp::SoftKey);
  EXPECT_EQ(c[9].softKey, SoftKey::Left);
  EXPECT_EQ(c[10].softKey, SoftKey::Right);
  EXPECT_EQ(c[11].op, ScriptOp::Dump);
}

struct BadLine {
  const char* script;
  int line;
  const char* error;
};

class ScriptErrorTest : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrorTest, StopsAtTheLineWithAReason) {
  ScriptParse p = ParseScript(GetParam().script);
  EXPECT_EQ(p.errorLine, GetParam().line);
  EXPECT_EQ(p.error, GetParam().error);
  EXPECT_TRUE(p.commands.size() < static_cast<size_t>(GetParam().line));
}

// Numbers are tried outside their limits: 65536 is one above the highest control identifier, 0 one
// below the fewest drag steps. "select -1" is refused as a position out of range and not taken as
// an entry's text. A missing argument is worded "needs", a wrong one "must be".
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrorTest,
    testing::Values(
        BadLine{"tap 1 2\nfly 3 4\n", 2, "unknown command 'fly'"},
        BadLine{"tap 1\n", 1, "tap needs Y"}, BadLine{"tap 1 2 3\n", 1, "tap: unexpected '3'"},
        BadLine{"tap x 2\n", 1, "tap: X must be a whole number, not 'x'"},
        BadLine{"move 1 40000\n", 1, "move: Y 40000 is out of range -32768..32767"},
        BadLine{"drag 0 0 10 10 0\n", 1, "drag: STEPS 0 is out of range 1..1000"},
        BadLine{"hold 1 2\n", 1, "hold needs MS"},
        BadLine{"wait -5\n", 1, "wait: MS -5 is out of range 0..86400000"},
        BadLine{"key home\n", 1, "key must be left, right, up, down or enter, not 'home'"},
        BadLine{"answer Maybe\n", 1, "answer must be OK, Cancel, Yes or No, not 'Maybe'"},
        BadLine{"shot screen.bmp\n", 1, "shot writes PNG files: 'screen.bmp' does not end in .png"},
        BadLine{"\n\nmenu\n", 3, "menu needs the TEXT of an entry, or -"},
        BadLine{"type \"open\n", 1, "type: quoted text has no closing '\"'"},
        BadLine{"type \"a\\tb\"\n", 1, "type: unknown escape '\\t' in quoted text"},
        BadLine{"run   # only a comment\n", 1, "run needs a DEVICE-PATH"},
        BadLine{"control\n", 1, "control needs ID"},
        BadLine{"control ok click\n", 1, "control: ID must be a whole number, not 'ok'"},
        BadLine{"control 65536 click\n", 1, "control: ID 65536 is out of range 0..65535"},
        BadLine{"control 12\n", 1,
                "control needs click, check, uncheck, select or text after the ID"},
        BadLine{"control 12 press\n", 1,
                "control: action must be click, check, uncheck, select or text, not 'press'"},
        BadLine{"control 12 click twice\n", 1, "control: unexpected 'twice'"},
        BadLine{"control 12 check 1\n", 1, "control: unexpected '1'"},
        BadLine{"control 12 select\n", 1, "control select needs an INDEX or a TEXT"},
        BadLine{"control 12 select -1\n", 1,
                "control select: INDEX -1 is out of range 0..2147483647"},
        BadLine{"control 12 select 1 2\n", 1, "control select: unexpected '2'"},
        BadLine{"control 12 select \"\"\n", 1, "control select needs an INDEX or a TEXT"},
        BadLine{"control 12 text\n", 1, "control text needs a TEXT (\"\" empties the control)"},
        BadLine{"control 12 text \"a\n", 1, "control text: quoted text has no closing '\"'"},
        BadLine{"softkey\n", 1, "softkey needs left or right"},
        BadLine{"softkey middle\n", 1, "softkey must be left or right, not 'middle'"},
        BadLine{"softkey left right\n", 1, "softkey: unexpected 'right'"},
        BadLine{"dump all\n", 1, "dump: unexpected 'all'"}));

TEST(ScriptTest, RecordTakesAFolderOrOff) {
  ScriptParse p = ParseScript(
      "record frames/slide\n"
      "record \"two words\"  # comment\n"
      "Record OFF\n"
      "record ./off\n");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.commands.size(), 4u);
  // The word off, in capitals or not, gives an empty folder name. A folder really called off
  // therefore has to be written ./off.
  const char* folders[] = {"frames/slide", "two words", "", "./off"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(p.commands[i].op, ScriptOp::Record);
    EXPECT_EQ(p.commands[i].text, folders[i]);
  }
  EXPECT_EQ(ParseScript("record\n").error, "record needs a DIR, or off");
}

TEST(ScriptTest, ErrorsNameFileAndLine) {
  // ParseScript sees only the text, so the file name is supplied when the message is put together.
  ScriptParse p = ParseScript("wait 1\nkey\n");
  EXPECT_EQ(FormatScriptError("demo.txt", p),
            "demo.txt:2: error: key needs left, right, up, down or enter");
}

}  // namespace
}  // namespace device
