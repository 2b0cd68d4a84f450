// Identifiers of the plug-in library's own texts, 107 to 113: the context
// menu, the About box and the empty header strip. The Today plug-in page's,
// the configuration reader's and the items' texts join them in the module's
// string table (Pelmora.rc).
#pragma once

#define IDS_MENU_SETTINGS 107
#define IDS_MENU_RELOAD 108
#define IDS_MENU_MINIMIZE 109
#define IDS_MENU_ABOUT 110
#define IDS_ABOUT_TEXT 111
#define IDS_ABOUT_CAPTION 112
#define IDS_NO_CONTENT 113
