/*
 * Runs the steps that are the same for every form format and leaves the form's contents to the
 * derived page's hooks. The state is the 0-based category, paper and form, plus holding_, which
 * says whether working and saved copies are loaded. Activation takes the sheet's selection, loads
 * if nothing is held, then fills the combo and the controls. Choosing another form takes the edits
 * and asks about them before the copies are dropped. File names and index entries are addressed by
 * 0-based category and paper, but by a form number from 1.
 */
#include "addressprint/papersheet/form_page.h"

#include <cstring>
#include <vector>

#include "addressprint/dialogs/form_name_dlg.h"
#include "addressprint/dialogs/library_help.h"
#include "addressprint/forms/form_folders.h"
#include "addressprint/papers/form_index.h"
#include "addressprint/papersheet/sheet_link.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

int Ask(HWND owner, const char* text, const char* caption, UINT buttons) {
  ::MessageBeep(MB_ICONQUESTION);
  return ::MessageBoxA(owner, text, caption, buttons | MB_ICONQUESTION);
}

}  // namespace

CFormPage::CFormPage(const DialogTemplate* dialog, int pageType, int revertButton)
    : CPropertyPage(dialog), pageType_(pageType), revertButton_(revertButton) {
  // Makes the sheet's Help button available while this page is active.
  m_psp.dwFlags |= PSP_HASHELP;
}

void CFormPage::SetSelection(int category, int paper, int form) {
  category_ = category;
  paper_ = paper;
  form_ = form;
}

BOOL CFormPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  forms_.SubclassDlgItem(kFormNameCombo, this);
  return TRUE;
}

void CFormPage::TellSheet(UINT message, WPARAM wParam, LPARAM lParam) const { AskSheet(message, wParam, lParam); }

LRESULT CFormPage::AskSheet(UINT message, WPARAM wParam, LPARAM lParam) const {
  return AskPaperSheet(m_hWnd, message, wParam, lParam);
}

bool CFormPage::Report(const FormFileStatus& status, int formNumber) {
  // The new name is stored even if the status is a failure, and before the message box holds
  // things up.
  if (!status.storedName.empty()) StoreFormFileName(category_, paper_, formNumber, status.storedName);
  if (!status.message.empty()) {
    ::MessageBeep(MB_ICONEXCLAMATION);
    ::MessageBoxA(m_hWnd, status.message.c_str(), "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
  }
  return status.ok;
}

bool CFormPage::LoadBoth() {
  // Cleared before the attempt: after a failed load AskSave has nothing to ask about and the next
  // OnSetActive tries again.
  holding_ = false;
  if (!Report(LoadForm(BuildFormFileName(category_, paper_, form_)), FormNumber())) return false;
  KeepAsSaved();
  holding_ = true;
  return true;
}

bool CFormPage::WriteWorkingForm() {
  if (!Report(SaveForm(BuildFormFileName(category_, paper_, form_)), FormNumber())) return false;
  // Reached only after a successful write; on failure the copies still differ, so the edits still
  // count as unsaved.
  KeepAsSaved();
  TellSheet(WM_PAPERSHEET_FORMSAVED, WPARAM(FormSavedKind(pageType_)));
  return true;
}

void CFormPage::FillCombo() {
  forms_.ResetContent();
  for (const FormIndexEntry& entry : ReadFormIndex(category_, paper_)) {
    const int line = forms_.AddString(entry.name);
    forms_.SetItemData(line, entry.id);
  }
  // Item data 0 marks the custom entry, as real forms number from 1. It is appended after the
  // forms.
  if (OffersCustom()) forms_.SetItemData(forms_.AddString(kCustomFormEntry), 0);
  SelectCurrentInCombo();
}

void CFormPage::SelectCurrentInCombo() {
  int chosen = 0;
  for (int line = 0; line < forms_.GetCount(); ++line) {
    if (int(forms_.GetItemData(line)) == FormNumber()) chosen = line;
  }
  forms_.SetCurSel(chosen);
}

void CFormPage::UpdateDeleteButton() {
  // The preset forms come first and cannot be deleted: with 3 presets, form_ 2 (number 3) disables
  // the button and form_ 3 enables it. Pages without the button skip this.
  if (HWND button = ::GetDlgItem(m_hWnd, kFormDeleteButton))
    ::EnableWindow(button, form_ >= PresetFormCount(category_ + 1, paper_ + 1));
}

BOOL CFormPage::OnSetActive() {
  CPropertyPage::OnSetActive();
  if (const PaperSheetValues* values = PaperSheetValuesFor(m_hWnd, kFormPageKind, pageType_)) {
    // The sheet's selection wins: a held form of another selection is dropped without a question,
    // while the same one keeps its unsaved edits when the user returns to the page.
    if (holding_ && (values->category != category_ || values->paper != paper_ || values->form != form_)) {
      DropForms();
      holding_ = false;
    }
    SetSelection(values->category, values->paper, values->form);
  }
  if (!holding_) LoadBoth();
  // The combo is filled before ShowForm because a page may read the selected name there, as
  // CPrintForm4 does for its margins.
  FillCombo();
  UpdateDeleteButton();
  ShowForm();
  return TRUE;
}

BOOL CFormPage::OnKillActive() {
  // The edits are taken first, so that the working form is current when the sheet is asked.
  TakeEdits();
  return LeavePaperSheetPage(m_hWnd, kFormPageKind, pageType_);
}

int CFormPage::AskSave() {
  if (!holding_) return 0;
  TakeEdits();
  if (FormChanged()) {
    // No falls through to dropping the edits; only Cancel or a failed write keeps the page as it
    // is.
    const int answer = Ask(m_hWnd, kSaveQuestion, kSaveCaption, MB_YESNOCANCEL);
    if (answer == IDCANCEL) return -1;
    // The edits stay on the page when they cannot be written: nothing is lost unasked.
    if (answer == IDYES && !WriteWorkingForm()) return -1;
  }
  DropForms();
  holding_ = false;
  return 0;
}

BOOL CFormPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == kFormNameCombo && code == CBN_SELCHANGE) {
    OnFormChosen();
    return TRUE;
  }
  if (code == BN_CLICKED && id == kFormSaveButton) {
    OnSave();
    return TRUE;
  }
  if (code == BN_CLICKED && id == kFormDeleteButton) {
    OnDelete();
    return TRUE;
  }
  if (code == BN_CLICKED && revertButton_ != 0 && id == revertButton_) {
    OnRevert();
    return TRUE;
  }
  return CPropertyPage::OnCommand(wParam, lParam);
}

void CFormPage::OnFormChosen() {
  const int line = forms_.GetCurSel();
  if (line < 0) return;
  const int number = int(forms_.GetItemData(line));
  // Picking the current form again does nothing, so its edits are not reloaded away.
  if (number == FormNumber()) return;
  TakeEdits();
  bool written = false;
  if (holding_ && FormChanged()) {
    const int answer = Ask(m_hWnd, kSaveQuestion, kSaveCaption, MB_YESNOCANCEL);
    if (answer == IDCANCEL || (answer == IDYES && !(written = WriteWorkingForm()))) {
      // The combo already shows the new line and has to be set back to the form that stays.
      SelectCurrentInCombo();
      return;
    }
  }
  // The forms are not dropped yet, as the name dialog can still be cancelled.
  if (number == 0) {
    OnCustomForm(written);
    return;
  }
  DropForms();
  const int previous = form_;
  form_ = number - 1;
  if (!LoadBoth()) {
    // The form chosen cannot be read: the one before stays, as it was on disk.
    form_ = previous;
    LoadBoth();
  }
  TellSheet(WM_PAPERSHEET_FORMSAVED, WPARAM(FormSavedKind(pageType_)));
  SelectCurrentInCombo();
  UpdateDeleteButton();
  FormReplaced();
}

void CFormPage::OnCustomForm(bool written) {
  char name[kFormNameLongest + 1] = {};
  CFormNameDlg dialog(this, name);
  FormIndexEntry entry{};
  // A cancelled dialog short-circuits the test, so no index entry is added.
  if (dialog.DoModal() != IDOK || !AddFormIndexEntry(category_, paper_, name, &entry)) {
    SelectCurrentInCombo();
    if (written) {
      KeepAsSaved();
      TellSheet(WM_PAPERSHEET_FORMSAVED, WPARAM(FormSavedKind(pageType_)));
    } else {
      TellSheet(WM_PAPERSHEET_COLLECT, kFormPageKind, pageType_);
    }
    return;
  }
  // The file is made before the old form is dropped, so a failure leaves the page on the old form.
  if (!Report(CreateForm(entry.fileName), entry.id)) {
    // A form whose file could not be made is not kept in the index.
    DeleteFormIndexEntry(category_, paper_, entry.id);
    SelectCurrentInCombo();
    return;
  }
  DropForms();
  const int previous = form_;
  form_ = entry.id - 1;
  if (!LoadBoth()) {
    form_ = previous;
    LoadBoth();
  }
  TellSheet(WM_PAPERSHEET_FORMSAVED, WPARAM(FormSavedKind(pageType_)));
  // The whole combo is refilled, since the new form has no line yet.
  FillCombo();
  UpdateDeleteButton();
  FormReplaced();
}

void CFormPage::OnSave() {
  // Asks and writes even if nothing was changed.
  if (Ask(m_hWnd, kSaveQuestion, kSaveCaption, MB_YESNO) != IDYES) return;
  TakeEdits();
  WriteWorkingForm();
}

void CFormPage::OnDelete() {
  if (form_ < PresetFormCount(category_ + 1, paper_ + 1)) return;
  if (Ask(m_hWnd, "削除しますか?", kSaveCaption, MB_YESNO) != IDYES) return;
  // The form after the deleted one becomes current, or the one before it when it was last.
  std::vector<int> numbers;
  for (int line = 0; line < forms_.GetCount(); ++line) {
    const int number = int(forms_.GetItemData(line));
    // The custom entry is left out, so it can neither become current nor count as a remaining
    // form.
    if (number != 0) numbers.push_back(number);
  }
  size_t at = 0;
  while (at < numbers.size() && numbers[at] != FormNumber()) ++at;
  // The last remaining form is never deleted.
  if (at == numbers.size() || numbers.size() < 2) return;
  if (!DeleteFormIndexEntry(category_, paper_, FormNumber())) return;
  // With forms 1, 2, 3 and 5, deleting 3 makes 5 current (form_ 4), and deleting 5 makes 3 current
  // (form_ 2).
  const int next = at + 1 < numbers.size() ? numbers[at + 1] : numbers[at - 1];
  // The position among the numbers is also the combo line, because the custom entry stands behind
  // the forms.
  forms_.DeleteString(int(at));
  DropForms();
  form_ = next - 1;
  LoadBoth();
  TellSheet(WM_PAPERSHEET_FORMSAVED, WPARAM(FormSavedKind(pageType_)));
  SelectCurrentInCombo();
  UpdateDeleteButton();
  FormReplaced();
}

void CFormPage::OnRevert() {
  if (Ask(m_hWnd, "保存ﾌｧｲﾙの状態に戻しますか?", "復帰", MB_YESNO) != IDYES) return;
  // The edits are discarded before the file is read again.
  DropForms();
  LoadBoth();
  TellSheet(WM_PAPERSHEET_FORMSAVED, WPARAM(FormSavedKind(pageType_)));
  FormReplaced();
}

void CFormPage::OpenHelp(DWORD context) const { WinHelp(m_hWnd, LibraryHelpFile().c_str(), HELP_CONTEXT, context); }
