// The frame's operations on its module table: lookups, the states of an entry, delivery of
// messages to a module, and the menu texts of the entries.
#include <cstring>

#include "main/command_ids.h"
#include "main/main_wnd.h"

namespace {

// Whether the entry could be used, loaded or not. Without a usable data file only programs pass,
// because they are the one kind that does not depend on it.
bool IsUsable(const ModuleEntry& e, BOOL dataFileUsable) {
  return e.order != kUnavailable && e.file[0] != '\0' && (dataFileUsable || e.kind == kProgramKind);
}

// Whether the entry can be called now. The entry procedure is the mark of a loaded module, so it
// must be cleared whenever the library is freed.
bool IsLoaded(const ModuleEntry& e, BOOL dataFileUsable) {
  return e.order != kUnavailable && e.entryProcedure != nullptr && (dataFileUsable || e.kind == kProgramKind);
}

// The menu text of an entry: its caption, then the accelerator after a tab.
CString MenuTextOf(const ModuleEntry& e, bool modifierPrefix) {
  CString text = e.menuCaption;
  if (e.accelerator[0] == '\0') return text;
  if (!modifierPrefix) return text + "\tCtrl+" + e.accelerator;
  // The second character of the accelerator selects the modifiers and is not shown itself: "K"
  // gives Ctrl+K, "KS" Ctrl+Shift+K and "KA" Ctrl+Alt+K.
  const char* prefix = e.accelerator[1] == 'A' ? "\tCtrl+Alt+" : e.accelerator[1] == 'S' ? "\tCtrl+Shift+" : "\tCtrl+";
  return text + prefix + CString(e.accelerator, 1);
}

}  // namespace

// Returns the index of the first entry of the type, or -1. With skipUnavailable an unavailable
// first match ends the search; no later entry of that type is tried.
int CMainWnd::FindModuleEntry(int type, BOOL skipUnavailable) const {
  for (int i = 0; i < m_moduleCount; ++i) {
    if (m_modules[i].type != type) continue;
    if (skipUnavailable && m_modules[i].order == kUnavailable) return -1;
    return i;
  }
  return -1;
}

BOOL CMainWnd::IsModuleVisible(int type) const {
  int i = FindModuleEntry(type, FALSE);
  return i >= 0 && IsUsable(m_modules[i], m_dataFileUsable);
}

BOOL CMainWnd::IsModuleLoaded(int type) const {
  int i = FindModuleEntry(type, FALSE);
  return i >= 0 && IsLoaded(m_modules[i], m_dataFileUsable);
}

BOOL CMainWnd::IsModuleKind(int type, int kind) const {
  int i = FindModuleEntry(type, FALSE);
  return i >= 0 && m_modules[i].kind == kind;
}

// Leaves the entry itself, with its button and captions, in the table, so the module can be loaded
// again. The user data pointer is only forgotten, not freed: whoever set it must release it
// beforehand.
void CMainWnd::UnloadModule(int type) {
  // The schedule and to-do functions are one library: each entry holds its own reference.
  auto unload = [this](int t) {
    int i = FindModuleEntry(t, FALSE);
    if (i < 0) return;
    ModuleEntry& e = m_modules[i];
    if (e.library != 0) FreeLibrary(e.library);
    e.library = 0;
    // Makes IsLoaded false, so that later messages stop in SendToModule instead of jumping into
    // freed code.
    e.entryProcedure = nullptr;
    e.userData = nullptr;
    e.moduleWindow = 0;
  };
  unload(type);
  if (type == kScheduleModule) unload(kToDoModule);
  if (type == kToDoModule) unload(kScheduleModule);
}

// Answers 0 without a call when the module is missing or not loaded, which looks the same as a
// module's own answer of 0. Callers that must know ask IsModuleLoaded first.
LRESULT CMainWnd::SendToModule(int type, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  int i = FindModuleEntry(type, FALSE);
  if (i < 0 || !IsLoaded(m_modules[i], m_dataFileUsable)) return 0;
  const ModuleEntry& e = m_modules[i];
  // Card libraries and run procedures export a function that takes only the window; message and
  // parameters are dropped for them. The kind must therefore agree with the export stored in the
  // entry.
  if (e.kind == kCardKind || e.kind == kRunProcedureKind) {
    return reinterpret_cast<ModuleFrameProc>(e.entryProcedure)(window);
  }
  return reinterpret_cast<ModuleWindowProc>(e.entryProcedure)(window, message, wParam, lParam);
}

void CMainWnd::CloseOnDemandModule(int type) {
  if (!IsModuleKind(type, kOnDemandKind) || !IsModuleLoaded(type)) return;
  // The module must get WM_DESTROY while its code is still loaded; after UnloadModule the message
  // would no longer reach it. The button is repainted last, when the entry already counts as
  // unloaded.
  SendToModule(type, m_hWnd, WM_DESTROY, 0, 0);
  UnloadModule(type);
  if (CFuncButton* button = GetModuleButton(type); button != nullptr && button->m_hWnd != 0) button->Invalidate();
}

// The table keeps the reference, so a caller must not free this handle. It is 0 when the module is
// unknown or not loaded.
HMODULE CMainWnd::GetModuleInstance(int type) const {
  int i = FindModuleEntry(type, FALSE);
  return i >= 0 ? m_modules[i].library : 0;
}

FARPROC CMainWnd::GetModuleProc(int type) const {
  int i = FindModuleEntry(type, FALSE);
  return i >= 0 ? m_modules[i].entryProcedure : nullptr;
}

CFuncButton* CMainWnd::GetModuleButton(int type) const {
  int i = FindModuleEntry(type, FALSE);
  return i >= 0 ? m_modules[i].button : nullptr;
}

void CMainWnd::SetModuleWindow(int type, HWND window) {
  if (int i = FindModuleEntry(type, FALSE); i >= 0) m_modules[i].moduleWindow = window;
}

void* CMainWnd::GetModuleUserData(int type) const {
  int i = FindModuleEntry(type, FALSE);
  return i >= 0 ? m_modules[i].userData : nullptr;
}

void CMainWnd::SetModuleUserData(int type, void* data) {
  if (int i = FindModuleEntry(type, FALSE); i >= 0) m_modules[i].userData = data;
}

// Takes a place in the table, not a type, so callers can walk the entries. An entry without a file
// gives -1 like a place out of range.
int CMainWnd::GetEntryType(int index) const {
  if (index < 0 || index >= m_moduleCount || m_modules[index].file[0] == '\0') return -1;
  return m_modules[index].type;
}

// The id and the kind must both match, so definitions of different kinds may share an id.
int CMainWnd::FindModuleByKey(int id, int kind) const {
  for (int i = 0; i < m_moduleCount; ++i) {
    const ModuleEntry& e = m_modules[i];
    if (e.definitionId == id && e.kind == kind && e.file[0] != '\0') return e.type;
  }
  return -1;
}

// Only on-demand entries count, and the first one with this id decides. FALSE can mean a flag
// other than 1 or no such entry.
BOOL CMainWnd::HasModuleFlag(int id, BOOL skipUnavailable) const {
  for (int i = 0; i < m_moduleCount; ++i) {
    const ModuleEntry& e = m_modules[i];
    if (e.kind != kOnDemandKind || e.definitionId != id) continue;
    if (skipUnavailable && e.order == kUnavailable) continue;
    return e.definitionFlag == 1;
  }
  return FALSE;
}

int CMainWnd::FindModuleByCommand(UINT command) const {
  // A card library has one entry but two commands. The entry holds the read command, so a write
  // command is first turned back into it by taking off the offset that BuildMenu added.
  if (command >= ID_CARD_WRITE_FIRST && command <= ID_CARD_WRITE_LAST) command -= kCardWriteOffset;
  for (int i = 0; i < m_moduleCount; ++i) {
    const ModuleEntry& e = m_modules[i];
    if (e.order != kUnavailable && e.file[0] != '\0' && UINT(e.commandId) == command) return e.type;
  }
  return -1;
}

// The -1 for an unknown command or another kind matches none of the flags 0, 1 and 2 that
// BuildMenu tests.
int CMainWnd::GetCardFlag(UINT command) const {
  int type = FindModuleByCommand(command);
  if (type < 0) return -1;
  int i = FindModuleEntry(type, FALSE);
  return m_modules[i].kind == kCardKind ? m_modules[i].definitionFlag : -1;
}

BOOL CMainWnd::GetModuleMenuText(int type, CString& text, BOOL skipUnavailable) const {
  text.Empty();
  // Searches from the end, so among several entries of one type the last with a caption gives the
  // text, whereas FindModuleEntry takes the first.
  for (int i = m_moduleCount - 1; i >= 0; --i) {
    const ModuleEntry& e = m_modules[i];
    if (e.type != type || e.menuCaption[0] == '\0') continue;
    if (skipUnavailable && e.order == kUnavailable) continue;
    text = MenuTextOf(e, false);
    break;
  }
  return !text.IsEmpty();
}

// Tells by its result whether a command has a menu item at all: the text is emptied first and
// stays empty unless an available entry with a caption is found. The menu builder relies on this
// to skip unused ids.
BOOL CMainWnd::GetCommandMenuText(UINT command, CString& text) const {
  text.Empty();
  for (int i = m_moduleCount - 1; i >= 0; --i) {
    const ModuleEntry& e = m_modules[i];
    if (UINT(e.commandId) != command || e.order == kUnavailable || e.menuCaption[0] == '\0') continue;
    text = MenuTextOf(e, true);
    break;
  }
  return !text.IsEmpty();
}
