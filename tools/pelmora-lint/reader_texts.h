// The texts the configuration reader and the items show, compiled from the
// product's resource scripts, for code that reads a file in its own process
// with a stand-in instance (the lint, the tests, the benchmarks):
//   platform::host::RegisterResources(instance, pm_reader_texts_de);
#pragma once

#include "platform/modules/exports.h"

extern const PmResources pm_reader_texts_de;  // the plug-in's language
extern const PmResources pm_reader_texts_en;  // the configuration program's
