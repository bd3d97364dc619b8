// The end of the desktop session. When the session manager asks the program to save its work
// before the session ends (Qt's commitDataRequest), every top-level window is asked, as Win32
// asks at shut-down and log-off: WM_QUERYENDSESSION (ENDSESSION_LOGOFF) to each until one
// refuses, which keeps the session running; then WM_ENDSESSION to those asked, TRUE when the
// session ends and FALSE when it goes on.
#pragma once

// For the layer's own sources.
// Listens to the session manager of the running Qt application (once).
void WatchSessionEnd();
// Asks the windows and tells them the outcome; true when the session may end.
bool QueryEndSession();
