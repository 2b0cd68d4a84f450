// The in-memory configuration: the [Settings] values, the two icon
// attribute records, the pages in file order and a cache of selection
// images. It is also the reader that builds all of that from Pelmora.ini:
// every load starts from the defaults, so a key removed from the file falls
// back to its default.
//
// Pages arrive through the page factory. CreatePage matches the section
// name against the page kinds and builds the page with the maker that the
// module registered for that kind (SetPageMaker); derived models may replace
// CreatePage altogether.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "graphics/xp_icon.h"
#include "model/attributes_provider.h"
#include "model/byte_source.h"
#include "model/icon_attributes.h"
#include "model/ini_parser.h"
#include "model/loadable_page.h"
#include "model/loader_object.h"
#include "model/object_arena.h"
#include "model/page_kind.h"
#include "model/text_pool.h"
#include "model/title_page_host.h"
#include "platform/base/types.h"

// Indices of KarvelData::colors.
inline constexpr int kActiveTextColor = 0;
inline constexpr int kActiveBkColor = 1;
inline constexpr int kTextColor = 2;
inline constexpr int kGridColor = 3;
inline constexpr int kCubeBackgroundColor = 4;
inline constexpr int kColorCount = 5;

// Values of SlideAnimation and ClickAnimation, as the animations switch on
// them.
enum AnimationKind : std::int32_t {
  kAnimationBlend = 0,
  kAnimationSlide = 1,
  kAnimationCube = 2,
  kAnimationTurn = 3,
  kAnimationStripes = 4,
  kAnimationNone = 5,
};
enum Acceleration : std::int32_t { kAccelerationZero = 0, kSpeedUp = 1, kSlowDown = 2 };
enum TitlePosition : std::int32_t { kTitleTop = 0, kTitleBottom = 1 };

class KarvelData : public AttributesProvider,
                   public TitlePageHost,
                   private IniParser,
                   private LoaderObject {
 public:
  using PageMaker = std::function<std::unique_ptr<LoadablePage>(KarvelData& model)>;

  KarvelData();
  KarvelData(const KarvelData&) = delete;
  KarvelData& operator=(const KarvelData&) = delete;
  ~KarvelData() override;

  // AttributesProvider.
  const IconAttributes& GetIconAttributes(int state) const override;
  int GetIconSize(int state) const override;
  bool IsFramedText() const override;

  // Reads Pelmora.ini from the folder of `module`'s file.
  virtual bool Load(HINSTANCE module);
  // A new page for a section name, or null. Sets pageToken for a new page.
  virtual std::unique_ptr<LoadablePage> CreatePage(const WCHAR* name, int nameLength);
  // Remembers the image file; relative names are taken from the folder of
  // the file being read. Nothing is loaded until GetSelectionIcon.
  virtual void SetSelectionIcon(const WCHAR* fileName);
  // Also marks the colour as chosen by the file (colorGiven).
  virtual void SetColor(int index, COLORREF color);

  // TitlePageHost: the model shows nothing, so it answers neutrally.
  Surface* BeginDraw(const RECT& rect) override;
  void EndDraw(const RECT& rect) override;
  COLORREF GetDefaultTextColor() override;
  COLORREF GetDefaultBackColor() override;
  void CaptureInput() override;
  void ReleaseInput() override;
  void RequestHeightUpdate() override;
  HWND GetWindow() override;
  void SetStartPage(TitlePage* page) override;
  int GetTitleHeight() override;
  XPIcon* GetSelectionIcon(int size) override;

  // The load steps over a file named by its device path, or over bytes from
  // anywhere (`path` then only names them in messages and gives the folder
  // relative names are taken from).
  bool LoadFile(const WCHAR* path);
  bool LoadBytes(ByteSource& source, const WCHAR* path);
  // The last load stopped at a failed read: the model holds part of the file.
  using IniParser::ReadFailed;

  void SetPageMaker(PageKind kind, PageMaker maker);

  void ResetSettings();
  // Once the file is read: each tab's Prepare; a tab that answers false is
  // removed, and is then no longer the start page.
  void PreparePages();

  // The pages in file order.
  const std::vector<std::unique_ptr<LoadablePage>>& Pages() const { return pages; }
  // The page the last Active = yes chose, or null.
  TitlePage* StartPage() const { return startPage; }
  COLORREF Color(int index) const { return colors[index]; }
  // The file set the colour; the others follow the Today screen's.
  bool ColorGiven(int index) const { return colorGiven[index]; }
  // The selection image's file, resolved; null for none.
  const WCHAR* SelectionIconPath() const { return selectionIconPath.get(); }
  // The file named it relative to its own folder.
  bool SelectionIconRelative() const { return selectionIconRelative; }
  // The selection images made so far, one a size.
  std::size_t SelectionImageCount() const { return selectionIcons.size(); }
  // Adds a page after the others.
  void AppendPage(std::unique_ptr<LoadablePage> page) { pages.push_back(std::move(page)); }
  // A state's icon record and size (0 normal, 1 pushed), as its
  // IconAttributes key sets them.
  void SetIconAttributes(int state, const IconAttributes& record, int size);
  // Deletes the pages and the cached selection images, frees FontName.
  void ClearPages();

  // Fields named as the configuration's keys.
  std::int32_t ReturnStartPage = 0;
  bool Minimize = true;
  bool UpdateTitle = true;
  bool Realistic = false;
  bool NavSwitchPage = false;
  std::int32_t FontSize = 0;
  std::unique_ptr<WCHAR[]> FontName;
  bool FramedText = true;
  std::int32_t hMargin = 2;
  std::int32_t vMargin = 2;
  std::int32_t HeightTitle = 10;
  std::int32_t ConstantHeight = 0;
  std::int32_t TitlePos = kTitleTop;
  std::uint8_t BlurBkColorRuns = 0;
  std::uint8_t BlurBkBlurRuns = 0;
  std::int32_t VisibleTitles = 5;
  std::uint8_t BlurInactiveTitle = 0;
  bool DrawTitleGrid = true;
  bool InactiveTitleTransparent = false;
  std::uint8_t AlphaNormal = 66;  // percent
  std::uint8_t AlphaActive = 0;   // percent
  std::int32_t AnimationDuration = 500;
  std::int32_t Acceleration = kSlowDown;
  std::int32_t SlideAnimation = kAnimationSlide;
  std::int32_t ClickAnimation = kAnimationBlend;
  std::uint8_t SlidePercentHorizontal = 20;
  std::uint8_t SlidePercentVertical = 50;
  std::int32_t MaxExecutionMove = 256;  // the square of the distance written

 protected:
  // The texts and the items the pages hold; cleared after the pages are
  // gone, and declared before them so that they outlive them.
  TextPool texts;
  Arena objects;
  std::vector<std::unique_ptr<LoadablePage>> pages;
  int pageToken = 0;
  TitlePage* startPage = nullptr;
  // The icon records and sizes of the [Normal] and [Pushed] sections.
  IconAttributes normalAttributes;
  IconAttributes pushedAttributes;
  std::int32_t normalIconSize = 32;
  std::int32_t pushedIconSize = 48;
  COLORREF colors[kColorCount] = {0xFFFFFF, 0, 0xFFFFFF, 0, 0};
  std::unique_ptr<WCHAR[]> selectionIconPath;
  // What the file said beyond the values, so that saving can write it the
  // same way: the SelectionIcon name was relative (it is written relative
  // again), and which colours the file set (the others follow the Today
  // screen's colours at every load and are not written).
  bool selectionIconRelative = false;
  bool colorGiven[kColorCount] = {};
  std::vector<std::pair<int, std::unique_ptr<XPIcon>>> selectionIcons;

  // IniParser, for models that extend the sections they read.
  bool Parse(const WCHAR* path) override;
  int OnSection(const WCHAR* name, int nameLength) override;
  bool OnKeyValue(int token, const WCHAR* key, int keyLength, const WCHAR* value,
                  int valueLength) override;
  using IniParser::FirstSectionToken;
  using LoaderObject::ResolvePath;

 private:
  template <typename Read>
  bool RunLoad(const WCHAR* path, Read read);

  PageMaker pageMakers[3];  // by PageKind
};

// A fresh copy of a terminated text, or null for null.
std::unique_ptr<WCHAR[]> CopyText(const WCHAR* text);
