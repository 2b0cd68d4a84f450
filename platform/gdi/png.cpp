// Screenshots and PNG images, through libpng's simplified interface.
#include <png.h>

#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/host.h"
#include "platform/gdi/screen_surface.h"

namespace platform::host {

// Copies bitmaps or the screen into top-down images, and moves images to and from PNG data. Pixels
// are exchanged with libpng as BGRA, which matches the words in memory, so rows are copied
// unchanged. Both readers empty the output, begin the read and leave size check and decoding to
// FinishPngRead; LoadPngBitmap builds on that to fill a bitmap.
Image CaptureScreen() {
  Image image = CaptureBitmap(nullptr);
  // Changes the copy, not the screen surface; otherwise a saved screenshot would take its
  // transparency from whatever the fourth bytes hold.
  for (DWORD& p : image.pixels) p |= 0xFF000000;
  return image;
}

// A null handle means the screen surface here, not an error.
Image CaptureBitmap(HBITMAP bitmap) {
  const gdi::Bitmap* source =
      bitmap == nullptr ? &gdi::ScreenSurface() : gdi::FindAs<gdi::Bitmap>(bitmap);
  Image image;
  if (source == nullptr) return image;
  image.width = source->Width();
  image.height = source->Height();
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    // Goes row by row because a bottom-up bitmap stores its rows in reverse; Row(y) finds picture
    // row y either way.
    std::memcpy(&image.pixels[static_cast<std::size_t>(y) * image.width], source->Row(y),
                static_cast<std::size_t>(image.width) * sizeof(DWORD));
  }
  return image;
}

bool WritePng(const std::filesystem::path& file, const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    return false;
  }
  png_image png;
  // libpng's simplified interface expects a zeroed structure with the version set before the first
  // call.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  // Words 0xAARRGGBB lie in memory as blue, green, red, alpha.
  png.format = PNG_FORMAT_BGRA;
  bool ok = png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), image.width * 4,
                                    nullptr) != 0;
  png_image_free(&png);
  return ok;
}

bool WriteScreenPng(const std::filesystem::path& file) { return WritePng(file, CaptureScreen()); }

namespace {

// Finishes a read begun from a file or from memory.
bool FinishPngRead(png_image& png, Image* image) {
  // Beginning the read filled in the file's own format; replacing it asks libpng to convert while
  // decoding.
  png.format = PNG_FORMAT_BGRA;
  // Anything larger than a bitmap may be is refused before allocating.
  if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384 ||
      static_cast<unsigned long long>(png.width) * png.height > 16ULL * 1024 * 1024) {
    png_image_free(&png);
    return false;
  }
  // Decoded into a local buffer and moved out only on success, so a damaged file leaves the
  // caller's image empty.
  std::vector<DWORD> pixels(static_cast<std::size_t>(png.width) * png.height);
  if (png_image_finish_read(&png, nullptr, pixels.data(), static_cast<png_int_32>(png.width * 4),
                            nullptr) == 0) {
    png_image_free(&png);
    return false;
  }
  image->width = static_cast<int>(png.width);
  image->height = static_cast<int>(png.height);
  image->pixels = std::move(pixels);
  return true;
}

}  // namespace

bool ReadPng(const std::filesystem::path& file, Image* image) {
  *image = Image{};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, file.c_str()) == 0) return false;
  return FinishPngRead(png, image);
}

bool ReadPngBytes(std::string_view bytes, Image* image) {
  *image = Image{};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) return false;
  return FinishPngRead(png, image);
}

HBITMAP LoadPngBitmap(const std::filesystem::path& file) {
  Image image;
  if (!ReadPng(file, &image)) return nullptr;
  gdi::Bitmap* target = gdi::CreateDib32(image.width, image.height);
  if (target == nullptr) return nullptr;
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(target->Row(y), &image.pixels[static_cast<std::size_t>(y) * image.width],
                static_cast<std::size_t>(image.width) * sizeof(DWORD));
  }
  // The table owns the bitmap; the caller releases it with DeleteObject.
  return target;
}

}  // namespace platform::host
