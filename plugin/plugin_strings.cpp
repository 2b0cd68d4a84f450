#include "plugin/plugin_strings.h"

namespace {

constexpr PmString kPluginStrings[] = {
    {IDS_MENU_SETTINGS, u"Settings..."},
    {IDS_MENU_RELOAD, u"Reload ini"},
    {IDS_MENU_MINIMIZE, u"Minimize height"},
    {IDS_MENU_ABOUT, u"About..."},
    {IDS_ABOUT_TEXT, u"A tabbed launcher for the Today screen."},
    {IDS_ABOUT_CAPTION, u"Pelmora 1.2"},
    {IDS_NO_CONTENT, u"Pelmora: no content"},
};

}  // namespace

std::span<const PmString> PluginStrings() { return kPluginStrings; }
