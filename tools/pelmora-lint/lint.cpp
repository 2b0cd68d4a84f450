#include "tools/pelmora-lint/lint.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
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
#include "tools/pelmora-lint/device_text.h"
#include "tools/pelmora-lint/model_dump.h"
#include "tools/pelmora-lint/page_dump.h"
#include "tools/pelmora-lint/reader_texts.h"
#include "tools/pelmora-lint/reading_warnings.h"

namespace {

using platform::text::FromUtf8;
using platform::text::ToUtf8;

struct Options {
  std::string file;
  bool english = false;
  bool dump = false;
  bool format = false;
  bool inPlace = false;
  bool warn = false;
  bool utf8 = false;
  // --to-device FILE OUT: only converts FILE into OUT.
  bool toDevice = false;
  std::string output;
  std::optional<std::string> root;
};

constexpr const char* kUsage =
    "usage: pelmora-lint FILE [--utf8] [--lang de|en] [--dump] [--warn] [--root DIR]\n"
    "       pelmora-lint FILE --format [--in-place] [--utf8] [--warn] [--lang de|en]\n"
    "                    [--root DIR]\n"
    "  Loads FILE as the plug-in loads Pelmora.ini and prints every message\n"
    "  box it would show. --warn adds FILE:LINE: warning: lines for what the\n"
    "  plug-in takes silently but was most likely not meant (with --root, also\n"
    "  files that are not on the device). --root names the device folder that\n"
    "  device paths in the file lead into (default: the host's /). --format\n"
    "  prints FILE as the configuration program would save it (UTF-8, CR LF),\n"
    "  the reports going to standard error; with --in-place it replaces FILE\n"
    "  instead, always in the device's UTF-16 with CR LF. --utf8 reads a FILE\n"
    "  saved as UTF-8, which the device itself cannot read.\n"
    "       pelmora-lint --to-device FILE OUT\n"
    "  Writes FILE (UTF-8, or already UTF-16) as the device reads it: UTF-16 LE\n"
    "  with a byte-order mark and CR LF, every line as it is.\n";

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
    } else if (argument == "--warn") {
      options.warn = true;
    } else if (argument == "--utf8") {
      options.utf8 = true;
    } else if (argument == "--to-device" && i + 2 < arguments.size() && options.file.empty() &&
               !options.toDevice) {
      options.toDevice = true;
      options.file = arguments[++i];
      options.output = arguments[++i];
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
  // Converting reads no settings: nothing else applies to it.
  if (options.toDevice && (options.dump || options.format || options.inPlace || options.warn ||
                           options.root || options.output.empty())) {
    return std::nullopt;
  }
  // The formatted file is the whole output; a dump beside it would spoil it.
  if (options.format && options.dump) return std::nullopt;
  if (options.inPlace && !options.format) return std::nullopt;
  return options;
}

// Bytes of a host file the device cannot reach (outside --root).
class HostFileSource : public ByteSource {
 public:
  explicit HostFileSource(std::ifstream& stream) : in(stream) {}
  bool Read(void* buffer, DWORD size, DWORD& bytesRead) override {
    in.read(static_cast<char*>(buffer), size);
    bytesRead = static_cast<DWORD>(in.gcount());
    return !in.bad();
  }

 private:
  std::ifstream& in;
};

// Turns each message box into one line. A line box's text is the line
// number and the line between quotes (string 163); the number and the line
// are taken back out of it, so the line shows exactly as the box shows it.
class BoxPrinter {
 public:
  BoxPrinter(std::string fileName, HINSTANCE strings, std::ostream& stream)
      : file(std::move(fileName)), out(stream) {
    for (UINT id : {IDS_UNKNOWN_SECTION, IDS_SYNTAX_ERROR, IDS_UNKNOWN_KEY, IDS_SECTIONLESS_KEY}) {
      WCHAR caption[128];
      LoadString(strings, id, caption, 128);
      lineCaptions.insert(caption);
    }
  }

  // The device reads the file under `name`; reports name it as typed.
  void ReadAs(std::u16string name) { deviceName = std::move(name); }

  void Print(const platform::host::MessageBoxRecord& shown) {
    ++count;
    platform::host::MessageBoxRecord box = shown;
    if (!deviceName.empty()) {
      const std::u16string typed = FromUtf8(file);
      for (std::size_t at = 0; (at = box.text.find(deviceName, at)) != std::u16string::npos;) {
        box.text.replace(at, deviceName.size(), typed);
        at += typed.size();
      }
    }
    if (lineCaptions.count(box.caption) != 0) {
      const std::u16string& text = box.text;
      const std::size_t open = text.find(u":\n\"");
      if (open != std::u16string::npos) {
        std::size_t digits = open;
        while (digits > 0 && text[digits - 1] >= u'0' && text[digits - 1] <= u'9') --digits;
        std::u16string line = text.substr(open + 3);
        if (!line.empty() && line.back() == u'"') line.pop_back();
        out << file << ':' << ToUtf8(text.substr(digits, open - digits)) << ": "
            << ToUtf8(box.caption) << ' ' << ToUtf8(line) << '\n';
        return;
      }
    }
    out << file << ": " << platform::host::FormatMessageBoxLine(box) << '\n';
  }

  int Count() const { return count; }

 private:
  std::string file;
  std::ostream& out;
  std::set<std::u16string> lineCaptions;
  std::u16string deviceName;
  int count = 0;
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

// Bytes held in memory: a UTF-8 file turned into what the device reads.
class TextSource : public ByteSource {
 public:
  explicit TextSource(std::string bytes) : bytes(std::move(bytes)) {}
  bool Read(void* buffer, DWORD size, DWORD& bytesRead) override {
    const std::size_t n = std::min<std::size_t>(size, bytes.size() - at);
    std::memcpy(buffer, bytes.data() + at, n);
    at += n;
    bytesRead = static_cast<DWORD>(n);
    return true;
  }

 private:
  std::string bytes;
  std::size_t at = 0;
};

std::optional<std::string> ReadHostFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

// With --utf8: a file without the device's byte-order mark is read as
// UTF-8 and handed to the reader as the device's text. False (after the
// message) for bytes that are not UTF-8.
bool LoadUtf8(KarvelData& model, const Options& options, const std::string& bytes,
              const LoadedName& loaded, std::ostream& err) {
  std::size_t bad = 0;
  const std::optional<std::u16string> text = DecodeUtf8(bytes, &bad);
  if (!text) {
    err << options.file << ": cannot be read: not UTF-8 (byte " << bad << ")\n";
    return false;
  }
  err << options.file
      << ": note: read as UTF-8; the device reads only UTF-16 LE with a byte-order mark "
         "(pelmora-lint --to-device FILE OUT converts it)\n";
  TextSource source(DeviceBytes(*text));
  return model.LoadBytes(source, loaded.name.c_str());
}

// Reads the file where the device would: through its device path when it
// lies inside the device folder, else straight from the host.
bool LoadModel(KarvelData& model, const Options& options, BoxPrinter& boxes, LoadedName& loaded,
               std::ostream& err) {
  const std::string& file = options.file;
  loaded = {FromUtf8(file), false};
  std::error_code error;
  const std::filesystem::path host = std::filesystem::absolute(file, error);
  if (!error) {
    if (std::optional<std::u16string> device = platform::host::DevicePath(host)) {
      loaded = {*device, true};
    }
  }
  boxes.ReadAs(loaded.name);
  if (options.utf8) {
    const std::optional<std::string> bytes = ReadHostFile(file);
    if (bytes && !IsDeviceText(*bytes)) {
      return LoadUtf8(model, options, *bytes, loaded, err);
    }
  }
  bool read = false;
  if (loaded.onDevice) {
    read = model.LoadFile(loaded.name.c_str());
  } else if (std::ifstream in(file, std::ios::binary); !in) {
    ReportMissingFile(loaded.name.c_str());
    return false;
  } else {
    HostFileSource source(in);
    read = model.LoadBytes(source, loaded.name.c_str());
  }
  if (!read && !options.utf8) {
    // The box says "not in unicode format"; the usual reason is an editor
    // that saved the file as UTF-8.
    const std::optional<std::string> bytes = ReadHostFile(file);
    if (bytes && !bytes->empty() && !IsDeviceText(*bytes) && DecodeUtf8(*bytes, nullptr)) {
      err << options.file
          << ": note: the file is UTF-8; the device reads only UTF-16 LE with a byte-order "
             "mark (check it with --utf8, convert it with --to-device FILE OUT)\n";
    }
  }
  return read;
}

// --to-device: the file as the device reads it, written in OUT's place.
int ConvertToDevice(const Options& options, std::ostream& err) {
  const std::optional<std::string> bytes = ReadHostFile(options.file);
  if (!bytes) {
    err << options.file << ": cannot be read\n";
    return kLintUnreadable;
  }
  std::size_t bad = 0;
  const std::optional<std::u16string> text =
      IsDeviceText(*bytes) ? DecodeDeviceText(*bytes) : DecodeUtf8(*bytes, &bad);
  if (!text) {
    if (IsDeviceText(*bytes)) {
      err << options.file << ": cannot be read: UTF-16 with an odd number of bytes\n";
    } else {
      err << options.file << ": cannot be read: not UTF-8 (byte " << bad << ")\n";
    }
    return kLintUnreadable;
  }
  // The host's / as the device's: any host file has a device path then.
  platform::host::SetDeviceRoot("/");
  std::error_code error;
  const std::filesystem::path target = std::filesystem::absolute(options.output, error);
  const std::optional<std::u16string> device =
      error ? std::nullopt : platform::host::DevicePath(target);
  if (!device || !WriteDeviceFile(*device, DeviceBytes(WithCrLf(*text)))) {
    err << options.output << ": cannot be written: " << Reason(device ? GetLastError() : 0) << '\n';
    return kLintUnreadable;
  }
  return kLintClean;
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
  ScratchDeviceRoot() : previous(platform::host::DeviceRoot()) {
    static int counter = 0;
    folder = std::filesystem::temp_directory_path() /
             ("pelmora-lint-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    platform::host::SetDeviceRoot(folder);
  }
  ~ScratchDeviceRoot() {
    platform::host::SetDeviceRoot(previous);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  ScratchDeviceRoot(const ScratchDeviceRoot&) = delete;
  ScratchDeviceRoot& operator=(const ScratchDeviceRoot&) = delete;

  const std::filesystem::path& Folder() const { return folder; }

 private:
  std::filesystem::path previous;
  std::filesystem::path folder;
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
  std::ifstream in(scratch.Folder() / "Pelmora.ini", std::ios::binary);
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
           int warnings, std::ostream& out, std::ostream& err) {
  WCHAR selectionIcon[kPathCapacity];
  const SettingsWriteOptions writeOptions =
      OptionsAsRead(model, FolderOf(loaded.name).c_str(), selectionIcon);
  const int status = reports + warnings == 0 ? kLintClean : kLintReported;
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
  if (warnings != 0) {
    // The written form would keep what the reader guessed, as if meant.
    err << options.file << ": not replaced: the written form would keep what was warned about\n";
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
  if (options->toDevice) return ConvertToDevice(*options, err);
  HINSTANCE strings = StringsFor(options->english);
  SetStringModule(strings);
  // With --format the file is the output; the reports go beside it.
  BoxPrinter boxes(options->file, strings, options->format ? err : out);
  LintSession session(*options, boxes);

  KarvelData model;
  RegisterPageMakers(model);
  LoadedName loaded;
  std::optional<ReadingWarnings> warnings;
  if (options->warn) warnings.emplace(model, options->root.has_value());
  const bool read = LoadModel(model, *options, boxes, loaded, err);
  int warned = 0;
  if (warnings) {
    warnings->StopListening();
    if (read) warnings->CheckPages();
    // After the boxes, which stay what the plug-in shows.
    for (const LintWarning& warning : warnings->Warnings()) {
      (options->format ? err : out)
          << options->file << ':' << warning.line << ": warning: " << warning.text << '\n';
      ++warned;
    }
  }
  if (!read) return kLintUnreadable;
  // As the configuration program saves it: pages are not prepared, so
  // nothing is dropped or adjusted before it is written.
  if (options->format) return Format(*options, model, loaded, boxes.Count(), warned, out, err);
  if (options->dump) {
    model.PreparePages();
    DumpSettings(model, out);
    DumpPages(model, out);
  }
  return boxes.Count() + warned == 0 ? kLintClean : kLintReported;
}
