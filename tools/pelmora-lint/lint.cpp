#include "tools/pelmora-lint/lint.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "config/writers/configuration_writer.h"
#include "items/item_strings.h"
#include "model/ini_writer.h"
#include "model/karvel_data.h"
#include "model/parser_reports.h"
#include "model/paths.h"
#include "model/string_ids.h"
#include "model/string_module.h"
#include "pages/page_makers.h"
#include "platform/base/error.h"
#include "platform/files/host.h"
#include "platform/modules/host.h"
#include "platform/modules/modules.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "tools/pelmora-lint/model_dump.h"
#include "tools/pelmora-lint/page_dump.h"
#include "tools/pelmora-lint/reader_texts.h"

namespace {

using platform::text::FromUtf8;
using platform::text::ToUtf8;

struct Options {
  std::string file;
  bool english = false;
  bool dump = false;
  bool format = false;
  bool inPlace = false;
  std::optional<std::string> root;
};

constexpr const char* kUsage =
    "usage: pelmora-lint FILE [--lang de|en] [--dump] [--root DIR]\n"
    "       pelmora-lint FILE --format [--in-place] [--lang de|en] [--root DIR]\n"
    "  Loads FILE as the plug-in loads Pelmora.ini and prints every message\n"
    "  box it would show. --root names the device folder that device paths in\n"
    "  the file lead into (default: the host's /). --format prints FILE as the\n"
    "  configuration program would save it (UTF-8, CR LF), the reports going to\n"
    "  standard error; with --in-place it replaces FILE instead.\n";

std::optional<Options> ParseArguments(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--dump") {
      options.dump = true;
    } else if (argument == "--format") {
      options.format = true;
    } else if (argument == "--in-place") {
      options.inPlace = true;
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
  // The formatted file is the whole output; a dump beside it would spoil it.
  if (options.format && options.dump) return std::nullopt;
  if (options.inPlace && !options.format) return std::nullopt;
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
  platform::host::RegisterResources(instance, english ? pm_reader_texts_en : pm_reader_texts_de);
  return instance;
}

// The name a file was read under: its device path when it lies inside the
// device folder, else its host name (relative names in it are then taken
// from its host folder).
struct LoadedName {
  std::u16string name;
  bool onDevice = false;
};

// Reads the file where the device would: through its device path when it
// lies inside the device folder, else straight from the host.
bool LoadModel(KarvelData& model, const std::string& file, LoadedName& loaded) {
  std::error_code error;
  const std::filesystem::path host = std::filesystem::absolute(file, error);
  if (!error) {
    if (std::optional<std::u16string> device = platform::host::DevicePath(host)) {
      loaded = {*device, true};
      return model.LoadFile(device->c_str());
    }
  }
  const std::u16string name = FromUtf8(file);
  loaded = {name, false};
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ReportMissingFile(name.c_str());
    return false;
  }
  HostFileSource source(in);
  return model.LoadBytes(source, name.c_str());
}

// The system's words for the reasons a save fails.
std::string Reason(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return "no such folder (error " + std::to_string(error) + ")";
    case ERROR_ACCESS_DENIED:
      return "access denied (error 5)";
    case ERROR_SHARING_VIOLATION:
      return "the file is in use (error 32)";
    case ERROR_WRITE_FAULT:
      return "write fault (error 29)";
    case ERROR_DISK_FULL:
      return "the disk is full (error 112)";
    case ERROR_SUCCESS:
      return "the system gave no reason";
    default:
      return "error " + std::to_string(error);
  }
}

// The folder a file was read from, with its separator: the configuration
// program lies beside the Pelmora.ini it saves.
std::u16string FolderOf(const std::u16string& name) {
  std::size_t cut = name.size();
  while (cut > 0 && !IsPathSeparator(name[cut - 1])) --cut;
  return name.substr(0, cut);
}

// A device folder of its own while the formatted file is written, so that
// nothing is written where the user's files are.
class ScratchDeviceRoot {
 public:
  ScratchDeviceRoot() : previous_(platform::host::DeviceRoot()) {
    static int counter = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("pelmora-lint-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder_);
    platform::host::SetDeviceRoot(folder_);
  }
  ~ScratchDeviceRoot() {
    platform::host::SetDeviceRoot(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ScratchDeviceRoot(const ScratchDeviceRoot&) = delete;
  ScratchDeviceRoot& operator=(const ScratchDeviceRoot&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

// The saved file as text: the writer's own bytes, UTF-16 after the
// byte-order mark, turned into UTF-8 with their CR LF line ends.
bool FormatAsText(const KarvelData& model, const SettingsWriteOptions& options, std::string& text,
                  std::string& reason) {
  ScratchDeviceRoot scratch;
  IniWriter writer;
  if (!writer.Open(TEXT("\\Pelmora.ini"))) {
    reason = Reason(GetLastError());
    return false;
  }
  WriteConfiguration(writer, model, options);
  if (!writer.Close()) {
    reason = Reason(GetLastError());
    return false;
  }
  std::ifstream in(scratch.folder() / "Pelmora.ini", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::u16string wide;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    wide += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                  static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  text = ToUtf8(wide);
  return true;
}

// Replaces the file through the writer: a save that does not complete
// leaves the old file as it was.
bool ReplaceFile(const KarvelData& model, const SettingsWriteOptions& options,
                 const std::u16string& devicePath, std::string& reason) {
  IniWriter writer;
  if (!writer.Open(devicePath.c_str())) {
    reason = Reason(GetLastError());
    return false;
  }
  WriteConfiguration(writer, model, options);
  if (!writer.Close()) {
    reason = Reason(GetLastError());
    return false;
  }
  return true;
}

// --format: the file as the configuration program would write it, on
// standard output or in its own place.
int Format(const Options& options, const KarvelData& model, const LoadedName& loaded, int reports,
           std::ostream& out, std::ostream& err) {
  WCHAR selectionIcon[kPathCapacity];
  const SettingsWriteOptions writeOptions =
      OptionsAsRead(model, FolderOf(loaded.name).c_str(), selectionIcon);
  const int status = reports == 0 ? kLintClean : kLintReported;
  std::string reason;
  if (!options.inPlace) {
    std::string text;
    if (!FormatAsText(model, writeOptions, text, reason)) {
      err << options.file << ": cannot be formatted: " << reason << '\n';
      return kLintUnreadable;
    }
    out << text;
    return status;
  }
  if (reports != 0) {
    // The lines reported are lost in the written form; the user decides.
    err << options.file << ": not replaced: the lines reported would be lost\n";
    return kLintReported;
  }
  if (!loaded.onDevice) {
    err << options.file << ": cannot be written: it lies outside the device folder\n";
    return kLintUnreadable;
  }
  if (!ReplaceFile(model, writeOptions, loaded.name, reason)) {
    err << options.file << ": cannot be written: " << reason << '\n';
    return kLintUnreadable;
  }
  return status;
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
  // With --format the file is the output; the reports go beside it.
  BoxPrinter boxes(options->file, strings, options->format ? err : out);
  LintSession session(*options, boxes);

  KarvelData model;
  RegisterPageMakers(model);
  LoadedName loaded;
  if (!LoadModel(model, options->file, loaded)) return kLintUnreadable;
  // As the configuration program saves it: pages are not prepared, so
  // nothing is dropped or adjusted before it is written.
  if (options->format) return Format(*options, model, loaded, boxes.count(), out, err);
  if (options->dump) {
    PreparePages(model);
    DumpSettings(model, out);
    DumpPages(model, out);
  }
  return boxes.count() == 0 ? kLintClean : kLintReported;
}
