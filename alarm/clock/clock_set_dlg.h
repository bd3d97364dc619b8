// CClockSetDlg: the clock settings: the kind of clock (digital, analog, none shown), the time
// format, always on top, and up to ten world cities with their summer time, chosen by country
// and city from the companion library's tables.
#pragma once

#include <memory>
#include <vector>

#include "alarm/clock/companion_library.h"
#include "data/settings/alarm_prefs.h"
#include "platform/afx/afx.h"

inline constexpr UINT IDD_CLOCK_SETTINGS = 133;
inline constexpr int IDC_CLOCK_24HOUR = 1001;
inline constexpr int IDC_CLOCK_CITY_LIST = 1003;
inline constexpr int IDC_CLOCK_COUNTRY = 1023;
inline constexpr int IDC_CLOCK_CITY = 1024;
inline constexpr int IDC_CLOCK_SHOW_CITY = 1025;
inline constexpr int IDC_CLOCK_HIDE_CITY = 1027;
inline constexpr int IDC_CLOCK_12HOUR = 1031;
inline constexpr int IDC_CLOCK_DIGITAL = 1044;
inline constexpr int IDC_CLOCK_ANALOG = 1045;
inline constexpr int IDC_CLOCK_NONE = 1046;
inline constexpr int IDC_CLOCK_SUMMER = 1051;
inline constexpr int IDC_CLOCK_TOPMOST = 1107;
inline constexpr int IDC_CLOCK_HELP = 9;

inline constexpr char kSummerMark[] = "(ｻﾏｰﾀｲﾑ)";

class CClockSetDlg : public CDialog {
 public:
  // Edits `prefs`, which OK stores with SetAlermPrefsPtr.
  CClockSetDlg(CWnd* parent, AlermPrefs* prefs);

  BOOL OnInitDialog() override;
  void OnOK() override;
  // The number of cities chosen, after OK.
  int CityCount() const { return int(m_cities.size()); }

 protected:
  void OnDigital();
  void OnAnalog();
  void OnNone();
  void OnCountryChange();
  void OnCityChange();
  void OnListChange();
  void OnSummer();
  void OnShowCity();
  void OnHideCity();
  void OnHelpButton();
  BOOL OnHelpInfo(HELPINFO* info);
  void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void UpdateButtons();
  void Enable(int id, BOOL on) { ::EnableWindow(::GetDlgItem(m_hWnd, id), on); }
  void Check(int id, BOOL on) { ::CheckDlgButton(m_hWnd, id, on ? BST_CHECKED : BST_UNCHECKED); }
  BOOL Checked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; }
  LRESULT Item(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
  }
  // The working list's entry of the city, or -1.
  int ListedCity(uint16_t cityId) const;
  std::string EntryText(const CityInf& city, BOOL summer) const;
  void FillCities(uint16_t countryId);
  void SelectComboByData(int id, DWORD_PTR data);
  uint16_t SelectedCity() const;
  // Selects the list entry of the selected city when it is listed and shows its summer flag.
  void FollowListedCity();

  AlermPrefs* m_pPrefs;
  std::unique_ptr<CompanionLibrary> m_companion;
  std::vector<WorldClockSlot> m_cities;
};
