#include <gtest/gtest.h>

#include <string>

#include "items/buttons.h"
#include "page_test_support.h"

namespace {

using page_test::Field;
using page_test::Number;

std::u16string Buttons(int n) {
  std::u16string out = u"[IconField]\r\n";
  for (int i = 0; i < n; ++i) {
    out += u"[TextButton]\r\nText=Button " + Number(i) + u"\r\nCommand=\\Windows\\p" + Number(i) +
           u".exe\r\n[TextIconButton]\r\nText=Icon " + Number(i) + u"\r\n";
  }
  return out;
}

// The items of a load, and their parts, lie in the model; a reload ends
// them and puts the new ones in the same room, every one with its own
// texts. An item made outside a load is a heap item of its own.
TEST(CommandFieldItems, ALoadsItemsLieInTheModelAndAReloadReusesTheirRoom) {
  item_test::Device device;
  item_test::RecordingModel model;
  const std::u16string ini = Buttons(300);
  const CommandFieldItem* first = nullptr;
  for (int load = 0; load < 2; ++load) {
    ASSERT_TRUE(model.LoadText(ini));
    const ItemList& items = Field(model).Items();
    ASSERT_EQ(items.size(), 600u);
    for (std::size_t i = 0; i < items.size(); ++i) {
      ASSERT_TRUE(items[i].get_deleter().inArena) << i;
      const std::u16string n = Number(static_cast<int>(i / 2));
      if (i % 2 == 0) {
        const auto& button = dynamic_cast<const StaticTextCommand&>(*items[i]);
        EXPECT_EQ(std::u16string(button.Caption().Buffer()), u"Button " + n);
        EXPECT_EQ(std::u16string(button.File()), u"\\Windows\\p" + n + u".exe");
      } else {
        const auto& button = dynamic_cast<const TextIconCommand&>(*items[i]);
        EXPECT_EQ(std::u16string(button.Caption().Buffer()), u"Icon " + n);
      }
    }
    if (load == 0) first = items.front().get();
  }
  EXPECT_EQ(Field(model).Items().front().get(), first);
  const OwnedItem added = Field(model).CreateItem(u"TextButton", 10);
  ASSERT_NE(added, nullptr);
  EXPECT_FALSE(added.get_deleter().inArena);
}

}  // namespace
