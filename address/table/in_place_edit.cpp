/*
 * Runs the edit field laid over a table cell: loading, checking, key handling and collecting the
 * reading of converted text. LoadItem must come first, as it sets the item and record index that
 * Validate uses and the text that Changed compares with. It also sets m_active, which marks a
 * change still to be handed on; whoever commits or drops the change clears the flag first, so that
 * the focus loss that follows does nothing. Inside a combo, keys go to the combo's OnKey, while
 * text, reading and limit stay here.
 */
#include "address/table/in_place_edit.h"

#include <algorithm>
#include <cstdio>

#include "address/data/display_items.h"
#include "address/data/era_dates.h"
#include "address/table/cell_values.h"
#include "address/table/in_place_combo.h"
#include "data/core/sjis_bytes.h"
#include "platform/ui/input_method.h"
#include "platform/ui/input_method_opening.h"
#include "platform/ui/ui.h"
#include "util/records/field_text.h"

namespace {

// The most bytes of a reading the input method hands over at once.
constexpr LONG kResultReadingBytes = 512;

// The items for which LoadItem opens the input method; for the others it closes it.
bool OpensInputMethod(int item) {
  switch (item) {
    case 0: case 1: case 6: case 27: case 28: case 32: case 54: case 55: case 58: return true;
    default: return false;
  }
}

// The readings (the name's and the company's) are typed in half-width katakana.
bool IsReadingItem(int item) { return item == 1 || item == 28; }

void ShowCellError(HWND owner, const char* text) { MessageBoxA(owner, text, "エラー", MB_OK | MB_ICONEXCLAMATION); }

bool ShiftDown() { return (::GetKeyState(VK_SHIFT) & 0x8000) != 0; }
bool ControlDown() { return (::GetKeyState(VK_CONTROL) & 0x8000) != 0; }

}  // namespace

BOOL CInPlaceEdit::Make(CWnd* table) {
  m_table = table;
  return Create(WS_CHILD | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN,
                RECT{0, 0, 0, 0}, table, kEditorId);
}

// The combo's window must already exist, as the table is found as its parent. Subclassing sends
// the edit field's messages through WindowProc below.
void CInPlaceEdit::ServeCombo(CInPlaceCombo* combo, HWND edit) {
  m_combo = combo;
  m_table = CWnd::FromHandle(::GetParent(combo->m_hWnd));
  if (edit != 0) SubclassWindow(edit);
}

CString CInPlaceEdit::Text() const {
  CString text;
  GetWindowText(text);
  return text;
}

void CInPlaceEdit::LoadItem(int recordIndex, int item, int multiLine) {
  m_item = item;
  m_recordIndex = recordIndex;
  m_multiLine = multiLine;
  AddressRecord record{};
  const bool loaded = CopyLoadedRecord(recordIndex, &record);
  char text[kItemTextSize] = "";
  if (loaded) FormatItemText(record, item, text);
  SetWindowText(text);
  // For the new-address row this is empty, so a field left blank there is no change.
  m_loaded = text;
  m_reading.clear();
  if (loaded && item == 0) m_reading = FieldText(record.reading);
  if (loaded && item == 27) m_reading = FieldText(record.companyReading);
  m_limit = GetItemMaxLength(item);
  // Eight numbers and the seven delimiters between them.
  if (IsPhoneCell(item)) m_limit = 8 * m_limit + 7;
  // The limit binds typing, not SetWindowText. With a number length of 20 it comes to 8 * 20 + 7 =
  // 167, so a single number can still be too long; Validate checks each one.
  SetLimitText(UINT(m_limit));
  // The window CaptureReading also asks for its input context; the two must agree.
  HWND contextWindow = m_table != nullptr ? m_table->m_hWnd : ::GetParent(m_hWnd);
  if (OpensInputMethod(item))
    OpenInputMethodInMode(contextWindow, IsReadingItem(item) ? kKatakanaHalfWidth : kHiraganaFullWidth);
  else
    CloseInputMethod(contextWindow);
  m_active = true;
}

bool CInPlaceEdit::StoreItem(AddressRecord* record, int item) const {
  return StoreEditCell(record, item, std::string(static_cast<LPCSTR>(Text())), m_reading);
}

bool CInPlaceEdit::Changed() const { return Text() != m_loaded; }

bool CInPlaceEdit::Validate(bool messages) {
  const std::string text = static_cast<LPCSTR>(Text());
  HWND owner = m_table != nullptr ? ::GetParent(m_table->m_hWnd) : 0;
  // An empty name and one made only of half-width spaces both fail here.
  if (m_item == 0 && text.find_first_not_of(' ') == std::string::npos) {
    if (messages) ShowCellError(owner, "氏名を入力してください。");
    return false;
  }
  // A blank birthday passes; only text that is present has to parse as a date.
  if (m_item == kBirthdayItem && text.find_first_not_of(' ') != std::string::npos) {
    AddressDate date{};
    if (ParseDateText(text.c_str(), &date) == 0) {
      if (messages) ShowCellError(owner, "正しい生年月日を入力してください。");
      return false;
    }
  }
  AddressRecord record{};
  const bool existing = CopyLoadedRecord(m_recordIndex, &record);
  // A null record stands for the new-address row, where no telephone slot is taken yet.
  switch (CheckPhoneCell(existing ? &record : nullptr, m_item, text)) {
    case PhoneCellCheck::kNumberTooLong: {
      char message[128];
      std::snprintf(message, sizeof message, "番号は %d桁以内で入力してください｡", GetItemMaxLength(m_item));
      ShowCellError(owner, message);
      return false;
    }
    case PhoneCellCheck::kTooManyNumbers:
      ShowCellError(owner, "番号は最大8個までしか登録できません。");
      return false;
    case PhoneCellCheck::kFits: break;
  }
  return true;
}

void CInPlaceEdit::Drop() {
  // Cleared before hiding, as hiding can itself cause a focus loss, which would hand the change
  // on.
  m_active = false;
  ShowWindow(SW_HIDE);
}

void CInPlaceEdit::Send(UINT command) const {
  if (m_table != nullptr) m_table->SendMessage(WM_COMMAND, command, 0);
}

void CInPlaceEdit::CaptureReading() {
  HWND contextWindow = m_table != nullptr ? m_table->m_hWnd : ::GetParent(m_hWnd);
  HIMC context = ImmGetContext(contextWindow);
  if (context == 0) return;
  char buffer[kResultReadingBytes];
  const LONG copied = ImmGetCompositionStringA(context, GCS_RESULTREADSTR, buffer, sizeof buffer);
  ImmReleaseContext(contextWindow, context);
  // Zero means no reading and a negative count an error; either leaves the buffer as it was.
  if (copied <= 0) return;
  // The input method's count is not trusted beyond the buffer, and the reading buffer keeps
  // its own bound: what does not fit is left out at a character boundary.
  std::string reading = m_reading + std::string(buffer, size_t(std::min(copied, kResultReadingBytes)));
  // Keeps at most 255 bytes: 250 held plus 10 new are cut back to 255, or less if a character
  // would be split.
  if (reading.size() > kReadingBufferBytes - 1) reading.resize(CharBoundaryWithin(reading.c_str(), kReadingBufferBytes - 1));
  m_reading = reading;
}

bool CInPlaceEdit::OnKey(UINT key, bool systemKey) {
  // In a combo the decision is the combo's alone; the code below serves the standalone field.
  if (m_combo != nullptr) return m_combo->OnKey(key, systemKey);
  if (systemKey) {
    UINT command = key == VK_LEFT ? kCellLeftCommand : key == VK_RIGHT ? kCellRightCommand
                   : key == VK_UP ? kCellUpCommand : key == VK_DOWN ? kCellDownCommand : 0;
    if (command == 0) return false;
    // Checked before anything is hidden or sent. A failed check still counts the key as taken, so
    // the cell is not left.
    if (!Validate(true)) {
      MessageBeep(0);
      return true;
    }
    m_active = false;
    ShowWindow(SW_HIDE);
    if (Changed()) Send(kCellCommitCommand);
    Send(command);
    return true;
  }
  switch (key) {
    case VK_TAB: {
      // m_active stays set here, unlike for Enter: the focus loss caused by SetFocus below checks
      // the text and commits it.
      ShowWindow(SW_HIDE);
      CWnd* view = m_table != nullptr ? m_table->GetParent() : nullptr;
      HWND next = view != nullptr ? ::GetNextDlgTabItem(view->m_hWnd, m_table->m_hWnd, ShiftDown()) : 0;
      ::SetFocus(next != 0 ? next : (m_table != nullptr ? m_table->m_hWnd : 0));
      return true;
    }
    case VK_RETURN:
      if (ControlDown()) {
        // The line break is inserted by hand because WindowProc swallows the character the key
        // produces. In a single-line cell the key does nothing.
        if (m_multiLine) SendMessage(EM_REPLACESEL, TRUE, LPARAM("\r\n"));
        return true;
      }
      if (!Validate(true)) {
        SetFocus();
        return true;
      }
      m_active = false;
      ShowWindow(SW_HIDE);
      // The commit goes before the move, while the field still belongs to this cell.
      if (Changed()) Send(kCellCommitCommand);
      Send(ShiftDown() ? kCellLeftCommand : kCellRightCommand);
      return true;
    case VK_ESCAPE:
      // With the loaded text back and the flag cleared, the focus change below commits nothing.
      SetWindowText(m_loaded);
      m_active = false;
      if (m_table != nullptr) m_table->SetFocus();
      ShowWindow(SW_HIDE);
      return true;
    default: return false;
  }
}

void CInPlaceEdit::OnFocusLost() {
  if (!m_active) return;
  // Cleared first, so that focus changes caused by hiding or by a message box cannot run this
  // twice. Text that fails the check is not handed on.
  m_active = false;
  ShowWindow(SW_HIDE);
  if (!Validate(false)) return;
  if (Changed()) Send(kCellCommitCommand);
}

LRESULT CInPlaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_IME_COMPOSITION:
      // Only a confirmed result is captured. The message goes on to CEdit in either case, which
      // handles the text itself.
      if ((DWORD(lParam) & GCS_RESULTCLAUSE) != 0) CaptureReading();
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (OnKey(UINT(wParam), message == WM_SYSKEYDOWN)) return 0;
      break;
    case WM_CHAR:
      // The keys taken above leave no character behind.
      if (wParam == '\t' || wParam == '\r' || wParam == '\n' || wParam == 0x1B) return 0;
      break;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_SETFOCUS: {
      LRESULT result = CEdit::WindowProc(message, wParam, lParam);
      // The standalone field is made hidden and appears on receiving the focus, with the caret at
      // the start. A combo shows itself.
      if (m_combo == nullptr) {
        SendMessage(EM_SETSEL, 0, 0);
        SendMessage(EM_SCROLLCARET);
        ShowWindow(SW_SHOW);
      }
      return result;
    }
    case WM_KILLFOCUS: {
      LRESULT result = CEdit::WindowProc(message, wParam, lParam);
      if (m_combo != nullptr) {
        m_combo->OnFocusLost(HWND(wParam));
        // Focus passing to the combo itself keeps the edit active; going anywhere else hands the
        // change on.
        if (HWND(wParam) != m_combo->m_hWnd) OnFocusLost();
      } else {
        OnFocusLost();
      }
      return result;
    }
    default: break;
  }
  return CEdit::WindowProc(message, wParam, lParam);
}
