// Qt's D-Bus thread, through which the accessibility bridge, the input method (IBus) and the
// desktop's theme speak. A static of Qt's ends it as the process exits and waits only until its
// loop has returned: the thread's records are freed a moment later, as the thread itself ends,
// and a process that exits in between leaves them to LeakSanitizer. So the process's exit waits
// until the thread is gone.
#pragma once

// Arranges that the process's exit waits (a bounded time) until Qt's D-Bus thread has ended
// entirely. To be called before anything of Qt starts that thread (before the application is
// made): the wait must come after Qt's own end of the thread. Later calls do nothing.
void WaitForBusThreadAtExit();
