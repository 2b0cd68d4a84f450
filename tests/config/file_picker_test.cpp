// The picker in the test's own process, driven by the stylus and the
// navigation keys as a person would.
#include "config/file_picker.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "config/resource.h"
#include "model/values.h"
#include "platform/headless/host.h"
#include "platform/modules/exports.h"
#include "platform/modules/host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_host.h"
#include "platform/ui/host.h"
#include "tests/config/idle_steps.h"
#include "tests/config/program_folder.h"

namespace {

using config_test::IdleSteps;
using config_test::ProgramFolder;

// Runs the real picker over a small folder tree. Each test hands Choose its input as steps, and
// reads the outcome from the return value and from path.
class PickerDialog : public testing::Test {
 protected:
  // Pics holds two icons, a text file that the *.ico filter keeps out, and a subfolder with an
  // icon of its own. The tests count on this order in the lists: a.ico before b.ico, and Sub
  // behind the entry for the parent folder.
  void SetUp() override {
    platform::host::Boot();
    platform::host::RegisterResources(folder.Instance(), pm_resources);
    folder.Root().Write("Pics/a.ico", "a");
    folder.Root().Write("Pics/b.ico", "b");
    folder.Root().Write("Pics/notes.txt", "n");
    folder.Root().Write("Pics/Sub/c.ico", "c");
  }
  // Runs the picker from `start`; `steps` run one per idle turn of its loop.
  bool Choose(const char16_t* start, std::deque<std::function<void()>> steps) {
    // Named, so that it lives until ChooseFile has returned: its destructor takes the idle handler
    // away, and a temporary would be gone before the first step could run.
    const IdleSteps playing(std::move(steps));
    // The same buffer carries the start path in and the chosen file out.
    CopyString(start, path, MAX_PATH);
    FileRequest request;
    request.instance = folder.Instance();
    request.filter = u"*.ico";
    request.file = path;
    // The call comes back only once the dialog's loop has ended, so the last step of a test has to
    // close the picker.
    return ChooseFile(request);
  }

  // Looked up anew on each call, because the dialog exists only while ChooseFile runs. Steps can
  // use it; code behind Choose can't.
  static HWND Control(int id) { return GetDlgItem(platform::host::TopmostDialog(), id); }
  // The folder as the dialog displays it, read from the control and not from the picker's own
  // state.
  static std::u16string ShownFolder() {
    WCHAR text[MAX_PATH] = {};
    GetWindowText(Control(IDC_PICKER_PATH), text, MAX_PATH);
    return text;
  }
  // A tap on entry `index` of a list.
  static void Tap(int list, int index) {
    // The list gives the rectangle in its own client coordinates while the stylus works in screen
    // coordinates, so the middle of the entry is converted before the tap.
    RECT entry{};
    SendMessage(Control(list), LB_GETITEMRECT, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(&entry));
    POINT p{(entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2};
    ClientToScreen(Control(list), &p);
    platform::host::StylusDown(p.x, p.y);
    platform::host::StylusUp(p.x, p.y);
  }

  ProgramFolder folder;
  WCHAR path[MAX_PATH] = {};
};

// Moving the selection must neither enter a folder nor choose a file; only the action key does.
// The test follows one path through both lists: down to the parent entry, down to Sub, enter it,
// down to c.ico, choose it.
TEST_F(PickerDialog, TheKeysMoveThroughTheListsAndTheActionKeyActs) {
  // The steps run inside the picker's loop, so they only record what they see. The checks follow
  // once Choose has returned, and these variables outlive the lambdas that refer to them.
  std::u16string afterOneStep;
  std::u16string inSub;
  bool openAfterAStep = false;
  const bool chosen = Choose(u"\\Pics\\a.ico", {
                                                   [&] {
                                                     SetFocus(Control(IDC_PICKER_FOLDERS));
                                                     platform::host::Key(VK_DOWN);  // ..
                                                   },
                                                   [&] {
                                                     afterOneStep = ShownFolder();
                                                     platform::host::Key(VK_DOWN);  // Sub
                                                   },
                                                   [&] { platform::host::Key(VK_RETURN); },
                                                   [&] {
                                                     inSub = ShownFolder();
                                                     SetFocus(Control(IDC_PICKER_FILES));
                                                     platform::host::Key(VK_DOWN);
                                                   },
                                                   [&] {
                                                     // Had the move alone chosen the file, the dialog
                                                     // would be closed and its list no longer found.
                                                     openAfterAStep =
                                                         Control(IDC_PICKER_FILES) != nullptr;
                                                     platform::host::Key(VK_RETURN);
                                                   },
                                               });
  EXPECT_EQ(afterOneStep, u"\\Pics\\");
  EXPECT_EQ(inSub, u"\\Pics\\Sub\\");
  EXPECT_TRUE(openAfterAStep);
  EXPECT_TRUE(chosen);
  EXPECT_EQ(std::u16string(path), u"\\Pics\\Sub\\c.ico");
}

// The start path names no file. The first key lands on a.ico and the second on b.ico, each in its
// own idle turn, so a selection that sticks at the first entry would return a.ico.
TEST_F(PickerDialog, TheSecondFileIsReachedWithTheKeys) {
  const bool chosen = Choose(u"\\Pics\\", {
                                              [&] {
                                                SetFocus(Control(IDC_PICKER_FILES));
                                                platform::host::Key(VK_DOWN);
                                              },
                                              [&] { platform::host::Key(VK_DOWN); },
                                              [&] { platform::host::Key(VK_RETURN); },
                                          });
  EXPECT_TRUE(chosen);
  EXPECT_EQ(std::u16string(path), u"\\Pics\\b.ico");
}

// With the stylus one tap both selects and acts, unlike the keys. Entry 1 of the folder list is
// Sub, since entry 0 leads to the parent.
TEST_F(PickerDialog, ATapEntersAFolderAndATapChoosesAFile) {
  std::u16string entered;
  const bool chosen = Choose(u"\\Pics\\", {
                                              [&] { Tap(IDC_PICKER_FOLDERS, 1); },
                                              [&] {
                                                // By this turn the file list holds the contents of
                                                // Sub, so its entry 0 is c.ico and no longer a.ico.
                                                entered = ShownFolder();
                                                Tap(IDC_PICKER_FILES, 0);
                                              },
                                          });
  EXPECT_EQ(entered, u"\\Pics\\Sub\\");
  EXPECT_TRUE(chosen);
  EXPECT_EQ(std::u16string(path), u"\\Pics\\Sub\\c.ico");
}

}  // namespace
