// Making dialogs from templates, running them modally, ending them.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/modules/resource_lookup.h"
#include "platform/text/text.h"
#include "platform/ui/dialog_record.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/dialog_units.h"
#include "platform/window/window_state.h"

namespace platform::ui {
namespace {

std::uint64_t& ModalCounter() {
  static std::uint64_t counter = 0;
  return counter;
}

DWORD LoadTemplate(HINSTANCE instance, LPCWSTR name, DialogTemplate* out) {
  DWORD error = ERROR_SUCCESS;
  const auto* entry = platform::modules::FindResourceEntry(instance, name, RT_DIALOG, &error);
  if (entry == nullptr) return error;
  return ReadDialogTemplate(entry->data, entry->size, out);
}

HWND TopLevelOf(HWND hwnd) {
  const platform::window::Window* w = platform::window::Find(hwnd);
  while (w != nullptr && !platform::window::IsTopLevel(*w)) w = platform::window::Find(w->parent);
  return w != nullptr ? w->handle : nullptr;
}

bool IsDeviceFace(const std::u16string& face) {
  return face.empty() || lstrcmpi(face.c_str(), u"Tahoma") == 0;
}

// The font a template names, in points at the screen's pixel density.
//
// The device draws dialogs in Tahoma, whose 8 points at 96 dpi have the
// base units 6 x 13 (twice that at VGA's 192 dpi). The host has no Tahoma,
// and the face that stands in for it is wider; drawn at the same size it
// would make every dialog a sixth larger than the device's (too wide for
// the screen) or its texts too long for their controls. So the stand-in is
// drawn at the largest size whose base units stay within Tahoma's: the
// template then comes out at the device's size, its texts as wide as there.
HFONT TemplateFont(const DialogTemplate& t) {
  LOGFONT lf{};
  const HDC dc = CreateCompatibleDC(nullptr);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  DeleteDC(dc);
  lf.lfHeight = -ScaleRounded(t.pointSize, dpi, 72);
  lf.lfWeight = t.weight != 0 ? static_cast<LONG>(t.weight) : FW_NORMAL;
  lf.lfItalic = t.italic;
  lf.lfCharSet = t.charset;
  const std::size_t length = std::min<std::size_t>(t.typeface.size(), LF_FACESIZE - 1);
  std::copy_n(t.typeface.begin(), length, lf.lfFaceName);
  if (!IsDeviceFace(t.typeface)) return CreateFontIndirect(&lf);
  const int widest = ScaleRounded(6 * t.pointSize, dpi, 8 * 96);
  const int tallest = ScaleRounded(13 * t.pointSize, dpi, 8 * 96);
  for (;;) {
    const HFONT font = CreateFontIndirect(&lf);
    int x = 0, y = 0;
    BaseUnitsOf(font, &x, &y);
    if ((x <= widest && y <= tallest) || lf.lfHeight >= -1) return font;
    DeleteObject(font);
    ++lf.lfHeight;
  }
}

// Top-level dialogs are placed relative to their owner's client area (the
// screen with DS_ABSALIGN, its middle with DS_CENTER) and kept on the screen.
RECT PlaceTopLevel(const DialogTemplate& t, RECT box, HWND owner) {
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  POINT at{box.left, box.top};
  if ((t.style & DS_CENTER) != 0) {
    at = POINT{(screenWidth - width) / 2, (screenHeight - height) / 2};
  } else if ((t.style & DS_ABSALIGN) == 0 && owner != nullptr) {
    ClientToScreen(owner, &at);
  }
  at.x = std::max<LONG>(0, std::min<LONG>(at.x, screenWidth - width));
  at.y = std::max<LONG>(0, std::min<LONG>(at.y, screenHeight - height));
  return RECT{at.x, at.y, at.x + width, at.y + height};
}

// A title given as a number names a resource (the icon of an SS_ICON
// static, say); the control gets it as 0xFFFF followed by the number.
std::u16string ItemTitle(const NameOrOrdinal& title) {
  if (!title.isOrdinal) return title.text;
  return std::u16string{u'\xFFFF', static_cast<char16_t>(title.ordinal)};
}

// The dialog's record, with the template's font (the system font when it
// names none or one that cannot be made) and its base units.
std::shared_ptr<DialogRecord> NewRecord(const DialogTemplate& t, DLGPROC proc) {
  auto record = std::make_shared<DialogRecord>();
  record->proc = proc;
  if (t.hasFont) {
    record->font = TemplateFont(t);
    record->ownsFont = record->font != nullptr;
  }
  if (record->font == nullptr) record->font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  BaseUnitsOf(record->font, &record->baseX, &record->baseY);
  return record;
}

LPCWSTR ClassNameOf(const DialogTemplate& t) {
  if (t.windowClass.isOrdinal) return MAKEINTRESOURCE(t.windowClass.ordinal);
  if (!t.windowClass.text.empty()) return t.windowClass.text.c_str();
  return WC_DIALOG;
}

// One control of the template, given `font` unless that is nullptr; the
// first default push button gives the dialog its default id. Answers
// nullptr, the last error set by the control, when the control or the
// dialog is gone.
HWND CreateItem(HWND dialog, const DialogItemTemplate& item, HINSTANCE instance, int baseX,
                int baseY, HFONT font) {
  const RECT r = DialogUnitsToPixels(baseX, baseY, item.x, item.y, item.cx, item.cy);
  const std::u16string title = ItemTitle(item.title);
  SetLastError(ERROR_SUCCESS);
  const HWND control = CreateWindowEx(
      item.exStyle, item.className.c_str(), title.c_str(), (item.style & ~WS_POPUP) | WS_CHILD,
      r.left, r.top, r.right - r.left, r.bottom - r.top, dialog,
      reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(item.id)), instance,
      item.creationData.empty() ? nullptr : const_cast<BYTE*>(item.creationData.data()));
  if (control == nullptr || !IsWindow(dialog)) return nullptr;
  if (font != nullptr) SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  DialogRecord* d = RecordOf(dialog);
  if (d != nullptr && !d->hasDefId &&
      (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0) {
    d->defId = static_cast<WORD>(item.id);
    d->hasDefId = true;
  }
  return control;
}

// WM_INITDIALOG with the first tab stop, which gets the focus when the
// dialog answers nonzero; answers the dialog, or nullptr when it is gone.
HWND InitDialog(HWND dialog, LPARAM param) {
  const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  const LRESULT setFocus =
      SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  if (!IsWindow(dialog)) return nullptr;
  if (setFocus != 0 && first != nullptr && IsChild(dialog, first)) FocusControl(dialog, first);
  return dialog;
}

// Makes the dialog and its controls and sends WM_INITDIALOG; answers the
// dialog, or nullptr with the last error set and nothing left behind.
HWND CreateFromTemplate(HINSTANCE instance, const DialogTemplate& t, HWND parent, DLGPROC proc,
                        LPARAM param, bool modal) {
  const std::shared_ptr<DialogRecord> record = NewRecord(t, proc);
  const int baseX = record->baseX;
  const int baseY = record->baseY;
  // The font the dialog and each control are given, if the template names one.
  const HFONT font = t.hasFont ? record->font : nullptr;

  DWORD style = t.style & ~WS_VISIBLE;
  DWORD exStyle = t.exStyle;
  if ((style & DS_CONTROL) != 0) exStyle |= WS_EX_CONTROLPARENT;
  const bool child = (style & WS_CHILD) != 0;
  if (modal) style = (style & ~WS_CHILD) | WS_POPUP;
  RECT box = DialogUnitsToPixels(baseX, baseY, t.x, t.y, t.cx, t.cy);
  if (!child || modal) box = PlaceTopLevel(t, box, parent);

  SetPendingRecord(record);
  const HWND dialog = CreateWindowEx(exStyle, ClassNameOf(t), t.title.c_str(), style, box.left,
                                     box.top, box.right - box.left, box.bottom - box.top, parent,
                                     nullptr, instance, reinterpret_cast<LPVOID>(param));
  SetPendingRecord(nullptr);
  if (dialog == nullptr) {
    if (record->ownsFont) DeleteObject(record->font);
    if (GetLastError() == ERROR_SUCCESS) SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  // A class of one's own that left WM_CREATE to itself gets its record now.
  if (RecordOf(dialog) == nullptr) EnsureRecord(dialog);
  if (font != nullptr) SendMessage(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

  for (const DialogItemTemplate& item : t.items) {
    if (CreateItem(dialog, item, instance, baseX, baseY, font) == nullptr) {
      const DWORD error = GetLastError();
      if (IsWindow(dialog)) DestroyWindow(dialog);
      SetLastError(error != ERROR_SUCCESS ? error : ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
  }
  return InitDialog(dialog, param);
}

}  // namespace
}  // namespace platform::ui

using namespace platform::ui;

INT_PTR DialogBoxParam(HINSTANCE instance, LPCWSTR name, HWND owner, DLGPROC proc, LPARAM param) {
  DialogTemplate t;
  const DWORD error = LoadTemplate(instance, name, &t);
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return -1;
  }
  if (owner != nullptr && !IsWindow(owner)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return -1;
  }
  owner = TopLevelOf(owner);
  if (owner == GetDesktopWindow()) owner = nullptr;
  // The owner's focus comes back when the dialog is over.
  if (owner != nullptr) RememberFocus(owner);
  const HWND dialog = CreateFromTemplate(instance, t, owner, proc, param, true);
  if (dialog == nullptr) return -1;
  DialogRecord* d = RecordOf(dialog);
  const std::shared_ptr<DialogEnd> end = d->end;
  d->modalOrder = ++ModalCounter();
  if (!end->ended) {
    if (owner != nullptr && IsWindowEnabled(owner)) {
      end->disabledOwner = owner;
      EnableWindow(owner, FALSE);
    }
    if (IsWindow(dialog)) ShowWindow(dialog, SW_SHOW);
  }
  MSG msg{};
  while (!end->ended && IsWindow(dialog)) {
    const BOOL got = GetMessage(&msg, nullptr, 0, 0);
    if (got == 0) {
      // The quit request belongs to the loop that owns it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (got < 0) break;
    if (!IsDialogMessage(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  if (end->disabledOwner != nullptr) {
    if (IsWindow(end->disabledOwner)) EnableWindow(end->disabledOwner, TRUE);
    end->disabledOwner = nullptr;
  }
  if (IsWindow(dialog)) DestroyWindow(dialog);
  return end->result;
}

HWND CreateDialogParam(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM param) {
  DialogTemplate t;
  const DWORD error = LoadTemplate(instance, name, &t);
  if (error != ERROR_SUCCESS) {
    SetLastError(error);
    return nullptr;
  }
  if (parent != nullptr && !IsWindow(parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  const HWND dialog = CreateFromTemplate(instance, t, parent, proc, param, false);
  if (dialog != nullptr && (t.style & WS_VISIBLE) != 0) ShowWindow(dialog, SW_SHOW);
  return IsWindow(dialog) ? dialog : nullptr;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  DialogRecord* d = RecordOf(dialog);
  if (d == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const std::shared_ptr<DialogEnd> end = d->end;
  end->ended = true;
  end->result = result;
  // The owner takes over before the dialog goes, so the activation and the
  // focus return to it.
  if (end->disabledOwner != nullptr) {
    if (IsWindow(end->disabledOwner)) EnableWindow(end->disabledOwner, TRUE);
    end->disabledOwner = nullptr;
  }
  ShowWindow(dialog, SW_HIDE);
  // Wakes a loop that waits for something to hand out.
  if (IsWindow(dialog)) PostMessage(dialog, WM_NULL, 0, 0);
  return TRUE;
}
