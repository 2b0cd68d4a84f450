// The whole Pelmora.ini as the configuration program saves it on OK, and as
// pelmora-lint --format prints it: one code for both.
#pragma once

#include "model/ini_writer.h"
#include "model/karvel_data.h"
#include "model/settings_writer.h"

// [Settings], the two icon attribute sections, then every page in list
// order, each starting with empty lines of its own. False when the writer is
// not open; a line the format cannot hold is left out as the writer leaves
// out any such line.
bool WriteConfiguration(IniWriter& writer, const KarvelData& model,
                        const SettingsWriteOptions& options);

// The options to save a model just read with, when nothing was edited:
// colours the file did not set stay at "Default", and a SelectionIcon the
// file named relatively is named relative to `programFolder` (where the
// saved file is read from again). `selectionIcon` (kPathCapacity
// characters) receives that name and must outlive the options.
SettingsWriteOptions OptionsAsRead(const KarvelData& model, const WCHAR* programFolder,
                                   WCHAR* selectionIcon);
