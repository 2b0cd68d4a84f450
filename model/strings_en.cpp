/*
 * Supplies the English text for each message identifier as a constant table that stays valid for
 * the whole run.
 */
#include "model/string_ids.h"
#include "model/strings.h"

namespace {

// The line format must keep %u before %s, because ReportLine passes the number first.
constexpr PmString kEnglish[] = {
    {IDS_FILE_NOT_FOUND, TEXT("File not found:")},
    {IDS_NOT_UNICODE, TEXT("The file is empty or not in unicode format:\n")},
    {IDS_PARSER_ERROR, TEXT("IniParser - Error")},
    {IDS_UNKNOWN_SECTION, TEXT("IniParser - Ignoring unknown section:")},
    {IDS_SYNTAX_ERROR, TEXT("IniParser - Ignoring error:")},
    {IDS_UNKNOWN_KEY, TEXT("InitParser - Ignoring unknown attribute:")},
    {IDS_SECTIONLESS_KEY, TEXT("IniParser - Ignoring sectionless attribute:")},
    {IDS_LINE_FORMAT, TEXT("Line %u:\n\"%s\"")},
};

}  // namespace

std::span<const PmString> EnglishParserStrings() { return kEnglish; }
