#pragma once

namespace gui {

// Handles the window events that are waiting, then returns.
void DoEvents();

} // namespace gui
