// A small module for the loader's tests: one export by name, one by
// ordinal, a string table, and a DllMain that shows a box for each call
// (the boxes are how the test sees attach and detach) and refuses to attach
// when its file is named Refuse.dll.

#include "platform/modules/exports.h"
#include "platform/text/text.h"
#include "platform/ui/messagebox.h"

namespace {

int CustomItemEntry(int value) { return value * 2 + 1; }

const PmString kStrings[] = {
    {101, u"Entrypoint doesn't exist."},
    {102, u"DLL couldn't be loaded."},
};

}  // namespace

PM_EXPORT_ORDINAL(240, CustomItemEntry);
PM_STRING_TABLE(kStrings);

PM_EXPORT int Install_Init(int value) { return value + 100; }

PM_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  WCHAR path[MAX_PATH];
  GetModuleFileName(instance, path, MAX_PATH);
  MessageBox(nullptr, path, reason == DLL_PROCESS_ATTACH ? u"attach" : u"detach", MB_OK);
  const LPCWSTR name = wcsrchr(path, u'\\');
  return !(reason == DLL_PROCESS_ATTACH && name && lstrcmpi(name + 1, u"Refuse.dll") == 0);
}
