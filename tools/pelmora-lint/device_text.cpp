/*
 * Converts Pelmora.ini text between UTF-8 or UTF-16 bytes and UTF-16 strings, and saves bytes
 * through a temporary file. For a conversion the caller tests the bytes for the mark FF FE, picks
 * the matching decoder, puts the line ends right and encodes the result before writing it. The
 * decoders report bad input by returning nothing, the writer by false with the last error set.
 * Apart from the files written, no state is kept between calls.
 */
#include "tools/pelmora-lint/device_text.h"

#include "platform/base/error.h"
#include "platform/files/files.h"

bool IsDeviceText(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xFE;
}

std::optional<std::u16string> DecodeUtf8(std::string_view bytes, std::size_t* bad) {
  std::size_t i = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  std::u16string text;
  text.reserve(bytes.size());
  auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  while (i < bytes.size()) {
    const unsigned char lead = byte(i);
    int more = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3, code = lead & 0x07, least = 0x10000;
    } else {
      // Reached for a stray continuation byte (80..BF), for C0 and C1, which could only begin
      // overlong forms, and for F5 and above, which lie past U+10FFFF.
      if (bad) *bad = i;
      return std::nullopt;
    }
    for (int k = 1; k <= more; ++k) {
      if (i + static_cast<std::size_t>(k) >= bytes.size() ||
          (byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
        if (bad) *bad = i;
        return std::nullopt;
      }
      code = code << 6 | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below 0x800, and ED A0 80
    // to the surrogate 0xD800.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      if (bad) *bad = i;
      return std::nullopt;
    }
    // Split into a surrogate pair: U+1F600 leaves 0xF600, giving D83D DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      text += static_cast<char16_t>(0xD800 + (code >> 10));
      text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      text += static_cast<char16_t>(code);
    }
    i += static_cast<std::size_t>(more) + 1;
  }
  return text;
}

std::optional<std::u16string> DecodeDeviceText(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::u16string text;
  for (std::size_t i = IsDeviceText(bytes) ? 2 : 0; i + 1 < bytes.size(); i += 2) {
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                  static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  return text;
}

// Text that already ends in a line end gains no extra line, a last line without one gets CR LF,
// and empty text stays empty.
std::u16string WithCrLf(std::u16string_view text) {
  std::u16string lines;
  lines.reserve(text.size() + text.size() / 16);
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = text.find_first_of(u"\r\n", i);
    lines.append(text.substr(i, end == std::u16string_view::npos ? text.size() - i : end - i));
    lines += u"\r\n";
    if (end == std::u16string_view::npos) break;
    i = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
  }
  return lines;
}

std::string DeviceBytes(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  bytes.reserve(2 + 2 * text.size());
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

bool WriteDeviceFile(const std::u16string& devicePath, std::string_view bytes) {
  const std::u16string temporary = devicePath + u".tmp";
  HANDLE file = CreateFile(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool failed = false;
  // Holds the first failure's reason, since the clean-up calls below may overwrite the last error.
  DWORD error = ERROR_SUCCESS;
  DWORD written = 0;
  const auto size = static_cast<DWORD>(bytes.size());
  if (!WriteFile(file, bytes.data(), size, &written, nullptr) || written != size) {
    failed = true;
    error = GetLastError();
  }
  if (!failed && !FlushFileBuffers(file)) {
    failed = true;
    error = GetLastError();
  }
  // Closed whatever happened before, and ahead of the move: the handle was opened without sharing,
  // which would block renaming the file.
  if (!CloseHandle(file) && !failed) {
    failed = true;
    error = GetLastError();
  }
  if (!failed && !MoveFileEx(temporary.c_str(), devicePath.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    failed = true;
    error = GetLastError();
  }
  if (failed) {
    DeleteFile(temporary.c_str());
    SetLastError(error);
    return false;
  }
  return true;
}
