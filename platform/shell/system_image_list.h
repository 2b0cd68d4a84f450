// The shell's system image list: the icons extracted from a file, kept with
// the identity of every file they came from (the file itself, the shortcuts
// on the way, the program and its .ico) and given again while each of those
// files is unchanged, which one status call per file tells.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files/internal.h"
#include "platform/shell/shell_files.h"

namespace platform::shell {

struct ExtractedIcons {
  int largeSize = 0;  // the system sizes the images were picked for
  int smallSize = 0;
  std::optional<IconImage> large;  // none when the file has no icon of its own
  std::optional<IconImage> small;
};

// What is kept for `file` at these sizes while all its sources are
// unchanged; null otherwise.
const ExtractedIcons* FindExtractedIcons(const std::u16string& file, int largeSize, int smallSize);
// Keeps `icons` for `file` when every source is settled.
void KeepExtractedIcons(const std::u16string& file, ExtractedIcons icons,
                        std::vector<files::FileIdentity> sources);

}  // namespace platform::shell
