// The shell's tap-and-hold recogniser, which decides whether a press opens
// a context menu. It follows the stylus from inside the press handler: a
// stylus held still at the press point for the hold delay is a hold; a move
// or a lift ends the wait at once and stays queued for its window.
#pragma once

#include "platform/base/types.h"

struct SHRGINFO {
  DWORD cbSize;
  HWND hwndClient;
  POINT ptDown;  // client coordinates of hwndClient
  DWORD dwFlags;
};

inline constexpr DWORD SHRG_RETURNCMD = 0x00000001;
inline constexpr DWORD SHRG_NOTIFYPARENT = 0x00000002;
inline constexpr DWORD SHRG_LONGDELAY = 0x00000008;
inline constexpr DWORD SHRG_NOANIMATION = 0x00000010;

inline constexpr DWORD GN_CONTEXTMENU = 1000;

// How long the stylus must stay down; SHRG_LONGDELAY doubles it.
inline constexpr DWORD kTapAndHoldDelay = 500;

// GN_CONTEXTMENU for a hold, 0 otherwise. The answer is returned whatever
// the flags say; no notification is sent.
DWORD SHRecognizeGesture(SHRGINFO* info);
