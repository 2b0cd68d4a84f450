// What the page transitions put on the screen frame by frame, through the
// loaded library: every presented frame is compared with the rule of its
// kind, composed here from the old and the new page as each looks on its
// own. A wallpaper that differs at every pixel makes moved, mirrored and
// squeezed copies tell themselves apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/plugin/today_host.h"
#include "tests/plugin/transition_rule.h"

namespace {

using platform::host::Image;
using namespace transition_rule;

// The progress values from `from` on whose rule frame the presented area
// shows, lowest and highest (where the pages look alike several neighbouring
// values give one frame); lowest is -1 when none does.
struct Match {
  int lowest = -1;
  int highest = -1;
};

Match MatchingValues(Kind kind, bool fromLeft, const Image& frame, const Image& oldImage,
                     const Image& newImage, const Geometry& g, int from,
                     const std::vector<POINT>& telling) {
  Match m;
  for (unsigned v = static_cast<unsigned>(from); v <= Maximum(kind, g); ++v) {
    // Where the pages differ a wrong value shows soonest; then every pixel.
    bool same = true;
    for (std::size_t i = 0; same && i < telling.size(); ++i) {
      const int x = telling[i].x, y = telling[i].y;
      same = frame.At(x, y) == Expected(kind, v, fromLeft, oldImage, newImage, g, x, y);
    }
    for (int y = FirstPresentedRow(kind, g); same && y < g.contentTop + g.area; ++y) {
      for (int x = g.hMargin; same && x < g.width - g.hMargin; ++x) {
        same = frame.At(x, y) == Expected(kind, v, fromLeft, oldImage, newImage, g, x, y);
      }
    }
    if (!same) {
      if (m.lowest >= 0) break;
      continue;
    }
    if (m.lowest < 0) m.lowest = static_cast<int>(v);
    m.highest = static_cast<int>(v);
  }
  return m;
}

struct FrameCase {
  const char* name;
  Kind kind;
  const char* kindName;
  int from, to;  // tapping the header of a later page brings it in from the right
  int screenWidth;
  const char* settings;
  const char* pageKeys;  // for both pages
  Geometry g;
};

// Width 12 without margins, ConstantHeight 60: A = 60 - 4 - 10.
constexpr Geometry kNarrow{12, 0, 12, 46, 2};

const FrameCase kFrameCases[] = {
    {"BlendFadesInWithinTheMargins", kBlend, "Blend", 0, 1, 240, "ConstantHeight=100\r\n", "",
     kWide},
    {"SlideFromTheRight", kSlide, "Slide", 0, 1, 240, "ConstantHeight=100\r\n", "", kWide},
    {"SlideFromTheLeft", kSlide, "Slide", 1, 0, 240, "ConstantHeight=100\r\n", "", kWide},
    {"CubeFromTheRight", kCube, "Cube", 0, 1, 240, "ConstantHeight=100\r\n", "", kWide},
    {"CubeFromTheLeft", kCube, "Cube", 1, 0, 240, "ConstantHeight=100\r\n", "", kWide},
    {"TurnFromTheRight", kTurn, "Turn", 0, 1, 240, "ConstantHeight=100\r\n", "", kWide},
    {"TurnFromTheLeft", kTurn, "Turn", 1, 0, 240, "ConstantHeight=100\r\n", "", kWide},
    {"StripesFromTheRight", kStripes, "Stripes", 0, 1, 240, "ConstantHeight=100\r\n", "", kWide},
    {"StripesFromTheLeft", kStripes, "Stripes", 1, 0, 240, "ConstantHeight=100\r\n", "", kWide},
    {"StripesOnANarrowItemUseOneStripe", kStripes, "Stripes", 0, 1, 12,
     "ConstantHeight=60\r\nhMargin=0\r\n",
     // No room lost around the items: the buttons cover what they can of the
     // narrow page.
     "SelectionMargin=0\r\ndx=0\r\nhMargin=0\r\n", kNarrow},
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class AnimationFrames : public testing::TestWithParam<FrameCase> {};

TEST_P(AnimationFrames, FollowTheRuleOfTheirKind) {
  const FrameCase& c = GetParam();
  const Geometry& g = c.g;
  TodayHostOptions options;
  options.screenWidth = c.screenWidth;
  options.wallpaperAt = WallpaperPattern;
  Image newImage;
  {
    TodayHost alone(TwoPages(c.to, c.kindName, c.settings, c.pageKeys), options);
    newImage = alone.Capture();
  }
  TodayHost host(TwoPages(c.from, c.kindName, c.settings, c.pageKeys), options);
  const Image oldImage = host.Capture();
  ASSERT_EQ(oldImage.height, g.contentTop + g.area + 2);  // the bottom margin
  int differing = 0;                                      // columns
  std::vector<POINT> telling;
  for (int x = g.hMargin; x < g.width - g.hMargin; ++x) {
    bool column = false;
    for (int y = FirstPresentedRow(c.kind, g); y < g.contentTop + g.area; ++y) {
      if (oldImage.At(x, y) != newImage.At(x, y)) {
        column = true;
        telling.push_back(POINT{x, y});
      }
    }
    differing += column;
  }
  ASSERT_GE(differing, (g.width - 2 * g.hMargin) / 3) << "the pages look too much alike";

  std::vector<Image> frames;
  {
    FrameRecorder recorder(host);
    const int headerWidth = (g.width - 2 * g.hMargin) / 2;
    host.Tap(g.hMargin + headerWidth * c.to + headerWidth / 2, 6);
    frames = recorder.Frames();
  }
  // The end presents the whole new composition.
  EXPECT_TRUE(SameImage(host.Capture(), newImage));
  // The image of the finished switch may be seen once more, as the last.
  if (!frames.empty() && SameImage(frames.back(), newImage)) frames.pop_back();

  const bool fromLeft = c.to < c.from;
  int previous = 0;
  int between = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    const Image& frame = frames[i];
    ASSERT_EQ(frame.width, oldImage.width);
    ASSERT_EQ(frame.height, oldImage.height);
    // Only the page area, or for Blend all within the margins, is presented
    // while the animation runs.
    bool outsideKept = true;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (!Presented(c.kind, g, x, y) && frame.At(x, y) != oldImage.At(x, y)) outsideKept = false;
      }
    }
    EXPECT_TRUE(outsideKept);
    // Values only grow: an earlier one would be a step back.
    const Match m =
        MatchingValues(c.kind, fromLeft, frame, oldImage, newImage, g, previous, telling);
    ASSERT_GE(m.lowest, 0) << "no progress value from " << previous << " on gives this frame";
    previous = m.lowest;
    between += Between(c.kind, frame, oldImage, newImage, g);
  }
  EXPECT_GE(between, 1) << "no frame showed the transition under way";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnimationFrames, testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
