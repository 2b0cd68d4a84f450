/*
 * Loads, lays out, draws and operates the items of a launcher page. LoadSection appends an item
 * and LoadKey fills the newest one; Prepare then measures them all and settles the spacing, and
 * SetWidth places them, so it has to follow Prepare. Painting and input work on those stored
 * positions. The selection is an index into `items`, while the pressed item and the timed items
 * are plain pointers to objects that `items` owns, so removing an item affects all three. Drawing
 * outside Paint goes through the host, each BeginDraw that yields a surface for an item being
 * closed by EndDraw.
 */
#include "pages/command_field.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/surface.h"
#include "items/item_kinds.h"
#include "model/values.h"
#include "platform/clock/clock.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"
#include "platform/window/messages.h"

namespace {

inline constexpr int kItemToken = 2;
inline constexpr int kFieldToken = 3;

// How long Enter shows the item pushed before it comes back up.
inline constexpr DWORD kEnterPressMilliseconds = 200;

bool ReadAlignment(const WCHAR* value, const WCHAR* const (&words)[3], std::int32_t* out) {
  // The index of the word is stored as the alignment, so the word lists must stand in the order of
  // the kAlign constants that the layout compares with. An unknown word leaves the alignment as it
  // was.
  return ReadWord(words, 3, value, TextLength(value), out);
}

RECT Offset(RECT r, int by) { return RECT{r.left + by, r.top + by, r.right + by, r.bottom + by}; }

}  // namespace

// The default colours are asked for during construction, so the host must be able to answer by
// then. TitlePage is a virtual base: a class derived from this one has to construct it itself, and
// the arguments given here are then ignored.
CommandField::CommandField(TitlePageHost& host, AttributesProvider& provider)
    : AttributesUser(provider),
      TitlePage(host, provider),
      TextColor(host.GetDefaultTextColor()),
      BkColor(host.GetDefaultBackColor()) {
  SetKind(PageKind::IconField);
}

OwnedItem CommandField::CreateItem(const WCHAR* name, int nameLength) {
  ItemKind kind;
  // `kind` has no value until FindItemKind succeeds, so it must not be read before this check.
  if (!FindItemKind(name, nameLength, &kind)) return nullptr;
  return CreateItemOfKind(kind, *this);
}

int CommandField::GetIconSize(int state) const {
  // Each state falls back on its own: with NormalIconSize 32 and PushedIconSize 0, only the pushed
  // size comes from the model.
  const std::int32_t own = state == 0 ? NormalIconSize : PushedIconSize;
  return own != 0 ? own : AttributesUser::GetIconSize(state);
}

int CommandField::LoadSection(const WCHAR* name, int nameLength) {
  if (OwnedItem item = CreateItem(name, nameLength)) {
    // Appended before its keys are read, because LoadKey hands them to items.back(). The order of
    // sections is thus also the order on the page and of the keyboard walk.
    items.push_back(std::move(item));
    return kItemToken;
  }
  return TitlePage::LoadSection(name, nameLength);
}

bool CommandField::LoadKey(int token, const WCHAR* key, int keyLength, const WCHAR* value,
                           int valueLength) {
  if (token == kItemToken) {
    // An item key can only belong to an item already created; without one the key is refused.
    if (items.empty()) return false;
    return items.back()->OnKeyValue(key, keyLength, value, valueLength);
  }
  if (token != kFieldToken) return TitlePage::LoadKey(token, key, keyLength, value, valueLength);

  static constexpr const WCHAR* kHorizontalWords[3] = {TEXT("Left"), TEXT("Center"), TEXT("Right")};
  static constexpr const WCHAR* kVerticalWords[3] = {TEXT("Top"), TEXT("Center"), TEXT("Bottom")};
  if (NameEquals(TEXT("HorizontalAlign"), key, keyLength)) {
    return ReadAlignment(value, kHorizontalWords, &HorizontalAlign);
  }
  if (NameEquals(TEXT("VerticalAlign"), key, keyLength)) {
    return ReadAlignment(value, kVerticalWords, &VerticalAlign);
  }
  struct IntKey {
    const WCHAR* name;
    std::int32_t CommandField::*field;
  };
  // Names match by prefix, so the order of the tests decides short keys. "Push" sets PushOffset
  // because this table is tried before PushedIconSize; "Pushed" no longer fits PushOffset and gets
  // through to the later test.
  static constexpr IntKey kIntKeys[] = {
      {TEXT("dx"), &CommandField::dx},
      {TEXT("dy"), &CommandField::dy},
      {TEXT("PushOffset"), &CommandField::PushOffset},
      {TEXT("SelectionMargin"), &CommandField::SelectionMargin},
  };
  for (const IntKey& k : kIntKeys) {
    if (NameEquals(k.name, key, keyLength)) {
      this->*k.field = ParseInt(value);
      return true;
    }
  }
  if (NameEquals(TEXT("TextColor"), key, keyLength)) {
    TextColor = ParseColor(value);
    textColorGiven = true;
  } else if (NameEquals(TEXT("BkColor"), key, keyLength)) {
    BkColor = ParseColor(value);
    bkColorGiven = true;
  } else if (NameEquals(TEXT("NormalIconSize"), key, keyLength)) {
    NormalIconSize = ParseInt(value);
  } else if (NameEquals(TEXT("PushedIconSize"), key, keyLength)) {
    PushedIconSize = ParseInt(value);
  } else if (NameEquals(TEXT("MaximizeItems"), key, keyLength)) {
    MaximizeItems = ParseBool(value);
  } else {
    return false;
  }
  return true;
}

bool CommandField::Prepare() {
  // These pointers lead into `items`, where the loop below may destroy objects, so the list is
  // built afresh.
  timedItems.clear();
  updateInterval = 0;
  for (auto it = items.begin(); it != items.end();) {
    CommandFieldItem& item = **it;
    if (!item.Measure()) {
      // An item that cannot be measured is dropped for good; erase returns the next one, so the
      // iterator must not advance again.
      it = items.erase(it);
      continue;
    }
    if (const std::uint32_t interval = item.GetUpdateInterval(); interval != 0) {
      timedItems.push_back(&item);
      // The page ticks at the shortest interval any item wants: items asking for 60000 and 1000
      // give 1000. 0 means that nothing needs updating.
      if (updateInterval == 0 || updateInterval > interval) updateInterval = interval;
    }
    ++it;
  }
  // Erasing shifts the indexes, so an earlier selection could now point at another item or past
  // the end.
  selected.reset();
  // Runs after the removal, so dropped items do not influence the common size. The :: is needed
  // because the member flag of the same name hides the function.
  if (MaximizeItems) ::MaximizeItems(items);
  selectionImage = host.GetSelectionIcon(std::max(GetIconSize(0), GetIconSize(1)));

  auto atLeast = [](std::int32_t value, std::int32_t minimum) {
    // Compared as unsigned numbers, so a negative value counts as very large and is kept: -1
    // against a minimum of 2 stays -1.
    return static_cast<std::int32_t>(
        std::max(static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(minimum)));
  };
  // The order matters, since each margin is raised to a spacing that has itself just been raised.
  // SelectionMargin 6 with dx 4 and hMargin 2 makes dx 6 and then hMargin 6.
  dx = atLeast(dx, SelectionMargin);
  dy = atLeast(dy, SelectionMargin);
  hMargin = atLeast(hMargin, dx);
  vMargin = atLeast(vMargin, dy);
  return true;
}

void CommandField::SetWidth(int width) {
  const auto w = static_cast<std::uint32_t>(width);
  if (w == pageWidth) return;
  pageWidth = w;
  // Width 0 is remembered but not laid out; the positions and height stay until a real width
  // arrives.
  if (w != 0) LayOut();
}

void CommandField::LayOut() {
  FieldSpacing spacing;
  spacing.pageWidth = pageWidth;
  spacing.hMargin = static_cast<std::uint32_t>(hMargin);
  spacing.vMargin = static_cast<std::uint32_t>(vMargin);
  spacing.dx = static_cast<std::uint32_t>(dx);
  spacing.dy = static_cast<std::uint32_t>(dy);
  spacing.pushOffset = static_cast<std::uint32_t>(PushOffset);
  spacing.horizontalAlign = HorizontalAlign;
  spacing.verticalAlign = VerticalAlign;
  // Writes each item's position, and the width of items that fill a row, back into the items; only
  // the total height is returned.
  contentHeight = LayOutItems(items, spacing);
}

RECT CommandField::ItemRect(const CommandFieldItem& item) const {
  // Item positions count from the page's own corner and are moved to its origin only here, so the
  // page can move without a new layout.
  const LONG left = OriginX() + item.x;
  const LONG top = OriginY() + item.y;
  return RECT{left, top, left + static_cast<LONG>(item.width),
              top + static_cast<LONG>(item.height)};
}

void CommandField::PrepareContext(Surface& surface) const {
  SetBkMode(surface.Dc(), TRANSPARENT);
  SetTextColor(surface.Dc(), TextColor);
  SetBkColor(surface.Dc(), BkColor);
}

bool CommandField::SelectionVisible(const Surface& surface, const RECT& rect) const {
  // The furthest a selection is taken to stand out on each side: 3 pixels with the default margin
  // 2 and push offset 1.
  const LONG reach = std::abs(SelectionMargin) + std::abs(PushOffset);
  const RECT around{rect.left - reach, rect.top - reach, rect.right + reach, rect.bottom + reach};
  return RectVisible(surface.Dc(), &around) != FALSE;
}

void CommandField::DrawSelection(Surface& surface, const RECT& rect) {
  const int m = SelectionMargin;
  const int p = PushOffset;
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  if (selectionImage != nullptr) {
    const int iw = static_cast<int>(selectionImage->Width());
    const int ih = static_cast<int>(selectionImage->Height());
    // The image is used only if it differs from the cell by at most the margin in both directions:
    // for a 40 pixel cell and margin 2, from 38 to 42 pixels. Otherwise the outline below is
    // drawn.
    if (iw <= w + m && iw >= w - m && ih <= h + m && ih >= h - m) {
      // Centred in the cell less the push offset. A 42 pixel image in a 40 pixel cell with offset
      // 1 starts at (40 - 42 - 1) / 2 = -1, one pixel left of the cell.
      selectionImage->DrawIntoSurface(surface, rect.left + ((rect.right - iw) - rect.left - p) / 2,
                                      rect.top + ((rect.bottom - ih) - p - rect.top) / 2);
      return;
    }
  }
  const OwnedPen pen(CreatePen(PS_SOLID, 1, host.GetDefaultTextColor()));
  // Declared after the pen and so destroyed before it: a GDI object must not be deleted while it
  // is selected into a context.
  SelectedObject penInDc(surface.Dc(), pen);
  SelectedObject brush(surface.Dc(), GetStockObject(NULL_BRUSH));
  RoundRect(surface.Dc(), rect.left + m, rect.top + m, rect.right - m - p, rect.bottom - m - p, m,
            m);
}

void CommandField::Paint(Surface& surface) {
  PrepareContext(surface);
  // A clip that is one rectangle answers RectVisible for every cell at
  // once: a page of a thousand cells asks the context once, not per cell.
  RECT clipBox{};
  const int clipKind = GetClipBox(surface.Dc(), &clipBox);
  // An empty clip also counts as a box; its empty rectangle overlaps no cell.
  const bool boxIsClip = clipKind == SIMPLEREGION || clipKind == NULLREGION;
  const auto shows = [&](const RECT& r) {
    if (!boxIsClip) return RectVisible(surface.Dc(), &r) != FALSE;
    // Right and bottom edges are exclusive: a cell from 100 to 140 does not show in a clip that
    // ends at 100.
    return std::max(r.left, clipBox.left) < std::min(r.right, clipBox.right) &&
           std::max(r.top, clipBox.top) < std::min(r.bottom, clipBox.bottom);
  };
  for (const auto& item : items) {
    const RECT r = ItemRect(*item);
    // Items draw inside their cells (a selection image may stand out by the
    // selection margin and the push offset): a cell that lies wholly outside
    // what the surface holds is left out, so a long page costs what shows.
    if (!shows(r) && !(IsSelected(*item) && SelectionVisible(surface, r))) continue;
    // Drawn first, so that the item lies on top of its selection.
    if (IsSelected(*item)) DrawSelection(surface, r);
    item->Draw(0, surface, r);
  }
}

void CommandField::RedrawItem(std::size_t index) {
  CommandFieldItem& item = *items[index];
  const RECT r = ItemRect(item);
  // BeginDraw resets the cell to the background, which also wipes a selection inside it; that is
  // why a selected item needs its selection drawn again.
  Surface* surface = host.BeginDraw(r);
  if (surface == nullptr) return;
  PrepareContext(*surface);
  if (IsSelected(item)) DrawSelection(*surface, r);
  item.Draw(0, *surface, r);
  host.EndDraw(r);
}

void CommandField::PaintUpdate() {
  // All rectangles share the host's one surface; its context is prepared
  // once for the whole round.
  Surface* shared = host.BeginDraw(RECT{});
  // With nothing shown the items are not even asked to update.
  if (shared == nullptr) return;
  PrepareContext(*shared);
  for (CommandFieldItem* item : timedItems) {
    // Asked before any drawing, so an item with nothing new leaves the screen alone.
    if (!item->Update()) continue;
    const bool pressed = item == pressedItem;
    RECT r = ItemRect(*item);
    // An item held down during an update has to stay at its pushed place.
    if (pressed && PushOffset != 0) r = Offset(r, PushOffset);
    Surface* surface = host.BeginDraw(r);
    if (surface == nullptr) continue;
    if (IsSelected(*item)) DrawSelection(*surface, r);
    item->Draw(pressed ? 1 : 0, *surface, r);
    host.EndDraw(r);
  }
}

bool CommandField::OnTapDown(int x, int y) {
  // The point is in page coordinates, like item.x and item.y, without the origin that ItemRect
  // adds. A tap in a gap between items presses nothing and is declined.
  const ItemIndex hit = HitTest(items, x, y);
  pressedItem = hit ? items[*hit].get() : nullptr;
  if (pressedItem == nullptr) return false;
  // Taken even when there is no surface to draw on, as OnTapUp releases the input for every
  // pressed item.
  host.CaptureInput();
  RECT r = ItemRect(*pressedItem);
  Surface* surface = host.BeginDraw(r);
  r = Offset(r, PushOffset);
  if (surface != nullptr) {
    PrepareContext(*surface);
    pressedItem->Draw(1, *surface, r);
  }
  // The shown rectangle covers both the resting and the pushed place.
  r.left -= PushOffset;
  r.top -= PushOffset;
  if (surface != nullptr) host.EndDraw(r);
  return true;
}

bool CommandField::OnTapUp(int x, int y) {
  const ItemIndex hit = HitTest(items, x, y);
  bool launched = false;
  // The command starts before the button is drawn released.
  if (hit && items[*hit].get() == pressedItem) {
    pressedItem->Execute();
    launched = true;
  }
  if (pressedItem != nullptr) {
    host.ReleaseInput();
    const RECT r = ItemRect(*pressedItem);
    // Reaches over the pushed place too, so that the reset in BeginDraw removes what the pushed
    // drawing left beyond the cell.
    const RECT shown{r.left, r.top, r.right + PushOffset, r.bottom + PushOffset};
    if (Surface* surface = host.BeginDraw(shown)) {
      PrepareContext(*surface);
      pressedItem->Draw(0, *surface, r);
      host.EndDraw(shown);
    }
    pressedItem = nullptr;
  }
  return launched;
}

bool CommandField::PressSelected() {
  if (!selected) return false;
  CommandFieldItem& item = *items[*selected];
  RECT r = ItemRect(item);
  if (Surface* surface = host.BeginDraw(r)) {
    PrepareContext(*surface);
    r = Offset(r, PushOffset);
    item.Draw(1, *surface, r);
    r.left -= PushOffset;
    r.top -= PushOffset;
    host.EndDraw(r);
  } else {
    // Without a surface `r` must still grow to cover both places, because the code after the pause
    // expects that in either case.
    r.right += PushOffset;
    r.bottom += PushOffset;
  }
  item.Execute();
  // Blocks the calling thread; the command has already been started by then.
  Sleep(kEnterPressMilliseconds);
  // Back up without the selection image: the released item is drawn over
  // what the pushed one left.
  if (Surface* surface = host.BeginDraw(r)) {
    // Narrowed to the resting cell for drawing, then widened again for EndDraw: 10 to 51 becomes
    // 10 to 50 and back.
    r.right -= PushOffset;
    r.bottom -= PushOffset;
    item.Draw(0, *surface, r);
    r.right += PushOffset;
    r.bottom += PushOffset;
    host.EndDraw(r);
  }
  return true;
}

bool CommandField::MoveSelection(std::optional<std::size_t> target) {
  // No item in that direction: the selection stays and the key is reported as unused.
  if (!target) return false;
  // Needs an existing selection, which OnKeyDown checks before calling.
  const std::size_t old = *selected;
  // Changed before the redraws, because RedrawItem asks IsSelected: the old item must now come out
  // plain and the new one marked.
  selected = target;
  RedrawItem(old);
  RedrawItem(*target);
  return true;
}

bool CommandField::OnKeyDown(UINT key) {
  if (key == VK_RETURN) return PressSelected();
  if (key != VK_LEFT && key != VK_UP && key != VK_RIGHT && key != VK_DOWN) return false;
  if (!selected) return false;
  switch (key) {
    case VK_LEFT:
      return MoveSelection(FindPrevious(items, *selected));
    case VK_UP:
      return MoveSelection(FindAbove(items, *selected, dy));
    case VK_RIGHT:
      return MoveSelection(FindNext(items, *selected));
    default:
      return MoveSelection(FindBelow(items, *selected, dy));
  }
}

bool CommandField::BeginSelection(UINT key) {
  if (selected || items.empty()) return false;
  // Down enters the page at its first item, any other key at its last.
  const bool fromTop = key == VK_DOWN;
  std::size_t start = fromTop ? 0 : items.size() - 1;
  // Items that fill a row cannot be selected, so the search goes on inwards: with one at index 0
  // and a button at 1, Down selects 1.
  if (items[start]->SpansRow()) {
    const ItemIndex moved = fromTop ? FindNext(items, start) : FindPrevious(items, start);
    if (!moved || items[*moved]->SpansRow()) return false;
    start = *moved;
  }
  selected = start;
  RedrawItem(start);
  return true;
}

bool CommandField::ClearSelection() {
  if (selected) {
    const std::size_t old = *selected;
    // Reset before the redraw so that the item is drawn without its selection. The answer is true
    // even if nothing was selected.
    selected.reset();
    RedrawItem(old);
  }
  return true;
}
