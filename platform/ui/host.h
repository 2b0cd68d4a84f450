// Host-side controls of message boxes. Not device API.
//
// By default a box is answered from a queue that a test or script fills;
// with nothing queued, or with an answer that is not one of the box's
// buttons, the box's first button is taken. The console variant prints each
// box as one line and takes the first button. A presenter (the desktop back
// end) may take over showing and answering. Every box is recorded.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace platform::host {

struct MessageBoxRecord {
  HWND owner = nullptr;
  std::u16string caption;  // null caption: "Error", as on the device
  std::u16string text;
  UINT type = 0;
  int answer = 0;
};

// The buttons a box type shows, first to last (empty for an unknown type).
std::vector<int> MessageBoxButtons(UINT type);
// "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"; empty otherwise.
std::string_view MessageBoxButtonName(int id);
// The identifier for a button word, case-insensitive ("yes" -> IDYES).
std::optional<int> MessageBoxButtonFromName(std::string_view name);

void QueueMessageBoxAnswer(int id);
void ClearMessageBoxAnswers();
std::size_t PendingMessageBoxAnswers();

// Every box shown since the last clear, oldest first.
const std::vector<MessageBoxRecord>& MessageBoxes();
void ClearMessageBoxes();

// Called after each box is answered (null removes it).
void SetMessageBoxObserver(std::function<void(const MessageBoxRecord&)> observer);

// The console variant: each box becomes FormatMessageBoxLine(record)
// followed by a line break on `out` (null returns to the answer queue).
void SetMessageBoxConsole(std::ostream* out);
// `CAPTION TEXT` in UTF-8, every line break inside the text (CR LF, LF or
// CR) printed as one blank.
std::string FormatMessageBoxLine(const MessageBoxRecord& record);

// A back end that shows boxes itself: gets the box (answer still 0) and
// returns the chosen button, or nothing to leave the box to the queue.
using MessageBoxPresenter = std::function<std::optional<int>(const MessageBoxRecord&)>;
void SetMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace platform::host
