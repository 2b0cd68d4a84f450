// The messaging item's counts file and its rows.
#include "device/messaging_item/message_counts.h"

#include <gtest/gtest.h>

namespace device {
namespace {

TEST(MessageCounts, ReadsOneAccountALineAndSkipsWhatIsNotOne) {
  const std::vector<MessageAccount> accounts = ParseMessageCounts(
      "\xEF\xBB\xBFText Messages=2\r\n"
      "\r\n"
      "no equals sign\n"
      "=4\n"
      "Fax=many\n"
      "Fax=-1\n"
      "  Outlook E-mail = 5 \n"
      "Huge=12345678901\n"
      "Last=0");
  // The mark and the spaces around names and numbers are dropped, lines without a name or a valid
  // count leave no entry, and 12345678901 is capped at 99999.
  EXPECT_EQ(accounts,
            (std::vector<MessageAccount>{
                {u"Text Messages", 2}, {u"Outlook E-mail", 5}, {u"Huge", 99999}, {u"Last", 0}}));
  EXPECT_EQ(TotalUnread(accounts), 2u + 5u + 99999u);
}

TEST(MessageCounts, TextsAndHeights) {
  EXPECT_EQ(SummaryText(0), u"Messaging: no unread messages");
  EXPECT_EQ(SummaryText(7), u"Messaging: 7 unread");
  EXPECT_EQ(AccountText({u"SMS", 3}), u"SMS: 3");
  // Closed, three accounts need one 20-pixel row; open, 20 * (1 + 3) = 80. Without accounts only
  // the summary row remains, doubled to 40 by the last argument.
  EXPECT_EQ(MessagingItemHeight(3, false, 1), 20);
  EXPECT_EQ(MessagingItemHeight(3, true, 1), 80);
  EXPECT_EQ(MessagingItemHeight(0, true, 2), 40);
}

}  // namespace
}  // namespace device
