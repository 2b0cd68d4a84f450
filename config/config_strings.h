// The configuration program's texts: identifiers of its string table and
// the table itself. The module's table joins these with the items' and the
// configuration reader's English texts (150 to 163).
#pragma once

#include <span>

#include "platform/modules/exports.h"

// Main dialog, its quit question and the captions of the main tabs.
inline constexpr UINT IDS_QUIT_QUESTION = 335;
inline constexpr UINT IDS_QUIT_CAPTION = 336;
inline constexpr UINT IDS_TAB_TABS = 337;
inline constexpr UINT IDS_TAB_DISPLAY = 338;
inline constexpr UINT IDS_TAB_ANIMATION = 339;
inline constexpr UINT IDS_TAB_HEADERS = 340;
inline constexpr UINT IDS_TAB_BEHAVIOR = 341;
inline constexpr UINT IDS_TAB_FONT = 342;
inline constexpr UINT IDS_TAB_ICON_OPTIONS = 343;

// A save that did not reach the file.
inline constexpr UINT IDS_SAVE_FAILED = 385;  // %s the file, %s the reason
inline constexpr UINT IDS_SAVE_FAILED_CAPTION = 386;
inline constexpr UINT IDS_REASON_ACCESS_DENIED = 387;
inline constexpr UINT IDS_REASON_NO_FOLDER = 388;
inline constexpr UINT IDS_REASON_DISK_FULL = 389;
inline constexpr UINT IDS_REASON_IN_USE = 390;
inline constexpr UINT IDS_REASON_WRITE_FAULT = 391;
inline constexpr UINT IDS_REASON_OTHER = 392;  // %u the error code
inline constexpr UINT IDS_REASON_PATH_TOO_LONG = 393;
// OK over a file that could not be read at the start.
inline constexpr UINT IDS_REPLACE_UNREAD = 400;  // %s the file
inline constexpr UINT IDS_REPLACE_UNREAD_CAPTION = 401;
// Values too long for a line of the file.
inline constexpr UINT IDS_LINES_LEFT_OUT = 402;  // %s the file, %d how many
inline constexpr UINT IDS_LINES_LEFT_OUT_CAPTION = 403;

// Settings pages.
inline constexpr UINT IDS_TOP = 318;
inline constexpr UINT IDS_BOTTOM = 319;
inline constexpr UINT IDS_ICON_INVALID = 320;
inline constexpr UINT IDS_DEFAULT_SELECTION = 321;
inline constexpr UINT IDS_ACCELERATION_NONE = 322;
inline constexpr UINT IDS_SPEED_UP = 323;
inline constexpr UINT IDS_SLOW_DOWN = 324;
inline constexpr UINT IDS_INTUITIVE = 325;
inline constexpr UINT IDS_LOGICAL = 326;
inline constexpr UINT IDS_SELECT_PREVIEW_ICON = 327;
inline constexpr UINT IDS_ANIMATION_NONE = 329;
inline constexpr UINT IDS_ANIMATION_BLEND = 330;
inline constexpr UINT IDS_ANIMATION_SLIDE = 331;
inline constexpr UINT IDS_ANIMATION_CUBE = 332;
inline constexpr UINT IDS_ANIMATION_TURN = 333;
inline constexpr UINT IDS_ANIMATION_STRIPES = 334;
inline constexpr UINT IDS_COLORIZE_FIRST = 368;  // eight entries, 368 to 375
inline constexpr UINT IDS_BLUR_FIRST = 376;      // five entries, 376 to 380
inline constexpr UINT IDS_TRANSPARENCY_HELP = 381;
inline constexpr UINT IDS_TRANSPARENCY_CAPTION = 382;
inline constexpr UINT IDS_COLOR_HELP = 383;
inline constexpr UINT IDS_COLOR_CAPTION = 384;

// "Open file..." picker.
inline constexpr UINT IDS_SELECT_FILE = 352;
inline constexpr UINT IDS_ERROR = 353;
inline constexpr UINT IDS_PATH_TOO_LONG = 394;

std::span<const PmString> ConfigStrings();

// The text of `id` in the program's string table (the string module's), or
// an empty text. Lives as long as the module.
const WCHAR* ConfigString(UINT id);
