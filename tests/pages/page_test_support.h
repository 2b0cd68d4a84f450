// Loading a Pelmora.ini text into a recording model and laying out its
// command fields as the controller does.
#pragma once

#include <string>

#include "item_test_support.h"
#include "pages/command_field.h"
#include "tools/pelmora-lint/page_dump.h"

namespace page_test {

// Loads the text, prepares every page and gives each page the width and
// an origin of (0, originY).
inline void LoadAndLayOut(item_test::RecordingModel& model, std::u16string_view ini, int width,
                          int originY = 0) {
  model.LoadText(ini);
  model.PreparePages();
  for (auto& page : model.Pages()) {
    TitlePage* p = page->AsTitlePage();
    p->SetOrigin(0, originY);
    p->SetWidth(width);
  }
  model.begins.clear();
  model.ends.clear();
}

inline CommandField& Field(item_test::RecordingModel& model, std::size_t index = 0) {
  return dynamic_cast<CommandField&>(*model.Pages().at(index)->AsTitlePage());
}

// Items of a command field as (x, y, width, height).
struct Placement {
  std::int32_t x, y;
  std::uint32_t width, height;
  friend bool operator==(const Placement&, const Placement&) = default;
};

inline std::vector<Placement> Placements(const CommandField& field) {
  std::vector<Placement> out;
  for (const auto& item : field.Items()) {
    out.push_back({item->x, item->y, item->width, item->height});
  }
  return out;
}

inline std::ostream& operator<<(std::ostream& os, const Placement& p) {
  return os << "(" << p.x << "," << p.y << " " << p.width << "x" << p.height << ")";
}

inline std::u16string Number(int n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// n spacers of w x h, as fixed-size stand-ins for buttons.
inline std::u16string Boxes(int n, int w, int h) {
  std::u16string out;
  for (int i = 0; i < n; ++i) {
    out += u"[Distance]\r\nhDistance=" + Number(w) + u"\r\nvDistance=" + Number(h) + u"\r\n";
  }
  return out;
}

}  // namespace page_test
