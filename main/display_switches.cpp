// The View menu's switches that the frame keeps in the data-file preferences: the kinds of data
// each function shows, whether secret records are shown, and the split screen.
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "main/command_ids.h"
#include "main/dialogs/secret_unlock_dlg.h"
#include "main/main_wnd.h"

namespace {

// The preferences record's own type, for SetFileDirty.
constexpr int16_t kPrefsRecordType = 99;
constexpr UINT kReloadCommand = 32772;

// The data-kind flags and the split partner of each function's screen, by Screen.
constexpr uint16_t DataPrefs::*kKindsOf[] = {nullptr, &DataPrefs::scheduleDivisionFlags, &DataPrefs::todoDivisionFlags,
                                             &DataPrefs::addressDivisionFlags, &DataPrefs::memoDivisionFlags};
constexpr uint16_t DataPrefs::*kPartnerOf[] = {&DataPrefs::initialSplit, &DataPrefs::scheduleSplit,
                                               &DataPrefs::todoSplit, &DataPrefs::addressSplit,
                                               &DataPrefs::memoSplit};

uint16_t KindBitOf(UINT command) {
  switch (command) {
    case ID_VIEW_COMPANY: return 0x0010;
    case ID_VIEW_PERSONAL: return 0x0001;
    case ID_VIEW_GROUP: return 0x0100;
    case ID_VIEW_SHOP: return 0x1000;
    default: return 0;
  }
}

bool InDayView(const DataPrefs* data) {
  uint16_t view = data->scheduleView;
  return view == 0 || view == 5;
}

}  // namespace

void CMainWnd::OnDataKind(UINT id) {
  auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (data == nullptr) return;
  CWaitCursor wait;
  Screen active = CurrentScreen();
  uint16_t partner = data->*kPartnerOf[active];
  uint16_t bit = KindBitOf(id);
  auto shows = [&](Screen function) { return active == function || partner == function; };
  auto toggle = [&](Screen function) {
    data->*kKindsOf[function] = uint16_t(data->*kKindsOf[function] ^ bit);
    if (CWnd* button = GetDlgItem(int(id)); button != nullptr) button->Invalidate();
  };
  if (shows(kScheduleScreen)) {
    toggle(kScheduleScreen);
    SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, id, 0);
    NotifyAlarmProgram(kAlarmGroupTable, FALSE);
  }
  if (shows(kToDoScreen)) {
    toggle(kToDoScreen);
    SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, id, 0);
    NotifyAlarmProgram(kAlarmGroupTable, FALSE);
  }
  if (shows(kAddressScreen)) {
    toggle(kAddressScreen);
    SendToModule(kAddressModule, m_hWnd, WM_COMMAND, id, 0);
  }
  if (shows(kMemoScreen)) {
    toggle(kMemoScreen);
    SendToModule(kMemoModule, m_hWnd, WM_COMMAND, id, 0);
  }
}

void CMainWnd::OnUpdateDataKind(CCmdUI* ui) {
  Screen active = CurrentScreen();
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (active == kInitialScreen || data == nullptr) {
    ui->Enable(FALSE);
    return;
  }
  ui->Enable(TRUE);
  ui->SetCheck((data->*kKindsOf[active] & KindBitOf(ui->m_nID)) != 0 ? 1 : 0);
}

void CMainWnd::OnToggleSecret() {
  auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (data == nullptr) return;
  if (data->showSecret != 0) {
    data->showSecret = 0;
  } else {
    if (RunSecretUnlock() == IDCANCEL) return;
    data->showSecret = 1;
  }
  // Only the display changes: the data library never stores secret records as shown.
  SetFileDirty(kPrefsRecordType, TRUE);
  CWaitCursor wait;
  SendCommandToWindowModules(ID_VIEW_SECRET);
}

int CMainWnd::RunSecretUnlock() {
  CSecretUnlockDlg dialog(this);
  return int(dialog.DoModal());
}

void CMainWnd::OnUpdateSecret(CCmdUI* ui) {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  ui->SetCheck(data != nullptr && data->showSecret != 0 ? 1 : 0);
}

void CMainWnd::ShowFunctionAgain(Screen active) { SendMessage(WM_COMMAND, ViewCommandOf(active)); }

void CMainWnd::OnSplitScreen(UINT id) {
  auto* data = static_cast<DataPrefs*>(GetDataPrefsPtr());
  Screen active = CurrentScreen();
  if (data == nullptr) return;
  // The partner shows the data kinds of the function above it.
  auto split = [&](Screen partner) {
    if (active == kInitialScreen || active == partner) return;
    data->*kPartnerOf[active] = partner;
    data->*kKindsOf[partner] = data->*kKindsOf[active];
    ShowFunctionAgain(active);
  };
  auto load = [&](int module) {
    if (LoadModule(module, 0)) return true;
    PostMessage(WM_COMMAND, ID_VIEW_INITIAL);
    return false;
  };
  switch (id) {
    case ID_VIEW_SPLIT_NONE:
      if (active == kInitialScreen) return;
      data->*kPartnerOf[active] = 0;
      ShowFunctionAgain(active);
      return;
    case ID_VIEW_SPLIT_DAY:
    case ID_VIEW_SPLIT_DAY_PLAN:
      if (!load(kScheduleModule)) return;
      data->scheduleView = id == ID_VIEW_SPLIT_DAY ? 0 : 5;
      split(kScheduleScreen);
      SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, kReloadCommand, 0);
      return;
    case ID_VIEW_SPLIT_TODO:
      if (!load(kScheduleModule)) return;
      split(kToDoScreen);
      SendToModule(kScheduleModule, m_hWnd, WM_COMMAND, kReloadCommand, 0);
      return;
    case ID_VIEW_SPLIT_ADDRESS:
      if (!load(kAddressModule)) return;
      split(kAddressScreen);
      OnReloadAddress();
      return;
    case ID_VIEW_SPLIT_MEMO:
      if (!load(kMemoModule)) return;
      split(kMemoScreen);
      OnReloadMemo();
      return;
    default: return;
  }
}

void CMainWnd::OnUpdateSplitScreen(CCmdUI* ui) {
  const auto* data = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  Screen active = CurrentScreen();
  if (data == nullptr) return;
  Screen item = kInitialScreen;
  int itemModule = 0;
  switch (ui->m_nID) {
    case ID_VIEW_SPLIT_DAY:
    case ID_VIEW_SPLIT_DAY_PLAN: item = kScheduleScreen; itemModule = kScheduleModule; break;
    case ID_VIEW_SPLIT_TODO: item = kToDoScreen; itemModule = kScheduleModule; break;
    case ID_VIEW_SPLIT_ADDRESS: item = kAddressScreen; itemModule = kAddressModule; break;
    case ID_VIEW_SPLIT_MEMO: item = kMemoScreen; itemModule = kMemoModule; break;
    default: break;
  }
  // The check shows the partner there is, also where no other can be chosen.
  uint16_t partner = data->*kPartnerOf[active];
  uint16_t view = data->scheduleView;
  bool checked = false;
  switch (ui->m_nID) {
    case ID_VIEW_SPLIT_NONE: checked = partner == 0; break;
    case ID_VIEW_SPLIT_DAY: checked = partner == kScheduleScreen && view == 0; break;
    case ID_VIEW_SPLIT_DAY_PLAN: checked = partner == kScheduleScreen && view == 5; break;
    default: checked = partner == item; break;
  }
  ui->SetCheck(checked ? 1 : 0);
  if (active == kInitialScreen || (active == kScheduleScreen && !InDayView(data))) {
    ui->Enable(FALSE);
    return;
  }
  int activeModule = active == kToDoScreen ? kScheduleModule : int(active);
  if (itemModule == 0) itemModule = activeModule;
  ui->Enable(item != active && IsModuleVisible(activeModule) && IsModuleVisible(itemModule));
}
