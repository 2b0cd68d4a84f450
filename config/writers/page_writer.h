// The written form of the tabs: each page's creating section with its keys,
// its [Page] section, and what it holds (items, sub-pages), leaving out what
// a new page of its kind already has, so that reading it back gives the
// same page.
#pragma once

#include "model/ini_writer.h"
#include "pages/command_field.h"
#include "pages/multi_page.h"
#include "pages/title_page.h"
#include "pages/today_plugin_page.h"

// The whole page, starting with empty lines of its own, as the kind it was
// made as; a page whose class does not fit its kind writes nothing.
void WritePage(IniWriter& writer, const TitlePage& page);

// An empty line, [Page] and the keys every page has.
void WritePageSection(IniWriter& writer, const TitlePage& page);

// Two empty lines, [IconField] with its keys, [Page], then every item.
void WriteCommandField(IniWriter& writer, const CommandField& field);
// Two empty lines, [TodayPlugIn] with its keys, then [Page].
void WriteTodayPlugInPage(IniWriter& writer, const TodayPlugInPage& page);
// Three empty lines, [MultiPage] with Count, [Page], then every sub-page as
// a page of its own kind. Count is the number of sub-pages: the file must
// hand exactly these to the combined page.
void WriteMultiPage(IniWriter& writer, const MultiPage& page);
