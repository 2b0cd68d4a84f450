// The configuration program's page factory: every tab it reads or makes is
// an adapter.
#pragma once

#include <memory>

#include "config/title_page_adapter.h"
#include "model/page_kind.h"

// A new tab of the kind a section name names ("IconField", "TodayPlugIn",
// "MultiPage", with the prefix rule), or null.
std::unique_ptr<TitlePageAdapter> CreateTabAdapter(const WCHAR* name, int nameLength,
                                                   TitlePageHost& host,
                                                   AttributesProvider& provider);

// Ownership of a tab between the model's list (LoadablePage) and a combined
// tab's list (TitlePage); both hold the same objects.
std::unique_ptr<TitlePage> TakeTitlePage(std::unique_ptr<LoadablePage> page);
