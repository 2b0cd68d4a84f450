// The common dialogs' failure code behind CommDlgExtendedError.
#pragma once

#include "platform/base/types.h"

namespace platform::ui {

void SetCommDlgError(DWORD code);

}  // namespace platform::ui
