// The texts a Today plug-in page shows in place of the hosted window, in the
// plug-in's string table.
#pragma once

#include <span>

#include "platform/modules/exports.h"

inline constexpr UINT IDS_NO_ENTRYPOINT = 101;
inline constexpr UINT IDS_DLL_NOT_LOADED = 102;
inline constexpr UINT IDS_NO_PLUGIN = 103;
inline constexpr UINT IDS_PLUGIN_ACTIVE = 104;
inline constexpr UINT IDS_NO_DLL_PATH = 105;
inline constexpr UINT IDS_PLUGIN_INIT_FAILED = 106;

// The entries for the plug-in's table, beside its own.
std::span<const PmString> TodayPlugInStrings();
