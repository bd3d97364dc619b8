// The "RICHEDIT" class: its Qt editor, the procedure's handling of input, focus, scrolling,
// painting and notifications. The text, format, stream and print messages have files of their
// own.
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

#include "platform/ui/control_states.h"
#include "platform/ui/control_support.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/rich_edit_state.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/standard_control_classes.h"
#include "platform/ui/ui.h"
#include "platform/ui/window.h"
#include "platform/ui/window_widget.h"

namespace {

// The map is made on first use and left undeleted, so a window torn down while the program exits
// still finds its state.
ControlStates<RichEditState>& States() {
  static auto* states = new ControlStates<RichEditState>;
  return *states;
}

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

// Web addresses as the rich edit finds them when it detects them itself.
const QRegularExpression& UrlPattern() {
  // Compiled once and shared by later calls. A match runs up to the next white space or
  // ideographic space (U+3000), so punctuation that touches an address belongs to the link.
  static const QRegularExpression pattern(
      QStringLiteral(R"((?:https?|ftp|file|mailto|news|telnet|gopher|wais|prospero):[^\s\x{3000}]+|www\.[^\s\x{3000}]+)"),
      QRegularExpression::CaseInsensitiveOption);
  return pattern;
}

// Finds the web addresses and shows them as links (blue, underlined) without changing the
// text's formats.
void FindLinks(RichEditState& s) {
  // The match offsets serve directly as document positions, so Text() has to hold one character
  // for each position of the document.
  std::vector<std::pair<int, int>> links;
  // With detection off the list stays empty, and the comparison below then clears marks left from
  // before.
  if (s.autoUrl) {
    auto matches = UrlPattern().globalMatch(Positions(s).Text());
    while (matches.hasNext()) {
      QRegularExpressionMatch m = matches.next();
      links.emplace_back(int(m.capturedStart()), int(m.capturedEnd()));
    }
  }
  // Most edits leave the links where they were; returning here spares the editor a new set of
  // selections and a repaint.
  if (links == s.links) return;
  s.links = links;
  QList<QTextEdit::ExtraSelection> marks;
  for (auto [from, to] : links) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(s.editor->document());
    mark.cursor.setPosition(from);
    mark.cursor.setPosition(to, QTextCursor::KeepAnchor);
    mark.format.setForeground(QColor(0, 0, 255));
    mark.format.setFontUnderline(true);
    marks.append(mark);
  }
  // Showing them marks the layout dirty, which is no change of the text.
  s.markingLinks = true;
  // The contentsChange handler of WatchDocument can run inside this call; the flag makes it return
  // before it drops the cached positions and records a change that Flush would report.
  s.editor->setExtraSelections(marks);
  s.markingLinks = false;
}

// Sends what the last message changed: EN_UPDATE and EN_CHANGE, then EN_SELCHANGE.
void Flush(const std::shared_ptr<RichEditState>& state) {
  RichEditState& s = *state;
  // Cleared first, so that a change made while the parent handles the notifications below can
  // queue a flush of its own.
  s.flushQueued = false;
  if (!IsWindow(s.hwnd)) return;
  if (s.changed) {
    // Cleared before the parent hears of it: an edit made in its EN_UPDATE or EN_CHANGE handler
    // sets the flag again and gets its own report.
    s.changed = false;
    FindLinks(s);
    if (s.eventMask & ENM_UPDATE) NotifyParent(s.hwnd, EN_UPDATE);
    // The parent may destroy the control in its handler, so the window is tested again after each
    // notification. The state itself lives on through the caller's shared_ptr.
    if (!IsWindow(s.hwnd)) return;
    if (s.eventMask & ENM_CHANGE) NotifyParent(s.hwnd, EN_CHANGE);
    if (!IsWindow(s.hwnd)) return;
  }
  // The selection is compared with the one last reported, so calling Flush when nothing moved
  // sends nothing, and several caret moves in one message give one EN_SELCHANGE.
  CHARRANGE now = Selection(s);
  if (now.cpMin != s.reported.cpMin || now.cpMax != s.reported.cpMax) {
    s.reported = now;
    if (s.eventMask & ENM_SELCHANGE) {
      SELCHANGE change{};
      change.chrg = now;
      // From 4 to 4 is SEL_EMPTY, 4 to 5 is SEL_TEXT, and 4 to 8 is SEL_TEXT with SEL_MULTICHAR.
      change.seltyp = now.cpMin == now.cpMax ? SEL_EMPTY : WORD(SEL_TEXT | (now.cpMax - now.cpMin > 1 ? SEL_MULTICHAR : 0));
      SendNotify(s.hwnd, change.nmhdr, EN_SELCHANGE);
    }
  }
}

// A change Qt made outside any message (a drag, a timer) is told once Qt is done with it.
void ChangedOutsideMessages(const std::shared_ptr<RichEditState>& state) {
  // Inside a message the outermost Depth in RichEditProc flushes at its end. Outside one, the
  // first signal queues the flush and those that follow before it runs share it.
  if (state->depth > 0 || state->flushQueued) return;
  state->flushQueued = true;
  std::weak_ptr<RichEditState> weak = state;
  // The editor is the context object, so Qt drops the queued call if the widget goes first; the
  // weak pointer covers a state that has gone.
  QMetaObject::invokeMethod(
      state->editor, [weak] {
        if (std::shared_ptr<RichEditState> s = weak.lock()) Flush(s);
      },
      Qt::QueuedConnection);
}

// The connection belongs to the document current at this moment, so this must be called again
// whenever the editor gets another one, as ReplaceDocument does. Qt emits contentsChange for
// formatting as well as for text, so a format change also counts as a change.
void WatchDocument(const std::shared_ptr<RichEditState>& state) {
  std::weak_ptr<RichEditState> weak = state;
  QObject::connect(state->editor->document(), &QTextDocument::contentsChange, state->editor, [weak](int, int, int) {
    std::shared_ptr<RichEditState> s = weak.lock();
    if (!s || s->markingLinks) return;
    // The cached byte positions and the print layout describe the text before this edit; both are
    // dropped here and have to be worked out again when next needed.
    s->positions.reset();
    s->print = PrintLayout{};
    s->changed = true;
    ChangedOutsideMessages(s);
  });
}

// Mirrors one of the editor's bars into the window's scroll state, and turns what a person
// does to it into WM_HSCROLL or WM_VSCROLL for the procedure, which may refuse it.
void WatchBar(HWND hwnd, int bar, QScrollBar* q) {
  // The window is looked up at each call, since the bar can still signal when the window object is
  // gone.
  auto mirror = [hwnd, bar, q] {
    std::shared_ptr<Window> w = FindWindowObject(hwnd);
    if (!w) return;
    Window::ScrollBar& s = w->scroll[bar];
    s.minimum = q->minimum();
    s.page = UINT(q->pageStep());
    // Qt's maximum is the last position, while a Windows range also includes the page. A bar from
    // 0 to 300 with a page of 100 is stored as maximum 399, and 399 - 100 + 1 gives back 300 as
    // the last position.
    s.maximum = q->maximum() + q->pageStep() - 1;
    s.position = q->value();
  };
  QObject::connect(q, &QAbstractSlider::rangeChanged, q, mirror);
  QObject::connect(q, &QAbstractSlider::valueChanged, q, mirror);
  QObject::connect(q, &QAbstractSlider::actionTriggered, q, [hwnd, bar, q](int action) {
    std::shared_ptr<RichEditState> s = States().Find(hwnd);
    // While a scroll message is being handled, the bar's own actions are part of it; without this
    // test Scroll's triggerAction would send a second message.
    if (!s || s->scrollFromBar) return;
    WORD code;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
      case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
      case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
      case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
      case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
      case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
      case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
      default: return;
    }
    // Qt emits actionTriggered when sliderPosition already holds the new place but value still
    // holds the old one. That gap lets the message be answered before the text moves.
    int before = q->value();
    s->scrollFromBar = true;
    s->scrollAccepted = false;
    // The message goes through the window's procedure, so a program that subclassed the control
    // sees it first and may keep it.
    SendMessageA(hwnd, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, q->sliderPosition()), 0);
    s->scrollFromBar = false;
    // The flag is set when the message reaches Scroll. If the program kept the message, the slider
    // goes back and Qt has no new position to apply.
    if (!s->scrollAccepted) q->setSliderPosition(before);
  });
}

// The default processing of a scroll message: one from the editor's own bar goes ahead, one
// sent by code moves the bar.
void Scroll(RichEditState& s, bool vertical, WPARAM wParam) {
  if (s.scrollFromBar) {
    // Nothing is moved here: Qt carries the new slider position into the value once the bar's
    // signal handler returns.
    s.scrollAccepted = true;
    if (s.eventMask & ENM_SCROLL) NotifyParent(s.hwnd, vertical ? EN_VSCROLL : EN_HSCROLL);
    return;
  }
  // A scroll sent by code moves the bar directly and sends no EN_HSCROLL or EN_VSCROLL, which
  // report the user's scrolling.
  QScrollBar* q = vertical ? s.editor->verticalScrollBar() : s.editor->horizontalScrollBar();
  s.scrollFromBar = true;  // what the bar does now is this message's, not a new one
  switch (LOWORD(wParam)) {
    case SB_LINEUP: q->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case SB_LINEDOWN: q->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case SB_PAGEUP: q->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case SB_PAGEDOWN: q->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case SB_TOP: q->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case SB_BOTTOM: q->triggerAction(QAbstractSlider::SliderToMaximum); break;
    case SB_THUMBPOSITION:
    // The position is the high word of wParam, and setValue keeps it within the bar's range.
    case SB_THUMBTRACK: q->setValue(HIWORD(wParam)); break;
    default: break;
  }
  s.scrollFromBar = false;
}

// Brings the Qt editor in line with the window style. It runs at creation and again when
// EM_SETREADONLY changes the style, so it has to give the same result when repeated.
void ApplyStyle(RichEditState& s, DWORD style) {
  RichTextEdit* e = s.editor;
  e->setReadOnly((style & ES_READONLY) != 0);
  // setReadOnly sets interaction flags of its own, so these come after it. They add selection by
  // keyboard, which Qt leaves out for a read-only editor.
  e->setTextInteractionFlags((style & ES_READONLY) ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                                    : Qt::TextEditorInteraction);
  // Without the scroll style the bar stays hidden even if the text overflows; with
  // ES_DISABLENOSCROLL it stays visible even if the text fits.
  auto policy = [style](DWORD bar) {
    if (!(style & bar)) return Qt::ScrollBarAlwaysOff;
    return (style & ES_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
  };
  e->setVerticalScrollBarPolicy(policy(WS_VSCROLL));
  e->setHorizontalScrollBarPolicy(policy(WS_HSCROLL));
  // Once EM_SETTARGETDEVICE has chosen the wrapping, a later style change such as EM_SETREADONLY
  // must not undo it.
  if (s.wrapChosen) return;
  // A multi-line control with WS_VSCROLL alone wraps at the window; adding WS_HSCROLL or
  // ES_AUTOHSCROLL lets its lines run on.
  bool wraps = (style & ES_MULTILINE) && !(style & (WS_HSCROLL | ES_AUTOHSCROLL));
  e->setLineWrapMode(wraps ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

// A document as the control shows it: the tab stops every half inch, a narrow margin.
void PrepareDocument(QTextDocument* document) {
  // These settings belong to the document, not the editor, so each new document needs them. 720
  // twips are half an inch, 48 pixels at 96 dots per inch.
  QTextOption option = document->defaultTextOption();
  option.setTabStopDistance(TwipsToPixels(720, 96));
  document->setDefaultTextOption(option);
  document->setDocumentMargin(1);
  document->setUndoRedoEnabled(true);
}

QWidget* MakeRichEditWidget(HWND hwnd, QWidget* parent) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  // No message has arrived yet, so WM_NCCREATE is named by hand to get the state made;
  // RichEditProc then finds it when the real one comes.
  std::shared_ptr<RichEditState> s = States().For(hwnd, WM_NCCREATE);
  s->hwnd = hwnd;
  s->editor = new RichTextEdit(hwnd, parent);
  RichTextEdit* e = s->editor;
  // Qt's own paste and drop are held to plain text; formatted text comes in by the control's
  // messages.
  e->setAcceptRichText(false);
  e->setContextMenuPolicy(Qt::NoContextMenu);
  e->setTabChangesFocus(false);
  DWORD style = window ? window->style : 0;
  bool framed = (style & WS_BORDER) || (window && (window->exStyle & WS_EX_CLIENTEDGE));
  e->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame);
  PrepareDocument(e->document());
  ApplyStyle(*s, style);
  e->setCurrentCharFormat(ToQtFormat(s->defaultFormat));
  // Connected after the document is prepared and styled, so those steps are not recorded as
  // changes of the text.
  WatchDocument(s);
  std::weak_ptr<RichEditState> weak = s;
  // Both signals below may fire for one movement. That does no harm, since the flush is queued
  // once and compares the selection with the last one reported.
  auto moved = [weak] {
    if (std::shared_ptr<RichEditState> state = weak.lock()) ChangedOutsideMessages(state);
  };
  QObject::connect(e, &QTextEdit::cursorPositionChanged, e, moved);
  QObject::connect(e, &QTextEdit::selectionChanged, e, moved);
  WatchBar(hwnd, SB_VERT, e->verticalScrollBar());
  WatchBar(hwnd, SB_HORZ, e->horizontalScrollBar());
  AdoptControlWidget(hwnd, e, (style & ES_MULTILINE) && (style & ES_WANTRETURN), true);
  e->setFont(ToQtFormat(s->defaultFormat).font());
  return e;
}

// Characters typed: code page 932 bytes, a double-byte character in two messages.
void Typed(RichEditState& s, unsigned char c) {
  DWORD style = StyleOf(s.hwnd);
  if (style & ES_READONLY) return;
  QString text;
  // The second byte is taken before any other test, because it may itself lie in the lead-byte
  // range: 0x82 0x82 is one character, not two lead bytes.
  if (s.leadByte != 0) {
    std::string pair{s.leadByte, char(c)};
    s.leadByte = 0;
    text = QtText(pair);
  } else if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
    // Nothing is inserted until the other half comes. For 0x82 0xA0 the first message stops here
    // and the second inserts one character.
    s.leadByte = char(c);
    return;
  } else if (c == '\b') {
    QTextCursor cursor = s.editor->textCursor();
    // With no selection the character before the caret is selected and removed. At the start of
    // the text the cursor cannot move, so nothing is removed.
    if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    s.editor->setTextCursor(cursor);
    return;
  } else if (c == '\r' || c == '\n') {
    if (!(style & ES_MULTILINE)) return;
    // The separator stands for a new paragraph through the limit check and becomes insertBlock
    // below.
    text = QChar(QChar::ParagraphSeparator);
  } else if (c == '\t' || c >= 0x20) {
    text = QtText(std::string(1, char(c)));
  } else {
    // Other control codes are dropped, such as 0x03 for Ctrl+C, whose work is done in Key.
    return;
  }
  QTextCursor cursor = s.editor->textCursor();
  // The reference is good only until the text changes, since the contentsChange handler resets the
  // cached positions; all its uses come before the insertion.
  const TextPositions& positions = Positions(s);
  LONG replaced = positions.ByteOf(cursor.selectionEnd()) - positions.ByteOf(cursor.selectionStart());
  LONG added = LONG(Cp932OfRange(text, 0, int(text.size())).size());
  // The limit counts bytes, and the selection about to be replaced is taken off. With limit 10 and
  // length 9, a double-byte character makes 11 and is refused; with one single-byte character
  // selected it makes 9 - 1 + 2 = 10 and goes in.
  if (positions.Length() - replaced + added > s.limit) {
    NotifyParent(s.hwnd, EN_MAXTEXT);
    return;
  }
  if (text == QChar(QChar::ParagraphSeparator)) cursor.insertBlock();
  else cursor.insertText(text);
  // textCursor() returns a copy, so the caret moves only when the cursor is handed back.
  s.editor->setTextCursor(cursor);
  s.editor->ensureCursorVisible();
}

// Keys: moving keys are Qt's editor's; the editing shortcuts become the clipboard and undo
// messages, so that the layer's clipboard is used.
void Key(RichEditState& s, WPARAM key, bool down) {
  bool control = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
  // Every Ctrl+letter ends here, also those without a case below, so Qt's built-in shortcuts do
  // not act on them.
  if (down && control && key >= 'A' && key <= 'Z') {
    switch (key) {
      case 'C': SendMessageA(s.hwnd, WM_COPY, 0, 0); break;
      case 'X': SendMessageA(s.hwnd, WM_CUT, 0, 0); break;
      case 'V': SendMessageA(s.hwnd, WM_PASTE, 0, 0); break;
      case 'Z': SendMessageA(s.hwnd, EM_UNDO, 0, 0); break;
      case 'Y': SendMessageA(s.hwnd, EM_REDO, 0, 0); break;
      case 'A': Select(s, 0, -1); break;
      default: break;
    }
    return;
  }
  // Ctrl+Insert copies and Shift+Insert pastes; with both held, Ctrl wins.
  if (down && key == VK_INSERT && (control || shift)) {
    SendMessageA(s.hwnd, control ? WM_COPY : WM_PASTE, 0, 0);
    return;
  }
  if (down && key == VK_DELETE && shift) {
    SendMessageA(s.hwnd, WM_CUT, 0, 0);
    return;
  }
  if (!down) return;
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
      s.editor->HandKey(UINT(key));
      break;
    case VK_DELETE:
      // Delete changes the text, so the style is checked first. Backspace is not handled here: it
      // arrives as WM_CHAR and Typed removes the character.
      if (!(StyleOf(s.hwnd) & ES_READONLY)) s.editor->HandKey(UINT(key));
      break;
    default:
      break;
  }
}

// The link under a mouse message's point, as document positions; none when there is none.
std::optional<std::pair<int, int>> LinkAt(RichEditState& s, LPARAM lParam) {
  if (s.links.empty()) return std::nullopt;
  QPoint client(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  // Messages count from the editor's corner, while Qt's hit test counts from the viewport, which
  // lies inside the frame and margins.
  QPoint inViewport = s.editor->viewport()->mapFrom(s.editor, client);
  int position = s.editor->cursorForPosition(inViewport).position();
  for (const auto& link : s.links) {
    // The end is exclusive: a link from 5 to 9 is hit at positions 5 to 8.
    if (position >= link.first && position < link.second) return link;
  }
  return std::nullopt;
}

// EN_MSGFILTER and EN_LINK: true when the parent took the message.
bool ParentTakes(RichEditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  // Asked before the control acts on the input. When it returns true the caller answers 0 and does
  // nothing more with the message.
  bool key = message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR;
  if ((key && (s.eventMask & ENM_KEYEVENTS)) || (IsMouseMessage(message) && (s.eventMask & ENM_MOUSEEVENTS))) {
    MSGFILTER filter{};
    filter.msg = message;
    filter.wParam = wParam;
    filter.lParam = lParam;
    if (SendNotify(s.hwnd, filter.nmhdr, EN_MSGFILTER) != 0) return true;
  }
  // The filter notification may have destroyed the window, hence IsWindow. The wheel is left out
  // because its message carries screen coordinates, which LinkAt would take for client ones.
  if (IsMouseMessage(message) && message != WM_MOUSEWHEEL && (s.eventMask & ENM_LINK) && IsWindow(s.hwnd)) {
    if (std::optional<std::pair<int, int>> link = LinkAt(s, lParam)) {
      const TextPositions& positions = Positions(s);
      ENLINK notice{};
      notice.msg = message;
      notice.wParam = wParam;
      notice.lParam = lParam;
      // Links are kept as document positions; the parent gets them as byte positions, like the
      // other ranges of this control.
      notice.chrg = {positions.ByteOf(link->first), positions.ByteOf(link->second)};
      if (SendNotify(s.hwnd, notice.nmhdr, EN_LINK) != 0) return true;
    }
  }
  return false;
}

LRESULT RichEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The state is made with the widget, before WM_NCCREATE.
  std::shared_ptr<RichEditState> state = message == WM_NCCREATE ? States().Find(hwnd) : States().For(hwnd, message);
  if (!state) return DefWindowProcA(hwnd, message, wParam, lParam);
  RichEditState& s = *state;
  // Returns before the depth counter starts, so no notification is sent from a window that is
  // being destroyed.
  if (message == WM_NCDESTROY) return DefWindowProcA(hwnd, message, wParam, lParam);
  // Counts messages nested in one another, so that only the outermost reports changes. Ctrl+X
  // sends WM_CUT from within WM_KEYDOWN, and the parent gets one report when WM_KEYDOWN ends. The
  // guard holds the state, which must outlive a window destroyed on the way.
  struct Depth {
    std::shared_ptr<RichEditState> state;
    explicit Depth(std::shared_ptr<RichEditState> st) : state(std::move(st)) { ++state->depth; }
    ~Depth() {
      // The depth is back at 0 before Flush runs, so a message the parent sends to the control
      // from its handler flushes its own changes.
      if (--state->depth == 0) Flush(state);
    }
  } depth(state);

  // The text messages get the first look; an empty answer means the message is not theirs and goes
  // on to the switch.
  if (std::optional<LRESULT> answer = TextMessage(s, message, wParam, lParam)) return *answer;
  switch (message) {
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      if (create->lpszName != nullptr && *create->lpszName != '\0') {
        ReplaceDocument(s, PlainDocument(create->lpszName, s.defaultFormat));
      }
      return TRUE;
    }
    case WM_PAINT:
      // The text is drawn by QTextEdit after this message returns (see paintEvent), so here the
      // update region is merely marked as done.
      ValidateRect(hwnd, nullptr);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT: {
      std::shared_ptr<GdiFont> font = FindGdiObject<GdiFont>(HFONT(wParam));
      if (font) {
        CHARFORMATA format{};
        format.cbSize = sizeof format;
        format.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
        std::memcpy(format.szFaceName, font->font.lfFaceName, sizeof format.szFaceName);
        format.szFaceName[LF_FACESIZE - 1] = '\0';
        format.bPitchAndFamily = font->font.lfPitchAndFamily;
        format.bCharSet = font->font.lfCharSet;
        // A height in pixels at 96 dots per inch, as the fonts of this layer are made.
        LONG pixels = std::abs(font->font.lfHeight);
        // A height of -16 or 16 gives 16 * 1440 / 96 = 240 twips, which is 12 points; a height of
        // 0 takes the default format's height.
        format.yHeight = pixels > 0 ? pixels * 1440 / 96 : s.defaultFormat.height;
        format.dwEffects = (font->font.lfWeight >= 700 ? CFE_BOLD : 0) | (font->font.lfItalic ? CFE_ITALIC : 0) |
                           (font->font.lfUnderline ? CFE_UNDERLINE : 0) | (font->font.lfStrikeOut ? CFE_STRIKEOUT : 0);
        // The first message sets the format for text still to come, the second reformats the text
        // already there.
        SendMessageA(hwnd, EM_SETCHARFORMAT, SCF_DEFAULT, LPARAM(&format));
        SendMessageA(hwnd, EM_SETCHARFORMAT, SCF_ALL, LPARAM(&format));
      }
      return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    case WM_SETREDRAW:
      s.editor->setUpdatesEnabled(wParam != 0);
      if (wParam != 0) s.editor->viewport()->update();
      return 0;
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
             MultilineEditKeys(StyleOf(hwnd), reinterpret_cast<const MSG*>(lParam));
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (ParentTakes(s, message, wParam, lParam)) return 0;
      Key(s, wParam, message == WM_KEYDOWN);
      return 0;
    case WM_CHAR:
      if (ParentTakes(s, message, wParam, lParam)) return 0;
      Typed(s, static_cast<unsigned char>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE:
      if (ParentTakes(s, message, wParam, lParam)) return 0;
      // The focus is moved before the click is handed on, so the parent hears EN_SETFOCUS before
      // the caret moves.
      if (message == WM_LBUTTONDOWN && GetFocus() != hwnd) SetFocus(hwnd);
      s.editor->HandMouse(message, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_RBUTTONUP:
      if (ParentTakes(s, message, wParam, lParam)) return 0;
      return DefWindowProcA(hwnd, message, wParam, lParam);  // asks for a context menu
    case WM_MOUSEWHEEL:
      if (ParentTakes(s, message, wParam, lParam)) return 0;
      s.editor->HandMouse(message, wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      Scroll(s, message == WM_VSCROLL, wParam);
      return 0;
    case EM_SETREADONLY: {
      DWORD style = StyleOf(hwnd);
      // The style bit is what Typed and Key look at; ApplyStyle then passes the same state on to
      // Qt.
      style = wParam ? (style | ES_READONLY) : (style & ~ES_READONLY);
      SetWindowLongA(hwnd, GWL_STYLE, LONG(style));
      ApplyStyle(s, style);
      return TRUE;
    }
    case EM_GETEVENTMASK:
      return LRESULT(s.eventMask);
    case EM_SETEVENTMASK: {
      DWORD previous = s.eventMask;
      s.eventMask = DWORD(lParam);
      return LRESULT(previous);
    }
    case EM_AUTOURLDETECT:
      s.autoUrl = wParam != 0;
      // Runs at once, so that links appear or vanish without waiting for the next edit.
      FindLinks(s);
      return 0;
    case EM_SETOPTIONS: {
      DWORD options = DWORD(lParam);
      switch (wParam) {
        case ECOOP_SET: s.options = options; break;
        case ECOOP_OR: s.options |= options; break;
        case ECOOP_AND: s.options &= options; break;
        case ECOOP_XOR: s.options ^= options; break;
        default: break;
      }
      // Read-only is kept in the window style as well, so it is set through its own message rather
      // than here.
      SendMessageA(hwnd, EM_SETREADONLY, (s.options & ECO_READONLY) ? TRUE : FALSE, 0);
      s.hideSelection = !(s.options & ECO_NOHIDESEL);
      return LRESULT(s.options);
    }
    case EM_GETOPTIONS:
      return LRESULT(s.options | ((StyleOf(hwnd) & ES_READONLY) ? ECO_READONLY : 0));
    case EM_HIDESELECTION:
      s.hideSelection = wParam != 0;
      return 0;
    case EM_SETBKGNDCOLOR: {
      QPalette palette = s.editor->palette();
      COLORREF previous = RGB(palette.color(QPalette::Base).red(), palette.color(QPalette::Base).green(),
                              palette.color(QPalette::Base).blue());
      // A nonzero wParam asks for the system's window colour, and lParam is then ignored.
      COLORREF color = wParam != 0 ? GetSysColor(COLOR_WINDOW) : COLORREF(lParam);
      palette.setColor(QPalette::Base, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
      s.editor->setPalette(palette);
      return LRESULT(previous);
    }
    case EM_SETIMECOLOR:
      if (lParam == 0) return FALSE;
      std::memcpy(s.imeColors.data(), reinterpret_cast<const void*>(lParam), sizeof s.imeColors);
      return TRUE;
    case EM_GETIMECOLOR:
      if (lParam == 0) return FALSE;
      std::memcpy(reinterpret_cast<void*>(lParam), s.imeColors.data(), sizeof s.imeColors);
      return TRUE;
    case EM_SETTARGETDEVICE: {
      // No device and width 0: wrap at the window; width 1: do not wrap; else wrap at the
      // width (twips) as this screen shows it.
      LONG width = LONG(lParam);
      // From now on ApplyStyle leaves the wrapping alone.
      s.wrapChosen = true;
      if (width == 0) {
        s.editor->setLineWrapMode(QTextEdit::WidgetWidth);
      } else if (width == 1 && wParam == 0) {
        s.editor->setLineWrapMode(QTextEdit::NoWrap);
      } else {
        s.editor->setLineWrapMode(QTextEdit::FixedPixelWidth);
        // 7200 twips are five inches, 480 pixels at 96 dots per inch. The lower bound of 1 keeps a
        // tiny or negative width from reaching Qt.
        s.editor->setLineWrapColumnOrWidth(std::max(1, int(TwipsToPixels(width, 96))));
      }
      return TRUE;
    }
    case EM_SETRECT: {
      if (lParam == 0) {
        s.editor->SetFormatMargins(QMargins());
        return 0;
      }
      const RECT& r = *reinterpret_cast<const RECT*>(lParam);
      QSize size = s.editor->size();
      // The rectangle is kept as distances from the four edges, so it follows the control when
      // that is resized. In a control of 200 by 100, the rectangle 5, 5, 195, 90 gives margins 5,
      // 5, 5 and 10; EM_GETRECT turns them back.
      s.editor->SetFormatMargins(QMargins(std::max(0, int(r.left)), std::max(0, int(r.top)),
                                          std::max(0, size.width() - int(r.right)),
                                          std::max(0, size.height() - int(r.bottom))));
      return 0;
    }
    case EM_GETRECT: {
      if (lParam == 0) return 0;
      QMargins m = s.editor->FormatMargins();
      QSize size = s.editor->size();
      *reinterpret_cast<RECT*>(lParam) = RECT{m.left(), m.top(), size.width() - m.right(), size.height() - m.bottom()};
      return 0;
    }
    case EM_SCROLLCARET:
      s.editor->ensureCursorVisible();
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

// Takes ownership of the document and puts it in place of the current one, with the caret at the
// start and nothing to undo. The steps depend on their order: marks off, new document in, old one
// deleted, then watching again.
void ReplaceDocument(RichEditState& s, std::unique_ptr<QTextDocument> document) {
  std::shared_ptr<RichEditState> state = States().Find(s.hwnd);
  PrepareDocument(document.get());
  document->clearUndoRedoStacks();
  document->setModified(false);
  QTextDocument* old = s.editor->document();
  // Only a document whose parent is the editor, as set below, is deleted here. This is asked
  // before setDocument, because one with another owner may be gone afterwards.
  bool ours = old->parent() == s.editor;
  // The links shown hold cursors into the old document: they go with it.
  s.markingLinks = true;
  s.editor->setExtraSelections({});
  s.markingLinks = false;
  // If the old list stayed and the new text had links at the same positions, FindLinks would see
  // no difference and leave them unmarked.
  s.links.clear();
  document->setParent(s.editor);
  s.editor->setDocument(document.release());
  // Deleted only after the editor has let go of it; its contentsChange connection goes with it.
  if (ours) delete old;
  if (state) WatchDocument(state);
  // The swap itself happened before the new document was watched, so what the contentsChange
  // handler does is done here by hand.
  s.positions.reset();
  s.print = PrintLayout{};
  s.changed = true;
  QTextCursor start(s.editor->document());
  s.editor->setTextCursor(start);
  // An empty document has no characters to carry a format, so the editor is told which one the
  // first typed text takes.
  if (s.editor->document()->isEmpty()) s.editor->setCurrentCharFormat(ToQtFormat(s.defaultFormat));
}

RichTextEdit::RichTextEdit(HWND hwnd, QWidget* parent) : QTextEdit(parent), hwnd_(hwnd) {}

void RichTextEdit::paintEvent(QPaintEvent* e) {
  // The window's procedure gets WM_PAINT first, then Qt draws the text, whatever the procedure
  // answered.
  if (IsWindow(hwnd_)) SendMessageA(hwnd_, WM_PAINT, 0, 0);
  QTextEdit::paintEvent(e);
}

void RichTextEdit::mousePressEvent(QMouseEvent* e) {
  // Input makes two trips: Qt's event is posted as a message, and the procedure hands it back
  // through HandMouse. While that runs, handing_ sends events from Qt straight to QTextEdit
  // instead of posting them again.
  if (handing_) return QTextEdit::mousePressEvent(e);
  UINT message = WM_LBUTTONDOWN;
  if (e->button() == Qt::RightButton) message = WM_RBUTTONDOWN;
  if (e->button() == Qt::MiddleButton) message = WM_MBUTTONDOWN;
  PostMouseMessage(hwnd_, viewport(), e, message);
}

void RichTextEdit::mouseReleaseEvent(QMouseEvent* e) {
  if (handing_) return QTextEdit::mouseReleaseEvent(e);
  UINT message = WM_LBUTTONUP;
  if (e->button() == Qt::RightButton) message = WM_RBUTTONUP;
  if (e->button() == Qt::MiddleButton) message = WM_MBUTTONUP;
  PostMouseMessage(hwnd_, viewport(), e, message);
}

void RichTextEdit::mouseDoubleClickEvent(QMouseEvent* e) {
  if (handing_) return QTextEdit::mouseDoubleClickEvent(e);
  PostMouseMessage(hwnd_, viewport(), e, e->button() == Qt::LeftButton ? WM_LBUTTONDBLCLK : WM_RBUTTONDOWN);
}

void RichTextEdit::mouseMoveEvent(QMouseEvent* e) {
  if (handing_) return QTextEdit::mouseMoveEvent(e);
  PostMouseMessage(hwnd_, viewport(), e, WM_MOUSEMOVE);
}

void RichTextEdit::wheelEvent(QWheelEvent* e) {
  if (handing_) return QTextEdit::wheelEvent(e);
  PostWheelMessage(hwnd_, viewport(), e);
}

// Accepted so that Qt does not offer it to the parent widget; the context menu is asked for by the
// default processing of WM_RBUTTONUP.
void RichTextEdit::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }

void RichTextEdit::HandKey(UINT virtualKey) {
  int key = QtKeyOfVirtualKey(virtualKey);
  if (key == 0) return;
  Qt::KeyboardModifiers modifiers;
  // WM_KEYDOWN does not carry the modifiers, so they are read from the key state; with them Shift
  // extends the selection and Ctrl moves by words.
  if (GetKeyState(VK_SHIFT) < 0) modifiers |= Qt::ShiftModifier;
  if (GetKeyState(VK_CONTROL) < 0) modifiers |= Qt::ControlModifier;
  QKeyEvent event(QEvent::KeyPress, key, modifiers);
  QTextEdit::keyPressEvent(&event);
}

// Replays a mouse message as a Qt event on the base class, which does the selecting and scrolling.
// `at` is in client coordinates except for the wheel, where it is a screen point.
void RichTextEdit::HandMouse(UINT message, WPARAM keys, POINT at) {
  QPoint client(at.x, at.y);
  QPoint point = viewport()->mapFrom(this, client);
  Qt::MouseButtons held;
  if (keys & MK_LBUTTON) held |= Qt::LeftButton;
  if (keys & MK_RBUTTON) held |= Qt::RightButton;
  if (keys & MK_MBUTTON) held |= Qt::MiddleButton;
  Qt::KeyboardModifiers modifiers;
  if (keys & MK_SHIFT) modifiers |= Qt::ShiftModifier;
  if (keys & MK_CONTROL) modifiers |= Qt::ControlModifier;
  QPointF global = viewport()->mapToGlobal(QPointF(point));
  // Qt's handler can run code that destroys this widget; the guarded pointer then turns null, and
  // handing_ is not written to freed memory.
  QPointer<RichTextEdit> self(this);
  handing_ = true;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      Qt::MouseButton button = message == WM_LBUTTONDOWN ? Qt::LeftButton
                               : message == WM_RBUTTONDOWN ? Qt::RightButton
                                                           : Qt::MiddleButton;
      // Qt expects the button being pressed to be among the held ones at a press and absent from
      // them at a release, so it is added here and taken out below.
      QMouseEvent event(QEvent::MouseButtonPress, QPointF(point), global, button, held | button, modifiers);
      QTextEdit::mousePressEvent(&event);
      break;
    }
    case WM_LBUTTONUP:
    case WM_MBUTTONUP: {
      Qt::MouseButton button = message == WM_LBUTTONUP ? Qt::LeftButton : Qt::MiddleButton;
      QMouseEvent event(QEvent::MouseButtonRelease, QPointF(point), global, button, held & ~button, modifiers);
      QTextEdit::mouseReleaseEvent(&event);
      break;
    }
    case WM_LBUTTONDBLCLK: {
      QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(point), global, Qt::LeftButton, held | Qt::LeftButton,
                        modifiers);
      QTextEdit::mouseDoubleClickEvent(&event);
      break;
    }
    case WM_MOUSEMOVE: {
      QMouseEvent event(QEvent::MouseMove, QPointF(point), global, Qt::NoButton, held, modifiers);
      QTextEdit::mouseMoveEvent(&event);
      break;
    }
    case WM_MOUSEWHEEL: {
      // The high word is signed: 0xFF88 is -120, one notch towards the user.
      int delta = SHORT(HIWORD(keys));
      QPoint inside = viewport()->mapFromGlobal(QPoint(at.x, at.y));
      QWheelEvent event(QPointF(inside), QPointF(at.x, at.y), QPoint(), QPoint(0, delta), held, modifiers,
                        Qt::NoScrollPhase, false);
      QTextEdit::wheelEvent(&event);
      break;
    }
    default:
      break;
  }
  if (self) handing_ = false;
}

void RegisterRichEditClass() {
  WNDCLASSA wc{};
  // CS_DBLCLKS makes the class one that receives WM_LBUTTONDBLCLK, which HandMouse passes to Qt as
  // a double click.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RichEditProc;
  wc.lpszClassName = RICHEDIT_CLASSA;
  RegisterBuiltInClass(wc, MakeRichEditWidget);
}
