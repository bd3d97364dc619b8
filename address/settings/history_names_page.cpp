#include "address/settings/history_names_page.h"

#include <cstring>
#include <string>

#include "address/settings/settings_ids.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr int kNameBytes = sizeof DataPrefs::greetingNames[0];

DialogTemplate Template() {
  static const char* const kLabels[8] = {"発行履歴１(&A)：", "発行履歴２(&B)：", "発行履歴３(&C)：",
                                         "発行履歴４(&D)：", "発行履歴５(&E)：", "発行履歴６(&F)：",
                                         "発行履歴７(&G)：", "発行履歴８(&I)："};
  std::vector<DialogItemTemplate> items;
  for (int n = 0; n < 8; ++n) {
    const short x = short(n < 4 ? 10 : 154);
    const short y = short(12 + 20 * (n % 4));
    items.push_back({kStatic, "Static", kLabels[n], SS_LEFT, x, short(y + 2), 62, 8});
    items.push_back({kHistoryNameEdits[n], "Edit", "", kEdit, short(x + 64), y, 64, 12});
  }
  return DialogTemplate{kPage, 0, 0, 300, 160, "", std::move(items), "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};
}

const DialogTemplate kTemplate = Template();

// Names 6 to 8 stored empty show as these.
const char* const kOtherNames[3] = {"その他１", "その他２", "その他３"};

}  // namespace

CHistoryNamesPage::CHistoryNamesPage() : CSettingsPage(&kTemplate) {}

BOOL CHistoryNamesPage::OnInitDialog() {
  CDialog::OnInitDialog();
  const DataPrefs* prefs = CurrentDataPrefs();
  for (int n = 0; n < 8; ++n) {
    m_edits[n].SubclassDlgItem(kHistoryNameEdits[n], this);
    m_edits[n].LimitText(kNameBytes - 1);
    m_edits[n].SetInputMode(1);
    std::string name;
    if (prefs != nullptr) name.assign(prefs->greetingNames[n], strnlen(prefs->greetingNames[n], kNameBytes - 1));
    if (name.empty() && n >= 5) name = kOtherNames[n - 5];
    m_edits[n].SetWindowText(name.c_str());
  }
  return TRUE;
}

void CHistoryNamesPage::SaveToPrefs(DataPrefs& prefs) {
  for (int n = 0; n < 8; ++n) {
    CString text;
    m_edits[n].GetWindowText(text);
    const std::string name(static_cast<const char*>(text));
    if (name.empty()) continue;
    std::memset(prefs.greetingNames[n], 0, kNameBytes);
    std::memcpy(prefs.greetingNames[n], name.data(), std::min<size_t>(name.size(), kNameBytes - 1));
  }
}
