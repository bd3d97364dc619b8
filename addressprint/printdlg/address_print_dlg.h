// The print dialog "印刷": the paper category, paper and form of the current print job, its
// copies, which addresses, the first label of a sheet, the image window while printing and
// the options of holes and pictures; from it the printer setup, the paper settings, a preview
// and a test print. It edits the library's job and keeps the stored print selection in step;
// Cancel puts the stored selection back as it was when the dialog was made.
//
// Made silently (never shown), it only loads the job from the stored selection.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "addressprint/job/print_job_record.h"
#include "platform/afx/afx.h"

inline constexpr UINT kPrintDialogTemplate = 152;

// Controls of the dialog.
inline constexpr int kPrinterName = 112;
inline constexpr int kPrinterSetupButton = 1024;
inline constexpr int kCategoryCombo = 1050;
inline constexpr int kPaperCombo = 1051;
inline constexpr int kFormCombo = 1052;
inline constexpr int kCopiesEdit = 1154;
inline constexpr int kCopiesUpDown = 116;
inline constexpr int kPortraitRadio = 1010;
inline constexpr int kLandscapeRadio = 1011;
inline constexpr int kPaperSettingsButton = 1061;
inline constexpr int kAllRadio = 101;
inline constexpr int kSelectedRadio = 102;
inline constexpr int kMarkedRadio = 103;
inline constexpr int kStartGroup = 1002;
inline constexpr int kStartRowLabel = 1005;
inline constexpr int kStartRowEdit = 1027;
inline constexpr int kStartRowUpDown = 114;
inline constexpr int kStartColumnLabel = 1031;
inline constexpr int kStartColumnEdit = 1026;
inline constexpr int kStartColumnUpDown = 115;
inline constexpr int kImageGroup = 131;
inline constexpr int kNoImageRadio = 118;
inline constexpr int kImageRadio = 119;
inline constexpr int kConfirmCheck = 120;
inline constexpr int kHolesCheck = 1053;
inline constexpr int kPicturesCheck = 1048;
inline constexpr int kPreviewButton = 4008;
inline constexpr int kTestPrintButton = 4007;
inline constexpr int kPostcardButton = 1064;

// Where the dialog was opened from.
inline constexpr int kFromMainView = 0;
inline constexpr int kFromSearchResults = 1;

// The stored bytes Cancel puts back: the print selection and the 32 bytes after it.
inline constexpr size_t kSavedSelectionOffset = 2822;
inline constexpr size_t kSavedSelectionSize = 2920 - 2822;

class CAddressPrintDlg : public CDialog {
 public:
  // `job` belongs to the caller. `silent`: only load the job from the stored selection.
  CAddressPrintDlg(CWnd* parent, PrintJobRecord* job, int silent, int launchMode);
  ~CAddressPrintDlg() override;

  // A dialog made silently is never shown: it answers IDCANCEL.
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

  // The bounds of the label start position.
  int largestStartRow() const { return m_largestRow; }
  int largestStartColumn() const { return m_largestColumn; }

 private:
  void LoadJob();
  void FillCategories();
  // False after the message `failure` when a paper cannot be read.
  bool FillPapers(const char* failure);
  bool FillForms();
  void OnCategoryChanged();
  void OnPaperChanged();
  void OnFormChanged();
  void SetUpStartPosition();
  void ChooseImageWindow(bool image);
  void ApplyImageRulesOfCategory();
  void ApplyOptionRules();
  void ApplyRangeRules();
  void ShowOrientation();
  void ShowPrinterName();
  void Collect();
  // Stores the range and label start, and with `everything` the whole choice; false, storing no
  // choice, when the user keeps moves the image window holds on the stored form.
  bool WriteSelection(bool everything);
  void ReadSelectionBack();
  void TakePaper(int paperIndex);
  void OnPrinterSetup();
  void OnPaperSettings();
  void OnTestPrint();
  void OnHelpButton();
  bool MultiCardPaper() const;

  PrintJobRecord* m_job;
  int m_silent;
  int m_launchMode;
  HWND m_owner = 0;  // the top-level window of the parent
  bool m_savedSelection = false;
  std::array<uint8_t, kSavedSelectionSize> m_saved{};
  int m_largestRow = 1;
  int m_largestColumn = 1;
  CComboBox m_categories;
  CComboBox m_papers;
  CComboBox m_forms;
};

// The job of a preview that the host draws itself: loaded as the silent dialog loads it (one
// copy, all addresses, no test print, holes or pictures; the stored form, else the paper's
// last), then marked as a preview.
void LoadPreviewJob(CWnd* parent, PrintJobRecord* job);
