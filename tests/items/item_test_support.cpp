/*
 * Implements the shared test helpers on top of the simulated host. A Device boots the host, points
 * it at an empty temporary directory and resets its records; files written through it land below
 * that directory. RecordingModel reads settings from memory and notes the drawing calls made to
 * it, and the pixel helpers convert between the surface's colour order and COLORREF.
 */
#include "item_test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <span>

#include "items/item_strings.h"
#include "model/string_module.h"
#include "pages/page_makers.h"
#include "platform/files/host.h"
#include "platform/headless/host.h"
#include "platform/modules/host.h"
#include "platform/power/host.h"
#include "platform/shell/host.h"
#include "platform/ui/host.h"
#include "tools/pelmora-lint/reader_texts.h"

namespace item_test {

namespace {

class BytesSource : public ByteSource {
 public:
  explicit BytesSource(std::string bytes) : bytes(std::move(bytes)) {}
  bool Read(void* buffer, DWORD size, DWORD& bytesRead) override {
    // Never hands out more than is left. At the end it delivers 0 bytes and still returns true, so
    // the byte count is what marks the end.
    const std::size_t n = std::min<std::size_t>(size, bytes.size() - position);
    std::memcpy(buffer, bytes.data() + position, n);
    position += n;
    bytesRead = static_cast<DWORD>(n);
    return true;
  }

 private:
  std::string bytes;
  std::size_t position = 0;
};

}  // namespace

Device::Device(SYSTEMTIME localTime) {
  platform::host::BootOptions options;
  options.localTime = localTime;
  platform::host::Boot(options);
  // The process id and test name keep test processes running side by side apart. A Device needs a
  // running test, as current_test_info() is null outside one.
  root = std::filesystem::temp_directory_path() /
         ("pm_items_" + std::to_string(::getpid()) + "_" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Removes what an earlier run under the same name may have left behind.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Windows");
  platform::host::SetDeviceRoot(root);
  // Made once per process and shared by all later Devices.
  static HINSTANCE instance = platform::host::MakeFakeInstance(u"\\Test\\Pelmora.dll");
  platform::host::RegisterResources(instance, pm_reader_texts_de);
  SetStringModule(instance);
  platform::host::SetShellStartHandler({});
  platform::host::ClearShellStarts();
  platform::host::ClearMessageBoxes();
  platform::host::ClearMessageBoxAnswers();
  platform::host::ResetPowerStatus();
}

Device::~Device() {
  platform::host::SetShellStartHandler({});
  platform::host::ResetPowerStatus();
  std::error_code ignored;
  // The overload with an error code reports a failed removal without throwing, which a destructor
  // must not do.
  std::filesystem::remove_all(root, ignored);
}

void Device::Write(const std::string& devicePath, const std::string& bytes) const {
  // Drops the leading backslash. Left in, it would become a slash and make the path absolute, and
  // joining it to root would then discard root.
  std::string relative = devicePath.substr(1);
  for (char& c : relative) c = c == '\\' ? '/' : c;
  const std::filesystem::path file = root / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

void Device::WriteStandIn(const std::string& devicePath, const std::string& name) const {
  Write(devicePath, "PelmoraStandInProgram\nName=" + name + "\n");
}

RecordingModel::RecordingModel() {
  RegisterPageMakers(*this);
  surface.Create(240, 320, true);
}

bool RecordingModel::LoadText(std::u16string_view ini) {
  // The byte order mark for little-endian UTF-16; the loop below writes each low byte first to
  // match.
  std::string bytes = "\xFF\xFE";
  for (char16_t c : ini) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  BytesSource source(std::move(bytes));
  return LoadBytes(source, u"\\Test\\Pelmora.ini");
}

Surface* RecordingModel::BeginDraw(const RECT& rect) {
  // Recorded even when drawing is off, so tests can count refused requests too.
  begins.push_back(rect);
  return drawing ? &surface : nullptr;
}

void RecordingModel::EndDraw(const RECT& rect) { ends.push_back(rect); }

XPIcon* RecordingModel::GetSelectionIcon(int size) {
  selectionSizes.push_back(size);
  return KarvelData::GetSelectionIcon(size);
}

void Clear(Surface& surface, COLORREF color) {
  // COLORREF keeps red in the lowest byte, the surface keeps blue there: RGB(1, 2, 3) is 0x030201
  // and is stored as 0x010203.
  const DWORD pixel = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
  for (UINT i = 0; i < surface.Width() * surface.Height(); ++i) surface.Bits()[i] = pixel;
}

COLORREF PixelAt(const Surface& surface, int x, int y) {
  // Undoes the swap in Clear and drops the top byte, so alpha does not affect comparisons.
  const DWORD p = surface.PixelRow(static_cast<UINT>(y))[x];
  return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

}  // namespace item_test
