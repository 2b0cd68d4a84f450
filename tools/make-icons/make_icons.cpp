// Draws the product's icons and writes them as .ico files with 32-bit images
// (straight alpha) of several sizes. The shapes are described in unit
// coordinates (0..1, y down) so every size is drawn from the same picture;
// each pixel averages 8x8 samples so edges are smooth at 16 pixels too.
//
//   make-icons OUTPUT-FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // straight colour, 0..1
};

constexpr Rgba Colour(std::uint32_t rrggbb, float alpha = 1.0f) {
  return {((rrggbb >> 16) & 0xFF) / 255.0f, ((rrggbb >> 8) & 0xFF) / 255.0f,
          (rrggbb & 0xFF) / 255.0f, alpha};
}

// A picture answers the colour at a point; shapes are signed distances
// (negative inside) composed in painting order.
using Picture = std::function<Rgba(float x, float y)>;

float Box(float x, float y, float left, float top, float right, float bottom, float radius) {
  float cx = (left + right) / 2, cy = (top + bottom) / 2;
  float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
  float dx = std::fabs(x - cx) - hx, dy = std::fabs(y - cy) - hy;
  float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
  return outside + std::min(std::max(dx, dy), 0.0f) - radius;
}

float Circle(float x, float y, float cx, float cy, float radius) {
  return std::hypot(x - cx, y - cy) - radius;
}

// Distance to the segment (x1, y1)-(x2, y2), less half the stroke width.
float Stroke(float x, float y, float x1, float y1, float x2, float y2, float width) {
  float vx = x2 - x1, vy = y2 - y1;
  // The nearest point of the segment as a fraction of its length; clamping to the ends gives the
  // stroke round caps. The two ends must differ, because the squared length is the divisor.
  float t = std::clamp(((x - x1) * vx + (y - y1) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  return std::hypot(x - x1 - t * vx, y - y1 - t * vy) - width / 2;
}

// Each colour is weighted by its share of the resulting alpha: white at 0.55 over an opaque colour
// gives a = 0.55 + 0.45 = 1, with 55% white.
Rgba Over(Rgba top, Rgba below) {
  float a = top.a + below.a * (1 - top.a);
  if (a <= 0) return {};
  auto mix = [&](float t, float b) { return (t * top.a + b * below.a * (1 - top.a)) / a; };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a};
}

// Paints `colour` where `inside` holds on top of what is there.
void Paint(Rgba& pixel, bool inside, Rgba colour) {
  if (inside) pixel = Over(colour, pixel);
}

// `t` is not clamped; outside 0..1 the result runs past the two colours. Passing the plain y
// spreads the blend over the whole icon, so a shape from y = 0.2 to 0.8 shows only the middle of
// it.
Rgba Vertical(Rgba top, Rgba bottom, float t) {
  return {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
          top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
}

Rgba FramePicture(float x, float y) {
  Rgba p;
  float d = Box(x, y, 0.03f, 0.03f, 0.97f, 0.97f, 0.16f);
  // The rim and the pane share the limit -0.09 without overlapping, so the pane, at alpha 0.30,
  // shows no rim colour through it.
  Paint(p, d < 0 && d > -0.09f, Colour(0x3C78D8, 0.95f));
  Paint(p, d <= -0.09f, Colour(0x9CC0F4, 0.30f));
  return p;
}

Rgba MailPicture(float x, float y) {
  Rgba p;
  Paint(p, Box(x, y, 0.06f, 0.2f, 0.94f, 0.8f, 0.06f) < 0,
        Vertical(Colour(0xFFFFFF), Colour(0xD8DEE8), y));
  Paint(p, Stroke(x, y, 0.1f, 0.26f, 0.5f, 0.56f, 0.07f) < 0, Colour(0x5A6B86));
  Paint(p, Stroke(x, y, 0.9f, 0.26f, 0.5f, 0.56f, 0.07f) < 0, Colour(0x5A6B86));
  float rim = Box(x, y, 0.06f, 0.2f, 0.94f, 0.8f, 0.06f);
  Paint(p, rim < 0 && rim > -0.05f, Colour(0x44536C));
  return p;
}

Rgba ClockPicture(float x, float y) {
  Rgba p;
  float face = Circle(x, y, 0.5f, 0.5f, 0.46f);
  Paint(p, face < 0, Vertical(Colour(0xFFFFFF), Colour(0xE4E8F0), y));
  Paint(p, face < 0 && face > -0.06f, Colour(0x2B3A55));
  for (int hour = 0; hour < 12; ++hour) {
    // Hour 0 points up and the hours run clockwise: the cosine is negated because y grows
    // downwards. Hour 3 gives s = 1, c = 0, a mark to the right.
    float angle = hour * 3.14159265f / 6;
    float s = std::sin(angle), c = -std::cos(angle);
    // Every third mark is longer and thicker. Its round cap reaches 0.38 + 0.03 = 0.41 from the
    // centre and so joins the rim, which begins at 0.40; the thin ones end at 0.3975, just short
    // of it.
    float inner = hour % 3 == 0 ? 0.29f : 0.33f;
    float width = hour % 3 == 0 ? 0.06f : 0.035f;
    Paint(p,
          Stroke(x, y, 0.5f + s * inner, 0.5f + c * inner, 0.5f + s * 0.38f, 0.5f + c * 0.38f,
                 width) < 0,
          Colour(0x2B3A55));
  }
  return p;
}

Rgba PMPicture(float x, float y) {
  Rgba p;
  float body = Box(x, y, 0.06f, 0.06f, 0.94f, 0.94f, 0.18f);
  Paint(p, body < 0, Vertical(Colour(0x4F8DEB), Colour(0x1D4FA8), y));
  // three tab headers above an open tab
  for (int i = 0; i < 3; ++i) {
    float left = 0.18f + i * 0.22f;
    Paint(p, Box(x, y, left, 0.2f, left + 0.18f, 0.36f, 0.03f) < 0,
          Colour(0xFFFFFF, i == 1 ? 1.0f : 0.55f));
  }
  Paint(p, Box(x, y, 0.18f, 0.4f, 0.82f, 0.8f, 0.05f) < 0, Colour(0xFFFFFF));
  Paint(p, Box(x, y, 0.26f, 0.48f, 0.42f, 0.64f, 0.03f) < 0, Colour(0x2E66C4));
  Paint(p, Box(x, y, 0.58f, 0.48f, 0.74f, 0.64f, 0.03f) < 0, Colour(0xE8A33C));
  Paint(p, body < 0 && body > -0.04f, Colour(0x163C80));
  return p;
}

Rgba FolderPicture(float x, float y) {
  Rgba p;
  // The tab is partly covered by the back drawn next, so only y = 0.18 to 0.26 of it stays
  // visible; the front likewise leaves a strip of the back from 0.26 to 0.38.
  Paint(p, Box(x, y, 0.06f, 0.18f, 0.46f, 0.36f, 0.05f) < 0, Colour(0xD99A1E));
  Paint(p, Box(x, y, 0.06f, 0.26f, 0.94f, 0.84f, 0.06f) < 0,
        Vertical(Colour(0xFFD466), Colour(0xE9A927), y));
  float front = Box(x, y, 0.06f, 0.38f, 0.94f, 0.84f, 0.06f);
  Paint(p, front < 0, Vertical(Colour(0xFFE08A), Colour(0xF2B838), y));
  Paint(p, front < 0 && front > -0.035f, Colour(0xB07812));
  return p;
}

Rgba UsersPicture(float x, float y) {
  Rgba p;
  auto person = [&](float cx, float scale, Rgba colour) {
    Paint(p, Circle(x, y, cx, 0.5f - 0.2f * scale, 0.13f * scale) < 0, colour);
    Paint(p,
          Box(x, y, cx - 0.22f * scale, 0.5f, cx + 0.22f * scale, 0.5f + 0.36f * scale,
              0.12f * scale) < 0,
          colour);
  };
  // The order matters: the larger figure is painted second and overlaps the one behind it.
  person(0.64f, 0.9f, Colour(0x6E8FC9));
  person(0.38f, 1.1f, Colour(0x2F5DA8));
  return p;
}

Rgba AppPicture(float x, float y) {
  Rgba p;
  float window = Box(x, y, 0.08f, 0.12f, 0.92f, 0.88f, 0.06f);
  Paint(p, window < 0, Colour(0xF4F6FA));
  // The blend is fitted to the title bar: y = 0.12 gives t = 0 and y = 0.3 gives t = 1.
  Paint(p, window < 0 && y < 0.3f,
        Vertical(Colour(0x4F8DEB), Colour(0x2E66C4), (y - 0.12f) / 0.18f));
  Paint(p, window < 0 && window > -0.04f, Colour(0x3A4A66));
  Paint(p, Box(x, y, 0.2f, 0.42f, 0.8f, 0.5f, 0.02f) < 0, Colour(0xA9B4C8));
  Paint(p, Box(x, y, 0.2f, 0.58f, 0.66f, 0.66f, 0.02f) < 0, Colour(0xA9B4C8));
  return p;
}

// One icon image: width x height straight-alpha pixels, bottom row first, in
// the byte order blue, green, red, alpha.
std::vector<std::uint8_t> Render(const Picture& picture, int size) {
  constexpr int kSamples = 8;
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(size) * size * 4);
  for (int row = 0; row < size; ++row) {
    for (int col = 0; col < size; ++col) {
      // Weighting colour by alpha keeps empty samples, which are black, from darkening edges: with
      // white on 32 of 64 samples the sums are r = 32, a = 32, so the pixel is pure white with
      // alpha 128.
      float r = 0, g = 0, b = 0, a = 0;  // premultiplied sums
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          Rgba c =
              picture((col + (sx + 0.5f) / kSamples) / size, (row + (sy + 0.5f) / kSamples) / size);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      // The picture runs top down, the output bottom up: at size 16, row 0 starts at byte 15 * 16
      // * 4 = 960.
      std::uint8_t* out = &bgra[((static_cast<std::size_t>(size) - 1 - row) * size + col) * 4];
      auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
      };
      out[3] = byte(a / (kSamples * kSamples));
      if (a > 0) {
        out[0] = byte(b / a);
        out[1] = byte(g / a);
        out[2] = byte(r / a);
      }
    }
  }
  return bgra;
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The .ico layout: header, one 16-byte directory entry per image, then per
// image a 40-byte bitmap header (height doubled for the mask), the colour
// rows and a 1-bit mask (rows padded to 32 bits) that old readers want.
std::vector<std::uint8_t> IcoFile(const Picture& picture, const std::vector<int>& sizes) {
  std::vector<std::vector<std::uint8_t>> images;
  for (int size : sizes) {
    std::vector<std::uint8_t> image;
    Put32(image, 40);
    Put32(image, size);
    Put32(image, size * 2);
    Put16(image, 1);
    Put16(image, 32);
    Put32(image, 0);
    std::vector<std::uint8_t> pixels = Render(picture, size);
    Put32(image, static_cast<std::uint32_t>(pixels.size()));
    Put32(image, 0);
    Put32(image, 0);
    Put32(image, 0);
    Put32(image, 0);
    image.insert(image.end(), pixels.begin(), pixels.end());
    // Rounded up to whole 32-bit words: 16 pixels take 4 bytes, 48 take 8.
    int maskStride = ((size + 31) / 32) * 4;
    for (int row = 0; row < size; ++row) {
      std::vector<std::uint8_t> mask(maskStride, 0);
      for (int col = 0; col < size; ++col) {
        // A set bit means transparent, the leftmost pixel being the top bit: column 10 sets 0x20
        // in byte 1. The pixels are already bottom row first, so the mask rows need no flip.
        if (pixels[(static_cast<std::size_t>(row) * size + col) * 4 + 3] == 0)
          mask[col / 8] |= 0x80 >> (col % 8);
      }
      image.insert(image.end(), mask.begin(), mask.end());
    }
    images.push_back(std::move(image));
  }
  std::vector<std::uint8_t> file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<std::uint32_t>(sizes.size()));
  // Offsets count from the start of the file; with five sizes the first image starts at 6 + 16 * 5
  // = 86. The images must be appended in the same order as these entries.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // One byte per side, so 255 is the largest size stored as itself; 256 becomes 0, which the
    // format takes to mean 256.
    file.push_back(static_cast<std::uint8_t>(sizes[i]));
    file.push_back(static_cast<std::uint8_t>(sizes[i]));
    file.push_back(0);
    file.push_back(0);
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<std::uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
  return file;
}

}  // namespace

// Stops at the first icon that cannot be written, leaving the earlier ones in place. The folder
// must exist, since fopen creates none.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-icons OUTPUT-FOLDER\n");
    return 2;
  }
  const std::vector<int> sizes = {16, 32, 48, 64, 96};
  const struct {
    const char* name;
    Picture picture;
  } icons[] = {
      {"Frame.ico", FramePicture}, {"Mail.ico", MailPicture},     {"Clock.ico", ClockPicture},
      {"PM.ico", PMPicture},       {"Folder.ico", FolderPicture}, {"Users.ico", UsersPicture},
      {"App.ico", AppPicture},
  };
  for (const auto& icon : icons) {
    std::string path = std::string(argv[1]) + "/" + icon.name;
    std::vector<std::uint8_t> bytes = IcoFile(icon.picture, sizes);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // fclose is part of the test because buffered bytes may only fail when they are flushed there.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
        std::fclose(f) != 0) {
      std::fprintf(stderr, "make-icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
