// The editor's record side: showing a stored memo, storing the edited one, the default format
// and the page.
#include "memo/editor/memo_edit_view.h"

#include <cstdio>
#include <cstring>

#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/store/division_table.h"
#include "data/store/record_write.h"
#include "memo/editor/edit_streams.h"
#include "memo/editor/rtf_indents.h"
#include "memo/editor/memo_editor_texts.h"
#include "util/records/prefs_tables.h"

IMPLEMENT_DYNAMIC(CMemoEditView, CRichEditView)

namespace {

// Keys of server records have the server's number in the top byte of their second word.
constexpr DWORD kFirstServerKey = 0x1000000;

// Millimetres of the settings in twips, truncated as the memo pad always has.
LONG MillimetresToTwips(int millimetres) { return LONG(int64_t(millimetres) * 568 / 10); }

// The head of a memo: its first kMemoTextAt bytes with an empty text.
MemoRecord HeadOf(const MemoRecord& memo) { return MemoRecord::Of(memo.bytes().data(), kMemoTextAt); }

// `head` with the chain links and the store's stamps of `stored`: those belong to the chain
// operations and the data library, which may have changed them since the memo was shown.
MemoRecord WithStoredLinks(const MemoRecord& head, const MemoRecord& stored) {
  MemoRecord merged = HeadOf(head);
  for (size_t at = offsetof(MemoChain, next); at < kMemoPictureAt; ++at) merged.SetByte(at, stored.ByteAt(at));
  for (size_t at = kMemoUpdateTimeAt; at < offsetof(MemoChain, title); ++at) merged.SetByte(at, stored.ByteAt(at));
  return merged;
}

}  // namespace

CMemoEditView::CMemoEditView() { m_nWordWrap = WrapToTargetDevice; }

void CMemoEditView::ShowBox(const char* text, UINT icon) { MessageBoxA(m_hWnd, text, kMemoCaption, MB_OK | icon); }

void CMemoEditView::NotifyParent(WORD command) {
  HWND parent = ::GetParent(m_hWnd);
  if (parent != 0) ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(command, 0), LPARAM(m_hWnd));
}

DWORD CMemoEditView::StreamIn(std::string_view data, WPARAM format) {
  StreamReadCursor cursor{data, 0};
  EDITSTREAM stream{DWORD_PTR(&cursor), 0, ReadStreamChunk};
  GetRichEditCtrl().StreamIn(int(format), stream);
  return stream.dwError;
}

std::string CMemoEditView::StreamOut(WPARAM format) {
  std::string out;
  EDITSTREAM stream{DWORD_PTR(&out), 0, AppendStreamChunk};
  GetRichEditCtrl().StreamOut(int(format), stream);
  return out;
}

bool CMemoEditView::FitsInRecord(size_t rtfBytes) {
  if (kMemoTextAt + rtfBytes <= kLargestMemoRecord) return true;
  ShowBox(kMemoTooLongText);
  return false;
}

void CMemoEditView::ApplyPageSetup() {
  if (const DataPrefs* prefs = CurrentDataPrefs()) {
    const PrintPaperEntry& paper = prefs->memoPrint.paper;
    m_sizePaper = CSize(MillimetresToTwips(uint16_t(paper.width)), MillimetresToTwips(uint16_t(paper.height)));
    m_rectMargin = CRect(MillimetresToTwips(paper.margins[0]), MillimetresToTwips(paper.margins[1]),
                         MillimetresToTwips(paper.margins[2]), MillimetresToTwips(paper.margins[3]));
  }
  WrapChanged();
}

void CMemoEditView::ResetFormat() {
  ApplyPageSetup();
  CRichEditCtrl& control = GetRichEditCtrl();
  CHARFORMAT character{};
  character.cbSize = sizeof character;
  character.dwMask = CFM_FACE | CFM_CHARSET | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE |
                     CFM_STRIKEOUT | CFM_PROTECTED | CFM_OFFSET;
  character.dwEffects = CFE_AUTOCOLOR;
  character.yHeight = kMemoDefaultHeight;
  character.bCharSet = SHIFTJIS_CHARSET;
  character.bPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  std::strncpy(character.szFaceName, kMemoDefaultFace, sizeof character.szFaceName - 1);
  control.SetDefaultCharFormat(character);
  control.SetSelectionCharFormat(character);
  PARAFORMAT paragraph{};
  paragraph.cbSize = sizeof paragraph;
  paragraph.dwMask = PFM_ALIGNMENT | PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_TABSTOPS;
  paragraph.wAlignment = PFA_LEFT;
  control.SetParaFormat(paragraph);
  control.SetEventMask(control.GetEventMask() | ENM_LINK);
  SendMessage(EM_AUTOURLDETECT, TRUE);
  control.SetSel(0, 0);
  control.EmptyUndoBuffer();
  control.SetModify(FALSE);
}

void CMemoEditView::ApplyRtfIndents(std::string_view rtf) {
  CRichEditCtrl& control = GetRichEditCtrl();
  CHARRANGE selection{};
  control.GetSel(selection);
  // Where each paragraph starts: positions count the bytes of the text, "\r\n" ending each.
  long length = control.GetTextLength();
  std::string text(size_t(length) + 1, '\0');
  ::GetWindowTextA(m_hWnd, text.data(), int(text.size()));
  text.resize(std::strlen(text.c_str()));
  std::vector<long> starts{0};
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
    starts.push_back(long(at + 2));
  }
  for (const RtfParagraphIndent& indent : ScanRtfIndents(rtf)) {
    if (size_t(indent.paragraph) >= starts.size()) break;
    PARAFORMAT format{};
    format.cbSize = sizeof format;
    control.SetSel(starts[size_t(indent.paragraph)], starts[size_t(indent.paragraph)]);
    control.GetParaFormat(format);
    if (format.dxStartIndent == indent.startIndent && format.dxOffset == indent.offset) continue;
    format.dwMask = PFM_STARTINDENT | PFM_OFFSET;
    format.dxStartIndent = indent.startIndent;
    format.dxOffset = indent.offset;
    control.SetParaFormat(format);
  }
  control.SetSel(selection);
}

BOOL CMemoEditView::LoadFromRecord(const RecKey& key) {
  MemoRecord memo = MemoRecord::Read(key);
  if (memo.empty()) {
    int32_t code = GetFileError();
    char line[160];
    std::snprintf(line, sizeof line, kMemoLoadLogText, int(code));
    Debug_Print(line);
    char text[160];
    std::snprintf(text, sizeof text, kMemoLoadFailedText, int(code));
    ShowBox(text);
    return FALSE;
  }
  ResetFormat();
  const DataPrefs* prefs = CurrentDataPrefs();
  m_nWordWrap = prefs != nullptr && prefs->memoSetting == 1 ? WrapToWindow : WrapToTargetDevice;
  WrapChanged();
  keepStored_ = FALSE;
  std::string_view text = memo.Text();
  if (memo.ByteAt(kMemoPictureAt) != 0) {
    // A picture memo is the picture pane's: its bytes are no text.
    StreamIn({}, SF_TEXT);
    keepStored_ = TRUE;
  } else if (memo.ByteAt(kMemoFormAt) != 0) {
    StreamIn(text, SF_TEXT);
  } else if (StreamIn(text, SF_RTF) != 0) {
    // Damaged RTF stays stored as it is: shown empty, it is never written over.
    StreamIn({}, SF_TEXT);
    keepStored_ = TRUE;
    ShowBox(kMemoDamagedText);
  } else {
    ApplyRtfIndents(text);
  }
  head_ = HeadOf(memo);
  headChanged_ = FALSE;
  checkPending_ = TRUE;
  CRichEditCtrl& control = GetRichEditCtrl();
  control.SetSel(0, 0);
  SendMessage(EM_SCROLLCARET);
  control.SetReadOnly(dialogMode_ && !keepStored_ ? FALSE : TRUE);
  control.EmptyUndoBuffer();
  control.SetModify(FALSE);
  return TRUE;
}

void CMemoEditView::SetHead(const MemoRecord& head) {
  if (head.empty()) return;
  head_ = HeadOf(head);
  headChanged_ = TRUE;
}

int CMemoEditView::SaveToRecord() {
  if (head_.empty() || !HasKey(head_.key()) || keepStored_) return kRecordDone;
  CRichEditCtrl& control = GetRichEditCtrl();
  RecKey key = head_.key();
  if (!control.GetModify()) {
    if (!headChanged_) return kRecordDone;
    MemoRecord stored = MemoRecord::ReadHead(key);
    if (stored.empty()) return kRecordFailed;
    int result = WithStoredLinks(head_, stored).RewriteHead();
    if (result == kRecordDone) headChanged_ = FALSE;
    return result;
  }
  std::string rtf = StreamOut(SF_RTF);
  if (!FitsInRecord(rtf.size())) return kRecordFailed;
  MemoRecord stored = MemoRecord::Read(key);
  if (stored.empty()) {
    char text[160];
    std::snprintf(text, sizeof text, kMemoLoadFailedText, int(GetFileError()));
    ShowBox(text);
    return kRecordFailed;
  }
  MemoRecord record = WithStoredLinks(head_, stored);
  record.SetByte(kMemoFormAt, 0);
  record.SetByte(kMemoDeviceMarkAt, 0);
  record.SetText(rtf);
  int result = record.Rewrite();
  if (result == kRecordDone) {
    MemoRecord written = MemoRecord::ReadHead(key);
    head_ = HeadOf(written.empty() ? record : written);
    headChanged_ = FALSE;
    control.SetModify(FALSE);
    return result;
  }
  if (result == kRecordCancelled && IsServerDivision(head_.chain().division)) {
    // The server refused the update: the edits go to the clipboard, the memo is shown again.
    if (control.GetTextLength() > 0) {
      control.SetSel(0, -1);
      control.Cut();
      ShowBox(kMemoRevertedToClipboardText, MB_ICONINFORMATION);
    } else {
      ShowBox(kMemoRevertedText, MB_ICONINFORMATION);
    }
    control.SetModify(FALSE);
    NotifyParent(kMemoEditorReverted);
    return result;
  }
  // The text and its selection stay as they are, modified: the next save tries again.
  if (key.word[1] < kFirstServerKey) {
    char text[160];
    std::snprintf(text, sizeof text, kMemoRewriteFailedText, int(GetFileError()));
    ShowBox(text);
  }
  return result;
}

void CMemoEditView::SetFontFace(LPCSTR face, BYTE charSet, BYTE pitchAndFamily) {
  CHARFORMAT format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_FACE | CFM_CHARSET;
  std::strncpy(format.szFaceName, face, sizeof format.szFaceName - 1);
  format.bCharSet = charSet;
  format.bPitchAndFamily = pitchAndFamily;
  SetCharFormat(format);
}

void CMemoEditView::SetFontSize(int points) {
  CHARFORMAT format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_SIZE;
  format.yHeight = points * 20;
  SetCharFormat(format);
}

void CMemoEditView::ToggleCharEffect(UINT command) {
  DWORD effect = command == kMemoCommandBold ? CFE_BOLD : command == kMemoCommandItalic ? CFE_ITALIC
                                                                                         : CFE_UNDERLINE;
  if (command != kMemoCommandBold && command != kMemoCommandItalic && command != kMemoCommandUnderline) return;
  CHARFORMAT now = GetCharFormatSelection();
  CHARFORMAT format{};
  format.cbSize = sizeof format;
  format.dwMask = effect;  // the CFM_ bit of each effect is its CFE_ bit
  // Mixed or off becomes on; on everywhere becomes off.
  format.dwEffects = (now.dwMask & effect) && (now.dwEffects & effect) ? 0 : effect;
  SetCharFormat(format);
}

void CMemoEditView::SetParaAlign(UINT command) {
  PARAFORMAT format{};
  format.cbSize = sizeof format;
  format.dwMask = PFM_ALIGNMENT;
  format.wAlignment = command == kMemoCommandCentre ? PFA_CENTER : command == kMemoCommandRight ? PFA_RIGHT
                                                                                                : PFA_LEFT;
  SetParaFormat(format);
}

BOOL CMemoEditView::FindNext(LPCSTR text) {
  GetRichEditCtrl().HideSelection(FALSE, TRUE);
  if (!FindTextSimple(text, TRUE, FALSE)) return FALSE;
  SetFocus();
  return TRUE;
}

void CMemoEditView::GetScreenDpi(int* x, int* y) {
  HDC dc = ::GetDC(0);
  *x = GetDeviceCaps(dc, LOGPIXELSX);
  *y = GetDeviceCaps(dc, LOGPIXELSY);
  ::ReleaseDC(0, dc);
}
