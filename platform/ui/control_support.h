// What the standard controls share: notifying the parent, fonts for Qt widgets, the keys a
// dialog handles, and code page 932 byte positions in Qt text.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <string>

#include "platform/ui/ui_types.h"

class QWidget;
struct NMHDR;

// The window property naming where a pop-up part of a control (a combo box's list) sends its
// notifications instead of its owner.
inline constexpr const char* kNotifyWindowProperty = "VrnNotifyWindow";
// Where the control's notifications and colour requests go: the window its kNotifyWindowProperty
// names, else its parent.
HWND NotifyTarget(HWND control);
// Sends WM_COMMAND with the control's id and a notification code to its parent.
void NotifyParent(HWND control, WORD code);
// The control id of a window.
UINT ControlId(HWND control);
// Fills the header (the control, its id, `code`) and sends it to the control's parent as
// WM_NOTIFY; returns the parent's answer.
LRESULT SendNotify(HWND control, NMHDR& header, UINT code);
// The size of a text in the control's font (WM_GETFONT), and the height of that font.
SIZE ControlTextExtent(HWND control, const std::string& text);
int ControlFontHeight(HWND control);
// The Qt font of a GDI font (0: the default GUI font), at 96 dots per inch.
QFont QtFontOf(HFONT font);
// Makes a Qt widget the widget of a control: Tab, Enter, Escape and F1 are posted as key
// messages for the dialog's loop instead of reaching the widget (Enter reaches it when
// `wantsReturn`), and Qt's focus changes are reported as the layer's own. With `allKeys` every
// key and committed input-method text is posted (WM_KEYDOWN, WM_CHAR) for the control's
// procedure to handle.
void AdoptControlWidget(HWND control, QWidget* widget, bool wantsReturn, bool allKeys = false);
// Hands a key the control's procedure does not handle itself back to its Qt widget.
void HandKeyToQt(QWidget* widget, UINT virtualKey, bool down);
// The keys of the message `msg` (WM_GETDLGCODE's lParam; null for none) that a multiline edit
// of `style` keeps from its dialog: with ES_WANTRETURN every key but Escape and Tab, which
// still cancel and move on; without it Ctrl+Enter, its new line. 0 for a single-line edit.
LRESULT MultilineEditKeys(DWORD style, const MSG* msg);
// Code page 932 and Qt text.
QString QtText(std::string_view cp932);
std::string Cp932Text(const QString& text);
// The bytes of a character in code page 932.
int Cp932Bytes(QChar c);
// Converts between byte offsets and character positions in a text.
int CharPositionOfByte(const QString& text, int byteOffset);
int ByteOffsetOfChar(const QString& text, int position);
// Copies text with its NUL into a buffer of `size` bytes; returns the bytes copied.
LRESULT CopyOut(const std::string& text, char* buffer, size_t size);
// CopyOut that copies whole characters only, so that a short buffer never ends in half a
// double-byte character. Nothing for no buffer or a size that is not positive.
LRESULT CopyWholeChars(const std::string& text, char* buffer, int size);
