// "Headers": the row of tab headers, its grid, the inactive headers' look
// and the four header colours.
#include "config/color_field.h"
#include "config/config_strings.h"
#include "config/karvel_config.h"
#include "config/main_pages.h"
#include "config/page_controls.h"
#include "config/resource.h"

namespace {

constexpr int kBlurLevels = 5;

struct HeaderColor {
  ColorField field;
  int index;  // in KarvelData::colors
};

struct HeadersPage {
  NumberField height{IDC_HEADERS_HEIGHT, IDC_HEADERS_HEIGHT_SPIN, 0, 0};
  NumberField visible{IDC_HEADERS_VISIBLE, IDC_HEADERS_VISIBLE_SPIN, 1, 0};
  HeaderColor colors[4] = {
      {{IDC_HEADERS_ACTIVE_TEXT, IDC_HEADERS_ACTIVE_TEXT_DEFAULT, true}, kActiveTextColor},
      {{IDC_HEADERS_TEXT, IDC_HEADERS_TEXT_DEFAULT, true}, kTextColor},
      {{IDC_HEADERS_ACTIVE_BK, IDC_HEADERS_ACTIVE_BK_DEFAULT, false}, kActiveBkColor},
      {{IDC_HEADERS_GRID, IDC_HEADERS_GRID_DEFAULT, false}, kGridColor},
  };
  CustomColors custom;
};

// The one instance lives as long as the program, so field limits, colours and the custom palette
// outlast a page window. OnInit therefore refills everything the page shows.
HeadersPage headers;

void OnInit(KarvelConfig& config, HWND page) {
  // The initialisers leave both upper limits at 0 because they depend on the screen. They are set
  // before Show and before OnApply reads the fields. On a screen 240 wide and 320 high, the height
  // may go up to 80 and the visible count up to 60.
  headers.height.high = ScreenHeight() / 4;
  headers.visible.high = ScreenWidth() / 4;
  headers.height.Show(page, config.HeightTitle);
  headers.visible.Show(page, config.VisibleTitles);
  SetCheck(page, IDC_HEADERS_SHOW_GRID, config.DrawTitleGrid);
  SetCheck(page, IDC_HEADERS_TRANSPARENT, config.InactiveTitleTransparent);
  ListEntry levels[kBlurLevels];
  // Entry i pairs the string IDS_BLUR_FIRST + i with the value i, so the five strings need
  // consecutive ids in the order of the levels.
  for (int i = 0; i < kBlurLevels; ++i) levels[i] = {IDS_BLUR_FIRST + static_cast<UINT>(i), i};
  FillList(page, IDC_HEADERS_BLUR, levels, kBlurLevels, config.BlurInactiveTitle);
  for (HeaderColor& color : headers.colors) {
    color.field.Show(page, config.Color(color.index), config.ColorIsDefault(color.index));
  }
}

void OnApply(KarvelConfig& config, HWND page) {
  config.HeightTitle = headers.height.Read(page, config.HeightTitle);
  config.VisibleTitles = headers.visible.Read(page, config.VisibleTitles);
  config.DrawTitleGrid = IsChecked(page, IDC_HEADERS_SHOW_GRID);
  config.InactiveTitleTransparent = IsChecked(page, IDC_HEADERS_TRANSPARENT);
  // With no selection the old level stays. The listed values run from 0 to 4, so the cast to eight
  // bits loses nothing.
  if (auto level = SelectedValue(page, IDC_HEADERS_BLUR)) {
    config.BlurInactiveTitle = static_cast<std::uint8_t>(*level);
  }
  for (HeaderColor& color : headers.colors) {
    // Colour and default flag are stored separately, so the edited colour is handed over even when
    // the default box is ticked.
    config.SetEditedColor(color.index, color.field.Color());
    config.SetColorIsDefault(color.index, color.field.IsDefault(page));
  }
}

INT_PTR HeadersPageHandler(KarvelConfig& config, HWND page, UINT message, WPARAM wParam,
                           LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(config, page);
      return TRUE;
    case WM_CTLCOLORSTATIC:
      // lParam is the handle of the static control about to be drawn. The first field that returns
      // a brush for it ends the search, and the brush itself is the message's result; FALSE leaves
      // the control with its normal background.
      for (HeaderColor& color : headers.colors) {
        if (HBRUSH brush = color.field.BrushFor(reinterpret_cast<HWND>(lParam))) {
          return reinterpret_cast<INT_PTR>(brush);
        }
      }
      return FALSE;
    case WM_COMMAND: {
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      const int id = LOWORD(wParam);
      if (id == IDC_HEADERS_TRANSPARENT_HELP) {
        ShowHint(page, IDS_TRANSPARENCY_HELP, IDS_TRANSPARENCY_CAPTION);
        return TRUE;
      }
      for (HeaderColor& color : headers.colors) {
        if (color.field.OnCommand(page, config, id, headers.custom)) return TRUE;
      }
      return FALSE;
    }
    case WM_PAGE_APPLY:
      OnApply(config, page);
      return TRUE;
    case WM_DESTROY:
      // The fields are not destroyed with the window, so their brushes have to be dropped here.
      for (HeaderColor& color : headers.colors) color.field.DropBrush();
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK HeadersPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(HeadersPageHandler, page, message, wParam, lParam);
}
