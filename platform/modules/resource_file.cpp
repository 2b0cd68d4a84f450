/*
 * Cuts a compiled resource file into entries, record by record: the two sizes that open a record
 * are checked against the bytes left before its header is parsed. The entries point into the
 * caller's bytes, which must outlive them.
 */
#include "platform/modules/resource_file.h"

#include "platform/base/error.h"

namespace platform::modules {
namespace {

// DataVersion, MemoryFlags, LanguageId, Version, Characteristics.
constexpr std::size_t kHeaderTail = 4 + 2 + 2 + 4 + 4;
// DataSize and HeaderSize.
constexpr std::size_t kHeaderHead = 4 + 4;

bool ReadHeader(const BYTE* header, std::size_t headerSize, ResourceEntry* entry) {
  ByteReader r(header, headerSize);
  r.Skip(kHeaderHead);
  r.NameOrOrdinal(&entry->type);
  r.NameOrOrdinal(&entry->name);
  r.Align(4);
  r.Dword();  // DataVersion
  r.Word();   // MemoryFlags
  entry->language = r.Word();
  r.Dword();  // Version
  r.Dword();  // Characteristics
  return r.ok();
}

}  // namespace

DWORD ReadResourceFile(const void* bytes, std::size_t size, std::vector<ResourceEntry>* entries) {
  entries->clear();
  ByteReader file(bytes, size);
  std::vector<ResourceEntry> found;
  while (file.left() > 0) {
    const BYTE* start = file.here();
    const DWORD dataSize = file.Dword();
    const DWORD headerSize = file.Dword();
    // The smallest header is 8 + 4 + 16 = 28 bytes. headerSize includes the 8 bytes already read,
    // so they are taken off; subtracting in this order avoids a sum that could overflow.
    if (!file.ok() || headerSize < kHeaderHead + 4 + kHeaderTail ||
        headerSize - kHeaderHead > file.left() ||
        dataSize > file.left() - (headerSize - kHeaderHead)) {
      return ERROR_INVALID_DATA;
    }
    ResourceEntry entry;
    if (!ReadHeader(start, headerSize, &entry)) return ERROR_INVALID_DATA;
    entry.data = start + headerSize;
    entry.size = dataSize;
    // For a first record with headerSize 32 and dataSize 10, this moves to offset 42 and the
    // alignment to 44.
    file.Skip(headerSize - kHeaderHead + dataSize);
    file.Align(4);
    // The file's leading record, and any other of type 0, names nothing.
    if (entry.type.isOrdinal && entry.type.ordinal == 0) continue;
    found.push_back(std::move(entry));
  }
  *entries = std::move(found);
  return ERROR_SUCCESS;
}

}  // namespace platform::modules
