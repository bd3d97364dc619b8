// Closing descriptors of removed or replaced files on a thread of the layer's own. The last
// close of a file whose last name is gone gives its space back, which for a file of megabytes
// can take the system many milliseconds; nobody who removed or replaced the name needs to
// wait for it. What the caller must see at once (the name, the share marks) is done before.
#pragma once

// Hands `fd` over to be closed soon; the caller must not use it again. Closed at once when the
// thread cannot be had (it could not be started, or the process is ending).
void CloseInBackground(int fd);

// Returns once every descriptor handed over before the call is closed.
void FinishBackgroundCloses();
