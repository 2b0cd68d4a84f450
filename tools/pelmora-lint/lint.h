// pelmora-lint: loads a Pelmora.ini with the plug-in's own reader and prints
// every message box that loading shows, one line each, instead of showing
// it; with --dump it then prints what was loaded.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Exit statuses.
inline constexpr int kLintClean = 0;       // nothing was reported
inline constexpr int kLintReported = 1;    // at least one box was shown
inline constexpr int kLintUnreadable = 2;  // the file could not be read (or bad arguments)

// `arguments` without the program name: FILE [--lang de|en] [--dump]
// [--root DIR]. Reports go to `out`, usage errors to `err`.
int RunLint(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
