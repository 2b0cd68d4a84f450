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
    error = "cannot make the folder " + folder.string();
    return false;
  }
  outputFolder = folder;
  frames = 0;
  error.clear();
  recording = true;
  platform::host::SetFramePresenter([this] { WriteFrame(); });
  return true;
}

void FrameRecording::Stop() {
  if (!recording) return;
  recording = false;
  platform::host::SetFramePresenter(nullptr);
}

void FrameRecording::WriteFrame() {
  if (!recording || !error.empty()) return;
  // The tick of the poll that shows the frame, before it moves the clock on:
  // the tick the frame was drawn for.
  const unsigned long tick = platform::host::CurrentTick();
  char name[32];
  std::snprintf(name, sizeof name, "%04d.png", frames + 1);
  const std::filesystem::path file = outputFolder / name;
  if (!platform::host::WritePng(file, platform::host::CaptureScreen())) {
    // Called from inside the presenter: it is removed by the next Stop.
    error = "cannot write the frame " + file.string();
    return;
  }
  ++frames;
  if (log) log->Write(FrameLine(frames, tick));
}

}  // namespace device
