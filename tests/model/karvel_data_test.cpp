/*
 * Feeds settings text to a KarvelData as UTF-16 bytes held in memory and checks what the model
 * holds afterwards: fields, icon attributes, pages and paths. Complaints about the text are
 * checked through the message boxes that the test host records instead of showing, so a test can
 * compare their captions or require that there are none. That record is shared by the whole
 * process, and the fixture clears it around each test. Tests about pages register makers that
 * build logging pages, whose log and live count show which page got a key and when pages are
 * deleted.
 */
#include "model/karvel_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/settings_keys.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "platform/ui/messagebox.h"
#include "tests/model/model_test_support.h"

namespace {

using model_test::MemorySource;
using model_test::Utf16Bytes;
using platform::text::FromUtf8;
using platform::text::ToUtf8;

// Besides naming the file, this path supplies the folder, \Program Files\Pelmora, that relative
// icon names are resolved against during a load.
constexpr const char16_t* kIniPath = u"\\Program Files\\Pelmora\\Pelmora.ini";

// Utf16Bytes puts a byte-order mark in front unless told otherwise, so even an empty text reaches
// the model as a two-byte file and loads successfully. The result is that of LoadBytes, false when
// not even the mark could be read.
bool LoadText(KarvelData& model, const std::u16string& text) {
  MemorySource source(Utf16Bytes(text));
  return model.LoadBytes(source, kIniPath);
}

// Keeps the order in which the boxes came up, so a comparison checks sequence and count as well as
// wording. Only captions are taken; the text inside a box is not looked at.
std::vector<std::string> Captions() {
  std::vector<std::string> captions;
  for (const auto& box : platform::host::MessageBoxes()) captions.push_back(ToUtf8(box.caption));
  return captions;
}

const std::string kUnknownSection = "IniParser - Ignoriere unbekannte Sektion:";
const std::string kUnknownKey = "InitParser - Ignoriere unbekanntes Attribut:";
const std::string kSectionless = "IniParser - Ignoriere sektionsloses Attribut:";

class KarvelDataTest : public ::testing::Test {
 protected:
  // Boxes and queued answers outlive a test, so both are cleared here. A leftover IDCANCEL would
  // be given to the first box of the next test and silence the ones that test counts.
  void SetUp() override {
    model_test::UseParserStrings();
    platform::host::ClearMessageBoxes();
    platform::host::ClearMessageBoxAnswers();
  }
  void TearDown() override { platform::host::ClearMessageBoxes(); }
};

// Works in two passes on one model: first a load gives each setting the value from its case and
// the test confirms that it arrived, then an empty load must bring back the defaults. Without the
// first pass a setting that is never reset would go unnoticed.
TEST_F(KarvelDataTest, AnEmptyFileLeavesEveryDefault) {
  const auto cases = model_test::SettingsCases();
  // Ties the case list to the key table: a key added to the table without a case fails here
  // instead of going untested.
  ASSERT_EQ(cases.size(), SettingsKeys().size());
  KarvelData model;
  std::u16string others = u"[Settings]\n";
  for (const auto& c : cases)
    others += std::u16string(c.key) + u"=" + std::u16string(c.value) + u"\n";
  ASSERT_TRUE(LoadText(model, others));
  for (const auto& c : cases) {
    // The name must lead to an entry of the table. The second loop below relies on this check when
    // it uses the pointer without testing it again.
    const SettingsKey* key = model_test::SettingsKeyNamed(c.key);
    ASSERT_NE(key, nullptr) << ToUtf8(c.key);
    EXPECT_EQ(ToUtf8(key->show(model)), ToUtf8(c.shown)) << ToUtf8(c.key);
  }
  // Icon attributes are no part of the [Settings] cases, so they are changed directly. State 0
  // gets gray and size 20, which the empty load must turn back into no changes and size 32.
  IconAttributes gray;
  gray.Gray = true;
  model.SetIconAttributes(0, gray, 20);

  ASSERT_TRUE(LoadText(model, u""));
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(model_test::SettingsKeyNamed(c.key)->show(model)), ToUtf8(c.byDefault))
        << ToUtf8(c.key);
  }
  EXPECT_FALSE(model.GetIconAttributes(0).Changes());
  EXPECT_FALSE(model.GetIconAttributes(1).Changes());
  EXPECT_EQ(model.GetIconSize(0), 32);
  EXPECT_EQ(model.GetIconSize(1), 48);
  EXPECT_TRUE(model.Pages().empty());
  EXPECT_EQ(model.StartPage(), nullptr);
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

// A host with colours of its own, as the plug-in's controller has.
class TodayColoursModel : public KarvelData {
 public:
  // Virtual, so a derived host can supply its own colours. A base class constructor cannot reach
  // these overrides, which is why the colours have to be asked for during a load.
  COLORREF GetDefaultTextColor() override { return RGB(1, 2, 3); }
  COLORREF GetDefaultBackColor() override { return RGB(4, 5, 6); }
};

// The host's text colour fills the two text colours, and its background colour fills the active
// background, grid and cube background. A colour in the file replaces only its own entry, and just
// for that load: the grid is red after the first load and RGB(4, 5, 6) again after the second.
TEST_F(KarvelDataTest, ColoursComeFromTheHostAtEveryLoad) {
  TodayColoursModel model;
  ASSERT_TRUE(LoadText(model, u"[Settings]\nGridColor=FF0000\n"));
  EXPECT_EQ(model.Color(kActiveTextColor), RGB(1, 2, 3));
  EXPECT_EQ(model.Color(kTextColor), RGB(1, 2, 3));
  EXPECT_EQ(model.Color(kActiveBkColor), RGB(4, 5, 6));
  EXPECT_EQ(model.Color(kGridColor), RGB(255, 0, 0));
  EXPECT_EQ(model.Color(kCubeBackgroundColor), RGB(4, 5, 6));
  ASSERT_TRUE(LoadText(model, u""));
  EXPECT_EQ(model.Color(kGridColor), RGB(4, 5, 6));
}

TEST_F(KarvelDataTest, SettingsKeysWithTheirFormsAndClamps) {
  using Field = std::function<std::int64_t(const KarvelData&)>;
  // Indexed with the colour constants, so color[kGridColor] reads the same entry as
  // m.Color(kGridColor). The constants must stay within 0 to 4 for this table to hold.
  const Field color[] = {[](const KarvelData& m) { return m.Color(0); },
                         [](const KarvelData& m) { return m.Color(1); },
                         [](const KarvelData& m) { return m.Color(2); },
                         [](const KarvelData& m) { return m.Color(3); },
                         [](const KarvelData& m) { return m.Color(4); }};
  // Each row is one line of [Settings], a reader for the field it lands in and the expected value,
  // widened to 64 bits so that flags, bytes, colours and signed numbers compare alike. Names may
  // be shortened; the first entry in table order that starts with the given letters wins, so Alpha
  // means AlphaNormal. The blur fields keep one byte: 300 becomes 300 - 256 = 44 and -1 becomes
  // 255. Colours are written red first, FF8000 being RGB(255, 128, 0).
  const struct {
    std::u16string line;
    Field field;
    // MaxExecutionMove is stored squared, so 10 gives 100 and -4 gives 16. The largest distance
    // whose square fits a signed 32-bit number is 46340, with 2147395600; 46341 would give
    // 2147488281, above the limit of 2147483647. The sign is dropped before the limit applies, so
    // -50000 ends at the same value.
    std::int64_t expected;
  } cases[] = {
      {u"hMargin = 7", [](const KarvelData& m) { return m.hMargin; }, 7},
      {u"vMargin = -3", [](const KarvelData& m) { return m.vMargin; }, -3},
      {u"HeightTitle = 16", [](const KarvelData& m) { return m.HeightTitle; }, 16},
      {u"H = 12", [](const KarvelData& m) { return m.HeightTitle; }, 12},  // hMargin is lower case
      {u"VisibleTitles = 0", [](const KarvelData& m) { return m.VisibleTitles; }, 1},
      {u"VisibleTitles = -3", [](const KarvelData& m) { return m.VisibleTitles; }, 1},
      {u"VisibleTitles = 7", [](const KarvelData& m) { return m.VisibleTitles; }, 7},
      {u"DrawTitleGrid = no", [](const KarvelData& m) { return m.DrawTitleGrid; }, 0},
      {u"FontSize = 12", [](const KarvelData& m) { return m.FontSize; }, 12},
      // "Font" is a prefix of FontSize first.
      {u"Font = 14", [](const KarvelData& m) { return m.FontSize; }, 14},
      {u"ActiveTextColor = FF8000", color[kActiveTextColor], RGB(255, 128, 0)},
      {u"ActiveBkColor = 102030", color[kActiveBkColor], RGB(0x10, 0x20, 0x30)},
      {u"TextColor = 00FF00", color[kTextColor], RGB(0, 255, 0)},
      {u"GridColor = 0000FF", color[kGridColor], RGB(0, 0, 255)},
      {u"CubeBackgroundColor = 808080", color[kCubeBackgroundColor], RGB(128, 128, 128)},
      {u"AlphaNormal = 150", [](const KarvelData& m) { return m.AlphaNormal; }, 100},
      {u"AlphaNormal = 100", [](const KarvelData& m) { return m.AlphaNormal; }, 100},
      {u"AlphaNormal = -5", [](const KarvelData& m) { return m.AlphaNormal; }, 0},
      {u"Alpha = 40", [](const KarvelData& m) { return m.AlphaNormal; }, 40},
      {u"AlphaActive = 30", [](const KarvelData& m) { return m.AlphaActive; }, 30},
      {u"Minimize = no", [](const KarvelData& m) { return m.Minimize; }, 0},
      {u"UpdateTitle = 0", [](const KarvelData& m) { return m.UpdateTitle; }, 0},
      {u"Realistic = yes", [](const KarvelData& m) { return m.Realistic; }, 1},
      {u"SlideAnimation = Cube", [](const KarvelData& m) { return m.SlideAnimation; }, 2},
      {u"SlideAnimation = St", [](const KarvelData& m) { return m.SlideAnimation; }, 4},
      {u"S = Turn", [](const KarvelData& m) { return m.SlideAnimation; }, 3},
      {u"ClickAnimation = None", [](const KarvelData& m) { return m.ClickAnimation; }, 5},
      {u"ClickAnimation = S", [](const KarvelData& m) { return m.ClickAnimation; }, 1},
      {u"AnimationDuration = 5000", [](const KarvelData& m) { return m.AnimationDuration; }, 4000},
      {u"AnimationDuration = 4000", [](const KarvelData& m) { return m.AnimationDuration; }, 4000},
      {u"AnimationDuration = 3999", [](const KarvelData& m) { return m.AnimationDuration; }, 3999},
      {u"Acceleration = Zero", [](const KarvelData& m) { return m.Acceleration; }, 0},
      {u"Acceleration = SpeedUp", [](const KarvelData& m) { return m.Acceleration; }, 1},
      {u"Acceleration = Sl", [](const KarvelData& m) { return m.Acceleration; }, 2},
      {u"SlidePercentHorizontal = 250",
       [](const KarvelData& m) { return m.SlidePercentHorizontal; }, 100},
      {u"SlidePercentVertical = 99", [](const KarvelData& m) { return m.SlidePercentVertical; },
       99},
      {u"MaxExecutionMove = 10", [](const KarvelData& m) { return m.MaxExecutionMove; }, 100},
      {u"MaxExecutionMove = -4", [](const KarvelData& m) { return m.MaxExecutionMove; }, 16},
      // 65536 squared is 2^32: wraps to 0 instead of overflowing.
      // A distance whose square would wrap is held at the largest that fits.
      {u"MaxExecutionMove = 65536", [](const KarvelData& m) { return m.MaxExecutionMove; },
       46340 * 46340},
      {u"MaxExecutionMove = 46341", [](const KarvelData& m) { return m.MaxExecutionMove; },
       46340 * 46340},
      {u"MaxExecutionMove = 46340", [](const KarvelData& m) { return m.MaxExecutionMove; },
       46340 * 46340},
      {u"MaxExecutionMove = -50000", [](const KarvelData& m) { return m.MaxExecutionMove; },
       46340 * 46340},
      {u"ConstantHeight = 80", [](const KarvelData& m) { return m.ConstantHeight; }, 80},
      {u"NavSwitchPage = ja", [](const KarvelData& m) { return m.NavSwitchPage; }, 1},
      {u"FramedText = no", [](const KarvelData& m) { return m.FramedText; }, 0},
      {u"TitlePos = Bottom", [](const KarvelData& m) { return m.TitlePos; }, 1},
      {u"TitlePos = B", [](const KarvelData& m) { return m.TitlePos; }, 1},
      {u"BlurInactiveTitle = 300", [](const KarvelData& m) { return m.BlurInactiveTitle; }, 44},
      {u"BlurBkColorRuns = 257", [](const KarvelData& m) { return m.BlurBkColorRuns; }, 1},
      {u"BlurBkBlurRuns = -1", [](const KarvelData& m) { return m.BlurBkBlurRuns; }, 255},
      {u"InactiveTitleTransparent = t",
       [](const KarvelData& m) { return m.InactiveTitleTransparent; }, 1},
      {u"ReturnStartPage = 60000", [](const KarvelData& m) { return m.ReturnStartPage; }, 60000},
  };
  // A new model for each row keeps one row's setting from hiding a failure in the next.
  for (const auto& c : cases) {
    KarvelData model;
    ASSERT_TRUE(LoadText(model, u"[Settings]\r\n" + c.line + u"\r\n"));
    EXPECT_EQ(c.field(model), c.expected) << ToUtf8(c.line);
  }
  // Covers all rows at once: shortened names and numbers brought into range are accepted without a
  // message.
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

// Words are matched with regard to case, so bottom and zero fail where Bottom and Zero succeed. A
// bad word gets the same caption as an unknown key, which makes four boxes: Fade, bottom, zero and
// NoSuchKey. Acceleration was not set earlier in the text, so the value it keeps is its default.
TEST_F(KarvelDataTest, AWordNotInTheListIsReportedAndKeepsThePreviousValue) {
  KarvelData model;
  ASSERT_TRUE(LoadText(model,
                       u"[Settings]\nSlideAnimation=Cube\nSlideAnimation=Fade\nTitlePos=Bottom\n"
                       u"TitlePos=bottom\nAcceleration=zero\nNoSuchKey=1\n"));
  EXPECT_EQ(model.SlideAnimation, kAnimationCube);
  EXPECT_EQ(model.TitlePos, kTitleBottom);
  EXPECT_EQ(model.Acceleration, kSlowDown);
  EXPECT_EQ(Captions(), (std::vector<std::string>(4, kUnknownKey)));
}

TEST_F(KarvelDataTest, TheLaterFontNameWinsAndAReloadForgetsIt) {
  KarvelData model;
  // The second name also checks trimming: the blanks around the value go, those inside the name
  // stay.
  ASSERT_TRUE(LoadText(model, u"[Settings]\nFontName=Tahoma\nFontName = Deja Vu Sans \n"));
  ASSERT_NE(model.FontName, nullptr);
  EXPECT_EQ(std::u16string(model.FontName.get()), u"Deja Vu Sans");
  // A null FontName means that the file named no font, so it must not survive a load that leaves
  // the key out.
  ASSERT_TRUE(LoadText(model, u"[Settings]\nhMargin=3\n"));
  EXPECT_EQ(model.FontName, nullptr);
}

// Scale and Add set red, green and blue together and leave alpha alone. Lines apply in file order:
// Scale=50 then ScaleRed=80 gives 80, 50, 50, while the reverse order gives 50 for all three,
// because the later Scale overwrites the single colour. Gray=Yes with a capital stays false and
// raises no message.
TEST_F(KarvelDataTest, IconAttributeSections) {
  struct Expected {
    std::int32_t scale[4];
    std::int32_t add[4];
    bool gray;
    std::int32_t size;
  };
  // Gathers the model's values in the shape of the expected ones, in the order red, green, blue,
  // alpha.
  auto record = [](const KarvelData& m, int state) {
    const IconAttributes& a = m.GetIconAttributes(state);
    return Expected{{a.ScaleRed, a.ScaleGreen, a.ScaleBlue, a.ScaleAlpha},
                    {a.AddRed, a.AddGreen, a.AddBlue, a.AddAlpha},
                    a.Gray,
                    m.GetIconSize(state)};
  };
  const struct {
    std::u16string text;
    int state;
    Expected expected;
  } cases[] = {
      {u"[NormalIconAttributes]\nScale=50\nScaleRed=80",
       0,
       {{80, 50, 50, 100}, {0, 0, 0, 0}, false, 32}},
      {u"[NormalIconAttributes]\nScaleRed=80\nScale=50",
       0,
       {{50, 50, 50, 100}, {0, 0, 0, 0}, false, 32}},
      {u"[PushedIconAttributes]\nAdd=-20\nScaleAlpha=70",
       1,
       {{100, 100, 100, 70}, {-20, -20, -20, 0}, false, 48}},
      {u"[PushedIconAttributes]\nAddAlpha=5\nAddGreen=6\nAddBlue=7\nAddRed=8",
       1,
       {{100, 100, 100, 100}, {8, 6, 7, 5}, false, 48}},
      {u"[NormalIconAttributes]\nGray=yes\nScaleGreen=1\nScaleBlue=2",
       0,
       {{100, 1, 2, 100}, {0, 0, 0, 0}, true, 32}},
      {u"[NormalIconAttributes]\nGray=Yes", 0, {{100, 100, 100, 100}, {0, 0, 0, 0}, false, 32}},
      {u"[NormalIconAttributes]\nSize=24", 0, {{100, 100, 100, 100}, {0, 0, 0, 0}, false, 24}},
      // Prefixes: S is Size, Sc is Scale, A is Add; [N] and [P] name the sections.
      {u"[N]\nS=20\nSc=10\nA=3", 0, {{10, 10, 10, 100}, {3, 3, 3, 0}, false, 20}},
      {u"[P]\nS=64", 1, {{100, 100, 100, 100}, {0, 0, 0, 0}, false, 64}},
      // An empty name is the first name tried.
      {u"[]\nSize=16", 0, {{100, 100, 100, 100}, {0, 0, 0, 0}, false, 16}},
  };
  for (const auto& c : cases) {
    KarvelData model;
    ASSERT_TRUE(LoadText(model, c.text));
    const Expected got = record(model, c.state);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(got.scale[i], c.expected.scale[i]) << ToUtf8(c.text) << " scale " << i;
      EXPECT_EQ(got.add[i], c.expected.add[i]) << ToUtf8(c.text) << " add " << i;
    }
    EXPECT_EQ(got.gray, c.expected.gray) << ToUtf8(c.text);
    EXPECT_EQ(got.size, c.expected.size) << ToUtf8(c.text);
    // The other state stays untouched.
    EXPECT_FALSE(model.GetIconAttributes(1 - c.state).Changes());
    // The defaults differ by state, 32 for state 0 and 48 for state 1, so the untouched state has
    // to show its own.
    EXPECT_EQ(model.GetIconSize(1 - c.state), c.state == 0 ? 48 : 32);
  }
  EXPECT_TRUE(platform::host::MessageBoxes().empty());

  // An unknown key inside an icon section is reported with the same caption as one in [Settings].
  KarvelData model;
  ASSERT_TRUE(LoadText(model, u"[NormalIconAttributes]\nColour=1\n"));
  EXPECT_EQ(Captions(), std::vector<std::string>{kUnknownKey});
}

// A page that takes [Page] (token 1) and [IconButton] (token 7) and logs
// every call the model makes.
class LoggingPage : public LoadablePage {
 public:
  // The log and the counter belong to the fixture and are held by reference, so they must outlive
  // the page. Inside the constructor the bare names mean the parameters, which refer to the same
  // objects.
  LoggingPage(std::string name, std::vector<std::string>& log, int& alive)
      : pageName(std::move(name)), log(log), alive(alive) {
    ++alive;
  }
  ~LoggingPage() override { --alive; }

  // A result of 0 means the page does not take the section. Other results are tokens that come
  // back in LoadKey for the keys that follow. Names are compared in full here, so the shortening
  // the model allows does not apply to these two.
  int LoadSection(const WCHAR* name, int nameLength) override {
    const std::u16string section(name, static_cast<std::size_t>(nameLength));
    if (section == u"Page") return 1;
    if (section == u"IconButton") return 7;
    return 0;
  }
  // Logs page, token, key and value. The lengths are ignored, which relies on key and value ending
  // in NUL. Returning true accepts each key, so the page itself never causes an unknown-key
  // message.
  bool LoadKey(int token, const WCHAR* key, int, const WCHAR* value, int) override {
    log.push_back(pageName + " " + std::to_string(token) + " " + ToUtf8(key) + "=" + ToUtf8(value));
    return true;
  }
  TitlePage* AsTitlePage() override { return nullptr; }

 private:
  std::string pageName;
  std::vector<std::string>& log;
  int& alive;
};

class PageDispatchTest : public KarvelDataTest {
 protected:
  void SetUp() override {
    KarvelDataTest::SetUp();
    // Only these two kinds get a maker, which leaves MultiPage as a kind the model cannot build.
    // The running number in the name tells pages of one kind apart, and it goes on counting over
    // several loads in a test.
    for (PageKind kind : {PageKind::IconField, PageKind::TodayPlugIn}) {
      model.SetPageMaker(kind, [this, kind](KarvelData&) {
        ++made;
        return std::make_unique<LoggingPage>(ToUtf8(PageKindName(kind)) + std::to_string(made), log,
                                             alive);
      });
    }
  }
  std::vector<std::string> log;
  int alive = 0;
  int made = 0;
  // Must stay the last member. Members are destroyed in reverse order, so the pages the model
  // still owns go first, and their destructors count down alive while it still exists.
  KarvelData model;
};

// [Settings] and [NormalIconAttributes] go to the model without ending the current page:
// [IconButton] after [Settings] still reaches IconField1. [I] is short for IconField and starts a
// second page, which then gets [Page].
TEST_F(PageDispatchTest, SectionsAfterAPageBelongToIt) {
  ASSERT_TRUE(LoadText(model,
                       u"[IconField]\nColumns=3\n[Settings]\nhMargin=4\n[IconButton]\nText=a\n"
                       u"[I]\nRows=1\n[Page]\nTitle=b\n[NormalIconAttributes]\nSize=20\n"
                       u"[TodayPlugIn]\nName=c\n"));
  // Tokens 1 and 7 are the ones LoggingPage returned; 3 and 2 come from the model for the section
  // that created the page.
  EXPECT_EQ(log, (std::vector<std::string>{"IconField1 3 Columns=3", "IconField1 7 Text=a",
                                           "IconField2 3 Rows=1", "IconField2 1 Title=b",
                                           "TodayPlugIn3 2 Name=c"}));
  EXPECT_EQ(model.hMargin, 4);
  EXPECT_EQ(model.GetIconSize(0), 20);
  ASSERT_EQ(model.Pages().size(), 3u);
  EXPECT_EQ(model.Pages()[0]->Kind(), PageKind::IconField);
  EXPECT_EQ(model.Pages()[1]->Kind(), PageKind::IconField);
  EXPECT_EQ(model.Pages()[2]->Kind(), PageKind::TodayPlugIn);
  EXPECT_TRUE(platform::host::MessageBoxes().empty());
}

// A section nobody takes leaves its keys without a section, so each of them is reported too. That
// makes one box for [Page] and two for Title and Icon, then one for [MultiPage] and one for Count.
TEST_F(PageDispatchTest, PageSectionsBeforeAnyPageAndKindsWithoutAMakerAreUnknown) {
  ASSERT_TRUE(LoadText(model, u"[Page]\nTitle=x\nIcon=y\n[MultiPage]\nCount=2\n"));
  EXPECT_TRUE(model.Pages().empty());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Captions(), (std::vector<std::string>{kUnknownSection, kSectionless, kSectionless,
                                                  kUnknownSection, kSectionless}));
}

// The live count shows deletion rather than mere removal from the list: if the two old pages were
// leaked, it would be 3 after the second load instead of 1.
TEST_F(PageDispatchTest, EveryLoadDeletesThePagesOfTheLastOne) {
  ASSERT_TRUE(LoadText(model, u"[IconField]\n[IconField]\n"));
  EXPECT_EQ(alive, 2);
  ASSERT_TRUE(LoadText(model, u"[TodayPlugIn]\n"));
  EXPECT_EQ(alive, 1);
  ASSERT_EQ(model.Pages().size(), 1u);
  EXPECT_EQ(model.Pages()[0]->Kind(), PageKind::TodayPlugIn);
  model.ClearPages();
  EXPECT_EQ(alive, 0);
}

TEST_F(PageDispatchTest, HandEditedExtremesLoadInFull) {
  // Tens of thousands of sections, a line of thousands of characters, NUL
  // characters: everything is read; Cancel on the first box keeps it quiet.
  std::u16string text;
  for (int i = 0; i < 20000; ++i) text += u"[IconField]\r\n";
  // The sizes rise from 1 to 20000, so finding 20000 at the end shows that the last of these
  // sections was read.
  for (int i = 1; i <= 20000; ++i) {
    text +=
        u"[NormalIconAttributes]\r\nSize=" + platform::text::FromUtf8(std::to_string(i)) + u"\r\n";
  }
  text += u"[Settings]\r\n" + std::u16string(5000, u'x') + u"\r\n";
  // The length is given because building the string from the pointer alone would stop at the first
  // NUL. The 40 characters run up to and including the final CR, which is enough to end the line.
  text += std::u16string(u"hMar\0gin=7\r\nvMargin=\0\r\nHeightTitle=1\0 2\r\n", 40);
  // Has to be queued before the load, since the boxes come up and are answered while it runs.
  platform::host::QueueMessageBoxAnswer(IDCANCEL);
  ASSERT_TRUE(LoadText(model, text));
  EXPECT_EQ(model.Pages().size(), 20000u);
  EXPECT_EQ(model.GetIconSize(0), 20000);
  EXPECT_EQ(model.hMargin, 2);  // "hMar" and NUL is no name of the table
  EXPECT_EQ(model.vMargin, 0);
  // The value ends at the NUL, so the 2 behind it is not read.
  EXPECT_EQ(model.HeightTitle, 1);
  EXPECT_EQ(platform::host::MessageBoxes().size(), 1u);
}

TEST_F(PageDispatchTest, AFailedReadIsToldApartFromTheEndOfTheFile) {
  // Whoever writes the model back must know that it holds only part of the
  // file. The failure lands half-way through 100 page sections.
  std::u16string text;
  // Each line is 13 characters, 11 for [IconField] and 2 for CR LF, which the offset below depends
  // on.
  for (int i = 0; i < 100; ++i) text += u"[IconField]\r\n";
  const std::string bytes = Utf16Bytes(text);
  // 2 bytes of byte-order mark and 50 lines of 13 two-byte characters, so 1302 of the file's 2602
  // bytes.
  const std::size_t halfWay = 2 + 2 * 13 * 50;
  // A load that breaks off half-way still returns true, and only ReadFailed tells it from a
  // complete one. The page count is a range because it depends on how much the reader had buffered
  // when the read failed; beyond 50 it would hold pages from bytes that were never delivered.
  const struct {
    std::size_t failAt;
    bool loaded;
    bool readFailed;
    std::size_t fewestPages, mostPages;
  } cases[] = {
      {std::string::npos, true, false, 100, 100},
      {halfWay, true, true, 1, 50},
      {0, false, false, 0, 0},  // no byte-order mark read: not loaded at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failAt);
    platform::host::ClearMessageBoxes();
    // Reads of up to 1 << 20 bytes are larger than the whole file, so the failure offset alone
    // decides where reading stops.
    MemorySource source(bytes, 1 << 20, c.failAt);
    EXPECT_EQ(model.LoadBytes(source, kIniPath), c.loaded);
    EXPECT_EQ(model.ReadFailed(), c.readFailed);
    EXPECT_GE(model.Pages().size(), c.fewestPages);
    EXPECT_LE(model.Pages().size(), c.mostPages);
  }
  MemorySource whole(bytes);
  ASSERT_TRUE(model.LoadBytes(whole, kIniPath));
  EXPECT_FALSE(model.ReadFailed());  // a later good read forgets the failure
}

TEST_F(KarvelDataTest, StartPageIsTheLastOneNamed) {
  KarvelData model;
  int a = 0, b = 0;
  // The two integers only lend distinct addresses. No TitlePage exists behind them, so the
  // pointers may be stored and compared but never used to call anything.
  auto* first = reinterpret_cast<TitlePage*>(&a);
  auto* second = reinterpret_cast<TitlePage*>(&b);
  TitlePageHost& host = model;
  host.SetStartPage(first);
  host.SetStartPage(second);
  EXPECT_EQ(model.StartPage(), second);
  // The load has to drop the start page, which would otherwise point at a page of the previous
  // load.
  ASSERT_TRUE(LoadText(model, u""));
  EXPECT_EQ(model.StartPage(), nullptr);
  EXPECT_EQ(host.GetTitleHeight(), 10);
}

// A relative name is joined to the folder of the settings file and .. is resolved, so
// ..\Icons\sel.ico replaces Pelmora by Icons. A name that starts with a slash of either kind is
// kept exactly as written.
TEST_F(KarvelDataTest, SelectionIconNamesAreTakenFromTheFilesFolder) {
  const struct {
    std::u16string value;
    std::u16string expected;
  } cases[] = {
      {u"sel.ico", u"\\Program Files\\Pelmora\\sel.ico"},
      {u"..\\Icons\\sel.ico", u"\\Program Files\\Icons\\sel.ico"},
      {u"\\Icons\\sel.ico", u"\\Icons\\sel.ico"},
      {u"/Icons/sel.ico", u"/Icons/sel.ico"},
  };
  for (const auto& c : cases) {
    KarvelData model;
    ASSERT_TRUE(LoadText(model, u"[Settings]\nSelectionIcon = " + c.value + u"\n"));
    ASSERT_NE(model.SelectionIconPath(), nullptr);
    EXPECT_EQ(std::u16string(model.SelectionIconPath()), c.expected);
    // A load without the key must clear the path left by the one before.
    ASSERT_TRUE(LoadText(model, u"[Settings]\n"));
    EXPECT_EQ(model.SelectionIconPath(), nullptr);
  }
  // Outside a load there is no folder to take a relative name from.
  KarvelData model;
  // The folder is known only while a load runs, so a relative name set here gives no path at all,
  // while a rooted one needs no folder and is taken.
  model.SetSelectionIcon(u"sel.ico");
  EXPECT_EQ(model.SelectionIconPath(), nullptr);
  model.SetSelectionIcon(u"\\sel.ico");
  ASSERT_NE(model.SelectionIconPath(), nullptr);
  EXPECT_EQ(std::u16string(model.SelectionIconPath()), u"\\sel.ico");
}

}  // namespace
