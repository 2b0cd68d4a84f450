#include "model/string_ids.h"
#include "model/strings.h"

namespace {

// The plug-in's own spelling, "InitParser" included: people who edit the
// file search for these exact captions.
constexpr PmString kGerman[] = {
    {IDS_FILE_NOT_FOUND, TEXT("Datei nicht gefunden:")},
    {IDS_NOT_UNICODE, TEXT("Die Datei ist leer oder nicht im Unicode Format:\n")},
    {IDS_PARSER_ERROR, TEXT("IniParser - Fehler")},
    {IDS_UNKNOWN_SECTION, TEXT("IniParser - Ignoriere unbekannte Sektion:")},
    {IDS_SYNTAX_ERROR, TEXT("IniParser - Ignoriere Fehler:")},
    {IDS_UNKNOWN_KEY, TEXT("InitParser - Ignoriere unbekanntes Attribut:")},
    {IDS_SECTIONLESS_KEY, TEXT("IniParser - Ignoriere sektionsloses Attribut:")},
    {IDS_LINE_FORMAT, TEXT("Zeile %u:\n\"%s\"")},
};

}  // namespace

std::span<const PmString> GermanParserStrings() { return kGerman; }
