/*
 * Matches section names by trying kPageKinds in order, so a new kind needs an entry there and a
 * name in PageKindName.
 */
#include "model/page_kind.h"

#include "model/values.h"

const WCHAR* PageKindName(PageKind kind) {
  switch (kind) {
    case PageKind::IconField:
      return TEXT("IconField");
    case PageKind::TodayPlugIn:
      return TEXT("TodayPlugIn");
    case PageKind::MultiPage:
      return TEXT("MultiPage");
  }
  return TEXT("");
}

// These numbers are the pages' own: 2 here has nothing to do with the model's settings section.
int PageKindToken(PageKind kind) { return kind == PageKind::IconField ? 3 : 2; }

std::optional<PageKind> MatchPageKind(const WCHAR* name, int nameLength) {
  for (PageKind kind : kPageKinds) {
    if (NameEquals(PageKindName(kind), name, nameLength)) return kind;
  }
  return std::nullopt;
}
