#include "tools/pelmora-lint/lint.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "items/item_strings.h"
#include "model/karvel_data.h"
#include "model/parser_reports.h"
#include "model/string_ids.h"
#include "model/string_module.h"
#include "model/strings.h"
#include "pages/page_dump.h"
#include "pages/page_makers.h"
#include "platform/files/host.h"
#include "platform/modules/host.h"
#include "platform/modules/modules.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "tools/pelmora-lint/model_dump.h"

namespace {

using platform::text::FromUtf8;
using platform::text::ToUtf8;

struct Options {
  std::string file;
  bool english = false;
  bool dump = false;
  std::optional<std::string> root;
};

constexpr const char* kUsage =
    "usage: pelmora-lint FILE [--lang de|en] [--dump] [--root DIR]\n"
    "  Loads FILE as the plug-in loads Pelmora.ini and prints every message\n"
    "  box it would show. --root names the device folder that device paths in\n"
    "  the file lead into (default: the host's /).\n";

std::optional<Options> ParseArguments(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--dump") {
      options.dump = true;
    } else if (argument == "--lang" && i + 1 < arguments.size()) {
      const std::string& language = arguments[++i];
      if (language != "en" && language != "de") return std::nullopt;
      options.english = language == "en";
    } else if (argument == "--root" && i + 1 < arguments.size()) {
      options.root = arguments[++i];
    } else if (!argument.empty() && argument[0] != '-' && options.file.empty()) {
      options.file = argument;
    } else {
      return std::nullopt;
    }
  }
  if (options.file.empty()) return std::nullopt;
  return options;
}

// Bytes of a host file the device cannot reach (outside --root).
class HostFileSource : public ByteSource {
 public:
  explicit HostFileSource(std::ifstream& in) : in_(in) {}
  bool Read(void* buffer, DWORD size, DWORD& bytesRead) override {
    in_.read(static_cast<char*>(buffer), size);
    bytesRead = static_cast<DWORD>(in_.gcount());
    return !in_.bad();
  }

 private:
  std::ifstream& in_;
};

// Turns each message box into one line. A line box's text is the line
// number and the line between quotes (string 163); the number and the line
// are taken back out of it, so the line shows exactly as the box shows it.
class BoxPrinter {
 public:
  BoxPrinter(std::string file, HINSTANCE strings, std::ostream& out)
      : file_(std::move(file)), out_(out) {
    for (UINT id : {IDS_UNKNOWN_SECTION, IDS_SYNTAX_ERROR, IDS_UNKNOWN_KEY, IDS_SECTIONLESS_KEY}) {
      WCHAR caption[128];
      LoadString(strings, id, caption, 128);
      lineCaptions_.insert(caption);
    }
  }

  void Print(const platform::host::MessageBoxRecord& box) {
    ++count_;
    if (lineCaptions_.count(box.caption) != 0) {
      const std::u16string& text = box.text;
      const std::size_t open = text.find(u":\n\"");
      if (open != std::u16string::npos) {
        std::size_t digits = open;
        while (digits > 0 && text[digits - 1] >= u'0' && text[digits - 1] <= u'9') --digits;
        std::u16string line = text.substr(open + 3);
        if (!line.empty() && line.back() == u'"') line.pop_back();
        out_ << file_ << ':' << ToUtf8(text.substr(digits, open - digits)) << ": "
             << ToUtf8(box.caption) << ' ' << ToUtf8(line) << '\n';
        return;
      }
    }
    out_ << file_ << ": " << platform::host::FormatMessageBoxLine(box) << '\n';
  }

  int count() const { return count_; }

 private:
  std::string file_;
  std::ostream& out_;
  std::set<std::u16string> lineCaptions_;
  int count_ = 0;
};

// Sets up the process-wide platform state a run needs and puts it back.
class LintSession {
 public:
  LintSession(const Options& options, BoxPrinter& printer) {
    platform::host::SetDeviceRoot(options.root ? std::filesystem::path(*options.root)
                                               : std::filesystem::path("/"));
    platform::host::ClearMessageBoxes();
    platform::host::ClearMessageBoxAnswers();
    platform::host::SetMessageBoxObserver(
        [&printer](const platform::host::MessageBoxRecord& box) { printer.Print(box); });
  }
  ~LintSession() {
    platform::host::SetMessageBoxObserver(nullptr);
    platform::host::ClearMessageBoxes();
  }
  LintSession(const LintSession&) = delete;
  LintSession& operator=(const LintSession&) = delete;
};

HINSTANCE StringsFor(bool english) {
  // The module whose table the plug-in (or the configuration program)
  // would carry: the items' texts beside the reader's.
  HINSTANCE instance =
      platform::host::MakeFakeInstance(english ? u"\\Program Files\\Pelmora\\PelmoraConfig.exe"
                                               : u"\\Program Files\\Pelmora\\Pelmora.dll");
  static std::vector<PmString> table;  // registered, so it outlives the run
  table.clear();
  for (auto part : english ? std::array{EnglishItemStrings(), EnglishParserStrings()}
                           : std::array{GermanItemStrings(), GermanParserStrings()}) {
    table.insert(table.end(), part.begin(), part.end());
  }
  platform::host::RegisterStringTable(instance, table.data(), table.size());
  return instance;
}

// Reads the file where the device would: through its device path when it
// lies inside the device folder, else straight from the host.
bool LoadModel(KarvelData& model, const std::string& file) {
  std::error_code error;
  const std::filesystem::path host = std::filesystem::absolute(file, error);
  if (!error) {
    if (std::optional<std::u16string> device = platform::host::DevicePath(host)) {
      return model.LoadFile(device->c_str());
    }
  }
  const std::u16string name = FromUtf8(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ReportMissingFile(name.c_str());
    return false;
  }
  HostFileSource source(in);
  return model.LoadBytes(source, name.c_str());
}

}  // namespace

int RunLint(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const std::optional<Options> options = ParseArguments(arguments);
  if (!options) {
    err << kUsage;
    return kLintUnreadable;
  }
  HINSTANCE strings = StringsFor(options->english);
  SetStringModule(strings);
  BoxPrinter boxes(options->file, strings, out);
  LintSession session(*options, boxes);

  KarvelData model;
  RegisterPageMakers(model);
  if (!LoadModel(model, options->file)) return kLintUnreadable;
  if (options->dump) {
    PreparePages(model);
    DumpSettings(model, out);
    DumpPages(model, out);
  }
  return boxes.count() == 0 ? kLintClean : kLintReported;
}
