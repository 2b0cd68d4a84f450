#include "config/config_strings.h"

#include "model/string_module.h"

namespace {

// One row per text, by identifier. Rows may be added anywhere; an
// identifier appears once.
constexpr PmString kConfigStrings[] = {
    // Main dialog.
    {IDS_QUIT_QUESTION,
     TEXT("No changes will be saved, do you want to quit the configuration anyway?")},
    {IDS_QUIT_CAPTION, TEXT("Quit without saving?")},
    {IDS_TAB_TABS, TEXT("Tabs")},
    {IDS_TAB_DISPLAY, TEXT("Display")},
    {IDS_TAB_ANIMATION, TEXT("Animation")},
    {IDS_TAB_HEADERS, TEXT("Headers")},
    {IDS_TAB_BEHAVIOR, TEXT("Behavior")},
    {IDS_TAB_FONT, TEXT("Font")},
    {IDS_TAB_ICON_OPTIONS, TEXT("XP-Icon options")},
    {IDS_SAVE_FAILED,
     TEXT("The configuration could not be saved to\n%s:\n%s.\n\nYour changes are kept: "
          "press OK to try again, or Cancel to quit without saving.")},
    {IDS_SAVE_FAILED_CAPTION, TEXT("Not saved")},
    {IDS_REASON_ACCESS_DENIED, TEXT("access denied")},
    {IDS_REASON_NO_FOLDER, TEXT("the folder does not exist")},
    {IDS_REASON_DISK_FULL, TEXT("the storage is full")},
    {IDS_REASON_IN_USE, TEXT("the file is in use")},
    {IDS_REASON_WRITE_FAULT, TEXT("writing to the storage failed")},
    {IDS_REASON_OTHER, TEXT("error %u")},
    {IDS_REASON_PATH_TOO_LONG, TEXT("the path is too long")},

    // Settings pages.
    {IDS_TOP, TEXT("top")},
    {IDS_BOTTOM, TEXT("bottom")},
    {IDS_ICON_INVALID, TEXT("XP-Icon\r\ninvalid")},
    {IDS_DEFAULT_SELECTION, TEXT("default\r\nselection")},
    {IDS_ACCELERATION_NONE, TEXT("none")},
    {IDS_SPEED_UP, TEXT("speed up")},
    {IDS_SLOW_DOWN, TEXT("slow down")},
    {IDS_INTUITIVE, TEXT("intuitive")},
    {IDS_LOGICAL, TEXT("logical")},
    {IDS_SELECT_PREVIEW_ICON, TEXT("Select an icon\r\nfor preview.")},
    {IDS_ANIMATION_NONE, TEXT("-None-")},
    {IDS_ANIMATION_BLEND, TEXT("Blend")},
    {IDS_ANIMATION_SLIDE, TEXT("Slide")},
    {IDS_ANIMATION_CUBE, TEXT("Cube")},
    {IDS_ANIMATION_TURN, TEXT("Turn")},
    {IDS_ANIMATION_STRIPES, TEXT("Stripes")},
    {IDS_COLORIZE_FIRST + 0, TEXT("don't colorize")},
    {IDS_COLORIZE_FIRST + 1, TEXT("color: 0, blurring: 2")},
    {IDS_COLORIZE_FIRST + 2, TEXT("color: 0, blurring: 4")},
    {IDS_COLORIZE_FIRST + 3, TEXT("color: 1, blurring: 0")},
    {IDS_COLORIZE_FIRST + 4, TEXT("color: 1, blurring: 3")},
    {IDS_COLORIZE_FIRST + 5, TEXT("color: 2, blurring: 0")},
    {IDS_COLORIZE_FIRST + 6, TEXT("color: 2, blurring: 2")},
    {IDS_COLORIZE_FIRST + 7, TEXT("color: 4, blurring: 0")},
    {IDS_BLUR_FIRST + 0, TEXT("none")},
    {IDS_BLUR_FIRST + 1, TEXT("low")},
    {IDS_BLUR_FIRST + 2, TEXT("medium")},
    {IDS_BLUR_FIRST + 3, TEXT("high")},
    {IDS_BLUR_FIRST + 4, TEXT("very high")},
    {IDS_TRANSPARENCY_HELP,
     TEXT("The transparency can be adjusted under 'Display' -> 'Transparency (minimized)'.")},
    {IDS_TRANSPARENCY_CAPTION, TEXT("Transparency")},
    {IDS_COLOR_HELP, TEXT("The color can be adjusted under 'Headers' -> 'Background'.")},
    {IDS_COLOR_CAPTION, TEXT("Color")},

    // "Open file..." picker.
    {IDS_SELECT_FILE, TEXT("Select a file.")},
    {IDS_ERROR, TEXT("Error")},
    {IDS_PATH_TOO_LONG, TEXT("The path is too long.")},

    // Tab management and the editors.
};

}  // namespace

std::span<const PmString> ConfigStrings() { return kConfigStrings; }

const WCHAR* ConfigString(UINT id) {
  // With no buffer the loader hands out the table's own text.
  const WCHAR* text = nullptr;
  if (LoadString(StringModule(), id, reinterpret_cast<LPWSTR>(&text), 0) == 0 || text == nullptr) {
    return TEXT("");
  }
  return text;
}
