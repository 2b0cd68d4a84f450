// The base of every caption: draws a text with DrawText flags, optionally
// with a one-pixel outline.
#pragma once

#include "items/command_field_item.h"
#include "model/attributes_user.h"

// DT_SINGLELINE | DT_NOPREFIX: every caption is one line and shows '&' as is.
inline constexpr UINT kCaptionFormat = 0x820;
// Adds DT_CENTER | DT_BOTTOM: a caption under an icon in the same cell.
inline constexpr UINT kCellCaptionFormat = 0x829;

// The size of a text in the screen's own font, plus two pixels in each
// direction for the outline of framed captions.
SIZE MeasureText(const WCHAR* text);

class TextItem : public virtual CommandFieldItem, public virtual AttributesUser {
 public:
  // The page has set the text colour and, as outline colour, the background
  // colour of the context. The pushed flag makes no difference to a text.
  void Draw(int pushed, Surface& surface, const RECT& rect) override;

  // Single line and no prefix are always added.
  void SetFormat(UINT flags) { format = flags | kCaptionFormat; }
  UINT Format() const { return format; }
  const WCHAR* Text() const { return text; }

 protected:
  explicit TextItem(AttributesProvider& provider) : AttributesUser(provider) {}

  const WCHAR* text = nullptr;  // not owned; set by the subclass once measured
  UINT format = kCaptionFormat;
};
