// Inside the shell area: how a named file is found and what kind it is, and
// the file formats behind the icons.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"
#include "platform/shell/host.h"

namespace platform::shell {

struct ResolvedFile {
  DWORD error = 0;  // ERROR_SUCCESS, ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND
  std::u16string path;
  host::ShellStartKind kind = host::ShellStartKind::Document;
};

// A name without a folder is looked for in `directory`, then in \Windows; a
// name without an extension also with .exe added.
std::vector<std::u16string> Candidates(const std::u16string& name, const std::u16string& directory);
// The first of the candidates that exists.
ResolvedFile ResolveFile(const std::u16string& name, const std::u16string& directory);

// Folder, program (.exe), shortcut (.lnk) or document, by name alone.
host::ShellStartKind KindByName(std::u16string_view name);

// A shortcut's text (UTF-16 with a byte-order mark, or UTF-8).
std::u16string ReadShortcutFile(const std::u16string& path);
std::u16string DecodeShortcutBytes(std::string_view bytes);

// Shortcuts to shortcuts are followed this deep; a loop of them fails.
inline constexpr int kMaxShortcutDepth = 8;

std::optional<std::string> ReadDeviceFile(const std::u16string& path, std::size_t limit);
std::optional<host::StandInProgram> ReadStandInProgram(const std::u16string& path);

// One image of an .ico file as top-down 0xAARRGGBB pixels.
struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<DWORD> pixels;
};

// The images of an .ico file that can be read: 32-bit ones (their alpha, or
// the mask when every alpha is 0) and 24-bit ones with their mask. Nothing
// outside the bytes is read, whatever the directory claims.
std::vector<IconImage> ReadIconImages(std::string_view bytes);

// The image best suited to `size`: that size exactly, else the smallest
// larger one, else the largest; null for none.
const IconImage* PickIconImage(const std::vector<IconImage>& images, int size);

// The shell's own picture of a kind, size x size, top-down 0xAARRGGBB.
std::vector<DWORD> DrawTypeIcon(host::ShellStartKind kind, int size);

}  // namespace platform::shell
