#include "address/entry/adrs_field_helper.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/base/mail_address.h"
#include "platform/base/message_box.h"
#include "platform/base/modules.h"
#include "platform/base/shell_execute.h"
#include "platform/base/show_commands.h"
#include "platform/ui/controls.h"
#include "platform/ui/gdi.h"
#include "platform/ui/rect.h"
#include "platform/ui/system_metrics.h"
#include "util/program_library.h"
#include "util/records/prefs_tables.h"

namespace {

// The communication library, which ships beside the program, and the longest number it is
// handed.
constexpr char kCommLibrary[] = "VRNCOMM.dll";
constexpr size_t kDialNumberBytes = 255;

std::string Trimmed(const char* text) {
  if (text == nullptr) return {};
  std::string s(text);
  const size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

void Refuse(HWND owner, const char* text) { MessageBoxA(owner, text, "エラー", MB_OK | MB_ICONEXCLAMATION); }

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// A web link of plain characters: no byte a shell or a program's command line would read as
// more than a character of the link, nothing outside printable ASCII.
bool IsPlainWebLink(const std::string& text) {
  if (!(StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://"))) return false;
  for (unsigned char c : text)
    if (c <= 0x20 || c >= 0x7F || std::strchr("`$;|<>\"'\\{}^", c) != nullptr) return false;
  return IsOpenableLink(text.c_str());
}

// A push-button frame with a glyph standing for the button's action.
void DrawActionButton(const DRAWITEMSTRUCT* item, const char* glyph) {
  if (item == nullptr) return;
  RECT face = item->rcItem;
  const bool pushed = (item->itemState & ODS_SELECTED) != 0;
  DrawFrameControl(item->hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  InflateRect(&face, -2, -2);
  if (pushed) OffsetRect(&face, 1, 1);
  const int oldMode = SetBkMode(item->hDC, TRANSPARENT);
  const COLORREF oldColour =
      SetTextColor(item->hDC, (item->itemState & ODS_DISABLED) != 0 ? RGB(128, 128, 128) : RGB(0, 0, 128));
  DrawTextA(item->hDC, glyph, -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SetTextColor(item->hDC, oldColour);
  SetBkMode(item->hDC, oldMode);
}

}  // namespace

int CAdrsFieldHelper::FindPhoneSlotOfType(uint16_t kind, const int32_t types[8]) const {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return -1;
  LockedBlock<const TelTypeItem> table = TelTypeTable(*prefs);
  for (int slot = 0; slot < 8; ++slot) {
    if (types[slot] == 0) continue;
    for (const TelTypeItem& item : table)
      if (item.key == DWORD(types[slot]) && item.telType == kind) return slot;
  }
  return -1;
}

int CAdrsFieldHelper::IndexOfPhoneType(DWORD type) const {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return -1;
  LockedBlock<const TelTypeItem> table = TelTypeTable(*prefs);
  int index = 0;
  for (const TelTypeItem& item : table) {
    if (item.key == type) return index;
    ++index;
  }
  return -1;
}

DWORD CAdrsFieldHelper::FindPhoneTypeInGroup(uint16_t kind, DWORD tableSet) const {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return 0;
  for (const TelTypeItem& item : TelTypeTable(*prefs))
    if (item.key != 0 && TableSetOf(item.key) == tableSet && item.telType == kind) return item.key;
  return 0;
}

DWORD CAdrsFieldHelper::MapPhoneType(DWORD type, DWORD tableSet) const {
  if (type != 0 && TableSetOf(type) == tableSet) return type;
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || type == 0) return 0;
  LockedBlock<const TelTypeItem> table = TelTypeTable(*prefs);
  const TelTypeItem* known = nullptr;
  for (const TelTypeItem& item : table)
    if (item.key == type) known = &item;
  if (known == nullptr) return 0;
  for (const TelTypeItem& item : table)
    if (item.key != 0 && TableSetOf(item.key) == tableSet && item.telType == known->telType &&
        std::strncmp(item.name, known->name, sizeof item.name) == 0)
      return item.key;
  return FindPhoneTypeInGroup(known->telType, tableSet);
}

BOOL CAdrsFieldHelper::CheckPhoneDelimiter(const char* text, HWND owner, int checkType, DWORD type,
                                           const TelTypeItem* table, int count) const {
  if (text != nullptr && std::strstr(text, kPhoneDelimiter) != nullptr) {
    char message[128];
    std::snprintf(message, sizeof message, "電話番号に区切り文字(%s)は使用できません。", kPhoneDelimiter);
    Refuse(owner, message);
    return FALSE;
  }
  if (checkType == 1 && type != 0) {
    for (int i = 0; table != nullptr && i < count; ++i)
      if (table[i].key == type) return TRUE;
    return FALSE;
  }
  return TRUE;
}

void CAdrsFieldHelper::DrawDialButton(const DRAWITEMSTRUCT* item) const { DrawActionButton(item, "℡"); }
void CAdrsFieldHelper::DrawMailButton(const DRAWITEMSTRUCT* item) const { DrawActionButton(item, "＠"); }
void CAdrsFieldHelper::DrawUrlButton(const DRAWITEMSTRUCT* item) const { DrawActionButton(item, "Ｗ"); }

void CAdrsFieldHelper::Dial(const char* number, HWND owner) const {
  std::string text = Trimmed(number);
  if (text.empty()) return;
  if (text.size() > kDialNumberBytes) text.resize(kDialNumberBytes);
  // Only the library that ships beside the program, never one found elsewhere by its name.
  HMODULE library = LoadProgramLibrary(kCommLibrary);
  if (library == 0) return;
  using CallDial = int (*)(HWND, const char*);
  if (auto call = reinterpret_cast<CallDial>(GetProcAddress(library, "CallDial"))) call(owner, text.c_str());
  FreeLibrary(library);
}

void CAdrsFieldHelper::SendMail(const char* address, HWND owner) const {
  const std::string text = Trimmed(address);
  if (text.empty()) return;
  const std::string link = MailtoLink(text);
  if (link.empty()) {
    Refuse(owner, "メールアドレスが正しくないため、メールを作成できません。");
    return;
  }
  ShellExecuteA(owner, "open", link.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void CAdrsFieldHelper::OpenUrl(const char* url, HWND owner) const {
  const std::string text = Trimmed(url);
  if (text.empty()) return;
  // Only web links: a stored text must never name a file or a program for the desktop to start.
  if (!IsPlainWebLink(text)) {
    Refuse(owner, "URLが正しくないため、開くことができません。");
    return;
  }
  ShellExecuteA(owner, "open", text.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
