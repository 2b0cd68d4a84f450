#include "platform/shell/shell_files.h"

#include <algorithm>
#include <limits>

#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/files/internal.h"
#include "platform/text/utf8.h"

namespace platform::shell {

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

std::u16string_view LastComponent(std::u16string_view path) {
  std::size_t i = path.size();
  while (i > 0 && !IsSeparator(path[i - 1])) --i;
  return path.substr(i);
}

// Folds ASCII letters only; other characters must match exactly.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }

bool EndsWithNoCase(std::u16string_view s, std::u16string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    if (Lower(s[s.size() - suffix.size() + i]) != Lower(suffix[i])) return false;
  }
  return true;
}

std::u16string Join(const std::u16string& folder, const std::u16string& name) {
  if (folder.empty() || IsSeparator(folder.back())) return folder + name;
  return folder + u"\\" + name;
}

// Little-endian, at any alignment. The caller must have checked that four bytes follow `at`; the
// casts through unsigned char stop bytes of 0x80 and up from sign-extending into the higher ones.
std::uint32_t ReadU32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t ReadU16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

// Decodes one icon bitmap into top-down pixels with alpha in the top byte, then red, green and
// blue. The header's height counts the colour rows and the mask rows together, so 64 means an
// image 32 high. Anything too short or outside the accepted sizes and depths gives no image.
std::optional<IconImage> ReadDib(std::string_view data) {
  if (data.size() < 40) return std::nullopt;
  const std::uint32_t headerSize = ReadU32(data, 0);
  const auto width = static_cast<std::int32_t>(ReadU32(data, 4));
  const auto doubleHeight = static_cast<std::int32_t>(ReadU32(data, 8));
  const std::uint16_t bits = ReadU16(data, 14);
  if (headerSize < 40 || headerSize > data.size()) return std::nullopt;
  // These limits also keep the size sums below small, so they cannot overflow.
  if (width <= 0 || width > 256 || doubleHeight <= 0 || doubleHeight > 512) return std::nullopt;
  if (bits != 32 && bits != 24) return std::nullopt;
  const int height = doubleHeight / 2;
  if (height == 0) return std::nullopt;
  // Rows are padded to four bytes: 17 pixels of 24 bits need 51 bytes and take 52. The one-bit
  // mask rows follow the same rule, so 17 pixels take 4 bytes.
  const std::size_t colorStride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  const std::size_t maskStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
  const std::size_t colorBytes = colorStride * height;
  const bool hasMask = data.size() >= headerSize + colorBytes + maskStride * height;
  if (data.size() < headerSize + colorBytes) return std::nullopt;
  // 24-bit pixels carry no alpha, so the mask is their only source of transparency; a 32-bit image
  // may come without one.
  if (bits == 24 && !hasMask) return std::nullopt;

  IconImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  bool anyAlpha = false;
  for (int row = 0; row < height; ++row) {
    // Rows are stored bottom-up.
    const std::size_t line = headerSize + colorStride * (height - 1 - row);
    for (int col = 0; col < width; ++col) {
      DWORD pixel = 0;
      if (bits == 32) {
        pixel = ReadU32(data, line + static_cast<std::size_t>(col) * 4);
        if (pixel >> 24) anyAlpha = true;
      } else {
        const std::size_t at = line + static_cast<std::size_t>(col) * 3;
        pixel = 0xFF000000u | (static_cast<unsigned char>(data[at + 2]) << 16) |
                (static_cast<unsigned char>(data[at + 1]) << 8) |
                static_cast<unsigned char>(data[at]);
      }
      image.pixels[static_cast<std::size_t>(row) * width + col] = pixel;
    }
  }
  // A 32-bit image whose alpha bytes are all zero would be wholly invisible, so it is treated as
  // having no alpha: the mask decides, or without a mask every pixel becomes opaque.
  const bool useMask = bits == 24 || !anyAlpha;
  if (useMask && hasMask) {
    const std::size_t maskStart = headerSize + colorBytes;
    for (int row = 0; row < height; ++row) {
      const std::size_t line = maskStart + maskStride * (height - 1 - row);
      for (int col = 0; col < width; ++col) {
        const auto byte = static_cast<unsigned char>(data[line + col / 8]);
        // The leftmost pixel is the top bit: column 10 is in byte 1, shifted down by 5.
        const bool transparent = (byte >> (7 - col % 8)) & 1;
        DWORD& p = image.pixels[static_cast<std::size_t>(row) * width + col];
        p = transparent ? 0 : (p | 0xFF000000u);
      }
    }
  } else if (useMask) {
    for (DWORD& p : image.pixels) p |= 0xFF000000u;
  }
  return image;
}

}  // namespace

host::ShellStartKind KindByName(std::u16string_view name) {
  if (EndsWithNoCase(name, u".lnk")) return host::ShellStartKind::Shortcut;
  if (EndsWithNoCase(name, u".exe")) return host::ShellStartKind::Program;
  return host::ShellStartKind::Document;
}

// Lists the paths to try, best first. "calc" with directory \Apps gives \Apps\calc, \Windows\calc,
// \Apps\calc.exe, \Windows\calc.exe, so an exact name in either folder beats an added extension. A
// name with any separator is tried only as given.
std::vector<std::u16string> Candidates(const std::u16string& name,
                                       const std::u16string& directory) {
  std::vector<std::u16string> candidates;
  if (name.empty()) return candidates;
  const bool bare = std::none_of(name.begin(), name.end(), IsSeparator);
  if (bare) {
    if (!directory.empty()) candidates.push_back(Join(directory, name));
    candidates.push_back(Join(u"\\Windows", name));
  } else {
    candidates.push_back(name);
  }
  const bool noExtension = LastComponent(name).find(u'.') == std::u16string_view::npos;
  // Counted before the loop appends, so that the added .exe names are not extended again.
  const std::size_t named = candidates.size();
  if (noExtension) {
    for (std::size_t i = 0; i < named; ++i) candidates.push_back(candidates[i] + u".exe");
  }
  return candidates;
}

ResolvedFile ResolveFile(const std::u16string& name, const std::u16string& directory) {
  ResolvedFile result;
  const std::vector<std::u16string> candidates = Candidates(name, directory);
  if (candidates.empty()) {
    result.error = ERROR_FILE_NOT_FOUND;
    return result;
  }
  for (const std::u16string& candidate : candidates) {
    const DWORD attributes = GetFileAttributes(candidate.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) continue;
    result.path = candidate;
    result.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) ? host::ShellStartKind::Folder
                                                          : KindByName(candidate);
    return result;
  }
  // The error speaks of the first place looked at, as the caller named it.
  const std::u16string& first = candidates.front();
  const std::u16string_view folder =
      std::u16string_view(first).substr(0, first.size() - LastComponent(first).size());
  bool folderExists = true;
  // An empty folder or a lone separator counts as existing. Otherwise the trailing separator is
  // cut off before asking: \Apps\calc asks about \Apps.
  if (folder.size() > 1) {
    const std::u16string f(folder.substr(0, folder.size() - 1));
    const DWORD attributes = GetFileAttributes(f.c_str());
    folderExists =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  }
  result.error = folderExists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  return result;
}

std::optional<std::string> ReadDeviceFile(const std::u16string& path, std::size_t limit) {
  return files::ReadExistingFile(path, limit);
}

std::optional<host::StandInProgram> ReadStandInProgram(const std::u16string& path) {
  // A stand-in program is a few short lines; a real module is not read whole.
  std::optional<std::string> bytes = ReadDeviceFile(path, 4096);
  if (!bytes) return std::nullopt;
  return host::ParseStandInProgram(*bytes);
}

// Reads the 6-byte header, then 16-byte directory entries. A directory cut short ends the loop,
// while an entry with bad bounds or an undecodable image is skipped, so the usable images still
// come back.
std::vector<IconImage> ReadIconImages(std::string_view bytes) {
  std::vector<IconImage> images;
  if (bytes.size() < 6 || ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != 1) return images;
  const std::uint16_t count = ReadU16(bytes, 4);
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + static_cast<std::size_t>(i) * 16;
    if (entry + 16 > bytes.size()) break;
    const std::uint32_t size = ReadU32(bytes, entry + 8);
    const std::uint32_t offset = ReadU32(bytes, entry + 12);
    // Testing the offset first keeps the subtraction from wrapping, and comparing this way avoids
    // a sum that could overflow.
    if (offset > bytes.size() || size > bytes.size() - offset) continue;
    if (auto image = ReadDib(bytes.substr(offset, size))) images.push_back(std::move(*image));
  }
  return images;
}

// The result points into `images` and lasts only as long as that vector is unchanged; it is null
// when the vector is empty. Ties keep the earlier image.
const IconImage* PickIconImage(const std::vector<IconImage>& images, int size) {
  const IconImage* best = nullptr;
  auto rank = [size](const IconImage& image) {
    // Exact first, then the smallest above, then the largest below.
    if (image.width == size) return 0;
    // For size 32, width 48 ranks 17 and width 16 ranks 1016. ReadDib's limit of 256 keeps larger
    // images under the 1000 that smaller ones start from.
    if (image.width > size) return 1 + (image.width - size);
    return 1000 + (size - image.width);
  };
  for (const IconImage& image : images) {
    if (best == nullptr || rank(image) < rank(*best)) best = &image;
  }
  return best;
}

std::u16string ReadShortcutFile(const std::u16string& path) {
  return DecodeShortcutBytes(
      files::ReadExistingFile(path, std::numeric_limits<std::size_t>::max()).value_or(""));
}

// The bytes FF FE at the start mark little-endian UTF-16 and are not part of the text; anything
// else is read as UTF-8.
std::u16string DecodeShortcutBytes(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::u16string text;
    // The bound needs a full pair, so an odd last byte is dropped.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return text;
  }
  return platform::text::FromUtf8(std::string(bytes));
}

}  // namespace platform::shell
