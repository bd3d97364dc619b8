// Positions of top-level windows while a window manager takes them into its frames. When the
// manager reparents a window, the X server tells the window its place inside the frame, which
// Qt turns into a screen position by asking the server at once; the frame may not have been
// put in its place yet, and the window would seem to stand at the screen's corner until the
// manager says where it put it. A dialog centred on it meanwhile would open there. The layer
// leaves those in-frame notices of an unchanged size unseen by Qt: the manager's own notice
// (which it must send after moving a frame) gives the position.
#pragma once

// Watches the X connection of the running application from now on (nothing on other window
// systems); does nothing when it watches already.
void WatchWindowManagerFrames();
