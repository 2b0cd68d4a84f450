// String identifiers of the tab and item editors (the table's rows are in
// config_strings.cpp, in a block of their own).
#pragma once

#include "platform/base/types.h"

// Tab editors.
inline constexpr UINT IDS_PAGE_TODAY_PLUGIN = 300;
inline constexpr UINT IDS_NO_ICON = 301;
inline constexpr UINT IDS_PAGE_TAB = 302;
inline constexpr UINT IDS_PAGE_GESTURES = 303;
inline constexpr UINT IDS_PAGE_CHOOSE_APPLICATION = 304;
inline constexpr UINT IDS_PAGE_TEXT = 305;
inline constexpr UINT IDS_COMBINE = 306;
inline constexpr UINT IDS_REPLACE_START_TAB = 307;
// AskUser looks up text and caption separately, so a question takes two identifiers.
inline constexpr UINT IDS_REPLACE_START_TAB_CAPTION = 308;
inline constexpr UINT IDS_SELECT_TAB = 309;
inline constexpr UINT IDS_SELECT_TAB_CAPTION = 310;
inline constexpr UINT IDS_PAGE_NEW_TAB = 311;
inline constexpr UINT IDS_DELETE_TAB = 312;
inline constexpr UINT IDS_DELETE_TAB_CAPTION = 313;
inline constexpr UINT IDS_COMBINE_TAB = 314;
inline constexpr UINT IDS_TRANSFORM_CAPTION = 315;
inline constexpr UINT IDS_ALREADY_COMBINED = 316;
inline constexpr UINT IDS_ALREADY_COMBINED_CAPTION = 317;
// The numbers jump from 317 to 345 here. From this line on, an identifier's place in the list is
// no longer its number less 300: this one is the nineteenth, not the forty-sixth.
inline constexpr UINT IDS_UNHINGE = 345;
inline constexpr UINT IDS_MANAGE_COMBINED_TABS = 346;
inline constexpr UINT IDS_UNHINGE_TAB = 347;

// Item editors.
inline constexpr UINT IDS_INVALID_ICON = 348;
inline constexpr UINT IDS_PAGE_ICON_XP = 349;
inline constexpr UINT IDS_PAGE_SEPARATOR = 350;
inline constexpr UINT IDS_PAGE_ICON = 351;
// 352 and 353 are left out of this list, as is 356 below. Look through the whole string table
// before giving one of them to a new string.
inline constexpr UINT IDS_PAGE_MARGIN = 354;
inline constexpr UINT IDS_NO_BACKGROUND = 355;
inline constexpr UINT IDS_PAGE_NEW_ITEM = 357;
inline constexpr UINT IDS_ITEM_NOT_SUPPORTED = 358;
inline constexpr UINT IDS_ITEM_NOT_SUPPORTED_CAPTION = 359;
inline constexpr UINT IDS_DELETE_ITEM = 360;
inline constexpr UINT IDS_DELETE_ITEM_CAPTION = 361;
// This and the next two label the alignment list of the "Display" page, where kAlignments pairs
// each with a value of its own, kAlignLeft for this one.
inline constexpr UINT IDS_ALIGN_LEFT = 362;
inline constexpr UINT IDS_ALIGN_CENTER = 363;
inline constexpr UINT IDS_ALIGN_RIGHT = 364;
inline constexpr UINT IDS_PAGE_ITEMS = 365;
inline constexpr UINT IDS_PAGE_COMMAND = 366;
inline constexpr UINT IDS_PAGE_BATTERY = 367;
