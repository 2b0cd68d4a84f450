// A Today item for the shell's protocol tests. Each registered copy reads
// its behaviour from its own registry key (under the Today items key):
//   TestHeight       the cyp it asks for at every refresh query
//   TestAccept       1: accepts the selection (WM_TODAYCUSTOM_RECEIVEDSELECTION)
//   TestNavigate     1: handles WM_TODAYCUSTOM_USERNAVIGATION itself
//   TestNoWindow     1: its entry makes no window
//   TestHoldLoop     1: follows a press in a loop of its own until the release
//   TestMenu         1: a press opens a popup menu "One" (1), "Two" (2); the
//                    chosen identifier is journaled as kTestItemMenu
// A press or release is journaled with the tick count as wParam.
// and writes every protocol message it receives to a journal the test reads
// through the module's export "TestItem_Journal".
#pragma once

#include <vector>

#include "platform/base/types.h"

struct TestItemEvent {
  char16_t name[MAX_PATH];  // the record's szName
  UINT message;             // kTestItemEntry for the entry call
  WPARAM wParam;            // the entry: the parent window
  LPARAM lParam;            // the entry: the record
};

inline constexpr UINT kTestItemEntry = 0xFFFF0001;
inline constexpr UINT kTestItemMenu = 0xFFFF0002;

using TestItemJournalFn = std::vector<TestItemEvent>* (*)();
