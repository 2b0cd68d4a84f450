// The plug-in library's own texts (the configuration reader's, the items'
// and the Today plug-in page's texts join them in the module's string table).
#pragma once

#include <span>

#include "platform/modules/exports.h"

inline constexpr UINT IDS_MENU_SETTINGS = 107;
inline constexpr UINT IDS_MENU_RELOAD = 108;
inline constexpr UINT IDS_MENU_MINIMIZE = 109;
inline constexpr UINT IDS_MENU_ABOUT = 110;
inline constexpr UINT IDS_ABOUT_TEXT = 111;
inline constexpr UINT IDS_ABOUT_CAPTION = 112;
inline constexpr UINT IDS_NO_CONTENT = 113;

// 107 to 113: the context menu, the About box and the empty header strip.
std::span<const PmString> PluginStrings();
