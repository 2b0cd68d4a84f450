#include "model/string_ids.h"
#include "model/strings.h"

namespace {

constexpr PmString kEnglish[] = {
    {IDS_FILE_NOT_FOUND, u"File not found:"},
    {IDS_NOT_UNICODE, u"The file is empty or not in unicode format:\n"},
    {IDS_PARSER_ERROR, u"IniParser - Error"},
    {IDS_UNKNOWN_SECTION, u"IniParser - Ignoring unknown section:"},
    {IDS_SYNTAX_ERROR, u"IniParser - Ignoring error:"},
    {IDS_UNKNOWN_KEY, u"InitParser - Ignoring unknown attribute:"},
    {IDS_SECTIONLESS_KEY, u"IniParser - Ignoring sectionless attribute:"},
    {IDS_LINE_FORMAT, u"Line %u:\n\"%s\""},
};

}  // namespace

std::span<const PmString> EnglishParserStrings() { return kEnglish; }
