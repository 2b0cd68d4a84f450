#include "config/config_strings.h"

#include "config/editor_strings.h"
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
    {IDS_REPLACE_UNREAD,
     TEXT("%s could not be read when the configuration started, so its tabs and settings "
          "are not shown here.\n\nReplace it with the configuration shown?")},
    {IDS_REPLACE_UNREAD_CAPTION, TEXT("Replace the file?")},
    {IDS_LINES_LEFT_OUT,
     TEXT("Some values are too long for a line of\n%s\nand would be left out of it (%d in "
          "all).\n\nSave without them? No returns to the configuration to shorten them.")},
    {IDS_LINES_LEFT_OUT_CAPTION, TEXT("Values too long")},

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
    {IDS_PAGE_TODAY_PLUGIN, TEXT("Today-Plugin")},
    {IDS_NO_ICON, TEXT("no icon")},
    {IDS_PAGE_TAB, TEXT("Tab")},
    {IDS_PAGE_GESTURES, TEXT("Gestures")},
    {IDS_PAGE_CHOOSE_APPLICATION, TEXT("Choose application")},
    {IDS_PAGE_TEXT, TEXT("Text")},
    {IDS_COMBINE, TEXT("Combine")},
    {IDS_REPLACE_START_TAB,
     TEXT("Another tab will already be opened on startup, do you want to open this tab on "
          "startup instead?")},
    {IDS_REPLACE_START_TAB_CAPTION, TEXT("Open on startup")},
    {IDS_SELECT_TAB, TEXT("Select the tab, you want to change, in the list.")},
    {IDS_SELECT_TAB_CAPTION, TEXT("Selection")},
    {IDS_PAGE_NEW_TAB, TEXT("New tab")},
    {IDS_DELETE_TAB, TEXT("Do you realy want to delete the whole tab?")},
    {IDS_DELETE_TAB_CAPTION, TEXT("Delete tab?")},
    {IDS_COMBINE_TAB, TEXT("Do you want to transform the tab into a combined tab?")},
    {IDS_TRANSFORM_CAPTION, TEXT("Transform?")},
    {IDS_ALREADY_COMBINED, TEXT("The tab is already a combined tab.")},
    {IDS_ALREADY_COMBINED_CAPTION, TEXT("Already combined")},
    {IDS_UNHINGE, TEXT("Unhinge")},
    {IDS_MANAGE_COMBINED_TABS, TEXT("Manage combined tabs")},
    {IDS_UNHINGE_TAB, TEXT("Do you want to unhinge the selected tab from the combination?")},
    {IDS_INVALID_ICON, TEXT("invalid icon")},
    {IDS_PAGE_ICON_XP, TEXT("XP-Icon")},
    {IDS_PAGE_SEPARATOR, TEXT("Seperator")},
    {IDS_PAGE_ICON, TEXT("Icon")},
    {IDS_PAGE_MARGIN, TEXT("Margin")},
    {IDS_NO_BACKGROUND, TEXT("no\r\nbackground")},
    {IDS_PAGE_NEW_ITEM, TEXT("Select a new item:")},
    {IDS_ITEM_NOT_SUPPORTED, TEXT("The type of the new item is not supported, yet.")},
    {IDS_ITEM_NOT_SUPPORTED_CAPTION, TEXT("Not supported")},
    {IDS_DELETE_ITEM, TEXT("Do you realy want to delete the item?")},
    {IDS_DELETE_ITEM_CAPTION, TEXT("Delete item?")},
    {IDS_ALIGN_LEFT, TEXT("Left")},
    {IDS_ALIGN_CENTER, TEXT("Center")},
    {IDS_ALIGN_RIGHT, TEXT("Right")},
    {IDS_PAGE_ITEMS, TEXT("Items")},
    {IDS_PAGE_COMMAND, TEXT("Command")},
    {IDS_PAGE_BATTERY, TEXT("Battery")},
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
