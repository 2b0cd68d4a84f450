// The pages of a loaded model as the plug-in would show them, in plain text
// for people who edit Pelmora.ini (pelmora-lint --dump).
#pragma once

#include <ostream>

#include "model/karvel_data.h"

// One line per page, then one indented line per item of a command field:
//
//   page 1: IconField "Tools" (start page)
//     IconXPButton file "\Windows\pword.exe"
//     TextIconXPButton text "Contacts" file "ctlpnl.exe" parameters "cplmain.cpl 16 1"
//     Separator text "Games"
//     Distance
//   page 2: MultiPage "Mail"
//     sub-page 1: IconField
//       IconXPButton file "\Windows\tmail.exe"
//     sub-page 2: TodayPlugIn plugin ""Messaging""
//   page 3: TodayPlugIn error "No path to DLL found."
//
// Texts are UTF-8 in double quotes; `parameters ""` is an empty parameter
// string, which differs from none. Call after the model's PreparePages,
// as the controller does after a load: items that cannot be shown are gone
// then.
void DumpPages(const KarvelData& model, std::ostream& out);
