// Message boxes drawn on the device screen and answered by stylus or keys,
// as the desktop window shows them.
#include "device/screen_message_box.h"

#include <gtest/gtest.h>

#include "device/device_session.h"
#include "device/script_player.h"
#include "device/shell_bars.h"
#include "platform/gdi/host.h"
#include "platform/headless/host.h"
#include "platform/ui/messagebox.h"
#include "tests/device/device_test_support.h"

namespace device {
namespace {

namespace fs = std::filesystem;
namespace host = platform::host;

std::string TapAt(const RECT& r) {
  return "tap " + std::to_string((r.left + r.right) / 2) + " " +
         std::to_string((r.top + r.bottom) / 2) + "\n";
}

class ScreenMessageBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = FreshFolder("boxes");
    options.root = (dir / "device").string();
    session = std::make_unique<DeviceSession>(options, &log);
    ASSERT_TRUE(session->Boot(false, true, nullptr));
  }
  void TearDown() override {
    session.reset();
    fs::remove_all(dir);
  }

  // Asks `text` with buttons `type` when the loop next turns, then plays
  // `script`; answers what the box returned.
  int Ask(UINT type, const std::string& script) {
    int answer = -1;
    host::PostTask([&] { answer = MessageBox(nullptr, u"Delete them?", u"Pelmora", type); });
    ScriptPlayer player(ParseScript(script).commands);
    EXPECT_TRUE(player.Play()) << player.Error();
    return answer;
  }

  MessageBoxGeometry Geometry(UINT type) {
    host::MessageBoxRecord record;
    record.caption = u"Pelmora";
    record.text = u"Delete them?";
    record.type = type;
    return LayOutMessageBox(record);
  }

  fs::path dir;
  DeviceOptions options;
  EventLog log;
  std::unique_ptr<DeviceSession> session;
  ScreenMessageBoxes boxes;
};

TEST_F(ScreenMessageBoxTest, ATapOnAButtonAnswersTapsElsewhereAreSwallowed) {
  MessageBoxGeometry g = Geometry(MB_YESNO);
  ASSERT_EQ(g.buttons.size(), 2u);
  std::string shot = (dir / "box.png").string();
  // The first tap would start the clock through the date item if the box let
  // it through.
  int answer = Ask(MB_YESNO, "shot " + shot + "\ntap 120 36\n" + TapAt(g.buttons[1]));
  EXPECT_EQ(answer, IDNO);
  EXPECT_EQ(log.Lines().back(), "messagebox \"Pelmora\" \"Delete them?\" -> No");
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.rfind("launch", 0), std::string::npos);

  host::Image image;
  ASSERT_TRUE(host::ReadPng(shot, &image));
  auto at = [&](int x, int y) { return image.At(x, y) & 0xFFFFFF; };
  const DWORD title = static_cast<DWORD>(GetRValue(kTitleBarColor)) << 16 |
                      static_cast<DWORD>(GetGValue(kTitleBarColor)) << 8 |
                      GetBValue(kTitleBarColor);
  EXPECT_EQ(at(g.caption.left + 2, g.caption.top + 2), title);
  EXPECT_EQ(at(g.box.left, (g.text.top + g.text.bottom) / 2), 0x404040u);       // the edge
  EXPECT_EQ(at(g.box.right - 3, (g.text.top + g.text.bottom) / 2), 0xFFFFFFu);  // inside
}

TEST_F(ScreenMessageBoxTest, KeysMoveFromTheDefaultButtonAndEnterChooses) {
  EXPECT_EQ(Ask(MB_YESNO | MB_DEFBUTTON2, "key enter\n"), IDNO);
  EXPECT_EQ(Ask(MB_YESNO | MB_DEFBUTTON2, "key left\nkey enter\n"), IDYES);
  EXPECT_EQ(Ask(MB_YESNOCANCEL, "key left\nkey enter\n"), IDCANCEL);  // wraps round
}

TEST_F(ScreenMessageBoxTest, PressAndReleaseMustMeetOnTheSameButton) {
  MessageBoxGeometry g = Geometry(MB_OKCANCEL);
  const RECT& ok = g.buttons[0];
  const RECT& cancel = g.buttons[1];
  auto mid = [](const RECT& r) {
    return std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2);
  };
  // Down on OK, up on Cancel chooses nothing; the tap on OK that follows does.
  EXPECT_EQ(Ask(MB_OKCANCEL, "down " + mid(ok) + "\nup " + mid(cancel) + "\n" + TapAt(ok)), IDOK);
}

}  // namespace
}  // namespace device
