// What the messaging item shows: the unread counts of the device's message
// accounts, read from a plain text file, and the rows they take. Plain
// arithmetic and text, kept apart from the window so it can be checked
// without one.
//
// The file is \My Documents\Messaging.txt, UTF-8, one account a line:
//
//   Text Messages=2
//   Outlook E-mail=5
//
// Blank lines, lines without '=' and lines whose count is not a plain
// decimal number are skipped; a missing file means no accounts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace device {

inline constexpr char16_t kMessageCountsPath[] = u"\\My Documents\\Messaging.txt";

struct MessageAccount {
  std::u16string name;
  unsigned unread = 0;
  friend bool operator==(const MessageAccount&, const MessageAccount&) = default;
};

std::vector<MessageAccount> ParseMessageCounts(std::string_view text);
unsigned TotalUnread(const std::vector<MessageAccount>& accounts);

// "Messaging: 7 unread", or "Messaging: no unread messages".
std::u16string SummaryText(unsigned total);
// "Text Messages: 2".
std::u16string AccountText(const MessageAccount& account);

// `scale` is 1 at 240 pixels of width, 2 at 480. The summary row always
// shows; a tap opens one row per account below it.
int MessagingRowHeight(int scale);
int MessagingItemHeight(std::size_t accounts, bool expanded, int scale);

}  // namespace device
