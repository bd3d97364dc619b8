#include "address/settings/kind_priority_page.h"

#include "address/data/kind_priority.h"
#include "address/settings/display_options_ids.h"
#include "address/settings/kind_priority_choice.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"

namespace {

const DialogTemplate kTemplate = {
    kPage, 0, 0, 236, 158, "",
    {
        {20233, "Static", "個人と会社などのように複数の区分を表示するときどちらの表示形式を優先するかを設定します。",
         SS_LEFT, 6, 4, 224, 20},
        {kStatic, "Static", "第1表示優先項目(&1)：", SS_LEFT, 12, 34, 90, 8},
        {kFirstRankCombo, "ComboBox", "", kDropList, 104, 32, 90, 80},
        {kStatic, "Static", "第2表示優先項目(&2)：", SS_LEFT, 12, 52, 90, 8},
        {kFirstRankCombo + 1, "ComboBox", "", kDropList, 104, 50, 90, 80},
        {kStatic, "Static", "第3表示優先項目(&3)：", SS_LEFT, 12, 70, 90, 8},
        {kFirstRankCombo + 2, "ComboBox", "", kDropList, 104, 68, 90, 80},
        {kStatic, "Static", "第4表示優先項目(&4)：", SS_LEFT, 12, 88, 90, 8},
        {kFirstRankCombo + 3, "ComboBox", "", kDropList, 104, 86, 90, 80},
        {kOrderLabel, "Static", "表示の優先順位(&P)：", SS_LEFT | WS_DISABLED, 12, 112, 90, 8},
        {kOrderCombo, "ComboBox", "", kDropList | WS_DISABLED, 104, 110, 120, 120},
    },
    "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};

constexpr const char* kKindNames[4] = {"個人", "会社", "ｸﾞﾙｰﾌﾟ", "社名・店名"};

}  // namespace

CKindPriorityPage::CKindPriorityPage() : CDisplayOptionsPage(&kTemplate) {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs != nullptr && prefs->displayPriority < kKindPriorityRows) m_storedRow = prefs->displayPriority;
}

BOOL CKindPriorityPage::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int rank = 0; rank < 4; ++rank)
    for (const char* name : kKindNames) ::SendDlgItemMessageA(m_hWnd, kFirstRankCombo + rank, CB_ADDSTRING, 0, LPARAM(name));
  for (const KindPriorityRow& row : KindPriorityTable)
    ::SendDlgItemMessageA(m_hWnd, kOrderCombo, CB_ADDSTRING, 0, LPARAM(row.text));
  // The order box keeps the row; the rank boxes are what the user works with.
  ::ShowWindow(::GetDlgItem(m_hWnd, kOrderLabel), SW_HIDE);
  ::ShowWindow(::GetDlgItem(m_hWnd, kOrderCombo), SW_HIDE);
  ShowOrder(m_storedRow);
  return TRUE;
}

int CKindPriorityPage::ShownRow() const { return int(::SendDlgItemMessageA(m_hWnd, kOrderCombo, CB_GETCURSEL, 0, 0)); }

void CKindPriorityPage::ShowOrder(int row) {
  if (row < 0 || row >= kKindPriorityRows) row = 0;
  ::SendDlgItemMessageA(m_hWnd, kOrderCombo, CB_SETCURSEL, WPARAM(row), 0);
  const std::array<int, 4> kinds = KindsByRank(row);
  for (int rank = 0; rank < 4; ++rank)
    ::SendDlgItemMessageA(m_hWnd, kFirstRankCombo + rank, CB_SETCURSEL, WPARAM(kinds[size_t(rank)]), 0);
}

void CKindPriorityPage::OnRankChanged(int rank) {
  const int kind = int(::SendDlgItemMessageA(m_hWnd, kFirstRankCombo + rank, CB_GETCURSEL, 0, 0));
  const int row = ShownRow();
  ShowOrder(kind < 0 ? row : RowAfterRankChange(row, rank, kind));
}

BOOL CKindPriorityPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id >= kFirstRankCombo && id < kFirstRankCombo + 4 && HIWORD(wParam) == CBN_SELCHANGE) {
    OnRankChanged(id - kFirstRankCombo);
    return TRUE;
  }
  if (id == kOrderCombo && HIWORD(wParam) == CBN_SELENDOK) {
    ShowOrder(ShownRow());
    return TRUE;
  }
  return CDisplayOptionsPage::OnCommand(wParam, lParam);
}

void CKindPriorityPage::Apply(DataPrefs& prefs) {
  const int row = ShownRow();
  if (row >= 0 && row < kKindPriorityRows) prefs.displayPriority = uint16_t(row);
}
