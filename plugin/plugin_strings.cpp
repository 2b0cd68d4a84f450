/*
 * Holds the library's numbered texts in one constant table and hands it out as a span over static
 * storage, so callers own nothing and copy nothing.
 */
#include "plugin/plugin_strings.h"

namespace {

// Ids 101 to 106 are written out here; the rest take their numbers from the header.
constexpr PmString kPluginStrings[] = {
    {101, TEXT("Entrypoint doesn't exist.")},
    {102, TEXT("DLL couldn't be loaded.")},
    {103, TEXT("No plugin selected.")},
    {104, TEXT("The plugin is already active.")},
    {105, TEXT("No path to DLL found.")},
    {106, TEXT("Error during plugin initialisation.")},
    {IDS_MENU_SETTINGS, TEXT("Settings...")},
    {IDS_MENU_RELOAD, TEXT("Reload ini")},
    {IDS_MENU_MINIMIZE, TEXT("Minimize height")},
    {IDS_MENU_ABOUT, TEXT("About...")},
    {IDS_ABOUT_TEXT, TEXT("A tabbed launcher for the Today screen.")},
    {IDS_ABOUT_CAPTION, TEXT("Pelmora 1.2")},
    {IDS_NO_CONTENT, TEXT("Pelmora: no content")},
};

}  // namespace

std::span<const PmString> PluginStrings() { return kPluginStrings; }
