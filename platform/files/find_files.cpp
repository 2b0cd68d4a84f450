// Listing a folder: FindFirstFile, FindNextFile, FindClose.

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/files.h"
#include "platform/files/internal.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"

namespace fs = std::filesystem;

namespace {

// Lists a folder as a snapshot: FindFirstFile resolves the folder, filters and sorts its names,
// describes each match and stores the result under a new handle. FindNextFile then hands out the
// stored entries one at a time without going back to the disk, so later changes to the folder do
// not show in a running search. `next` is the index of the entry to hand out next. The snapshot
// stays in the map behind Finds until FindClose erases it.
struct FindState {
  std::vector<WIN32_FIND_DATA> entries;
  std::size_t next = 0;
};

std::map<HANDLE, FindState>& Finds() {
  static std::map<HANDLE, FindState> finds;
  return finds;
}

// `*` matches any run of characters, `?` any one; letters match without
// regard to case.
bool Matches(std::u16string_view pattern, std::u16string_view name) {
  // `starP` is the last `*` seen and `starN` is where the name continues after the run it takes.
  // On a mismatch that run grows by one character and matching resumes behind the star. With `*ab`
  // and `aab`, the `b` fails against the second `a`, so the star takes the first `a` and `ab` then
  // fits.
  std::size_t p = 0, n = 0, starP = std::u16string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() &&
               (pattern[p] == u'?' || CharLowerChar(pattern[p]) == CharLowerChar(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::u16string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // Stars left over match nothing, so `a*` takes `a`; any other leftover means the name was too
  // short, as with `a?` and `a`.
  return p == pattern.size();
}

// As on the device, a pattern ending in `.*` also takes names without any
// extension, so `*.*` lists everything.
bool PatternTakes(std::u16string_view pattern, std::u16string_view name) {
  if (Matches(pattern, name)) return true;
  // `read*.*` fails on `README` for want of a dot, so it is tried again as `read*`, which fits. A
  // name containing a dot gets no second try.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*" &&
      name.find(u'.') == std::u16string_view::npos) {
    return Matches(pattern.substr(0, pattern.size() - 2), name);
  }
  return false;
}

FILETIME ToFileTime(const struct timespec& t) {
  // 100-nanosecond steps since 1601-01-01, the device's epoch.
  constexpr std::uint64_t kEpochDifference = 11644473600ull;
  // One second and 500 nanoseconds after 1970 gives (1 + 11644473600) * 10000000 + 5 =
  // 116444736010000005. Seconds before 1970 wrap as unsigned, and adding the difference wraps them
  // back.
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(t.tv_sec) + kEpochDifference) * 10000000ull +
      static_cast<std::uint64_t>(t.tv_nsec) / 100;
  return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

WIN32_FIND_DATA Describe(const fs::path& hostPath, std::u16string_view name) {
  WIN32_FIND_DATA data{};
  struct stat st {};
  ::lstat(hostPath.c_str(), &st);
  if (S_ISDIR(st.st_mode)) {
    data.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
  } else {
    data.dwFileAttributes = S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR) ? FILE_ATTRIBUTE_READONLY
                                                                           : FILE_ATTRIBUTE_NORMAL;
    // Links and other special entries get size 0. The size is split into two halves: 5 GiB is
    // 0x140000000, so the high part is 1 and the low part 0x40000000.
    const auto size = static_cast<std::uint64_t>(S_ISREG(st.st_mode) ? st.st_size : 0);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size);
  }
  data.ftCreationTime = ToFileTime(st.st_ctim);
  data.ftLastAccessTime = ToFileTime(st.st_atim);
  data.ftLastWriteTime = ToFileTime(st.st_mtim);
  // A longer name is cut to leave room for the terminator.
  const std::size_t length = std::min(name.size(), MAX_PATH - 1);
  std::copy_n(name.data(), length, data.cFileName);
  data.cFileName[length] = 0;
  return data;
}

}  // namespace

HANDLE FindFirstFile(LPCWSTR pattern, LPWIN32_FIND_DATA findData) {
  if (!pattern || !findData) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::u16string_view whole(pattern);
  const std::size_t cut = whole.find_last_of(u"\\/");
  // `\docs\*.txt` splits into `\docs` and `*.txt`. A pattern without a separator and one whose
  // only separator comes first both give an empty folder part.
  const std::u16string_view folderPart =
      cut == std::u16string_view::npos ? std::u16string_view() : whole.substr(0, cut);
  const std::u16string_view namePattern =
      cut == std::u16string_view::npos ? whole : whole.substr(cut + 1);

  const platform::files::ResolvedPath folder = platform::files::Resolve(folderPart);
  struct stat st {};
  // Every failure here becomes ERROR_PATH_NOT_FOUND, even when Resolve gave another error.
  if (folder.error || !folder.exists || ::stat(folder.host.c_str(), &st) != 0 ||
      !S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }

  FindState state;
  std::error_code ec;
  std::vector<std::pair<std::u16string, fs::path>> names;
  // With `ec` passed in, a host error ends the loop instead of throwing, and the names gathered so
  // far are kept. The iterator itself skips `.` and `..`.
  for (fs::directory_iterator it(folder.host, ec), end; !ec && it != end; it.increment(ec)) {
    std::u16string name = platform::text::FromUtf8(it->path().filename().string());
    // A path ending in a separator has an empty name pattern, takes nothing and so ends in
    // ERROR_FILE_NOT_FOUND.
    if (!namePattern.empty() && PatternTakes(namePattern, name)) {
      names.emplace_back(std::move(name), it->path());
    }
  }
  // The host lists a folder in no stable order; sorting by name keeps runs
  // (and their screenshots) the same from machine to machine.
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
    const int folded = _wcsicmp(a.first.c_str(), b.first.c_str());
    // A host that tells case apart can hold both `A.txt` and `a.txt`, which fold alike. The plain
    // comparison puts `A.txt` first, so their order does not depend on the host's listing.
    return folded != 0 ? folded < 0 : a.first < b.first;
  });
  for (const auto& [name, hostPath] : names) state.entries.push_back(Describe(hostPath, name));
  if (state.entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *findData = state.entries[0];
  // Entry 0 goes out with this call, so FindNextFile starts at 1.
  state.next = 1;
  const HANDLE handle = platform::files::NewHandleValue();
  Finds().emplace(handle, std::move(state));
  SetLastError(ERROR_SUCCESS);
  return handle;
}

BOOL FindNextFile(HANDLE find, LPWIN32_FIND_DATA findData) {
  auto it = Finds().find(find);
  if (it == Finds().end() || !findData) {
    SetLastError(it == Finds().end() ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  FindState& state = it->second;
  // The state stays in the map at the end, so further calls keep reporting ERROR_NO_MORE_FILES
  // until FindClose.
  if (state.next >= state.entries.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  *findData = state.entries[state.next++];
  return TRUE;
}

BOOL FindClose(HANDLE find) {
  // Erasing frees the snapshot, and a handle not in the map, such as one already closed, is
  // reported as invalid.
  if (Finds().erase(find) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
