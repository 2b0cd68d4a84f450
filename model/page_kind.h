// The section names that create a page, in the order the file's names are
// compared with them (the first a name is a prefix of wins).
#pragma once

#include <optional>

#include "platform/base/types.h"

enum class PageKind { IconField, TodayPlugIn, MultiPage };

inline constexpr PageKind kPageKinds[] = {PageKind::IconField, PageKind::TodayPlugIn,
                                          PageKind::MultiPage};

const WCHAR* PageKindName(PageKind kind);
// The page's first sub-token: what the model hands to the new page's
// LoadKey until the page claims a section of its own.
int PageKindToken(PageKind kind);
std::optional<PageKind> MatchPageKind(const WCHAR* name, int nameLength);
