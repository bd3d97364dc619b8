// The alarm settings dialog: whether an entry's alarm sounds, how long before its start, and
// with which sound of the sound folder. It edits the caller's setting only on OK.
#pragma once

#include "platform/afx/afx.h"
#include "util/alarm/alarm_setting.h"
#include "util/dialogs/base_dialog.h"

inline constexpr UINT IDD_ALARM = 142;
inline constexpr UINT IDC_ALARM_ON = 2501;
inline constexpr UINT IDC_ALARM_SOUND = 2502;
inline constexpr UINT IDC_ALARM_TEST = 2503;
inline constexpr UINT IDC_ALARM_SOUND_LABEL = 2504;
inline constexpr UINT IDC_ALARM_BEFORE_LABEL = 2505;
inline constexpr UINT IDC_ALARM_AMOUNT = 2506;
inline constexpr UINT IDC_ALARM_SPIN = 2507;
inline constexpr UINT IDC_ALARM_UNIT = 2508;
inline constexpr UINT IDC_ALARM_AFTER_LABEL = 2509;

// The units a caller offers: bit 0 minutes, bit 1 hours, bit 2 days.
inline constexpr int kAlarmDaysOnly = 4;
inline constexpr int kAlarmAllUnits = 15;

// The largest amount of an alarm, in any unit.
inline constexpr int kMaxAlarmAmount = 60;

class CAlarmDlg : public CBaseDialog {
 public:
  // `setting` is the caller's and must outlive the dialog; `units` the offered units.
  CAlarmDlg(CAlarmSetting* setting, int units, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  DWORD HelpContext() const override { return 5020; }
  const DWORD* HelpPairs() const override;
  void OnSoundChange();
  void OnTest();
  DECLARE_MESSAGE_MAP()

 private:
  // Whether the selected sound is a file rather than the no-sound line.
  bool HasSound() const;
  CString SelectedSoundPath() const;

  int m_units;
  CAlarmSetting* m_setting;
  CButton m_test;
  CEdit m_amount;
  CSpinButtonCtrl m_spin;
  CButton m_on;
  CComboBox m_sound;
  CComboBox m_unit;
};

// The template, for the module's resources.
const struct DialogTemplate* AlarmDialogTemplate();
