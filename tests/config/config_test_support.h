// Shared pieces of the writer tests: a device of their own, loading and
// saving the way the configuration program does, and the whole model as
// text, so that two models can be compared line by line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/karvel_data.h"

namespace config_test {

// A fresh device for one test: an empty registry, the screen of the given
// size, the product's icons in \Icons and in \Program Files\Pelmora\Icons,
// and the configuration program's English texts.
class WriterDevice {
 public:
  explicit WriterDevice(int screenWidth = 240, int screenHeight = 320);
  ~WriterDevice();
  WriterDevice(const WriterDevice&) = delete;
  WriterDevice& operator=(const WriterDevice&) = delete;

  std::filesystem::path Host(const std::u16string& devicePath) const;
  void WriteFile(const std::u16string& devicePath, const std::string& bytes) const;
  std::string ReadFile(const std::u16string& devicePath) const;

 private:
  std::filesystem::path root;
};

// The folder the configuration program and its Pelmora.ini lie in.
inline constexpr char16_t kProgramFolder[] = u"\\Program Files\\Pelmora\\";

// Reads a file with the plug-in's own pages and items, as the configuration
// program does: nothing is prepared, so every item stays as read.
bool Load(KarvelData& model, const std::u16string& path);

// Saves a model just read, unedited, as the configuration program would
// from `programFolder`; answers the bytes written to `path`.
std::string Save(const KarvelData& model, const WriterDevice& device, const std::u16string& path,
                 const std::u16string& programFolder = kProgramFolder);

// Every setting (as pelmora-lint --dump shows them), which colours the file
// set, and every field of every page and item as the reader left it, loaded
// images by their size. What a combined page still accepts (Count) is left
// out: it is what the file no longer uses.
std::string ModelText(const KarvelData& model);

// What the plug-in shows of a model (pelmora-lint --dump), once prepared.
std::string PreparedDump(KarvelData& model);

// A file image: the byte-order mark and `text` in UTF-16.
std::string Utf16Bytes(std::u16string_view text);
// The text of a file image, without its byte-order mark.
std::u16string TextOf(const std::string& bytes);

}  // namespace config_test
