// The dialog in which one joint name is entered or changed: name, birthday with its age,
// relation, honorific and whether it is printed.
#pragma once

#include <string>

#include "address/entry/reading_controls.h"
#include "platform/afx/afx.h"
#include "util/records/address_record.h"

// One joint name as it travels between a list row, this dialog and a slot.
struct JointNameEntry {
  std::string name;
  std::string birthdayText;
  AddressDate birthday{};
  std::string ageText;
  std::string relation;
  std::string honorific;
  int printFlag = 0;
};

class CJointNameDlg : public CDialog {
 public:
  explicit CJointNameDlg(CWnd* parent = nullptr);

  // What the dialog opens with, and what OK leaves.
  JointNameEntry m_entry;

  // The birthday text as a date: 1 and the date (the text rewritten in era form when the date
  // has an era), 0 and no date when it is none.
  static int ParseBirthday(std::string* text, AddressDate* date);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnHelpInfo(HELPINFO* info);
  void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void UpdateOkButton();
  void OnBirthdayKillFocus();
  std::string Text(UINT id) const;

  CReadingEdit m_name;
  CReadingEdit m_birthday;
  CReadingCombo m_relation;
  CReadingCombo m_honorific;
};

// The age text of a birthday today ("%03d", leading zeros as blanks), empty for none.
std::string JointNameAge(const AddressDate& birthday);
