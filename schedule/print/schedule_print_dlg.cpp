/*
 * Turns the user's choices into print settings and a print job. Opening fills the controls from
 * the stored settings, and each newly selected layout refills the type box and enables the options
 * that apply to it. Finish checks the dates, writes the settings, fills the SchedulePrintJob that
 * the caller passed in, and closes the dialog. The selected row of the layout list is the layout
 * number used throughout.
 */
#include "schedule/print/schedule_print_dlg.h"

#include <cstring>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/module_state.h"
#include "platform/ui/icons.h"
#include "platform/ui/list_view_messages.h"
#include "schedule/module/sched_app.h"
#include "schedule/print/print_dialog_ids.h"
#include "util/print/paper_forms.h"

namespace {

struct Layout {
  const char* text;
  int icon;
};
// The position in this table is the layout number. kTypes, the ranges in UpdateOptions and the
// stored schedulePrintForm depend on it, so a new layout belongs at the end.
const Layout kLayouts[] = {
    {"日予定", IDI_PRINT_DAY_SCHEDULE}, {"日計画", IDI_PRINT_DAY_PLAN},         {"週予定", IDI_PRINT_WEEK_SCHEDULE},
    {"週計画", IDI_PRINT_WEEK_PLAN},    {"月予定", IDI_PRINT_MONTH_SCHEDULE},   {"年計画", IDI_PRINT_YEAR_PLAN},
    {"週カレンダー", IDI_PRINT_CALENDAR}, {"月カレンダー", IDI_PRINT_CALENDAR}, {"年カレンダー", IDI_PRINT_CALENDAR},
    {"チェックリスト", IDI_PRINT_CALENDAR},
};
constexpr int kLayoutCount = int(sizeof kLayouts / sizeof kLayouts[0]);

// The types of the layouts that have them.
struct TypeList {
  int layout;
  std::vector<const char*> entries;
  // Counted from 0: for layout 5 the value 5 picks the sixth entry, twelve months in detail.
  int defaultEntry;
};
const TypeList kTypes[] = {
    {5,
     {"１ヶ月", "３ヶ月（詳細）", "３ヶ月（概要）", "６ヶ月（詳細）", "６ヶ月（概要）", "１２ヶ月（詳細）",
      "１２ヶ月（概要）"},
     5},
    {6, {"枠２段形式", "縦形式"}, 1},
    {8, {"６行×２列", "３行×４列", "４行×３列"}, 2},
};

// Gives null for a layout without types, and also for -1, when no layout is selected.
const TypeList* TypesOf(int layout) {
  for (const TypeList& types : kTypes)
    if (types.layout == layout) return &types;
  return nullptr;
}

// Pairs of control ID and help topic, closed by a pair of zeros that ends the search.
const DWORD kHelpTopics[] = {IDC_PRINTER_NAME, 950,   IDC_PRINTER_SETUP,  957, IDC_PRINT_LAYOUTS,  921,
                             IDC_DATE_FONT,    930,   IDC_CONTENT_FONT,   931, IDC_CALENDAR_FONT,  932,
                             IDC_PRINT_PAPER,  920,   IDC_UPRIGHT,        1003, IDC_SIDEWAYS,      1004,
                             IDC_COPIES,       953,   IDC_RANGE_START,    951, IDC_RANGE_END,      952,
                             IDC_PRINT_TYPE,   959,   IDC_PAPER_SETTINGS, 966, IDC_PRINT_PREVIEW,  967,
                             IDC_FILL_HOLIDAYS, 945,  IDC_PRINT_IN_BLACK, 946, IDC_FILL_BANNERS,   947,
                             IDC_FORM_MARKS,   948,   0,                  0};

DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

}  // namespace

BEGIN_MESSAGE_MAP(CSchedulePrintDlg, CPrintOptionsDlg)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_PRINT_LAYOUTS, OnLayoutChanged)
END_MESSAGE_MAP()

CSchedulePrintDlg::CSchedulePrintDlg(SchedulePrintJob* job, BOOL again, CWnd* host)
    : CPrintOptionsDlg(IDD_SCHEDULE_PRINT, host), m_job(job), m_again(again) {
  m_formMarks = 1;
  // A fresh print command starts from the default options; they reach the print settings
  // only on OK, so that a cancelled dialog leaves the last job's options as they were.
  if (const DataPrefs* prefs = Prefs(); again && prefs != nullptr) {
    // The slots are 0 type, 1 black, 2 banners, 3 holidays and 4 form marks; Finish writes them
    // back in the same places.
    m_fillHolidays = prefs->schedulePrintOptions[3];
    m_printInBlack = prefs->schedulePrintOptions[1];
    m_fillBanners = prefs->schedulePrintOptions[2];
    m_formMarks = prefs->schedulePrintOptions[4];
  }
}

const DWORD* CSchedulePrintDlg::HelpPairs() const { return kHelpTopics; }

BOOL CSchedulePrintDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  // The controls are attached first, since the code below works through these members.
  m_start.SubclassDlgItem(IDC_RANGE_START, this);
  m_end.SubclassDlgItem(IDC_RANGE_END, this);
  m_layouts.SubclassDlgItem(IDC_PRINT_LAYOUTS, this);
  m_types.SubclassDlgItem(IDC_PRINT_TYPE, this);
  // Without a printer the remaining controls stay unfilled.
  if (!StartPrinter()) return TRUE;
  const DataPrefs* prefs = Prefs();

  // The image list is a member because the list view draws from it for as long as the dialog is
  // open.
  m_icons.Create(32, 32, ILC_COLOR32 | ILC_MASK, kLayoutCount, 0);
  m_layouts.SendMessage(LVM_SETIMAGELIST, LVSIL_NORMAL, LPARAM(m_icons.GetSafeHandle()));
  for (int i = 0; i < kLayoutCount; ++i) {
    HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kLayouts[i].icon));
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = i;
    item.pszText = const_cast<char*>(kLayouts[i].text);
    // A layout whose icon does not load is still listed, without a picture.
    item.iImage = icon != 0 ? m_icons.Add(icon) : -1;
    m_layouts.InsertItem(&item);
  }
  if (prefs->schedulePrintForm < kLayoutCount) {
    // Selecting the row sends LVN_ITEMCHANGED, so OnLayoutChanged fills the type box with the
    // layout's default type at this point.
    m_layouts.SetItemState(prefs->schedulePrintForm, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_layouts.EnsureVisible(prefs->schedulePrintForm, FALSE);
  }

  TakeSettings(prefs->schedulePrint, false);

  const LONG shown = LONG(SchedApp().GetCurrentDate().GetTime());
  m_start = shown;
  m_end = shown;
  // Has to follow the selection and the dates above: it replaces the default type with the stored
  // one and, when the dialog is shown again, the current date with the job's range.
  UpdateType(FALSE);
  UpdatePaper();

  SetDlgItemInt(IDC_COPIES, UINT(m_job->copies), TRUE);
  ShowOptions();
  UpdateOptions();
  return TRUE;
}

// Gives -1 when no row is selected.
int CSchedulePrintDlg::SelectedLayout() const { return m_layouts.GetNextItem(-1, int(LVNI_SELECTED)); }

// `afterChange` is TRUE when the user picked another layout. The new layout then starts with its
// default type, and the dates stay as entered.
void CSchedulePrintDlg::UpdateType(BOOL afterChange) {
  CComboBox* types = &m_types;
  types->ResetContent();
  const int layout = SelectedLayout();
  const DataPrefs* prefs = Prefs();
  if (const TypeList* list = TypesOf(layout); list != nullptr) {
    GetDlgItem(IDC_PRINT_TYPE_LABEL)->EnableWindow(TRUE);
    types->EnableWindow(TRUE);
    for (const char* entry : list->entries) types->AddString(entry);
    int selected = list->defaultEntry;
    // The stored type belongs to the stored layout only, and it must lie within the list: a stored
    // 6 fits the seven types of layout 5 but would not fit the three of layout 8.
    if (!afterChange && prefs != nullptr && layout == prefs->schedulePrintForm &&
        prefs->schedulePrintOptions[0] < list->entries.size())
      selected = prefs->schedulePrintOptions[0];
    types->SetCurSel(selected);
  } else {
    GetDlgItem(IDC_PRINT_TYPE_LABEL)->EnableWindow(FALSE);
    // The box is now empty, so Finish gets -1 from it and leaves the stored type alone.
    types->EnableWindow(FALSE);
  }
  if (!afterChange && m_again) {
    m_start = LONG(m_job->rangeStart);
    m_end = LONG(m_job->rangeEnd);
  }
  UpdateOptions();
}

void CSchedulePrintDlg::UpdateOptions() {
  const int layout = SelectedLayout();
  // Layouts 2 to 8 run from the week schedule to the year calendar, and 1 to 5 below from the day
  // plan to the year plan. With no layout selected, -1 disables both boxes.
  GetDlgItem(IDC_FILL_HOLIDAYS)->EnableWindow(layout >= 2 && layout <= 8);
  GetDlgItem(IDC_FILL_BANNERS)->EnableWindow(layout >= 1 && layout <= 5);
  GetDlgItem(IDC_PRINT_IN_BLACK)->EnableWindow(TRUE);
  UpdatePaper();
}

void CSchedulePrintDlg::OnLayoutChanged(NMHDR* header, LRESULT* result) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  *result = 0;
  // Only the item that became selected changes the layout.
  if ((change->uChanged & LVIF_STATE) == 0 || (change->uNewState & LVIS_SELECTED) == 0) return;
  UpdateType(TRUE);
}

BOOL CSchedulePrintDlg::Finish(int preview) {
  const LONG start = m_start;
  const LONG end = m_end;
  // A date box without a date gives 0. Equal dates pass and print a single day.
  if (start == 0 || end == 0 || start > end) {
    MessageBox("開始日と終了日の設定に矛盾があります。\n日付を修正してください。", "エラー", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return FALSE;
  const int layout = SelectedLayout();
  // With no row selected, layout 0 is stored.
  prefs->schedulePrintForm = uint16_t(layout < 0 ? 0 : layout);
  const int type = m_types.GetCurSel();
  if (type >= 0) prefs->schedulePrintOptions[0] = uint16_t(type);
  StoreSettings(prefs->schedulePrint);
  m_fillHolidays = CheckedIfEnabled(IDC_FILL_HOLIDAYS);
  // Read directly, because this box is enabled for every layout, while the others count only when
  // enabled.
  m_printInBlack = IsDlgButtonChecked(IDC_PRINT_IN_BLACK) == BST_CHECKED ? 1 : 0;
  m_fillBanners = CheckedIfEnabled(IDC_FILL_BANNERS);
  m_formMarks = CheckedIfEnabled(IDC_FORM_MARKS);
  prefs->schedulePrintOptions[3] = uint16_t(m_fillHolidays);
  prefs->schedulePrintOptions[1] = uint16_t(m_printInBlack);
  prefs->schedulePrintOptions[2] = uint16_t(m_fillBanners);
  prefs->schedulePrintOptions[4] = uint16_t(m_formMarks);
  m_job->copies = int(GetDlgItemInt(IDC_COPIES, nullptr, TRUE));
  // The job gets its values only after the checks have passed, so a refused range leaves it
  // unchanged.
  m_job->rangeStart = time_t(start);
  m_job->rangeEnd = time_t(end);
  m_job->preview = preview;
  EndDialog(IDOK);
  return TRUE;
}
