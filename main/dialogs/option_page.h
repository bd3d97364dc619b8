// COptionPage: the defaults of new entries (division and alarm) and the frame's design.
#pragma once

#include <string>

#include "main/dialogs/prefs_page.h"
#include "util/combo/data_combo_box.h"

class COptionPage : public CPrefsPage {
 public:
  explicit COptionPage(CWnd* sheet);

  void Load(AppPrefs& prefs) override;
  void Store(AppPrefs& prefs) override;

  // The largest alarm amount of a unit: 59 minutes, 23 hours, 10 days.
  static int MaxLead(int unit);

 protected:
  BOOL OnInitDialog() override;
  void OnPersonalOrCompany();
  void OnGroup();
  void OnAlarmOn();
  void OnLeadFocus();
  void OnLeadLeft();
  void OnSoundChosen();
  void OnTestSound();
  DECLARE_MESSAGE_MAP()

 private:
  void EnableAlarm(BOOL enable);
  void ClampLead();
  int Unit() const;

  CDataComboBox m_groups;
  bool m_waveDevice = false;
  std::string m_soundFolder;
};
