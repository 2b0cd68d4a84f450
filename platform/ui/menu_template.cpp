/*
 * Turns the bytes of a menu resource into a tree of MenuTemplateItem values. ReadMenuTemplate
 * picks a level reader by the version word; that reader calls itself for a popup, so the children
 * are complete before the popup joins its own level. One ByteReader is shared down the recursion,
 * so a child level starts reading exactly where its parent stopped, and the parent goes on after
 * the child's last item.
 */
#include "platform/ui/menu_template.h"

#include "platform/base/byte_reader.h"
#include "platform/base/error.h"

namespace platform::ui {
namespace {

// Classic item options.
constexpr WORD kGrayed = 0x0001;     // MF_GRAYED
constexpr WORD kDisabled = 0x0002;   // MF_DISABLED
constexpr WORD kChecked = 0x0008;    // MF_CHECKED
constexpr WORD kPopup = 0x0010;      // MF_POPUP
constexpr WORD kEnd = 0x0080;        // MF_END: the last item of its level
constexpr WORD kSeparator = 0x0800;  // MF_SEPARATOR
// Extended items.
constexpr DWORD kTypeSeparator = 0x0800;  // MFT_SEPARATOR
constexpr DWORD kStateGrayed = 0x0003;    // MFS_GRAYED, MFS_DISABLED
constexpr DWORD kStateChecked = 0x0008;   // MFS_CHECKED
constexpr WORD kExPopup = 0x0001;
constexpr WORD kExEnd = 0x0080;

// Deeper nesting than this is no menu anyone made; it only eats the stack.
constexpr int kMaxDepth = 8;

bool ReadClassicLevel(ByteReader& r, int depth, std::vector<MenuTemplateItem>* level) {
  if (depth > kMaxDepth) return r.Fail();
  for (;;) {
    MenuTemplateItem item;
    const WORD option = r.Word();
    item.popup = (option & kPopup) != 0;
    // A classic popup has no identifier word; reading one would swallow the start of its text.
    if (!item.popup) item.id = r.Word();
    if (!r.String(&item.text)) return false;
    item.grayed = (option & (kGrayed | kDisabled)) != 0;
    item.checked = (option & kChecked) != 0;
    // A plain entry with identifier 0 and no text is a separator even without the flag: option
    // 0x0080, id 0, "" is a separator that also ends its level.
    item.separator =
        !item.popup && ((option & kSeparator) != 0 || (item.id == 0 && item.text.empty()));
    if (item.popup && !ReadClassicLevel(r, depth + 1, &item.items)) return false;
    level->push_back(std::move(item));
    if ((option & kEnd) != 0) return true;
  }
}

bool ReadExtendedLevel(ByteReader& r, int depth, std::vector<MenuTemplateItem>* level) {
  if (depth > kMaxDepth) return r.Fail();
  for (;;) {
    MenuTemplateItem item;
    r.Align(4);
    const DWORD type = r.Dword();
    const DWORD state = r.Dword();
    item.id = r.Dword();
    const WORD info = r.Word();
    if (!r.String(&item.text)) return false;
    item.popup = (info & kExPopup) != 0;
    item.separator = (type & kTypeSeparator) != 0;
    item.grayed = (state & kStateGrayed) != 0;
    item.checked = (state & kStateChecked) != 0;
    if (item.popup) {
      r.Align(4);
      r.Dword();  // the popup's help identifier
      // The end bit in `info` is this popup's own, so it is tested after the children are read.
      if (!ReadExtendedLevel(r, depth + 1, &item.items)) return false;
    }
    level->push_back(std::move(item));
    if ((info & kExEnd) != 0) return true;
  }
}

}  // namespace

DWORD ReadMenuTemplate(const void* data, std::size_t size, std::vector<MenuTemplateItem>* out) {
  out->clear();
  ByteReader r(data, size);
  const WORD version = r.Word();
  const WORD offset = r.Word();
  std::vector<MenuTemplateItem> items;
  bool read = false;
  if (version == 0) {
    read = r.Skip(offset) && ReadClassicLevel(r, 0, &items);
  } else if (version == 1) {
    // The offset counts from the end of its own field.
    read = offset >= 4 && r.Skip(offset) && ReadExtendedLevel(r, 0, &items);
  }
  // The level readers do not check each Word or Dword, so the reader's state is asked here. On
  // failure `out` stays empty, without a partial tree.
  if (!read || !r.ok()) return ERROR_INVALID_DATA;
  *out = std::move(items);
  return ERROR_SUCCESS;
}

}  // namespace platform::ui
