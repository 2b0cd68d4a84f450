// Shared pieces of the item and page tests: a headless device with a
// temporary root, .ico files of single-colour images, a provider of fixed
// attributes, a model that records what its pages ask of it, and pixels.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graphics/surface.h"
#include "model/attributes_provider.h"
#include "model/karvel_data.h"
#include "platform/clock/clock.h"
#include "tests/items/ico_bytes.h"

namespace item_test {

// Boots a headless device (240 x 320, the given local time) on a fresh
// temporary root with the plug-in's German texts, and clears the shell's and
// the message boxes' records.
class Device {
 public:
  explicit Device(SYSTEMTIME localTime = {2026, 1, 4, 1, 12, 0, 0, 0});
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // A file at a device path ('\' separated, from the root).
  void Write(const std::string& devicePath, const std::string& bytes) const;
  void WriteStandIn(const std::string& devicePath, const std::string& name) const;

 private:
  std::filesystem::path root;
};

class FixedProvider : public AttributesProvider {
 public:
  const IconAttributes& GetIconAttributes(int state) const override {
    return state == 0 ? normal : pushed;
  }
  int GetIconSize(int state) const override { return state == 0 ? normalSize : pushedSize; }
  bool IsFramedText() const override { return framed; }

  IconAttributes normal;
  IconAttributes pushed;
  int normalSize = 32;
  int pushedSize = 48;
  bool framed = false;
};

// A settings model standing in for the controller: pages draw into one
// 240 x 320 surface, and every host call is recorded.
class RecordingModel : public KarvelData {
 public:
  RecordingModel();

  // Loads `ini` (UTF-16 text, the mark added) as if read from
  // \Test\Pelmora.ini.
  bool LoadText(std::u16string_view ini);

  Surface* BeginDraw(const RECT& rect) override;
  void EndDraw(const RECT& rect) override;
  void CaptureInput() override { ++captures; }
  void ReleaseInput() override { ++releases; }
  XPIcon* GetSelectionIcon(int size) override;

  // Off: BeginDraw answers none, as the model's own neutral host does.
  bool drawing = true;
  Surface surface;
  std::vector<RECT> begins;
  std::vector<RECT> ends;
  int captures = 0;
  int releases = 0;
  std::vector<int> selectionSizes;
};

// Fills the whole surface with one colour (0x00BBGGRR).
void Clear(Surface& surface, COLORREF color);
// The colour at picture (x, y), as 0x00BBGGRR.
COLORREF PixelAt(const Surface& surface, int x, int y);

}  // namespace item_test
