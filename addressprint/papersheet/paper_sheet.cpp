/*
 * Gathers the choices made on several property pages into one set of values and moves that set to
 * and from the stored selection and the paper's record. The constructor loads the stored values
 * first, because the category among them decides which form page joins the sheet. From then on the
 * pages work through messages answered in WindowProc: one hands out the address of the shared
 * values, another copies a page's state back in, and the apply message stores the result. Stored
 * numbers start at 1 and the held ones at 0, so loading and applying convert in opposite
 * directions.
 */
#include "addressprint/papersheet/paper_sheet.h"

#include <algorithm>

#include "addressprint/image/address_image_wnd.h"
#include "addressprint/papers/form_index.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/report/message_owner.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_bookkeeping.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui.h"

namespace {

// Can be null; both callers test the result before using it.
DataPrefs* Data() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

constexpr int kButtonGap = 10;

}  // namespace

CPrintPaper::CPrintPaper(CWnd* parent) : CPropertySheet("印刷用紙の設定", parent) {
  m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
  // Must come before the form page type is worked out: the type follows from the loaded category,
  // and FormPage() below returns the page of that type.
  LoadSelection();
  formPageType_ = FormPageTypeOf(values_.category);
  AddPage(&paperPage_);
  if (CFormPage* page = FormPage()) AddPage(page);
  AddPage(&positionPage_);
  AddPage(&layoutPage_);
}

CPrintPaper::~CPrintPaper() {
  // A sheet that was constructed but never shown has neither a window nor a saved owner, so the
  // message owner is left alone.
  if (m_hWnd != 0 || previousOwner_ != 0) SetMessageOwner(previousOwner_);
}

CFormPage* CPrintPaper::FormPageOf(int type) const {
  switch (type) {
    // The casts let a const caller get a page it can still change; the pages are members of the
    // sheet, so nobody may delete the pointer.
    case kItemFormPageType: return const_cast<CPrintForm1*>(&itemPage_);
    case kLabelFormPageType: return const_cast<CPrintForm2*>(&labelPage_);
    case kListFormPageType: return const_cast<CPrintForm3*>(&listPage_);
    case kBookFormPageType: return const_cast<CPrintForm4*>(&bookPage_);
    default: return nullptr;
  }
}

void CPrintPaper::LoadSelection() {
  const DataPrefs* prefs = Data();
  if (prefs == nullptr) return;  // the defaults of PaperSheetValues
  const PrintSelection& s = prefs->printSelection;
  // A stored 3 becomes index 2, the label sheets; a stored 0 would become -1 and is held at 0.
  values_.category = std::max(int(s.category) - 1, 0);
  values_.paper = std::max(int(s.paper) - 1, 0);
  values_.form = std::max(int(s.form) - 1, 0);
  values_.order = s.sortOrder;
  values_.indexPageBreak = s.breakAtInitial;
  values_.indexPrinting = s.printIndex;
  values_.switches[0] = s.kanjiNumerals;
  values_.switches[1] = s.hyphenToNo;
  values_.switches[2] = s.autoLineBreak;
  // One stored number feeds two switches: 1 sets only the fourth, 2 only the fifth, and other
  // values clear both.
  values_.switches[3] = s.widthConversion == 1 ? 1 : 0;
  values_.switches[4] = s.widthConversion == 2 ? 1 : 0;
  // Runs last because the shifts belong to the category and paper just read.
  LoadOffsets(values_.category, values_.paper);
}

void CPrintPaper::LoadOffsets(int category, int paper) {
  PaperRecord record{};
  // A paper whose record can't be read gets no shift, rather than keeping the shifts of the paper
  // before it.
  if (GetPaperInfo(category, paper, &record) != 0) {
    values_.shiftUp = values_.shiftLeft = 0;
    return;
  }
  // The record counts the other way from the sheet, with the horizontal value first: a value2 of
  // -3 reads as 3 up. StoreOffsets reverses both the sign and the order.
  values_.shiftUp = -record.value2;
  values_.shiftLeft = -record.value1;
}

void CPrintPaper::StoreOffsets(int category, int paper) {
  SetPaperOffsets(category, paper, -values_.shiftLeft, -values_.shiftUp);
}

BOOL CPrintPaper::OnInitDialog() {
  // The old owner has to be saved before the sheet takes its place, since the destructor gives it
  // back.
  previousOwner_ = MessageOwner();
  SetMessageOwner(m_hWnd);
  // OK, Cancel and Help keep their size and stand in one row, 10 pixels apart, centred.
  HWND buttons[] = {::GetDlgItem(m_hWnd, IDOK), ::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDHELP)};
  if (buttons[0] != 0 && buttons[1] != 0 && buttons[2] != 0) {
    // GetWindowRect answers in screen coordinates while MoveWindow wants the sheet's own, hence
    // the two conversions.
    RECT client{}, first{};
    ::GetClientRect(m_hWnd, &client);
    ::GetWindowRect(buttons[0], &first);
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&first.left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&first.right));
    const int width = first.right - first.left, height = first.bottom - first.top;
    // With a client width of 400 and buttons 75 wide, the row takes 245 pixels and starts at 77;
    // the next buttons stand at 162 and 247.
    int x = (client.right - (3 * width + 2 * kButtonGap)) / 2;
    for (HWND button : buttons) {
      ::MoveWindow(button, x, first.top, width, height, TRUE);
      x += width + kButtonGap;
    }
    ::SetWindowTextA(buttons[2], "ﾍﾙﾌﾟ(&H)");
    ::SetWindowTextA(buttons[1], "ｷｬﾝｾﾙ");
  }
  return TRUE;
}

bool CPrintPaper::Inside(int control, const MSG& msg) const {
  HWND button = ::GetDlgItem(m_hWnd, control);
  if (button == 0) return false;
  if (msg.hwnd == button) return true;
  RECT rect{};
  ::GetWindowRect(button, &rect);
  POINT at = msg.pt;
  return at.x >= rect.left && at.x < rect.right && at.y >= rect.top && at.y < rect.bottom && msg.hwnd == button;
}

bool CPrintPaper::ListPageTakesDelete() {
  CTblView* editor = listPage_.Editor();
  // On false the key goes on to the base class, so a focused margin edit still deletes its own
  // character.
  if (editor == nullptr || !editor->HasSelection()) return false;
  const int focused = ::GetDlgCtrlID(::GetFocus());
  return focused != kListTopEdit && focused != kListBottomEdit && focused != kListLeftEdit && focused != kListRightEdit;
}

// Sees keys and clicks before the controls do. TRUE ends the message here; the mouse branches only
// take notes and let it pass, so the buttons still work normally.
BOOL CPrintPaper::PreTranslateMessage(MSG* msg) {
  CPropertyPage* active = GetActivePage();
  // The item page deletes its selected items; the list page its selected column unless a
  // margin is being typed, which it knows itself.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_DELETE &&
      (active == &itemPage_ || (active == &listPage_ && ListPageTakesDelete()))) {
    active->SendMessage(WM_KEYDOWN, VK_DELETE, msg->lParam);
    return TRUE;
  }
  if (msg->message == WM_SYSKEYDOWN && (msg->wParam == 'H' || msg->wParam == 'G')) {
    if (msg->wParam == 'H' && active != nullptr) {
      active->SendMessage(WM_PAPERSHEET_HELP);
      return TRUE;
    }
    if (msg->wParam == 'G' && active == &itemPage_) {
      itemPage_.SendMessage(WM_KEYDOWN, 'G', 0);
      return TRUE;
    }
  }
  if (msg->message == WM_LBUTTONDOWN) {
    helpPressed_ = Inside(IDHELP, *msg);
    okClicked_ = Inside(IDOK, *msg);
  }
  if (msg->message == WM_LBUTTONUP) {
    if (helpPressed_ && Inside(IDHELP, *msg) && active != nullptr) active->SendMessage(WM_PAPERSHEET_HELP);
    helpPressed_ = false;
    // The flag outlives this message on purpose: the button reports its click only once the
    // release is dispatched, and a page may ask for the flag then.
    okClicked_ = okClicked_ && Inside(IDOK, *msg);
  }
  return CPropertySheet::PreTranslateMessage(msg);
}

void CPrintPaper::UseFormPageOf(int category) {
  const int type = FormPageTypeOf(category);
  // Categories 5 and 6 share one form page, as do 0, 1 and 3, so moving among them leaves the
  // pages in place.
  if (type == formPageType_) return;
  // Pages after the paper page go; the new form page comes in front of the other two.
  while (GetPageCount() > 1) RemovePage(1);
  // Set before FormPage() is called, which looks the page up by this type.
  formPageType_ = type;
  if (CFormPage* page = FormPage()) AddPage(page);
  AddPage(&positionPage_);
  AddPage(&layoutPage_);
}

void CPrintPaper::Collect(int kind) {
  switch (kind) {
    case kPaperPageKind: {
      const PaperSheetValues& page = paperPage_.Values();
      values_.category = page.category;
      values_.paper = page.paper;
      values_.form = page.form;
      values_.order = page.order;
      values_.indexPageBreak = page.indexPageBreak;
      values_.indexPrinting = page.indexPrinting;
      // Needs the category copied above, and may exchange the pages behind the paper page.
      UseFormPageOf(values_.category);
      break;
    }
    case kPositionPageKind:
      values_.shiftUp = positionPage_.ShiftUp();
      values_.shiftLeft = positionPage_.ShiftLeft();
      break;
    case kLayoutPageKind: {
      const std::array<int, 5> switches = layoutPage_.Switches();
      std::copy(switches.begin(), switches.end(), values_.switches);
      break;
    }
    case kFormPageKind:
      if (CFormPage* page = FormPage()) {
        page->Collect();
        values_.form = page->FormIndex();
      }
      break;
    default: break;
  }
}

bool CPrintPaper::Apply() {
  // Moves the image window holds on the stored form are settled before another replaces it.
  if (!CAddressImageWnd::SettleEditsBeforeSelecting(values_.category + 1, values_.paper + 1, values_.form + 1))
    return false;
  SetFileDirty(int16_t(kAddressType), 1);
  if (DataPrefs* prefs = Data()) {
    PrintSelection& s = prefs->printSelection;
    s.category = uint16_t(values_.category + 1);
    s.paper = uint16_t(values_.paper + 1);
    s.form = uint16_t(values_.form + 1);
    s.sortOrder = values_.order;
    s.breakAtInitial = values_.indexPageBreak;
    s.printIndex = values_.indexPrinting;
    s.kanjiNumerals = values_.switches[0];
    s.hyphenToNo = values_.switches[1];
    s.autoLineBreak = values_.switches[2];
    // The fourth switch wins: with both set, 1 is stored.
    s.widthConversion = values_.switches[3] != 0 ? 1 : values_.switches[4] != 0 ? 2 : 0;
  }
  StoreOffsets(values_.category, values_.paper);
  return true;
}

LRESULT CPrintPaper::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAPERSHEET_FILL:
      // Gives the address of the live values, not a copy, so a page reading through it later sees
      // what other pages have since changed.
      return LRESULT(&values_);
    case WM_PAPERSHEET_COLLECT:
      Collect(int(wParam));
      // Read after Collect, so the paper page gets back the category it has just handed over.
      return values_.category;
    case WM_PAPERSHEET_ASKSAVE:
      if (CFormPage* page = FormPage()) return page->AskSave();
      return 0;
    case WM_PAPERSHEET_FORMSAVED:
      if (CFormPage* page = FormPage()) values_.form = page->FormIndex();
      return 0;
    case WM_PAPERSHEET_APPLY:
      return Apply() ? 0 : -1;
    case WM_PAPERSHEET_STOREOFFSETS:
      StoreOffsets(int(wParam), int(lParam));
      return 0;
    case WM_PAPERSHEET_LOADOFFSETS:
      LoadOffsets(int(wParam), int(lParam));
      return 0;
    case WM_PAPERSHEET_OKCLICKED:
      return okClicked_ ? 1 : 0;
    default:
      return CPropertySheet::WindowProc(message, wParam, lParam);
  }
}
