// The cabinet installer's setup-library protocol: the four hooks it calls by
// name around copying and removing an application's files, and their results.
#pragma once

#include "platform/base/types.h"

enum codeINSTALL_INIT { codeINSTALL_INIT_CONTINUE = 0, codeINSTALL_INIT_CANCEL = 1 };
enum codeINSTALL_EXIT { codeINSTALL_EXIT_DONE = 0, codeINSTALL_EXIT_UNINSTALL = 1 };
enum codeUNINSTALL_INIT { codeUNINSTALL_INIT_CONTINUE = 0, codeUNINSTALL_INIT_CANCEL = 1 };
enum codeUNINSTALL_EXIT { codeUNINSTALL_EXIT_DONE = 0 };

// Called before the files are copied. `firstCall` is TRUE on the first of
// possibly several calls; `previouslyInstalled` when the application is
// already on the device.
using PFN_Install_Init = codeINSTALL_INIT (*)(HWND parent, BOOL firstCall, BOOL previouslyInstalled,
                                              LPCWSTR installDir);
// Called after copying with the counts of what failed.
using PFN_Install_Exit = codeINSTALL_EXIT (*)(HWND parent, LPCWSTR installDir, WORD failedDirs,
                                              WORD failedFiles, WORD failedRegKeys,
                                              WORD failedRegValues, WORD failedShortcuts);
// Called before the files are removed.
using PFN_Uninstall_Init = codeUNINSTALL_INIT (*)(HWND parent, LPCWSTR installDir);
// Called after the files are removed.
using PFN_Uninstall_Exit = codeUNINSTALL_EXIT (*)(HWND parent);
