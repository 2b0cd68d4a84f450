// Host-side control of how drawn frames reach a real screen. Not device API.
#pragma once

#include <functional>

namespace platform::host {

// Called when a loop that drew to the screen polls the tick count, as an
// animation does between frames: a desktop back end shows the frame there,
// since its own idle moment comes only when the animation is over. Null
// removes it.
void SetFramePresenter(std::function<void()> presenter);

}  // namespace platform::host
