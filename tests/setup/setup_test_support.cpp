/*
 * Gives each test a fresh device in a temporary folder, with the setup library loaded and its
 * hooks ready to call, and reads back the files those hooks write. The constructor lays out the
 * folders and copies the library before it sets the device root and loads the library by its
 * device path. The helpers take device paths, which Host maps to host paths. ReadIni turns a file
 * into lines tagged with their section, and Values and Headers filter that list. The platform
 * state belongs to the process, so only one device should live at a time.
 */
#include "tests/setup/setup_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/files/host.h"
#include "platform/headless/host.h"
#include "platform/locale/host.h"
#include "platform/modules/modules.h"
#include "platform/registry/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"

namespace fs = std::filesystem;

SetupDevice::SetupDevice(int screenWidth, int screenHeight) {
  // The seed and test name form the folder name. A parameterised test's name contains a slash, as
  // in "Name/0", so its root is a nested folder.
  root = fs::temp_directory_path() /
         ("pm-setup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // A run that was broken off may have left this folder behind, and copy_file below throws if its
  // target exists.
  fs::remove_all(root);
  fs::create_directories(root / "Windows" / "Start Menu" / "Programs");
  // The install hook creates only the last folder of its path, so this parent has to be there.
  fs::create_directories(root / "Program Files");
  fs::copy_file(PM_SETUP_MODULE, root / "Windows" / "PMSetup.dll");

  platform::host::BootOptions boot;
  boot.screenWidth = screenWidth;
  boot.screenHeight = screenHeight;
  platform::host::Boot(boot);
  platform::host::SetDeviceRoot(root);
  // Registry, boxes, queued answers and pending failures outlive a device, so they are cleared
  // here to keep one test from affecting the next.
  platform::host::ResetRegistry();
  platform::host::ClearMessageBoxes();
  platform::host::ClearMessageBoxAnswers();
  platform::host::ClearFileFailures();
  // A known starting language; a test that needs another sets it after construction.
  platform::host::SetDefaultLanguage(0x0409);

  module = LoadLibrary(u"\\Windows\\PMSetup.dll");
  if (module == nullptr) {
    ADD_FAILURE() << "setup library did not load, error " << GetLastError();
    // ADD_FAILURE does not leave the function. The hooks stay null, and the destructor still runs
    // and checks `module`.
    return;
  }
  // The step through void (*)() uses it as a neutral function type, which avoids compiler warnings
  // about casting between unrelated signatures.
  installInit = reinterpret_cast<PFN_Install_Init>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, u"Install_Init")));
  installExit = reinterpret_cast<PFN_Install_Exit>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, u"Install_Exit")));
  uninstallInit = reinterpret_cast<PFN_Uninstall_Init>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, u"Uninstall_Init")));
  uninstallExit = reinterpret_cast<PFN_Uninstall_Exit>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, u"Uninstall_Exit")));
  // A missing export gives a null pointer, which is reported here before a test calls it.
  EXPECT_TRUE(installInit && installExit && uninstallInit && uninstallExit);
}

// The library is released before the folder it was loaded from is deleted. The error_code overload
// keeps a failed deletion from throwing out of the destructor.
SetupDevice::~SetupDevice() {
  if (module) FreeLibrary(module);
  platform::host::ClearMessageBoxAnswers();
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

fs::path SetupDevice::Host(const std::u16string& devicePath) const {
  return platform::host::HostPath(devicePath);
}

// Creates missing parent folders and replaces an existing file. Binary mode keeps the bytes
// exactly as given.
void SetupDevice::WriteFile(const std::u16string& devicePath, const std::string& bytes) const {
  fs::path path = Host(devicePath);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void SetupDevice::MakeFolder(const std::u16string& devicePath) const {
  fs::create_directories(Host(devicePath));
}

void SetupDevice::AddPrograms(int count) const {
  for (int i = 1; i <= count; ++i) {
    WriteFile(u"\\Windows\\Start Menu\\Programs\\Program" +
                  platform::text::FromUtf8(std::to_string(i)) + u".lnk",
              "12#\\Windows\\calendar.exe");
  }
}

// A file with a bad start gives an empty list and a test failure; a bad line is reported and left
// out while the rest is still read.
std::vector<IniLine> ReadIni(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<IniLine> lines;
  // A missing file reads as zero bytes and is reported here too. An odd size would leave half a
  // character at the end.
  if (bytes.size() < 2 || bytes[0] != '\xFF' || bytes[1] != '\xFE' || bytes.size() % 2 != 0) {
    ADD_FAILURE() << file << " is not UTF-16 with a byte-order mark";
    return lines;
  }
  std::u16string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // The low byte comes first. The casts prevent sign extension: bytes FC 00 must give 0x00FC,
    // but a signed FC would turn it into 0xFFFC.
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  // Kept across the loop so that key lines take the name of the header above them; lines before
  // the first header have an empty section.
  std::u16string section;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u"\r\n", start);
    if (end == std::u16string::npos) {
      ADD_FAILURE() << "last line of " << file << " has no CR LF";
      break;
    }
    std::u16string line = text.substr(start, end - start);
    start = end + 2;
    IniLine parsed;
    if (!line.empty() && line.front() == u'[' && line.back() == u']') {
      section = line.substr(1, line.size() - 2);
      parsed.header = true;
    } else if (!line.empty()) {
      // The first " = " divides the line, so a value may contain another. In "HeightTitle = 26" it
      // is found at 11 and the value starts at 14.
      std::size_t eq = line.find(u" = ");
      if (eq == std::u16string::npos) {
        ADD_FAILURE() << "not a key line: " << Utf8(line);
        continue;
      }
      parsed.key = line.substr(0, eq);
      parsed.value = line.substr(eq + 3);
    }
    // Blank lines are kept too, with an empty key and `header` false.
    parsed.section = section;
    lines.push_back(parsed);
  }
  return lines;
}

std::vector<std::u16string> Values(const std::vector<IniLine>& lines, const std::u16string& section,
                                   const std::u16string& key) {
  std::vector<std::u16string> values;
  for (const IniLine& line : lines) {
    // Sections of the same name are merged into one list, so front() and back() on the result mean
    // the first and last occurrence in the file.
    if (line.section == section && line.key == key) values.push_back(line.value);
  }
  return values;
}

std::vector<std::u16string> Headers(const std::vector<IniLine>& lines) {
  std::vector<std::u16string> headers;
  for (const IniLine& line : lines) {
    if (line.header) headers.push_back(line.section);
  }
  return headers;
}

std::string Utf8(const std::u16string& text) { return platform::text::ToUtf8(text); }
