// The fields' opening and closing of the input method, over the input method manager's calls.
#include "platform/ui/input_method_opening.h"

#include "platform/ui/desktop_input_method.h"

namespace {

// The window's input context, released when it goes out of scope.
class HeldContext {
 public:
  explicit HeldContext(HWND window) : window_(window), context_(ImmGetContext(window)) {}
  ~HeldContext() {
    if (context_ != 0) ImmReleaseContext(window_, context_);
  }
  HeldContext(const HeldContext&) = delete;
  HeldContext& operator=(const HeldContext&) = delete;

  HIMC get() const { return context_; }

 private:
  HWND window_;
  HIMC context_;
};

// Changes the open status only where it differs: setting it notifies the focus window.
bool SetOpen(HIMC context, bool open) {
  if ((ImmGetOpenStatus(context) != FALSE) == open) return true;
  return ImmSetOpenStatus(context, open ? TRUE : FALSE) != FALSE;
}

// The desktop's input method follows even where the context already was as asked: it may not
// have been handed over yet.
bool InLine(bool done) {
  if (done) BringDesktopInputMethodInLine();
  return done;
}

}  // namespace

bool OpenInputMethod(HWND window) {
  HeldContext context(window);
  return InLine(context.get() != 0 && SetOpen(context.get(), true));
}

bool OpenInputMethodInMode(HWND window, ConversionChange change) {
  HeldContext context(window);
  if (context.get() == 0 || !SetOpen(context.get(), true)) return false;
  DWORD conversion = 0;
  DWORD sentence = 0;
  if (!ImmGetConversionStatus(context.get(), &conversion, &sentence)) return false;
  conversion = (conversion & ~change.clear) | change.set;
  return InLine(ImmSetConversionStatus(context.get(), conversion, sentence) != FALSE);
}

bool CloseInputMethod(HWND window) {
  HeldContext context(window);
  return InLine(context.get() != 0 && SetOpen(context.get(), false));
}

bool ToggleInputMethod(HWND window) {
  bool open = false;
  {
    HeldContext context(window);
    if (context.get() == 0) return false;
    open = ImmGetOpenStatus(context.get()) != FALSE && DesktopInputMethodFollowsContext();
  }
  return open ? CloseInputMethod(window) : OpenInputMethod(window);
}
