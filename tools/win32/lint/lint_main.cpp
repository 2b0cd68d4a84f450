// pelmora-lint built for Windows: the plug-in's reader over a file with the
// system's own file, GDI, string and resource calls. Each message box the
// reader would show becomes one line on standard output, as the Linux
// build prints it:
//
//   pelmora-lint FILE [--lang de|en] [--dump]
//
// The German texts are the program's own resources; the English ones are in
// pelmora-lint-en.dll beside it, loaded as data.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "model/karvel_data.h"
#include "model/string_ids.h"
#include "model/string_module.h"
#include "pages/page_makers.h"
#include "platform/text/utf8.h"
#include "tools/pelmora-lint/model_dump.h"
#include "tools/pelmora-lint/page_dump.h"

namespace {

std::string file;
std::set<std::wstring> lineCaptions;
int reports = 0;

// The box as one line: a line report as FILE:LINE: CAPTION TEXT (its text is
// the line number and the line between quotes), any other box as
// FILE: CAPTION TEXT with its line breaks as blanks.
void PrintBox(const std::wstring& caption, const std::wstring& text) {
  ++reports;
  using platform::text::ToUtf8;
  if (lineCaptions.count(caption) != 0) {
    const std::size_t open = text.find(L":\n\"");
    if (open != std::wstring::npos) {
      std::size_t digits = open;
      while (digits > 0 && text[digits - 1] >= L'0' && text[digits - 1] <= L'9') --digits;
      std::wstring line = text.substr(open + 3);
      if (!line.empty() && line.back() == L'"') line.pop_back();
      std::cout << file << ':' << ToUtf8(text.substr(digits, open - digits)) << ": "
                << ToUtf8(caption) << ' ' << ToUtf8(line) << '\n';
      return;
    }
  }
  std::wstring flat = caption + L' ';
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' || text[i] == L'\n') {
      flat += L' ';
      if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    } else {
      flat += text[i];
    }
  }
  std::cout << file << ": " << ToUtf8(flat) << '\n';
}

// Stands in for the system's message box: the box is printed, and answered
// with its first button, as the Linux build's console answers.
int WINAPI LintMessageBox(HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
  PrintBox(caption != nullptr ? caption : L"Error", text != nullptr ? text : L"");
  switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE:
      return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
      return IDYES;
    case MB_RETRYCANCEL:
      return IDRETRY;
    default:
      return IDOK;
  }
}

std::wstring Wide(const std::string& text) {
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

constexpr const char* kUsage = "usage: pelmora-lint FILE [--lang de|en] [--dump]\n";

}  // namespace

// Every MessageBoxW call of the product goes through this import slot.
extern "C" {
decltype(&LintMessageBox) __imp_MessageBoxW = &LintMessageBox;
}

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  bool english = false;
  bool dump = false;
  bool usable = true;
  for (int i = 1; i < argc && usable; ++i) {
    const std::string argument = argv[i];
    if (argument == "--dump") {
      dump = true;
    } else if (argument == "--lang" && i + 1 < argc) {
      const std::string language = argv[++i];
      usable = language == "en" || language == "de";
      english = language == "en";
    } else if (!argument.empty() && argument[0] != '-' && file.empty()) {
      file = argument;
    } else {
      usable = false;
    }
  }
  if (!usable || file.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  HINSTANCE strings = GetModuleHandle(nullptr);
  if (english) {
    strings = LoadLibraryEx(L"pelmora-lint-en.dll", nullptr,
                            LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (strings == nullptr) {
      std::cerr << "pelmora-lint-en.dll is missing\n";
      return 2;
    }
  }
  SetStringModule(strings);
  for (UINT id : {IDS_UNKNOWN_SECTION, IDS_SYNTAX_ERROR, IDS_UNKNOWN_KEY, IDS_SECTIONLESS_KEY}) {
    WCHAR caption[128];
    LoadString(strings, id, caption, 128);
    lineCaptions.insert(caption);
  }

  KarvelData model;
  RegisterPageMakers(model);
  if (!model.LoadFile(Wide(file).c_str())) return 2;
  if (dump) {
    model.PreparePages();
    DumpSettings(model, std::cout);
    DumpPages(model, std::cout);
  }
  std::cout.flush();
  return reports == 0 ? 0 : 1;
}
