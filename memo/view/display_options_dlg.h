// CDisplayOptionsDlg: the memo pad's display options (dialog 221): the face and size of the
// folder tree's font and whether the editor wraps its lines at the window. It reads and writes
// the data-file preferences; the memo window applies them after OK.
#pragma once

#include <string>

#include "util/combo/font_combos.h"
#include "util/dialogs/base_dialog.h"

inline constexpr UINT IDD_MEMO_DISPLAY_OPTIONS = 221;
inline constexpr int kTreeFaceCombo = 1018;
inline constexpr int kTreeSizeCombo = 1019;
inline constexpr int kWrapAtWindowCheck = 1020;
inline constexpr DWORD kDisplayOptionsHelpContext = 7050;

class CDisplayOptionsDlg : public CBaseDialog {
 public:
  explicit CDisplayOptionsDlg(CWnd* parent);
  ~CDisplayOptionsDlg() override;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  DWORD HelpContext() const override { return kDisplayOptionsHelpContext; }
  const DWORD* HelpPairs() const override;

 private:
  CFontNameCombo m_face;
  CComboBox m_size;
  // The screen's device context, whose fonts the face list offers; released with the dialog.
  HDC m_screenDC = 0;
};

// The number a size field holds: 0 when it holds none or one outside the 16-bit range the
// preferences keep (the stored size then stays).
int TreeFontSizeOf(const char* text);

// The face the folder tree is drawn in while the data file names none: the window font's.
std::string DefaultTreeFace();
