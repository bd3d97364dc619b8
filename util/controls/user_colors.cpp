/*
 * Stores a colour combo's user colours as registry values and puts them back. Saving writes the
 * numbered values first and the count last; loading reads the count first and then that many
 * values, so both must agree on the value names and on the reversed numbering. The registry path
 * is built from the ini-file key and shared by both directions.
 */
#include "util/controls/user_colors.h"

#include <cstdio>
#include <string>

#include "data/settings/program_names.h"
#include "platform/base/registry.h"
#include "platform/base/message_box.h"

namespace {

constexpr char kCaption[] = "dazi&zododu";
constexpr char kCountValue[] = "ColorCnt";

std::string ValueName(DWORD number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s#%u", "Color", unsigned(number));
  return name;
}

// False also when the value exists with another type or size; `*value` may then have been
// overwritten, so a caller must set its own default after a failure.
bool ReadDword(HKEY key, const char* name, DWORD* value) {
  DWORD type = 0;
  DWORD size = sizeof *value;
  return RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS &&
         type == REG_DWORD && size == sizeof *value;
}

LONG WriteDword(HKEY key, const char* name, DWORD value) {
  return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

}  // namespace

const char* UserColorsKey() {
  // Built at the first call and kept in a static string, so the returned pointer stays valid in
  // later calls.
  static const std::string path = [] {
    char ini[64] = {};
    char key[256] = {};
    GetIniFileKey(ini, key);
    char text[400];
    std::snprintf(text, sizeof text, "%s%s\\%s\\%s", "SOFTWARE", key, "alarm.ini", "UserColor");
    return std::string(text);
  }();
  return path.c_str();
}

int LoadUserColors(CColorCombo* combo, COLORREF current) {
  HKEY key = 0;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, UserColorsKey(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return -1;
  DWORD count = 0;
  if (!ReadDword(key, kCountValue, &count)) count = 0;
  if (count > kMaxUserColors) count = kMaxUserColors;
  for (DWORD number = 1; number <= count; ++number) {
    DWORD colour = 0;
    if (!ReadDword(key, ValueName(number).c_str(), &colour)) {
      ::MessageBoxA(combo->m_hWnd, "ｶﾗｰ情報の読み込みに失敗しました。", kCaption, MB_OK | MB_ICONEXCLAMATION);
      break;
    }
    combo->InsertColor(0, COLORREF(colour));
  }
  RegCloseKey(key);
  return combo->FindColor(current);
}

LONG SaveUserColors(CColorCombo* combo) {
  const int count = combo->UserColorCount();
  if (count == 0) return 0;
  HKEY key = 0;
  LONG result = RegCreateKeyExA(HKEY_CURRENT_USER, UserColorsKey(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                nullptr);
  if (result != ERROR_SUCCESS) return result;
  // Colour n is the line count - n, so that reading them back at the top restores the order.
  for (int number = 1; number <= count; ++number) {
    // With lines A, B, C on top, Color#1 is C, Color#2 is B and Color#3 is A; loading inserts C,
    // then B above it, then A.
    result = WriteDword(key, ValueName(DWORD(number)).c_str(), DWORD(combo->GetItemData(count - number)));
    if (result != ERROR_SUCCESS) break;
  }
  // A count over values that were not all written would be read as a damaged list.
  if (result == ERROR_SUCCESS) result = WriteDword(key, kCountValue, DWORD(count));
  if (result != ERROR_SUCCESS)
    ::MessageBoxA(combo->m_hWnd, "ｶﾗｰ情報の書き出しに失敗しました。", kCaption, MB_OK | MB_ICONEXCLAMATION);
  RegCloseKey(key);
  return result;
}
