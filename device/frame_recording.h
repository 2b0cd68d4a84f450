// `record DIR`: every frame the device presents while drawing (an
// animation polling the clock between its frames) is written as
// DIR/NNNN.png, counted from 1, with a `frame N T` line in the log.
#pragma once

#include <filesystem>
#include <string>

namespace device {

class EventLog;

class FrameRecording {
 public:
  explicit FrameRecording(EventLog* log) : log(log) {}
  ~FrameRecording();
  FrameRecording(const FrameRecording&) = delete;
  FrameRecording& operator=(const FrameRecording&) = delete;

  // Ends a recording under way and starts one into `folder`, which is made
  // when missing; false, with the reason in error(), when it cannot be.
  bool Start(const std::filesystem::path& folder);
  void Stop();
  // Set when a frame could not be written; no later frame is written.
  const std::string& Error() const { return error; }

 private:
  void WriteFrame();

  EventLog* log;
  std::filesystem::path outputFolder;
  int frames = 0;
  bool recording = false;
  std::string error;
};

}  // namespace device
