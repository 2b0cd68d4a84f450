// The program PelmoraConfig.exe: its entry and its string table.
#include <vector>

#include "config/config_strings.h"
#include "config/karvel_config.h"
#include "config/today_windows.h"
#include "items/item_strings.h"
#include "model/string_module.h"
#include "model/strings.h"
#include "platform/modules/exports.h"

namespace {

const std::vector<PmString>& StringTable() {
  static const std::vector<PmString> table = [] {
    std::vector<PmString> all;
    for (auto part : {ConfigStrings(), EnglishItemStrings(), EnglishParserStrings()}) {
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }();
  return table;
}

}  // namespace

PM_EXPORT const PmStringTable pm_string_table = {StringTable().data(), StringTable().size()};

// The command line is not looked at, and a second instance is not looked
// for: the program is the one dialog it shows.
PM_EXPORT int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  SetStringModule(instance);
  INT_PTR result = 0;
  {
    KarvelConfig config(instance);
    config.Load(instance);
    config.AddMainPages();
    result = config.Run(nullptr);
  }
  // OK means the file is saved: the plug-in may read it now.
  if (result == IDOK) PostReloadRequest();
  return 0;
}
