/*
 * Listens to the configuration readers and turns their reports into warnings. OnSectionLine and
 * OnKeyLine open a line and store its number, name and value; the callbacks in between judge the
 * value as the reader took it; OnSectionRead and OnKeyRead close the line and record what is
 * needed later, such as the first line of a key or the header behind a page. The stored name and
 * value pointers are used only while their line is open. CheckPages combines the records with the
 * finished model, so it belongs after the load and before Warnings.
 */
#include "tools/pelmora-lint/reading_warnings.h"

#include <algorithm>

#include "model/values.h"
#include "pages/command_field.h"
#include "pages/multi_page.h"
#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/shell/host.h"
#include "platform/text/utf8.h"

namespace {

using platform::text::ToUtf8;

std::string Text(const WCHAR* text) { return ToUtf8(text != nullptr ? text : u""); }

std::string Number(std::int64_t value) { return std::to_string(value); }

// A COLORREF holds red in its lowest byte, so the channels are picked one by one to give the order
// RRGGBB: 0x000080FF prints as FF8000.
std::string Hex(COLORREF color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (BYTE channel : {GetRValue(color), GetGValue(color), GetBValue(color)}) {
    text += kDigits[channel >> 4];
    text += kDigits[channel & 15];
  }
  return text;
}

bool IsDigit(WCHAR c) { return c >= u'0' && c <= u'9'; }

bool IsHexDigit(WCHAR c) {
  return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool OneOf(std::u16string_view text, std::initializer_list<std::u16string_view> words) {
  return std::find(words.begin(), words.end(), text) != words.end();
}

std::string Join(const std::vector<std::string>& parts, const char* between) {
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += between;
    joined += part;
  }
  return joined;
}

}  // namespace

// The model is held by reference and must outlive the callbacks and CheckPages; that way they see
// the pages the load adds after construction.
ReadingWarnings::ReadingWarnings(const KarvelData& model, bool checkFiles)
    : model(model), checkFiles(checkFiles) {
  SetReadingObserver(this);
}

ReadingWarnings::~ReadingWarnings() { StopListening(); }

// Works once; later calls, such as the destructor's, return at the flag. The observer is cleared
// only if it is still this object, so one installed since then stays in place.
void ReadingWarnings::StopListening() {
  if (!listening) return;
  listening = false;
  if (InstalledReadingObserver() == this) SetReadingObserver(nullptr);
}

std::vector<LintWarning> ReadingWarnings::Warnings() const {
  // CheckPages adds warnings for lines read long before, hence the sort. It is stable, so several
  // warnings for one line keep the order in which they arose.
  std::vector<LintWarning> sorted = warnings;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const LintWarning& a, const LintWarning& b) { return a.line < b.line; });
  return sorted;
}

void ReadingWarnings::Add(UINT line, std::string text) {
  warnings.push_back({line, std::move(text)});
}

// Compares pointers, not characters: only a read that starts at the beginning of the open line's
// value counts, and equal text read from elsewhere is ignored.
bool ReadingWarnings::InValue(const WCHAR* text) const {
  return currentKind == LineKind::kKey && text == currentValue;
}

// Shows the known key name once one has matched, otherwise the key as written.
std::string ReadingWarnings::KeyPrefix() const {
  const std::string key =
      matched.empty() ? ToUtf8(std::u16string(currentName, currentNameLength)) : ToUtf8(matched);
  return key + " = " + Text(currentValue) + ": ";
}

// Clearing the keys here makes repeats count per header: the same key under a second header of the
// same name is not a repeat.
void ReadingWarnings::OnSectionLine(UINT line, const WCHAR* name, int nameLength) {
  currentKind = LineKind::kSection;
  currentLine = line;
  currentName = name;
  currentNameLength = nameLength;
  currentValue = nullptr;
  matched.clear();
  keysOfSection.clear();
}

void ReadingWarnings::OnSectionRead(int token) {
  if (token != 0) {
    // A name shorter than the known one it matched was abbreviated: [IconF] taken as IconField
    // compares 5 with 9.
    if (!matched.empty() && currentNameLength < static_cast<int>(matched.size())) {
      std::string text = "[";
      text += ToUtf8(std::u16string(currentName, currentNameLength));
      text += "] is taken by its prefix as [";
      text += ToUtf8(matched);
      text += ']';
      Add(currentLine, text);
    }
    RememberPages();
  }
  currentKind = LineKind::kNone;
}

// The header that made a page: the first header after which the page is the
// last one (or the last sub-page of the last combined tab).
void ReadingWarnings::RememberPages() {
  if (model.Pages().empty()) return;
  const TitlePage* page = model.Pages().back()->AsTitlePage();
  if (page == nullptr) return;
  pageLines.emplace(page, currentLine);
  if (auto* multi = dynamic_cast<const MultiPage*>(page); multi && !multi->SubPages().empty()) {
    pageLines.emplace(multi->SubPages().back().get(), currentLine);
  }
}

void ReadingWarnings::OnKeyLine(UINT line, const WCHAR* key, int keyLength, const WCHAR* value,
                                int) {
  // Everything gathered about the previous key is reset here, so that a line without an integer,
  // for example, does not pass on the last one's number.
  currentKind = LineKind::kKey;
  currentLine = line;
  currentName = key;
  currentNameLength = keyLength;
  currentValue = value;
  matched.clear();
  earlierKept = false;
  lastInt = 0;
  filesNamed.clear();
}

void ReadingWarnings::OnKeyRead(bool understood) {
  if (understood && !matched.empty()) {
    const std::string known = ToUtf8(matched);
    if (currentNameLength < static_cast<int>(matched.size())) {
      Add(currentLine, ToUtf8(std::u16string(currentName, currentNameLength)) + " = " +
                           Text(currentValue) + ": the key is taken by its prefix as " + known);
    }
    // Looked up by the known name, so an abbreviated and a full spelling count as the same key. A
    // third occurrence still refers to the first line, because only the first is stored.
    if (auto earlier = keysOfSection.find(matched); earlier != keysOfSection.end()) {
      Add(currentLine,
          known + " is given again in this section (first on line " + Number(earlier->second) +
              "): " + (earlierKept ? "the earlier value stays" : "this line's value is used"));
    } else {
      keysOfSection.emplace(matched, currentLine);
    }
    if (matched == u"Count" && !model.Pages().empty()) {
      if (auto* multi = dynamic_cast<const MultiPage*>(model.Pages().back()->AsTitlePage())) {
        // Assignment, unlike the emplace above, lets a repeated Count replace the earlier one, so
        // CheckPages works with the last value read.
        counts[multi] = {currentLine, lastInt};
      }
    }
  }
  currentKind = LineKind::kNone;
}

void ReadingWarnings::OnNameMatched(const WCHAR* known, const WCHAR* given, int) {
  // Only the first match of the line's own name counts: it is the one the
  // readers act on.
  if (currentKind == LineKind::kNone || given != currentName || !matched.empty()) return;
  matched = known;
}

void ReadingWarnings::OnIntRead(const WCHAR* text, const WCHAR* stop, std::int32_t value) {
  if (!InValue(text)) return;
  lastInt = value;
  const bool negative = text[0] == u'-';
  // The minus sign is skipped so that a lone "-" also counts as having no digits.
  const WCHAR* digits = negative ? text + 1 : text;
  const std::string read = "read as " + Number(value);
  if (stop == digits) {
    Add(currentLine, KeyPrefix() + "not a number; " + read);
  } else if (IsDigit(*stop)) {
    // Stopping in front of another digit means the reader ended by its own limit, not at a foreign
    // character.
    Add(currentLine, KeyPrefix() + "more digits than the reader takes; " + read);
  } else if (*stop != 0) {
    Add(currentLine, KeyPrefix() + "reading stops at \"" + Text(stop) + "\"; " + read);
  } else if (value != 0 && (value < 0) != negative) {
    Add(currentLine, KeyPrefix() + "too large for 32 bits; " + read);
  }
}

// Only values other than the listed full words are reported. "yeah" read as yes gets the
// first-character message; "Yes" read as no starts with none of n, f and 0 and gets the longer one
// about lower case.
void ReadingWarnings::OnBoolRead(const WCHAR* text, bool value) {
  if (!InValue(text)) return;
  const std::u16string_view word(text);
  if (value) {
    if (!OneOf(word, {u"yes", u"ja", u"true", u"1"})) {
      Add(currentLine, KeyPrefix() + "only the first character counts; read as yes");
    }
  } else if (!OneOf(word, {u"no", u"nein", u"false", u"0"})) {
    if (text[0] == u'n' || text[0] == u'f' || text[0] == u'0') {
      Add(currentLine, KeyPrefix() + "only the first character counts; read as no");
    } else {
      Add(currentLine, KeyPrefix() +
                           "not a word the reader knows (only 1, y, j and t at the start, in lower "
                           "case, mean yes); read as no");
    }
  }
}

void ReadingWarnings::OnColorRead(const WCHAR* text, COLORREF value) {
  if (!InValue(text)) return;
  const int length = TextLength(text);
  bool lower = false;
  bool other = false;
  // Only the first six characters are examined, as later ones do not count. IsHexDigit accepts
  // lower case, so such a letter raises its own reason and not the one for foreign characters.
  // "ff8" gives two reasons: lower case and fewer than six digits.
  for (int i = 0; i < 6 && i < length; ++i) {
    if (text[i] >= u'a' && text[i] <= u'f') lower = true;
    if (!IsHexDigit(text[i])) other = true;
  }
  std::vector<std::string> reasons;
  if (lower) reasons.push_back("lower-case digits count as 0");
  if (other) reasons.push_back("characters that are not hexadecimal digits count as 0");
  if (length < 6) reasons.push_back("fewer than six digits: the missing ones count as 0");
  if (length > 6) reasons.push_back("only the first six characters count");
  if (reasons.empty()) return;
  Add(currentLine, KeyPrefix() + Join(reasons, "; ") + "; read as " + Hex(value));
}

void ReadingWarnings::OnWordRead(const WCHAR* const* words, int count, const WCHAR* text, int index,
                                 std::int32_t kept) {
  if (!InValue(text)) return;
  // A negative index means that no word matched. A match is worth a warning only if the text is
  // shorter than the word it was taken for.
  if (index >= 0) {
    if (TextLength(text) < TextLength(words[index])) {
      Add(currentLine, KeyPrefix() + "taken by its prefix as " + Text(words[index]));
    }
    return;
  }
  std::vector<std::string> known;
  for (int i = 0; i < count; ++i) known.push_back(Text(words[i]));
  // `kept` is normally shown as the word it indexes; a value outside the list is printed as a
  // number.
  const std::string stays = kept >= 0 && kept < count ? Text(words[kept]) : Number(kept);
  const std::string key =
      matched.empty() ? ToUtf8(std::u16string(currentName, currentNameLength)) : ToUtf8(matched);
  Add(currentLine, KeyPrefix() + "not one of " + Join(known, ", ") +
                       " nor the beginning of one (capitals count); " + key + " stays " + stays);
}

void ReadingWarnings::OnNumberStored(NumberStore how, std::int64_t read, std::int64_t stored,
                                     std::int64_t least, std::int64_t largest) {
  // This report carries no text pointer to compare, so an open key line is the only condition.
  if (currentKind != LineKind::kKey) return;
  switch (how) {
    case NumberStore::kHeld:
      if (read > largest) {
        Add(currentLine, KeyPrefix() + "above the largest value " + Number(largest) + "; held at " +
                             Number(stored));
      } else {
        Add(currentLine,
            KeyPrefix() + "below the least value " + Number(least) + "; held at " + Number(stored));
      }
      break;
    case NumberStore::kLowBits: {
      // The width follows from the upper limit: with 255 it is 8 bits, where 300 leaves 44; any
      // other limit is described as 16 bits.
      const int bits = largest == 0xFF ? 8 : 16;
      Add(currentLine, KeyPrefix() + "outside " + Number(least) + " to " + Number(largest) +
                           ": only the low " + Number(bits) + " bits are kept, which give " +
                           Number(stored));
      break;
    }
    case NumberStore::kUnsigned:
      Add(currentLine, KeyPrefix() + "below 0: taken as the unsigned number " + Number(stored));
      break;
  }
}

void ReadingWarnings::OnFileNamed(const WCHAR* path, NamedFile use) {
  // Outside a key line there is no value to quote, so nothing is checked.
  if (currentKind != LineKind::kKey || !checkFiles) return;
  // An icon for both states names the same file twice.
  if (std::find(filesNamed.begin(), filesNamed.end(), path) != filesNamed.end()) return;
  filesNamed.emplace_back(path);
  CheckFile(path, use);
}

void ReadingWarnings::CheckFile(const WCHAR* path, NamedFile use) {
  // The name the reader will open, when it is not the value as written.
  const std::string resolved =
      std::u16string_view(path) == std::u16string_view(currentValue) ? "" : " (" + Text(path) + ")";
  if (use == NamedFile::kProgram) {
    const platform::host::ShellStartCheck check = platform::host::CheckShellStart(path);
    if (check.error == ERROR_SUCCESS) return;
    if (check.error == ERROR_FILE_NOT_FOUND || check.error == ERROR_PATH_NOT_FOUND) {
      // If the check shows the path itself, the named file is missing; if it shows another path,
      // the file is a shortcut and its target is missing.
      const bool own = check.shown == path;
      Add(currentLine, KeyPrefix() + (own ? "no such file on the device" + resolved
                                          : "the shortcut leads to " + Text(check.shown.c_str()) +
                                                ", which is not on the device"));
    } else {
      Add(currentLine, KeyPrefix() + "the shortcut names no file it leads to");
    }
    return;
  }
  const DWORD attributes = GetFileAttributes(path);
  // This test must come first: INVALID_FILE_ATTRIBUTES has every bit set and would pass the
  // directory test as well.
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    Add(currentLine, KeyPrefix() + "no such file on the device" + resolved);
  } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    Add(currentLine, KeyPrefix() + "a folder, not a file" + resolved);
  }
}

void ReadingWarnings::OnEarlierValueKept() {
  // OnKeyRead reads this flag when the line ends, so the report has to arrive before that.
  if (currentKind == LineKind::kKey) earlierKept = true;
}

void ReadingWarnings::CheckTab(const TitlePage& page) {
  const auto line = pageLines.find(&page);
  // Without a recorded header there is no line to attach a warning to, so the page is passed over.
  if (line == pageLines.end()) return;
  if (auto* field = dynamic_cast<const CommandField*>(&page)) {
    if (field->Items().empty()) {
      Add(line->second, "[IconField] has no items: the tab is empty");
    }
  }
}

void ReadingWarnings::CheckPages() {
  for (const auto& loaded : model.Pages()) {
    const TitlePage* page = loaded->AsTitlePage();
    if (page == nullptr) continue;
    CheckTab(*page);
    auto* multi = dynamic_cast<const MultiPage*>(page);
    if (multi == nullptr) continue;
    for (const auto& sub : multi->SubPages()) CheckTab(*sub);
    const auto count = counts.find(multi);
    // The model's Count is what remains after the tabs that joined, so the difference gives their
    // number: 4 read and 1 left means 3 tabs; -1 read and -3 left means 2. The subtraction is done
    // in 64 bits so it cannot overflow.
    const std::int32_t left = multi->Count;
    if (count != counts.end() && left != 0) {
      const CountKey& key = count->second;
      const std::int64_t followed = static_cast<std::int64_t>(key.value) - left;
      if (left > 0) {
        Add(key.line, "Count = " + Number(key.value) + ", but only " + Number(followed) +
                          (followed == 1 ? " tab follows it" : " tabs follow it") +
                          ": the combined tab holds " + Number(followed));
      } else {
        Add(key.line, "Count = " + Number(key.value) +
                          " is below 0: every [IconField] and [TodayPlugIn] after it joins the "
                          "combined tab (" +
                          Number(followed) + " did)");
      }
    } else if (multi->SubPages().empty()) {
      if (auto line = pageLines.find(multi); line != pageLines.end()) {
        Add(line->second, "[MultiPage] holds no tabs: the tab is empty");
      }
    }
  }
}
