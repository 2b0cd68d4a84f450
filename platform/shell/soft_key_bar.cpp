// The shell's soft-key bar.
#include "platform/shell/soft_key_link.h"

namespace platform::shell {

HWND TopmostSoftKeyBar() { return nullptr; }

}  // namespace platform::shell
