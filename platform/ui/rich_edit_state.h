// What the rich edit keeps for each of its windows, and the parts of its procedure that live in
// files of their own (text and formats, streams, printing). For the layer's own sources.
#pragma once

#include <QImage>
#include <QTextEdit>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/rich_edit.h"
#include "platform/ui/rich_text_formats.h"
#include "platform/ui/rich_text_positions.h"

class QTextDocument;

// The Qt editor of a rich edit. Mouse input and painting go through the window procedure
// first, as Win32 delivers them: a press becomes WM_LBUTTONDOWN, whose default processing
// hands it back here; a paint is announced by WM_PAINT.
class RichTextEdit : public QTextEdit {
 public:
  RichTextEdit(HWND hwnd, QWidget* parent);
  HWND hwnd() const { return hwnd_; }
  // The formatting rectangle as margins inside the control.
  void SetFormatMargins(const QMargins& margins) { setViewportMargins(margins); }
  QMargins FormatMargins() const { return viewportMargins(); }
  // Hands a mouse message to Qt's editor, at a client point.
  void HandMouse(UINT message, WPARAM keys, POINT at);
  // Hands a key press to Qt's editor (with the Shift and Ctrl the message saw), to it alone:
  // a key it ignores does not travel on to the parent window.
  void HandKey(UINT virtualKey);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  HWND hwnd_;
  bool handing_ = false;
};

// A layout of the text made for a printer or another device (EM_FORMATRANGE).
struct PrintLayout {
  QImage device;  // stands for the device's resolution while the text is laid out
  std::unique_ptr<QTextDocument> document;
  int dpiX = 0;
  int dpiY = 0;
  int width = 0;  // device pixels
};

struct RichEditState {
  HWND hwnd = 0;
  RichTextEdit* editor = nullptr;
  CharacterFormat defaultFormat = DefaultCharacterFormat();
  DWORD eventMask = ENM_NONE;
  DWORD options = 0;
  bool autoUrl = false;
  // EM_SETTARGETDEVICE chose the wrap: a style change (read-only on or off) keeps it.
  bool wrapChosen = false;
  LONG limit = 32767;  // bytes the user may type or paste
  char leadByte = 0;   // the first half of a double-byte WM_CHAR
  std::array<COMPCOLOR, 4> imeColors{};
  bool hideSelection = true;
  // Notifications waiting for the end of the message that caused them.
  int depth = 0;
  bool changed = false;
  bool flushQueued = false;
  CHARRANGE reported{0, 0};
  // Scroll messages from the editor's own bars.
  bool scrollFromBar = false;
  bool scrollAccepted = false;
  // Web addresses found in the text (auto URL detection), as document positions.
  std::vector<std::pair<int, int>> links;
  bool markingLinks = false;
  std::optional<TextPositions> positions;
  PrintLayout print;
};

// The byte positions of the current text.
const TextPositions& Positions(RichEditState& s);
// The selection in byte positions, and setting it (cpMax -1: the end; cpMin -1: none).
CHARRANGE Selection(RichEditState& s);
void Select(RichEditState& s, LONG cpMin, LONG cpMax);
// Replaces the whole text by a document read elsewhere (which it takes), as not modified and
// with nothing to undo.
void ReplaceDocument(RichEditState& s, std::unique_ptr<QTextDocument> document);
// Replaces the selection by the contents of a document, leaving the caret after them.
void InsertAtSelection(RichEditState& s, const QTextDocument& document);
// A document holding code page 932 text in a format.
std::unique_ptr<QTextDocument> PlainDocument(std::string_view cp932, const CharacterFormat& format);

// The messages answered in rich_edit_text.cpp, rich_edit_stream.cpp and rich_edit_print.cpp.
std::optional<LRESULT> TextMessage(RichEditState& s, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StreamIn(RichEditState& s, WPARAM format, EDITSTREAM* stream);
LRESULT StreamOut(RichEditState& s, WPARAM format, EDITSTREAM* stream);
LRESULT FormatRange(RichEditState& s, bool render, FORMATRANGE* range);
