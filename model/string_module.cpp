/*
 * Keeps one module handle, null until SetStringModule stores one.
 */
#include "model/string_module.h"

namespace {

HINSTANCE stringModule = nullptr;

}  // namespace

void SetStringModule(HINSTANCE module) { stringModule = module; }
HINSTANCE StringModule() { return stringModule; }
