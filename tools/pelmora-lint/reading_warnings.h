// pelmora-lint --warn: what the plug-in's readers take without a message but
// a person most likely did not mean. The readers themselves say what they
// did (model/reading_observer.h), so each warning follows the reader's own
// rule; this class only puts it into words and adds the checks that need the
// whole file (tabs without content) or the device folder (missing files).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/karvel_data.h"
#include "model/reading_observer.h"

struct LintWarning {
  UINT line = 0;
  std::string text;
};

class ReadingWarnings : public ReadingObserver {
 public:
  // Installs itself as the readers' observer until StopListening or its end.
  // With `checkFiles` the files the configuration names are looked for on
  // the device.
  ReadingWarnings(const KarvelData& model, bool checkFiles);
  ~ReadingWarnings() override;
  ReadingWarnings(const ReadingWarnings&) = delete;
  ReadingWarnings& operator=(const ReadingWarnings&) = delete;

  void StopListening();
  // After the load: tabs without content, combined tabs short of tabs.
  void CheckPages();
  // In the order of the lines.
  std::vector<LintWarning> Warnings() const;

  // ReadingObserver.
  void OnSectionLine(UINT line, const WCHAR* name, int nameLength) override;
  void OnSectionRead(int token) override;
  void OnKeyLine(UINT line, const WCHAR* key, int keyLength, const WCHAR* value,
                 int valueLength) override;
  void OnKeyRead(bool understood) override;
  void OnNameMatched(const WCHAR* known, const WCHAR* given, int count) override;
  void OnIntRead(const WCHAR* text, const WCHAR* stop, std::int32_t value) override;
  void OnBoolRead(const WCHAR* text, bool value) override;
  void OnColorRead(const WCHAR* text, COLORREF value) override;
  void OnWordRead(const WCHAR* const* words, int count, const WCHAR* text, int index,
                  std::int32_t kept) override;
  void OnNumberStored(NumberStore how, std::int64_t read, std::int64_t stored, std::int64_t least,
                      std::int64_t largest) override;
  void OnFileNamed(const WCHAR* path, NamedFile use) override;
  void OnEarlierValueKept() override;

 private:
  enum class LineKind { kNone, kSection, kKey };
  struct CountKey {
    UINT line = 0;
    std::int32_t value = 0;
  };

  bool InValue(const WCHAR* text) const;
  // "KEY = VALUE: " for the key line being read.
  std::string KeyPrefix() const;
  void Add(UINT line, std::string text);
  void RememberPages();
  void CheckFile(const WCHAR* path, NamedFile use);
  void CheckTab(const TitlePage& page);

  const KarvelData& model_;
  const bool checkFiles_;
  bool listening_ = true;
  std::vector<LintWarning> warnings_;

  LineKind kind_ = LineKind::kNone;
  UINT line_ = 0;
  const WCHAR* name_ = nullptr;  // the section name or the key, in the parser's line
  int nameLength_ = 0;
  const WCHAR* value_ = nullptr;
  std::u16string matched_;  // the known name the section or key was taken for
  bool earlierKept_ = false;
  std::int32_t lastInt_ = 0;
  std::vector<std::u16string> filesNamed_;  // on this line

  std::map<std::u16string, UINT> keysOfSection_;  // known key -> first line
  std::map<const TitlePage*, UINT> pageLines_;    // page -> its creating header
  std::map<const TitlePage*, CountKey> counts_;   // combined tab -> its last Count
};
