#include "address/view/map_dlg.h"

#include "address/view/euc_text.h"
#include "platform/base/profile.h"
#include "platform/base/shell_execute.h"
#include "platform/base/show_commands.h"

namespace {

constexpr DWORD kSettingBytes = 512;

std::string MapSetting(const char* key, const char* missing) {
  char value[kSettingBytes] = {};
  GetPrivateProfileStringA(kMapSettingsSection, key, missing, value, sizeof value, kMapSettingsFile);
  return value;
}

bool KeptAsIs(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '*' || c == '-' || c == '.' || c == '@' || c == '_';
}

}  // namespace

void CMapDlg::ShowAddress(std::string_view address) {
  if (address.empty()) return;
  ShowWebMap(address);
}

void CMapDlg::ShowWebMap(std::string_view address) {
  std::string service = MapSetting("Address", kDefaultWebMapAddress);
  while (!service.empty() && service.back() == '/') service.pop_back();
  std::string url = service + "/index.cgi?REF=" + EncodeForWebMap(MapSetting("Referrer", kDefaultWebMapReferrer)) +
                    "&SRCHKIND=SRCH_ADR&PARAM=" + EncodeForWebMap(address);
  ShellExecuteA(0, "open", url.c_str(), nullptr, nullptr, SW_SHOW);
}

std::string CMapDlg::EncodeForWebMap(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string euc = ConvertSjisToEuc(text);
  std::string encoded;
  encoded.reserve(euc.size() * 3);
  for (char byte : euc) {
    auto c = static_cast<unsigned char>(byte);
    if (KeptAsIs(c)) {
      encoded.push_back(byte);
    } else if (c == ' ') {
      encoded.push_back('+');
    } else {
      encoded.push_back('%');
      encoded.push_back(kHex[c >> 4]);
      encoded.push_back(kHex[c & 0x0F]);
    }
  }
  return encoded;
}
