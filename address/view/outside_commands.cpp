// The view's commands that hand the one selected address to something outside the module: the
// communication library's dial and mail, the host's jump dialog and the map.
#include <cstring>
#include <memory>
#include <string>

#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "address/view/adrs_view.h"
#include "address/view/map_dlg.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/cmdui.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/modules.h"
#include "platform/ui/ui.h"
#include "util/program_library.h"

namespace {

using CallCommProc = void (*)(int kind, HWND owner);
constexpr char kCommLibrary[] = "VRNCOMM.DLL";

int Warn(HWND owner, const char* text) { return MessageBoxA(owner, text, "警告", MB_OK | MB_ICONEXCLAMATION); }

// The loaded record of the one selected display entry; false unless exactly one is selected.
bool SelectedRecord(AddressRecord* record) {
  if (CountSelectedEntries() != 1) return false;
  for (int position = 0; position < GetDisplayCount(); ++position) {
    if (GetEntrySelection(position) != 1) continue;
    int index = DisplayPosToRecordIndex(position);
    if (index < 0) return false;
    LockedBlock<const AddressRecord> records(GetRecordsHandle(), size_t(std::max<int>(GetRecordCount(), 0)));
    if (size_t(index) >= records.size()) return false;
    *record = records[index];
    return true;
  }
  return false;
}

// The address a map command shows: the main one for home and shop, the work one for work.
std::string MapAddressOf(const AddressRecord& record, int kind) {
  const char* field = kind == kWorkMap ? record.companyAddress : record.address;
  size_t size = kind == kWorkMap ? sizeof record.companyAddress : sizeof record.address;
  return std::string(field, strnlen(field, size));
}

// The address kind of a map command; -1 for another id.
int MapKindOf(UINT command) {
  switch (command) {
    case kHomeMapCommand: return kHomeMap;
    case kWorkMapCommand: return kWorkMap;
    case kShopMapCommand: return kShopMap;
    default: return -1;
  }
}

AppPrefs* App() { return static_cast<AppPrefs*>(GetAppPrefsPtr()); }

// The map window stands in for the map program, and opens the place in the browser, so both
// sources can always be chosen.
void ChooseMapSource(uint8_t source) {
  if (AppPrefs* app = App(); app != nullptr) app->mapLinkChoice = source;
}

bool MapSourceIs(uint8_t source) {
  const AppPrefs* app = App();
  return app != nullptr && app->mapLinkChoice == source;
}

}  // namespace

int CAdrsView::CallCommFunction(int kind) {
  // The library is taken from the program's own folder only, never from a search path.
  HMODULE library = LoadProgramLibrary(kCommLibrary);
  auto call = library != 0 ? reinterpret_cast<CallCommProc>(GetProcAddress(library, "CallComm")) : nullptr;
  if (call == nullptr) {
    if (library != 0) FreeLibrary(library);
    return Warn(m_hWnd, "通信機能は使用できません。");
  }
  call(kind, ::GetParent(m_hWnd));
  FreeLibrary(library);
  return 0;
}

void CAdrsView::OnDial() {
  int selected = CountSelectedEntries();
  if (selected == 1) {
    CallCommFunction(1);
  } else if (selected == 0) {
    Warn(m_hWnd, "ﾀﾞｲｱﾙするﾃﾞｰﾀが選択されていないため､実行できません。");
  } else {
    Warn(m_hWnd, "複数ﾃﾞｰﾀが選択されているため､実行できません。");
  }
}

void CAdrsView::OnMail() {
  int selected = CountSelectedEntries();
  if (selected == 1) {
    CallCommFunction(2);
  } else if (selected == 0) {
    Warn(m_hWnd, "ﾃﾞｰﾀが選択されていないため､実行できません。");
  } else {
    Warn(m_hWnd, "複数ﾃﾞｰﾀが選択されているため､実行できません。");
  }
}

void CAdrsView::OnJump() { ::PostMessageA(::GetParent(m_hWnd), WM_COMMAND, kJumpCommand, 0); }

void CAdrsView::OnShowMap(UINT command) {
  int kind = MapKindOf(command);
  AddressRecord record{};
  if (kind < 0 || !SelectedRecord(&record)) return;
  std::string address = MapAddressOf(record, kind);
  if (address.empty()) return;
  if (m_map == nullptr) m_map = std::make_unique<CMapDlg>();
  m_map->ShowAddress(address);
}

BOOL CAdrsView::CanShowMap(int kind) {
  AddressRecord record{};
  if (!SelectedRecord(&record)) return FALSE;
  if (MapAddressOf(record, kind).empty() || record.form == kForeignForm) return FALSE;
  bool shop = record.division == kShopDivision;
  return kind == kShopMap ? shop : !shop;
}

void CAdrsView::OnUpdateShowMap(CCmdUI* ui) {
  int kind = MapKindOf(ui->m_nID);
  ui->Enable(kind >= 0 && CanShowMap(kind));
}

void CAdrsView::OnMapSourceLocal() { ChooseMapSource(kMapWindowSource); }

void CAdrsView::OnMapSourceWeb() { ChooseMapSource(kWebMapSource); }

void CAdrsView::OnUpdateMapSourceLocal(CCmdUI* ui) {
  ui->Enable(TRUE);
  ui->SetCheck(MapSourceIs(kMapWindowSource) ? 1 : 0);
}

void CAdrsView::OnUpdateMapSourceWeb(CCmdUI* ui) {
  ui->Enable(TRUE);
  ui->SetCheck(MapSourceIs(kWebMapSource) ? 1 : 0);
}
