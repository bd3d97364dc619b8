// The editor's window side: its messages, the edit check before editing and web addresses.
#include <vector>

#include "data/server/record_keys.h"
#include "data/server/server_record_calls.h"
#include "data/core/record_type_numbers.h"
#include "memo/editor/memo_edit_view.h"
#include "memo/editor/web_address.h"
#include "platform/base/shell_execute.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_messages.h"
#include "util/main_window_box.h"
#include "util/module_messages.h"

namespace {

// Divisions of no server and no group: personal, company, shop names.
bool IsPlainDivision(int32_t division) { return division == 1 || division == 2 || division == 0xFFFFFF; }

}  // namespace

HWND CMemoEditView::Frame() const { return frame_ != 0 ? frame_ : TopLevelAboveMainWindow(); }

void CMemoEditView::ReleaseServerLock() {
  if (!lockHeld_) return;
  std::vector<BYTE> head = head_.bytes();
  UnlockServerRecord(kMemoType, head.data(), int(head.size()), nullptr);
  lockHeld_ = FALSE;
}

BOOL CMemoEditView::CheckServerEdit() {
  CRichEditCtrl& control = GetRichEditCtrl();
  auto answer = [&](BOOL editable) {
    control.SetReadOnly(!editable);
    return editable;
  };
  if (keepStored_) return answer(FALSE);
  if (dialogMode_ || !checkPending_) return answer(TRUE);
  if (head_.empty() || !HasKey(head_.key()) || head_.chain().flag == kMemoLevelRoot) return answer(FALSE);
  checkPending_ = FALSE;
  int32_t division = head_.chain().division;
  if (IsPlainDivision(division)) return answer(TRUE);
  int server = GetCurrentServerID();
  if (server != 0 && GetServerkeyFromDivision(division) == server) {
    ReleaseServerLock();
    std::vector<BYTE> head = head_.bytes();
    if (LockServerRecord(kMemoType, head.data(), int(head.size()), nullptr) == 0) {
      checkPending_ = TRUE;
      return answer(FALSE);
    }
    lockHeld_ = TRUE;
  }
  // The frame asks for the group's password; without a frame to ask, the group stays closed.
  HWND frame = Frame();
  if (frame == 0 || ::SendMessageA(frame, WM_MAIN_CONFIRMGROUP, WPARAM(uint32_t(division)), 0) == 0) {
    checkPending_ = TRUE;
    return answer(FALSE);
  }
  return answer(TRUE);
}

void CMemoEditView::OnLeftButtonDown() {
  if (dialogMode_) return;
  HWND parent = ::GetParent(m_hWnd);
  LRESULT allowed = parent != 0 ? ::SendMessageA(parent, kMemoQueryEdit, WPARAM(m_hWnd), 0) : 0;
  bool editable = allowed != 0 && !keepStored_ && !head_.empty() && HasKey(head_.key()) &&
                  head_.chain().flag != kMemoLevelRoot;
  GetRichEditCtrl().SetReadOnly(!editable);
}

void CMemoEditView::OnLostFocus() {
  if (dialogMode_) return;
  // A failed save keeps the text modified: it is tried again at the next save.
  if (GetRichEditCtrl().GetModify()) SaveToRecord();
  GetRichEditCtrl().SetReadOnly(TRUE);
}

BOOL CMemoEditView::OpenWebAddressAtSelection() {
  CRichEditCtrl& control = GetRichEditCtrl();
  long length = control.GetTextLength();
  std::string text(size_t(length) + 1, '\0');
  ::GetWindowTextA(m_hWnd, text.data(), int(text.size()));
  text.resize(std::strlen(text.c_str()));
  CHARRANGE selection{};
  control.GetSel(selection);
  std::optional<WebAddressRange> address = FindWebAddress(text, selection.cpMin, selection.cpMax);
  if (!address) return FALSE;
  control.SetSel(address->start, address->end);
  std::string link = text.substr(size_t(address->start), size_t(address->end - address->start));
  // Only what the opener takes goes there, as one argument of its own: no file is written.
  if (!IsOpenableLink(link.c_str())) return FALSE;
  return INT_PTR(ShellExecuteA(m_hWnd, "open", link.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

BOOL CMemoEditView::CreateHidden(CWnd* parent, UINT id) {
  DWORD style = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL |
                ES_AUTOHSCROLL;
  if (!Create(nullptr, "", style, CRect(0, 0, 50, 50), parent, id)) return FALSE;
  ShowWindow(SW_HIDE);
  return TRUE;
}

void CMemoEditView::OnCreated() {
  m_nWordWrap = WrapToTargetDevice;
  ResetFormat();
  // The second composition state in the selection's colours.
  COMPCOLOR colours[4]{};
  SendMessage(EM_GETIMECOLOR, 0, LPARAM(colours));
  colours[1].crText = GetSysColor(COLOR_HIGHLIGHTTEXT);
  colours[1].crBackground = GetSysColor(COLOR_HIGHLIGHT);
  SendMessage(EM_SETIMECOLOR, 0, LPARAM(colours));
}

LRESULT CMemoEditView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      LRESULT result = CRichEditView::WindowProc(message, wParam, lParam);
      if (result != -1) OnCreated();
      return result;
    }
    case WM_GETDLGCODE:
      return CRichEditView::WindowProc(message, wParam, lParam) | DLGC_WANTALLKEYS | DLGC_WANTTAB;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        NotifyParent(kMemoEditorEscape);
        return 0;
      }
      [[fallthrough]];
    case WM_KEYUP:
    case WM_PAINT: {
      LRESULT result = CRichEditView::WindowProc(message, wParam, lParam);
      NotifyParent(kMemoEditorChanged);
      return result;
    }
    case WM_HSCROLL: {
      // A line to the right at the right end moves nothing.
      if (LOWORD(wParam) == SB_LINERIGHT) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        if (::GetScrollInfo(m_hWnd, SB_HORZ, &info) && info.nPos + int(info.nPage) > info.nMax) return 0;
      }
      LRESULT result = CRichEditView::WindowProc(message, wParam, lParam);
      NotifyParent(kMemoEditorChanged);
      return result;
    }
    case WM_LBUTTONDOWN: {
      OnLeftButtonDown();
      LRESULT result = CRichEditView::WindowProc(message, wParam, lParam);
      NotifyParent(kMemoEditorChanged);
      return result;
    }
    case WM_LBUTTONDBLCLK: {
      LRESULT result = CRichEditView::WindowProc(message, wParam, lParam);
      if (wParam & MK_CONTROL) OpenWebAddressAtSelection();
      return result;
    }
    case WM_SIZE: {
      LRESULT result = CRichEditView::WindowProc(message, wParam, lParam);
      RECT area{8, 0, LOWORD(lParam) - 10, HIWORD(lParam)};
      GetRichEditCtrl().SetRect(&area);
      return result;
    }
    case WM_SETFOCUS: {
      LRESULT result = CRichEditView::WindowProc(message, wParam, lParam);
      if (dialogMode_) GetRichEditCtrl().SetReadOnly(FALSE);
      if (HWND frame = Frame()) ::SendMessageA(frame, WM_MAIN_SETDIALOGWINDOW, 1, LPARAM(m_hWnd));
      return result;
    }
    case WM_CONTEXTMENU:
      ShowContextMenu(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_KILLFOCUS: {
      LRESULT result = CRichEditView::WindowProc(message, wParam, lParam);
      OnLostFocus();
      return result;
    }
    default:
      return CRichEditView::WindowProc(message, wParam, lParam);
  }
}
