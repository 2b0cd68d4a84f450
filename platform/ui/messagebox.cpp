// Message boxes of the headless and console back ends.

#include "platform/ui/messagebox.h"

#include <algorithm>
#include <deque>
#include <ostream>

#include "platform/text/utf8.h"
#include "platform/ui/host.h"

namespace platform::host {

namespace {

struct MessageBoxState {
  std::deque<int> answers;
  std::vector<MessageBoxRecord> shown;
  std::function<void(const MessageBoxRecord&)> observer;
  MessageBoxPresenter presenter;
  std::ostream* console = nullptr;
};

// Built on first use, so the host's setters can be called without regard to the order in which
// static objects are initialised.
MessageBoxState& State() {
  static MessageBoxState state;
  return state;
}

struct ButtonName {
  int id;
  std::string_view name;
};
constexpr ButtonName kButtonNames[] = {{IDOK, "OK"},       {IDCANCEL, "Cancel"}, {IDABORT, "Abort"},
                                       {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}, {IDYES, "Yes"},
                                       {IDNO, "No"}};

// Folds ASCII letters alone, so "YES" and "yes" both match "Yes". The size test comes first
// because std::equal is given no end for `b`.
bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

// The order matters: MessageBox falls back to the first button of the set. An unknown set gives an
// empty list, which MessageBox turns into a result of 0.
std::vector<int> MessageBoxButtons(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OK:
      return {IDOK};
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    case MB_RETRYCANCEL:
      return {IDRETRY, IDCANCEL};
    default:
      return {};
  }
}

std::string_view MessageBoxButtonName(int id) {
  for (const ButtonName& b : kButtonNames) {
    if (b.id == id) return b.name;
  }
  return {};
}

std::optional<int> MessageBoxButtonFromName(std::string_view name) {
  for (const ButtonName& b : kButtonNames) {
    if (SameWord(b.name, name)) return b.id;
  }
  return std::nullopt;
}

// The identifier is not checked here, since the set of buttons is known only once a box is shown.
void QueueMessageBoxAnswer(int id) { State().answers.push_back(id); }
void ClearMessageBoxAnswers() { State().answers.clear(); }
std::size_t PendingMessageBoxAnswers() { return State().answers.size(); }

const std::vector<MessageBoxRecord>& MessageBoxes() { return State().shown; }
void ClearMessageBoxes() { State().shown.clear(); }

void SetMessageBoxObserver(std::function<void(const MessageBoxRecord&)> observer) {
  State().observer = std::move(observer);
}
void SetMessageBoxConsole(std::ostream* out) { State().console = out; }
void SetMessageBoxPresenter(MessageBoxPresenter presenter) {
  State().presenter = std::move(presenter);
}

// Keeps the box on one output line by turning each line break into a space: "a\r\nb" becomes "a
// b", while "a\n\nb" keeps two spaces.
std::string FormatMessageBoxLine(const MessageBoxRecord& record) {
  std::u16string line = record.caption;
  line += u' ';
  for (std::size_t i = 0; i < record.text.size(); ++i) {
    const char16_t c = record.text[i];
    if (c == u'\r' || c == u'\n') {
      line += u' ';
      if (c == u'\r' && i + 1 < record.text.size() && record.text[i + 1] == u'\n') ++i;
    } else {
      line += c;
    }
  }
  return text::ToUtf8(line);
}

}  // namespace platform::host

int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  using namespace platform::host;
  MessageBoxState& state = State();
  const std::vector<int> buttons = MessageBoxButtons(type);
  // Leaves before any answer is taken, so a call with an unknown set neither uses up the queue nor
  // appears in the record.
  if (buttons.empty()) return 0;

  MessageBoxRecord record;
  record.owner = owner;
  record.caption = caption ? caption : u"Error";
  record.text = text ? text : u"";
  record.type = type;

  // A queued answer is used up by the box it was meant for, even when it
  // does not fit; otherwise a script's later answers would shift onto the
  // wrong boxes.
  auto fits = [&](int id) {
    return std::find(buttons.begin(), buttons.end(), id) != buttons.end();
  };
  std::optional<int> answer;
  // The presenter is asked before the queue, and a queued answer stays put when the presenter
  // gives one. With a console set, neither is consulted and the first button is the result.
  if (state.presenter && !state.console) answer = state.presenter(record);
  if (!answer && !state.console && !state.answers.empty()) {
    answer = state.answers.front();
    state.answers.pop_front();
  }
  // For MB_YESNO a queued IDCANCEL does not fit, so the answer is IDYES.
  record.answer = answer && fits(*answer) ? *answer : buttons.front();

  if (state.console) *state.console << FormatMessageBoxLine(record) << '\n';
  state.shown.push_back(record);
  // The observer gets the local record, not the stored one, so it may clear the list or open
  // another box without losing what it was handed.
  if (state.observer) state.observer(record);
  return record.answer;
}
