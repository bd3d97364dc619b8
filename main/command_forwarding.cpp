// Commands, keys and menu pop-ups that the frame passes to the module that carries them out.

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/command_ids.h"
#include "main/main_wnd.h"

namespace {

// The message being handled, whose parameters are passed on unchanged.
MSG CurrentMessage() {
  const MSG* current = CWnd::GetCurrentMessage();
  return current != nullptr ? *current : MSG{};
}

}  // namespace

void CMainWnd::SendToWindowModules(UINT message, WPARAM wParam, LPARAM scheduleParam, LPARAM addressParam,
                                   LPARAM memoParam) {
  SendToModule(kScheduleModule, m_hWnd, message, wParam, scheduleParam);
  SendToModule(kAddressModule, m_hWnd, message, wParam, addressParam);
  SendToModule(kMemoModule, m_hWnd, message, wParam, memoParam);
}

void CMainWnd::SendCommandToWindowModules(UINT command) { SendToWindowModules(WM_COMMAND, command, 0, 0, 0); }

int CMainWnd::FocusedModuleType() const {
  HWND focus = ::GetFocus();
  if (focus != 0) {
    auto instance = HINSTANCE(::GetWindowLongA(focus, GWL_HINSTANCE));
    for (int type : {kScheduleModule, kAddressModule, kMemoModule}) {
      HMODULE library = GetModuleInstance(type);
      if (library != 0 && instance == library) return type;
    }
  }
  switch (CurrentScreen()) {
    case kScheduleScreen:
    case kToDoScreen: return kScheduleModule;
    case kAddressScreen: return kAddressModule;
    case kMemoScreen: return kMemoModule;
    default: return 0;
  }
}

void CMainWnd::OnFocusedModuleCommand(UINT) {
  MSG msg = CurrentMessage();
  if (int type = FocusedModuleType(); type != 0) SendToModule(type, m_hWnd, WM_COMMAND, msg.wParam, msg.lParam);
}

void CMainWnd::OnScheduleCommand(UINT) {
  MSG msg = CurrentMessage();
  SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, msg.wParam, msg.lParam);
}

void CMainWnd::OnAddressCommand(UINT id) {
  MSG msg = CurrentMessage();
  // The address book tells commands the frame routed from its own by this.
  m_forwardedAddressCommand = id;
  SendToModule(kAddressModule, m_hWnd, WM_COMMAND, msg.wParam, msg.lParam);
  m_forwardedAddressCommand = 0;
}

void CMainWnd::OnMemoCommand(UINT) {
  MSG msg = CurrentMessage();
  SendToModule(kMemoModule, m_hWnd, WM_COMMAND, msg.wParam, msg.lParam);
}

void CMainWnd::OnClearExtract() { SendToModule(kAddressModule, m_hWnd, WM_COMMAND, ID_ADDRESS_CLEAR_EXTRACT, 0); }

void CMainWnd::OnScheduleStamps() {
  MSG msg = CurrentMessage();
  SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, ID_SCHEDULE_SHOWN, 0);
  SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, msg.wParam, msg.lParam);
}

BOOL CMainWnd::IsModuleOnScreen(Screen function) const {
  Screen screen = CurrentScreen();
  if (screen == function) return TRUE;
  return screen != kInitialScreen && SplitPartnerOf(screen) == function;
}

void CMainWnd::OnAddressCommunication(UINT) {
  if (!IsModuleVisible(kCommunicationModule) || !IsModuleOnScreen(kAddressScreen)) return;
  MSG msg = CurrentMessage();
  SendToModule(kAddressModule, m_hWnd, WM_COMMAND, msg.wParam, msg.lParam);
}

void CMainWnd::OnMemoSendMail() {
  if (!IsModuleVisible(kCommunicationModule) || !IsModuleOnScreen(kMemoScreen)) return;
  MSG msg = CurrentMessage();
  SendToModule(kMemoModule, m_hWnd, WM_COMMAND, msg.wParam, msg.lParam);
}

void CMainWnd::OnSendMailButton() {
  if (!IsModuleVisible(kCommunicationModule)) return;
  int type = FocusedModuleType();
  if (type != kAddressModule && type != kMemoModule) return;
  MSG msg = CurrentMessage();
  SendToModule(type, m_hWnd, WM_COMMAND, msg.wParam, msg.lParam);
}

void CMainWnd::OnPartnerEntry(UINT id) {
  Screen partner = SplitPartnerOf(CurrentScreen());
  bool change = id == ID_PARTNER_CHANGE_ENTRY;
  UINT command = 0;
  int module = 0;
  switch (partner) {
    case kScheduleScreen: command = change ? ID_SCHEDULE_CHANGE : ID_SCHEDULE_NEW; module = kScheduleModule; break;
    case kToDoScreen: command = change ? ID_TODO_CHANGE : ID_TODO_NEW; module = kScheduleModule; break;
    case kAddressScreen: command = change ? ID_ADDRESS_CHANGE : ID_ADDRESS_NEW; module = kAddressModule; break;
    case kMemoScreen: command = change ? ID_MEMO_CHANGE : ID_MEMO_NEW; module = kMemoModule; break;
    default: return;
  }
  if (CurrentScreen() == kInitialScreen || !IsModuleVisible(module)) return;
  PostMessage(WM_COMMAND, command);
}

void CMainWnd::OnUpdateDataFileCommand(CCmdUI* ui) { ui->Enable(m_dataFileUsable); }
void CMainWnd::OnUpdateAddressView(CCmdUI* ui) { ui->Enable(IsModuleVisible(kAddressModule)); }
void CMainWnd::OnUpdateMemoView(CCmdUI* ui) { ui->Enable(IsModuleVisible(kMemoModule)); }
void CMainWnd::OnUpdateScheduleView(CCmdUI* ui) { ui->Enable(IsModuleVisible(kScheduleModule)); }

void CMainWnd::OnInitMenuPopup(HMENU popup, UINT index, BOOL systemMenu) {
  if (systemMenu) {
    Default();
    return;
  }
  CMenu* menu = CMenu::FromHandle(popup);
  UINT first = menu->GetMenuItemCount() > 0 ? menu->GetMenuItemID(0) : 0;
  LPARAM position = LPARAM(MAKELONG(index, systemMenu ? 1 : 0));
  auto give = [&](int type) { SendToModule(type, m_hWnd, WM_INITMENUPOPUP, WPARAM(popup), position); };
  switch (first) {
    case 1: case 32817: case 32823: case 32826: case 32830: case 32834: case 32844: case 32893:
    case 32896: case 32904: case 33001: case 33004: case 33014:
      give(kScheduleModule);
      return;
    case 32853: case 32855: case 32877: case 32884: case 32938: case 33024: case 33025: case 33026:
    case 33028: case 33029:
      give(kAddressModule);
      return;
    case 32910: case 32921: case 32928:
      give(kMemoModule);
      return;
    case ID_PARTNER_NEW_ENTRY:
      switch (SplitPartnerOf(CurrentScreen())) {
        case kScheduleScreen:
        case kToDoScreen: give(kScheduleModule); return;
        case kAddressScreen: give(kAddressModule); return;
        case kMemoScreen: give(kMemoModule); return;
        default: Default(); return;
      }
    case ID_EDIT_UNDO_RECORD:
    case ID_EDIT_DATE_PASTE: {
      int type = FocusedModuleType();
      if (type == 0) return;  // the initial screen without a module: nobody
      give(type);
      UINT state = menu->GetMenuState(ID_EDIT_PASTE_DESK_MEMO, MF_BYCOMMAND);
      m_deskMemoPasteOffered = state != UINT(-1) && (state & MF_GRAYED) == 0;
      return;
    }
    case ID_FILE_NEW_DATA: {
      const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
      for (int i = 1; i < kRecentFileCount; ++i) {
        UINT id = ID_FILE_RECENT_FIRST + UINT(i);
        bool entry = app != nullptr && app->recentFiles[i][0] != '\0';
        bool item = menu->GetMenuState(id, MF_BYCOMMAND) != UINT(-1);
        if (!entry && item) menu->DeleteMenu(id, MF_BYCOMMAND);
        if (entry && !item) {
          // After the recent files already there, two places above the end.
          menu->InsertMenu(UINT(menu->GetMenuItemCount() - 2), MF_BYPOSITION | MF_STRING, id, "");
        }
      }
      UpdateMenuCommands(*this, popup);
      return;
    }
    default:
      Default();
      return;
  }
}

void CMainWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  LPARAM lParam = LPARAM(repeat | (flags << 16));
  switch (CurrentScreen()) {
    case kAddressScreen: SendToModule(kAddressModule, m_hWnd, WM_KEYDOWN, key, lParam); break;
    case kMemoScreen: SendToModule(kMemoModule, m_hWnd, WM_KEYDOWN, key, lParam); break;
    default: SendToModule(kScheduleModule, m_hWnd, WM_KEYDOWN, key, lParam); break;
  }
}

void CMainWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT item) {
  if (id == 0 && item->CtlType == ODT_MENU && item->itemID == 1) {
    SendToModule(kScheduleModule, m_hWnd, WM_MEASUREITEM, WPARAM(id), reinterpret_cast<LPARAM>(item));
    return;
  }
  Default();
}
