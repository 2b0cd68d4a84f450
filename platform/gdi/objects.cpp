/*
 * Creates, looks up, describes and deletes the drawing objects behind the handles. One
 * process-wide table owns them, keyed by their own address; Adopt puts an object in, and Find
 * checks a handle against the table before anything dereferences it. The bitmap creation calls
 * share NewBitmap, which applies the size limits. Stock objects are built on first use and live in
 * the same table, marked so that DeleteObject leaves them alone.
 */
#include "platform/gdi/objects.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/base/error.h"
#include "platform/gdi/system.h"

namespace platform::gdi {

// Pixels start at zero, fourth byte included. A 1-bit bitmap also takes a whole word per pixel;
// bitsPerPixel does not change the storage. The size must have been checked beforehand, as
// NewBitmap does.
Bitmap::Bitmap(int width, int height, bool bottomUp, bool pixelAccess, int bitsPerPixel)
    : width(width),
      height(height),
      bottomUp(bottomUp),
      pixelAccess(pixelAccess),
      bitsPerPixel(bitsPerPixel),
      pixels(static_cast<std::size_t>(width) * height, 0) {}

namespace {

std::unordered_map<HGDIOBJ, std::unique_ptr<HGDIOBJ__>>& Table() {
  // Never destroyed: modules may still release drawing objects from their
  // own static destructors while the process exits.
  static auto& table = *new std::unordered_map<HGDIOBJ, std::unique_ptr<HGDIOBJ__>>();
  return table;
}

template <class T, class... Args>
HGDIOBJ MakeStock(Args&&... args) {
  // Marked before it enters the table, while the object still has its own type.
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  object->stock = true;
  return Adopt(std::move(object));
}

LOGFONT SystemFontRecord() {
  LOGFONT font{};
  const char16_t face[] = u"Tahoma";
  // std::end takes in the terminator, so seven characters are copied. The height stays zero, which
  // asks for the default size.
  std::copy(std::begin(face), std::end(face), font.lfFaceName);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  return font;
}

struct StockObjects {
  // Indexes not filled below stay null, and GetStockObject reports those as an invalid parameter.
  HGDIOBJ objects[DEFAULT_GUI_FONT + 1] = {};
  Bitmap* bitmap = nullptr;
  StockObjects() {
    objects[WHITE_BRUSH] = MakeStock<Brush>(false, RGB(255, 255, 255));
    objects[LTGRAY_BRUSH] = MakeStock<Brush>(false, RGB(192, 192, 192));
    objects[GRAY_BRUSH] = MakeStock<Brush>(false, RGB(128, 128, 128));
    objects[DKGRAY_BRUSH] = MakeStock<Brush>(false, RGB(64, 64, 64));
    objects[BLACK_BRUSH] = MakeStock<Brush>(false, RGB(0, 0, 0));
    objects[NULL_BRUSH] = MakeStock<Brush>(true, RGB(0, 0, 0));
    objects[WHITE_PEN] = MakeStock<Pen>(PS_SOLID, 1, RGB(255, 255, 255));
    objects[BLACK_PEN] = MakeStock<Pen>(PS_SOLID, 1, RGB(0, 0, 0));
    objects[NULL_PEN] = MakeStock<Pen>(PS_NULL, 1, RGB(0, 0, 0));
    objects[SYSTEM_FONT] = MakeStock<Font>(SystemFontRecord());
    objects[DEFAULT_GUI_FONT] = MakeStock<Font>(SystemFontRecord());
    // Kept apart from the array because it has no GetStockObject index.
    bitmap = static_cast<Bitmap*>(MakeStock<Bitmap>(1, 1, false, false, 1));
  }
};

StockObjects& Stocks() {
  // Holds plain pointers only, so its destruction at exit frees nothing; the table owns the
  // objects.
  static StockObjects stocks;
  return stocks;
}

}  // namespace

HGDIOBJ Adopt(std::unique_ptr<HGDIOBJ__> object) {
  HGDIOBJ handle = object.get();
  Table()[handle] = std::move(object);
  return handle;
}

HGDIOBJ__* Find(HGDIOBJ handle) {
  if (handle == nullptr) return nullptr;
  auto it = Table().find(handle);
  return it == Table().end() ? nullptr : it->second.get();
}

// The handle type and ObjectState are separate bases of each object class, so only a dynamic_cast
// can cross from one to the other; a static_cast would not compile.
ObjectState* StateOf(HGDIOBJ handle) { return dynamic_cast<ObjectState*>(Find(handle)); }

HGDIOBJ Stock(int index) {
  if (index < 0 || index > DEFAULT_GUI_FONT) return nullptr;
  return Stocks().objects[index];
}

Bitmap* StockBitmap() { return Stocks().bitmap; }

Brush* ResolveBrush(HBRUSH brush) {
  // Window classes and FillRect callers pass (HBRUSH)(COLOR_x + 1).
  auto value = reinterpret_cast<std::uintptr_t>(brush);
  // Small values are colour indexes rather than addresses: a value of 6 yields SysColorBrush(5).
  if (value > 0 && value <= COLOR_STATICTEXT + 1) return SysColorBrush(static_cast<int>(value - 1));
  return FindAs<Brush>(brush);
}

}  // namespace platform::gdi

using namespace platform::gdi;

HGDIOBJ GetStockObject(int index) {
  HGDIOBJ object = Stock(index);
  if (object == nullptr) SetLastError(ERROR_INVALID_PARAMETER);
  return object;
}

BOOL DeleteObject(HGDIOBJ object) {
  ObjectState* state = StateOf(object);
  if (state == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Deleting a stock object reports success but leaves it in place, since other callers share it.
  if (state->stock) return TRUE;
  // Deleting a selected object would leave its context pointing at freed
  // memory; refuse instead.
  if (state->selections > 0) return FALSE;
  // Destroys the object, so `state` dangles from here on.
  Table().erase(object);
  return TRUE;
}

DWORD GetObjectType(HGDIOBJ object) {
  HGDIOBJ__* found = Find(object);
  if (As<Pen>(found)) return OBJ_PEN;
  if (As<Brush>(found)) return OBJ_BRUSH;
  if (As<Font>(found)) return OBJ_FONT;
  if (As<Bitmap>(found)) return OBJ_BITMAP;
  SetLastError(ERROR_INVALID_HANDLE);
  return 0;
}

namespace {

// A null buffer asks for the record's full size. Otherwise at most `size` bytes are copied and
// that count is returned, so a short buffer gets a truncated record.
template <class Record>
int CopyOut(const Record& record, int size, LPVOID buffer) {
  if (buffer == nullptr) return static_cast<int>(sizeof(Record));
  if (size <= 0) return 0;
  int n = std::min(size, static_cast<int>(sizeof(Record)));
  std::memcpy(buffer, &record, static_cast<std::size_t>(n));
  return n;
}

}  // namespace

int GetObject(HGDIOBJ object, int size, LPVOID buffer) {
  HGDIOBJ__* found = Find(object);
  if (auto* bitmap = As<Bitmap>(found)) {
    BITMAP record{};
    record.bmWidth = bitmap->Width();
    record.bmHeight = bitmap->Height();
    record.bmPlanes = 1;
    record.bmBitsPixel = static_cast<WORD>(bitmap->BitsPerPixel());
    // Reports the row size of the declared format, not of the storage. 1-bit rows are padded to
    // 16-bit units: 16 pixels take 2 bytes, 17 take 4.
    record.bmWidthBytes =
        bitmap->BitsPerPixel() == 1 ? ((bitmap->Width() + 15) / 16) * 2 : bitmap->Width() * 4;
    // Only bitmaps made with pixel access reveal their memory; others report null.
    record.bmBits = bitmap->PixelAccess() ? bitmap->Memory() : nullptr;
    return CopyOut(record, size, buffer);
  }
  if (auto* pen = As<Pen>(found)) {
    LOGPEN record{};
    record.lopnStyle = static_cast<UINT>(pen->style);
    record.lopnWidth.x = pen->width;
    record.lopnColor = pen->color;
    return CopyOut(record, size, buffer);
  }
  if (auto* brush = As<Brush>(found)) {
    LOGBRUSH record{};
    record.lbStyle = brush->hollow ? BS_NULL : BS_SOLID;
    record.lbColor = brush->color;
    return CopyOut(record, size, buffer);
  }
  if (auto* font = As<Font>(found)) return CopyOut(font->log, size, buffer);
  SetLastError(ERROR_INVALID_HANDLE);
  return 0;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  if (style != PS_SOLID && style != PS_DASH && style != PS_NULL) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Widths are capped so that a stray value cannot make one line paint for minutes.
  width = std::clamp(width, 1, 1024);
  return static_cast<HPEN>(Adopt(std::make_unique<Pen>(style, width, color & 0xFFFFFF)));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (pen == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  return static_cast<HBRUSH>(Adopt(std::make_unique<Brush>(false, color & 0xFFFFFF)));
}

HFONT CreateFontIndirect(const LOGFONT* font) {
  if (font == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  LOGFONT record = *font;
  // A face name without its terminator is cut at the last character that fits.
  record.lfFaceName[LF_FACESIZE - 1] = 0;
  return static_cast<HFONT>(Adopt(std::make_unique<Font>(record)));
}

namespace {

// Both limits apply: 16384 x 1024 is exactly the allowed pixel count, while 16384 x 1025 is
// refused although each side fits.
bool SizeAllowed(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
         width * height <= kMaxBitmapPixels;
}

HBITMAP NewBitmap(int width, int height, bool bottomUp, bool pixelAccess, int bpp) {
  if (!SizeAllowed(width, height)) {
    SetLastError(width <= 0 || height <= 0 ? ERROR_INVALID_PARAMETER : ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return static_cast<HBITMAP>(
      Adopt(std::make_unique<Bitmap>(width, height, bottomUp, pixelAccess, bpp)));
}

}  // namespace

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD) {
  // Cleared first, so that every failure below leaves the caller with null.
  if (bits != nullptr) *bits = nullptr;
  if (info == nullptr || usage != DIB_RGB_COLORS || section != nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const BITMAPINFOHEADER& header = info->bmiHeader;
  bool formatOk = header.biBitCount == 32 && header.biPlanes == 1 &&
                  (header.biCompression == BI_RGB || header.biCompression == BI_BITFIELDS);
  if (formatOk && header.biCompression == BI_BITFIELDS) {
    DWORD masks[3];
    // With BI_BITFIELDS the colour table holds three channel masks instead of colours. Only the
    // masks matching the stored 0xRRGGBB layout are accepted, as nothing here converts pixels.
    std::memcpy(masks, info->bmiColors, sizeof masks);
    formatOk = masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF;
  }
  // INT32_MIN has no positive counterpart in an int, so it must be refused before the negation
  // below.
  if (!formatOk || header.biSize < sizeof(BITMAPINFOHEADER) || header.biHeight == INT32_MIN) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The sign of biHeight gives the row order: 240 is bottom-up, -240 is top-down with 240 rows.
  // Zero is left for NewBitmap to refuse.
  bool bottomUp = header.biHeight > 0;
  int height = bottomUp ? header.biHeight : -header.biHeight;
  HBITMAP handle = NewBitmap(header.biWidth, height, bottomUp, true, 32);
  // Points straight at the bitmap's own pixels, so it is valid only until the bitmap is deleted.
  if (handle != nullptr && bits != nullptr) *bits = static_cast<Bitmap*>(handle)->Memory();
  return handle;
}

namespace platform::gdi {

// The result is in the table like any other bitmap; release it with DeleteObject, not delete.
Bitmap* CreateDib32(int width, int height) {
  return static_cast<Bitmap*>(NewBitmap(width, height, true, true, 32));
}

}  // namespace platform::gdi

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  // The device hands out a 1x1 bitmap for an empty size; callers rely on a handle.
  if (width == 0 || height == 0) return NewBitmap(1, 1, false, false, 32);
  return NewBitmap(width, height, false, false, 32);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HBITMAP handle = NewBitmap(width, height, false, false, static_cast<int>(bitsPerPixel));
  if (handle == nullptr || bits == nullptr) return handle;
  auto* bitmap = static_cast<Bitmap*>(handle);
  const auto* bytes = static_cast<const BYTE*>(bits);
  if (bitsPerPixel == 32) {
    // One copy is enough because the bitmap is stored top-down and 32-bit rows have no padding.
    std::memcpy(bitmap->Memory(), bytes, static_cast<std::size_t>(width) * height * 4);
    return handle;
  }
  const int stride = ((width + 15) / 16) * 2;
  for (int y = 0; y < height; ++y) {
    DWORD* row = bitmap->Row(y);
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel is the high bit of its byte: x = 10 reads byte 1, shifted right by 5.
      bool set = (bytes[y * stride + x / 8] >> (7 - x % 8)) & 1;
      row[x] = set ? 0x00FFFFFF : 0;
    }
  }
  return handle;
}
