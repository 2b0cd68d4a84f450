/*
 * Tests how MessageBox is answered when no person is there to press a button. A presenter, if set,
 * is asked first; otherwise the next id in a queue is used or, failing that, the first button of
 * the box. Each answered box is recorded and passed to the observer, while a console stream prints
 * boxes and leaves the queue alone. These settings are shared by the whole process, so the fixture
 * clears them around each of its tests.
 */
#include "platform/ui/messagebox.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/ui/host.h"

namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // Runs before a test as well as after it. The tests hand the host a lambda that refers to a
  // local vector and the address of a local stream, so neither may stay set once the test returns.
  static void Reset() {
    platform::host::ClearMessageBoxAnswers();
    platform::host::ClearMessageBoxes();
    platform::host::SetMessageBoxObserver(nullptr);
    platform::host::SetMessageBoxConsole(nullptr);
    platform::host::SetMessageBoxPresenter(nullptr);
  }
};

TEST_F(MessageBoxTest, AnswersFromTheQueueOrWithTheFirstButton) {
  struct Case {
    UINT type;
    std::vector<int> queued;
    int answer;
  };
  const Case cases[] = {
      {MB_OK | MB_ICONHAND | MB_SETFOREGROUND, {}, IDOK},
      {MB_OKCANCEL | MB_ICONEXCLAMATION | MB_SETFOREGROUND, {IDCANCEL}, IDCANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON2, {}, IDOK},  // the first button, not the default one
      {MB_YESNO | MB_ICONQUESTION, {}, IDYES},
      {MB_YESNO | MB_ICONQUESTION, {IDNO}, IDNO},
      {MB_YESNO, {IDOK}, IDYES},  // does not fit: first button, and the answer is used up
      {MB_YESNOCANCEL, {IDCANCEL}, IDCANCEL},
      {MB_RETRYCANCEL, {IDRETRY}, IDRETRY},
  };
  for (const Case& c : cases) {
    platform::host::ClearMessageBoxAnswers();
    for (int id : c.queued) platform::host::QueueMessageBoxAnswer(id);
    EXPECT_EQ(MessageBox(nullptr, u"text", u"caption", c.type), c.answer) << c.type;
    EXPECT_EQ(platform::host::PendingMessageBoxAnswers(), 0u);
  }
  EXPECT_EQ(MessageBox(nullptr, u"text", u"caption", 0xF), 0);  // no such set of buttons
  // The call with type 0xF returned 0 and left no record, so the count equals the eight rows of
  // the table.
  EXPECT_EQ(platform::host::MessageBoxes().size(), std::size(cases));
}

TEST_F(MessageBoxTest, EachAnswerGoesToTheNextBoxInTurn) {
  platform::host::QueueMessageBoxAnswer(IDCANCEL);
  platform::host::QueueMessageBoxAnswer(IDNO);
  EXPECT_EQ(MessageBox(nullptr, u"1", u"a", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(MessageBox(nullptr, u"2", u"b", MB_YESNO), IDNO);
  // Both queued answers are used up by now, so this box falls back to its first button.
  EXPECT_EQ(MessageBox(nullptr, u"3", u"c", MB_YESNO), IDYES);
}

TEST_F(MessageBoxTest, RecordsEveryBoxAndTellsTheObserver) {
  std::vector<platform::host::MessageBoxRecord> observed;
  platform::host::SetMessageBoxObserver(
      [&](const platform::host::MessageBoxRecord& r) { observed.push_back(r); });
  const HWND owner = reinterpret_cast<HWND>(0x40);
  platform::host::QueueMessageBoxAnswer(IDNO);
  MessageBox(owner, u"Shall the file be replaced?", u"Replace?", MB_YESNO | MB_ICONQUESTION);
  MessageBox(nullptr, u"File not found", nullptr, MB_OK);

  ASSERT_EQ(observed.size(), 2u);
  const auto& recorded = platform::host::MessageBoxes();
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recorded[0].owner, owner);
  EXPECT_EQ(recorded[0].caption, u"Replace?");
  EXPECT_EQ(recorded[0].text, u"Shall the file be replaced?");
  EXPECT_EQ(recorded[0].type, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(recorded[0].answer, IDNO);
  // The observer's copy already holds the answer, so the observer runs after the answer is
  // settled.
  EXPECT_EQ(observed[0].answer, IDNO);
  EXPECT_EQ(recorded[1].caption, u"Error");  // the device's caption for none
  EXPECT_EQ(observed[1].answer, IDOK);
}

TEST_F(MessageBoxTest, ConsolePrintsOneLinePerBoxAndTakesTheFirstButton) {
  std::ostringstream out;
  platform::host::SetMessageBoxConsole(&out);
  // IDCANCEL would fit the first box, so the IDOK it returns shows that the console bypasses the
  // queue.
  platform::host::QueueMessageBoxAnswer(IDCANCEL);
  EXPECT_EQ(MessageBox(nullptr, u"Line 3:\n\"[Sektion\"", u"IniParser - Ignoring unknown section:",
                       MB_OKCANCEL | MB_ICONEXCLAMATION),
            IDOK);
  // The pair \r\n becomes one space, not two, and a lone \r becomes one as well, so a box stays on
  // one line.
  EXPECT_EQ(MessageBox(nullptr, u"first\r\nsecond\rthird", u"Zeile", MB_YESNO), IDYES);
  EXPECT_EQ(out.str(),
            "IniParser - Ignoring unknown section: Line 3: \"[Sektion\"\n"
            "Zeile first second third\n");
  EXPECT_EQ(platform::host::PendingMessageBoxAnswers(), 1u);  // left for a later queue run
  EXPECT_EQ(platform::host::MessageBoxes().size(), 2u);
}

TEST_F(MessageBoxTest, APresenterAnswersBeforeTheQueue) {
  platform::host::QueueMessageBoxAnswer(IDNO);
  platform::host::SetMessageBoxPresenter(
      [](const platform::host::MessageBoxRecord& r) -> std::optional<int> {
        if (r.caption == u"shown") return IDCANCEL;
        return std::nullopt;
      });
  // The queued IDNO fits this box too, so IDCANCEL can only come from the presenter. The queue
  // stays untouched, and the next box, for which the presenter returns nullopt, takes the IDNO.
  EXPECT_EQ(MessageBox(nullptr, u"", u"shown", MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(MessageBox(nullptr, u"", u"queued", MB_YESNO), IDNO);
}

TEST(MessageBoxButtonsTest, NamesAndWordsOfButtons) {
  // The icon bits do not matter, and the ids come in button order, with the fallback answer in
  // front.
  EXPECT_EQ(platform::host::MessageBoxButtons(MB_YESNOCANCEL | MB_ICONQUESTION),
            (std::vector<int>{IDYES, IDNO, IDCANCEL}));
  EXPECT_EQ(platform::host::MessageBoxButtonName(IDNO), "No");
  EXPECT_EQ(platform::host::MessageBoxButtonFromName("yes"), IDYES);
  EXPECT_EQ(platform::host::MessageBoxButtonFromName("CANCEL"), IDCANCEL);
  EXPECT_EQ(platform::host::MessageBoxButtonFromName("Maybe"), std::nullopt);
}

}  // namespace
