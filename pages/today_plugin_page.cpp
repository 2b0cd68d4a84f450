#include "pages/today_plugin_page.h"

#include <string>
#include <vector>

#include "model/string_module.h"
#include "model/values.h"
#include "pages/today_plugin_strings.h"
#include "platform/gdi/gdi.h"
#include "platform/modules/modules.h"
#include "platform/registry/registry.h"

namespace {

// An export as the function type it has. FARPROC is of no particular type;
// the cast goes through void (*)(), the one from which the compiler lets any
// function pointer be made without a warning.
template <typename Entry>
Entry EntryAt(HMODULE library, int ordinal) {
  return reinterpret_cast<Entry>(
      reinterpret_cast<void (*)()>(GetProcAddress(library, MAKEINTRESOURCE(ordinal))));
}

inline constexpr int kTodayPlugInToken = 2;
inline constexpr WCHAR kTodayItemsPath[] = TEXT("Software\\Microsoft\\Today\\Items\\");
// What the Today screen assumes of an item whose key has no Type.
inline constexpr DWORD kDefaultItemType = 7;

DWORD ReadDword(HKEY key, const WCHAR* name, DWORD fallback) {
  DWORD value = 0;
  DWORD type = 0;
  DWORD size = sizeof value;
  if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof value) {
    return fallback;
  }
  return value;
}

// The string value cut to `capacity` - 1 characters; false when it is
// missing, not a string or empty.
bool ReadPath(HKEY key, const WCHAR* name, WCHAR* out, int capacity) {
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return false;
  }
  // One unit more than asked for, so that a value stored without its
  // terminator still ends.
  std::vector<WCHAR> text(size / sizeof(WCHAR) + 1, 0);
  DWORD got = static_cast<DWORD>(text.size() * sizeof(WCHAR));
  if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &got) !=
      ERROR_SUCCESS) {
    return false;
  }
  text.back() = 0;
  if (text[0] == 0) return false;
  CopyString(text.data(), out, capacity);
  return true;
}

}  // namespace

TodayPlugInPage::TodayPlugInPage(TitlePageHost& host, AttributesProvider& provider)
    : AttributesUser(provider), TitlePage(host, provider) {
  // Whoever makes the page (the model's factory, a combined page, an
  // editor), it is written back as what it is.
  SetKind(PageKind::TodayPlugIn);
}

TodayPlugInPage::~TodayPlugInPage() { FreePlugIn(); }

void TodayPlugInPage::FreePlugIn() {
  KillRefreshTimer();
  DestroyHostedWindow();
  if (library) FreeLibrary(library);
  library = nullptr;
  initEntry = nullptr;
  cache.reset();
  errorText.reset();
}

void TodayPlugInPage::DestroyHostedWindow() {
  HWND window = HostedWindow();
  if (!window) return;
  if (pressPending) {
    KillTimer(window, TimerId());
    if (GetCapture() == window) ReleaseCapture();
    pressPending = false;
  }
  // Unhooked first: the window must never reach a page that is going away.
  Unsubclass(window);
  DestroyWindow(window);
  ForgetHostedWindow();
}

HWND TodayPlugInPage::HostedWindow() {
  HWND window = item.hwndCustom;
  // A handle of a destroyed window may come back for another one; the
  // hosted window is always a child of the plug-in's.
  if (window && (!IsWindow(window) || GetParent(window) != host.GetWindow())) {
    ForgetHostedWindow();
  }
  return item.hwndCustom;
}

void TodayPlugInPage::ForgetHostedWindow() {
  item.hwndCustom = nullptr;
  // Its procedure and its timers went with it.
  previousWindowProc = nullptr;
  pressPending = false;
  hasSelection = false;
}

void TodayPlugInPage::KeepPlugInName(const WCHAR* name) { plugInName = CopyName(name); }

void TodayPlugInPage::SetPlugIn(const WCHAR* name) {
  KeepPlugInName(name);
  // A second PlugIn line replaces the first one's library instead of
  // leaking it, and nothing of the first one's record stays.
  FreePlugIn();
  item = TODAYLISTITEM{};
  selectable = false;
  if (!ReadTodayItem(name)) {
    SetError(IDS_NO_DLL_PATH);
  } else if (item.fEnabled) {
    // The Today screen runs this item itself; a second instance would
    // share its library's state.
    SetError(IDS_PLUGIN_ACTIVE);
  } else if (!(library = LoadLibrary(item.szDLLPath))) {
    SetError(IDS_DLL_NOT_LOADED);
  } else if (!(initEntry =
                   EntryAt<PFNCUSTOMINITIALIZEITEM>(library, ORDINAL_INITIALIZECUSTOMITEM))) {
    FreeLibrary(library);
    library = nullptr;
    SetError(IDS_NO_ENTRYPOINT);
  } else {
    CopyString(name, item.szName, MAX_ITEMNAME);
    item.hinstDLL = library;
    item.cyp = 0;
    item.fEnabled = TRUE;
    item.hwndCustom = nullptr;
    item.fSizeOnDraw = FALSE;
    item.prgbCachedData = nullptr;
    item.cbCachedData = 0;
  }
  if (errorText) item.cyp = kErrorRowHeight;
}

bool TodayPlugInPage::ReadTodayItem(const WCHAR* name) {
  WCHAR path[MAX_PATH];
  const int prefix = CopyString(kTodayItemsPath, path, MAX_PATH);
  CopyString(name, path + prefix, MAX_PATH - prefix);
  HKEY key = nullptr;
  if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, 0, 0, &key) != ERROR_SUCCESS) return false;
  const bool found = ReadPath(key, TEXT("DLL"), item.szDLLPath, MAX_PATH);
  if (found) {
    item.tlit = static_cast<TODAYLISTITEMTYPE>(ReadDword(key, TEXT("Type"), kDefaultItemType));
    item.dwOrder = ReadDword(key, TEXT("Order"), 0);
    item.fOptions = static_cast<BOOL>(ReadDword(key, TEXT("Options"), 0));
    item.grfFlags = ReadDword(key, TEXT("Flags"), 0);
    item.fEnabled = static_cast<BOOL>(ReadDword(key, TEXT("Enabled"), 0));
    selectable = ReadDword(key, TEXT("Selectability"), 0) != 0;
  }
  RegCloseKey(key);
  return found;
}

void TodayPlugInPage::SetError(UINT id) {
  errorText.reset();
  WCHAR text[MAX_PATH];
  const int length = LoadString(StringModule(), id, text, MAX_PATH);
  if (length > 0) errorText = CopyValue(text, length);
}

bool TodayPlugInPage::Prepare() {
  if (!errorText && !library) {
    SetError(IDS_NO_PLUGIN);
    item.cyp = kErrorRowHeight;
  }
  return true;
}

bool TodayPlugInPage::LoadKey(int token, const WCHAR* key, int keyLength, const WCHAR* value,
                              int valueLength) {
  if (token != kTodayPlugInToken)
    return TitlePage::LoadKey(token, key, keyLength, value, valueLength);
  if (NameEquals(TEXT("PlugIn"), key, keyLength)) {
    SetPlugIn(CopyValue(value, valueLength).get());
  } else if (NameEquals(TEXT("DisableSlide"), key, keyLength)) {
    subclassInput = !ParseBool(value);
  } else if (NameEquals(TEXT("InputDelay"), key, keyLength)) {
    inputDelay = AsUnsigned(ParseInt(value));
  } else if (NameEquals(TEXT("Preload"), key, keyLength)) {
    preload = ParseBool(value);
  } else if (NameEquals(TEXT("Unload"), key, keyLength)) {
    unload = ParseBool(value);
  } else {
    return false;
  }
  return true;
}

void TodayPlugInPage::CreateHostedWindow() {
  if (!initEntry) return;
  item.cyp = 0;
  item.fEnabled = TRUE;
  HWND window = initEntry(&item, host.GetWindow());
  item.hwndCustom = window;
  if (!window) {
    SetError(IDS_PLUGIN_INIT_FAILED);
    // The text needs its row, or nobody would see why the tab is empty.
    item.cyp = kErrorRowHeight;
    host.RequestHeightUpdate();
    return;
  }
  ShowWindow(window, SW_HIDE);
  if (item.cyp > 0 || SendMessage(window, WM_TODAYCUSTOM_QUERYREFRESHCACHE,
                                  reinterpret_cast<WPARAM>(&item), 0) != 0) {
    host.RequestHeightUpdate();
    Reposition();
  }
  if (subclassInput && !previousWindowProc) {
    pressSeen = false;
    if (SetProp(window, kHostedPageProperty, reinterpret_cast<HANDLE>(this))) {
      previousWindowProc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
          window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TodayPlugInPage::HostedInputProc)));
    }
  }
}

void TodayPlugInPage::Reposition() {
  HWND window = HostedWindow();
  if (!window) return;
  SetWindowPos(window, nullptr, HostedX(), HostedY(), static_cast<int>(width),
               static_cast<int>(item.cyp), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TodayPlugInPage::SetWidth(int w) {
  // Margins wider than the page leave no room, rather than a width that
  // wraps round to four billion.
  width = w > 2 * hMargin ? static_cast<UINT>(w - 2 * hMargin) : 0;
  if (preload && !HostedWindow() && initEntry) {
    CreateHostedWindow();
    if (HWND window = HostedWindow()) {
      ShowWindow(window, SW_SHOW);
      CaptureImage();
      ShowWindow(window, SW_HIDE);
    }
  } else {
    Reposition();
  }
}

void TodayPlugInPage::CaptureImage() {
  HWND window = HostedWindow();
  if (!window) return;
  UpdateWindow(window);
  if (cache && (cache->Width() != width || cache->Height() != item.cyp)) cache.reset();
  if (width == 0 || item.cyp == 0) return;
  if (!cache) {
    cache = std::make_unique<Surface>();
    if (!cache->Create(width, item.cyp, false)) {
      cache.reset();
      return;
    }
  }
  HDC dc = GetDC(window);
  BitBlt(cache->Dc(), 0, 0, static_cast<int>(width), static_cast<int>(item.cyp), dc, 0, 0, SRCCOPY);
  ReleaseDC(window, dc);
}

void TodayPlugInPage::StartRefreshTimer() {
  HWND owner = host.GetWindow();
  if (timerWindow && timerWindow != owner) KillTimer(timerWindow, TimerId());
  timerWindow = owner;
  if (owner) SetTimer(owner, TimerId(), kHostedRefreshInterval, &TodayPlugInPage::RefreshTimer);
}

void TodayPlugInPage::KillRefreshTimer() {
  if (timerWindow) KillTimer(timerWindow, TimerId());
  timerWindow = nullptr;
}

void CALLBACK TodayPlugInPage::RefreshTimer(HWND, UINT, UINT_PTR id, DWORD) {
  auto* page = reinterpret_cast<TodayPlugInPage*>(id);
  HWND window = page->HostedWindow();
  if (!window) return;
  if (SendMessage(window, WM_TODAYCUSTOM_QUERYREFRESHCACHE, reinterpret_cast<WPARAM>(&page->item),
                  0) != 0) {
    page->host.RequestHeightUpdate();
    page->Reposition();
  }
}

void TodayPlugInPage::OnShow() {
  if (HWND window = HostedWindow()) {
    pressSeen = false;
    ShowWindow(window, SW_SHOW);
    StartRefreshTimer();
  }
  shown = true;
}

void TodayPlugInPage::OnHide() {
  if (HWND window = HostedWindow()) {
    CaptureImage();
    ShowWindow(window, SW_HIDE);
    KillRefreshTimer();
    if (unload) DestroyHostedWindow();
  }
  shown = false;
}

void TodayPlugInPage::Paint(Surface& surface) {
  if (errorText) {
    RECT row{HostedX(), HostedY(), HostedX() + static_cast<LONG>(width),
             HostedY() + static_cast<LONG>(kErrorRowHeight)};
    SetBkMode(surface.Dc(), TRANSPARENT);
    SetTextColor(surface.Dc(), kErrorTextColor);
    DrawText(surface.Dc(), errorText.get(), -1, &row, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else if (HostedWindow()) {
    if (shown) {
      StartRefreshTimer();
    } else if (cache) {
      BitBlt(surface.Dc(), HostedX(), HostedY(), static_cast<int>(width),
             static_cast<int>(item.cyp), cache->Dc(), 0, 0, SRCCOPY);
    }
  } else {
    CreateHostedWindow();
    if (shown) OnShow();
  }
}

void TodayPlugInPage::OnClearCache() {
  if (HWND window = HostedWindow()) {
    SendMessage(window, WM_TODAYCUSTOM_CLEARCACHE, reinterpret_cast<WPARAM>(&item), 0);
  }
}

int TodayPlugInPage::GetHeight() { return static_cast<int>(item.cyp) + 2 * vMargin; }

bool TodayPlugInPage::ContainsWindow(HWND window) {
  return window != nullptr && window == HostedWindow();
}

bool TodayPlugInPage::BeginSelection(UINT key) {
  if (!selectable) return false;
  HWND window = HostedWindow();
  hasSelection =
      window != nullptr && SendMessage(window, WM_TODAYCUSTOM_RECEIVEDSELECTION, key, 0) == 1;
  return hasSelection;
}

bool TodayPlugInPage::OnKeyDown(UINT key) {
  HWND window = HostedWindow();
  if (!window) return false;
  const UINT message = key == VK_RETURN ? WM_TODAYCUSTOM_ACTION : WM_TODAYCUSTOM_USERNAVIGATION;
  return SendMessage(window, message, key, 0) == 1;
}

bool TodayPlugInPage::ClearSelection() {
  hasSelection = false;
  HWND window = HostedWindow();
  return window != nullptr && SendMessage(window, WM_TODAYCUSTOM_LOSTSELECTION, 0, 0) == 1;
}
