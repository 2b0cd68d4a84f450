// Identifiers of the plug-in library's own texts, 101 to 113: the hosted
// Today item's reports (101 to 106), the context menu, the About box and the
// empty header strip. The configuration reader's and the items' texts join
// them in the module's string table (Pelmora.rc).
#pragma once

#define IDS_MENU_SETTINGS 107
#define IDS_MENU_RELOAD 108
#define IDS_MENU_MINIMIZE 109
#define IDS_MENU_ABOUT 110
#define IDS_ABOUT_TEXT 111
#define IDS_ABOUT_CAPTION 112
#define IDS_NO_CONTENT 113
