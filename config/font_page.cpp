// "Font": the headers' font and the captions' outline.
#include "config/karvel_config.h"
#include "config/main_pages.h"
#include "config/page_controls.h"
#include "config/resource.h"
#include "model/paths.h"
#include "platform/ui/dialog.h"

namespace {

struct FontPage {
  NumberField size{IDC_FONT_SIZE, IDC_FONT_SIZE_SPIN, 0, 0};
};

// One state for the whole program, unlike the tab editors' pages, which have one for each window.
FontPage font;

void OnInit(KarvelConfig& config, HWND page) {
  // The upper limit depends on the screen, so it is set here before the field is shown: 60 at a
  // width of 240.
  font.size.high = ScreenWidth() / 4;
  font.size.Show(page, config.FontSize);
  // Leaves room for the terminating zero in OnApply's buffer, so a typed name is not cut there.
  SendDlgItemMessage(page, IDC_FONT_NAME, EM_LIMITTEXT, kPathCapacity - 1, 0);
  SetDlgItemText(page, IDC_FONT_NAME, config.FontName ? config.FontName.get() : TEXT(""));
  SetCheck(page, IDC_FONT_FRAMED, config.FramedText);
}

void OnApply(KarvelConfig& config, HWND page) {
  config.FontSize = font.size.Read(page, config.FontSize);
  WCHAR name[kPathCapacity] = {};
  GetDlgItemText(page, IDC_FONT_NAME, name, kPathCapacity);
  if (name[0] != 0) {
    config.FontName = CopyText(name);
  } else if (config.FontName && config.FontName[0] != 0) {
    // An emptied edit drops the stored name. One that was already null or empty stays exactly as
    // it is.
    config.FontName.reset();
  }
  config.FramedText = IsChecked(page, IDC_FONT_FRAMED);
}

INT_PTR FontPageHandler(KarvelConfig& config, HWND page, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(config, page);
      return TRUE;
    case WM_PAGE_APPLY:
      OnApply(config, page);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK FontPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainPage(FontPageHandler, page, message, wParam, lParam);
}
