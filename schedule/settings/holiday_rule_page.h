// The rule page of the holiday settings: the holidays and anniversaries of the divisions this
// program may change, each by a date, an n-th weekday or a date and from a year on an n-th
// weekday, with its alarm and voice; added, changed and deleted in the dialog's own copy.
#pragma once

#include "platform/afx/afx.h"
#include "schedule/view/tab_pages.h"
#include "schedule/view/group_combos.h"
#include "util/holiday/holiday_data.h"

// The rule lines: a red dot before a holiday, the alarm mark after a rule with an alarm.
class CHolidayRuleList : public CListBox {
 public:
  explicit CHolidayRuleList(CHolidayData* data) : m_data(data) {}
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;
  int m_lineHeight = 18;
  // Where the names begin, right of the text's left end: one column for every line, past the
  // widest date a rule can show (0: where the tabs put them).
  int m_nameColumn = 0;

 private:
  CHolidayData* m_data;
};

class CHolidayRulePage : public CTabPage {
 public:
  explicit CHolidayRulePage(CHolidayData* data);

  BOOL Create(CWnd* parent);
  // The page's pairs of control and help topic, which its dialog answers with.
  const DWORD* Topics() const { return HelpPairs(); }
  // Lists the rules that may be shown and selects the line of rule `index` (-1: none).
  void FillList(int index);
  CHolidayRuleList& List() { return m_list; }
  CWnd& NameEdit() { return m_name; }

 protected:
  BOOL OnInitDialog() override;
  const DWORD* HelpPairs() const override;
  void OnSelectRule();
  void OnDivision();
  void OnTarget();
  void OnEquinox();
  void OnHolidayBox();
  void OnVoiceChange();
  void OnTest();
  void OnAlarm();
  void OnAdd();
  void OnChange();
  void OnDelete();
  DECLARE_MESSAGE_MAP()

 private:
  int TargetKind() const;
  int Equinox() const;
  // The checks of Add and Change; false after the message of the first that fails.
  bool Validate();
  // Fills `rule` from the controls and hands back the sound name; the alarm setting is reset.
  void StoreRule(HolidayRecord* rule, CString* soundName);
  void LoadRule(int index);
  void EnableTargetControls();
  int SelectedRule() const;
  // Whether a rule of the division may be written: local, or of the server logged in to. The
  // save skips any other, so the page refuses it at once.
  bool MayChange(DWORD division) const;
  // The division the division options choose.
  DWORD ChosenDivision();
  void Refuse(const char* text);
  int EditNumber(int id) const;

  CHolidayData* m_data;
  CString m_voiceFolder;
  bool m_waveDevice = false;
  CHolidayRuleList m_list;
  CGroupCombo m_groups;
  CEdit m_name;
  CComboBox m_week;
  CComboBox m_weekday;
  CComboBox m_voice;
  CSpinButtonCtrl m_yearSpin;
  CSpinButtonCtrl m_monthSpin;
  CSpinButtonCtrl m_daySpin;
};
