// The base of the entry dialog's three pages: the controls every entry kind has (division,
// group, category, secret flag, subject, the one-line summaries of alarm, link and repeat, two
// date boxes), the defaults of a new entry, a repeat master's common fields, and the helpers the
// pages' savers share.
#pragma once

#include "data/core/rec_key.h"
#include "platform/afx/afx.h"
#include "schedule/view/category_combo.h"
#include "schedule/view/group_combos.h"
#include "util/controls/ime_controls.h"
#include "schedule/view/tab_pages.h"
#include "util/datebox/date_box.h"
#include "util/records/stored_entry.h"

class CAlarmSetting;
class CLinkList;
class CScheduleEntryDlg;
struct EntrySave;
struct RepeatInfo;

// The summaries and most statics of the module's dialogs: a help request on one goes on to the
// dialog.
class CHelpStatic : public CStatic {
 protected:
  BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()
};

// The summary of an alarm that is on: "ｱﾗｰﾑあり 10分前", "ｱﾗｰﾑあり 当日" and the like.
CString AlarmText(const CAlarmSetting& alarm);

// A page on the entry dialog's tabs: the dialog's keys work wherever the focus is.
class CEntryPage : public CTabPage {
 public:
  // `kind` is the category kind of the page: 1 schedule, 2 period schedule, 3 to-do.
  CEntryPage(UINT templateId, int kind);

  void SetOwnerDialog(CScheduleEntryDlg* owner) { m_owner = owner; }

  // Saves the page's entry; the base saves nothing.
  virtual BOOL SaveRecord(RecKey* key);
  // Selects the category whose text begins with `name`, else the first one.
  virtual void SelectCategory(const char* name);
  // The controls of a new entry, or a repeat master's common fields.
  virtual void SetDefaults();
  virtual CScheduleEntryDlg* GetEntryDialog() { return m_owner; }

  // Takes over the common controls of the page shown before.
  void CopyFrom(CEntryPage& previous);
  CString CategoryText() const;
  CWnd& SubjectEdit() { return m_subject; }
  // Shows the dates in the two date boxes (0: empty).
  void ShowDates(LONG first, LONG second);
  // The alarm summary from the owner's setting.
  void ShowAlarmSummary();

  // Seconds after midnight of an hour and a minute edit, or -1 when either is missing, both
  // are empty or the time is no time of a day; `time` gets the pair, or 0xFFFF twice on -1.
  static int ParseTimeEdits(CWnd* hour, CWnd* minute, RecordTime* time);
  // Writes a stored pair into the edits and returns it as one value; without one, fills the
  // start edits with the clock brought to the half hour and the end edits half an hour later,
  // and returns -1.
  int FillTimeEdits(const RecordTime* time, CWnd* hour, CWnd* minute);
  // The local date of a date box's value; 0 gives no date.
  static RecordDate DateToYMD(LONG value);

 protected:
  BOOL OnInitDialog() override;
  // Forwards the cancel to the dialog.
  void OnCancel() override;

  void OnCommonDivision();
  void OnGroupRadio();
  void OnGroupChange();
  void OnRepeatButton() { RunRepeatButton(); }
  // The link list of the entry; refused while a repeat is on.
  void OnLinkButton();

  // The alarm settings on the owner's alarm with the units offered (alarm dialog's mask); the
  // summary follows an OK.
  void RunAlarmButton(int units);
  // The repeat dialog on the owner's rule, refused while the entry has links: 1 when the rule
  // was confirmed, else 2.
  int RunRepeatButton();

  // The owner's objects.
  RepeatInfo& Repeat();
  CAlarmSetting& Alarm();
  CLinkList& Links();
  const StoredEntry& Edited();
  int EntryKind();
  bool IsNew();

  // The division of the radios: 1, 2, or the selected group (0 when none is selected).
  uint32_t ChosenDivision();
  // Sets the radios (and the group) from a stored division.
  void ShowDivision(uint32_t division);
  // The radios of a new entry from the application's default division.
  void ShowDefaultDivision();
  // The category id of the selected line; 0 without one.
  uint32_t SelectedCategory() const;
  void SelectCategoryById(uint32_t id);
  // The alarm of a stored entry: on, unit, amount and the path of its sound-file record.
  void LoadAlarm(uint8_t on, uint8_t unit, int16_t amount, const void* soundKey);
  // Reads the stored links of an entry into the owner's list and shows the summary.
  void LoadLinks(int16_t type, const RecKey& key);
  // The occurrence of a repeat: the repeat summary says so and the repeat cannot be changed.
  void ShowOccurrence();
  // Fills the fields every kind stores and runs the saver.
  BOOL SaveFilled(StoredEntry entry, RecKey* key);

  // The time edits: a spin serves the edit that has the focus (0 to `maximum`), and an edit
  // the user filled moves the focus on to `next`.
  void ServeSpin(CSpinButtonCtrl& spin, int edit, int maximum);
  void AdvanceWhenFull(int edit, int next);

  // Error message boxes of the pages.
  void Refuse(const char* text);

  CGroupCombo m_groups;
  CButton m_company;
  CButton m_personal;
  CButton m_group;
  CButton m_secret;
  CCategoryCombo m_category;
  CImeEdit m_subject;
  CHelpStatic m_alarmText;
  CHelpStatic m_linkText;
  CHelpStatic m_repeatText;
  CDateBox m_date1;
  CDateBox m_date2;
  CButton m_link;
  CButton m_repeat;
  CScheduleEntryDlg* m_owner = nullptr;
  int m_kind;
  bool m_servingSpin = false;
  DECLARE_MESSAGE_MAP()
};
