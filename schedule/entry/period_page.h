// The entry dialog's period page: a period schedule from a start date to an end date, without
// a time; its alarm is counted in days.
#pragma once

#include "schedule/entry/entry_page.h"

class CPeriodPage : public CEntryPage {
 public:
  CPeriodPage();

  BOOL SaveRecord(RecKey* key) override;
  void SetDefaults() override;

 protected:
  BOOL OnInitDialog() override;
  void OnAlarmButton();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadRecord();
};
