/*
 * Tests how items are combined and created. Fake parts write each call into a shared log, which
 * shows the order in which a composite asks its icon and text parts and where it stops. The other
 * tests use real buttons: a key or command sent through either base class must reach the same
 * object, and a section name must lead to the right kind with its expected defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_test_support.h"
#include "items/buttons.h"
#include "items/item_kinds.h"
#include "platform/shell/host.h"
#include "platform/text/utf8.h"

namespace {

// A part of fixed size that records what is asked of it.
class FakePart : public CommandFieldItem {
 public:
  // The log is borrowed, not owned, so it must outlive the part. Both parts of a composite write
  // to the same one, which makes the order of their calls visible.
  FakePart(std::uint32_t w, std::uint32_t h, std::uint32_t interval, bool changes,
           std::vector<std::string>* log, std::string name)
      : w(w), h(h), interval(interval), changes(changes), log(log), name(std::move(name)) {}
  void Draw(int pushed, Surface&, const RECT&) override {
    log->push_back(name + ".Draw" + std::to_string(pushed));
  }
  bool Measure() override {
    log->push_back(name + ".Measure");
    width = w;
    height = h;
    // A width of 0 makes the part fail to measure; the height plays no role.
    return w != 0;
  }
  bool OnKeyValue(const WCHAR* key, int, const WCHAR*, int) override {
    log->push_back(name + ".Key");
    // Accepts just "Own" followed by the part's name. The call is logged before the answer, so a
    // refused key leaves a trace too.
    return std::u16string(key) == u"Own" + platform::text::FromUtf8(name);
  }
  std::uint32_t GetUpdateInterval() override { return interval; }
  bool Update() override {
    log->push_back(name + ".Update");
    return changes;
  }

 private:
  std::uint32_t w, h, interval;
  bool changes;
  std::vector<std::string>* log;
  std::string name;
};

class TestComposite : public CompositeItem {
 public:
  // Takes over both parts. The icon comes first and the text second, and the logs below depend on
  // that order.
  TestComposite(std::unique_ptr<CommandFieldItem> a, std::unique_ptr<CommandFieldItem> b) {
    SetParts(std::move(a), std::move(b));
  }
};

TEST(CompositeItem, SharesOneCellAndAsksItsPartsInOrder) {
  // The shared cell takes the larger width and the larger height, even from different parts: 48x20
  // and 30x24 give 48x24. If either part fails to measure, so does the composite. Update stops at
  // the first part that reports a change, so in the second case the text is not asked.
  struct Case {
    std::uint32_t iconW, iconH, textW, textH;
    bool iconChanges, textChanges;
    bool measured;
    std::uint32_t width, height;
    bool updated;
    std::vector<std::string> updateLog;
  } cases[] = {
      {32, 32, 60, 16, false, true, true, 60, 32, true, {"icon.Update", "text.Update"}},
      {48, 20, 30, 24, true, true, true, 48, 24, true, {"icon.Update"}},
      {32, 32, 0, 16, false, false, false, 0, 0, false, {"icon.Update", "text.Update"}},
      {0, 32, 60, 16, false, false, false, 0, 0, false, {"icon.Update", "text.Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.iconW) + "x" + std::to_string(c.iconH) + " " +
                 std::to_string(c.textW) + "x" + std::to_string(c.textH));
    // Declared before the item so that it is destroyed after the parts that point to it.
    std::vector<std::string> log;
    TestComposite item(
        std::make_unique<FakePart>(c.iconW, c.iconH, 0, c.iconChanges, &log, "icon"),
        std::make_unique<FakePart>(c.textW, c.textH, 600000, c.textChanges, &log, "text"));
    EXPECT_EQ(item.Measure(), c.measured);
    // After a failed Measure no size is promised, so the zeros in the table are not compared.
    if (c.measured) {
      EXPECT_EQ(item.width, c.width);
      EXPECT_EQ(item.height, c.height);
    }
    // The icon part reports 0 and the text part 600000; the composite passes on the one that needs
    // updating.
    EXPECT_EQ(item.GetUpdateInterval(), 600000u);
    // Measure has written to the log as well; only the Update calls are to be compared.
    log.clear();
    EXPECT_EQ(item.Update(), c.updated);
    EXPECT_EQ(log, c.updateLog);
  }
}

TEST(CompositeItem, KeysGoToIconThenTextThenCommand) {
  std::vector<std::string> log;
  TestComposite item(std::make_unique<FakePart>(1, 1, 0, false, &log, "icon"),
                     std::make_unique<FakePart>(1, 1, 0, false, &log, "text"));
  EXPECT_TRUE(item.OnKeyValue(u"Owntext", 7, u"v", 1));
  // The icon refused the key, so it went on to the text part, which took it.
  EXPECT_EQ(log, (std::vector<std::string>{"icon.Key", "text.Key"}));
  log.clear();
  EXPECT_TRUE(item.OnKeyValue(u"Command", 7, u"run.exe", 7));
  // Both parts were asked and refused before the composite's own command took the key.
  EXPECT_EQ(log, (std::vector<std::string>{"icon.Key", "text.Key"}));
  EXPECT_EQ(std::u16string(item.File()), u"run.exe");
  EXPECT_FALSE(item.OnKeyValue(u"Comand", 6, u"x", 1));
  // Both draw into the same cell with the same pushed flag.
  log.clear();
  Surface surface;
  item.Draw(1, surface, RECT{0, 0, 10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"icon.Draw1", "text.Draw1"}));
}

// A button serves as a CommandFieldItem and as a Command through one
// override of each shared operation.
TEST(CommandItem, OneOverrideServesBothBases) {
  item_test::Device device;
  item_test::FixedProvider provider;
  StaticTextCommand button(provider);
  // Two views of one object: the text set through the first and the command set through the second
  // must both show up in the button.
  CommandFieldItem& asItem = button;
  Command& asCommand = button;
  EXPECT_TRUE(asItem.OnKeyValue(u"Text", 4, u"Hi", 2));
  EXPECT_TRUE(asCommand.OnKeyValue(u"Command", 7, u"http://example.org", 18));
  EXPECT_EQ(std::u16string(button.Caption().Buffer()), u"Hi");
  EXPECT_EQ(std::u16string(button.File()), u"http://example.org");
  asCommand.Execute();
  asItem.Execute();
  // One start for each base proves that both calls reach the same Execute.
  EXPECT_EQ(platform::host::RecordedShellStarts().size(), 2u);
}

TEST(ItemKinds, SectionNamesAreTriedInOrderWithThePrefixRule) {
  item_test::Device device;
  item_test::FixedProvider provider;
  // A header matches a kind when it is a prefix of the section name, and the first match wins.
  // "Text" fits three names and gives TextIconXPButton, while "TextB" fits TextButton alone.
  // "IconButtons" is longer than the name it resembles, and "Clock" is not at the start of
  // AnalogClock.
  struct Case {
    std::u16string header;
    const WCHAR* created;  // section name of the created kind, or null
  } cases[] = {
      {u"IconXPButton", u"IconXPButton"},
      {u"TextIconXPButton", u"TextIconXPButton"},
      {u"IconButton", u"IconButton"},
      {u"TextIconButton", u"TextIconButton"},
      {u"TextButton", u"TextButton"},
      {u"AnalogClock", u"AnalogClock"},
      {u"BatteryTextIconXPButton", u"BatteryTextIconXPButton"},
      {u"Separator", u"Separator"},
      {u"Distance", u"Distance"},
      {u"Icon", u"IconXPButton"},
      {u"Text", u"TextIconXPButton"},
      {u"TextB", u"TextButton"},
      {u"", u"IconXPButton"},
      {u"IconButtons", nullptr},
      {u"Clock", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::text::ToUtf8(c.header));
    ItemKind kind;
    const bool found = FindItemKind(c.header.c_str(), static_cast<int>(c.header.size()), &kind);
    ASSERT_EQ(found, c.created != nullptr);
    // kind has no initial value, so it is read only after a match.
    if (!found) continue;
    OwnedItem item = CreateItemOfKind(kind, provider);
    ASSERT_NE(item, nullptr);
    // The name is checked twice, from the created item and from the kind, so that the two lookups
    // can't drift apart.
    EXPECT_EQ(std::u16string(SectionNameOf(*item)), c.created);
    EXPECT_EQ(std::u16string(SectionName(kind)), c.created);
  }
}

TEST(ItemKinds, IconAndTextButtonsCaptionAlongTheBottom) {
  item_test::Device device;
  item_test::FixedProvider provider;
  // The three kinds that pair an icon with text share one caption format; the plain text button
  // has a different one.
  EXPECT_EQ(TextIconXPCommand(provider).Caption().Format(), 0x829u);
  EXPECT_EQ(TextIconCommand(provider).Caption().Format(), 0x829u);
  EXPECT_EQ(BatteryTextIconXPCommand(provider).Caption().Format(), 0x829u);
  EXPECT_EQ(StaticTextCommand(provider).Caption().Format(), 0x820u);
}

TEST(ItemKinds, TimingAndLayoutDefaults) {
  item_test::Device device;
  item_test::FixedProvider provider;
  // Only the clock and the battery button ask for periodic updates, and only the separator and the
  // distance take a whole row.
  struct Case {
    ItemKind kind;
    std::uint32_t interval;
    bool spans;
  } cases[] = {
      {ItemKind::kIconXPButton, 0, false},
      {ItemKind::kTextIconXPButton, 0, false},
      {ItemKind::kTextButton, 0, false},
      {ItemKind::kAnalogClock, 992, false},
      {ItemKind::kBatteryTextIconXPButton, 600000, false},
      {ItemKind::kSeparator, 0, true},
      {ItemKind::kDistance, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::text::ToUtf8(SectionName(c.kind)));
    auto item = CreateItemOfKind(c.kind, provider);
    EXPECT_EQ(item->GetUpdateInterval(), c.interval);
    EXPECT_EQ(item->SpansRow(), c.spans);
  }
}

}  // namespace
