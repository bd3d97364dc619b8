// The rich edit's text, selection, find, format, undo and clipboard messages.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <algorithm>
#include <cstring>

#include "platform/base/global_memory.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/control_support.h"
#include "platform/ui/rich_edit_state.h"
#include "platform/ui/rtf_reader.h"
#include "platform/ui/rtf_writer.h"
#include "platform/ui/ui.h"

namespace {

// Answers the rich edit's text, selection, search, format, undo and clipboard messages on top of a
// Qt text document. TextMessage checks and unpacks the message parameters and hands the work to
// the helpers above it. Callers count in bytes of code page 932 while Qt counts in document
// positions, so ranges pass through the TextPositions that Positions keeps in the state. Character
// formats are read and changed run by run through Pieces, paragraph formats through
// SelectedParagraphs. Changes made through a cursor are grouped into edit blocks where several
// belong together, and the cursor is handed back to the editor when the selection should follow.
struct Piece {
  int from;
  int to;
  QTextCharFormat format;
};

// The runs of text between two positions, each with its format.
std::vector<Piece> Pieces(const QTextDocument& document, int from, int to) {
  std::vector<Piece> pieces;
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment fragment = it.fragment();
      // Fragments are cut to the range: one at 5 to 15 asked for from 8 to 30 gives 8 to 15.
      // Paragraph separators belong to no fragment, so an empty paragraph gives no piece.
      int a = std::max(from, fragment.position());
      int b = std::min(to, fragment.position() + fragment.length());
      if (a < b) pieces.push_back({a, b, fragment.charFormat()});
    }
  }
  return pieces;
}

// The editor returns a copy of its cursor: a selection made with it shows only once setTextCursor
// hands it back.
QTextCursor Cursor(RichEditState& s) { return s.editor->textCursor(); }

CharacterFormat InsertionFormat(RichEditState& s) {
  return CharacterFormatOf(s.editor->currentCharFormat(), s.defaultFormat);
}

// The format of the selection and the CFM_ bits in which all of it agrees; an empty selection
// has the format new text gets.
CharacterFormat SelectedCharacters(RichEditState& s, DWORD* mask) {
  QTextCursor c = Cursor(s);
  *mask = CFM_ALL;
  if (!c.hasSelection()) return InsertionFormat(s);
  std::optional<CharacterFormat> first;
  for (const Piece& p : Pieces(*s.editor->document(), c.selectionStart(), c.selectionEnd())) {
    // Pictures have no say in the character format. A selection of pictures alone leaves `first`
    // empty and gets the insertion format with the full mask.
    if (p.format.isImageFormat()) continue;
    CharacterFormat f = CharacterFormatOf(p.format, s.defaultFormat);
    if (!first) first = f;
    else *mask &= AgreeingCharMask(*first, f);
  }
  return first.value_or(InsertionFormat(s));
}

// Applies the CHARFORMATA's attributes to the text between two positions and to the
// paragraphs wholly inside them (so that empty lines take them too).
void SetCharacters(RichEditState& s, int from, int to, const CHARFORMATA& format) {
  QTextDocument* document = s.editor->document();
  QTextCursor c(document);
  // One edit block makes the whole change a single undo step.
  c.beginEditBlock();
  // The pieces are collected before the first change, since setting a format can split or join the
  // fragments an iterator would be walking over.
  for (const Piece& p : Pieces(*document, from, to)) {
    if (p.format.isImageFormat()) continue;
    // setCharFormat replaces the whole format, so each piece starts from its own one and keeps
    // what the CHARFORMATA does not change.
    CharacterFormat f = CharacterFormatOf(p.format, s.defaultFormat);
    ApplyCharFormat(format, &f);
    c.setPosition(p.from);
    c.setPosition(p.to, QTextCursor::KeepAnchor);
    c.setCharFormat(ToQtFormat(f));
  }
  for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
    // The length less one leaves out the separator: a paragraph of 5 characters at 0 ends at 5 and
    // is inside the range 0 to 5. In an empty document the range 0 to 0 takes its one paragraph as
    // well.
    if (block.position() < from || block.position() + block.length() - 1 > to) continue;
    CharacterFormat f = CharacterFormatOf(block.charFormat(), s.defaultFormat);
    ApplyCharFormat(format, &f);
    c.setPosition(block.position());
    c.setBlockCharFormat(ToQtFormat(f));
  }
  c.endEditBlock();
}

// The format the next typed text gets; with a selection, what replaces it takes the
// selection's own format.
void SetInsertionFormat(RichEditState& s, const CHARFORMATA& format) {
  if (Cursor(s).hasSelection()) return;
  CharacterFormat f = InsertionFormat(s);
  ApplyCharFormat(format, &f);
  s.editor->setCurrentCharFormat(ToQtFormat(f));
}

LRESULT SetCharFormat(RichEditState& s, WPARAM scope, const CHARFORMATA& format) {
  QTextCursor c = Cursor(s);
  int end = int(Positions(s).Text().size());
  if (scope & SCF_ALL) {
    SetCharacters(s, 0, end, format);
    SetInsertionFormat(s, format);
    return TRUE;
  }
  if (scope & SCF_SELECTION) {
    if (!c.hasSelection() && (scope & SCF_WORD)) {
      // The word is selected in a second cursor, so the user's caret stays put. As `c` still has
      // no selection, the format for newly typed text is set after the word's.
      QTextCursor word = c;
      word.select(QTextCursor::WordUnderCursor);
      if (word.hasSelection()) SetCharacters(s, word.selectionStart(), word.selectionEnd(), format);
    }
    if (c.hasSelection()) SetCharacters(s, c.selectionStart(), c.selectionEnd(), format);
    else SetInsertionFormat(s, format);
    return TRUE;
  }
  // With neither SCF_ALL nor SCF_SELECTION the default format changes and existing text keeps its
  // own. An empty document has no text to keep, so its paragraph and the next typed text take the
  // change at once.
  ApplyCharFormat(format, &s.defaultFormat);
  if (s.editor->document()->isEmpty()) {
    SetCharacters(s, 0, 0, format);
    SetInsertionFormat(s, format);
  }
  return TRUE;
}

// The paragraphs the selection touches.
std::vector<QTextBlock> SelectedParagraphs(RichEditState& s) {
  QTextCursor c = Cursor(s);
  QTextDocument* document = s.editor->document();
  QTextBlock first = document->findBlock(c.selectionStart());
  // A selection that ends right at the start of a paragraph does not touch it: with the second
  // paragraph at 10, a selection from 3 to 10 looks up 9 and stays in the first.
  QTextBlock last = document->findBlock(std::max(c.selectionStart(), c.selectionEnd() - (c.hasSelection() ? 1 : 0)));
  std::vector<QTextBlock> blocks;
  for (QTextBlock b = first; b.isValid(); b = b.next()) {
    blocks.push_back(b);
    if (b == last) break;
  }
  return blocks;
}

LRESULT GetParaFormat(RichEditState& s, PARAFORMAT* out) {
  std::vector<QTextBlock> blocks = SelectedParagraphs(s);
  // A document has at least one block and the cursor is always inside it, so there is a first
  // paragraph even without a selection.
  ParagraphFormat first = ParagraphFormatOf(blocks.front().blockFormat());
  DWORD mask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS | PFM_NUMBERING;
  // Only the attributes in which every paragraph agrees with the first one stay in the mask, which
  // is both filled into the structure and returned.
  for (const QTextBlock& b : blocks) mask &= AgreeingParaMask(first, ParagraphFormatOf(b.blockFormat()));
  FillParaFormat(first, mask, out);
  return LRESULT(mask);
}

LRESULT SetParaFormat(RichEditState& s, const PARAFORMAT& format) {
  QTextCursor c(s.editor->document());
  c.beginEditBlock();
  for (const QTextBlock& b : SelectedParagraphs(s)) {
    // Block formats do not move text, so the positions of the remaining paragraphs hold while the
    // loop runs. Each starts from its own format, because setBlockFormat replaces all of it.
    ParagraphFormat f = ParagraphFormatOf(b.blockFormat());
    ApplyParaFormat(format, &f);
    c.setPosition(b.position());
    c.setBlockFormat(ToQtFormat(f));
  }
  c.endEditBlock();
  return TRUE;
}

// The underscore counts as part of a word, so a whole-word search for "foo" passes over "foo_bar".
bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == '_'; }

// EM_FINDTEXT: forward unless the range runs backwards without FR_DOWN.
LONG Find(RichEditState& s, WPARAM flags, CHARRANGE range, LPCSTR what, CHARRANGE* found) {
  if (what == nullptr || *what == '\0') return -1;
  // The needle is converted as document text is, so hits and lengths are counted in document
  // positions, not in bytes.
  QString needle = DocumentTextOf(what);
  if (needle.isEmpty()) return -1;
  const TextPositions& p = Positions(s);
  const QString& text = p.Text();
  int end = int(text.size());
  int a = p.PositionOf(std::max<LONG>(range.cpMin, 0));
  int b = range.cpMax < 0 ? end : p.PositionOf(range.cpMax);
  Qt::CaseSensitivity sensitivity = (flags & FR_MATCHCASE) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  int length = int(needle.size());
  // The start and the end of the text count as word borders; elsewhere the characters on both
  // sides of the hit decide.
  auto wholeWord = [&](int at) {
    if (!(flags & FR_WHOLEWORD)) return true;
    bool before = at > 0 && IsWordCharacter(text[at - 1]);
    bool after = at + length < end && IsWordCharacter(text[at + length]);
    return !before && !after;
  };
  int hit = -1;
  // A range of 50 to 10 without FR_DOWN runs backwards. With FR_DOWN the same range goes through
  // the forward loop and finds nothing, as no hit from 50 on can end by 10.
  bool backward = !(flags & FR_DOWN) && range.cpMax >= 0 && range.cpMax < range.cpMin;
  if (backward) {
    // After a rejected hit at 0 the loop has to end by itself, because lastIndexOf takes a start
    // of -1 as the last character.
    for (int at = int(text.lastIndexOf(needle, a - length, sensitivity)); at >= b && at >= 0;
         at = at > 0 ? int(text.lastIndexOf(needle, at - 1, sensitivity)) : -1) {
      if (wholeWord(at)) {
        hit = at;
        break;
      }
    }
  } else {
    // A hit has to end by `b`, not just begin before it. After a rejected hit the search goes on
    // one position later, so overlapping ones are tried too.
    for (int at = int(text.indexOf(needle, a, sensitivity)); at >= 0 && at + length <= b;
         at = int(text.indexOf(needle, at + 1, sensitivity))) {
      if (wholeWord(at)) {
        hit = at;
        break;
      }
    }
  }
  if (hit < 0) return -1;
  // `found` is written only on a hit; after a failed search the caller's range is as it was.
  if (found != nullptr) *found = {p.ByteOf(hit), p.ByteOf(hit + length)};
  return p.ByteOf(hit);
}

// The buffer comes without a size: the caller provides room for the range's bytes and a closing
// NUL, which the returned count leaves out.
LRESULT CopyRange(RichEditState& s, int from, int to, char* buffer) {
  if (buffer == nullptr) return 0;
  std::string bytes = Cp932OfRange(Positions(s).Text(), from, to);
  std::memcpy(buffer, bytes.c_str(), bytes.size() + 1);
  return LRESULT(bytes.size());
}

// Registering the same name again gives the same number, so the format can be asked for each time.
UINT RtfClipboardFormat() { return RegisterClipboardFormatA(CF_RTF); }

void PutOnClipboard(UINT format, const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
  if (block == 0) return;
  if (char* data = static_cast<char*>(GlobalLock(block))) {
    std::memcpy(data, bytes.c_str(), bytes.size() + 1);
    GlobalUnlock(block);
    // The block is unlocked before this call, and once the clipboard has accepted it the system
    // owns it, so it must not be freed here.
    SetClipboardData(format, block);
  } else {
    GlobalFree(block);
  }
}

void Copy(RichEditState& s) {
  QTextCursor c = Cursor(s);
  // Without a selection the clipboard keeps what it holds. Otherwise it is emptied once, before
  // both formats go in, since emptying it between them would lose the first.
  if (!c.hasSelection() || !OpenClipboard(s.hwnd)) return;
  EmptyClipboard();
  PutOnClipboard(CF_TEXT, Cp932OfRange(Positions(s).Text(), c.selectionStart(), c.selectionEnd()));
  PutOnClipboard(RtfClipboardFormat(),
                 WriteRtf(*s.editor->document(), c.selectionStart(), c.selectionEnd(), s.defaultFormat));
  CloseClipboard();
}

std::string ClipboardBytes(UINT format) {
  std::string bytes;
  if (HANDLE block = GetClipboardData(format)) {
    if (const char* data = static_cast<const char*>(GlobalLock(block))) {
      // The clipboard must be open here, and the block stays its property. The length stops at the
      // first NUL, or at the block's size when there is none.
      bytes.assign(data, strnlen(data, GlobalSize(block)));
      GlobalUnlock(block);
    }
  }
  return bytes;
}

// Pastes RTF when the clipboard has it (and `format` allows it), else text; nothing that
// would take the text past its limit.
void Paste(RichEditState& s, UINT format) {
  if ((GetWindowLongA(s.hwnd, GWL_STYLE) & ES_READONLY) || !OpenClipboard(s.hwnd)) return;
  UINT rtfFormat = RtfClipboardFormat();
  std::unique_ptr<QTextDocument> pasted;
  if ((format == 0 || format == rtfFormat) && IsClipboardFormatAvailable(rtfFormat)) {
    auto document = std::make_unique<QTextDocument>();
    if (ReadRtf(ClipboardBytes(rtfFormat), InsertionFormat(s), document.get(), nullptr)) pasted = std::move(document);
  }
  // With `format` 0, RTF that cannot be read falls back to the text beside it. Asked for RTF
  // alone, the paste then does nothing.
  if (!pasted && (format == 0 || format == CF_TEXT) && IsClipboardFormatAvailable(CF_TEXT)) {
    pasted = PlainDocument(ClipboardBytes(CF_TEXT), InsertionFormat(s));
  }
  CloseClipboard();
  if (!pasted || pasted->isEmpty()) return;
  QTextCursor c = Cursor(s);
  const TextPositions& p = Positions(s);
  LONG replaced = p.ByteOf(c.selectionEnd()) - p.ByteOf(c.selectionStart());
  // Lengths are in bytes, less what the paste replaces. With a limit of 100, 95 bytes of text and
  // 10 of them selected, 15 more fit and 16 are refused whole with EN_MAXTEXT.
  if (p.Length() - replaced + TextPositions(*pasted).Length() > s.limit) {
    NotifyParent(s.hwnd, EN_MAXTEXT);
    return;
  }
  InsertAtSelection(s, *pasted);
}

void ReplaceSelectionWithText(RichEditState& s, LPCSTR text) {
  QTextCursor c = Cursor(s);
  // Null acts as an empty string and just deletes the selection. The limit in s.limit, which is
  // for typing and pasting, is not looked at.
  c.insertText(DocumentTextOf(text != nullptr ? text : ""), s.editor->currentCharFormat());
  s.editor->setTextCursor(c);
}

}  // namespace

const TextPositions& Positions(RichEditState& s) {
  // Built on first use and kept until s.positions is emptied; it does not follow changes of the
  // text by itself. A reference from here should not be used across an edit.
  if (!s.positions) s.positions.emplace(*s.editor->document());
  return *s.positions;
}

CHARRANGE Selection(RichEditState& s) {
  QTextCursor c = Cursor(s);
  const TextPositions& p = Positions(s);
  return {p.ByteOf(c.selectionStart()), p.ByteOf(c.selectionEnd())};
}

void Select(RichEditState& s, LONG cpMin, LONG cpMax) {
  const TextPositions& p = Positions(s);
  int end = int(p.Text().size());
  QTextCursor c = Cursor(s);
  if (cpMin == -1) {
    c.clearSelection();
  } else {
    int a = p.PositionOf(cpMin);
    int b = cpMax < 0 ? end : p.PositionOf(cpMax);
    // The ends may come in either order: 9 and 4 select the same text as 4 and 9, with the caret
    // at 9.
    if (a > b) std::swap(a, b);
    c.setPosition(a);
    c.setPosition(b, QTextCursor::KeepAnchor);
  }
  s.editor->setTextCursor(c);
}

std::unique_ptr<QTextDocument> PlainDocument(std::string_view cp932, const CharacterFormat& format) {
  auto document = std::make_unique<QTextDocument>();
  QTextCursor c(document.get());
  QTextCharFormat qt = ToQtFormat(format);
  c.setBlockFormat(ToQtFormat(ParagraphFormat{}));
  // An empty line has no characters to carry a format, so the paragraph's own character format is
  // set too and empty text still keeps the look.
  c.setBlockCharFormat(qt);
  c.insertText(DocumentTextOf(cp932), qt);
  return document;
}

void InsertAtSelection(RichEditState& s, const QTextDocument& source) {
  QTextDocument* document = s.editor->document();
  // Pictures are resources of their document; the target needs them too.
  for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) continue;
      QUrl name(f.toImageFormat().name());
      document->addResource(QTextDocument::ImageResource, name, source.resource(QTextDocument::ImageResource, name));
    }
  }
  QTextCursor c = Cursor(s);
  // Removing and inserting form one edit block, so a single undo brings the replaced text back.
  c.beginEditBlock();
  c.removeSelectedText();
  c.insertFragment(QTextDocumentFragment(&source));
  c.endEditBlock();
  s.editor->setTextCursor(c);
}

std::optional<LRESULT> TextMessage(RichEditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
  QTextDocument* document = s.editor->document();
  bool readOnly = (GetWindowLongA(s.hwnd, GWL_STYLE) & ES_READONLY) != 0;
  switch (message) {
    case WM_SETTEXT:
      ReplaceDocument(s, PlainDocument(lParam != 0 ? reinterpret_cast<const char*>(lParam) : "", s.defaultFormat));
      return TRUE;
    case WM_GETTEXT: {
      const TextPositions& p = Positions(s);
      // The size is capped before the cast to int; 0xFFFFFFFF, for one, would turn into -1.
      return CopyWholeChars(Cp932OfRange(p.Text(), 0, int(p.Text().size())), reinterpret_cast<char*>(lParam),
                            int(std::min<WPARAM>(wParam, INT32_MAX)));
    }
    case WM_GETTEXTLENGTH:
    case EM_GETTEXTLENGTHEX:
      return Positions(s).Length();
    case EM_GETSEL: {
      CHARRANGE r = Selection(s);
      if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = DWORD(r.cpMin);
      if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = DWORD(r.cpMax);
      // The result has 16 bits for each end, so larger values are capped: 70000 comes back as
      // 65535 and not as 4464. The full values go through the pointers.
      return MAKELRESULT(std::min<LONG>(r.cpMin, 0xFFFF), std::min<LONG>(r.cpMax, 0xFFFF));
    }
    case EM_SETSEL:
      Select(s, LONG(wParam), LONG(lParam));
      return TRUE;
    case EM_EXGETSEL:
      if (lParam != 0) *reinterpret_cast<CHARRANGE*>(lParam) = Selection(s);
      return 0;
    case EM_EXSETSEL: {
      if (lParam == 0) return 0;
      const CHARRANGE& r = *reinterpret_cast<const CHARRANGE*>(lParam);
      Select(s, r.cpMin, r.cpMax);
      // The answer is what was really selected: a cpMax of -1 comes back as the end of the text.
      return Selection(s).cpMax;
    }
    case EM_REPLACESEL:
      ReplaceSelectionWithText(s, reinterpret_cast<LPCSTR>(lParam));
      return 0;
    case EM_GETSELTEXT: {
      QTextCursor c = Cursor(s);
      return CopyRange(s, c.selectionStart(), c.selectionEnd(), reinterpret_cast<char*>(lParam));
    }
    case EM_GETTEXTRANGE: {
      auto* range = reinterpret_cast<TEXTRANGEA*>(lParam);
      if (range == nullptr) return 0;
      const TextPositions& p = Positions(s);
      int end = int(p.Text().size());
      int a = p.PositionOf(std::max<LONG>(range->chrg.cpMin, 0));
      int b = range->chrg.cpMax < 0 ? end : p.PositionOf(range->chrg.cpMax);
      // A range that runs backwards yields an empty string.
      return CopyRange(s, a, std::max(a, b), range->lpstrText);
    }
    case EM_SELECTIONTYPE: {
      QTextCursor c = Cursor(s);
      if (!c.hasSelection()) return SEL_EMPTY;
      QString selected = Positions(s).Text().mid(c.selectionStart(), c.selectionEnd() - c.selectionStart());
      WORD type = selected.contains(QChar(QChar::ObjectReplacementCharacter)) ? SEL_OBJECT : 0;
      // A picture stands in the text as one replacement character, so any surplus over their count
      // is real text. A letter and a picture give all three flags, two pictures SEL_OBJECT and
      // SEL_MULTICHAR.
      if (selected.size() > selected.count(QChar(QChar::ObjectReplacementCharacter))) type |= SEL_TEXT;
      if (selected.size() > 1) type |= SEL_MULTICHAR;
      return type;
    }
    case EM_FINDTEXT: {
      auto* find = reinterpret_cast<const FINDTEXTA*>(lParam);
      return find != nullptr ? Find(s, wParam, find->chrg, find->lpstrText, nullptr) : -1;
    }
    case EM_FINDTEXTEX: {
      auto* find = reinterpret_cast<FINDTEXTEXA*>(lParam);
      return find != nullptr ? Find(s, wParam, find->chrg, find->lpstrText, &find->chrgText) : -1;
    }
    case EM_GETCHARFORMAT: {
      auto* format = reinterpret_cast<CHARFORMATA*>(lParam);
      // The size tells the structure versions apart; one of another size is refused before
      // anything is written to it.
      if (format == nullptr || format->cbSize != sizeof(CHARFORMATA)) return 0;
      DWORD mask = CFM_ALL;
      CharacterFormat f = wParam == SCF_DEFAULT ? s.defaultFormat : SelectedCharacters(s, &mask);
      FillCharFormat(f, mask, format);
      return LRESULT(mask);
    }
    case EM_SETCHARFORMAT: {
      auto* format = reinterpret_cast<const CHARFORMATA*>(lParam);
      if (format == nullptr || format->cbSize != sizeof(CHARFORMATA)) return FALSE;
      return SetCharFormat(s, wParam, *format);
    }
    case EM_GETPARAFORMAT: {
      auto* format = reinterpret_cast<PARAFORMAT*>(lParam);
      if (format == nullptr || format->cbSize != sizeof(PARAFORMAT)) return 0;
      return GetParaFormat(s, format);
    }
    case EM_SETPARAFORMAT: {
      auto* format = reinterpret_cast<const PARAFORMAT*>(lParam);
      if (format == nullptr || format->cbSize != sizeof(PARAFORMAT)) return FALSE;
      return SetParaFormat(s, *format);
    }
    case EM_LIMITTEXT:
    case EM_EXLIMITTEXT: {
      // The older message carries the limit in wParam, the newer one in lParam. Zero stands for
      // 65536, and larger values are capped to fit a LONG.
      WPARAM limit = message == EM_LIMITTEXT ? wParam : WPARAM(lParam);
      s.limit = limit == 0 ? 65536 : LONG(std::min<WPARAM>(limit, 0x7FFFFFFF));
      return 0;
    }
    case EM_GETLIMITTEXT:
      return s.limit;
    case EM_GETMODIFY:
      return document->isModified() ? TRUE : FALSE;
    case EM_SETMODIFY:
      document->setModified(wParam != 0);
      return 0;
    case EM_CANUNDO:
      return document->isUndoAvailable() ? TRUE : FALSE;
    case EM_CANREDO:
      return document->isRedoAvailable() ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
      if (!document->isUndoAvailable()) return FALSE;
      s.editor->undo();
      return TRUE;
    case EM_REDO:
      if (!document->isRedoAvailable()) return FALSE;
      s.editor->redo();
      return TRUE;
    case EM_EMPTYUNDOBUFFER:
      document->clearUndoRedoStacks();
      return 0;
    case WM_COPY:
      Copy(s);
      return 0;
    case WM_CUT:
      // Cutting from a read-only control still copies; just the removal is left out.
      Copy(s);
      if (!readOnly) {
        QTextCursor c = Cursor(s);
        c.removeSelectedText();
        s.editor->setTextCursor(c);
      }
      return 0;
    case WM_CLEAR:
      if (!readOnly) {
        QTextCursor c = Cursor(s);
        c.removeSelectedText();
        s.editor->setTextCursor(c);
      }
      return 0;
    case WM_PASTE:
      Paste(s, 0);
      return 0;
    case EM_PASTESPECIAL:
      Paste(s, UINT(wParam));
      return 0;
    case EM_CANPASTE: {
      UINT format = UINT(wParam), rtf = RtfClipboardFormat();
      // The same choice of formats as in Paste, so a format other than 0, CF_TEXT or RTF is
      // answered with FALSE.
      bool text = (format == 0 || format == CF_TEXT) && IsClipboardFormatAvailable(CF_TEXT);
      bool rich = (format == 0 || format == rtf) && IsClipboardFormatAvailable(rtf);
      return (!readOnly && (text || rich)) ? TRUE : FALSE;
    }
    case EM_STREAMIN:
      return StreamIn(s, wParam, reinterpret_cast<EDITSTREAM*>(lParam));
    case EM_STREAMOUT:
      return StreamOut(s, wParam, reinterpret_cast<EDITSTREAM*>(lParam));
    case EM_FORMATRANGE:
      return FormatRange(s, wParam != 0, reinterpret_cast<FORMATRANGE*>(lParam));
    default:
      // No value means that the message is not one of these, which differs from an answer of 0.
      return std::nullopt;
  }
}
