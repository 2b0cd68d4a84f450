/*
 * Writes the settings of a loaded model as ini-style text: DumpSettings lets each entry of the
 * SettingsKeys table render its own value under [Settings], then DumpAttributes prints one section
 * per icon state, index 0 for normal and 1 for pushed.
 */
#include "tools/pelmora-lint/model_dump.h"

#include "model/settings_keys.h"
#include "platform/text/utf8.h"

namespace {

// `size` is a separate argument because the model hands it out through GetIconSize; it is still
// printed as the section's first key.
void DumpAttributes(const char* section, const IconAttributes& a, std::int32_t size,
                    std::ostream& out) {
  out << '[' << section << "]\n";
  const struct {
    const char* key;
    std::int32_t value;
  } lines[] = {{"Size", size},
               {"ScaleRed", a.ScaleRed},
               {"ScaleGreen", a.ScaleGreen},
               {"ScaleBlue", a.ScaleBlue},
               {"ScaleAlpha", a.ScaleAlpha},
               {"AddRed", a.AddRed},
               {"AddGreen", a.AddGreen},
               {"AddBlue", a.AddBlue},
               {"AddAlpha", a.AddAlpha}};
  for (const auto& line : lines) out << line.key << " = " << line.value << '\n';
  out << "Gray = " << (a.Gray ? "yes" : "no") << '\n';
}

}  // namespace

void DumpSettings(const KarvelData& model, std::ostream& out) {
  using platform::text::ToUtf8;
  out << "[Settings]\n";
  for (const SettingsKey& key : SettingsKeys()) {
    out << ToUtf8(key.name) << " = " << ToUtf8(key.show(model)) << '\n';
  }
  DumpAttributes("NormalIconAttributes", model.GetIconAttributes(0), model.GetIconSize(0), out);
  DumpAttributes("PushedIconAttributes", model.GetIconAttributes(1), model.GetIconSize(1), out);
}
