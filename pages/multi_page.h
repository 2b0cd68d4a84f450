// Several pages on one tab, stacked top to bottom in file order. Towards the
// controller it is one page; towards its sub-pages it is their host, so each
// of them behaves as a page of its own while the combined page places them,
// hands input to the right one and joins their keyboard selections.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "pages/title_page.h"

class MultiPage : public TitlePageHost, public virtual TitlePage {
 public:
  // Host and provider are both the settings model.
  MultiPage(TitlePageHost& host, AttributesProvider& provider);
  ~MultiPage() override = default;

  // TitlePageHost for the sub-pages: everything goes to the own host, except
  // that the combined page stands in for a sub-page that wants to be the
  // start page, and a height change re-places the stack first.
  Surface* BeginDraw(const RECT& rect) override { return host.BeginDraw(rect); }
  void EndDraw(const RECT& rect) override { host.EndDraw(rect); }
  COLORREF GetDefaultTextColor() override { return host.GetDefaultTextColor(); }
  COLORREF GetDefaultBackColor() override { return host.GetDefaultBackColor(); }
  void CaptureInput() override { host.CaptureInput(); }
  void ReleaseInput() override { host.ReleaseInput(); }
  void RequestHeightUpdate() override;
  HWND GetWindow() override { return host.GetWindow(); }
  void SetStartPage(TitlePage* page) override;
  int GetTitleHeight() override { return host.GetTitleHeight(); }
  XPIcon* GetSelectionIcon(int size) override { return host.GetSelectionIcon(size); }

  // A sub-page for a section name: only command fields and hosted Today
  // items; a combined page never nests.
  virtual std::unique_ptr<TitlePage> CreatePage(const WCHAR* name, int nameLength);

  bool Prepare() override;
  bool LoadKey(int token, const WCHAR* key, int keyLength, const WCHAR* value,
               int valueLength) override;
  int LoadSection(const WCHAR* name, int nameLength) override;
  void OnShow() override;
  void OnHide() override;
  void Paint(Surface& surface) override;
  void PaintUpdate() override;
  bool OnTapDown(int x, int y) override;
  bool OnTapUp(int x, int y) override;
  void OnMove() override;
  void OnClearCache() override;
  void SetWidth(int width) override;
  int GetHeight() override { return contentHeight; }
  DWORD GetUpdateInterval() override;
  bool ContainsWindow(HWND window) override;
  bool BeginSelection(UINT key) override;
  bool OnKeyDown(UINT key) override;
  bool ClearSelection() override;
  bool HasSelection() override { return selectedSub.has_value(); }

  const std::vector<std::unique_ptr<TitlePage>>& SubPages() const { return subPages; }
  std::optional<std::size_t> SelectedSub() const { return selectedSub; }

  // How many more sub-pages the file may still add.
  std::int32_t Count = 0;

 protected:
  // The point (x, y) of this page in the coordinates of `sub`.
  int SubX(const TitlePage& sub, int x) const { return x + OriginX() - sub.OriginX(); }
  int SubY(const TitlePage& sub, int y) const { return y + OriginY() - sub.OriginY(); }
  bool MoveSelectionUp();
  bool MoveSelectionDown();

  std::vector<std::unique_ptr<TitlePage>> subPages;
  int subToken = 0;
  std::optional<std::size_t> selectedSub;
  TitlePage* pressedSub = nullptr;
  int subWidth = 0;
  int contentHeight = 0;
  AttributesProvider& provider;
  // A sub-page may ask for a new height while the stack is being painted
  // (a hosted item makes its window then); the host may replace the surface
  // in answer, so the request waits until the last sub-page has drawn.
  bool painting = false;
  bool heightRequestWaiting = false;
};
