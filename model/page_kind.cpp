#include "model/page_kind.h"

#include "model/values.h"

const WCHAR* PageKindName(PageKind kind) {
  switch (kind) {
    case PageKind::IconField:
      return u"IconField";
    case PageKind::TodayPlugIn:
      return u"TodayPlugIn";
    case PageKind::MultiPage:
      return u"MultiPage";
  }
  return u"";
}

int PageKindToken(PageKind kind) { return kind == PageKind::IconField ? 3 : 2; }

std::optional<PageKind> MatchPageKind(const WCHAR* name, int nameLength) {
  for (PageKind kind : kPageKinds) {
    if (NameEquals(PageKindName(kind), name, nameLength)) return kind;
  }
  return std::nullopt;
}
