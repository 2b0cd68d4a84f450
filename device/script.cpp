/*
 * Turns the text of a script into a list of ScriptCommand values, one for each line that holds
 * more than blanks and a comment. ParseScript cuts the text into lines, strips the comment, looks
 * the first word up in kCommands and lets ParseArguments read the rest. LineReader moves through
 * the line, and CommandParser adds limits and error texts on top of it; both work on the same
 * reader, so the order of calls is the order of the words. Parsing stops at the first error, and
 * the commands before it stay in the result.
 */
#include "device/script.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace device {
namespace {

// Stylus coordinates travel as signed 16-bit halves of a message parameter.
constexpr int kCoordinateMin = -32768;
constexpr int kCoordinateMax = 32767;
// The most STEPS a drag line may ask for.
constexpr int kMaxDragSteps = 1000;

// '\r' counts as blank so that lines ending in CR LF read the same. '\n' never gets here, as
// ParseScript splits on it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which a plain char may hold for bytes above 127,
  // hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Reads one line from left to right without copying it, so the script text must outlive the
// reader. The unread part never starts with a blank: the constructor and each read skip them. That
// is why AtEnd is true as soon as only blanks are left.
class LineReader {
 public:
  explicit LineReader(std::string_view rest) : rest(rest) { SkipSpace(); }

  bool AtEnd() const { return rest.empty(); }

  // Shows the next word without taking it, so ParseControl can tell an index from a text. Empty at
  // the end of the line.
  std::string_view Peek() const {
    size_t n = 0;
    while (n < rest.size() && !IsSpace(rest[n])) ++n;
    return rest.substr(0, n);
  }

  std::string_view Word() {
    std::string_view word = Peek();
    rest.remove_prefix(word.size());
    SkipSpace();
    return word;
  }

  // The rest of the line as one text, or one double-quoted text with the
  // escapes the log writes (\" \\ \n), so any text can be given.
  bool Text(std::string& out, std::string& error) {
    out.clear();
    // Quotes matter only at the start: say "hi" keeps its quotes and inner blanks and loses only
    // the blanks at its end.
    if (rest.empty() || rest.front() != '"') {
      out.assign(rest);
      while (!out.empty() && IsSpace(out.back())) out.pop_back();
      rest = {};
      return true;
    }
    size_t i = 1;
    for (; i < rest.size() && rest[i] != '"'; ++i) {
      if (rest[i] != '\\') {
        out += rest[i];
        continue;
      }
      // A backslash as the last character has nothing to escape and ends up as the missing closing
      // quote below.
      if (++i == rest.size()) break;
      switch (rest[i]) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case 'n':
          out += '\n';
          break;
        default:
          error = std::string("unknown escape '\\") + rest[i] + "' in quoted text";
          return false;
      }
    }
    // The loop stopped at the end of the line and not on a quote.
    if (i >= rest.size()) {
      error = "quoted text has no closing '\"'";
      return false;
    }
    rest.remove_prefix(i + 1);
    SkipSpace();
    if (!rest.empty()) {
      error = "unexpected '" + std::string(rest) + "' after quoted text";
      return false;
    }
    return true;
  }

 private:
  void SkipSpace() {
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
  }
  std::string_view rest;
};

// A comment starts at a '#' that begins a word; a '#' inside a word or a
// quoted text ("C#", "#FF0000") stays.
std::string_view StripComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      // Steps over the escaped character, so \" does not end the quoted text and a '#' after it
      // stays.
      if (c == '\\')
        ++i;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '#' && (i == 0 || IsSpace(line[i - 1]))) {
      return line.substr(0, i);
    }
  }
  return line;
}

// Names are in lower case because ParseScript lowers the typed word before comparing. A new entry
// also needs its case in ParseArguments, or the line is refused.
struct CommandSpec {
  const char* name;
  ScriptOp op;
};
constexpr CommandSpec kCommands[] = {
    {"tap", ScriptOp::Tap},       {"down", ScriptOp::Down},       {"move", ScriptOp::Move},
    {"up", ScriptOp::Up},         {"drag", ScriptOp::Drag},       {"hold", ScriptOp::Hold},
    {"key", ScriptOp::Key},       {"wait", ScriptOp::Wait},       {"shot", ScriptOp::Shot},
    {"answer", ScriptOp::Answer}, {"menu", ScriptOp::Menu},       {"type", ScriptOp::Type},
    {"run", ScriptOp::Run},       {"control", ScriptOp::Control}, {"softkey", ScriptOp::SoftKey},
    {"dump", ScriptOp::Dump},     {"record", ScriptOp::Record},
};

// Each method that returns false has set the error first, so callers can chain them with && and
// pass the failure up. The reader is shared by reference; several parsers may read from it in
// turn, each with its own name for the messages.
class CommandParser {
 public:
  CommandParser(std::string_view name, LineReader& reader) : name(name), reader(reader) {}

  const std::string& Error() const { return error; }

  // out is written only when the number is good. A value too large for an int gets the "whole
  // number" message, not the range one, because from_chars reports it as an error.
  bool Number(const char* what, int min, int max, int& out) {
    if (reader.AtEnd()) return Fail(name + " needs " + what);
    std::string_view word = reader.Word();
    int value = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses "12px", where from_chars would be content with 12.
    if (ec != std::errc() || ptr != word.data() + word.size())
      return Fail(name + ": " + what + " must be a whole number, not '" + std::string(word) + "'");
    if (value < min || value > max)
      return Fail(name + ": " + what + " " + std::string(word) + " is out of range " +
                  std::to_string(min) + ".." + std::to_string(max));
    out = value;
    return true;
  }
  bool Point(int& x, int& y) {
    return Number("X", kCoordinateMin, kCoordinateMax, x) &&
           Number("Y", kCoordinateMin, kCoordinateMax, y);
  }
  // At most one day, 86400000 ms, which still fits an int.
  bool Milliseconds(int& ms) { return Number("MS", 0, 24 * 3600 * 1000, ms); }

  // `mayBeEmpty`: "" is a text of its own (an edit emptied).
  bool Text(const char* what, std::string& out, bool mayBeEmpty = false) {
    if (reader.AtEnd()) return Fail(name + " needs " + what);
    std::string message;
    if (!reader.Text(out, message)) return Fail(name + ": " + message);
    // AtEnd above catches a missing text; this catches "", which is there but empty.
    if (out.empty() && !mayBeEmpty) return Fail(name + " needs " + what);
    return true;
  }

  // Makes leftover words an error, so a stray argument is not ignored.
  bool End() {
    if (reader.AtEnd()) return true;
    return Fail(name + ": unexpected '" + std::string(reader.Word()) + "'");
  }

  bool Fail(std::string message) {
    error = std::move(message);
    return false;
  }

 private:
  std::string name;
  LineReader& reader;
  std::string error;
};

std::optional<NavigationKey> ParseKey(const std::string& word) {
  if (word == "left") return NavigationKey::Left;
  if (word == "right") return NavigationKey::Right;
  if (word == "up") return NavigationKey::Up;
  if (word == "down") return NavigationKey::Down;
  if (word == "enter") return NavigationKey::Enter;
  return std::nullopt;
}

std::optional<BoxAnswer> ParseAnswer(const std::string& word) {
  if (word == "ok") return BoxAnswer::Ok;
  if (word == "cancel") return BoxAnswer::Cancel;
  if (word == "yes") return BoxAnswer::Yes;
  if (word == "no") return BoxAnswer::No;
  return std::nullopt;
}

std::optional<ControlAction> ParseControlAction(const std::string& word) {
  if (word == "click") return ControlAction::Click;
  if (word == "check") return ControlAction::Check;
  if (word == "uncheck") return ControlAction::Uncheck;
  if (word == "select") return ControlAction::Select;
  if (word == "text") return ControlAction::Text;
  return std::nullopt;
}

// A number too big for an int still counts. So select 99999999999 is refused by Number, rather
// than searched for as the text of an entry.
bool IsWholeNumber(std::string_view word) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ptr == word.data() + word.size() &&
         (ec == std::errc() || ec == std::errc::result_out_of_range);
}

// control ID click|check|uncheck | select INDEX|TEXT | text TEXT
bool ParseControl(CommandParser& p, LineReader& reader, ScriptCommand& c) {
  if (!p.Number("ID", 0, kMaxControlId, c.control)) return false;
  constexpr char kActions[] = "click, check, uncheck, select or text";
  if (reader.AtEnd()) return p.Fail(std::string("control needs ") + kActions + " after the ID");
  // The word is kept as typed for the message; only the lookup uses the lowered copy.
  std::string word(reader.Word());
  auto action = ParseControlAction(Lower(word));
  if (!action)
    return p.Fail(std::string("control: action must be ") + kActions + ", not '" + word + "'");
  c.action = *action;
  switch (c.action) {
    case ControlAction::Click:
    case ControlAction::Check:
    case ControlAction::Uncheck:
      return p.End();
    case ControlAction::Select: {
      // A whole number is an index; a number as the entry's text is quoted.
      CommandParser select("control select", reader);
      // Peek still sees the quotes, so select 3 is an index and select "3" a text. select 3 apples
      // is an error, because the first word decides and End then finds apples.
      if (!reader.AtEnd() && IsWholeNumber(reader.Peek())) {
        // The inner parser has an error of its own. It must be handed to p, the one ParseScript
        // reads.
        if (!select.Number("INDEX", 0, kMaxEntryIndex, c.index)) return p.Fail(select.Error());
        return select.End() || p.Fail(select.Error());
      }
      return select.Text("an INDEX or a TEXT", c.text) || p.Fail(select.Error());
    }
    case ControlAction::Text: {
      CommandParser text("control text", reader);
      // Empty text is allowed here, but it has to be written as ""; leaving it out is still an
      // error.
      return text.Text("a TEXT (\"\" empties the control)", c.text, true) || p.Fail(text.Error());
    }
  }
  return false;
}

// A word out of a fixed set, as key, answer and softkey take: `name` needs
// one of `choices`; `parse` answers the value of a lowered word, or none.
template <typename Value, typename Parse>
bool ParseChoice(CommandParser& p, LineReader& reader, const std::string& name,
                 const std::string& choices, Parse parse, Value& out) {
  if (reader.AtEnd()) return p.Fail(name + " needs " + choices);
  std::string word(reader.Word());
  // parse sees the lowered word, so OK and ok are the same answer, while the complaint shows what
  // was typed.
  const std::optional<Value> value = parse(Lower(word));
  if (!value) return p.Fail(name + " must be " + choices + ", not '" + word + "'");
  out = *value;
  return p.End();
}

std::optional<SoftKey> ParseSoftKey(const std::string& word) {
  if (word == "left") return SoftKey::Left;
  if (word == "right") return SoftKey::Right;
  return std::nullopt;
}

// Reads the arguments c.op calls for into the fields of c. Each form uses up the line, either by
// ending with End or by taking the rest as text, so nothing left over goes unnoticed. On failure p
// holds the message, and c may be partly filled.
bool ParseArguments(CommandParser& p, LineReader& reader, ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::Tap:
    case ScriptOp::Down:
    case ScriptOp::Move:
    case ScriptOp::Up:
      return p.Point(c.x, c.y) && p.End();
    case ScriptOp::Drag:
      if (!p.Point(c.x, c.y) || !p.Point(c.x2, c.y2)) return false;
      // Set first, so it stands when the line gives no STEPS.
      c.steps = kDefaultDragSteps;
      if (!reader.AtEnd() && !p.Number("STEPS", 1, kMaxDragSteps, c.steps)) return false;
      return p.End();
    case ScriptOp::Hold:
      return p.Point(c.x, c.y) && p.Milliseconds(c.ms) && p.End();
    case ScriptOp::Wait:
      return p.Milliseconds(c.ms) && p.End();
    case ScriptOp::Key:
      return ParseChoice(p, reader, "key", "left, right, up, down or enter", ParseKey, c.key);
    case ScriptOp::Answer:
      return ParseChoice(p, reader, "answer", "OK, Cancel, Yes or No", ParseAnswer, c.answer);
    case ScriptOp::Shot:
      if (!p.Text("a FILE.png", c.text)) return false;
      // Five characters is the least that leaves a name before the ending, so ".png" alone is
      // refused.
      if (c.text.size() < 5 || Lower(c.text.substr(c.text.size() - 4)) != ".png")
        return p.Fail("shot writes PNG files: '" + c.text + "' does not end in .png");
      return true;
    case ScriptOp::Menu:
      if (!p.Text("the TEXT of an entry, or -", c.text)) return false;
      // Compared after the quotes are gone, so menu "-" dismisses the menu as well.
      c.dismissMenu = c.text == "-";
      return true;
    case ScriptOp::Type:
      return p.Text("a TEXT", c.text);
    case ScriptOp::Run:
      return p.Text("a DEVICE-PATH", c.text);
    case ScriptOp::Control:
      return ParseControl(p, reader, c);
    case ScriptOp::SoftKey:
      return ParseChoice(p, reader, "softkey", "left or right", ParseSoftKey, c.softKey);
    case ScriptOp::Dump:
      return p.End();
    case ScriptOp::Record:
      // A folder that is called off is written ./off.
      if (!p.Text("a DIR, or off", c.text)) return false;
      // Empty text stands for off. It cannot be confused with a folder, because Text has just
      // refused an empty one.
      if (Lower(c.text) == "off") c.text.clear();
      return true;
  }
  return false;
}

}  // namespace

ScriptParse ParseScript(std::string_view text) {
  ScriptParse result;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    // Blank and comment lines count too, so the number matches what an editor shows.
    ++lineNumber;
    size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(pos, eol - pos);
    // Skips the newline. After a last line without one, pos is past the end and the loop stops.
    pos = eol + 1;

    LineReader reader(StripComment(line));
    if (reader.AtEnd()) continue;
    std::string name(reader.Word());
    std::string lowered = Lower(name);
    const CommandSpec* spec = nullptr;
    for (const CommandSpec& s : kCommands)
      if (lowered == s.name) spec = &s;
    if (!spec) {
      result.errorLine = lineNumber;
      result.error = "unknown command '" + name + "'";
      return result;
    }
    ScriptCommand command;
    command.line = lineNumber;
    command.op = spec->op;
    // Messages use the table's spelling of the name, while an unknown command is quoted as it was
    // typed.
    CommandParser parser(spec->name, reader);
    if (!ParseArguments(parser, reader, command)) {
      result.errorLine = lineNumber;
      result.error = parser.Error();
      return result;
    }
    result.commands.push_back(std::move(command));
  }
  return result;
}

std::string FormatScriptError(std::string_view file, const ScriptParse& parse) {
  return std::string(file) + ":" + std::to_string(parse.errorLine) + ": error: " + parse.error;
}

}  // namespace device
