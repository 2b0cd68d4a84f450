#include "model/string_ids.h"
#include "model/strings.h"

namespace {

// The plug-in's own spelling, "InitParser" included: people who edit the
// file search for these exact captions.
constexpr PmString kGerman[] = {
    {IDS_FILE_NOT_FOUND, u"Datei nicht gefunden:"},
    {IDS_NOT_UNICODE, u"Die Datei ist leer oder nicht im Unicode Format:\n"},
    {IDS_PARSER_ERROR, u"IniParser - Fehler"},
    {IDS_UNKNOWN_SECTION, u"IniParser - Ignoriere unbekannte Sektion:"},
    {IDS_SYNTAX_ERROR, u"IniParser - Ignoriere Fehler:"},
    {IDS_UNKNOWN_KEY, u"InitParser - Ignoriere unbekanntes Attribut:"},
    {IDS_SECTIONLESS_KEY, u"IniParser - Ignoriere sektionsloses Attribut:"},
    {IDS_LINE_FORMAT, u"Zeile %u:\n\"%s\""},
};

}  // namespace

std::span<const PmString> GermanParserStrings() { return kGerman; }
