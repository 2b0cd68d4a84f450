/*
 * Runs raw bytes through one reader per function, with the span viewed as text or first joined
 * into UTF-16 units. A result with a known relation is checked, and a mismatch ends the process
 * through abort, which a fuzzer reports as a crash. The other readers are only run, so a failure
 * there shows up as a crash inside them.
 */
#include "fuzz/inputs/fuzz_inputs.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "device/script.h"
#include "items/command.h"
#include "platform/gdi/host.h"
#include "platform/registry/registry_file.h"
#include "platform/shell/host.h"
#include "platform/shell/shell_files.h"
#include "platform/ui/host.h"

namespace fuzz_inputs {
namespace {

std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

std::u16string Utf16(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  // Low byte first: 41 00 becomes u'A'. An odd last byte is dropped, so three bytes give one unit
  // and one byte gives none.
  for (std::size_t i = 0; i + 1 < size; i += 2)
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  return text;
}

}  // namespace

void RegistryText(const std::uint8_t* data, std::size_t size) {
  using namespace platform::registry;
  // Problems in the raw input are not asked for, as arbitrary bytes may well have some; only the
  // rewritten text has to read cleanly.
  const Tree first = ReadRegistryText(Bytes(data, size), nullptr);
  const std::string written = WriteRegistryText(first);
  std::string problems;
  const Tree second = ReadRegistryText(written, &problems);
  // What was written must read back without a problem, to the same tree
  // and the same text.
  if (!problems.empty() || !(second == first) || WriteRegistryText(second) != written) std::abort();
}

void ShortcutText(const std::uint8_t* data, std::size_t size) {
  platform::host::ParseShortcutText(platform::shell::DecodeShortcutBytes(Bytes(data, size)));
}

void ShellIcon(const std::uint8_t* data, std::size_t size) {
  const auto images = platform::shell::ReadIconImages(Bytes(data, size));
  for (const auto& image : images) {
    // The cast comes before the multiplication, so the product is formed with a size_t operand.
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) std::abort();
  }
  for (int wanted : {16, 32, 48}) platform::shell::PickIconImage(images, wanted);
}

void Script(const std::uint8_t* data, std::size_t size) {
  const device::ScriptParse parse = device::ParseScript(Bytes(data, size));
  if (parse.errorLine != 0) device::FormatScriptError("fuzz.txt", parse);
}

void Png(const std::uint8_t* data, std::size_t size) {
  platform::host::Image image;
  if (platform::host::ReadPngBytes(Bytes(data, size), &image) &&
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    std::abort();
  }
}

void CommandValue(const std::uint8_t* data, std::size_t size) {
  // A missing quote is told in a message box: answered at once, never shown.
  platform::host::SetMessageBoxConsole(nullptr);
  const std::u16string value = Utf16(data, size);
  Command command;
  // The size goes along because the input may hold zero units in the middle.
  command.ParseCommand(value.c_str(), static_cast<int>(value.size()));
  platform::host::ClearMessageBoxes();
}

}  // namespace fuzz_inputs
