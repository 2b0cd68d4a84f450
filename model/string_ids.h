// Identifiers of the configuration reader's texts in a module's string
// table. The plug-in's table holds them in German, the configuration
// program's in English (strings_de.cpp, strings_en.cpp).
#pragma once

#include "platform/base/types.h"

inline constexpr UINT IDS_FILE_NOT_FOUND = 156;   // caption; the box text is the path
inline constexpr UINT IDS_NOT_UNICODE = 157;      // text, the path follows directly
inline constexpr UINT IDS_PARSER_ERROR = 158;     // caption of IDS_NOT_UNICODE
inline constexpr UINT IDS_UNKNOWN_SECTION = 159;  // caption of a line box
inline constexpr UINT IDS_SYNTAX_ERROR = 160;     // caption of a line box
inline constexpr UINT IDS_UNKNOWN_KEY = 161;      // caption of a line box
inline constexpr UINT IDS_SECTIONLESS_KEY = 162;  // caption of a line box
inline constexpr UINT IDS_LINE_FORMAT = 163;      // text of every line box: %u, %s
