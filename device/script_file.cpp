/*
 * Loads a whole script into memory in one bounded read. The path's kind is checked before it is
 * opened, then the byte count decides between refusal and trimming the buffer.
 */
#include "device/script_file.h"

#include <filesystem>
#include <fstream>

namespace device {

bool ReadScriptFile(const std::string& path, std::string* text, std::string* error) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    *error = "cannot read " + path;
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    *error = path + " is not a regular file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  // Read one byte past the limit: the size on disk may change while reading.
  text->resize(kMaxScriptBytes + 1);
  in.read(text->data(), static_cast<std::streamsize>(text->size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  // A file shorter than the buffer sets eof and fail, which is normal here, so only bad() counts
  // as an error.
  if (in.bad()) {
    *error = "cannot read " + path;
    return false;
  }
  if (got > kMaxScriptBytes) {
    *error = path + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
    return false;
  }
  text->resize(got);
  return true;
}

}  // namespace device
