#include "alarm/clock/clock_set_dlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "alarm/clock/clock_flags.h"
#include "alarm/clock/world_time.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

constexpr ULONG_PTR kClockHelpContext = 1000;

// The controls' help topics.
const DWORD kHelpIds[] = {
    IDC_CLOCK_DIGITAL, 1001, IDC_CLOCK_ANALOG, 1001, IDC_CLOCK_NONE, 1001, IDC_CLOCK_24HOUR, 1002,
    IDC_CLOCK_12HOUR, 1002, IDC_CLOCK_CITY_LIST, 1003, IDC_CLOCK_COUNTRY, 1004, IDC_CLOCK_CITY, 1004,
    IDC_CLOCK_SUMMER, 1005, IDC_CLOCK_SHOW_CITY, 1006, IDC_CLOCK_HIDE_CITY, 1006, IDC_CLOCK_TOPMOST, 1007,
    0, 0,
};

const char* HelpPath() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->m_pszHelpFilePath : nullptr;
}

std::string WithoutSummerMark(std::string text) {
  const size_t at = text.find(kSummerMark);
  if (at != std::string::npos && at + std::strlen(kSummerMark) == text.size()) text.erase(at);
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CClockSetDlg, CDialog)
  ON_BN_CLICKED(IDC_CLOCK_DIGITAL, OnDigital)
  ON_BN_CLICKED(IDC_CLOCK_ANALOG, OnAnalog)
  ON_BN_CLICKED(IDC_CLOCK_NONE, OnNone)
  ON_CBN_SELCHANGE(IDC_CLOCK_COUNTRY, OnCountryChange)
  ON_CBN_SELCHANGE(IDC_CLOCK_CITY, OnCityChange)
  ON_LBN_SELCHANGE(IDC_CLOCK_CITY_LIST, OnListChange)
  ON_BN_CLICKED(IDC_CLOCK_SUMMER, OnSummer)
  ON_BN_CLICKED(IDC_CLOCK_SHOW_CITY, OnShowCity)
  ON_BN_CLICKED(IDC_CLOCK_HIDE_CITY, OnHideCity)
  ON_BN_CLICKED(IDC_CLOCK_HELP, OnHelpButton)
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CClockSetDlg::CClockSetDlg(CWnd* parent, AlermPrefs* prefs) : CDialog(IDD_CLOCK_SETTINGS, parent), m_pPrefs(prefs) {}

BOOL CClockSetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_companion = std::make_unique<CompanionLibrary>();
  for (const CountryInf& country : m_companion->Countries()) {
    const int at = int(Item(IDC_CLOCK_COUNTRY, CB_ADDSTRING, 0, LPARAM(country.name)));
    if (at >= 0) Item(IDC_CLOCK_COUNTRY, CB_SETITEMDATA, WPARAM(at), LPARAM(country.countryId));
  }
  const BOOL hidden = IsFlagBitSet(m_pPrefs->clockHidden, kHiddenSelector);
  if (hidden) {
    Check(IDC_CLOCK_NONE, TRUE);
    Enable(IDC_CLOCK_24HOUR, FALSE);
    Enable(IDC_CLOCK_12HOUR, FALSE);
    Enable(IDC_CLOCK_TOPMOST, FALSE);
  } else if (m_pPrefs->clockKind == 1) {
    Check(IDC_CLOCK_ANALOG, TRUE);
    Enable(IDC_CLOCK_24HOUR, FALSE);
    Check(IDC_CLOCK_12HOUR, TRUE);
  } else {
    Check(IDC_CLOCK_DIGITAL, TRUE);
  }
  Check(IDC_CLOCK_TOPMOST, IsFlagBitSet(m_pPrefs->clockHidden, kTopMostSelector));
  Check(IDC_CLOCK_24HOUR, m_pPrefs->timeFormat == 0);
  Check(IDC_CLOCK_12HOUR, m_pPrefs->timeFormat != 0);
  for (int n = 0; n < kWorldClockCities && m_pPrefs->worldClocks[n].city != 0; ++n) {
    const WorldClockSlot slot = m_pPrefs->worldClocks[n];
    m_cities.push_back(slot);
    const CityInf* city = m_companion->FindCity(uint16_t(slot.city));
    CityInf unknown{};
    if (city == nullptr) {
      // A city the table no longer has keeps its place under its number.
      unknown.cityId = uint16_t(slot.city);
      std::snprintf(unknown.name, sizeof unknown.name, "%d", int(slot.city));
      city = &unknown;
    }
    const std::string text = EntryText(*city, slot.summerTime != 0);
    const int at = int(Item(IDC_CLOCK_CITY_LIST, LB_ADDSTRING, 0, LPARAM(text.c_str())));
    if (at >= 0) Item(IDC_CLOCK_CITY_LIST, LB_SETITEMDATA, WPARAM(at), LPARAM(slot.city));
  }
  if (!m_cities.empty()) {
    Item(IDC_CLOCK_CITY_LIST, LB_SETCURSEL, 0);
    OnListChange();
  }
  UpdateButtons();
  return TRUE;
}

std::string CClockSetDlg::EntryText(const CityInf& city, BOOL summer) const {
  std::string text = city.name;
  if (summer) text += kSummerMark;
  return text;
}

int CClockSetDlg::ListedCity(uint16_t cityId) const {
  for (size_t n = 0; n < m_cities.size(); ++n)
    if (uint16_t(m_cities[n].city) == cityId) return int(n);
  return -1;
}

void CClockSetDlg::UpdateButtons() {
  Enable(IDC_CLOCK_HIDE_CITY, Item(IDC_CLOCK_CITY_LIST, LB_GETCURSEL) != LB_ERR);
  const bool country = Item(IDC_CLOCK_COUNTRY, CB_GETCURSEL) != CB_ERR;
  Enable(IDC_CLOCK_SHOW_CITY, country && Item(IDC_CLOCK_CITY, CB_GETCURSEL) != CB_ERR);
  Enable(IDC_CLOCK_SUMMER, country);
}

void CClockSetDlg::OnDigital() {
  Enable(IDC_CLOCK_24HOUR, TRUE);
  Enable(IDC_CLOCK_12HOUR, TRUE);
  Enable(IDC_CLOCK_TOPMOST, TRUE);
  UpdateButtons();
}

void CClockSetDlg::OnAnalog() {
  Enable(IDC_CLOCK_12HOUR, TRUE);
  Enable(IDC_CLOCK_24HOUR, FALSE);
  Check(IDC_CLOCK_24HOUR, FALSE);
  Check(IDC_CLOCK_12HOUR, TRUE);
  Enable(IDC_CLOCK_TOPMOST, TRUE);
  UpdateButtons();
}

void CClockSetDlg::OnNone() {
  Enable(IDC_CLOCK_24HOUR, FALSE);
  Enable(IDC_CLOCK_12HOUR, FALSE);
  Enable(IDC_CLOCK_TOPMOST, FALSE);
  UpdateButtons();
}

void CClockSetDlg::FillCities(uint16_t countryId) {
  Item(IDC_CLOCK_CITY, CB_RESETCONTENT);
  for (const CityInf& city : m_companion->Cities()) {
    if (city.countryId != countryId) continue;
    const int at = int(Item(IDC_CLOCK_CITY, CB_ADDSTRING, 0, LPARAM(city.name)));
    if (at >= 0) Item(IDC_CLOCK_CITY, CB_SETITEMDATA, WPARAM(at), LPARAM(city.cityId));
  }
}

void CClockSetDlg::SelectComboByData(int id, DWORD_PTR data) {
  const int count = int(Item(id, CB_GETCOUNT));
  for (int n = 0; n < count; ++n)
    if (DWORD_PTR(Item(id, CB_GETITEMDATA, WPARAM(n))) == data) {
      Item(id, CB_SETCURSEL, WPARAM(n));
      return;
    }
}

uint16_t CClockSetDlg::SelectedCity() const {
  const LRESULT at = Item(IDC_CLOCK_CITY, CB_GETCURSEL);
  if (at == CB_ERR) return 0;
  return uint16_t(Item(IDC_CLOCK_CITY, CB_GETITEMDATA, WPARAM(at)));
}

void CClockSetDlg::FollowListedCity() {
  const int listed = ListedCity(SelectedCity());
  if (listed < 0) return;
  Item(IDC_CLOCK_CITY_LIST, LB_SETCURSEL, WPARAM(listed));
  Check(IDC_CLOCK_SUMMER, m_cities[size_t(listed)].summerTime != 0);
}

void CClockSetDlg::OnCountryChange() {
  const LRESULT at = Item(IDC_CLOCK_COUNTRY, CB_GETCURSEL);
  if (at != CB_ERR) {
    FillCities(uint16_t(Item(IDC_CLOCK_COUNTRY, CB_GETITEMDATA, WPARAM(at))));
    Check(IDC_CLOCK_SUMMER, FALSE);
    Item(IDC_CLOCK_CITY, CB_SETCURSEL, 0);
    FollowListedCity();
  }
  UpdateButtons();
}

void CClockSetDlg::OnCityChange() {
  FollowListedCity();
  UpdateButtons();
}

void CClockSetDlg::OnListChange() {
  const LRESULT at = Item(IDC_CLOCK_CITY_LIST, LB_GETCURSEL);
  if (at != LB_ERR && size_t(at) < m_cities.size()) {
    char text[64] = {};
    if (Item(IDC_CLOCK_CITY_LIST, LB_GETTEXTLEN, WPARAM(at)) < LRESULT(sizeof text))
      Item(IDC_CLOCK_CITY_LIST, LB_GETTEXT, WPARAM(at), LPARAM(text));
    if (const CityInf* city = m_companion->FindCityByName(WithoutSummerMark(text).c_str())) {
      SelectComboByData(IDC_CLOCK_COUNTRY, city->countryId);
      FillCities(city->countryId);
      SelectComboByData(IDC_CLOCK_CITY, city->cityId);
    }
    Check(IDC_CLOCK_SUMMER, m_cities[size_t(at)].summerTime != 0);
    Item(IDC_CLOCK_CITY_LIST, LB_SETCURSEL, WPARAM(at));
  }
  UpdateButtons();
}

void CClockSetDlg::OnSummer() {
  const uint16_t id = SelectedCity();
  const int listed = ListedCity(id);
  const CityInf* city = m_companion->FindCity(id);
  if (listed < 0 || city == nullptr) return;
  const BOOL summer = Checked(IDC_CLOCK_SUMMER);
  m_cities[size_t(listed)].summerTime = summer;
  const std::string text = EntryText(*city, summer);
  Item(IDC_CLOCK_CITY_LIST, LB_DELETESTRING, WPARAM(listed));
  Item(IDC_CLOCK_CITY_LIST, LB_INSERTSTRING, WPARAM(listed), LPARAM(text.c_str()));
  Item(IDC_CLOCK_CITY_LIST, LB_SETITEMDATA, WPARAM(listed), LPARAM(id));
  Item(IDC_CLOCK_CITY_LIST, LB_SETCURSEL, WPARAM(listed));
  UpdateButtons();
}

void CClockSetDlg::OnShowCity() {
  const uint16_t id = SelectedCity();
  const CityInf* city = m_companion->FindCity(id);
  if (city == nullptr) return;
  if (ListedCity(id) >= 0) {
    OnSummer();
    return;
  }
  if (m_cities.size() >= size_t(kWorldClockCities)) {
    ::MessageBoxA(m_hWnd, "世界時計の都市は最大１０個までです。", "dazi&zododu", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const BOOL summer = Checked(IDC_CLOCK_SUMMER);
  const std::string text = EntryText(*city, summer);
  const int at = int(Item(IDC_CLOCK_CITY_LIST, LB_ADDSTRING, 0, LPARAM(text.c_str())));
  if (at < 0) return;
  Item(IDC_CLOCK_CITY_LIST, LB_SETITEMDATA, WPARAM(at), LPARAM(id));
  Item(IDC_CLOCK_CITY_LIST, LB_SETCURSEL, WPARAM(at));
  m_cities.push_back(WorldClockSlot{int16_t(id), summer});
  UpdateButtons();
}

void CClockSetDlg::OnHideCity() {
  const LRESULT at = Item(IDC_CLOCK_CITY_LIST, LB_GETCURSEL);
  if (at == LB_ERR || size_t(at) >= m_cities.size()) return;
  // The entry's own city: its item data, which holds even for a city the table lacks.
  const uint16_t id = uint16_t(Item(IDC_CLOCK_CITY_LIST, LB_GETITEMDATA, WPARAM(at)));
  const int listed = ListedCity(id);
  if (listed >= 0) m_cities.erase(m_cities.begin() + listed);
  Item(IDC_CLOCK_CITY_LIST, LB_DELETESTRING, WPARAM(at));
  const int count = int(Item(IDC_CLOCK_CITY_LIST, LB_GETCOUNT));
  if (count > 0) Item(IDC_CLOCK_CITY_LIST, LB_SETCURSEL, WPARAM(at < count ? at : count - 1));
  UpdateButtons();
}

void CClockSetDlg::OnOK() {
  m_pPrefs->timeFormat = Checked(IDC_CLOCK_24HOUR) ? 0 : 1;
  for (int n = 0; n < kWorldClockCities; ++n)
    m_pPrefs->worldClocks[n] = size_t(n) < m_cities.size() ? m_cities[size_t(n)] : WorldClockSlot{};
  if (Checked(IDC_CLOCK_NONE)) {
    SetFlagBit(&m_pPrefs->clockHidden, kHiddenSelector, TRUE);
  } else {
    m_pPrefs->clockKind = Checked(IDC_CLOCK_ANALOG) ? 1 : 0;
    SetFlagBit(&m_pPrefs->clockHidden, kHiddenSelector, FALSE);
  }
  SetFlagBit(&m_pPrefs->clockHidden, kTopMostSelector, Checked(IDC_CLOCK_TOPMOST));
  SetAlermPrefsPtr(m_pPrefs);
  CDialog::OnOK();
}

void CClockSetDlg::OnHelpButton() { WinHelp(m_hWnd, HelpPath(), HELP_CONTEXT, kClockHelpContext); }

BOOL CClockSetDlg::OnHelpInfo(HELPINFO* info) {
  WinHelp(HWND(info->hItemHandle), HelpPath(), HELP_WM_HELP, ULONG_PTR(kHelpIds));
  return TRUE;
}

void CClockSetDlg::OnContextMenu(CWnd* window, CPoint) {
  WinHelp(window != nullptr ? window->m_hWnd : m_hWnd, HelpPath(), HELP_CONTEXTMENU, ULONG_PTR(kHelpIds));
}
