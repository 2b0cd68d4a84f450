/*
 * Loads one input as a configuration into a model of its own. The first call sets up the device
 * folder, the fake module and its texts, and later calls reuse them for the life of the process.
 * Each call then registers the page makers, feeds the bytes through a ByteSource and prepares the
 * pages.
 */
#include "fuzz/model/load_ini_bytes.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "model/karvel_data.h"
#include "model/string_module.h"
#include "pages/page_makers.h"
#include "platform/files/host.h"
#include "platform/modules/host.h"
#include "platform/ui/host.h"
#include "tools/pelmora-lint/page_dump.h"
#include "tools/pelmora-lint/reader_texts.h"

namespace {

class BytesSource : public ByteSource {
 public:
  BytesSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Read(void* buffer, DWORD size, DWORD& bytesRead) override {
    // The smaller of the request and what is left: with 10 bytes, reads of 8 give 8, 2, then 0.
    const std::size_t n = size < size_ - position_ ? size : size_ - position_;
    // An empty input may come with a null pointer, which memcpy must not get even for zero bytes.
    if (n != 0) std::memcpy(buffer, data_ + position_, n);
    position_ += n;
    bytesRead = static_cast<DWORD>(n);
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// An empty device folder for the process, so icon names in the input find
// nothing of the host's; it goes when the process ends.
struct EmptyDevice {
  EmptyDevice()
      : root(std::filesystem::temp_directory_path() /
             ("pm_fuzz_ini_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root);
  }
  ~EmptyDevice() {
    // Taking the error code keeps remove_all from throwing out of a destructor over a file system
    // error.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::filesystem::path root;
};

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  // Static, so the folder outlives this call and stays for later inputs.
  static EmptyDevice device;
  platform::host::SetDeviceRoot(device.root);
  HINSTANCE instance = platform::host::MakeFakeInstance(u"\\Program Files\\Pelmora\\Pelmora.dll");
  platform::host::RegisterResources(instance, pm_reader_texts_de);
  SetStringModule(instance);
}

}  // namespace

void LoadIniBytes(const std::uint8_t* data, std::size_t size) {
  SetUpOnce();
  KarvelData model;
  RegisterPageMakers(model);
  BytesSource source(data, size);
  model.LoadBytes(source, u"\\Program Files\\Pelmora\\Pelmora.ini");
  model.PreparePages();
  platform::host::ClearMessageBoxes();
}
