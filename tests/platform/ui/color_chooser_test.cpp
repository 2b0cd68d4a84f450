// ChooseColor driven as a person would: taps on the screen, text typed into
// its fields and the soft keys, inside the dialog's own loop.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"
#include "platform/gdi/screen.h"
#include "platform/headless/host.h"
#include "platform/ui/color_chooser_model.h"
#include "platform/ui/color_chooser_palette.h"
#include "platform/ui/color_chooser_parts.h"
#include "platform/ui/color_chooser_resources.h"
#include "platform/ui/commdlg.h"
#include "platform/ui/controls/control_drawing.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_host.h"

namespace {

using namespace platform::ui::color;

// ChooseColor does not return until its dialog ends, so a test cannot act after calling it. Run
// therefore queues the test's steps and feeds them to the dialog's loop from the idle handler, one
// per idle call. The helpers address controls through shownDialog, which is set just before each
// step, so they are for use inside steps only.
class ColorChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::host::Boot();
    // Slot i gets (16i, 255 - 16i, 100), for example (144, 111, 100) for slot 9. The colours
    // differ from slot to slot, so a test can select a slot by its colour.
    for (int i = 0; i < kCustomCount; ++i) custom[i] = RGB(16 * i, 255 - 16 * i, 100);
    caller = custom;
    cc.lStructSize = sizeof(CHOOSECOLOR);
    // The record points straight at the fixture's array. Comparing custom with caller afterwards
    // shows whether ChooseColor wrote to it.
    cc.lpCustColors = custom.data();
    cc.Flags = CC_ANYCOLOR;
  }
  void TearDown() override {
    // The idle handler captures the fixture and must not outlive it.
    platform::host::SetIdleHandler(nullptr);
    platform::host::Boot();
  }

  // Each step runs when the dialog's loop has nothing else to do; a dialog
  // still open after the last one fails the test and is cancelled.
  BOOL Run(std::vector<std::function<void()>> steps) {
    pendingSteps.assign(steps.begin(), steps.end());
    platform::host::SetIdleHandler([this] {
      const HWND dialog = platform::host::TopmostDialog();
      if (pendingSteps.empty()) {
        ADD_FAILURE() << "the dialog still waits after the last step";
        // ADD_FAILURE only records the failure, so the dialog has to be ended here or ChooseColor
        // would go on waiting. If there is no dialog or it cannot be ended, a quit message is
        // posted instead.
        if (dialog == nullptr || !EndDialog(dialog, IDCANCEL)) PostQuitMessage(0);
        return true;
      }
      shownDialog = dialog;
      // The step leaves the queue before it runs, so an idle call made from within the step would
      // take the next one and not repeat this one.
      auto step = std::move(pendingSteps.front());
      pendingSteps.pop_front();
      step();
      return true;
    });
    const BOOL result = ChooseColor(&cc);
    // Removed as soon as the dialog is gone, so that no later loop in the test runs into the
    // "still waits" failure.
    platform::host::SetIdleHandler(nullptr);
    return result;
  }

  HWND Item(int id) const { return GetDlgItem(shownDialog, id); }
  // A point of a control's client area on the screen.
  POINT OnScreen(int id, int x, int y) const {
    POINT p{x, y};
    ClientToScreen(Item(id), &p);
    return p;
  }
  RECT Client(int id) const {
    RECT r{};
    GetClientRect(Item(id), &r);
    return r;
  }
  // Takes client coordinates, as SwatchRect and Client give them, and presses and lifts at the
  // same screen point. The tests check the effect of a tap in a later step, once the dialog's loop
  // has run again.
  void Tap(int id, int x, int y) const {
    const POINT p = OnScreen(id, x, y);
    platform::host::StylusDown(p.x, p.y);
    platform::host::StylusUp(p.x, p.y);
  }
  COLORREF At(int id, int x, int y) const {
    const POINT p = OnScreen(id, x, y);
    // The screen is one array of rows, each ScreenWidth() pixels long. A pixel holds red in bits
    // 16 to 23 and blue in the low byte, while a COLORREF has red lowest, so the channels are
    // taken apart and reassembled: 0x0AC81E becomes RGB(10, 200, 30).
    const DWORD v = platform::gdi::ScreenPixels()[p.y * platform::gdi::ScreenWidth() + p.x];
    return RGB(static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v));
  }
  std::u16string Text(int id) const {
    WCHAR buffer[32] = {};
    GetDlgItemText(shownDialog, id, buffer, 32);
    return buffer;
  }
  // Ok and Cancel have the signature of a step and can be put into a step list by name. The
  // assertion leaves only this function; the test itself goes on.
  static void Ok() { ASSERT_TRUE(platform::host::PressSoftKey(0)); }
  static void Cancel() { ASSERT_TRUE(platform::host::PressSoftKey(1)); }

  CHOOSECOLOR cc{};
  std::array<COLORREF, kCustomCount> custom{};
  std::array<COLORREF, kCustomCount> caller{};  // what the caller gave
  HWND shownDialog = nullptr;
  std::deque<std::function<void()>> pendingSteps;
};

// The centre of swatch `index` of a control's grid.
POINT SwatchCentre(const RECT& client, int columns, int rows, int index) {
  const RECT r = SwatchRect(client, columns, rows, index);
  // Still in client coordinates, ready for Tap or At.
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(ColorChooserTest, StartsAtRgbResultWithRgbInitAndEndsWithOk) {
  cc.Flags |= CC_RGBINIT;
  cc.rgbResult = RGB(10, 200, 30);
  // The expected hue, saturation and lightness come from the same conversion functions the
  // chooser's header offers, so rounding in RgbToHsl does not have to be repeated here as fixed
  // numbers.
  const Hsl hsl = RgbToHsl(RGB(10, 200, 30));
  EXPECT_TRUE(Run(
      {[&] {
         EXPECT_EQ(Text(COLOR_RED), u"10");
         EXPECT_EQ(Text(COLOR_GREEN), u"200");
         EXPECT_EQ(Text(COLOR_BLUE), u"30");
         EXPECT_EQ(At(COLOR_CURRENT, 10, 10), RGB(10, 200, 30));
         // CPM_GETHSL returns all three values packed into one result. For the rainbow field only
         // hue and saturation are compared; for the lightness bar the whole colour is.
         const Hsl field =
             UnpackHsl(SendDlgItemMessage(shownDialog, COLOR_RAINBOW, CPM_GETHSL, 0, 0));
         EXPECT_EQ(field.hue, hsl.hue);
         EXPECT_EQ(field.saturation, hsl.saturation);
         EXPECT_EQ(UnpackHsl(SendDlgItemMessage(shownDialog, COLOR_LUMSCROLL, CPM_GETHSL, 0, 0)),
                   hsl);
         // The shell's full-screen dialog with OK and Cancel on the soft keys.
         RECT r;
         GetWindowRect(shownDialog, &r);
         EXPECT_EQ(r.right - r.left, 240);
         EXPECT_EQ(platform::host::SoftKeyLabels(),
                   (std::vector<std::u16string>{u"OK", u"Cancel"}));
       },
       Ok}));
  EXPECT_EQ(cc.rgbResult, RGB(10, 200, 30));
  // No step pressed Add, so OK must leave the custom colours as they were.
  EXPECT_EQ(custom, caller);
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST_F(ColorChooserTest, WithoutRgbInitItStartsAtBlackAndCancelKeepsTheRecord) {
  // Without CC_RGBINIT this value must not be used as the start colour, yet it must still be there
  // after the cancel.
  cc.rgbResult = RGB(1, 2, 3);
  EXPECT_FALSE(Run({[&] {
                      EXPECT_EQ(Text(COLOR_RED), u"0");
                      EXPECT_EQ(Text(COLOR_GREEN), u"0");
                      EXPECT_EQ(Text(COLOR_BLUE), u"0");
                      EXPECT_EQ(At(COLOR_CURRENT, 10, 10), RGB(0, 0, 0));
                      // Black is a basic colour: its swatch is marked.
                      EXPECT_EQ(SendDlgItemMessage(shownDialog, COLOR_BOX1, CPM_GETMARK, 0, 0),
                                BasicIndexOf(RGB(0, 0, 0)));
                      // The dialog is used before it is cancelled, so the check on rgbResult
                      // covers more than a dialog that was opened and closed.
                      Tap(COLOR_BOX1, 3, 3);
                    },
                    Cancel}));
  EXPECT_EQ(cc.rgbResult, RGB(1, 2, 3));
  EXPECT_EQ(CommDlgExtendedError(), 0u);  // a cancel is no failure
}

TEST_F(ColorChooserTest, BadRecordsFailWithoutADialog) {
  int opened = 0;
  // The observer counts opened dialogs and captures a local by reference, so it has to be taken
  // out again before the test returns.
  platform::host::SetDialogObserver({[&](HWND, const std::u16string&) { ++opened; }, nullptr});
  // lpfnHook stays null from the fixture's zeroed record; only the flag is set.
  auto hookless = [](CHOOSECOLOR& c) { c.Flags |= CC_ENABLEHOOK; };
  struct Case {
    const char* what;
    std::function<void(CHOOSECOLOR&)> spoil;
    DWORD error;
  };
  // The last three rows build on each other: the template flag alone lacks a module, with a module
  // it lacks a name, and with both the name is not found. Each stage has its own error code.
  const Case cases[] = {
      {"size too small", [](CHOOSECOLOR& c) { c.lStructSize = sizeof(CHOOSECOLOR) - 4; },
       CDERR_STRUCTSIZE},
      {"size zero", [](CHOOSECOLOR& c) { c.lStructSize = 0; }, CDERR_STRUCTSIZE},
      {"no custom colours", [](CHOOSECOLOR& c) { c.lpCustColors = nullptr; }, CDERR_INITIALIZATION},
      {"hook flag without hook", hookless, CDERR_NOHOOK},
      {"template in memory", [](CHOOSECOLOR& c) { c.Flags |= CC_ENABLETEMPLATEHANDLE; },
       CDERR_NOTEMPLATE},
      {"template without module", [](CHOOSECOLOR& c) { c.Flags |= CC_ENABLETEMPLATE; },
       CDERR_NOHINSTANCE},
      {"template without name",
       [](CHOOSECOLOR& c) {
         c.Flags |= CC_ENABLETEMPLATE;
         // The record declares hInstance as an HWND, hence the cast of the module handle.
         c.hInstance = reinterpret_cast<HWND>(ColorChooserInstance());
       },
       CDERR_NOTEMPLATE},
      {"template not there",
       [](CHOOSECOLOR& c) {
         c.Flags |= CC_ENABLETEMPLATE;
         c.hInstance = reinterpret_cast<HWND>(ColorChooserInstance());
         c.lpTemplateName = u"NoSuchTemplate";
       },
       CDERR_FINDRESFAILURE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case spoils a copy, so the damage does not carry over to the next one. The copy gets a
    // start colour that a failed call must leave untouched.
    CHOOSECOLOR record = cc;
    record.Flags |= CC_RGBINIT;
    record.rgbResult = RGB(4, 5, 6);
    c.spoil(record);
    EXPECT_FALSE(ChooseColor(&record));
    EXPECT_EQ(CommDlgExtendedError(), c.error);
    EXPECT_EQ(record.rgbResult, RGB(4, 5, 6));
  }
  // A null record has no size to check and is reported with the same code as a wrong size.
  EXPECT_FALSE(ChooseColor(nullptr));
  EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(custom, caller);
  platform::host::SetDialogObserver({});
}

// Shares one sequence between the Cancel and the OK test, so that they differ only in the last
// step and in what must reach the caller.
class CustomColoursTest : public ColorChooserTest {
 protected:
  // Picks basic colour 17 and adds it, then does the same with 40, checks the dialog, and finishes
  // with `end`. The first Add fills slot 0 and the second slot 1.
  std::vector<std::function<void()>> AddTwo(std::function<void()> end) {
    const auto tapBasic = [this](int index) {
      const POINT p = SwatchCentre(Client(COLOR_BOX1), kBasicColumns, kBasicRows, index);
      Tap(COLOR_BOX1, p.x, p.y);
    };
    const auto add = [this] {
      const RECT r = Client(COLOR_ADD);
      Tap(COLOR_ADD, r.right / 2, r.bottom / 2);
    };
    // The steps run after AddTwo has returned, so they copy the two lambdas with [=]. Captured by
    // reference, tapBasic and add would be gone by then.
    return {[=] { tapBasic(17); },
            add,
            [=] { tapBasic(40); },
            add,
            [this] {
              // The custom grid shows the new colours (and the next slot) at once.
              const RECT client = Client(COLOR_CUSTOM1);
              // Slots 0 and 1 must show the added colours and slot 2 still the caller's. The mark
              // on slot 2 names the slot that comes next.
              for (const auto& [slot, color] :
                   {std::pair{0, kBasicColors[17]}, {1, kBasicColors[40]}, {2, caller[2]}}) {
                const POINT p = SwatchCentre(client, kCustomCount, 1, slot);
                EXPECT_EQ(At(COLOR_CUSTOM1, p.x, p.y), color) << slot;
              }
              EXPECT_EQ(SendDlgItemMessage(shownDialog, COLOR_CUSTOM1, CPM_GETMARK, 0, 0), 2);
              EXPECT_EQ(custom, caller);  // nothing reaches the caller yet
            },
            end};
  }
};

TEST_F(CustomColoursTest, CancelLeavesTheCallersCustomColoursAlone) {
  cc.Flags |= CC_RGBINIT;
  cc.rgbResult = RGB(4, 5, 6);
  EXPECT_FALSE(Run(AddTwo(Cancel)));
  EXPECT_EQ(custom, caller);
  EXPECT_EQ(cc.rgbResult, RGB(4, 5, 6));
}

TEST_F(CustomColoursTest, OkWritesThemBack) {
  EXPECT_TRUE(Run(AddTwo(Ok)));
  auto expected = caller;
  expected[0] = kBasicColors[17];
  expected[1] = kBasicColors[40];
  EXPECT_EQ(custom, expected);
  // The colour picked last is also the result, whether or not it was added.
  EXPECT_EQ(cc.rgbResult, kBasicColors[40]);
}

TEST_F(ColorChooserTest, AddWritesTheCustomColourPickedLastAfterItIsChanged) {
  cc.Flags |= CC_RGBINIT;
  cc.rgbResult = caller[9];  // starts on slot 9
  EXPECT_TRUE(Run({[&] {
                     EXPECT_EQ(SendDlgItemMessage(shownDialog, COLOR_CUSTOM1, CPM_GETMARK, 0, 0),
                               9);
                     // Picking slot 4 moves the target of Add away from slot 9, where the dialog
                     // started.
                     const POINT p = SwatchCentre(Client(COLOR_CUSTOM1), kCustomCount, 1, 4);
                     Tap(COLOR_CUSTOM1, p.x, p.y);
                   },
                   [&] {
                     EXPECT_EQ(Text(COLOR_RED), std::u16string(u"64"));  // slot 4 is (64, 191, 100)
                     // The colour now differs from what slot 4 holds. Add must still write to slot
                     // 4, so the target is the slot picked last and is not looked up by colour.
                     SetDlgItemText(shownDialog, COLOR_BLUE, u"7");
                   },
                   [&] { SendDlgItemMessage(shownDialog, COLOR_ADD, BM_CLICK, 0, 0); }, Ok}));
  auto expected = caller;
  // Only slot 4 changes; red and green come from the slot's old colour and blue from the typed 7.
  expected[4] = RGB(64, 191, 7);
  EXPECT_EQ(custom, expected);
  EXPECT_EQ(cc.rgbResult, RGB(64, 191, 7));
}

struct Screen {
  int width, height;
};

// Runs the stylus and typing tests once per screen size. Positions are worked out from the
// controls' client rectangles, so no test here depends on the pixels of one layout.
class ColorPickTest : public ColorChooserTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    // The base class boots with default options and fills the record. It must come first, because
    // a boot after the one below would undo the chosen screen size.
    ColorChooserTest::SetUp();
    platform::host::BootOptions options;
    options.screenWidth = GetParam().width;
    options.screenHeight = GetParam().height;
    platform::host::Boot(options);
  }
  // What the three fields say; an empty field says 0.
  COLORREF Shown() const {
    auto number = [this](int id) {
      int n = 0;
      // Reads digits only: "64" gives 6 * 10 + 4. A sign or any other character would give a wrong
      // number, so this relies on the dialog having corrected the text already.
      for (const char16_t c : Text(id)) n = n * 10 + (c - u'0');
      return static_cast<BYTE>(n);
    };
    return RGB(number(COLOR_RED), number(COLOR_GREEN), number(COLOR_BLUE));
  }
  // The fields and the preview show `color`.
  void ExpectShown(COLORREF color) const {
    EXPECT_EQ(Shown(), color);
    const RECT preview = Client(COLOR_CURRENT);
    EXPECT_EQ(At(COLOR_CURRENT, preview.right / 2, preview.bottom / 2), color);
  }
};

TEST_P(ColorPickTest, TheStylusPicksOnThePaletteTheFieldAndTheBar) {
  cc.Flags |= CC_RGBINIT;
  cc.rgbResult = RGB(0, 0, 255);  // lightness 120
  Hsl picked;
  EXPECT_TRUE(Run({
      [&] {
        const RECT field = Client(COLOR_RAINBOW);
        const int x = field.right / 4, y = field.bottom / 3;
        // The expected colour comes from the same column and row functions as the control's
        // geometry, applied to its real size. Lightness stays at the 120 of the start colour,
        // because a pick on the field sets only hue and saturation.
        picked = {HueAtColumn(x, field.right), LevelAtRow(y, field.bottom), 120};
        Tap(COLOR_RAINBOW, x, y);
      },
      [&] { ExpectShown(HslToRgb(picked)); },
      [&] {
        const RECT bar = Client(COLOR_LUMSCROLL);
        const int y = bar.bottom / 5;
        // The bar changes lightness alone; hue and saturation remain from the step before.
        picked.lightness = LevelAtRow(y, bar.bottom);
        Tap(COLOR_LUMSCROLL, 2, y);
      },
      [&] {
        ExpectShown(HslToRgb(picked));
        // The field keeps its mark: same hue and saturation.
        const Hsl field =
            UnpackHsl(SendDlgItemMessage(shownDialog, COLOR_RAINBOW, CPM_GETHSL, 0, 0));
        EXPECT_EQ(field.hue, picked.hue);
        EXPECT_EQ(field.saturation, picked.saturation);
        const POINT p = SwatchCentre(Client(COLOR_BOX1), kBasicColumns, kBasicRows, 35);
        Tap(COLOR_BOX1, p.x, p.y);
      },
      [&] {
        ExpectShown(kBasicColors[35]);
        EXPECT_EQ(SendDlgItemMessage(shownDialog, COLOR_BOX1, CPM_GETMARK, 0, 0), 35);
        const POINT p = SwatchCentre(Client(COLOR_CUSTOM1), kCustomCount, 1, 12);
        Tap(COLOR_CUSTOM1, p.x, p.y);
      },
      [&] {
        ExpectShown(caller[12]);
        // The custom colour is not among the basic ones, so that grid has no mark left, reported
        // as -1.
        EXPECT_EQ(SendDlgItemMessage(shownDialog, COLOR_BOX1, CPM_GETMARK, 0, 0), -1);
      },
      Ok,
  }));
  EXPECT_EQ(cc.rgbResult, caller[12]);
}

TEST_P(ColorPickTest, AFieldPickFromBlackShowsTheColourAtTheMiddleLightness) {
  cc.Flags |= CC_RGBINIT;
  cc.rgbResult = RGB(0, 0, 0);
  Hsl picked;
  EXPECT_TRUE(Run({[&] {
                     const RECT field = Client(COLOR_RAINBOW);
                     // Black has lightness 0, at which any hue and saturation would still come out
                     // black. The pick is therefore expected at 120, so that the user sees the
                     // colour that was touched.
                     picked = {HueAtColumn(5, field.right), LevelAtRow(2, field.bottom), 120};
                     Tap(COLOR_RAINBOW, 5, 2);
                   },
                   [&] { ExpectShown(HslToRgb(picked)); }, Ok}));
  EXPECT_EQ(cc.rgbResult, HslToRgb(picked));
}

TEST_P(ColorPickTest, TypedValuesAreHeldToTheirRange) {
  EXPECT_TRUE(Run({
      [&] {
        SetDlgItemText(shownDialog, COLOR_RED, u"300");  // as a script sets a control's text
        SetDlgItemText(shownDialog, COLOR_GREEN, u"-4");
        // Typed by a person: into the blue field, after selecting its text.
        SetFocus(Item(COLOR_BLUE));
        // 0 to -1 selects the whole text, so the typed digits replace the initial "0" and are not
        // added to it.
        SendDlgItemMessage(shownDialog, COLOR_BLUE, EM_SETSEL, 0, -1);
        // The qualified name is needed, since the fixture has a Text of its own that reads a
        // control.
        platform::host::Text(u"99");
      },
      [&] {
        // Values outside 0 to 255 are moved to the nearer end, and the field's text is rewritten
        // to match: 300 becomes 255 and -4 becomes 0.
        EXPECT_EQ(Text(COLOR_RED), u"255");
        EXPECT_EQ(Text(COLOR_GREEN), u"0");
        EXPECT_EQ(Text(COLOR_BLUE), u"99");
        ExpectShown(RGB(255, 0, 99));
        const Hsl hsl = RgbToHsl(RGB(255, 0, 99));
        // Typing must also move the mark on the rainbow field, not just the preview.
        const Hsl field =
            UnpackHsl(SendDlgItemMessage(shownDialog, COLOR_RAINBOW, CPM_GETHSL, 0, 0));
        EXPECT_EQ(field.hue, hsl.hue);
        EXPECT_EQ(field.saturation, hsl.saturation);
        // The green up-down's upper half steps it up by one.
        const RECT spin = Client(COLOR_GREENSPIN);
        // A quarter of the way down lies in the upper half; green goes from 0 to 1.
        Tap(COLOR_GREENSPIN, spin.right / 2, spin.bottom / 4);
      },
      [&] {
        EXPECT_EQ(Text(COLOR_GREEN), u"1");
        SetDlgItemText(shownDialog, COLOR_BLUE, u"");  // emptied to type anew: 0, left empty
      },
      [&] {
        // The empty field counts as 0 but must not be refilled with "0", which would get in the
        // way of someone typing a new number.
        EXPECT_EQ(Text(COLOR_BLUE), u"");
        EXPECT_EQ(Shown(), RGB(255, 1, 0));
        const RECT preview = Client(COLOR_CURRENT);
        EXPECT_EQ(At(COLOR_CURRENT, preview.right / 2, preview.bottom / 2), RGB(255, 1, 0));
      },
      Ok,
  }));
  EXPECT_EQ(cc.rgbResult, RGB(255, 1, 0));
}

// The width becomes the suffix of the test name, so a further screen needs a width of its own or
// two tests would share a name.
INSTANTIATE_TEST_SUITE_P(Screens, ColorPickTest,
                         ::testing::Values(Screen{240, 320}, Screen{480, 640}),
                         [](const auto& info) { return std::to_string(info.param.width); });

// The swatch rule of color_chooser_parts.h at one pixel.
COLORREF SwatchPixel(const RECT& client, int columns, int rows, const COLORREF* colors, int count,
                     int mark, int x, int y) {
  const int i = SwatchAt(client, columns, rows, POINT{x, y});
  // A grid may have more cells than colours; the cells left over show the window background.
  if (i >= count) return GetSysColor(COLOR_WINDOW);
  const RECT r = SwatchRect(client, columns, rows, i);
  // The distance to the nearest edge of the swatch, in units of the control scale. At scale 2,
  // pixels 0 and 1 from the edge are ring 0 and pixels 2 and 3 are ring 1. Right and bottom are
  // exclusive, hence the -1.
  const int ring = std::min({x - r.left, r.right - 1 - x, y - r.top, r.bottom - 1 - y}) /
                   platform::ui::ControlScale();
  // A marked swatch has both rings in the frame colour. An unmarked one has a background gap
  // outside and a shadow line inside.
  if (ring == 0) return i == mark ? GetSysColor(COLOR_WINDOWFRAME) : GetSysColor(COLOR_WINDOW);
  if (ring == 1) return i == mark ? GetSysColor(COLOR_WINDOWFRAME) : GetSysColor(COLOR_BTNSHADOW);
  return colors[i];
}

TEST_F(ColorChooserTest, SwatchesAndPreviewShowTheirColours) {
  cc.Flags |= CC_RGBINIT;
  cc.rgbResult = kBasicColors[20];
  EXPECT_FALSE(Run({[&] {
                      struct Grid {
                        int id, columns, rows;
                        const COLORREF* colors;
                        int count, mark;
                      };
                      // The expected marks follow from the start colour: basic swatch 20 matches
                      // it, the custom grid falls back to slot 0, and the preview, a grid of one
                      // swatch, has no mark.
                      const Grid grids[] = {
                          {COLOR_BOX1, kBasicColumns, kBasicRows, kBasicColors, kBasicCount, 20},
                          {COLOR_CUSTOM1, kCustomCount, 1, caller.data(), kCustomCount, 0},
                          {COLOR_CURRENT, 1, 1, &kBasicColors[20], 1, -1},
                      };
                      // The dialog gave the basic colours the focus, as the first tab stop.
                      ASSERT_EQ(GetFocus(), Item(COLOR_BOX1));
                      for (const Grid& g : grids) {
                        const RECT client = Client(g.id);
                        for (int y = 0; y < client.bottom; ++y) {
                          for (int x = 0; x < client.right; ++x) {
                            const bool outline =
                                x == 0 || y == 0 || x == client.right - 1 || y == client.bottom - 1;
                            // The focus rectangle is dotted: on the outermost pixels of the
                            // focused grid, those with an even x + y take the text colour and the
                            // others keep what the swatch rule gives. The dots are one pixel wide
                            // here, whatever the control scale.
                            const bool focusDot = g.id == COLOR_BOX1 && outline && (x + y) % 2 == 0;
                            // ASSERT ends the step at the first wrong pixel, which avoids one
                            // failure message per pixel.
                            ASSERT_EQ(At(g.id, x, y),
                                      focusDot ? GetSysColor(COLOR_WINDOWTEXT)
                                               : SwatchPixel(client, g.columns, g.rows, g.colors,
                                                             g.count, g.mark, x, y))
                                << g.id << " at " << x << "," << y;
                          }
                        }
                      }
                    },
                    Cancel}));
}

UINT_PTR CALLBACK RecordingHook(HWND, UINT message, WPARAM wParam, LPARAM lParam);
// A hook is a plain function pointer and cannot capture the fixture, so what it sees is kept in
// this global. A test using it has to reset it first.
struct HookLog {
  LPARAM initParam = 0;
  LPARAM custData = 0;
  int oks = 0;
} hookLog;

// Notes what arrives with WM_INITDIALOG and counts the OK commands. A nonzero return for a command
// keeps it from the dialog: the first OK makes the count 1 and returns 1, the second makes it 2
// and returns 0, so the dialog handles it.
UINT_PTR CALLBACK RecordingHook(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    hookLog.initParam = lParam;
    // WM_INITDIALOG hands the hook the address of the caller's record in lParam, which is how
    // lCustData reaches it.
    hookLog.custData = reinterpret_cast<CHOOSECOLOR*>(lParam)->lCustData;
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK)
    return ++hookLog.oks == 1;  // the first OK is kept
  return 0;
}

TEST_F(ColorChooserTest, TheHookSeesTheRecordAndCanKeepACommandFromTheDialog) {
  hookLog = {};
  cc.Flags |= CC_ENABLEHOOK | CC_RGBINIT;
  cc.lpfnHook = RecordingHook;
  cc.lCustData = 4711;
  cc.rgbResult = RGB(9, 8, 7);
  // The first OK is held back by the hook, the middle step finds the window still there, and the
  // second OK ends the dialog.
  EXPECT_TRUE(Run({Ok, [&] { EXPECT_TRUE(IsWindow(shownDialog)); }, Ok}));
  EXPECT_EQ(hookLog.initParam, reinterpret_cast<LPARAM>(&cc));
  EXPECT_EQ(hookLog.custData, 4711);
  EXPECT_EQ(hookLog.oks, 2);
  EXPECT_EQ(cc.rgbResult, RGB(9, 8, 7));
}

TEST_F(ColorChooserTest, PreventFullOpenLeavesOnlyTheSwatches) {
  cc.Flags |= CC_PREVENTFULLOPEN;
  EXPECT_TRUE(Run({[&] {
                     // The controls still exist in the dialog and are only hidden, so GetDlgItem
                     // finds them and visibility is what gets checked.
                     for (int id : {COLOR_RAINBOW, COLOR_LUMSCROLL, COLOR_ADD, COLOR_RED,
                                    COLOR_GREEN, COLOR_BLUE, COLOR_REDSPIN}) {
                       EXPECT_FALSE(IsWindowVisible(Item(id))) << id;
                     }
                     EXPECT_TRUE(IsWindowVisible(Item(COLOR_BOX1)));
                     EXPECT_TRUE(IsWindowVisible(Item(COLOR_CUSTOM1)));
                     // The swatches that remain must still work: a tap on basic colour 1 followed
                     // by OK returns it.
                     const POINT p = SwatchCentre(Client(COLOR_BOX1), kBasicColumns, kBasicRows, 1);
                     Tap(COLOR_BOX1, p.x, p.y);
                   },
                   Ok}));
  EXPECT_EQ(cc.rgbResult, kBasicColors[1]);
}

TEST_F(ColorChooserTest, ATemplateOfTheCallersOwnModuleRunsTheSameWay) {
  cc.Flags |= CC_ENABLETEMPLATE | CC_RGBINIT;
  // Names the chooser's own module and dialog resource, so the template path is taken with a
  // template known to have all the controls.
  cc.hInstance = reinterpret_cast<HWND>(ColorChooserInstance());
  cc.lpTemplateName = MAKEINTRESOURCE(IDD_CHOOSECOLOR);
  cc.rgbResult = RGB(1, 1, 1);
  // Changing red alone shows that the fields work in a dialog built this way: (1, 1, 1) becomes
  // (200, 1, 1).
  EXPECT_TRUE(Run({[&] { SetDlgItemText(shownDialog, COLOR_RED, u"200"); }, Ok}));
  EXPECT_EQ(cc.rgbResult, RGB(200, 1, 1));
}

}  // namespace
