/*
 * Carries messages, keys, fonts and text between the Win32-style controls and the Qt widgets that
 * back them. Adopting a widget installs an event filter that turns its focus, context menu and key
 * events into window calls and messages. A key the control's procedure leaves to Qt goes back
 * through HandKeyToQt, and a thread-wide flag keeps the filter from posting such an event again.
 * The remaining helpers send notifications synchronously, measure text in the control's font, and
 * translate between UTF-16 positions and code page 932 bytes.
 */
#include "platform/ui/control_support.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "platform/base/cp932.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/ui.h"
#include "platform/ui/device_context_object.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/input_method_events.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_tree.h"
#include "platform/ui/window_widget.h"

namespace {

// Set while the layer itself hands an event to a control's Qt widget.
thread_local bool handingToQt = false;

// With allKeys_ set, keys reach the widget only when the procedure hands them back; otherwise just
// the dialog keys are diverted and the widget gets the rest directly.
class ControlKeyFilter : public QObject {
 public:
  ControlKeyFilter(HWND hwnd, bool wantsReturn, bool allKeys, QObject* parent)
      : QObject(parent), hwnd_(hwnd), wantsReturn_(wantsReturn), allKeys_(allKeys) {}

  bool eventFilter(QObject* target, QEvent* e) override {
    WidgetEventScope scope;
    if (e->type() == QEvent::FocusIn) {
      // Skipped when the layer's focus is already here, so a focus change it began does not set
      // the focus a second time.
      if (GetFocus() != hwnd_ && IsWindow(hwnd_)) SetFocus(hwnd_);
      return false;
    }
    if (e->type() == QEvent::ContextMenu) {
      // A right click asks the window, as in Win32, not Qt's own editing menu.
      QPoint at = static_cast<QContextMenuEvent*>(e)->globalPos();
      SendMessageA(hwnd_, WM_CONTEXTMENU, WPARAM(hwnd_), MAKELPARAM(at.x(), at.y()));
      return true;
    }
    // Sits below the focus and context menu cases, so those reach the window even while an event
    // is being handed to Qt.
    if (handingToQt) return false;
    if (allKeys_ && e->type() == QEvent::InputMethod) {
      // The window hears of the composition and its result (which comes back as WM_CHAR
      // bytes); the composition itself stays Qt's to show.
      auto* input = static_cast<QInputMethodEvent*>(e);
      DeliverInputMethodEvent(hwnd_, *input);
      if (input->commitString().isEmpty()) return false;
      // Carries the composition without the committed text; passing the original on would insert
      // that text once here and again through WM_CHAR.
      QInputMethodEvent rest(input->preeditString(), input->attributes());
      handingToQt = true;
      QCoreApplication::sendEvent(target, &rest);
      handingToQt = false;
      return true;
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    bool down = e->type() == QEvent::KeyPress;
    if (allKeys_) {
      // Every key goes through the message loop, so that subclassed edits see WM_KEYDOWN and
      // WM_CHAR; the edit hands editing keys back to Qt and types the characters itself.
      if (!PostKeyMessage(hwnd_, key, down) && down && !key->text().isEmpty()) {
        PostCommittedText(hwnd_, key->text());
      }
      // Swallowed even if nothing was posted, so the widget never acts on a key before the
      // procedure has seen it.
      return true;
    }
    bool dialogKey = false;
    switch (key->key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Escape:
      case Qt::Key_F1: dialogKey = true; break;
      case Qt::Key_Return:
      case Qt::Key_Enter: dialogKey = !wantsReturn_; break;
      default: break;
    }
    if (!dialogKey) return false;
    // Press and release are both diverted, so the widget never sees half of a dialog key.
    PostKeyMessage(hwnd_, key, down);
    return true;
  }

 private:
  HWND hwnd_;
  bool wantsReturn_;
  bool allKeys_;
};

}  // namespace

HWND NotifyTarget(HWND control) {
  HWND target = HWND(GetPropA(control, kNotifyWindowProperty));
  return target != 0 ? target : GetParent(control);
}

void NotifyParent(HWND control, WORD code) {
  HWND parent = NotifyTarget(control);
  if (parent == 0) return;
  // The id is cut to 16 bits: -1 arrives as 0xFFFF. The receiver may destroy the control before
  // this returns.
  SendMessageA(parent, WM_COMMAND, MAKEWPARAM(int(ControlId(control)), code), LPARAM(control));
}

UINT ControlId(HWND control) { return UINT(GetDlgCtrlID(control)); }

QFont QtFontOf(HFONT font) {
  DeviceContext dc;
  if (font == 0) font = GetStockObject(DEFAULT_GUI_FONT);
  dc.state.font = FindGdiObject<GdiFont>(font);
  return FontOfContext(dc);
}

void AdoptControlWidget(HWND control, QWidget* widget, bool wantsReturn, bool allKeys) {
  widget->setFocusPolicy(Qt::StrongFocus);
  // The filter is a child of the widget, so Qt deletes it along with the widget.
  widget->installEventFilter(new ControlKeyFilter(control, wantsReturn, allKeys, widget));
  widget->setFont(QtFontOf(0));
}

void HandKeyToQt(QWidget* widget, UINT virtualKey, bool down) {
  int key = QtKeyOfVirtualKey(virtualKey);
  if (widget == nullptr || key == 0) return;
  Qt::KeyboardModifiers modifiers;
  if (GetKeyState(VK_SHIFT) < 0) modifiers |= Qt::ShiftModifier;
  if (GetKeyState(VK_CONTROL) < 0) modifiers |= Qt::ControlModifier;
  QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers);
  // QWidget::event is protected, hence the call through QObject. Calling it directly also bypasses
  // the application's event filters and its passing of ignored keys to parents.
  handingToQt = true;
  // To the widget alone: a key it ignores must not travel on to the parent window's widget,
  // which would post it back to the focus window again and again.
  static_cast<QObject*>(widget)->event(&event);
  handingToQt = false;
}

namespace {

bool IsEscapeOrTab(const MSG* msg) {
  if (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) return msg->wParam == VK_ESCAPE || msg->wParam == VK_TAB;
  return msg->message == WM_CHAR && (msg->wParam == 0x1B || msg->wParam == '\t');
}

// Ctrl+Enter: the key itself, or the line feed it types.
bool IsControlEnter(const MSG* msg) {
  if (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP)
    return msg->wParam == VK_RETURN && GetKeyState(VK_CONTROL) < 0;
  // Plain Enter types a carriage return, which does not match.
  return msg->message == WM_CHAR && msg->wParam == '\n';
}

}  // namespace

LRESULT MultilineEditKeys(DWORD style, const MSG* msg) {
  if (!(style & ES_MULTILINE)) return 0;
  // Without a message the answer is the general one, all keys; the exception for Escape and Tab
  // needs an actual key to look at.
  if (style & ES_WANTRETURN) return msg != nullptr && IsEscapeOrTab(msg) ? 0 : DLGC_WANTALLKEYS;
  return msg != nullptr && IsControlEnter(msg) ? DLGC_WANTMESSAGE : 0;
}

QString QtText(std::string_view cp932) { return QString::fromStdU16String(Cp932ToUtf16(cp932)); }

std::string Cp932Text(const QString& text) { return Utf8ToCp932(text.toStdString()); }

int Cp932Bytes(QChar c) {
  ushort u = c.unicode();
  if (u < 0x80) return 1;
  if (u >= 0xFF61 && u <= 0xFF9F) return 1;  // half-width katakana
  return 2;
}

int CharPositionOfByte(const QString& text, int byteOffset) {
  int bytes = 0;
  for (int i = 0; i < text.size(); ++i) {
    // An offset inside a double-byte character rounds up to the next one: with two kanji, offset 1
    // gives position 1, as offset 2 does. Offsets past the end give the length.
    if (bytes >= byteOffset) return i;
    bytes += Cp932Bytes(text[i]);
  }
  return int(text.size());
}

int ByteOffsetOfChar(const QString& text, int position) {
  int bytes = 0;
  for (int i = 0; i < position && i < text.size(); ++i) bytes += Cp932Bytes(text[i]);
  return bytes;
}

LRESULT CopyOut(const std::string& text, char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return 0;
  // One byte is kept for the NUL, which the result does not count: six bytes into a buffer of 5
  // copy 4 and return 4.
  size_t n = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return LRESULT(n);
}

LRESULT CopyWholeChars(const std::string& text, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  size_t n = 0;
  while (n < text.size()) {
    // Any length but 2 counts as 1, so the loop always advances. For a one-byte letter followed by
    // a kanji and a size of 3, the letter fits, the kanji would need bytes 2 and 3 of the 2
    // available, and the result is 1.
    size_t length = Cp932CharLength(text.c_str() + n) == 2 ? 2 : 1;
    if (n + length > size_t(size - 1)) break;
    n += length;
  }
  text.copy(buffer, n);
  buffer[n] = '\0';
  return LRESULT(n);
}

// The header may be the start of a larger structure on the caller's stack, since the send is over
// before this returns. Unlike NotifyParent it goes straight to the parent and ignores
// kNotifyWindowProperty.
LRESULT SendNotify(HWND control, NMHDR& header, UINT code) {
  header.hwndFrom = control;
  header.idFrom = ControlId(control);
  header.code = code;
  return SendMessageA(GetParent(control), WM_NOTIFY, WPARAM(header.idFrom), LPARAM(&header));
}

SIZE ControlTextExtent(HWND control, const std::string& text) {
  HDC dc = GetDC(control);
  HFONT font = HFONT(SendMessageA(control, WM_GETFONT, 0, 0));
  HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
  // The earlier font goes back before the context is released, so the control's font is not left
  // selected in it.
  if (old != 0) SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size;
}

int ControlFontHeight(HWND control) {
  HDC dc = GetDC(control);
  HFONT font = HFONT(SendMessageA(control, WM_GETFONT, 0, 0));
  HGDIOBJ old = font != 0 ? SelectObject(dc, font) : 0;
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  if (old != 0) SelectObject(dc, old);
  ReleaseDC(control, dc);
  // At least 1, so that callers can divide by the height.
  return std::max(1, int(tm.tmHeight));
}
