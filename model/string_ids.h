// Identifiers of the configuration reader's texts in a module's string
// table. The plug-in's table holds them in German, the configuration
// program's in English (strings_de.cpp, strings_en.cpp).
#pragma once

#define IDS_FILE_NOT_FOUND 156   // caption; the box text is the path
#define IDS_NOT_UNICODE 157      // text, the path follows directly
#define IDS_PARSER_ERROR 158     // caption of IDS_NOT_UNICODE
#define IDS_UNKNOWN_SECTION 159  // caption of a line box
#define IDS_SYNTAX_ERROR 160     // caption of a line box
#define IDS_UNKNOWN_KEY 161      // caption of a line box
#define IDS_SECTIONLESS_KEY 162  // caption of a line box
#define IDS_LINE_FORMAT 163      // text of every line box: %u, %s
