// "XP-Icon options": the normal and pushed icon attribute records and icon
// sizes, edited on working copies, with a preview of an icon of the user's
// choice drawn through the same colour transforms as the plug-in's icons.
#include <memory>

#include "config/config_strings.h"
#include "config/file_picker.h"
#include "config/karvel_config.h"
#include "config/main_pages.h"
#include "config/page_controls.h"
#include "config/resource.h"
#include "graphics/xp_icon.h"
#include "model/paths.h"
#include "model/values.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr COLORREF kHintColor = RGB(192, 0, 0);

// In records, sizes and transformed, index 0 is the normal state and 1 the pushed one. The fields
// show a single state at a time, so StoreRecord has to run before the working copies are used or
// shownState changes.
struct IconOptionsPage {
  NumberField size{IDC_ICONS_SIZE, IDC_ICONS_SIZE_SPIN, 1, 256};
  NumberField scale[4] = {
      {IDC_ICONS_SCALE_RED, IDC_ICONS_SCALE_RED_SPIN, 0, 1000},
      {IDC_ICONS_SCALE_GREEN, IDC_ICONS_SCALE_GREEN_SPIN, 0, 1000},
      {IDC_ICONS_SCALE_BLUE, IDC_ICONS_SCALE_BLUE_SPIN, 0, 1000},
      {IDC_ICONS_SCALE_ALPHA, IDC_ICONS_SCALE_ALPHA_SPIN, 0, 1000},
  };
  NumberField add[4] = {
      {IDC_ICONS_ADD_RED, IDC_ICONS_ADD_RED_SPIN, -255, 255, true},
      {IDC_ICONS_ADD_GREEN, IDC_ICONS_ADD_GREEN_SPIN, -255, 255, true},
      {IDC_ICONS_ADD_BLUE, IDC_ICONS_ADD_BLUE_SPIN, -255, 255, true},
      {IDC_ICONS_ADD_ALPHA, IDC_ICONS_ADD_ALPHA_SPIN, -255, 255, true},
  };
  IconAttributes records[2];
  std::int32_t sizes[2] = {32, 48};
  int shownState = 0;  // which record the fields show; kept for the run
  std::unique_ptr<WCHAR[]> previewPath;
  // Besides being drawn, this icon tells OnRefresh and OnPaint whether there is a preview at all.
  std::unique_ptr<XPIcon> untransformed;
  std::unique_ptr<XPIcon> transformed[2];
  WCHAR lastPath[MAX_PATH] = {};
  FileRequest request;
};

IconOptionsPage options;

// Channels 0 to 3 are red, green, blue and alpha, the same order as options.scale. The pointer
// leads into the record itself, so callers can write through it, and it is valid only as long as
// the record is.
std::int32_t* ScaleOf(IconAttributes& r, int channel) {
  std::int32_t* channels[] = {&r.ScaleRed, &r.ScaleGreen, &r.ScaleBlue, &r.ScaleAlpha};
  return channels[channel];
}

// Uses the channel order of ScaleOf, which lets one loop index serve both rows of fields.
std::int32_t* AddOf(IconAttributes& r, int channel) {
  std::int32_t* channels[] = {&r.AddRed, &r.AddGreen, &r.AddBlue, &r.AddAlpha};
  return channels[channel];
}

void ShowRecord(HWND page) {
  const int state = options.shownState;
  IconAttributes& record = options.records[state];
  options.size.Show(page, options.sizes[state]);
  SetCheck(page, IDC_ICONS_GRAY, record.Gray);
  for (int c = 0; c < 4; ++c) {
    options.scale[c].Show(page, *ScaleOf(record, c));
    options.add[c].Show(page, *AddOf(record, c));
  }
}

// Takes the fields into the record of shownState. Called after shownState had changed, it would
// write one state's values over the other's.
void StoreRecord(HWND page) {
  const int state = options.shownState;
  IconAttributes& record = options.records[state];
  options.sizes[state] = options.size.Read(page, options.sizes[state]);
  record.Gray = IsChecked(page, IDC_ICONS_GRAY);
  for (int c = 0; c < 4; ++c) {
    *ScaleOf(record, c) = options.scale[c].Read(page, *ScaleOf(record, c));
    *AddOf(record, c) = options.add[c].Read(page, *AddOf(record, c));
  }
}

std::unique_ptr<XPIcon> LoadIcon(const WCHAR* path, std::int32_t size) {
  // Sizes below 1 are turned away before the cast, which would make 4294967295 of -1.
  if (path == nullptr || size <= 0) return nullptr;
  return LoadXPIcon(path, static_cast<UINT>(size), static_cast<UINT>(size));
}

RECT PreviewArea(HWND page) {
  const RECT preview = ControlRect(page, IDC_ICONS_PREVIEW);
  const RECT refresh = ControlRect(page, IDC_ICONS_REFRESH);
  RECT client{};
  GetClientRect(page, &client);
  // The area lies to the right of the preview button and reaches from its top to the bottom of the
  // refresh button. The right margin copies the refresh button's left one: in a client area 240
  // wide with that button at 8, the area ends at 232.
  return RECT{preview.right, preview.top, client.right - refresh.left, refresh.bottom};
}

void Repaint(HWND page) {
  const RECT area = PreviewArea(page);
  InvalidateRect(page, &area, TRUE);
}

void OnRefresh(HWND page) {
  if (!options.untransformed) return;
  // Takes in what has been typed since the last store, so the preview follows the fields and not
  // the older working copy.
  StoreRecord(page);
  for (int state = 0; state < 2; ++state) {
    // Loaded afresh from the file each time, because ApplyAttributes changes the icon in place: a
    // second pass over the same icon would add to the first. The size may have changed as well.
    options.transformed[state] = LoadIcon(options.previewPath.get(), options.sizes[state]);
    if (options.transformed[state])
      options.transformed[state]->ApplyAttributes(options.records[state]);
  }
  Repaint(page);
}

void OnPreview(HWND page) {
  // A cancelled picker leaves the earlier preview as it was.
  if (!ChooseFile(options.request)) return;
  // request.file points at lastPath, the buffer the picker works in, so the preview keeps a copy
  // of its own for later refreshes.
  options.previewPath = CopyText(options.request.file);
  options.untransformed = LoadIcon(options.previewPath.get(), options.sizes[0]);
  // Dropped before the refresh, since OnRefresh returns early when the new file gave no icon and
  // would leave the previous file's pair in place.
  options.transformed[0].reset();
  options.transformed[1].reset();
  OnRefresh(page);
}

void DrawCentred(HDC dc, const XPIcon& icon, const RECT& half) {
  // Half of the spare room goes to each side: in a half from 120 to 220, an icon 32 wide starts at
  // 120 + 68 / 2 = 154. For an icon wider than the half the spare room is negative, and it
  // overhangs on both sides.
  const int x = half.left + (half.right - half.left - static_cast<int>(icon.Width())) / 2;
  const int y = half.top + (half.bottom - half.top - static_cast<int>(icon.Height())) / 2;
  icon.DrawToDC(dc, x, y);
}

void OnPaint(HWND page) {
  PAINTSTRUCT paint{};
  // Needed in both branches, even if little is drawn: BeginPaint validates the update region, and
  // without it Windows would keep sending WM_PAINT.
  HDC dc = BeginPaint(page, &paint);
  const RECT area = PreviewArea(page);
  if (!options.untransformed) {
    DrawPageText(dc, page, ConfigString(IDS_SELECT_PREVIEW_ICON), area, kHintColor, DT_CENTER);
  } else {
    // The left half shows the icon as loaded, the right half the version for the state being
    // edited. The right half stays empty when that version could not be loaded.
    const int middle = area.left + (area.right - area.left) / 2;
    DrawCentred(dc, *options.untransformed, RECT{area.left, area.top, middle, area.bottom});
    if (const XPIcon* shown = options.transformed[options.shownState].get()) {
      DrawCentred(dc, *shown, RECT{middle, area.top, area.right, area.bottom});
    }
  }
  EndPaint(page, &paint);
}

void OnInit(KarvelConfig& config, HWND page) {
  options.records[0] = config.GetIconAttributes(0);
  options.records[1] = config.GetIconAttributes(1);
  options.sizes[0] = config.GetIconSize(0);
  options.sizes[1] = config.GetIconSize(1);
  ShowRecord(page);
  CopyString(TEXT("\\"), options.lastPath, MAX_PATH);
  options.request.owner = page;
  options.request.instance = config.Instance();
  options.request.filter = TEXT("*.ico");
  options.request.file = options.lastPath;
}

void OnSwitch(HWND page, int state) {
  // A click on the state already shown must not count as a switch. Otherwise the order matters:
  // store under the old state, change it, then fill the fields from the new one.
  if (state == options.shownState) return;
  StoreRecord(page);
  options.shownState = state;
  ShowRecord(page);
  Repaint(page);
}

void OnApply(KarvelConfig& config, HWND page) {
  // The fields hold just the shown state; the other one was stored when the user switched away
  // from it. After this both records are current and can be written together.
  StoreRecord(page);
  config.SetIconAttributes(0, options.records[0], options.sizes[0]);
  config.SetIconAttributes(1, options.records[1], options.sizes[1]);
}

INT_PTR IconOptionsHandler(KarvelConfig& config, HWND page, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(config, page);
      return TRUE;
    case WM_PAINT:
      OnPaint(page);
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      switch (LOWORD(wParam)) {
        case IDC_ICONS_NORMAL:
          OnSwitch(page, 0);
          return TRUE;
        case IDC_ICONS_PUSHED:
          OnSwitch(page, 1);
          return TRUE;
        case IDC_ICONS_PREVIEW:
          OnPreview(page);
          return TRUE;
        case IDC_ICONS_REFRESH:
          OnRefresh(page);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_PAGE_APPLY:
      OnApply(config, page);
      return TRUE;
    case WM_DESTROY:
      // The icons would otherwise stay loaded until the program ends. previewPath may remain,
      // because nothing uses it while untransformed is empty, so the page opens next time without
      // a preview.
      options.untransformed.reset();
      options.transformed[0].reset();
      options.transformed[1].reset();
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK IconOptionsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(IconOptionsHandler, page, message, wParam, lParam);
}
