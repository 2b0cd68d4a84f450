// Identifiers of the configuration program's own texts, for C++ and for the
// resource scripts (config_strings.rc).
#pragma once

// Main dialog, its quit question and the captions of the main tabs.
#define IDS_QUIT_QUESTION 335
#define IDS_QUIT_CAPTION 336
#define IDS_TAB_TABS 337
#define IDS_TAB_DISPLAY 338
#define IDS_TAB_ANIMATION 339
#define IDS_TAB_HEADERS 340
#define IDS_TAB_BEHAVIOR 341
#define IDS_TAB_FONT 342
#define IDS_TAB_ICON_OPTIONS 343

// A save that did not reach the file.
#define IDS_SAVE_FAILED 385  // %s the file, %s the reason
#define IDS_SAVE_FAILED_CAPTION 386
#define IDS_REASON_ACCESS_DENIED 387
#define IDS_REASON_NO_FOLDER 388
#define IDS_REASON_DISK_FULL 389
#define IDS_REASON_IN_USE 390
#define IDS_REASON_WRITE_FAULT 391
#define IDS_REASON_OTHER 392  // %lu the error code
#define IDS_REASON_PATH_TOO_LONG 393
// OK over a file that could not be read at the start.
#define IDS_REPLACE_UNREAD 400  // %s the file
#define IDS_REPLACE_UNREAD_CAPTION 401
// Values too long for a line of the file.
#define IDS_LINES_LEFT_OUT 402  // %s the file, %d how many
#define IDS_LINES_LEFT_OUT_CAPTION 403

// Settings pages.
#define IDS_TOP 318
#define IDS_BOTTOM 319
#define IDS_ICON_INVALID 320
#define IDS_DEFAULT_SELECTION 321
#define IDS_ACCELERATION_NONE 322
#define IDS_SPEED_UP 323
#define IDS_SLOW_DOWN 324
#define IDS_INTUITIVE 325
#define IDS_LOGICAL 326
#define IDS_SELECT_PREVIEW_ICON 327
#define IDS_ANIMATION_NONE 329
#define IDS_ANIMATION_BLEND 330
#define IDS_ANIMATION_SLIDE 331
#define IDS_ANIMATION_CUBE 332
#define IDS_ANIMATION_TURN 333
#define IDS_ANIMATION_STRIPES 334
#define IDS_COLORIZE_FIRST 368  // eight entries, 368 to 375
#define IDS_BLUR_FIRST 376      // five entries, 376 to 380
#define IDS_TRANSPARENCY_HELP 381
#define IDS_TRANSPARENCY_CAPTION 382
#define IDS_COLOR_HELP 383
#define IDS_COLOR_CAPTION 384

// "Open file..." picker.
#define IDS_SELECT_FILE 352
#define IDS_ERROR 353
#define IDS_PATH_TOO_LONG 394
