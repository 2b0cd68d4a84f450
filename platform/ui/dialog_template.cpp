/*
 * Turns the raw bytes of a dialog template into a DialogTemplate value. ReadDialogTemplate picks
 * the older or the extended layout from the first two words, reads the header, then calls ReadItem
 * once per item. One ByteReader carries the position through both, so fields must be read in
 * exactly the order they are stored.
 */
#include "platform/ui/dialog_template.h"

#include "platform/base/error.h"

namespace platform::ui {
namespace {

constexpr WORD kExtendedSignature = 0xFFFF;
constexpr DWORD kSetFont = 0x0040;  // DS_SETFONT

bool ReadItem(ByteReader& r, bool extended, DialogItemTemplate* item) {
  // Texts and creation data vary in length, so the next item's start is rounded up to a four-byte
  // boundary.
  r.Align(4);
  if (extended) {
    item->helpId = r.Dword();
    item->exStyle = r.Dword();
    item->style = r.Dword();
  } else {
    item->style = r.Dword();
    item->exStyle = r.Dword();
  }
  item->x = r.Short();
  item->y = r.Short();
  item->cx = r.Short();
  item->cy = r.Short();
  item->id = extended ? r.Dword() : r.Word();
  NameOrOrdinal windowClass;
  if (!r.NameOrOrdinal(&windowClass) || !r.NameOrOrdinal(&item->title)) return false;
  if (windowClass.isOrdinal) {
    item->className = ClassNameOfAtom(windowClass.ordinal);
  } else {
    item->className = windowClass.text;
  }
  // An unknown class number yields an empty name, so this one test rejects it along with an empty
  // class text.
  if (item->className.empty()) return r.Fail();
  // The extended count is of the bytes that follow; the older one counts
  // its own word too.
  std::size_t count = r.Word();
  // In the older layout 6 means four bytes of data and 0 means none; 1 could not even cover the
  // count word.
  if (!extended && count != 0) {
    if (count < 2) return r.Fail();
    count -= 2;
  }
  // Must come before the copy, which reads count bytes straight from the buffer.
  if (!r.ok() || count > r.left()) return r.Fail();
  item->creationData.assign(r.here(), r.here() + count);
  return r.Skip(count);
}

}  // namespace

std::u16string ClassNameOfAtom(WORD atom) {
  switch (atom) {
    case 0x80:
      return u"Button";
    case 0x81:
      return u"Edit";
    case 0x82:
      return u"Static";
    case 0x83:
      return u"ListBox";
    case 0x84:
      return u"ScrollBar";
    case 0x85:
      return u"ComboBox";
    default:
      return {};
  }
}

DWORD ReadDialogTemplate(const void* data, std::size_t size, DialogTemplate* out) {
  *out = DialogTemplate{};
  DialogTemplate t;
  ByteReader r(data, size);
  const WORD version = r.Word();
  const WORD signature = r.Word();
  t.extended = r.ok() && version == 1 && signature == kExtendedSignature;
  if (t.extended) {
    t.helpId = r.Dword();
    t.exStyle = r.Dword();
    t.style = r.Dword();
  } else {
    // Those two words were really the style, so reading starts over from the first byte.
    r = ByteReader(data, size);
    t.style = r.Dword();
    t.exStyle = r.Dword();
  }
  const WORD count = r.Word();
  t.x = r.Short();
  t.y = r.Short();
  t.cx = r.Short();
  t.cy = r.Short();
  if (!r.NameOrOrdinal(&t.menu) || !r.NameOrOrdinal(&t.windowClass) || !r.String(&t.title))
    return ERROR_INVALID_DATA;
  if ((t.style & kSetFont) != 0) {
    t.hasFont = true;
    t.pointSize = r.Word();
    if (t.extended) {
      t.weight = r.Word();
      t.italic = r.Byte();
      t.charset = r.Byte();
    }
    if (!r.String(&t.typeface)) return ERROR_INVALID_DATA;
  }
  // The count comes from the data; the first item that does not fit ends the read, and the caller
  // keeps the empty template.
  for (WORD i = 0; i < count; ++i) {
    DialogItemTemplate item;
    if (!ReadItem(r, t.extended, &item)) return ERROR_INVALID_DATA;
    t.items.push_back(std::move(item));
  }
  *out = std::move(t);
  return ERROR_SUCCESS;
}

}  // namespace platform::ui
