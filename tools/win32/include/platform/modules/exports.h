// Exports on Windows are the module's .def file's business: the loader's
// marks in product code only give the functions C names.
#pragma once
#include "pelmora_win32.h"

#define PM_EXPORT extern "C"
#define PM_EXPORT_ORDINAL(ordinal, function) \
  static_assert((ordinal) > 0 && (ordinal) <= 0xFFFF && sizeof(&(function)) != 0, "ordinal")
