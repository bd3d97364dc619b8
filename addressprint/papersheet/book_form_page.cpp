/*
 * Edits the short forms that hold a title and four margins, on top of the load, ask and save steps
 * of CFormPage. The controls write into working_ along two paths: a title change is copied there
 * at once by OnTitleChanged, while the margins stay in the KeptNumber objects until TakeEdits
 * reads them. ShowForm goes the other way and switches validating_ off meanwhile, so that its own
 * filling of the fields is not taken for typing. The combo's line must be selected before ShowForm
 * runs, because ApplyMarginRule reads the form's name from it.
 */
#include "addressprint/papersheet/book_form_page.h"
#include "addressprint/dialogs/library_help.h"

#include <cstring>

#include "addressprint/forms/form_formats.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/up_down.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_styles.h"

namespace {

// One byte less than the field, so a title stored from this page always ends in a zero.
constexpr int kTitleLongest = sizeof(BookForm::title) - 1;

// CBS_SORT orders the combo by name, so a line's position says nothing about the form's number;
// that is found through the item data.
const DialogTemplate kTemplate = {
    WS_CHILD | DS_SETFONT,
    0, 0, 300, 200, "ﾌｫｰﾑ設定",
    {
        {kStatic, "Static", "ﾌｫｰﾑ名(&N)：", SS_LEFT, 12, 14, 52, 8},
        {kFormNameCombo, "ComboBox", "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 66, 12, 150, 120},
        {kStatic, "Static", "ﾀｲﾄﾙ(&E)：", SS_LEFT, 12, 34, 52, 8},
        {kBookTitleEdit, "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 66, 32, 150, 12},
        {1012, "Button", "余白", BS_GROUPBOX, 12, 54, 204, 56},
        {1013, "Static", "上(&T)：", SS_LEFT, 22, 70, 30, 8},
        {kBookTopEdit, "Edit", "", kNumberStyle, 54, 68, 30, 12},
        {1051, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1014, "Static", "下(&B)：", SS_LEFT, 22, 90, 30, 8},
        {kBookBottomEdit, "Edit", "", kNumberStyle, 54, 88, 30, 12},
        {1019, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1015, "Static", "左(&L)：", SS_LEFT, 118, 70, 30, 8},
        {kBookLeftEdit, "Edit", "", kNumberStyle, 150, 68, 30, 12},
        {1021, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1016, "Static", "右(&R)：", SS_LEFT, 118, 90, 30, 8},
        {kBookRightEdit, "Edit", "", kNumberStyle, 150, 88, 30, 12},
        {1023, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1048, "Button", "", BS_AUTOCHECKBOX, 12, 116, 100, 10, 0, true},
        {kBookSaveButton, "Button", "ﾌｫｰﾑの保存(&S)", kPush, 224, 12, 68, 14},
    },
    "ＭＳ Ｐゴシック", 9};

// Pairs of control and help topic, ended by 0, 0; -1 stands for a control without a topic.
constexpr DWORD kCheckListHelpPairs[] = {kFormNameCombo, 2110, kBookTitleEdit, 2111, kBookSaveButton, 2112, 1012, DWORD(-1),
    kBookTopEdit, 2113, 1013, 2113, 1051, 2113, kBookBottomEdit, 2114, 1014, 2114, 1019, 2114,
    kBookLeftEdit, 2115, 1015, 2115, 1021, 2115, kBookRightEdit, 2116, 1016, 2116, 1023, 2116, 0, 0};
constexpr DWORD kRefillHelpPairs[] = {kFormNameCombo, 2120, kBookTitleEdit, 2121, kBookSaveButton, 2122, 1012, DWORD(-1),
    kBookTopEdit, 2123, 1013, 2123, 1051, 2123, kBookBottomEdit, 2124, 1014, 2124, 1019, 2124,
    kBookLeftEdit, 2125, 1015, 2125, 1021, 2125, kBookRightEdit, 2126, 1016, 2126, 1023, 2126, 0, 0};

}  // namespace

bool BookFormChanged(const BookForm& edited, const BookForm& original) {
  // strncmp stops at the first zero, so bytes behind the end of a title make no difference, and a
  // title that fills the field is still bounded.
  return edited.top != original.top || edited.bottom != original.bottom || edited.left != original.left ||
         edited.right != original.right ||
         strncmp(edited.title, original.title, sizeof edited.title) != 0;
}

// The 0 says that the page has no revert button. TakeEdits and ShowForm index margins_ by this
// order: top, bottom, left, right.
CPrintForm4::CPrintForm4()
    : CFormPage(&kTemplate, kBookFormPageType, 0),
      margins_{{kBookTopEdit, 1051, 0, 99}, {kBookBottomEdit, 1019, 0, 99}, {kBookLeftEdit, 1021, 0, 99}, {kBookRightEdit, 1023, 0, 99}} {}

BOOL CPrintForm4::OnInitDialog() {
  // The base attaches the combo first.
  CFormPage::OnInitDialog();
  for (const KeptNumber& margin : margins_) margin.Prepare(m_hWnd);
  ::SendDlgItemMessageA(m_hWnd, kBookTitleEdit, EM_LIMITTEXT, kTitleLongest, 0);
  ::SetFocus(::GetDlgItem(m_hWnd, kFormNameCombo));
  // FALSE keeps the focus just set; with TRUE Windows would give it to the dialog's default
  // control.
  return FALSE;
}

FormFileStatus CPrintForm4::LoadForm(const std::string& fileName) {
  BookForm read{};
  FormFileStatus status = LoadBookFormFile(CategoryIndex() + 1, PaperIndex() + 1, FormNumber(), fileName, &read);
  // Only a complete read replaces the working form; a failed one leaves working_ as it was.
  if (status.ok) working_ = read;
  return status;
}

FormFileStatus CPrintForm4::SaveForm(const std::string& fileName) {
  return SaveBookFormFile(CategoryIndex() + 1, PaperIndex() + 1, fileName, working_);
}

FormFileStatus CPrintForm4::CreateForm(const std::string& fileName) {
  return SaveBookFormFile(CategoryIndex() + 1, PaperIndex() + 1, fileName, DefaultBookForm());
}

void CPrintForm4::TakeEdits() {
  // Without a window ShowForm has not filled the margins, so reading them would put meaningless
  // values over the form.
  if (m_hWnd == 0) return;
  working_.top = margins_[0].Value();
  working_.bottom = margins_[1].Value();
  working_.left = margins_[2].Value();
  working_.right = margins_[3].Value();
}

void CPrintForm4::ShowForm() {
  validating_ = false;
  const int32_t values[4] = {working_.top, working_.bottom, working_.left, working_.right};
  // A stored margin outside 0 to 99 is shown as 0: 120 and -5 both give 0, 99 stays 99.
  for (int i = 0; i < 4; ++i) margins_[i].Show(m_hWnd, values[i] >= 0 && values[i] <= 99 ? values[i] : 0);
  char title[sizeof working_.title + 1] = {};
  // The stored title may fill its field without a closing zero; the bounded copy into a zeroed
  // buffer supplies one.
  std::memcpy(title, working_.title, strnlen(working_.title, kTitleLongest));
  ::SetDlgItemTextA(m_hWnd, kBookTitleEdit, title);
  ApplyMarginRule();
  validating_ = true;
}

void CPrintForm4::ApplyMarginRule() {
  const int line = int(::SendDlgItemMessageA(m_hWnd, kFormNameCombo, CB_GETCURSEL, 0, 0));
  char name[80] = {};
  // A name is fetched only if it fits with its closing zero, at most 79 bytes. Otherwise, or with
  // no line selected, name stays empty and the margins stay enabled.
  if (line >= 0 && ::SendDlgItemMessageA(m_hWnd, kFormNameCombo, CB_GETLBTEXTLEN, WPARAM(line), 0) < LRESULT(sizeof name))
    ::SendDlgItemMessageA(m_hWnd, kFormNameCombo, CB_GETLBTEXT, WPARAM(line), LPARAM(name));
  const BOOL enable = std::strcmp(name, kAddressBookFormName) != 0;
  for (int id : {kBookTopEdit, 1051, kBookBottomEdit, 1019, kBookLeftEdit, 1021, kBookRightEdit, 1023})
    ::EnableWindow(::GetDlgItem(m_hWnd, id), enable);
}

void CPrintForm4::OnTitleChanged() {
  // Room for one byte over the limit and the zero, so that a text that is too long shows up as a
  // length above kTitleLongest.
  char text[kTitleLongest + 2] = {};
  const int length = ::GetDlgItemTextA(m_hWnd, kBookTitleEdit, text, sizeof text);
  if (length > kTitleLongest) {
    // Only put in from outside past the limit: the field keeps its first bytes.
    ::MessageBeep(MB_ICONWARNING);
    // Setting the cut text raises EN_CHANGE and runs this method a second time inside the first;
    // that text passes the test, and both calls store the same bytes.
    text[kTitleLongest] = '\0';
    ::SetDlgItemTextA(m_hWnd, kBookTitleEdit, text);
    ::SetFocus(::GetDlgItem(m_hWnd, kBookTitleEdit));
  }
  // Clearing the whole field first leaves no rest of a longer earlier title.
  std::memset(working_.title, 0, sizeof working_.title);
  std::memcpy(working_.title, text, strnlen(text, kTitleLongest));
}

KeptNumber* CPrintForm4::MarginOf(int edit) {
  for (KeptNumber& margin : margins_) {
    if (margin.Edit() == edit) return &margin;
  }
  return nullptr;
}

BOOL CPrintForm4::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == EN_CHANGE) {
    // Changes made by ShowForm, or arriving before it first ran, are swallowed here.
    if (!validating_) return TRUE;
    if (id == kBookTitleEdit) {
      OnTitleChanged();
      return TRUE;
    }
    // A change in some other edit matches no margin and goes on to the base.
    if (KeptNumber* margin = MarginOf(id)) {
      margin->Changed(m_hWnd);
      return TRUE;
    }
  }
  return CFormPage::OnCommand(wParam, lParam);
}

LRESULT CPrintForm4::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Index 6, category 7, takes the refill topics; other categories take those of the check lists.
  if (AnswerControlHelp(message, wParam, lParam, CategoryIndex() == 6 ? kRefillHelpPairs : kCheckListHelpPairs)) return message == WM_HELP ? TRUE : 0;
  if (message == WM_PAPERSHEET_HELP) {
    OpenHelp(CategoryIndex() == 6 ? 6425 : 6420);
    return 0;
  }
  return CFormPage::WindowProc(message, wParam, lParam);
}
