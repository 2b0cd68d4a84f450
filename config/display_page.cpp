// "Display": margins, transparency, a fixed height, the background's
// colouring, the headers' place and the selection image.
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
#include "platform/ui/dialog.h"

namespace {

constexpr int kPreviewSize = 48;
constexpr int kPreviewGap = 5;
// Offered in the height field while the configuration holds 0, which means no fixed height. OnInit
// and OnApply must use the same number.
constexpr std::int32_t kHeightShownForNone = 100;
constexpr COLORREF kInvalidColor = RGB(192, 0, 0);

// One choice of the colouring list as the pair of run counts the configuration stores.
struct ColorizeEntry {
  std::uint8_t colorRuns;
  std::uint8_t blurRuns;
};
// The row number is both the list entry's value and its offset from IDS_COLORIZE_FIRST, so rows
// and texts must keep the same order and count.
constexpr ColorizeEntry kColorize[] = {{0, 0}, {0, 2}, {0, 4}, {1, 0},
                                       {1, 3}, {2, 0}, {2, 2}, {4, 0}};
constexpr int kColorizeCount = sizeof(kColorize) / sizeof(kColorize[0]);

struct DisplayPage {
  // An upper limit of 0 here is only a placeholder until OnInit sets it from the screen.
  NumberField hMargin{IDC_DISPLAY_HMARGIN, IDC_DISPLAY_HMARGIN_SPIN, 0, 0};
  NumberField vMargin{IDC_DISPLAY_VMARGIN, IDC_DISPLAY_VMARGIN_SPIN, 0, 0};
  NumberField alphaActive{IDC_DISPLAY_ALPHA_ACTIVE, IDC_DISPLAY_ALPHA_ACTIVE_SPIN, 0, 100};
  NumberField alphaNormal{IDC_DISPLAY_ALPHA_NORMAL, IDC_DISPLAY_ALPHA_NORMAL_SPIN, 0, 100};
  NumberField height{IDC_DISPLAY_HEIGHT, IDC_DISPLAY_HEIGHT_SPIN, 16, 0};
  // A selection image is named (by the file or by the user's choice); its
  // preview may still be missing or empty when the file does not load.
  bool hasSelection = false;
  std::unique_ptr<XPIcon> preview;
  std::unique_ptr<WCHAR[]> chosenPath;
  // "Default selection!" was pressed and nothing chosen since.
  bool cleared = false;
  WCHAR lastPath[MAX_PATH] = {};
  FileRequest request;
};

// A single state for the whole run. It outlives the page's window, so OnInit has to reset what an
// earlier opening left behind.
DisplayPage display;

// The result is never null. A size of 0 or less skips the load, and OnPaint tells an icon without
// an image by IsEmpty.
std::unique_ptr<XPIcon> LoadPreview(const WCHAR* path, int size) {
  auto icon = std::make_unique<XPIcon>();
  if (size > 0) icon->Load(path, static_cast<UINT>(size), static_cast<UINT>(size));
  return icon;
}

void EnableHeight(HWND page) {
  display.height.Enable(page, IsChecked(page, IDC_DISPLAY_FIXED_HEIGHT));
}

RECT PreviewRect(HWND page) {
  const RECT button = ControlRect(page, IDC_DISPLAY_SELECTION_ICON);
  RECT client{};
  GetClientRect(page, &client);
  return RECT{button.right + kPreviewGap, button.top, client.right, client.bottom};
}

void OnInit(KarvelConfig& config, HWND page) {
  // The limits are set before the fields are shown. A screen of 240 by 320 allows margins up to 60
  // and 30 and a height up to 320.
  display.hMargin.high = ScreenWidth() / 4;
  display.vMargin.high = ScreenWidth() / 8;
  display.height.high = ScreenHeight();
  display.hMargin.Show(page, config.hMargin);
  display.vMargin.Show(page, config.vMargin);
  display.alphaActive.Show(page, config.AlphaActive);
  display.alphaNormal.Show(page, config.AlphaNormal);
  const bool fixed = config.ConstantHeight != 0;
  display.height.Show(page, fixed ? config.ConstantHeight : kHeightShownForNone);
  SetCheck(page, IDC_DISPLAY_FIXED_HEIGHT, fixed);
  EnableHeight(page);

  // Finds the row that matches both counts: 1 and 3 give row 4. A pair the table lacks, such as 3
  // and 3, leaves -1, which is no row.
  std::int32_t colorize = -1;
  for (int i = 0; i < kColorizeCount; ++i) {
    if (kColorize[i].colorRuns == config.BlurBkColorRuns &&
        kColorize[i].blurRuns == config.BlurBkBlurRuns) {
      colorize = i;
      break;
    }
  }
  ListEntry colorizeEntries[kColorizeCount];
  for (int i = 0; i < kColorizeCount; ++i) {
    colorizeEntries[i] = {IDS_COLORIZE_FIRST + static_cast<UINT>(i), i};
  }
  FillList(page, IDC_DISPLAY_COLORIZE, colorizeEntries, kColorizeCount, colorize);
  SetDroppedWidth(page, IDC_DISPLAY_COLORIZE, ScreenWidth() * 2 / 3);
  const ListEntry positions[] = {{IDS_TOP, kTitleTop}, {IDS_BOTTOM, kTitleBottom}};
  FillList(page, IDC_DISPLAY_TITLE_POS, positions, 2, config.TitlePos);

  display.chosenPath.reset();
  display.cleared = false;
  display.hasSelection = config.SelectionIconPath() != nullptr;
  display.preview.reset();
  if (display.hasSelection) display.preview = LoadPreview(config.SelectionIconPath(), kPreviewSize);
  // The buffer starts with the named image, or with a lone backslash when there is none. The
  // request below points at this same buffer, so it must live as long as the request.
  CopyString(display.hasSelection ? config.SelectionIconPath() : TEXT("\\"), display.lastPath,
             MAX_PATH);
  display.request.owner = page;
  display.request.instance = config.Instance();
  display.request.filter = TEXT("*.ico");
  display.request.file = display.lastPath;
}

void OnPaint(HWND page) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(page, &paint);
  const RECT area = PreviewRect(page);
  // Asked first, because the preview is also null when no image is named, and that case is not an
  // error.
  if (!display.hasSelection) {
    DrawPageText(dc, page, ConfigString(IDS_DEFAULT_SELECTION), area, GetSysColor(COLOR_WINDOWTEXT),
                 DT_LEFT);
  } else if (!display.preview || display.preview->IsEmpty()) {
    DrawPageText(dc, page, ConfigString(IDS_ICON_INVALID), area, kInvalidColor, DT_LEFT);
  } else {
    display.preview->DrawToDC(dc, area.left, area.top);
  }
  EndPaint(page, &paint);
}

void RepaintPreview(HWND page) {
  const RECT area = PreviewRect(page);
  InvalidateRect(page, &area, TRUE);
}

void OnChooseSelection(KarvelConfig& config, HWND page) {
  if (!ChooseFile(display.request)) return;
  // Copied out of the request's buffer, which the next choice reuses. OnApply needs the text
  // later.
  display.chosenPath = CopyText(display.request.file);
  display.cleared = false;
  display.hasSelection = true;
  // A fresh choice is shown at the configuration's icon size, the image named at the start at
  // kPreviewSize.
  display.preview = LoadPreview(display.chosenPath.get(), config.GetIconSize(1));
  RepaintPreview(page);
}

void OnDefaultSelection(HWND page) {
  display.chosenPath.reset();
  display.preview.reset();
  display.hasSelection = false;
  // Without this mark OnApply could not tell a pressed "Default selection!" from an untouched
  // page, since chosenPath is null in both.
  display.cleared = true;
  RepaintPreview(page);
}

// Moves the page's values into the configuration. Nothing before this step changes it.
void OnApply(KarvelConfig& config, HWND page) {
  config.hMargin = display.hMargin.Read(page, config.hMargin);
  config.vMargin = display.vMargin.Read(page, config.vMargin);
  config.AlphaActive =
      static_cast<std::uint8_t>(display.alphaActive.Read(page, config.AlphaActive));
  config.AlphaNormal =
      static_cast<std::uint8_t>(display.alphaNormal.Read(page, config.AlphaNormal));
  if (IsChecked(page, IDC_DISPLAY_FIXED_HEIGHT)) {
    // Works out again the number OnInit showed: a stored 120 gives 120, a stored 0 gives 100.
    const std::int32_t shown =
        config.ConstantHeight != 0 ? config.ConstantHeight : kHeightShownForNone;
    config.ConstantHeight = display.height.Read(page, shown);
  } else {
    config.ConstantHeight = 0;
  }
  if (auto position = SelectedValue(page, IDC_DISPLAY_TITLE_POS)) config.TitlePos = *position;
  if (auto colorize = SelectedValue(page, IDC_DISPLAY_COLORIZE)) {
    // Only 0 to 7 may index the table. Any other value leaves both run counts as they were, so a
    // pair the table lacks is not lost.
    if (*colorize >= 0 && *colorize < kColorizeCount) {
      config.BlurBkColorRuns = kColorize[*colorize].colorRuns;
      config.BlurBkBlurRuns = kColorize[*colorize].blurRuns;
    }
  }
  // A file that does not load now (a card taken out) stays named: only
  // "Default selection!" takes the image away.
  if (display.chosenPath) {
    config.ChooseSelectionIcon(display.chosenPath.get());
  } else if (display.cleared) {
    config.ChooseSelectionIcon(nullptr);
  }
}

INT_PTR DisplayPageHandler(KarvelConfig& config, HWND page, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(config, page);
      return TRUE;
    case WM_PAINT:
      OnPaint(page);
      return TRUE;
    case WM_COMMAND:
      // Edits and lists send WM_COMMAND too, with other notification codes, and those are left to
      // the default handling.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      switch (LOWORD(wParam)) {
        case IDC_DISPLAY_FIXED_HEIGHT:
          EnableHeight(page);
          return TRUE;
        case IDC_DISPLAY_COLORIZE_HELP:
          ShowHint(page, IDS_COLOR_HELP, IDS_COLOR_CAPTION);
          return TRUE;
        case IDC_DISPLAY_SELECTION_ICON:
          OnChooseSelection(config, page);
          return TRUE;
        case IDC_DISPLAY_DEFAULT_SELECTION:
          OnDefaultSelection(page);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_PAGE_APPLY:
      OnApply(config, page);
      return TRUE;
    case WM_DESTROY:
      // The state is static, so no destructor runs when the window closes and the image is
      // released by hand. WM_PAGE_APPLY has to come earlier, as the chosen path goes too.
      display.preview.reset();
      display.chosenPath.reset();
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK DisplayPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  // A dialog procedure has no parameter for the configuration, so the call goes through
  // DispatchMainPage, which supplies it to the handler.
  return DispatchMainPage(DisplayPageHandler, page, message, wParam, lParam);
}
