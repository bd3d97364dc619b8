// CAlarmTargetDlg: fixes the data file whose alarms the program collects whatever the main
// program has open (the start-up file of the alarm preferences), or clears it.
#pragma once

#include <string>

#include "platform/afx/afx.h"

inline constexpr UINT IDD_ALARM_TARGET = 138;
inline constexpr int IDC_TARGET_PATH = 1028;
inline constexpr int IDC_TARGET_BROWSE = 1029;
inline constexpr int IDC_TARGET_HELP = 9;

class CAlarmTargetDlg : public CDialog {
 public:
  // `current` is shown when no start-up file is set.
  CAlarmTargetDlg(CWnd* parent, const std::string& current);

  BOOL OnInitDialog() override;
  // A path that does not exist is refused with a message; the path (or none) becomes the
  // start-up file and the preferences are stored.
  void OnOK() override;

 protected:
  void OnBrowse();
  void OnHelpButton();
  DECLARE_MESSAGE_MAP()

 private:
  std::string m_current;
};
