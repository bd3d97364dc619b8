// The warning box shown before an entry that collides with others is stored: the collisions in
// a scrolling read-only text, OK to store anyway, Cancel not to. It keeps no focus of its own
// to give back, so it is a plain dialog rather than one of the module's dialog base.
#pragma once

#include "platform/afx/afx.h"

inline constexpr UINT IDD_WARNING = 383;
inline constexpr UINT IDI_WARNING_MARK = 384;
inline constexpr UINT IDC_WARNING_TEXT = 1092;

class CWarningDlg : public CDialog {
 public:
  // `text` may hold CR LF line breaks.
  explicit CWarningDlg(const char* text, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  const CString& Text() const { return m_text; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CEdit m_edit;
  CString m_text;
};
