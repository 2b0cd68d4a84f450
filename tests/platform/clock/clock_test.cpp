// The virtual clock: local time, the tick count and its frame rule.
#include "platform/clock/clock.h"

#include <gtest/gtest.h>

#include "platform/clock/frames.h"
#include "platform/clock/host.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/host.h"
#include "platform/window/window.h"

namespace {

struct LocalTimeCase {
  const char* name;
  SYSTEMTIME start{};
  DWORD wait;
  SYSTEMTIME expected{};
};

TEST(VirtualClock, LocalTimeIsTheBootTimePlusDeviceTimeGoneBy) {
  // Weekdays: 29 February 2024 was a Thursday, 1 January 2024 a Monday,
  // 1 March 2100 a Monday (2100 is no leap year).
  const LocalTimeCase cases[] = {
      {"no time gone", {2026, 1, 4, 1, 12, 0, 0, 0}, 0, {2026, 1, 4, 1, 12, 0, 0, 0}},
      {"into a leap day", {2024, 2, 3, 28, 23, 59, 59, 500}, 1000, {2024, 2, 4, 29, 0, 0, 0, 500}},
      {"into a new year", {2023, 12, 0, 31, 23, 0, 0, 0}, 3600000, {2024, 1, 1, 1, 0, 0, 0, 0}},
      {"over a century's missing leap day",
       {2100, 2, 0, 28, 12, 0, 0, 0},
       86400000,
       {2100, 3, 1, 1, 12, 0, 0, 0}},
  };
  for (const LocalTimeCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::host::BootOptions options;
    options.localTime = c.start;
    platform::host::Boot(options);
    platform::host::Wait(c.wait);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_EQ(now.wYear, c.expected.wYear);
    EXPECT_EQ(now.wMonth, c.expected.wMonth);
    EXPECT_EQ(now.wDay, c.expected.wDay);
    EXPECT_EQ(now.wDayOfWeek, c.expected.wDayOfWeek);
    EXPECT_EQ(now.wHour, c.expected.wHour);
    EXPECT_EQ(now.wMinute, c.expected.wMinute);
    EXPECT_EQ(now.wSecond, c.expected.wSecond);
    EXPECT_EQ(now.wMilliseconds, c.expected.wMilliseconds);
  }
}

TEST(VirtualClock, TickCountMovesOnlyWithWaitsSleepsAndFrames) {
  platform::host::BootOptions options;
  options.startTick = 0xFFFFFFF0u;  // close to the wrap
  platform::host::Boot(options);
  EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
  EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);  // polling alone does not move it
  platform::host::Wait(10);
  EXPECT_EQ(GetTickCount(), 0xFFFFFFFAu);
  Sleep(20);
  EXPECT_EQ(GetTickCount(), 0x0000000Eu);  // wrapped like the device's counter
  platform::clock::NoteScreenDrawn();
  platform::clock::NoteScreenDrawn();
  EXPECT_EQ(GetTickCount(), 0x0000000Eu + 16);  // one frame, however many draws
  EXPECT_EQ(GetTickCount(), 0x0000000Eu + 16);
  EXPECT_EQ(platform::host::CurrentTick(), 0x0000000Eu + 16);

  SYSTEMTIME now{};
  GetLocalTime(&now);
  EXPECT_EQ(now.wMilliseconds, 10 + 20 + 16);
}

TEST(VirtualClock, LoopPollingTheClockWithoutDrawingStillEnds) {
  platform::host::Boot();
  // Each poll that follows no frame counts; the sixteenth sees a millisecond more.
  const DWORD start = GetTickCount();
  int calls = 1;
  DWORD now;
  do {
    now = GetTickCount();
    ++calls;
  } while (now == start);
  EXPECT_EQ(calls, 16);
  EXPECT_EQ(now - start, 1u);
}

TEST(VirtualClock, AnimationDrawingToTheScreenSeesSixteenMillisecondsPerFrame) {
  platform::host::Boot();
  const HBRUSH brushes[2] = {CreateSolidBrush(RGB(255, 0, 0)), CreateSolidBrush(RGB(0, 0, 255))};
  const HDC screen = GetDC(nullptr);
  const RECT area{0, 0, 10, 10};
  const DWORD start = GetTickCount();
  int frames = 0;
  while (GetTickCount() - start < 100) {
    FillRect(screen, &area, brushes[frames % 2]);
    ++frames;
  }
  EXPECT_EQ(frames, 7);  // the first count of 16 ms steps that reaches 100
  ReleaseDC(nullptr, screen);
  DeleteObject(brushes[0]);
  DeleteObject(brushes[1]);
}

TEST(FramePresenter, ShowsAFrameOnlyWhenADrawnLoopPollsTheClock) {
  for (bool real : {false, true}) {
    SCOPED_TRACE(real ? "real clock" : "virtual clock");
    platform::host::BootOptions options;
    options.realClock = real;
    platform::host::Boot(options);
    int shown = 0;
    platform::host::SetFramePresenter([&shown] { ++shown; });
    GetTickCount();
    EXPECT_EQ(shown, 0);  // nothing drawn yet
    platform::clock::NoteScreenDrawn();
    platform::clock::NoteScreenDrawn();
    GetTickCount();
    EXPECT_EQ(shown, 1);  // one frame, however many drawing calls made it
    GetTickCount();
    EXPECT_EQ(shown, 1);
    platform::host::SetFramePresenter(nullptr);
    platform::clock::NoteScreenDrawn();
    GetTickCount();
    EXPECT_EQ(shown, 1);
  }
}

}  // namespace
