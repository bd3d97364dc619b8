/*
 * Fills a list with the groups in use and destroys itself when done: losing the activation posts
 * WM_CLOSE, which ends in OnCancel, DestroyWindow and PostNcDestroy.
 */
#include "main/group_picker_dlg.h"

#include <cstring>
#include <string>

#include "data/settings/prefs_handles.h"
#include "main/func_button.h"
#include "main/group_table.h"
#include "main/resource_ids.h"

BEGIN_MESSAGE_MAP(CGroupPickerDlg, CDialog)
  ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CGroupPickerDlg::CGroupPickerDlg(CWnd* parent, POINT screenPoint) : CDialog(IDD_GROUP_PICKER, parent), m_point(screenPoint) {}

BOOL CGroupPickerDlg::CreatePicker() { return Create(IDD_GROUP_PICKER, m_pParentWnd); }

BOOL CGroupPickerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const DivisionInf& group : GroupsInUse(static_cast<const DataPrefs*>(GetDataPrefsPtr()))) {
    // A name that fills its field has no terminating zero, so the length is bounded by the field.
    std::string name(group.name, strnlen(group.name, sizeof group.name));
    // A mark shows the groups whose entries the screens show.
    std::string line = (group.onServer != 0 ? "■ " : "□ ") + name;
    SendDlgItemMessage(IDC_GROUP_LIST, LB_ADDSTRING, 0, LPARAM(line.c_str()));
  }
  SetWindowPos(nullptr, m_point.x, m_point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  return TRUE;
}

void CGroupPickerDlg::OnActivate(UINT state, CWnd*, BOOL) {
  // Posted, so that the window is not destroyed while the activation change is still being
  // handled.
  if (state == WA_INACTIVE) PostMessage(WM_CLOSE);
}

void CGroupPickerDlg::PostNcDestroy() {
  CFuncButton::ResetPicker();
  // The object must come from new, and nothing may touch it after this.
  delete this;
}
