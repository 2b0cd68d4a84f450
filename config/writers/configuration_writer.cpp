/*
 * Puts a model into an open IniWriter section by section, and derives the options for saving a
 * model unedited, which WriteConfiguration then takes.
 */
#include "config/writers/configuration_writer.h"

#include "config/writers/page_writer.h"
#include "config/writers/relative_path.h"

bool WriteConfiguration(IniWriter& writer, const KarvelData& model,
                        const SettingsWriteOptions& options) {
  if (!writer.IsOpen()) return false;
  WriteSettingsSection(writer, model, options);
  WriteIconAttributeSections(writer, model);
  for (const auto& loadable : model.Pages()) {
    // An entry for which AsTitlePage answers null is passed over without a line.
    if (const TitlePage* page = loadable->AsTitlePage()) {
      WritePage(writer, *page);
    }
  }
  return true;
}

SettingsWriteOptions OptionsAsRead(const KarvelData& model, const WCHAR* programFolder,
                                   WCHAR* selectionIcon) {
  SettingsWriteOptions options;
  for (int i = 0; i < kColorCount; ++i) options.colorIsDefault[i] = !model.ColorGiven(i);
  // Leaves an empty string in the caller's buffer when the branch below is not taken.
  selectionIcon[0] = 0;
  if (model.SelectionIconPath() && model.SelectionIconRelative()) {
    MakeRelativePath(programFolder, model.SelectionIconPath(), selectionIcon);
    options.selectionIcon = selectionIcon;
  }
  return options;
}
