// The base area is header-only; this unit keeps the shared library non-empty
// while the other areas grow.
#include "platform/base/types.h"
