/*
 * Adds the colour to a page of names that CNameSetPage runs: the base calls the overrides here to
 * fill the colour combo, show an entry's colour, read the chosen one and write the table. The
 * constructor copies the table out of the preferences into m_sets, and WriteTable puts the edited
 * table back.
 */
#include "address/settings/class_names_page.h"

#include <algorithm>

#include "address/settings/name_set_layout.h"
#include "address/settings/settings_ids.h"
#include "platform/afx/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr NameSetControls kControls = {kClassList, kClassTarget, kTargetLabel, kClassEdit, kClassColour,
                                       kClassAdd,  kClassChange, kClassDelete, kClassUp,   kClassDown};
const DialogTemplate kTemplate =
    NameSetTemplate(kControls, {"登録先(&K)：", 20039, "分類名称(&G)：", 20040, "色(&O)：", CBS_OWNERDRAWFIXED,
                                {{kClassMakeColour, "Button", "色作成(&E)", kPush, 146, 143, 60, 14}}});
constexpr int kNameLimit = 31;

}  // namespace

CClassNamesPage::CClassNamesPage() : CNameSetPage(&kTemplate, kControls, kNameLimit) {
  if (const DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    // The lock ends with this block, so the records are copied into m_loadedTable and m_sets is
    // loaded from the copy.
    LockedBlock<const ClassNameRecord> table = ClassNameTable(*prefs);
    m_loadedTable.assign(table.begin(), table.end());
    m_sets.Load(m_loadedTable.data(), m_loadedTable.size(), int(prefs->serverCounter), uint32_t(prefs->classLast));
  }
}

void CClassNamesPage::OfferColour(COLORREF colour) {
  if (m_colour.FindColor(colour) < 0) m_colour.SetItemData(m_colour.AddString(""), colour);
}

void CClassNamesPage::StartSecond() {
  m_colour.SubclassDlgItem(kClassColour, this);
  // The colours of the entries that are not standard ones come first.
  std::vector<COLORREF> standard;
  // The combo's lines are noted before ResetContent drops them, to be added again behind the
  // entries' own colours.
  for (int line = 0; line < m_colour.GetCount(); ++line) standard.push_back(COLORREF(m_colour.GetItemData(line)));
  m_colour.ResetContent();
  // Two entries with the same colour of their own give one line, since OfferColour looks for the
  // colour first.
  for (const ClassNameRecord& entry : m_sets.Working())
    if (std::find(standard.begin(), standard.end(), entry.color) == standard.end()) OfferColour(entry.color);
  for (COLORREF colour : standard) OfferColour(colour);
}

void CClassNamesPage::ShowSecond(const ClassNameRecord* entry) { m_colour.SelectColor(entry != nullptr ? entry->color : 0); }

// Without a selected line the result is false and the value is left untouched.
bool CClassNamesPage::SecondValue(DWORD* value) {
  const int line = m_colour.GetCurSel();
  if (line < 0) return false;
  *value = DWORD(m_colour.GetItemData(line));
  return true;
}

void CClassNamesPage::AddColumns(int listWidth) { m_list.InsertColumn(0, "分類名", LVCFMT_LEFT, listWidth - 5); }

void CClassNamesPage::OnMakeColour() {
  const int line = m_colour.GetCurSel();
  CColorDialog dialog(line >= 0 ? COLORREF(m_colour.GetItemData(line)) : 0, 0, this);
  if (dialog.DoModal() != IDOK) return;
  const COLORREF colour = dialog.GetColor();
  m_colour.SelectColor(colour);
  // kNoColour after SelectColor means that no line was found for the colour. The new line goes in
  // at 0 because an appended one could lie beyond the lines that are searched.
  if (m_colour.Color() != kNoColour) return;
  m_colour.SetItemData(m_colour.InsertString(0, ""), colour);
  m_colour.SelectColor(colour);
}

// False tells the base that the command is not one of this page's own.
bool CClassNamesPage::OnOwnCommand(int control) {
  if (control != kClassMakeColour) return false;
  OnMakeColour();
  return true;
}

void CClassNamesPage::WriteTable(DataPrefs& prefs, const std::vector<ClassNameRecord>& table, uint32_t counter) {
  prefs.classLast = int32_t(counter);
  // Count and block belong together: both must be taken from the result, as the old pair may no
  // longer describe the table.
  const PrefsTable written = ReplaceTable({prefs.classCount, prefs.classes}, table.data(), table.size(), sizeof(ClassNameRecord));
  prefs.classCount = written.count;
  prefs.classes = written.block;
}
