// Identifiers of the texts a Today plug-in page shows in place of the hosted
// window, for C++ and for the resource script (today_plugin_strings.rc),
// which the plug-in's module includes.
#pragma once

#define IDS_NO_ENTRYPOINT 101
#define IDS_DLL_NOT_LOADED 102
#define IDS_NO_PLUGIN 103
#define IDS_PLUGIN_ACTIVE 104
#define IDS_NO_DLL_PATH 105
#define IDS_PLUGIN_INIT_FAILED 106
