/*
 * Holds one observer pointer, which it does not own, and passes notes on to it; without an
 * observer, or for a null path, nothing happens.
 */
#include "model/reading_observer.h"

namespace {

ReadingObserver* g_observer = nullptr;

}  // namespace

void SetReadingObserver(ReadingObserver* observer) { g_observer = observer; }

ReadingObserver* InstalledReadingObserver() { return g_observer; }

void NoteFileNamed(const WCHAR* path, NamedFile use) {
  if (g_observer != nullptr && path != nullptr) g_observer->OnFileNamed(path, use);
}

void NoteEarlierValueKept() {
  if (g_observer != nullptr) g_observer->OnEarlierValueKept();
}
