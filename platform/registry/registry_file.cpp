/*
 * Turns a registry tree into editable text, rebuilds a tree from such text, and replaces a file's
 * contents in one step. Writing walks each used root depth first through WriteKey, which picks for
 * every value a form that restores its exact type and bytes. Reading goes line by line: a header
 * selects or creates the current key, and the value lines after it land there until the next
 * header. Escape and Unescape are two halves of one encoding, so a change to either needs its
 * match in the other.
 */
#include "platform/registry/registry_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/internal.h"
#include "platform/text/utf8.h"

namespace platform::registry {

namespace {

// Surrogates are escaped one unit at a time, so half a pair, which UTF-8 cannot hold, survives
// too: U+1F600 becomes %D83D%DE00. A quote matters only in value names, where ParseValueLine takes
// the next one as the end.
bool NeedsEscape(char16_t c, bool inQuotedName) {
  return c < 0x20 || c == 0x7F || c == u'%' || (c >= 0xD800 && c <= 0xDFFF) ||
         (inQuotedName && c == u'"');
}

std::string Escape(std::u16string_view text, bool inQuotedName) {
  std::string out;
  std::u16string plain;
  auto flush = [&] {
    out += text::ToUtf8(plain);
    plain.clear();
  };
  for (char16_t c : text) {
    if (NeedsEscape(c, inQuotedName)) {
      flush();
      char code[8];
      std::snprintf(code, sizeof code, "%%%04X", static_cast<unsigned>(c));
      out += code;
    } else {
      plain += c;
    }
  }
  flush();
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Plain runs are decoded from UTF-8 and each escape adds one unit directly, so "50%0025" gives
// "50%". On false, `out` may already hold the part before the bad escape.
bool Unescape(std::string_view text, std::u16string* out) {
  out->clear();
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t percent = text.find('%', i);
    const std::size_t stop = percent == std::string_view::npos ? text.size() : percent;
    *out += text::FromUtf8(text.substr(i, stop - i));
    if (stop == text.size()) break;
    // The '%' and its four digits must fit: in "A%0025" `stop` is 1 and 1 + 5 equals the size of
    // 6, while "A%25" fails.
    if (stop + 5 > text.size()) return false;
    unsigned code = 0;
    for (std::size_t k = 1; k <= 4; ++k) {
      const int d = HexDigit(text[stop + k]);
      if (d < 0) return false;
      code = code * 16 + static_cast<unsigned>(d);
    }
    *out += static_cast<char16_t>(code);
    i = stop + 5;
  }
  return true;
}

// ParseString adds the terminator by itself, so only data with a single zero unit, at the very
// end, may be written as text. 41 00 00 00 qualifies, and so does a lone 00 00, the empty string;
// 41 00 goes out as hex(1).
bool IsPlainString(const Value& value) {
  if (value.type != 1 || value.data.size() < 2 || value.data.size() % 2 != 0) return false;
  const std::size_t units = value.data.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t c = static_cast<char16_t>(value.data[2 * i] | (value.data[2 * i + 1] << 8));
    if ((c == 0) != (i + 1 == units)) return false;
  }
  return true;
}

std::u16string StringOf(const Value& value) {
  std::u16string s;
  for (std::size_t i = 0; 2 * i + 1 < value.data.size(); ++i) {
    const char16_t c = static_cast<char16_t>(value.data[2 * i] | (value.data[2 * i + 1] << 8));
    if (c == 0) break;
    s += c;
  }
  return s;
}

// `path` arrives escaped, and child names are escaped as they are joined on. A line break in a
// name becomes %000A, so a header stays on one line.
void WriteKey(std::string& out, const std::string& path, const Key& key) {
  out += '[';
  out += path;
  out += "]\n";
  for (const Value& value : key.values) {
    out += value.name.empty() ? std::string("@") : '"' + Escape(value.name, true) + '"';
    out += '=';
    char buffer[32];
    if (IsPlainString(value)) {
      out += "sz:" + Escape(StringOf(value), false);
    } else if (value.type == 4 && value.data.size() == 4) {
      // Bytes 78 56 34 12 print as 12345678. The cast keeps the top byte out of an int's sign bit.
      // Other lengths of type 4 go out as hex, since ParseDword stores exactly four bytes.
      const unsigned v = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                         (static_cast<unsigned>(value.data[3]) << 24);
      std::snprintf(buffer, sizeof buffer, "dword:%08x", v);
      out += buffer;
    } else {
      std::snprintf(buffer, sizeof buffer, "hex(%u):", static_cast<unsigned>(value.type));
      out += buffer;
      for (std::size_t i = 0; i < value.data.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, i ? ",%02x" : "%02x", value.data[i]);
        out += buffer;
      }
    }
    out += '\n';
  }
  for (const Key& child : key.subkeys)
    WriteKey(out, path + '\\' + Escape(child.name, false), child);
}

// `sz:` text, stored as UTF-16 with its terminator.
bool ParseString(std::string_view text, Value* value) {
  std::u16string s;
  if (!Unescape(text, &s)) return false;
  value->type = 1;
  for (char16_t c : s) {
    value->data.push_back(static_cast<BYTE>(c));
    value->data.push_back(static_cast<BYTE>(c >> 8));
  }
  value->data.push_back(0);
  value->data.push_back(0);
  return true;
}

// `dword:` and one to eight hex digits, stored little-endian.
bool ParseDword(std::string_view digits, Value* value) {
  // Eight digits fill 32 bits, so `v` cannot overflow; "1f" is stored as 1F 00 00 00.
  if (digits.empty() || digits.size() > 8) return false;
  unsigned v = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return false;
    v = v * 16 + static_cast<unsigned>(d);
  }
  value->type = 4;
  for (int i = 0; i < 4; ++i) value->data.push_back(static_cast<BYTE>(v >> (8 * i)));
  return true;
}

// `hex(type):` and the bytes as two hex digits each, separated by commas.
bool ParseHex(std::string_view data, Value* value) {
  const std::size_t close = data.find("):");
  // Position 4 is right behind `hex(`, which the caller has checked, so a close there means an
  // empty type.
  if (close == std::string_view::npos || close == 4) return false;
  unsigned type = 0;
  for (char c : data.substr(4, close - 4)) {
    if (c < '0' || c > '9') return false;
    type = type * 10 + static_cast<unsigned>(c - '0');
  }
  value->type = type;
  std::string_view bytes = data.substr(close + 2);
  while (!bytes.empty()) {
    if (bytes.size() < 2) return false;
    const int hi = HexDigit(bytes[0]);
    const int lo = HexDigit(bytes[1]);
    if (hi < 0 || lo < 0) return false;
    value->data.push_back(static_cast<BYTE>(hi * 16 + lo));
    bytes.remove_prefix(2);
    if (!bytes.empty()) {
      if (bytes[0] != ',') return false;
      bytes.remove_prefix(1);
    }
  }
  return true;
}

bool ParseValueLine(std::string_view line, Value* value) {
  std::size_t equals;
  if (line.starts_with('@')) {
    value->name.clear();
    equals = 1;
  } else {
    if (!line.starts_with('"')) return false;
    const std::size_t close = line.find('"', 1);
    if (close == std::string_view::npos) return false;
    if (!Unescape(line.substr(1, close - 1), &value->name)) return false;
    equals = close + 1;
  }
  if (equals >= line.size() || line[equals] != '=') return false;
  const std::string_view data = line.substr(equals + 1);
  value->data.clear();
  if (data.starts_with("sz:")) return ParseString(data.substr(3), value);
  if (data.starts_with("dword:")) return ParseDword(data.substr(6), value);
  if (data.starts_with("hex(")) return ParseHex(data, value);
  return false;
}

Key* OpenOrCreate(Tree& tree, std::string_view path) {
  std::u16string unescaped;
  if (!Unescape(path, &unescaped)) return nullptr;
  std::vector<std::u16string> parts = SplitKeyPath(unescaped);
  if (parts.empty()) return nullptr;
  Key* key = nullptr;
  for (std::size_t r = 0; r < kRootNames.size(); ++r) {
    if (files::NamesEqual(parts[0], kRootNames[r])) key = &tree.roots[r];
  }
  if (!key) return nullptr;
  // Missing keys are made on the way down, so an edited file may name a key whose parents have no
  // header.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    Key* child = key->FindSubkey(parts[i]);
    if (!child) child = &key->AddSubkey(parts[i]);
    key = child;
  }
  return key;
}

}  // namespace

std::string WriteRegistryText(const Tree& tree) {
  std::string out =
      "# The device registry. Keys in [brackets], their values below them.\n"
      "# Values: \"Name\"=sz:text, \"Name\"=dword:hex, \"Name\"=hex(type):bytes; @ is the "
      "default value.\n";
  for (std::size_t r = 0; r < kRootNames.size(); ++r) {
    const Key& root = tree.roots[r];
    if (root.subkeys.empty() && root.values.empty()) continue;
    WriteKey(out, text::ToUtf8(kRootNames[r]), root);
  }
  return out;
}

Tree ReadRegistryText(std::string_view text, std::string* problems) {
  Tree tree;
  // Points into the subkey vectors, where AddSubkey can move keys to new memory. It stays valid
  // between headers because only header lines add keys, and each of them sets it anew.
  Key* current = nullptr;
  std::size_t lineNumber = 0;
  auto complain = [&](const char* what) {
    if (problems) *problems += "line " + std::to_string(lineNumber) + ": " + what + "\n";
  };
  while (!text.empty()) {
    ++lineNumber;
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('[')) {
      const std::size_t close = line.rfind(']');
      // A header that fails clears `current`, so the values below it are reported instead of
      // landing in the previous key.
      current =
          close == std::string_view::npos ? nullptr : OpenOrCreate(tree, line.substr(1, close - 1));
      if (!current) complain("not a key of a known root");
      continue;
    }
    // When the key already has a value of this name, the later line replaces it and keeps its
    // position.
    Value value;
    if (!current) {
      complain("value outside a key");
    } else if (!ParseValueLine(line, &value)) {
      complain("not a value");
    } else if (Value* existing = current->FindValue(value.name)) {
      *existing = std::move(value);
    } else {
      current->values.push_back(std::move(value));
    }
  }
  return tree;
}

bool SaveFileAtomically(const std::filesystem::path& target, const std::string& contents) {
  using host::FileOperation;
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = !files::ConsumeFailure(FileOperation::kWrite);
  for (std::size_t done = 0; ok && done < contents.size();) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A short write goes round again with the rest; a result of zero counts as failure rather than
    // being retried forever.
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ok && !files::ConsumeFailure(FileOperation::kFlush) && ::fsync(fd) == 0;
  // close stands first in the expression so that the descriptor is released even when an earlier
  // step failed.
  ok = ::close(fd) == 0 && ok;
  // Renaming waits for a good fsync, or a crash could leave the target's name on incomplete data.
  ok = ok && !files::ConsumeFailure(FileOperation::kRename) &&
       ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself is durable only once the folder is flushed.
  const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The target is already replaced here, so trouble with the folder is not reported as false,
  // which would promise an untouched file.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace platform::registry
