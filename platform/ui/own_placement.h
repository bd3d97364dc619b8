// Maximising, minimising and restoring a top-level window where no window manager does it (a
// bare X server), as Windows does without one: maximised, the window fills the screen's
// available area; minimised, it shrinks to a caption bar at the bottom of the screen, in the
// first place from the left that no other minimised window of the program takes, and shows
// no client area (a zero-sized one) and no menu bar. Either way it keeps its normal rectangle
// for the restore, and WM_SIZE tells the new state.
#pragma once

#include <memory>

struct Window;

// Whether the layer maximises and minimises this window itself: a top-level window, and no
// window manager runs.
bool PlacesItself(const Window& window);
// Whether the layer minimises this window itself: where it places windows itself, and an owned
// top-level window everywhere. Window managers iconify no transient window on its own (openbox
// iconifies its owner along with it); as on Windows, an owned window shrinks alone to a
// caption bar, above its owner, which stays as it was.
bool MinimizesItself(const Window& window);
void MaximizeItself(const std::shared_ptr<Window>& window);
void MinimizeItself(const std::shared_ptr<Window>& window);
// Back to the normal rectangle; a minimised window that was maximised before is maximised
// again, unless `normal` asks for the normal rectangle all the same (SW_SHOWNORMAL).
void RestoreItself(const std::shared_ptr<Window>& window, bool normal);
