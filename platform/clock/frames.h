// Ties the virtual clock to what reaches the screen: a loop that draws to the
// screen and polls the tick count (an animation) sees 16 ms pass per frame.
#pragma once

namespace platform::clock {

// Called by the gdi area whenever a drawing call changed screen pixels.
void NoteScreenDrawn();

}  // namespace platform::clock
