/*
 * Passes everything after the program name to RunLint and exits with its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/pelmora-lint/lint.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return RunLint(arguments, std::cout, std::cerr);
}
