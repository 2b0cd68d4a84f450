// Icons of files: a stand-in program's own icon, and the shell's pictures of
// the file types, which are drawn here rather than read from anywhere.
#include <algorithm>
#include <limits>
#include <optional>

#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/icon_pixels.h"
#include "platform/shell/shell.h"
#include "platform/shell/shell_files.h"
#include "platform/shell/system_image_list.h"
#include "platform/text/text.h"

namespace platform::shell {

namespace {

// Pictures are designed on a 16 x 16 grid and scaled to the icon size, so
// the 16- and 32-pixel versions have the same shapes.
class GridCanvas {
 public:
  explicit GridCanvas(int side) : size(side), pixels(static_cast<std::size_t>(side) * side, 0) {}

  int At(int unit) const { return unit * size / 16; }

  void Fill(int x0, int y0, int x1, int y1, DWORD color) {
    for (int y = At(y0); y < At(y1); ++y) {
      for (int x = At(x0); x < At(x1); ++x) Set(x, y, color);
    }
  }
  void Frame(int x0, int y0, int x1, int y1, DWORD color) {
    const int l = At(x0), t = At(y0), r = At(x1) - 1, b = At(y1) - 1;
    for (int x = l; x <= r; ++x) Set(x, t, color), Set(x, b, color);
    for (int y = t; y <= b; ++y) Set(l, y, color), Set(r, y, color);
  }
  void Set(int x, int y, DWORD color) {
    if (x >= 0 && y >= 0 && x < size && y < size) {
      pixels[static_cast<std::size_t>(y) * size + x] = color;
    }
  }
  std::vector<DWORD> Take() { return std::move(pixels); }

 private:
  int size;
  std::vector<DWORD> pixels;
};

constexpr DWORD kOutline = 0xFF404040;
constexpr DWORD kPaper = 0xFFFFFFFF;

void DrawDocument(GridCanvas& c) {
  c.Fill(3, 1, 13, 15, kPaper);
  c.Frame(3, 1, 13, 15, kOutline);
  c.Fill(10, 1, 13, 4, 0xFFC0C0C0);  // the folded corner
  c.Frame(10, 1, 13, 4, kOutline);
  for (int row = 6; row <= 12; row += 2) c.Fill(5, row, 11, row + 1, 0xFF808080);
}

void DrawProgram(GridCanvas& c) {
  c.Fill(1, 2, 15, 14, 0xFFE0E0E0);
  c.Fill(1, 2, 15, 5, 0xFF2050C0);  // title bar
  c.Frame(1, 2, 15, 14, kOutline);
}

void DrawFolder(GridCanvas& c) {
  c.Fill(1, 3, 7, 5, 0xFFE0B040);  // tab
  c.Fill(1, 5, 15, 14, 0xFFF0C850);
  c.Frame(1, 5, 15, 14, 0xFF8C6A14);
}

void DrawShortcut(GridCanvas& c) {
  DrawDocument(c);
  // The arrow box in the lower left corner that marks every shortcut.
  c.Fill(0, 9, 7, 16, kPaper);
  c.Frame(0, 9, 7, 16, kOutline);
  for (int i = c.At(2); i < c.At(5); ++i) c.Set(i, c.At(14) - (i - c.At(2)) - 1, 0xFF000000);
  c.Fill(3, 11, 6, 12, 0xFF000000);
  c.Fill(5, 11, 6, 14, 0xFF000000);
}

HICON IconFromImage(const IconImage* image) {
  if (image == nullptr) return nullptr;
  return gdi::CreateIconFromPixels(image->width, image->height, image->pixels.data());
}

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }

bool IsIcoFile(std::u16string_view path) {
  if (path.size() < 4) return false;
  std::u16string_view tail = path.substr(path.size() - 4);
  return tail[0] == u'.' && Lower(tail[1]) == u'i' && Lower(tail[2]) == u'c' &&
         Lower(tail[3]) == u'o';
}

// Icon files of the device are small; a larger one is not an icon. A
// stand-in program is a few short lines; a real module is not read whole.
constexpr std::size_t kIconFileLimit = std::size_t{1} << 20;
std::size_t ReadLimit(std::u16string_view path) {
  if (KindByName(path) == host::ShellStartKind::Shortcut)
    return std::numeric_limits<std::size_t>::max();
  return IsIcoFile(path) ? kIconFileLimit : 4096;
}

// The images behind a file's own icon (a stand-in program's .ico, or an .ico
// file itself; a shortcut shows the icon of what it leads to, as the Start
// menu shows it), and every file they came from. Each file is read once, its
// existence and its bytes in one go.
struct IconSource {
  std::vector<IconImage> images;
  std::vector<files::FileIdentity> sources;
  // False when the answer also rests on a name that is missing or was
  // matched by case or through a link: no identity tells that it still holds.
  bool keepable = true;
};

class IconSourceReader {
 public:
  // The file at `path` read for the lookup; false when it is not there.
  bool Read(const std::u16string& path, files::NotedRead& read, std::size_t limit) {
    read = files::ReadNotingIdentity(path, limit);
    if (read.identity) {
      source.sources.push_back(std::move(*read.identity));
    } else {
      source.keepable = false;
    }
    return read.exists;
  }

  IconSource Take(const std::u16string& file) {
    files::NotedRead read;
    if (!Read(file, read, ReadLimit(file))) return std::move(source);
    std::u16string path = file;
    host::ShellStartKind kind = KindByName(file);
    // The shortcuts on the way, to the first candidate of each target that
    // exists; a broken link, a missing target or a loop gives no icon.
    for (int depth = 0; kind == host::ShellStartKind::Shortcut; ++depth) {
      const std::optional<host::ShortcutText> link =
          host::ParseShortcutText(DecodeShortcutBytes(read.bytes.value_or("")));
      if (!link || depth == kMaxShortcutDepth) return std::move(source);
      bool found = false;
      for (const std::u16string& candidate : Candidates(link->target, u"")) {
        if (!Read(candidate, read, ReadLimit(candidate))) continue;
        path = candidate;
        kind = read.folder ? host::ShellStartKind::Folder : KindByName(candidate);
        found = true;
        break;
      }
      if (!found) return std::move(source);
    }
    if (!read.bytes) return std::move(source);
    if (!IsIcoFile(path)) {
      const std::optional<host::StandInProgram> program = host::ParseStandInProgram(*read.bytes);
      if (!program || program->iconPath.empty() || !Read(program->iconPath, read, kIconFileLimit) ||
          !read.bytes)
        return std::move(source);
    }
    source.images = ReadIconImages(*read.bytes);
    return std::move(source);
  }

 private:
  IconSource source;
};

std::optional<IconImage> Picked(const std::vector<IconImage>& images, int size) {
  const IconImage* image = PickIconImage(images, size);
  if (image == nullptr) return std::nullopt;
  return *image;
}

// The file's icons at the system sizes: from the image list while the files
// they came from are unchanged, else read and kept.
const ExtractedIcons& FileIcons(const std::u16string& file) {
  const int largeSize = GetSystemMetrics(SM_CXICON);
  const int smallSize = GetSystemMetrics(SM_CXSMICON);
  if (const ExtractedIcons* kept = FindExtractedIcons(file, largeSize, smallSize)) return *kept;
  IconSource source = IconSourceReader().Take(file);
  static ExtractedIcons read;
  read = ExtractedIcons{largeSize, smallSize, Picked(source.images, largeSize),
                        Picked(source.images, smallSize)};
  if (source.keepable) KeepExtractedIcons(file, read, std::move(source.sources));
  return read;
}

}  // namespace

std::vector<DWORD> DrawTypeIcon(host::ShellStartKind kind, int size) {
  GridCanvas canvas(size);
  switch (kind) {
    case host::ShellStartKind::Program:
      DrawProgram(canvas);
      break;
    case host::ShellStartKind::Shortcut:
      DrawShortcut(canvas);
      break;
    case host::ShellStartKind::Folder:
      DrawFolder(canvas);
      break;
    default:
      DrawDocument(canvas);
      break;
  }
  return canvas.Take();
}

}  // namespace platform::shell

UINT ExtractIconEx(LPCWSTR file, int index, HICON* large, HICON* small, UINT n) {
  using namespace platform::shell;
  if (large != nullptr) std::fill(large, large + n, nullptr);
  if (small != nullptr) std::fill(small, small + n, nullptr);
  if (file == nullptr) return 0;
  const ExtractedIcons& icons = FileIcons(file);
  // One icon per file: all sizes of one .ico belong to icon number 0.
  const UINT available = icons.large ? 1 : 0;
  if (index == -1 && large == nullptr && small == nullptr) return available;
  UINT extracted = 0;
  for (UINT i = 0; i < n; ++i) {
    if (index < 0 || static_cast<UINT>(index) + i != 0 || available == 0) continue;
    if (large != nullptr) large[i] = IconFromImage(&*icons.large);
    if (small != nullptr) small[i] = IconFromImage(&*icons.small);
    ++extracted;
  }
  return extracted;
}

DWORD_PTR SHGetFileInfo(LPCWSTR path, DWORD fileAttributes, SHFILEINFO* psfi, UINT cbFileInfo,
                        UINT flags) {
  using platform::host::ShellStartKind;
  if (path == nullptr || psfi == nullptr || cbFileInfo < sizeof(SHFILEINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  *psfi = SHFILEINFO{};
  DWORD attributes = fileAttributes;
  if (!(flags & SHGFI_USEFILEATTRIBUTES)) {
    attributes = GetFileAttributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
  }
  const ShellStartKind kind = (attributes & FILE_ATTRIBUTE_DIRECTORY)
                                  ? ShellStartKind::Folder
                                  : platform::shell::KindByName(path);
  if (flags & SHGFI_ICON) {
    const int size = GetSystemMetrics((flags & SHGFI_SMALLICON) ? SM_CXSMICON : SM_CXICON);
    const std::vector<DWORD> pixels = platform::shell::DrawTypeIcon(kind, size);
    psfi->hIcon = platform::gdi::CreateIconFromPixels(size, size, pixels.data());
    if (psfi->hIcon == nullptr) return 0;
  }
  if (flags & SHGFI_DISPLAYNAME) {
    const WCHAR* name = path;
    for (const WCHAR* p = path; *p != 0; ++p) {
      if (*p == u'\\' || *p == u'/') name = p + 1;
    }
    lstrcpyn(psfi->szDisplayName, name, static_cast<int>(MAX_PATH));
  }
  if (flags & SHGFI_TYPENAME) {
    const WCHAR* type = kind == ShellStartKind::Folder     ? u"Folder"
                        : kind == ShellStartKind::Program  ? u"Application"
                        : kind == ShellStartKind::Shortcut ? u"Shortcut"
                                                           : u"File";
    lstrcpyn(psfi->szTypeName, type, 80);
  }
  if (flags & SHGFI_ATTRIBUTES) psfi->dwAttributes = attributes;
  return 1;
}
