#include "platform/shell/system_image_list.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <unordered_map>

#include "platform/files/host.h"
#include "platform/shell/host.h"

namespace platform::shell {

namespace {

// As on the device, the list holds a bounded number of files; the one used
// longest ago makes room.
constexpr std::size_t kCapacity = 256;

struct Entry {
  std::u16string file;
  ExtractedIcons icons;
  std::vector<files::FileIdentity> sources;
};

struct ImageList {
  std::list<Entry> entries;  // the most recently used first
  std::unordered_map<std::u16string, std::list<Entry>::iterator> byFile;
  std::filesystem::path root;
  unsigned hits = 0;
};

// Everything kept belongs to the device folder it was read from; the same
// folder set again keeps it, as every entry is checked against the files.
ImageList& List() {
  static ImageList list;
  if (list.root != host::DeviceRoot()) {
    list.entries.clear();
    list.byFile.clear();
    list.root = host::DeviceRoot();
    list.hits = 0;
  }
  return list;
}

void Forget(ImageList& list,
            std::unordered_map<std::u16string, std::list<Entry>::iterator>::iterator at) {
  list.entries.erase(at->second);
  list.byFile.erase(at);
}

}  // namespace

const ExtractedIcons* FindExtractedIcons(const std::u16string& file, int largeSize, int smallSize) {
  ImageList& list = List();
  const auto found = list.byFile.find(file);
  if (found == list.byFile.end()) return nullptr;
  Entry& entry = *found->second;
  const bool same = entry.icons.largeSize == largeSize && entry.icons.smallSize == smallSize &&
                    std::all_of(entry.sources.begin(), entry.sources.end(), files::StillSame);
  if (!same) {
    Forget(list, found);
    return nullptr;
  }
  list.entries.splice(list.entries.begin(), list.entries, found->second);
  ++list.hits;
  return &entry.icons;
}

void KeepExtractedIcons(const std::u16string& file, ExtractedIcons icons,
                        std::vector<files::FileIdentity> sources) {
  ImageList& list = List();
  if (const auto old = list.byFile.find(file); old != list.byFile.end()) Forget(list, old);
  const bool settled = std::all_of(sources.begin(), sources.end(),
                                   [](const files::FileIdentity& s) { return s.settled; });
  if (!settled) return;
  if (list.entries.size() >= kCapacity) {
    list.byFile.erase(list.entries.back().file);
    list.entries.pop_back();
  }
  list.entries.push_front(Entry{file, std::move(icons), std::move(sources)});
  list.byFile.emplace(file, list.entries.begin());
}

}  // namespace platform::shell

namespace platform::host {

unsigned ShellImageListHits() { return shell::List().hits; }

}  // namespace platform::host
