/*
 * Empties a folder depth first and then removes it, passing failures up through the recursion as a
 * single flag.
 */
#include "setup/directory_tree.h"

#include "model/paths.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

bool DeleteDirectoryTree(LPCWSTR folder) {
  bool success = true;
  WCHAR pattern[kPathCapacity];
  CombinePath(folder, TEXT("*.*"), pattern);
  WIN32_FIND_DATA entry;
  HANDLE find = FindFirstFile(pattern, &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      WCHAR path[kPathCapacity];
      if (wnsprintf(path, kPathCapacity, TEXT("%s\\%s"), folder, entry.cFileName) < 0) {
        // A cut name would name something else: leave it and say so.
        success = false;
        continue;
      }
      bool removed = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                         ? DeleteDirectoryTree(path)
                         : DeleteFile(path) != FALSE;
      // The deletion has already run by this point, so an earlier failure cannot short-circuit it.
      success = success && removed;
    } while (FindNextFile(find, &entry));
    // Closed before RemoveDirectory, because an open search can keep the folder from going.
    FindClose(find);
  }
  if (!RemoveDirectory(folder)) success = false;
  return success;
}
