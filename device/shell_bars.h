// The bars that frame the Today screen: the title bar with the time on top,
// the soft-key bar with its two keys at the bottom.
#pragma once

#include "platform/base/types.h"
#include "platform/clock/clock.h"
#include "platform/shell/shell_bars.h"

namespace device {

// Where the bars lie is the platform shell's rule, shared with the soft-key
// bars of dialogs; `items` is the worker window, where the Today items stack.
using platform::shell::ComputeShellGeometry;
using platform::shell::kBarTextColor;
using platform::shell::kSoftKeyBarColor;
using platform::shell::kTitleBarColor;
using platform::shell::ShellGeometry;

// The time as the title bar shows it: "9:05", "23:59".
void FormatTitleTime(const SYSTEMTIME& time, WCHAR (&out)[8]);

// The device's own texts: bold, one line, vertically centred, over what is
// there; `align` is DT_LEFT, DT_CENTER or DT_RIGHT.
void DrawDeviceText(HDC hdc, LPCWSTR text, RECT rect, int pixelHeight, COLORREF color, UINT align);
void FillColor(HDC hdc, const RECT& rect, COLORREF color);

// The title bar names what a person is using (`title`: "Start" on the
// Today screen, a dialog's title while it is in use) and shows the time;
// `button` ("ok", "X" or null for none) is the dialog's title bar button,
// its text centred in TitleButtonRect, the time then ending at its left.
// The title is cut kClockSpace pixels (on the 240-pixel screen) before where
// the time ends.
inline constexpr char16_t kTodayTitle[] = u"Start";
inline constexpr int kClockSpace = 48;
inline constexpr int kTitleButtonWidth = 26;  // on the 240-pixel screen
RECT TitleButtonRect(const ShellGeometry& g);
void PaintTitleBar(HDC hdc, const ShellGeometry& g, const SYSTEMTIME& time, LPCWSTR title,
                   LPCWSTR button = nullptr);
void PaintSoftKeyBar(HDC hdc, const ShellGeometry& g);

// What the soft keys start.
inline constexpr char16_t kLeftSoftKeyText[] = u"Calendar";
inline constexpr char16_t kLeftSoftKeyFile[] = u"\\Windows\\calendar.exe";
inline constexpr char16_t kRightSoftKeyText[] = u"Contacts";
inline constexpr char16_t kRightSoftKeyFile[] = u"\\Windows\\Start Menu\\Contacts.lnk";

}  // namespace device
