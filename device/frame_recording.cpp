#include "device/frame_recording.h"

#include <cstdio>
#include <system_error>

#include "device/event_log.h"
#include "platform/clock/host.h"
#include "platform/gdi/host.h"
#include "platform/headless/host.h"

namespace device {

FrameRecording::~FrameRecording() { Stop(); }

bool FrameRecording::Start(const std::filesystem::path& folder) {
  Stop();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) {
    error_ = "cannot make the folder " + folder.string();
    return false;
  }
  folder_ = folder;
  frames_ = 0;
  error_.clear();
  recording_ = true;
  platform::host::SetFramePresenter([this] { WriteFrame(); });
  return true;
}

void FrameRecording::Stop() {
  if (!recording_) return;
  recording_ = false;
  platform::host::SetFramePresenter(nullptr);
}

void FrameRecording::WriteFrame() {
  if (!recording_ || !error_.empty()) return;
  // The tick of the poll that shows the frame, before it moves the clock on:
  // the tick the frame was drawn for.
  const unsigned long tick = platform::host::CurrentTick();
  char name[32];
  std::snprintf(name, sizeof name, "%04d.png", frames_ + 1);
  const std::filesystem::path file = folder_ / name;
  if (!platform::host::WritePng(file, platform::host::CaptureScreen())) {
    // Called from inside the presenter: it is removed by the next Stop.
    error_ = "cannot write the frame " + file.string();
    return;
  }
  ++frames_;
  if (log_) log_->Write(FrameLine(frames_, tick));
}

}  // namespace device
