// The configuration reader's texts as string-table entries, for the module
// that declares its table (PM_STRING_TABLE) or registers it for a stand-in
// instance. Each array covers the identifiers of string_ids.h.
#pragma once

#include <span>

#include "platform/modules/exports.h"

std::span<const PmString> GermanParserStrings();   // the plug-in's language
std::span<const PmString> EnglishParserStrings();  // the configuration program's
