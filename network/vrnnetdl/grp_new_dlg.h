// CGrpNewDlg: a new group's form. After OK its owner reads the target, the name, the
// passwords (derived) with their flags, the colour flag and the colour.
#pragma once

#include "network/vrnnetdl/group_form_dialog.h"

class CGrpNewDlg : public CGroupFormDialog {
 public:
  // `groups`: the owner's group list, whose names a new name is checked against.
  CGrpNewDlg(CWnd* owner, bool connected, CListBox* groups);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int target() const { return target_; }  // 0 local, 1 server
  const char* name() const { return nameText_; }
  const FormPassword& connection() const { return connection_; }
  const FormPassword& update() const { return update_; }
  bool colourOn() const { return colourOn_; }
  COLORREF colour() const { return chosenColour_; }

 protected:
  int MakeColorButton() const override;
  void OnMakeColor() { MakeColor(); }
  DECLARE_MESSAGE_MAP()

 private:
  CListBox* groups_;
  int target_ = -1;
  char nameText_[32] = {};
  bool colourOn_ = false;
  COLORREF chosenColour_ = kDefaultGroupColor;
};

// Whether a list item other than `except` reads exactly `name`.
bool ListHoldsName(CListBox* list, const char* name, int except);
// Asks whether a second group of a name may be made; true on OK.
bool AllowDuplicateName(CWnd* owner);
