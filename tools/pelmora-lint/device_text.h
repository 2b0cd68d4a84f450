// The bytes of a Pelmora.ini as the device reads them (UTF-16 little-endian
// after the byte-order mark FF FE) from text edited on a desktop (UTF-8, with
// or without its byte-order mark), and their careful writing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/types.h"

// The file starts with the device's byte-order mark.
bool IsDeviceText(std::string_view bytes);

// The text of UTF-8 bytes; a leading byte-order mark EF BB BF is dropped.
// Nothing, with the offset of the first byte that is not UTF-8 in `bad`,
// for bytes that are not (an overlong form, a surrogate, a cut sequence ...).
std::optional<std::u16string> DecodeUtf8(std::string_view bytes, std::size_t* bad);

// The text of device bytes after their byte-order mark; nothing for an odd
// number of bytes.
std::optional<std::u16string> DecodeDeviceText(std::string_view bytes);

// Every line (ended by CR LF, LF or CR, as the device's reader ends them)
// ended by CR LF; the characters of each line stay as they are.
std::u16string WithCrLf(std::u16string_view text);

// FF FE, then the text in UTF-16 little-endian.
std::string DeviceBytes(std::u16string_view text);

// Replaces the file at `devicePath` by `bytes` through a temporary file
// beside it, which takes the old one's place only when all of it reached
// the disk. False, with the old file as it was and the reason in the last
// error, when any step failed.
bool WriteDeviceFile(const std::u16string& devicePath, std::string_view bytes);
