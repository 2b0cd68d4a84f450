#include "platform/ui/commdlg_error.h"

#include "platform/ui/commdlg.h"

namespace {

// One user-interface thread: one code, as the device keeps one per thread.
DWORD lastCommDlgError = 0;

}  // namespace

namespace platform::ui {

void SetCommDlgError(DWORD code) { lastCommDlgError = code; }

}  // namespace platform::ui

DWORD CommDlgExtendedError() { return lastCommDlgError; }
