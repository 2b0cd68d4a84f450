// An analog clock face: hour, minute and optional second hand over twelve
// dots or a background image.
#pragma once

#include <memory>

#include "graphics/xp_icon.h"
#include "items/command_field_item.h"
#include "model/attributes_user.h"
#include "platform/gdi/scoped_objects.h"

// A point at `angle` radians clockwise from twelve on the ellipse of radii
// (rx, ry) around (cx, cy), each offset truncated toward zero.
POINT ClockFacePoint(int cx, int cy, std::uint32_t rx, std::uint32_t ry, float angle);

// Hand angles of a local time, in the single precision the face is computed in.
float HourHandAngle(int hour, int minute);
float MinuteHandAngle(int minute);
float SecondHandAngle(int second);

class AnalogClockItem : public virtual CommandFieldItem, public AttributesUser {
 public:
  explicit AnalogClockItem(AttributesProvider& provider) : AttributesUser(provider) {}
  ~AnalogClockItem() override;
  AnalogClockItem(const AnalogClockItem&) = delete;
  AnalogClockItem& operator=(const AnalogClockItem&) = delete;

  // Width and Height as they stand now limit the image. The name is kept as
  // given (BackgroundPath), loaded or not.
  virtual void LoadBackground(const WCHAR* path);
  // The BackgroundIcon name exactly as given; null for none.
  const WCHAR* BackgroundPath() const { return backgroundPath.get(); }

  bool OnKeyValue(const WCHAR* key, int keyLength, const WCHAR* value, int valueLength) override;
  // Creates the pens and the dot brush the first time; colour and width
  // keys read afterwards wait for the next load.
  bool Measure() override;
  void Draw(int pushed, Surface& surface, const RECT& rect) override;
  std::uint32_t GetUpdateInterval() override { return static_cast<std::uint32_t>(Interval); }
  bool Update() override { return true; }
  // The drawing objects Measure makes; null until then.
  const OwnedPen& HourPen() const { return hourPen; }
  const OwnedBrush& DotBrush() const { return dotBrush; }

  std::int32_t HourLengthPercent = 60;
  std::int32_t MinuteLengthPercent = 80;
  std::int32_t SecondLengthPercent = 80;  // 0 hides the second hand
  std::int32_t HourWidth = 3;
  std::int32_t MinuteWidth = 2;
  std::int32_t SecondWidth = 1;
  // Just under a second, so a tick that fires a little late still lands
  // within the second it should show.
  std::int32_t Interval = 992;
  std::int32_t DotRadius = 2;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  COLORREF HourColor = 0;
  COLORREF MinuteColor = 0;
  COLORREF SecondColor = 96;  // dark red
  COLORREF DotColor = 0;

  // The dial image; null without one.
  const XPIcon* Background() const { return background.get(); }

 protected:
  std::unique_ptr<XPIcon> background;
  std::unique_ptr<WCHAR[]> backgroundPath;
  OwnedPen hourPen;
  OwnedPen minutePen;
  OwnedPen secondPen;
  OwnedBrush dotBrush;

 private:
  std::uint32_t CellSize() const;
};
