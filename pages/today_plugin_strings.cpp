/*
 * Pairs each text identifier of a Today plug-in page with its English text and hands out a view of
 * the static table, without copying it.
 */
#include "pages/today_plugin_strings.h"

namespace {

constexpr PmString kTodayPlugInStrings[] = {
    {IDS_NO_ENTRYPOINT, u"Entrypoint doesn't exist."},
    {IDS_DLL_NOT_LOADED, u"DLL couldn't be loaded."},
    {IDS_NO_PLUGIN, u"No plugin selected."},
    {IDS_PLUGIN_ACTIVE, u"The plugin is already active."},
    {IDS_NO_DLL_PATH, u"No path to DLL found."},
    {IDS_PLUGIN_INIT_FAILED, u"Error during plugin initialisation."},
};

}  // namespace

std::span<const PmString> TodayPlugInStrings() { return kTodayPlugInStrings; }
