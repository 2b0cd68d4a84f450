// The written form of the sections the settings model owns: [Settings] and
// the two icon attribute sections. Keys whose value is the reader's default
// are left out, so a later change of a default reaches files that never
// chose otherwise.
#pragma once

#include "model/ini_writer.h"
#include "model/karvel_data.h"

struct SettingsWriteOptions {
  // A colour still at "Default" is left out: the plug-in then takes the
  // Today screen's colour at every load.
  bool colorIsDefault[kColorCount] = {true, true, true, true, true};
  // The SelectionIcon value as it is to appear in the file (the program
  // writes a name that was relative as relative again); null writes the
  // model's resolved path.
  const WCHAR* selectionIcon = nullptr;
};

// [Settings], written first so that every later section is read with the
// header height and icon sizes already in force.
void WriteSettingsSection(IniWriter& writer, const KarvelData& model,
                          const SettingsWriteOptions& options);
// An empty line and [NormalIconAttributes], an empty line and
// [PushedIconAttributes].
void WriteIconAttributeSections(IniWriter& writer, const KarvelData& model);

// The largest integer whose square is at most `square` (read as unsigned).
std::int32_t SquareRoot(std::int32_t square);
