// The "Edit" class over Qt's line and text editors: single and multi-line, password,
// read-only, number-only, upper and lower case, with the text limit counted in code page 932
// bytes like every position the messages carry. A multi-line editor holds its line breaks as
// Qt's one "\n"; its texts, positions and limit count each as Win32 does, the two bytes CR LF.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cstring>
#include <map>

#include "platform/ui/control_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/standard_control_classes.h"
#include "platform/base/global_memory.h"
#include "platform/ui/ui.h"
#include "platform/ui/window.h"

namespace {

constexpr int kDefaultLimit = 0x7FFFFFFE;

struct EditState {
  QLineEdit* line = nullptr;
  QPlainTextEdit* text = nullptr;
  int limit = kDefaultLimit;
  bool modified = false;
  bool updating = false;  // a change made by a message, not by the user
  char leadByte = 0;      // the first half of a double-byte WM_CHAR
  QString undo;
  QString accepted;       // the text as it last fitted the limit
};

std::map<HWND, EditState>& States() {
  static auto* states = new std::map<HWND, EditState>;
  return *states;
}

QString Text(const EditState& s) { return s.line != nullptr ? s.line->text() : s.text->toPlainText(); }

// The bytes a character takes in the messages' text.
int WireBytes(const EditState& s, QChar c) { return s.text != nullptr && c == u'\n' ? 2 : Cp932Bytes(c); }

// The message offset of a character position of `text`.
int WireOffset(const EditState& s, const QString& text, int position) {
  int bytes = 0;
  for (int i = 0; i < position && i < text.size(); ++i) bytes += WireBytes(s, text[i]);
  return bytes;
}

// The character position of a message offset; one between CR and LF lies before the break.
int WirePosition(const EditState& s, const QString& text, int offset) {
  int bytes = 0;
  for (int i = 0; i < text.size(); ++i) {
    if (bytes >= offset) return i;
    const int width = WireBytes(s, text[i]);
    if (width == 2 && text[i] == u'\n' && offset < bytes + width) return i;
    bytes += width;
  }
  return int(text.size());
}

// Text as the messages give it out, and as the editor takes it in.
std::string WireText(const EditState& s, QString text) {
  if (s.text != nullptr) text.replace(u'\n', QStringLiteral("\r\n"));
  return Cp932Text(text);
}
QString EditorText(const EditState& s, QString text) {
  if (s.text == nullptr) return text;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.remove(u'\r');
  return text;
}

void SetText(EditState& s, const QString& text) {
  s.updating = true;
  if (s.line != nullptr) s.line->setText(text);
  else s.text->setPlainText(text);
  s.accepted = text;
  s.updating = false;
}

void Selection(const EditState& s, int* start, int* end) {
  if (s.line != nullptr) {
    if (s.line->hasSelectedText()) {
      *start = s.line->selectionStart();
      *end = *start + int(s.line->selectedText().size());
    } else {
      *start = *end = s.line->cursorPosition();
    }
  } else {
    QTextCursor c = s.text->textCursor();
    *start = c.selectionStart();
    *end = c.selectionEnd();
  }
}

void Select(EditState& s, int start, int end) {
  int length = int(Text(s).size());
  start = std::clamp(start, 0, length);
  end = std::clamp(end, 0, length);
  if (s.line != nullptr) {
    s.line->setSelection(start, end - start);
  } else {
    QTextCursor c = s.text->textCursor();
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    s.text->setTextCursor(c);
  }
}

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }

// What the styles make of typed or replacing text.
QString Filtered(HWND hwnd, const EditState& s, const QString& text) {
  DWORD style = StyleOf(hwnd);
  QString out;
  for (QChar c : EditorText(s, text)) {
    if ((style & ES_NUMBER) && !c.isDigit()) continue;
    if (!(style & ES_MULTILINE) && (c == '\r' || c == '\n')) continue;
    out += c;
  }
  if (style & ES_UPPERCASE) out = out.toUpper();
  if (style & ES_LOWERCASE) out = out.toLower();
  return out;
}

// Replaces the selection with as much of `insert` as fits the limit; false when none of a
// non-empty text fitted.
bool ReplaceSelection(HWND hwnd, EditState& s, QString insert) {
  insert = Filtered(hwnd, s, insert);
  int start, end;
  Selection(s, &start, &end);
  QString text = Text(s);
  int room = s.limit - (WireOffset(s, text, int(text.size())) - (WireOffset(s, text, end) - WireOffset(s, text, start)));
  QString fitting;
  int used = 0;
  for (QChar c : insert) {
    int bytes = WireBytes(s, c);
    if (used + bytes > room) break;
    used += bytes;
    fitting += c;
  }
  bool truncated = fitting.size() < insert.size();
  s.undo = text;
  QString next = text.left(start) + fitting + text.mid(end);
  SetText(s, next);
  Select(s, start + int(fitting.size()), start + int(fitting.size()));
  s.modified = true;
  if (truncated) NotifyParent(hwnd, EN_MAXTEXT);
  if (!fitting.isEmpty() || start != end) {
    NotifyParent(hwnd, EN_UPDATE);
    NotifyParent(hwnd, EN_CHANGE);
  }
  return !truncated || !fitting.isEmpty();
}

// A change the user made in the Qt editor: kept if it fits the limit, else undone.
void UserEdited(HWND hwnd) {
  auto it = States().find(hwnd);
  if (it == States().end() || it->second.updating) return;
  EditState& s = it->second;
  QString text = Text(s);
  if (WireOffset(s, text, int(text.size())) > s.limit) {
    SetText(s, s.accepted);
    NotifyParent(hwnd, EN_MAXTEXT);
    return;
  }
  s.undo = s.accepted;
  s.accepted = text;
  s.modified = true;
  NotifyParent(hwnd, EN_UPDATE);
  NotifyParent(hwnd, EN_CHANGE);
}

QWidget* MakeEditWidget(HWND hwnd, QWidget* parent) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  DWORD style = window ? window->style : 0;
  EditState& s = States()[hwnd];
  QWidget* widget;
  const bool bordered = (window && (window->exStyle & WS_EX_CLIENTEDGE)) || (style & WS_BORDER);
  if (style & ES_MULTILINE) {
    s.text = new QPlainTextEdit(parent);
    if (!bordered) s.text->setFrameShape(QFrame::NoFrame);
    s.text->setReadOnly(style & ES_READONLY);
    s.text->setLineWrapMode((style & (WS_HSCROLL | ES_AUTOHSCROLL)) ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
    QObject::connect(s.text, &QPlainTextEdit::textChanged, [hwnd] { UserEdited(hwnd); });
    // The bars its style asks for, shown whether or not the text fits, until ShowScrollBar hides them.
    s.text->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    s.text->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (window) window->ownScrollArea = s.text;
    widget = s.text;
  } else {
    s.line = new QLineEdit(parent);
    s.line->setReadOnly(style & ES_READONLY);
    s.line->setFrame(bordered);
    if (style & ES_PASSWORD) s.line->setEchoMode(QLineEdit::Password);
    Qt::Alignment align = Qt::AlignLeft;
    if (style & ES_CENTER) align = Qt::AlignHCenter;
    if (style & ES_RIGHT) align = Qt::AlignRight;
    s.line->setAlignment(align | Qt::AlignVCenter);
    QObject::connect(s.line, &QLineEdit::textEdited, [hwnd] { UserEdited(hwnd); });
    widget = s.line;
  }
  AdoptControlWidget(hwnd, widget, (style & ES_MULTILINE) && (style & ES_WANTRETURN), true);
  return widget;
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto found = States().find(hwnd);
  if (found == States().end()) return DefWindowProcA(hwnd, message, wParam, lParam);
  EditState& s = found->second;
  DWORD style = StyleOf(hwnd);
  switch (message) {
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      if (create->lpszName != nullptr) SetText(s, EditorText(s, QtText(create->lpszName)));
      return TRUE;
    }
    case WM_NCDESTROY:
      States().erase(hwnd);
      return 0;
    case WM_PAINT:
    case WM_ERASEBKGND:
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_SETTEXT:
      SetText(s, EditorText(s, QtText(lParam != 0 ? reinterpret_cast<const char*>(lParam) : "")));
      s.modified = false;
      if (!(style & ES_MULTILINE)) {
        NotifyParent(hwnd, EN_UPDATE);
        NotifyParent(hwnd, EN_CHANGE);
      }
      return TRUE;
    case WM_GETTEXT:
      return CopyOut(WireText(s, Text(s)), reinterpret_cast<char*>(lParam), size_t(wParam));
    case WM_GETTEXTLENGTH:
      return LRESULT(WireText(s, Text(s)).size());
    case WM_SETFONT: {
      QWidget* widget = s.line != nullptr ? static_cast<QWidget*>(s.line) : s.text;
      widget->setFont(QtFontOf(HFONT(wParam)));
      return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    case EM_GETSEL: {
      int start, end;
      Selection(s, &start, &end);
      QString text = Text(s);
      DWORD a = DWORD(WireOffset(s, text, start)), b = DWORD(WireOffset(s, text, end));
      if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = a;
      if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = b;
      return MAKELRESULT(std::min<DWORD>(a, 0xFFFF), std::min<DWORD>(b, 0xFFFF));
    }
    case EM_SETSEL: {
      QString text = Text(s);
      int start = int(LONG(wParam)), end = int(LONG(lParam));
      if (start == -1) {
        int caret, ignored;
        Selection(s, &ignored, &caret);
        Select(s, caret, caret);
        return TRUE;
      }
      if (end == -1) end = INT32_MAX;
      if (start > end) std::swap(start, end);
      Select(s, WirePosition(s, text, start), WirePosition(s, text, end));
      return TRUE;
    }
    case EM_REPLACESEL:
      ReplaceSelection(hwnd, s, QtText(lParam != 0 ? reinterpret_cast<const char*>(lParam) : ""));
      return 0;
    case EM_LIMITTEXT:
      s.limit = wParam == 0 ? kDefaultLimit : int(std::min<WPARAM>(wParam, kDefaultLimit));
      return 0;
    case EM_GETLIMITTEXT:
      return s.limit;
    case EM_SETREADONLY:
      if (s.line != nullptr) s.line->setReadOnly(wParam != 0);
      else s.text->setReadOnly(wParam != 0);
      SetWindowLongA(hwnd, GWL_STYLE, LONG(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
      return TRUE;
    case EM_GETMODIFY:
      return s.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      s.modified = wParam != 0;
      return 0;
    case EM_SETPASSWORDCHAR:
      if (s.line != nullptr) s.line->setEchoMode(wParam != 0 ? QLineEdit::Password : QLineEdit::Normal);
      return 0;
    case EM_CANUNDO:
      return s.undo != Text(s) ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO: {
      QString previous = s.undo;
      s.undo = Text(s);
      SetText(s, previous);
      NotifyParent(hwnd, EN_CHANGE);
      return TRUE;
    }
    case EM_EMPTYUNDOBUFFER:
      s.undo = Text(s);
      return 0;
    case EM_GETLINECOUNT:
      return s.text != nullptr ? s.text->document()->blockCount() : 1;
    case EM_LINESCROLL: {
      // The bar of a plain text editor counts lines; it stops at either end.
      if (s.text == nullptr) return FALSE;
      QScrollBar* bar = s.text->verticalScrollBar();
      bar->setValue(bar->value() + int(LONG(lParam)));
      return TRUE;
    }
    case EM_GETFIRSTVISIBLELINE:
      return s.text != nullptr ? s.text->verticalScrollBar()->value() : 0;
    case EM_LINEINDEX: {
      if (s.line != nullptr) return int(LONG(wParam)) <= 0 ? 0 : -1;
      int line = int(LONG(wParam));
      if (line == -1) line = s.text->textCursor().blockNumber();
      QTextBlock block = s.text->document()->findBlockByNumber(line);
      if (!block.isValid()) return -1;
      return WireOffset(s, Text(s), block.position());
    }
    case EM_LINEFROMCHAR: {
      if (s.line != nullptr) return 0;
      int position = int(LONG(wParam)) < 0 ? s.text->textCursor().position()
                                            : WirePosition(s, Text(s), int(wParam));
      return s.text->document()->findBlock(position).blockNumber();
    }
    case EM_LINELENGTH: {
      if (s.line != nullptr) return LRESULT(Cp932Text(Text(s)).size());
      QTextBlock block = s.text->document()->findBlock(WirePosition(s, Text(s), int(wParam)));
      return LRESULT(Cp932Text(block.text()).size());
    }
    case EM_GETLINE: {
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (buffer == nullptr) return 0;
      WORD size;
      std::memcpy(&size, buffer, sizeof size);
      QString line = s.line != nullptr ? Text(s)
                                       : s.text->document()->findBlockByNumber(int(wParam)).text();
      std::string bytes = Cp932Text(line);
      size_t n = std::min<size_t>(bytes.size(), size);
      std::memcpy(buffer, bytes.data(), n);  // not terminated, as the message is defined
      return LRESULT(n);
    }
    case WM_KEYDOWN:
    case WM_KEYUP: {
      // Moving and editing keys are the Qt editor's; characters come as WM_CHAR.
      bool control = GetKeyState(VK_CONTROL) < 0;
      bool editing = wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_UP || wParam == VK_DOWN ||
                     wParam == VK_HOME || wParam == VK_END || wParam == VK_PRIOR || wParam == VK_NEXT ||
                     wParam == VK_DELETE || wParam == VK_INSERT || (control && wParam >= 'A' && wParam <= 'Z');
      if (!editing) return 0;
      QWidget* widget = s.line != nullptr ? static_cast<QWidget*>(s.line) : s.text;
      HandKeyToQt(widget, UINT(wParam), message == WM_KEYDOWN);
      return 0;
    }
    case WM_CHAR: {
      if (style & ES_READONLY) return 0;
      auto c = static_cast<unsigned char>(wParam);
      if (s.leadByte != 0) {
        std::string pair{s.leadByte, char(c)};
        s.leadByte = 0;
        ReplaceSelection(hwnd, s, QtText(pair));
        return 0;
      }
      if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
        s.leadByte = char(c);
        return 0;
      }
      if (c == '\b') {
        int start, end;
        Selection(s, &start, &end);
        if (start == end && start > 0) Select(s, start - 1, end);
        ReplaceSelection(hwnd, s, QString());
        return 0;
      }
      if ((c == '\r' || c == '\n') && (style & ES_MULTILINE)) {
        ReplaceSelection(hwnd, s, QStringLiteral("\n"));
        return 0;
      }
      if (c < 0x20) return 0;
      ReplaceSelection(hwnd, s, QtText(std::string(1, char(c))));
      return 0;
    }
    case WM_CLEAR:
      ReplaceSelection(hwnd, s, QString());
      return 0;
    case WM_COPY:
    case WM_CUT: {
      int start, end;
      Selection(s, &start, &end);
      if (start == end || (style & ES_PASSWORD)) return 0;
      std::string bytes = WireText(s, Text(s).mid(start, end - start));
      if (OpenClipboard(hwnd)) {
        EmptyClipboard();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
        if (char* data = static_cast<char*>(GlobalLock(block))) {
          std::memcpy(data, bytes.c_str(), bytes.size() + 1);
          GlobalUnlock(block);
          SetClipboardData(CF_TEXT, block);
        }
        CloseClipboard();
      }
      if (message == WM_CUT && !(style & ES_READONLY)) ReplaceSelection(hwnd, s, QString());
      return 0;
    }
    case WM_PASTE: {
      if ((style & ES_READONLY) || !OpenClipboard(hwnd)) return 0;
      std::string bytes;
      if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const char* data = static_cast<const char*>(GlobalLock(block))) {
          bytes.assign(data, strnlen(data, GlobalSize(block)));
          GlobalUnlock(block);
        }
      }
      CloseClipboard();
      if (!bytes.empty()) ReplaceSelection(hwnd, s, QtText(bytes));
      return 0;
    }
    case WM_SETFOCUS:
      NotifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      return 0;
    case WM_GETDLGCODE: {
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS |
             MultilineEditKeys(style, reinterpret_cast<const MSG*>(lParam));
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterEditClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = EditProc;
  wc.lpszClassName = "Edit";
  RegisterBuiltInClass(wc, MakeEditWidget);
}
