// The message boxes through which the configuration reader tells the user
// what is wrong with the file. Texts come from the string module's table.
#pragma once

#include "platform/base/types.h"

// A box about one line: the text of `captionId` as caption, the line number
// and the line in the text, OK and Cancel. False when the user chose Cancel,
// which silences the rest of that file.
bool ReportLine(UINT captionId, UINT lineNumber, const WCHAR* line);

// The file could not be opened; the box text is the path.
void ReportMissingFile(const WCHAR* path);
// The file is empty or lacks the UTF-16 byte-order mark.
void ReportNotUnicode(const WCHAR* path);
