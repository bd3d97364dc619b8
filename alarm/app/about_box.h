// The about box: dialog 100 (Japanese) of the companion library, shown modal while the frame's
// modal flag is set. A missing library or template shows nothing.
#pragma once

#include "platform/afx/afx.h"

class CAboutBoxDlg : public CDialog {
 public:
  explicit CAboutBoxDlg(CWnd* parent) : CDialog(static_cast<const DialogTemplate*>(nullptr), parent) {}
  void DoDataExchange(CDataExchange* exchange) override;

  CStatic m_product;
  CStatic m_version;
  CStatic m_description;
  CStatic m_copyright;
};

// Runs the about box over the frame; false when the library or its template is missing.
bool ShowAboutBox(CWnd* frame);
