/*
 * Every load runs through RunLoad, which empties the model, restores the defaults and lets the
 * parser hand sections to OnSection and keys to OnKeyValue. The token OnSection answers decides
 * where the following keys go: to the newest page, an icon record or the settings table. Keys for
 * a page carry a second token, pageToken, which belongs to that page's own numbering. Pages and
 * their items use memory of this model, so the pages must be destroyed before it is cleared.
 */
#include "model/karvel_data.h"

#include "graphics/icon_file_reads.h"
#include "model/icon_attributes_reader.h"
#include "model/paths.h"
#include "model/reading_observer.h"
#include "model/settings_keys.h"
#include "model/values.h"

namespace {

// Section tokens, counted from FirstSectionToken.
constexpr int kPageSection = 1;
constexpr int kSettingsSection = 2;
constexpr int kNormalAttributesSection = 3;
constexpr int kPushedAttributesSection = 4;

constexpr const WCHAR* kConfigurationFile = TEXT("Pelmora.ini");

// Some hundred items a block: a default configuration takes one or two.
constexpr std::size_t kObjectBlockBytes = 64 * 1024;

}  // namespace

std::unique_ptr<WCHAR[]> CopyText(const WCHAR* text) {
  if (text == nullptr) return nullptr;
  const int length = TextLength(text);
  auto copy = std::make_unique<WCHAR[]>(static_cast<std::size_t>(length) + 1);
  CopyString(text, copy.get(), length + 1);
  return copy;
}

KarvelData::KarvelData() : objects(kObjectBlockBytes) { ResetSettings(); }

KarvelData::~KarvelData() { ClearPages(); }

// State 1 is pushed; any other number reads as normal, here and in the two methods for sizes and
// setting.
const IconAttributes& KarvelData::GetIconAttributes(int state) const {
  return state == 1 ? pushedAttributes : normalAttributes;
}

int KarvelData::GetIconSize(int state) const {
  return state == 1 ? pushedIconSize : normalIconSize;
}

bool KarvelData::IsFramedText() const { return FramedText; }

bool KarvelData::Load(HINSTANCE module) {
  const IconFileReads iconReads;
  WCHAR path[kPathCapacity];
  // An empty path still goes to Parse, so the model is emptied and set to its defaults even when
  // no path could be made.
  if (ModuleFilePath(module, kConfigurationFile, path) == 0) path[0] = 0;
  return Parse(path);
}

void KarvelData::SetPageMaker(PageKind kind, PageMaker maker) {
  // The kind's number is the index, so a new PageKind needs a larger pageMakers array. A second
  // call for a kind replaces its maker.
  pageMakers[static_cast<int>(kind)] = std::move(maker);
}

std::unique_ptr<LoadablePage> KarvelData::CreatePage(const WCHAR* name, int nameLength) {
  const std::optional<PageKind> kind = MatchPageKind(name, nameLength);
  if (!kind) return nullptr;
  const PageMaker& maker = pageMakers[static_cast<int>(*kind)];
  if (!maker) return nullptr;
  std::unique_ptr<LoadablePage> page = maker(*this);
  // Set only once a page exists: OnKeyValue passes it to LoadKey for the keys right under the
  // creating section.
  if (page) pageToken = PageKindToken(*kind);
  return page;
}

void KarvelData::SetSelectionIcon(const WCHAR* fileName) {
  WCHAR resolved[kPathCapacity];
  // A name that cannot be resolved keeps the earlier icon. Relative names resolve only inside
  // RunLoad, while baseFolder is set.
  if (ResolvePath(fileName, resolved) == 0) return;
  selectionIconPath = CopyText(resolved);
  NoteFileNamed(resolved, NamedFile::kSelection);
  selectionIconRelative = !IsPathSeparator(fileName[0]);
}

void KarvelData::SetColor(int index, COLORREF color) {
  if (index < 0 || index >= kColorCount) return;
  colors[index] = color;
  colorGiven[index] = true;
}

Surface* KarvelData::BeginDraw(const RECT&) { return nullptr; }
void KarvelData::EndDraw(const RECT&) {}
COLORREF KarvelData::GetDefaultTextColor() { return 0xFFFFFF; }
COLORREF KarvelData::GetDefaultBackColor() { return 0; }
void KarvelData::CaptureInput() {}
void KarvelData::ReleaseInput() {}
void KarvelData::RequestHeightUpdate() {}
HWND KarvelData::GetWindow() { return nullptr; }
void KarvelData::SetStartPage(TitlePage* page) { startPage = page; }

void KarvelData::PreparePages() {
  for (std::size_t i = 0; i < pages.size();) {
    LoadablePage& page = *pages[i];
    if (!page.Prepare()) {
      // Must come before the erase, which destroys the page startPage points to.
      if (startPage != nullptr && startPage == page.AsTitlePage()) startPage = nullptr;
      // The index stays put because the next page slides into this place: if B of A, B, C is
      // removed at 1, C is then prepared at 1.
      pages.erase(pages.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void KarvelData::SetIconAttributes(int state, const IconAttributes& record, int size) {
  (state == 1 ? pushedAttributes : normalAttributes) = record;
  (state == 1 ? pushedIconSize : normalIconSize) = size;
}
int KarvelData::GetTitleHeight() { return HeightTitle; }

// The cache owns the image. The pointer stays good while other sizes are added, but not past
// ClearPages.
XPIcon* KarvelData::GetSelectionIcon(int size) {
  for (auto& [cachedSize, image] : selectionIcons) {
    if (cachedSize == size) return image.get();
  }
  std::unique_ptr<XPIcon> image;
  if (selectionIconPath && size > 0) {
    const auto bound = static_cast<UINT>(size);
    image = LoadXPIcon(selectionIconPath.get(), bound, bound);
    // An image without content counts as a failed load, so the caller gets null.
    if (image && image->IsEmpty()) image.reset();
  }
  // Kept even when empty: a file that does not load is not tried again
  // until the next load of the configuration.
  selectionIcons.emplace_back(size, std::move(image));
  return selectionIcons.back().second.get();
}

// Pages, cached images and the colour values stay; only the marks of given colours are cleared.
// RunLoad refills the colours itself.
void KarvelData::ResetSettings() {
  pageToken = 0;
  startPage = nullptr;
  ReturnStartPage = 0;
  normalAttributes = IconAttributes{};
  pushedAttributes = IconAttributes{};
  normalIconSize = 32;
  pushedIconSize = 48;
  Minimize = true;
  UpdateTitle = true;
  Realistic = false;
  NavSwitchPage = false;
  FontSize = 0;
  FontName.reset();
  FramedText = true;
  hMargin = 2;
  vMargin = 2;
  HeightTitle = 10;
  ConstantHeight = 0;
  TitlePos = kTitleTop;
  BlurBkColorRuns = 0;
  BlurBkBlurRuns = 0;
  VisibleTitles = 5;
  BlurInactiveTitle = 0;
  DrawTitleGrid = true;
  InactiveTitleTransparent = false;
  AlphaNormal = 66;
  AlphaActive = 0;
  AnimationDuration = 500;
  Acceleration = kSlowDown;
  SlideAnimation = kAnimationSlide;
  ClickAnimation = kAnimationBlend;
  SlidePercentHorizontal = 20;
  SlidePercentVertical = 50;
  // The default distance is 16, stored squared: 16 * 16 = 256.
  MaxExecutionMove = 256;
  selectionIconPath.reset();
  selectionIconRelative = false;
  for (bool& given : colorGiven) given = false;
}

void KarvelData::ClearPages() {
  startPage = nullptr;
  pageToken = 0;
  // Destroying a page runs the destructors of its items, which lie in the arena, so this must
  // precede objects.Clear().
  pages.clear();
  texts.Clear();
  objects.Clear();
  FontName.reset();
  selectionIcons.clear();
}

bool KarvelData::LoadFile(const WCHAR* path) { return Parse(path); }

bool KarvelData::LoadBytes(ByteSource& source, const WCHAR* path) {
  return RunLoad(path, [&](const WCHAR* name) { return ParseSource(source, name); });
}

bool KarvelData::Parse(const WCHAR* path) {
  // The qualified call is needed: a plain Parse would enter this override again without end.
  return RunLoad(path, [&](const WCHAR* name) { return IniParser::Parse(name); });
}

template <typename Read>
bool KarvelData::RunLoad(const WCHAR* path, Read read) {
  ClearPages();
  ResetSettings();
  // Virtual: in the plug-in these are the Today screen's colours.
  const COLORREF text = GetDefaultTextColor();
  const COLORREF back = GetDefaultBackColor();
  // Stored directly, since SetColor would mark these defaults as chosen by the file.
  colors[kActiveTextColor] = text;
  colors[kTextColor] = text;
  colors[kActiveBkColor] = back;
  colors[kGridColor] = back;
  colors[kCubeBackgroundColor] = back;

  WCHAR folder[kPathCapacity];
  const int length = CopyString(path, folder, kPathCapacity);
  // Cuts behind the last separator: "\Plug\Pelmora.ini" gives "\Plug\", with cut at 6. A path
  // without a separator gives an empty folder, which still counts as set for ResolvePath.
  int cut = length;
  while (cut > 0 && !IsPathSeparator(folder[cut - 1])) --cut;
  folder[cut] = 0;
  baseFolder = folder;
  // The items made now belong to the pages, which go before their texts
  // and the items' memory.
  TextPoolScope filling(texts);
  ObjectArenaScope making(objects);
  const bool loaded = read(path);
  // The folder text is a local array, so the pointer must not outlive this call.
  baseFolder = nullptr;
  return loaded;
}

int KarvelData::OnSection(const WCHAR* name, int nameLength) {
  if (!pages.empty()) {
    // The newest page is asked before the model's own names, so it can claim any section. It is
    // asked again after a [Settings] section in between; earlier pages no longer are.
    pageToken = pages.back()->LoadSection(name, nameLength);
    if (pageToken != 0) return kPageSection;
  }
  if (NameEquals(TEXT("NormalIconAttributes"), name, nameLength)) return kNormalAttributesSection;
  if (NameEquals(TEXT("PushedIconAttributes"), name, nameLength)) return kPushedAttributesSection;
  if (NameEquals(TEXT("Settings"), name, nameLength)) return kSettingsSection;
  std::unique_ptr<LoadablePage> page = CreatePage(name, nameLength);
  if (!page) return 0;
  // A derived CreatePage may build pages for names that match no kind; those keep the default
  // kind.
  if (std::optional<PageKind> kind = MatchPageKind(name, nameLength)) page->SetKind(*kind);
  // Being last makes it the page that OnKeyValue fills and that is asked about the next section.
  pages.push_back(std::move(page));
  return kPageSection;
}

bool KarvelData::OnKeyValue(int token, const WCHAR* key, int keyLength, const WCHAR* value,
                            int valueLength) {
  switch (token) {
    case kPageSection:
      if (pages.empty()) return false;
      return pages.back()->LoadKey(pageToken, key, keyLength, value, valueLength);
    case kNormalAttributesSection:
      return ReadIconAttributes(normalAttributes, normalIconSize, key, keyLength, value);
    case kPushedAttributesSection:
      return ReadIconAttributes(pushedAttributes, pushedIconSize, key, keyLength, value);
    case kSettingsSection: {
      const SettingsKey* entry = FindSettingsKey(key, keyLength);
      return entry != nullptr && entry->read(*this, value, valueLength);
    }
    default:
      // Keys under a section nobody took arrive with token 0 and are refused here.
      return false;
  }
}
