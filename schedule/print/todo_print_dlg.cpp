/*
 * Fills the to-do print dialog and carries its choices back. The constructor takes the saved
 * options when printing is repeated, and OnInitDialog fills the controls from the job and the
 * print preferences. UpdateOrder and UpdateForm then keep dependent controls in step with the
 * chosen order and form. Finish checks the input before it writes anything, so a refusal leaves
 * both the preferences and the job as they were.
 */
#include "schedule/print/todo_print_dlg.h"

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/control_classes.h"
#include "schedule/print/print_dialog_ids.h"

namespace {

// The index into this table is the combo box selection and also the job's order number, so it has
// to stay parallel to kPageBreakLabels.
const char* const kOrders[] = {"分類別", "優先順位順", "期限順", "担当者別"};
const char* const kPageBreakLabels[] = {"分類別に改ﾍﾟｰｼﾞ(&F)", "優先順位別に改ﾍﾟｰｼﾞ(&F)", "期限順別に改ﾍﾟｰｼﾞ(&F)",
                                        "担当者別に改ﾍﾟｰｼﾞ(&F)"};
constexpr int kDeadlineOrder = 2;

// Pairs of control id and help topic, closed by a pair of zeros.
const DWORD kHelpTopics[] = {IDC_PRINTER_NAME, 1030, IDC_PRINTER_SETUP, 1037, IDC_DATE_FONT, 931,
                             IDC_CONTENT_FONT, 931,  IDC_CALENDAR_FONT, 931,  IDC_PRINT_PAPER, 1030,
                             IDC_UPRIGHT,      1003, IDC_SIDEWAYS,      1004, IDC_COPIES,      1033,
                             IDC_TODO_ORDER,   1031, IDC_TODO_PAGE_BREAK, 1032, IDC_TODO_LIST_FORM, 1038,
                             IDC_TODO_TABLE_FORM, 1039, IDC_TODO_MONTH, 1040, IDC_PAPER_SETTINGS, 1045,
                             IDC_PRINT_PREVIEW, 1046, IDC_FILL_HOLIDAYS, 945, IDC_PRINT_IN_BLACK, 1047,
                             IDC_FILL_BANNERS, 1048, IDC_FORM_MARKS,    1049, 0, 0};

// Can be null; the constructor and Finish test for that before they read or write.
DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

// The 8-bit options share the third option word.
uint8_t* OptionBytes(DataPrefs* prefs) { return reinterpret_cast<uint8_t*>(&prefs->todoPrintOptions[2]); }

}  // namespace

BEGIN_MESSAGE_MAP(CToDoPrintDlg, CPrintOptionsDlg)
  ON_CBN_SELCHANGE(IDC_TODO_ORDER, UpdateOrder)
  ON_BN_CLICKED(IDC_TODO_LIST_FORM, UpdateForm)
  ON_BN_CLICKED(IDC_TODO_TABLE_FORM, UpdateForm)
END_MESSAGE_MAP()

CToDoPrintDlg::CToDoPrintDlg(ToDoPrintJob* job, BOOL again, CWnd* host)
    : CPrintOptionsDlg(IDD_TODO_PRINT, host), m_job(job) {
  // A fresh print command starts from the list form without options; they reach the print
  // settings only on OK.
  if (DataPrefs* prefs = Prefs(); again && prefs != nullptr) {
    // A stored value other than 1 falls back to the list form.
    m_tableForm = prefs->todoPrintOptions[0] == 1 ? 1 : 0;
    m_printInBlack = prefs->todoPrintOptions[1];
    // Byte 0 holds the holiday fill and byte 1 the banner fill, so writing word 2 as a whole would
    // overwrite both.
    m_fillHolidays = OptionBytes(prefs)[0];
    m_fillBanners = OptionBytes(prefs)[1];
    m_formMarks = prefs->todoPrintOptions[3];
  }
}

const DWORD* CToDoPrintDlg::HelpPairs() const { return kHelpTopics; }

BOOL CToDoPrintDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  // The month and order controls are attached first, because the lines below already use them.
  m_month.SubclassDlgItem(IDC_TODO_MONTH, this);
  m_orders.SubclassDlgItem(IDC_TODO_ORDER, this);
  if (!StartPrinter()) return TRUE;
  m_month = LONG(m_job->monthDate);
  SetDlgItemInt(IDC_COPIES, UINT(m_job->copies), TRUE);
  for (const char* order : kOrders) m_orders.AddString(order);
  // The selection index is taken as the order number, which ties it to the sequence in which the
  // strings were added.
  m_orders.SetCurSel(m_job->order);
  SetCheck(IDC_TODO_PAGE_BREAK, m_job->pageBreak);
  // Setting the selection from code sends no CBN_SELCHANGE, so the page break box is brought in
  // line by hand.
  UpdateOrder();
  SetCheck(IDC_TODO_LIST_FORM, m_tableForm == 0);
  SetCheck(IDC_TODO_TABLE_FORM, m_tableForm == 1);
  // Reads the radio buttons just set, so it has to follow them.
  UpdateForm();
  TakeSettings(Prefs()->todoPrint, true);
  ShowOptions();
  UpdatePaper();
  return TRUE;
}

void CToDoPrintDlg::UpdateOrder() {
  int order = m_orders.GetCurSel();
  // GetCurSel gives -1 when nothing is selected; the label lookup then uses entry 0.
  if (order < 0 || order > 3) order = 0;
  // Disabling the box leaves its check mark in place, so the mark is back in use when another
  // order is chosen.
  GetDlgItem(IDC_TODO_PAGE_BREAK)->EnableWindow(order != kDeadlineOrder);
  SetDlgItemText(IDC_TODO_PAGE_BREAK, kPageBreakLabels[order]);
}

// Enables the controls that matter to the table form and greys them for the list form.
void CToDoPrintDlg::UpdateForm() {
  const BOOL table = IsDlgButtonChecked(IDC_TODO_TABLE_FORM) == BST_CHECKED;
  for (int id : {IDC_TODO_MONTH, IDC_FILL_BANNERS, IDC_DATE_FONT, IDC_CALENDAR_FONT, IDC_FILL_HOLIDAYS})
    GetDlgItem(id)->EnableWindow(table);
}

BOOL CToDoPrintDlg::Finish(int preview) {
  const bool table = IsDlgButtonChecked(IDC_TODO_TABLE_FORM) == BST_CHECKED;
  const LONG month = m_month;
  // A month of 0 means no date was entered. Returning before EndDialog keeps the dialog open for
  // another try.
  if (table && month == 0) {
    MessageBox("印刷形式の表の日付が指定されてません。\n日付を指定してください。", "エラー", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return FALSE;
  m_tableForm = table ? 1 : 0;
  prefs->todoPrintOptions[0] = uint16_t(m_tableForm);
  StoreSettings(prefs->todoPrint);
  // The options of disabled boxes keep their marks, all but the binder holes.
  m_fillHolidays = IsDlgButtonChecked(IDC_FILL_HOLIDAYS) == BST_CHECKED ? 1 : 0;
  m_printInBlack = IsDlgButtonChecked(IDC_PRINT_IN_BLACK) == BST_CHECKED ? 1 : 0;
  m_fillBanners = IsDlgButtonChecked(IDC_FILL_BANNERS) == BST_CHECKED ? 1 : 0;
  m_formMarks = CheckedIfEnabled(IDC_FORM_MARKS);
  OptionBytes(prefs)[0] = uint8_t(m_fillHolidays);
  prefs->todoPrintOptions[1] = uint16_t(m_printInBlack);
  OptionBytes(prefs)[1] = uint8_t(m_fillBanners);
  prefs->todoPrintOptions[3] = uint16_t(m_formMarks);
  m_job->pageBreak = IsDlgButtonChecked(IDC_TODO_PAGE_BREAK) == BST_CHECKED ? 1 : 0;
  m_job->copies = int(GetDlgItemInt(IDC_COPIES, nullptr, TRUE));
  // In the list form the month may be empty; the job then keeps the date it had.
  if (month != 0) m_job->monthDate = time_t(month);
  int order = m_orders.GetCurSel();
  m_job->order = order < 0 ? 0 : order;
  m_job->preview = preview;
  // OK and preview both end with IDOK; the caller tells them apart by the job's preview value.
  EndDialog(IDOK);
  return TRUE;
}
