// What the settings model needs of a page while the configuration is read:
// the sections it claims after its creating section, and their keys. Every
// page class (pages/) derives from this through TitlePage, so the model owns
// and fills pages without knowing their kinds.
#pragma once

#include "model/page_kind.h"
#include "platform/base/types.h"

class TitlePage;

class LoadablePage {
 public:
  virtual ~LoadablePage() = default;

  // A token (non-zero) for a section this page takes, else 0.
  virtual int LoadSection(const WCHAR* name, int nameLength) = 0;
  // A key of a section this page took; `token` is the one LoadSection gave.
  virtual bool LoadKey(int token, const WCHAR* key, int keyLength, const WCHAR* value,
                       int valueLength) = 0;
  // The page seen as a page: pages answer themselves; stand-ins in tests
  // may answer null.
  virtual TitlePage* AsTitlePage() = 0;
  // Called once after the whole file is read; false removes the page.
  virtual bool Prepare() { return true; }

  // The section name that created the page.
  PageKind Kind() const { return kind; }
  void SetKind(PageKind created) { kind = created; }

 private:
  PageKind kind = PageKind::IconField;
};
