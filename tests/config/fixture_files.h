// The configuration files every round-trip test goes over: each .ini below
// tests/ (the model's, the pages' and the writer's fixtures), and the
// installer's default file on both screen sizes in three languages.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/locale/locale.h"

namespace config_test {

struct ConfigurationFixture {
  std::string name;
  std::filesystem::path file;  // empty for the installer's default file
  int screenWidth = 240;
  int screenHeight = 320;
  LANGID language = 0x0409;
};

void PrintTo(const ConfigurationFixture& fixture, std::ostream* out);

std::vector<ConfigurationFixture> ConfigurationFixtures();

// The installer's first Pelmora.ini on the booted device, in the default
// language set before, with nine programs in the Start menu (two program
// tabs).
void InstallDefaultFile();

std::string ReadHostFile(const std::filesystem::path& file);

}  // namespace config_test
