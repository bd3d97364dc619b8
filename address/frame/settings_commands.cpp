// The settings commands of the frame: the dialog runs, and a confirmed one has the view
// rebuilt from the changed preferences.
#include <cstring>
#include <string>

#include "address/frame/address_commands.h"
#include "address/frame/frame_layout.h"
#include "address/frame/main_wnd.h"
#include "address/frame/printing_library.h"
#include "address/settings/display_options_dlg.h"
#include "address/settings/item_names_dlg.h"
#include "util/records/prefs_tables.h"

namespace {

// A font as the panes take it: its face and size.
struct PaneFont {
  std::string face;
  uint16_t points;
  bool operator==(const PaneFont&) const = default;
};

PaneFont PaneFontOf(const FontSetting& font) {
  return {std::string(font.faceName, strnlen(font.faceName, sizeof font.faceName)), font.points};
}

}  // namespace

void CMainWnd::OnItemNames() {
  CItemNamesDlg dialog(this);
  if (dialog.DoModal() == IDOK) {
    if (m_view != nullptr) m_view->SendMessage(WM_COMMAND, kItemNamesCommand, 0);
    // The address image shows names and telephone items too.
    ThePrintingLibrary().ImageShow(1);
    return;
  }
  const DataPrefs* prefs = CurrentDataPrefs();
  if (m_view != nullptr && prefs != nullptr && prefs->activeFunction == kAddressFunction) m_view->SetFocus();
}

void CMainWnd::OnDisplayOptions() {
  PaneFont before[2] = {};
  if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr)
    for (int i = 0; i < 2; ++i) before[i] = PaneFontOf(prefs->addressFonts[i]);
  CDisplayOptionsDlg dialog(this);
  if (dialog.DoModal() == IDOK) {
    const DataPrefs* prefs = CurrentDataPrefs();
    if (m_view != nullptr && prefs != nullptr)
      m_view->RefreshFonts(!(PaneFontOf(prefs->addressFonts[0]) == before[0]),
                           !(PaneFontOf(prefs->addressFonts[1]) == before[1]));
    if (m_view != nullptr) m_view->SendMessage(WM_COMMAND, kDisplayOptionsCommand, 0);
    return;
  }
  const DataPrefs* prefs = CurrentDataPrefs();
  if (m_view != nullptr && prefs != nullptr && prefs->activeFunction == kAddressFunction) m_view->SetFocus();
}
