// The desktop's input method switched on and off as the thread's input context says. Qt tells
// IBus and Fcitx only whether a field takes composed text (the input hints), and neither turns
// itself on for that: a field that opens the input method would otherwise still get Latin
// letters while the user has it off. So the open status and conversion mode are also handed to
// the input method that runs (chosen by QT_IM_MODULE, else by what answers on D-Bus). With
// none running, or on a platform without one (offscreen), nothing happens.
#pragma once

#include <memory>

#include "platform/ui/ui_types.h"

// What the desktop's input method is asked for: composing or not, and in which conversion mode
// (IME_CMODE_...).
struct DesktopInputState {
  bool open = false;
  DWORD conversion = 0;
  bool operator==(const DesktopInputState&) const = default;
};

// One desktop input method's switches.
class DesktopInputMethod {
 public:
  virtual ~DesktopInputMethod() = default;
  // Turns the input method on (in the mode asked, as far as it has one) or off; false when it
  // did not answer.
  virtual bool Apply(const DesktopInputState& state) = 0;
};

// Hands the calling thread's input context to the desktop's input method where it differs from
// what was handed last (or nothing was). Only on the Qt thread; elsewhere it does nothing.
void BringDesktopInputMethodInLine();
// Hands the context over again where it was handed before: the program is active again, and
// the user may have switched the input method in another program meanwhile.
void HandDesktopInputMethodAgain();
// Whether the desktop's input method shows the thread's open status: it was handed over, or
// there is none. Until a field hands it over it stays as the user left it.
bool DesktopInputMethodFollowsContext();
