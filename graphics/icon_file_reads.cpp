#include "graphics/icon_file_reads.h"

#include <new>

#include "platform/files/files.h"

namespace {

IconFileReads* activeReads = nullptr;

// Whole-file read into the storage `allocate(size)` gives (null when it
// cannot); returns the number of bytes that arrived, 0 for "nothing could
// be read".
template <class Allocate>
std::size_t ReadWholeFile(LPCWSTR path, Allocate allocate) {
  HANDLE file = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  DWORD high = 0;
  const DWORD size = GetFileSize(file, &high);
  std::size_t filled = 0;
  // An icon of more than 4 GB is not an icon this launcher could show.
  BYTE* bytes = size != INVALID_FILE_SIZE && high == 0 && size > 0 ? allocate(size) : nullptr;
  while (bytes != nullptr && filled < size) {
    DWORD read = 0;
    if (!ReadFile(file, bytes + filled, static_cast<DWORD>(size - filled), &read, nullptr) ||
        read == 0) {
      break;
    }
    filled += read;
  }
  CloseHandle(file);
  // A file that shrank while being read is judged by what arrived.
  return filled;
}

}  // namespace

IconFileReads::IconFileReads() {
  if (activeReads != nullptr) return;
  activeReads = this;
  serving = true;
}

IconFileReads::~IconFileReads() {
  if (serving) activeReads = nullptr;
}

std::span<const BYTE> IconFileReads::Bytes(LPCWSTR path, std::vector<BYTE>& unscoped) {
  if (activeReads == nullptr) {
    const std::size_t filled = ReadWholeFile(path, [&unscoped](std::size_t size) -> BYTE* {
      try {
        unscoped.resize(size);
      } catch (const std::bad_alloc&) {
        return nullptr;
      }
      return unscoped.data();
    });
    unscoped.resize(filled);
    return unscoped;
  }
  std::vector<File>& files = activeReads->files;
  for (const File& file : files) {
    if (file.path == path) return {file.bytes.get(), file.size};
  }
  File& file = files.emplace_back();
  file.path = path;
  // Left unfilled until the read: the bytes come straight from the file.
  file.size = ReadWholeFile(path, [&file](std::size_t size) {
    file.bytes.reset(new (std::nothrow) BYTE[size]);
    return file.bytes.get();
  });
  return {file.bytes.get(), file.size};
}
