// A modal full-screen dialog of pages under a row of tabs: the main dialog
// and every editor dialog. Pages are modeless dialogs made beforehand; they
// become children of the tab control when the dialog starts and are
// destroyed with the TabDialog.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/types.h"
#include "platform/ui/dialog.h"

// Sent to every page: store your controls into the model.
inline constexpr UINT WM_PAGE_APPLY = 0x8001;
// Sent to every page: the user abandoned the dialog.
inline constexpr UINT WM_PAGE_CANCEL = 0x8002;

class TabDialog {
 public:
  TabDialog(HINSTANCE instance, const WCHAR* title);
  explicit TabDialog(HINSTANCE instance);
  TabDialog(const TabDialog&) = delete;
  TabDialog& operator=(const TabDialog&) = delete;

  virtual INT_PTR DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  // Every page stores its values. False keeps the dialog open.
  virtual bool OnOK();
  // Every page hears that nothing is kept. False keeps the dialog open.
  virtual bool OnCancel();
  virtual ~TabDialog();

  // Appends a page under `caption` (copied); answers its index.
  int AddPage(const WCHAR* caption, HWND window);
  // Runs template 103 modally: 1 after OK, 2 after a confirmed Cancel, 0
  // after a confirmed close, -1 when the dialog could not be made.
  INT_PTR Run(HWND parent);

  HINSTANCE Instance() const { return instance; }
  // The dialog while it runs, else null.
  HWND Window() const { return window; }
  int PageCount() const { return static_cast<int>(dialogPages.size()); }
  HWND PageWindow(int index) const { return dialogPages[static_cast<std::size_t>(index)].window; }
  int CurrentPage() const { return currentPage; }

 protected:
  struct Page {
    HWND window;
    std::unique_ptr<WCHAR[]> caption;
  };

  void OnInitDialog(HWND dialog);
  void OnSelectionChange();
  void SendToPages(UINT message);

  HINSTANCE instance;
  const WCHAR* title;  // null: the owner's text
  HWND tabControl = nullptr;
  int currentPage = -1;
  std::vector<Page> dialogPages;  // in tab order
  HWND window = nullptr;

 private:
  static INT_PTR CALLBACK StaticDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};

// The soft-key bar and full-screen set-up every dialog of the program uses.
void MakeFullScreenDialog(HWND dialog, HINSTANCE instance);
