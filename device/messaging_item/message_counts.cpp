/*
 * Turns the text of a counts file into accounts, and accounts into the item's texts and height.
 * ParseMessageCounts splits each line at its first '=' and keeps it only if a name is left after
 * trimming and ParseCount accepts the rest; repeated names stay separate, in file order. Nothing
 * is kept between calls.
 */
#include "device/messaging_item/message_counts.h"

#include "platform/text/utf8.h"

namespace device {
namespace {

// Counts beyond this are shown as this; no account holds more.
constexpr unsigned kMaxCount = 99999;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool ParseCount(std::string_view digits, unsigned* out) {
  if (digits.empty()) return false;
  unsigned value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
    // Capping after each digit keeps the next multiplication below a million, so a long number
    // cannot overflow: 123456 becomes 99999, and a further 7 makes 999997, capped again. Later
    // characters are still checked.
    if (value > kMaxCount) value = kMaxCount;
  }
  *out = value;
  return true;
}

std::u16string Number(unsigned n) { return platform::text::FromUtf8(std::to_string(n)); }

}  // namespace

std::vector<MessageAccount> ParseMessageCounts(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<MessageAccount> accounts;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline is still parsed; emptying the text then ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = Trim(line.substr(0, equals));
    MessageAccount account;
    if (name.empty() || !ParseCount(Trim(line.substr(equals + 1)), &account.unread)) continue;
    account.name = platform::text::FromUtf8(name);
    accounts.push_back(std::move(account));
  }
  return accounts;
}

unsigned TotalUnread(const std::vector<MessageAccount>& accounts) {
  unsigned total = 0;
  for (const MessageAccount& a : accounts) total += a.unread;
  return total;
}

std::u16string SummaryText(unsigned total) {
  if (total == 0) return u"Messaging: no unread messages";
  return u"Messaging: " + Number(total) + u" unread";
}

std::u16string AccountText(const MessageAccount& account) {
  return account.name + u": " + Number(account.unread);
}

int MessagingRowHeight(int scale) { return 20 * scale; }

int MessagingItemHeight(std::size_t accounts, bool expanded, int scale) {
  // Three accounts, expanded at scale 2, make 4 rows of 40 pixels: 160.
  const int rows = 1 + (expanded ? static_cast<int>(accounts) : 0);
  return rows * MessagingRowHeight(scale);
}

}  // namespace device
