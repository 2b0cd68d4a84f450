#include "graphics/icon_file_reads.h"

#include <new>

#include "platform/files/files.h"

namespace {

IconFileReads* activeReads = nullptr;

// Whole-file read; an empty result stands for "nothing could be read".
std::vector<BYTE> ReadWholeFile(LPCWSTR path) {
  std::vector<BYTE> bytes;
  HANDLE file = CreateFile(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  DWORD high = 0;
  const DWORD size = GetFileSize(file, &high);
  // An icon of more than 4 GB is not an icon this launcher could show.
  if (size != INVALID_FILE_SIZE && high == 0 && size > 0) {
    try {
      bytes.resize(size);
    } catch (const std::bad_alloc&) {
      bytes.clear();
    }
    std::size_t filled = 0;
    while (filled < bytes.size()) {
      DWORD read = 0;
      if (!ReadFile(file, bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &read,
                    nullptr) ||
          read == 0) {
        break;
      }
      filled += read;
    }
    // A file that shrank while being read is judged by what arrived.
    bytes.resize(filled);
  }
  CloseHandle(file);
  return bytes;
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
    unscoped = ReadWholeFile(path);
    return unscoped;
  }
  std::vector<File>& files = activeReads->files;
  for (const File& file : files) {
    if (file.path == path) return file.bytes;
  }
  files.push_back(File{path, ReadWholeFile(path)});
  return files.back().bytes;
}
