// The desktop's own clipboard, through which text goes to and comes from programs outside the
// system. Text here is UTF-8. Reachable only on the thread of the Qt application.
#pragma once

#include <string>

// Whether the desktop clipboard can be used from this thread: a Qt application exists and this
// is its thread.
bool DesktopClipboardReachable();
// Whether the desktop clipboard is the system's, shared with other programs: false under the
// offscreen and minimal platforms, whose clipboard lives only inside this process.
bool DesktopClipboardIsTheSystems();
// The text on the desktop clipboard; empty when it holds none.
std::string DesktopClipboardText();
// Puts text on the desktop clipboard; an empty text clears it.
void SetDesktopClipboardText(const std::string& utf8);
