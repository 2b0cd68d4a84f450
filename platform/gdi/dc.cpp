/*
 * Keeps the table of drawing contexts and turns a context handle into a surface, an offset and a
 * clip that drawing code can use. A drawing call takes a Target from TargetOf, draws inside its
 * clip, sets `drawn`, and ends with Finish, which reports changed screen pixels to the frame
 * clock. The current state and each saved copy of it hold one count on their pen, brush, font and
 * bitmap, so selecting, saving, restoring and deleting must keep those counts balanced. A bitmap
 * that is not stock also records the context holding it.
 */
#include "platform/gdi/dc.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/base/error.h"
#include "platform/clock/frames.h"
#include "platform/gdi/screen_surface.h"
#include "platform/gdi/system.h"

namespace platform::gdi {
namespace {

// Owns the contexts, keyed by their own address, so erasing an entry destroys the context and ends
// its handle.
std::unordered_map<HDC, std::unique_ptr<HDC__>>& Contexts() {
  // Never destroyed: modules may still release drawing objects from their
  // own static destructors while the process exits.
  static auto& contexts = *new std::unordered_map<HDC, std::unique_ptr<HDC__>>();
  return contexts;
}

void Retain(ObjectState* object) {
  if (object != nullptr) ++object->selections;
}
void Drop(ObjectState* object) {
  if (object != nullptr) --object->selections;
}

// Takes one count per object on behalf of one DcState, current or saved; DropAll is its
// counterpart. A stock bitmap gets no owner, which lets several contexts hold it at once.
void RetainAll(HDC dc, const DcState& s) {
  Retain(s.pen);
  Retain(s.brush);
  Retain(s.font);
  Retain(s.bitmap);
  if (s.bitmap != nullptr && !s.bitmap->stock) s.bitmap->owner = dc;
}

void DropAll(const DcState& s) {
  Drop(s.pen);
  Drop(s.brush);
  Drop(s.font);
  Drop(s.bitmap);
  // Ownership ends with the last count: a bitmap still held by a saved state stays tied to its
  // context.
  if (s.bitmap != nullptr && s.bitmap->selections == 0) s.bitmap->owner = nullptr;
}

HDC NewDC(std::unique_ptr<HDC__> dc) {
  dc->state.pen = static_cast<Pen*>(Stock(BLACK_PEN));
  dc->state.brush = static_cast<Brush*>(Stock(WHITE_BRUSH));
  dc->state.font = static_cast<Font*>(Stock(SYSTEM_FONT));
  // The handle is the object's address, read before the move into the table empties `dc`.
  HDC handle = dc.get();
  RetainAll(handle, dc->state);
  Contexts()[handle] = std::move(dc);
  return handle;
}

}  // namespace

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Rectangles that do not meet collapse to zero size instead of turning inside out: 0..10 with
  // 20..30 gives left 20, right 10, and right becomes 20.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The handle is looked up before anything reads through it; null or an unknown value sets
// ERROR_INVALID_HANDLE, so callers just return their failure value.
HDC__* FindDC(HDC hdc) {
  auto it = hdc == nullptr ? Contexts().end() : Contexts().find(hdc);
  if (it == Contexts().end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return it->second.get();
}

// `client` keeps the starting origin, against which SetViewportOrgEx measures later moves. No
// bitmap is selected here, since SourceBitmap sends screen contexts to the shared screen surface.
HDC NewScreenDC(POINT origin, const RECT& clip) {
  auto dc = std::make_unique<HDC__>();
  dc->screen = true;
  dc->origin = origin;
  dc->client = origin;
  dc->screenClip = clip;
  return NewDC(std::move(dc));
}

Bitmap* SourceBitmap(HDC__* dc) { return dc->screen ? &ScreenSurface() : dc->state.bitmap; }

bool TargetOf(HDC hdc, Target* target) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return false;
  target->bitmap = SourceBitmap(dc);
  target->screen = dc->screen;
  target->dx = dc->origin.x;
  target->dy = dc->origin.y;
  target->drawn = false;
  // The clip starts from the bitmap's own bounds and can only shrink, so pixels inside it are
  // valid indexes into the bitmap's rows.
  RECT bounds{0, 0, target->bitmap->Width(), target->bitmap->Height()};
  if (dc->screen) bounds = Intersect(bounds, dc->screenClip);
  if (dc->state.clipped) bounds = Intersect(bounds, dc->state.clip);
  target->clip = bounds;
  return true;
}

void Finish(const Target& target) {
  // Drawing that was clipped away entirely leaves `drawn` false and is not reported, nor is
  // drawing into a memory bitmap.
  if (target.screen && target.drawn) platform::clock::NoteScreenDrawn();
}

}  // namespace platform::gdi

using namespace platform::gdi;

HDC CreateCompatibleDC(HDC hdc) {
  // The given context is only checked for validity; the new one starts with the stock bitmap, so
  // the first SelectObject of a bitmap has a previous one to return.
  if (hdc != nullptr && FindDC(hdc) == nullptr) return nullptr;
  auto dc = std::make_unique<HDC__>();
  dc->state.bitmap = StockBitmap();
  return NewDC(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  DropAll(dc->state);
  // Saved states hold counts of their own; skipping them would leave their objects counted as
  // selected after the context is gone.
  for (const DcState& s : dc->saved) DropAll(s);
  Contexts().erase(hdc);
  return TRUE;
}

int SaveDC(HDC hdc) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  dc->saved.push_back(dc->state);
  // These counts belong to the copy just pushed; the current state keeps those it had. The
  // returned depth is the level RestoreDC accepts.
  RetainAll(hdc, dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  int depth = static_cast<int>(dc->saved.size());
  // Negative values count back from the newest save: with depth 3, -1 gives level 3 and -3 gives
  // level 1. Zero and levels beyond the depth are refused before anything changes.
  int level = saved < 0 ? depth + 1 + saved : saved;
  if (level < 1 || level > depth) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DropAll(dc->state);
  dc->state = dc->saved[static_cast<std::size_t>(level - 1)];
  // The restored state's own references move over from the saved entry.
  for (int i = level; i < depth; ++i) DropAll(dc->saved[static_cast<std::size_t>(i)]);
  // The restored entry goes too, without DropAll, because its counts now serve the current state.
  dc->saved.resize(static_cast<std::size_t>(level - 1));
  if (dc->state.bitmap != nullptr && !dc->state.bitmap->stock) dc->state.bitmap->owner = hdc;
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return nullptr;
  HGDIOBJ__* found = Find(object);
  auto swap = [](auto*& slot, auto* next) -> HGDIOBJ {
    auto* previous = slot;
    // Counting up before down keeps the count from touching zero when the object is already
    // selected. The slot must be filled, as NewDC and CreateCompatibleDC ensure.
    ++next->selections;
    --previous->selections;
    slot = next;
    return previous;
  };
  if (auto* pen = As<Pen>(found)) return swap(dc->state.pen, pen);
  if (auto* brush = As<Brush>(found)) return swap(dc->state.brush, brush);
  if (auto* font = As<Font>(found)) return swap(dc->state.font, font);
  if (auto* bitmap = As<Bitmap>(found)) {
    // A bitmap lives in one memory context at a time.
    if (dc->screen || (bitmap->owner != nullptr && bitmap->owner != hdc)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    Bitmap* previous = dc->state.bitmap;
    HGDIOBJ result = swap(dc->state.bitmap, bitmap);
    // If a saved state still holds the previous bitmap, its count is above zero and it stays
    // owned, so no other context can select it before that state is dropped.
    if (previous->selections == 0) previous->owner = nullptr;
    if (!bitmap->stock) bitmap->owner = hdc;
    return result;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return nullptr;
  switch (type) {
    case OBJ_PEN:
      return dc->state.pen;
    case OBJ_BRUSH:
      return dc->state.brush;
    case OBJ_FONT:
      return dc->state.font;
    case OBJ_BITMAP:
      return dc->screen ? nullptr : dc->state.bitmap;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

int SetBkMode(HDC hdc, int mode) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  if (mode != TRANSPARENT && mode != OPAQUE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return std::exchange(dc->state.bkMode, mode);
}

int GetBkMode(HDC hdc) {
  HDC__* dc = FindDC(hdc);
  return dc == nullptr ? 0 : dc->state.bkMode;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  HDC__* dc = FindDC(hdc);
  // Masking off the top byte keeps a stored colour from ever equalling CLR_INVALID, the failure
  // value.
  return dc == nullptr ? CLR_INVALID : std::exchange(dc->state.bkColor, color & 0xFFFFFF);
}

COLORREF GetBkColor(HDC hdc) {
  HDC__* dc = FindDC(hdc);
  return dc == nullptr ? CLR_INVALID : dc->state.bkColor;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  HDC__* dc = FindDC(hdc);
  return dc == nullptr ? CLR_INVALID : std::exchange(dc->state.textColor, color & 0xFFFFFF);
}

COLORREF GetTextColor(HDC hdc) {
  HDC__* dc = FindDC(hdc);
  return dc == nullptr ? CLR_INVALID : dc->state.textColor;
}

int GetDeviceCaps(HDC hdc, int index) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  switch (index) {
    case HORZRES:
      // For a memory context this is the width of the bitmap selected into it.
      return SourceBitmap(dc)->Width();
    case VERTRES:
      return SourceBitmap(dc)->Height();
    case BITSPIXEL:
      return 32;
    case PLANES:
      return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96 * ScreenScale();
    default:
      return 0;
  }
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  // The clip is stored in device pixels, so moving the origin later does not move it: left 5 with
  // origin 100 is kept as 105.
  RECT r{left + dc->origin.x, top + dc->origin.y, right + dc->origin.x, bottom + dc->origin.y};
  dc->state.clip = dc->state.clipped ? Intersect(dc->state.clip, r) : r;
  dc->state.clipped = true;
  return IsEmpty(dc->state.clip) ? NULLREGION : SIMPLEREGION;
}

int GetClipBox(HDC hdc, LPRECT rect) {
  // Goes through TargetOf, so the answer includes the surface's bounds, then subtracts the origin
  // to return to the caller's coordinates.
  Target target;
  if (rect == nullptr || !TargetOf(hdc, &target)) return 0;
  *rect = RECT{target.clip.left - target.dx, target.clip.top - target.dy,
               target.clip.right - target.dx, target.clip.bottom - target.dy};
  return IsEmpty(target.clip) ? NULLREGION : SIMPLEREGION;
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) {
    *previous = POINT{dc->origin.x - dc->client.x, dc->origin.y - dc->client.y};
  }
  // Measured from `client`, so calls do not add up: with client x 100, setting 10 and then 20
  // gives origin 120 and reports 10 as the previous value.
  dc->origin = POINT{dc->client.x + x, dc->client.y + y};
  return TRUE;
}

BOOL GetViewportOrgEx(HDC hdc, LPPOINT point) {
  HDC__* dc = FindDC(hdc);
  if (dc == nullptr || point == nullptr) return FALSE;
  *point = POINT{dc->origin.x - dc->client.x, dc->origin.y - dc->client.y};
  return TRUE;
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
  Target target;
  if (rect == nullptr || !TargetOf(hdc, &target)) return FALSE;
  const RECT box{rect->left + target.dx, rect->top + target.dy, rect->right + target.dx,
                 rect->bottom + target.dy};
  // Sharing just an edge does not count as visible: a box ending at 20 and a clip starting at 20
  // intersect in zero width.
  return IsEmpty(Intersect(box, target.clip)) ? FALSE : TRUE;
}
