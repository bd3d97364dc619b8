/*
 * Lets the user choose category, paper, form and order, and shows the papers as a row of picture
 * buttons over a longer list. values_ holds the current choice counted from 0, first_ the paper on
 * the leftmost button, and remembered_ both for each category left. Before the category or paper
 * changes, the sheet is asked to save the form and store the offsets under the old numbers; only
 * then do the numbers change and the new offsets get loaded. A picked paper is written to the
 * preferences at once, and OnReset puts back the selection kept by OnInitDialog.
 */
#include "addressprint/papersheet/paper_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "addressprint/dialogs/library_help.h"
#include "addressprint/image/address_image_wnd.h"
#include "addressprint/papers/form_index.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/papersheet/sheet_link.h"
#include "addressprint/templates/paper_button.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_styles.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

constexpr int kListCategoryFirst = 4;  // lists, check lists and refills take the index options
// One topic for each category, in the order of the category numbers.
constexpr DWORD kHelpContexts[7] = {6210, 6220, 6230, 6240, 6250, 6260, 6261};

const DialogTemplate kTemplate = {
    WS_CHILD | DS_SETFONT,
    0, 0, 320, 210, "印刷用紙",
    {
        {11, "Static", "分類(&T)：", SS_LEFT, 10, 10, 40, 8},
        {kSheetCategoryCombo, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 52, 8, 120, 120},
        {1088, "Static", "用紙 ：", SS_LEFT, 10, 28, 40, 8},
        {kPaperNameText, "Static", "", SS_LEFT, 52, 28, 170, 8},
        {kPaperCounterText, "Static", "", SS_RIGHT, 250, 28, 60, 8},
        {kScrollBackButton, "Button", "<", kPush, 8, 72, 14, 20},
        {kFirstPaperButton, "Button", "", BS_OWNERDRAW | WS_TABSTOP, 26, 42, 62, 78},
        {kFirstPaperButton + 1, "Button", "", BS_OWNERDRAW | WS_TABSTOP, 94, 42, 62, 78},
        {kFirstPaperButton + 2, "Button", "", BS_OWNERDRAW | WS_TABSTOP, 162, 42, 62, 78},
        {kFirstPaperButton + 3, "Button", "", BS_OWNERDRAW | WS_TABSTOP, 230, 42, 62, 78},
        {kScrollOnButton, "Button", ">", kPush, 298, 72, 14, 20},
        {kPaperLabel, "Static", "", SS_CENTER, 22, 122, 70, 8},
        {kPaperLabel + 1, "Static", "", SS_CENTER, 90, 122, 70, 8},
        {kPaperLabel + 2, "Static", "", SS_CENTER, 158, 122, 70, 8},
        {kPaperLabel + 3, "Static", "", SS_CENTER, 226, 122, 70, 8},
        {15, "Button", "用紙ｻｲｽﾞ", BS_GROUPBOX, 10, 136, 96, 30},
        {kPaperWidthText, "Static", "", SS_RIGHT, 16, 150, 22, 8},
        {18, "Static", "×", SS_CENTER, 40, 150, 10, 8},
        {kPaperHeightText, "Static", "", SS_LEFT, 52, 150, 22, 8},
        {21, "Static", "mm", SS_LEFT, 76, 150, 20, 8},
        {17, "Button", "印刷ﾌｫｰﾑ(&F)", BS_GROUPBOX, 112, 136, 118, 30},
        {kPaperFormCombo, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 118, 148, 106, 120},
        {16, "Button", "出力順(&O)", BS_GROUPBOX, 236, 136, 76, 30},
        {kOrderCombo, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 242, 148, 64, 60},
        {kIndexBreakCheck, "Button", "ｲﾝﾃﾞｯｸｽ(50音)で改ﾍﾟｰｼﾞする(&W)", BS_AUTOCHECKBOX | WS_TABSTOP, 12, 174, 200, 10},
        {kIndexPrintCheck, "Button", "ｲﾝﾃﾞｯｸｽ(50音)を印刷する(&P)", BS_AUTOCHECKBOX | WS_TABSTOP, 12, 188, 200, 10},
    },
    "ＭＳ Ｐゴシック", 9};

constexpr DWORD kHelpPairs[] = {1088, 1621, kPaperNameText, 1621, 11, 1622, kSheetCategoryCombo, 1622,
    kPaperCounterText, 1623, kScrollBackButton, 1624, kScrollOnButton, 1625, kFirstPaperButton, 1626,
    kFirstPaperButton + 1, 1626, kFirstPaperButton + 2, 1626, kFirstPaperButton + 3, 1626, 15, 1627,
    kPaperWidthText, 1627, 18, 1627, kPaperHeightText, 1627, 21, 1627, 17, 1628, kPaperFormCombo, 1628, 16, 1629,
    kOrderCombo, 1629, kIndexBreakCheck, 1630, kIndexPrintCheck, 1631, 1000, DWORD(-1), kPaperLabel, DWORD(-1),
    kPaperLabel + 1, DWORD(-1), kPaperLabel + 2, DWORD(-1), kPaperLabel + 3, DWORD(-1), 0, 0};

// May be null; the callers check before use.
DataPrefs* Data() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }
AppPrefs* App() { return static_cast<AppPrefs*>(GetAppPrefsPtr()); }

void Warn(HWND owner, const char* text) {
  ::MessageBeep(MB_ICONEXCLAMATION);
  ::MessageBoxA(owner, text, "警告", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

CPrintPaperPage::CPrintPaperPage() : CPropertyPage(&kTemplate) { m_psp.dwFlags |= PSP_HASHELP; }

LRESULT CPrintPaperPage::AskSheet(UINT message, WPARAM wParam, LPARAM lParam) const {
  return AskPaperSheet(m_hWnd, message, wParam, lParam);
}

BOOL CPrintPaperPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  categories_.SubclassDlgItem(kSheetCategoryCombo, this);
  forms_.SubclassDlgItem(kPaperFormCombo, this);
  order_.SubclassDlgItem(kOrderCombo, this);
  if (AppPrefs* app = App()) {
    LockedBlock<PaperCategoryEntry> entries(app->categories, app->categoryCount);
    for (const PaperCategoryEntry& entry : entries) {
      // A name may fill its whole field without a final zero, so it is copied into a zeroed buffer
      // one byte longer.
      char name[sizeof entry.name + 1] = {};
      std::copy(entry.name, entry.name + strnlen(entry.name, sizeof entry.name), name);
      categories_.AddString(name);
    }
  }
  order_.AddString("氏名順");
  order_.AddString("会社順");
  // -1 says that no first paper is set yet; OnSetActive then works it out from the chosen paper.
  first_ = -1;
  remembered_ = {};
  if (const DataPrefs* prefs = Data()) {
    // Has to be taken before the first pick, which overwrites the stored selection.
    kept_ = prefs->printSelection;
    haveKept_ = true;
  }
  return TRUE;
}

BOOL CPrintPaperPage::OnSetActive() {
  CPropertyPage::OnSetActive();
  if (const PaperSheetValues* values = PaperSheetValuesFor(m_hWnd, kPaperPageKind)) values_ = *values;
  // Puts the chosen paper on the fourth button where possible: paper 5 gives 2, so papers 2 to 5
  // show; paper 1 gives 0. On later visits the row stays where it was scrolled.
  if (first_ < 0) first_ = std::max(values_.paper - 3, 0);
  ::CheckDlgButton(m_hWnd, kIndexBreakCheck, values_.indexPageBreak != 0 ? BST_CHECKED : BST_UNCHECKED);
  ::CheckDlgButton(m_hWnd, kIndexPrintCheck, values_.indexPrinting != 0 ? BST_CHECKED : BST_UNCHECKED);
  categories_.SetCurSel(values_.category);
  order_.SetCurSel(std::clamp(values_.order, 0, 1));
  // A refresh fills the page for the category it already has, without asking to save or moving
  // offsets.
  ChangeCategory(true);
  return TRUE;
}

BOOL CPrintPaperPage::OnKillActive() {
  // The sheet also learns which type of form page belongs to the category being left with.
  return LeavePaperSheetPage(m_hWnd, kPaperPageKind, FormPageTypeOf(values_.category));
}

// Serves both a new choice in the combo and a refresh of the page. Only a real change asks the
// sheet, swaps the remembered state and loads offsets; filling texts, forms and buttons is common
// to both.
void CPrintPaperPage::ChangeCategory(bool refresh) {
  const int chosen = categories_.GetCurSel();
  if (chosen < 0 || (!refresh && chosen == values_.category)) return;
  const bool change = !refresh;
  if (change) {
    if (AskSheet(WM_PAPERSHEET_ASKSAVE, WPARAM(values_.category)) == -1) {
      // The save was called off: the combo goes back to the old category. SetCurSel sends no
      // CBN_SELCHANGE, so this does not come back here.
      categories_.SetCurSel(values_.category);
      return;
    }
    // Sent while values_ still names the old category and paper, under which the offsets belong.
    AskSheet(WM_PAPERSHEET_STOREOFFSETS, WPARAM(values_.category), LPARAM(values_.paper));
    if (values_.category >= 0 && values_.category < int(remembered_.size()))
      remembered_[size_t(values_.category)] = {first_, values_.paper};
    // Returning to a category brings back its scroll position and paper. The form is not
    // remembered; FillForms settles it.
    const Remembered next = chosen < int(remembered_.size()) ? remembered_[size_t(chosen)] : Remembered{};
    values_.category = chosen;
    values_.paper = next.chosen;
    first_ = next.first;
  }
  UpdateIndexChecks();
  paperCount_ = GetPaperCount(values_.category);
  // A negative count is a read failure. Taken as 0, it leaves the paper buttons and both scroll
  // buttons disabled.
  if (paperCount_ < 0) {
    paperCount_ = 0;
    Warn(m_hWnd, kPaperReadError);
  }
  ShowPaperTexts();
  FillForms();
  for (int i = 0; i < kPaperButtonCount; ++i) ::InvalidateRect(::GetDlgItem(m_hWnd, kFirstPaperButton + i), nullptr, TRUE);
  if (change) AskSheet(WM_PAPERSHEET_LOADOFFSETS, WPARAM(values_.category), LPARAM(values_.paper));
  // Comes after first_ and paperCount_ are settled, since all the enabling is worked out from
  // them.
  UpdateButtons();
}

void CPrintPaperPage::UpdateIndexChecks() {
  const bool lists = values_.category >= kListCategoryFirst;
  ::EnableWindow(::GetDlgItem(m_hWnd, kIndexBreakCheck), lists);
  ::EnableWindow(::GetDlgItem(m_hWnd, kIndexPrintCheck), lists && ::IsDlgButtonChecked(m_hWnd, kIndexBreakCheck) == BST_CHECKED);
}

// With 6 papers and first_ at 2, the four buttons show papers 2 to 5: scrolling back is possible,
// scrolling on is not, as 2 + 4 < 6 fails. With 3 papers the fourth button is disabled too.
void CPrintPaperPage::UpdateButtons() {
  for (int i = 0; i < kPaperButtonCount; ++i)
    ::EnableWindow(::GetDlgItem(m_hWnd, kFirstPaperButton + i), first_ + i < paperCount_);
  ::EnableWindow(::GetDlgItem(m_hWnd, kScrollBackButton), first_ > 0 && paperCount_ > kPaperButtonCount);
  ::EnableWindow(::GetDlgItem(m_hWnd, kScrollOnButton), first_ + kPaperButtonCount < paperCount_ && paperCount_ > kPaperButtonCount);
}

// Moves the row by one paper, whatever the size of `by`; the chosen paper stays the same even when
// it leaves the row.
void CPrintPaperPage::Scroll(int by) {
  const int id = by > 0 ? kScrollOnButton : kScrollBackButton;
  if (by > 0 && first_ + kPaperButtonCount < paperCount_) ++first_;
  if (by < 0 && first_ > 0) --first_;
  for (int i = 0; i < kPaperButtonCount; ++i) ::InvalidateRect(::GetDlgItem(m_hWnd, kFirstPaperButton + i), nullptr, TRUE);
  UpdateButtons();
  // At either end the scroll button just used becomes disabled, and a disabled window that keeps
  // the focus would take the keyboard with it.
  if (!::IsWindowEnabled(::GetDlgItem(m_hWnd, id))) ::SetFocus(::GetDlgItem(m_hWnd, kPaperFormCombo));
}

void CPrintPaperPage::FocusOk() {
  if (HWND ok = ::GetDlgItem(::GetParent(m_hWnd), IDOK)) ::SetFocus(ok);
}

void CPrintPaperPage::PickPaper(int button) {
  const int paper = first_ + button;
  // The pick is stored at once: moves the image window holds on the stored form are settled
  // first, or the pick does not happen. The same paper keeps the page's form.
  if (paper < paperCount_ &&
      !CAddressImageWnd::SettleEditsBeforeSelecting(values_.category + 1, paper + 1,
                                                    paper == values_.paper ? values_.form + 1 : 0)) {
    FocusOk();
    return;
  }
  // Another paper means another form, so the sheet may ask to save first; picking the same paper
  // goes straight on.
  if (paper != values_.paper) {
    if (AskSheet(WM_PAPERSHEET_ASKSAVE, WPARAM(values_.category)) == -1) {
      FocusOk();
      return;
    }
    AskSheet(WM_PAPERSHEET_STOREOFFSETS, WPARAM(values_.category), LPARAM(values_.paper));
  }
  if (paper >= paperCount_) return;
  // The button of the old paper, redrawn only when it is in the row: after scrolling to first_ 3,
  // paper 1 gives -2 and needs no redraw.
  const int old = values_.paper - first_;
  if (old >= 0 && old < kPaperButtonCount) ::InvalidateRect(::GetDlgItem(m_hWnd, kFirstPaperButton + old), nullptr, TRUE);
  values_.paper = paper;
  ::InvalidateRect(::GetDlgItem(m_hWnd, kFirstPaperButton + button), nullptr, TRUE);
  ShowPaperTexts();
  FocusOk();
  FillForms();
  // Picking the same paper again reads its offsets afresh: shifts not stored are dropped.
  AskSheet(WM_PAPERSHEET_LOADOFFSETS, WPARAM(values_.category), LPARAM(values_.paper));
  // Comes after FillForms, which may have replaced the form by one the new paper has.
  WriteSelectionNow();
}

// The stored selection counts category, paper and form from 1, the page from 0: paper 2 is stored
// as 3.
void CPrintPaperPage::WriteSelectionNow() {
  DataPrefs* prefs = Data();
  if (prefs == nullptr) return;
  PrintSelection& s = prefs->printSelection;
  s.category = uint16_t(values_.category + 1);
  s.paper = uint16_t(values_.paper + 1);
  s.form = uint16_t(values_.form + 1);
  s.sortOrder = values_.order;
  s.breakAtInitial = values_.indexPageBreak;
}

void CPrintPaperPage::ShowPaperTexts() {
  PaperRecord paper{};
  if (GetPaperInfo(values_.category, values_.paper, &paper) != 0) {
    Warn(m_hWnd, kPaperReadError);
    return;
  }
  char name[sizeof paper.name + 1] = {};
  std::copy(paper.name, paper.name + strnlen(paper.name, sizeof paper.name), name);
  ::SetDlgItemTextA(m_hWnd, kPaperNameText, name);
  char counter[32];
  // Both numbers are padded to three places: paper 2 of 12 reads "  2／ 12". The first is the
  // record's own id, not the index in values_.
  std::snprintf(counter, sizeof counter, "%3.1d／%3.1d", paper.id, paperCount_);
  ::SetDlgItemTextA(m_hWnd, kPaperCounterText, counter);
  ::SetDlgItemInt(m_hWnd, kPaperWidthText, UINT(paper.width), TRUE);
  ::SetDlgItemInt(m_hWnd, kPaperHeightText, UINT(paper.height), TRUE);
}

void CPrintPaperPage::FillForms() {
  // Read before the list is emptied, which also clears the selection.
  const int previousLine = forms_.GetCurSel();
  forms_.ResetContent();
  const std::vector<FormIndexEntry> entries = ReadFormIndex(values_.category, values_.paper);
  // The combo then stays empty and values_.form keeps its number.
  if (entries.empty()) {
    Warn(m_hWnd, kPaperReadError);
    return;
  }
  // Each line carries its form's id, so the other methods find a form without relying on its place
  // in the list.
  for (const FormIndexEntry& entry : entries) forms_.SetItemData(forms_.AddString(entry.name), entry.id);
  int line = 0;
  if (int(entries.size()) >= previousLine + 1) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].id == values_.form + 1) line = int(i);
    }
  }
  forms_.SetCurSel(line);
  // The form worked on is always one the paper has.
  values_.form = entries[size_t(line)].id - 1;
}

// Changes the form in values_ alone; unlike a picked paper it is not written to the preferences
// here. Offsets are not touched, as they go by category and paper.
void CPrintPaperPage::OnFormChosen() {
  const int line = forms_.GetCurSel();
  if (line < 0) return;
  const int number = int(forms_.GetItemData(line));
  if (number == values_.form + 1) return;
  if (AskSheet(WM_PAPERSHEET_ASKSAVE, WPARAM(values_.category)) == -1) {
    // The save was called off, so the line of the form still in use is found again by its id.
    for (int i = 0; i < forms_.GetCount(); ++i) {
      if (int(forms_.GetItemData(i)) == values_.form + 1) forms_.SetCurSel(i);
    }
    return;
  }
  values_.form = number - 1;
}

// Draws the picture and also sets the name below it, so invalidating a button is enough to refresh
// both after scrolling or changing category.
void CPrintPaperPage::DrawButton(const DRAWITEMSTRUCT& item) {
  const int button = int(item.CtlID) - kFirstPaperButton;
  if ((item.itemAction & ODA_DRAWENTIRE) != 0) {
    const int drawn = values_.category < 4 ? DrawPaperButton(&item, values_.paper, first_, values_.category, paperCount_)
                                           : DrawPaperPicture(&item, values_.paper, first_, values_.category, paperCount_);
    std::string name;
    PaperRecord paper{};
    // When the drawing reports -1 or the record cannot be read, the name stays empty, which wipes
    // the label of the paper shown there before.
    if (drawn != -1 && GetPaperInfo(values_.category, first_ + button, &paper) == 0)
      name.assign(paper.name, strnlen(paper.name, sizeof paper.name));
    ::SetDlgItemTextA(m_hWnd, kPaperLabel + button, name.c_str());
  }
  if ((item.itemState & ODS_FOCUS) != 0) {
    RECT focus = item.rcItem;
    ::InflateRect(&focus, -1, -1);
    ::DrawFocusRect(item.hDC, &focus);
  }
}

BOOL CPrintPaperPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == kSheetCategoryCombo && code == CBN_SELCHANGE) {
    ChangeCategory(false);
    return TRUE;
  }
  if (id == kPaperFormCombo && code == CBN_SELCHANGE) {
    OnFormChosen();
    return TRUE;
  }
  if (id == kOrderCombo && code == CBN_SELCHANGE) {
    // GetCurSel gives -1 without a selection; that counts as the first order.
    values_.order = std::max(order_.GetCurSel(), 0);
    return TRUE;
  }
  if (code == BN_CLICKED) {
    switch (id) {
      case kScrollBackButton: Scroll(-1); return TRUE;
      case kScrollOnButton: Scroll(1); return TRUE;
      case kIndexBreakCheck:
        values_.indexPageBreak = ::IsDlgButtonChecked(m_hWnd, kIndexBreakCheck) == BST_CHECKED ? 1 : 0;
        // Called on each click because the other check box may be used only while this one is on.
        UpdateIndexChecks();
        return TRUE;
      case kIndexPrintCheck:
        values_.indexPrinting = ::IsDlgButtonChecked(m_hWnd, kIndexPrintCheck) == BST_CHECKED ? 1 : 0;
        return TRUE;
      default:
        // The ids of the paper buttons follow one another, so the distance from the first is the
        // place in the row.
        if (id >= kFirstPaperButton && id < kFirstPaperButton + kPaperButtonCount) {
          PickPaper(id - kFirstPaperButton);
          return TRUE;
        }
    }
  }
  return CPropertyPage::OnCommand(wParam, lParam);
}

LRESULT CPrintPaperPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerControlHelp(message, wParam, lParam, kHelpPairs)) return message == WM_HELP ? TRUE : 0;
  if (message == WM_DRAWITEM) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item != nullptr && int(item->CtlID) >= kFirstPaperButton && int(item->CtlID) < kFirstPaperButton + kPaperButtonCount) {
      DrawButton(*item);
      return TRUE;
    }
  }
  if (message == WM_PAPERSHEET_HELP) {
    // Keeps the category within the seven help topics.
    if (values_.category >= 0 && values_.category < 7)
      WinHelp(m_hWnd, LibraryHelpFile().c_str(), HELP_CONTEXT, kHelpContexts[values_.category]);
    return 0;
  }
  return CPropertyPage::WindowProc(message, wParam, lParam);
}

BOOL CPrintPaperPage::OnApply() {
  // The sheet stays open when the user keeps the image window's moves.
  if (AskSheet(WM_PAPERSHEET_APPLY, 0) == -1) return FALSE;
  SetModified(FALSE);
  return TRUE;
}

void CPrintPaperPage::OnReset() {
  // The papers picked were stored at once; Cancel takes them back.
  if (DataPrefs* prefs = Data(); prefs != nullptr && haveKept_) prefs->printSelection = kept_;
}
