#include "model/text_pool.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/values.h"

namespace {

std::u16string Text(const OwnedText& t) { return t ? std::u16string(t.get()) : u"(none)"; }

// Texts made while a pool fills lie in it, also past the end of a block and
// when one is larger than a block; every one keeps its own characters, also
// when a second load fills the blocks the first one left.
TEST(TextPool, HoldsEveryTextWhileItFills) {
  TextPool pool;
  for (int load = 0; load < 3; ++load) {
    std::vector<OwnedText> texts;
    std::vector<std::u16string> expected;
    {
      TextPoolScope filling(pool);
      for (int i = 0; i < 5000 + 3000 * load; ++i) {
        std::u16string s(static_cast<std::size_t>((i + load) % 37),
                         static_cast<char16_t>(u'a' + (i + load) % 26));
        if (i == 2500 || (load == 1 && i == 10)) s.assign(40000, u'x');  // more than a block
        texts.push_back(CopyOwnedText(s.c_str(), static_cast<int>(s.size())));
        EXPECT_TRUE(texts.back().get_deleter().pooled);
        expected.push_back(s);
      }
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
      ASSERT_EQ(Text(texts[i]), expected[i]) << load << " " << i;
    // Releasing pooled texts frees nothing; the pool ends them together.
    texts.clear();
    pool.Clear();
  }
}

// A copy takes at most the given count and ends early at a NUL, as the
// heap copies it replaces did.
TEST(TextPool, CopiesUpToTheCountOrANul) {
  TextPool pool;
  const char16_t value[] = u"Program\0rest";
  for (bool pooled : {false, true}) {
    std::optional<TextPoolScope> filling;
    if (pooled) filling.emplace(pool);
    EXPECT_EQ(Text(CopyOwnedText(value, 4)), u"Prog");
    EXPECT_EQ(Text(CopyOwnedText(value, 12)), u"Program");
    EXPECT_EQ(Text(CopyOwnedText(value, 0)), u"");
    EXPECT_EQ(Text(CopyOwnedText(value, -3)), u"");
  }
}

// Outside a filling pool texts are heap blocks of their own, and a heap copy
// made elsewhere (CopyName) may replace a pooled text; scopes nest.
TEST(TextPool, HeapTextsOutsideAFillingPool) {
  TextPool outer, inner;
  OwnedText heap = CopyOwnedText(u"alone", 5);
  EXPECT_FALSE(heap.get_deleter().pooled);
  OwnedText text;
  {
    TextPoolScope a(outer);
    {
      TextPoolScope b(inner);
      text = CopyOwnedText(u"inner", 5);
    }
    OwnedText again = CopyOwnedText(u"outer", 5);
    EXPECT_TRUE(again.get_deleter().pooled);
  }
  EXPECT_TRUE(text.get_deleter().pooled);
  text = CopyName(u"replaced");
  EXPECT_FALSE(text.get_deleter().pooled);
  EXPECT_EQ(Text(text), u"replaced");
  EXPECT_FALSE(CopyOwnedText(u"after", 5).get_deleter().pooled);
}

}  // namespace
