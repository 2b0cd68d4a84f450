// Today item libraries that fail the way a broken item does: built once
// without the entry at ordinal 240, and once with an entry that makes no
// window.
#include "platform/modules/exports.h"
#include "platform/today/today.h"

#ifdef PM_STUB_ENTRY
namespace {

HWND InitializeCustomItem(TODAYLISTITEM*, HWND) { return nullptr; }

}  // namespace

PM_EXPORT_ORDINAL(240, InitializeCustomItem);
#endif

PM_EXPORT BOOL DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
