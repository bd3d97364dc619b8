/*
 * Edits forms made of placed items, with a canvas child window doing the drawing and selecting.
 * The canvas is given a pointer to working_ and has its own view of the items: StoreItems brings
 * it into working_.items, and LoadItems takes changed items back. TakeEdits must therefore run
 * before the form is compared or saved. The page routes buttons, keys and palette messages to the
 * canvas, and the canvas reports selection changes back by message. Most methods test canvas_,
 * which exists only between OnInitDialog and WM_DESTROY.
 */
#include "addressprint/papersheet/item_form_page.h"
#include "addressprint/dialogs/library_help.h"

#include <cstdio>

#include "addressprint/dialogs/add_item_button.h"
#include "addressprint/papersheet/fine_adjustment.h"
#include "addressprint/papersheet/sheet_link.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_styles.h"

namespace {

// The combo has no CBS_SORT, so its lines keep the order in which they were added, with the custom
// entry last; the base relies on this when it deletes a line.
const DialogTemplate kTemplate = {
    WS_CHILD | DS_SETFONT,
    0, 0, 320, 210, "ﾌｫｰﾑ設定",
    {
        {1088, "Static", "ﾌｫｰﾑ名 (&N)：", SS_LEFT, 8, 9, 52, 8},
        {kFormNameCombo, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 62, 7, 146, 120},
        {kItemCanvasFrame, "Static", "", SS_LEFT, 8, 24, 200, 180},
        {kItemAddFieldButton, "Button", "ADD_ITEM", BS_OWNERDRAW | WS_TABSTOP, 216, 24, 96, 22},
        {kItemAddFieldButtonOld, "Button", "ADD_ITEM95", BS_OWNERDRAW | WS_DISABLED, 216, 24, 96, 22, 0, true},
        {kItemAddTextButton, "Button", "あ(&T)", kPush, 216, 50, 96, 14},
        {kItemFontButton, "Button", "ﾌｫﾝﾄ(&F)...", kPush, 216, 68, 96, 14},
        {kItemIllustrationButton, "Button", "ｲﾗｽﾄ貼り付け(&P)...", kPush, 216, 86, 96, 14},
        {1000, "Static", "左上X座標 ：", SS_LEFT, 216, 108, 46, 8},
        {kItemLeftText, "Static", "", SS_RIGHT, 262, 108, 32, 8},
        {1029, "Static", "mm", SS_LEFT, 298, 108, 14, 8},
        {1030, "Static", "左上Y座標 ：", SS_LEFT, 216, 120, 46, 8},
        {kItemTopText, "Static", "", SS_RIGHT, 262, 120, 32, 8},
        {1033, "Static", "mm", SS_LEFT, 298, 120, 14, 8},
        {1039, "Static", "右下X座標 ：", SS_LEFT, 216, 132, 46, 8},
        {kItemRightText, "Static", "", SS_RIGHT, 262, 132, 32, 8},
        {1040, "Static", "mm", SS_LEFT, 298, 132, 14, 8},
        {1041, "Static", "右下Y座標 ：", SS_LEFT, 216, 144, 46, 8},
        {kItemBottomText, "Static", "", SS_RIGHT, 262, 144, 32, 8},
        {1042, "Static", "mm", SS_LEFT, 298, 144, 14, 8},
        {kItemFineAdjustButton, "Button", "位置の微調整(&B)...", kPush, 216, 158, 96, 14},
        {kItemRevertButton, "Button", "復帰(&U)", kPush, 216, 174, 40, 14},
        {kFormSaveButton, "Button", "ﾌｫｰﾑ保存(&S)", kPush, 260, 174, 52, 14},
        {kFormDeleteButton, "Button", "ﾌｫｰﾑ削除(&D)", kPush, 216, 190, 96, 14},
    },
    "ＭＳ Ｐゴシック", 9};

// The canvas shares the topic of the frame it lies in; the labels have none (-1).
constexpr DWORD kHelpPairs[] = {kFormNameCombo, 1651, kItemCanvasFrame, 1652, kCanvasId, 1652, kItemAddFieldButton, 1653,
    kItemAddFieldButtonOld, 1653, kItemAddTextButton, 1654, kItemFontButton, 1655, kItemIllustrationButton, 1656,
    kItemLeftText, 1657, kItemTopText, 1658, kItemRightText, 1659, kItemBottomText, 1660, kItemFineAdjustButton, 1661,
    kItemRevertButton, 1662, kFormSaveButton, 1663, kFormDeleteButton, 1664, 1088, DWORD(-1), 1000, DWORD(-1),
    1029, DWORD(-1), 1030, DWORD(-1), 1033, DWORD(-1), 1039, DWORD(-1), 1040, DWORD(-1), 1041, DWORD(-1),
    1042, DWORD(-1), 0, 0};
// Same order as the values array in ShowCorners: left, top, right, bottom.
constexpr int kCornerTexts[] = {kItemLeftText, kItemTopText, kItemRightText, kItemBottomText};
// Indexed by the 0-based category; 0 means no topic.
constexpr DWORD kHelpContexts[] = {6270, 6272, 0, 6274};  // postcards, envelopes, -, courier slips

}  // namespace

CPrintForm1::CPrintForm1() : CFormPage(&kTemplate, kItemFormPageType, kItemRevertButton) {}

CPrintForm1::~CPrintForm1() = default;

BOOL CPrintForm1::OnInitDialog() {
  CFormPage::OnInitDialog();
  // The frame's rectangle comes in screen coordinates, is turned into the page's own corner by
  // corner, and is shrunk by a pixel on each side so that the canvas lies inside it.
  RECT area{};
  ::GetWindowRect(::GetDlgItem(m_hWnd, kItemCanvasFrame), &area);
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&area.left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&area.right));
  ::InflateRect(&area, -1, -1);
  canvas_ = std::make_unique<CCanvas>(this, kCanvasId, area);
  canvas_->SetItemDialogs(&itemDialogs_);
  return TRUE;
}

FormFileStatus CPrintForm1::LoadForm(const std::string& fileName) {
  // Numbers and items are gathered in a local context and moved over together, so a failed load
  // cannot leave the new numbers with the old items.
  FormContext read;
  read.category = CategoryIndex() + 1;
  read.paper = PaperIndex() + 1;
  read.form = FormNumber();
  FormFileStatus status = LoadItemFormFile(read.category, read.paper, read.form, fileName, &read.items);
  if (status.ok) working_ = std::move(read);
  return status;
}

FormFileStatus CPrintForm1::SaveForm(const std::string& fileName) {
  return SaveItemFormFile(CategoryIndex() + 1, PaperIndex() + 1, fileName, working_.items);
}

FormFileStatus CPrintForm1::CreateForm(const std::string& fileName) {
  // Writes the default items, not the working form, which remains untouched until the new file is
  // loaded.
  return SaveItemFormFile(CategoryIndex() + 1, PaperIndex() + 1, fileName, DefaultItemForm());
}

bool CPrintForm1::FormChanged() const { return ItemFormChanged(working_.items, saved_.items); }

void CPrintForm1::DropForms() {
  ResetFormContext(&working_);
  ResetFormContext(&saved_);
  // The canvas was pointed at working_, which is now empty; it gets a context again in ShowForm.
  if (canvas_) canvas_->SetContext(nullptr);
}

void CPrintForm1::TakeEdits() {
  // A category below 0 marks an empty context, for which there is nothing to store.
  if (!canvas_ || working_.category < 0) return;
  // An insertion still under way is ended before the items are stored.
  canvas_->EndInsertMode();
  canvas_->StoreItems();
}

void CPrintForm1::ShowForm() {
  if (!canvas_) return;
  canvas_->SetContext(working_.category >= 0 ? &working_ : nullptr);
  UpdateFineAdjustButton();
  // Blanks the coordinates, which belonged to an item of the form shown before.
  ShowCorners(false);
}

void CPrintForm1::FormReplaced() {
  if (!canvas_) return;
  // The paper box can differ between the two forms, so it is noted before the switch and both the
  // old and the new area are redrawn.
  const RECT before = canvas_->GetPaperBox();
  ShowForm();
  canvas_->InvalidatePair(before, canvas_->GetPaperBox());
  ::InvalidateRect(canvas_->m_hWnd, nullptr, TRUE);
}

BOOL CPrintForm1::OnSetActive() {
  // Comes before the base's activation, which sets the canvas context through ShowForm.
  if (canvas_) canvas_->ResetMapping();
  const BOOL shown = CFormPage::OnSetActive();
  if (canvas_) ::ShowWindow(canvas_->m_hWnd, SW_SHOW);
  return shown;
}

BOOL CPrintForm1::OnKillActive() {
  // If the sheet refuses to leave the page, the mapping stays as the visible canvas uses it.
  if (!CFormPage::OnKillActive()) return FALSE;
  if (canvas_) canvas_->ResetMapping();
  return TRUE;
}

void CPrintForm1::UpdateFineAdjustButton() {
  ::EnableWindow(::GetDlgItem(m_hWnd, kItemFineAdjustButton), canvas_ && canvas_->GetItemCount() > 0);
}

// Coordinates are shown for a single selected item; in other cases the four texts are left blank.
void CPrintForm1::ShowCorners(bool one) {
  for (int id : kCornerTexts) ::SetDlgItemTextA(m_hWnd, id, "");
  if (!one || !canvas_) return;
  RECT tenths{};
  if (!canvas_->GetSelectedLayout(&tenths)) return;
  const LONG values[] = {tenths.left, tenths.top, tenths.right, tenths.bottom};
  for (int i = 0; i < 4; ++i) {
    char text[32];
    // The layout is in tenths of a millimetre: 1234 becomes "123.4" and 5 becomes "0.5".
    std::snprintf(text, sizeof text, "%3.1f", double(values[i]) * 0.1);
    ::SetDlgItemTextA(m_hWnd, kCornerTexts[i], text);
  }
}

void CPrintForm1::OnFineAdjust() {
  if (!canvas_) return;
  canvas_->EndInsertMode();
  canvas_->DeselectAll();
  ShowCorners(false);
  // Stored before the copy is made, so that the adjustment starts from what the canvas shows now.
  canvas_->StoreItems();
  // The adjustment changes the form in place; working on a copy leaves working_ as it was if the
  // user cancels.
  FormContext copy = working_;
  // The items are drawn as the sheet's automatic layout now says, whatever is stored.
  const PaperSheetValues* values = PaperSheetValuesFor(m_hWnd, kFormPageKind, kItemFormPageType);
  LayoutSwitches switches;
  // Outside a sheet there are no values, and the null passed below makes the adjustment use the
  // stored selection's switches.
  if (values != nullptr) {
    const int* s = values->switches;
    switches = LayoutSwitches{s[0], s[1], s[2], s[3], s[4]};
  }
  if (AdjustFormInImageWindow(this, &copy, values != nullptr ? &switches : nullptr)) {
    working_.items = std::move(copy.items);
    // Without reloading, the canvas would keep the old positions and the next StoreItems would
    // write them over the adjusted ones.
    canvas_->LoadItems();
    ::InvalidateRect(canvas_->m_hWnd, nullptr, TRUE);
  }
  // Sent after Cancel as well as after OK.
  AskPaperSheet(m_hWnd, WM_PAPERSHEET_COLLECT, kFormPageKind, kItemFormPageType);
  ::SetFocus(m_hWnd);
}

BOOL CPrintForm1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (canvas_ && code == BN_CLICKED) {
    switch (id) {
      case kItemAddFieldButton:
      case kItemAddFieldButtonOld: canvas_->BeginAddField(); return TRUE;
      case kItemAddTextButton: canvas_->BeginAddText(); return TRUE;
      case kItemFontButton:
        // Ends an insertion first, so that the font dialog does not open in the middle of one.
        canvas_->EndInsertMode();
        canvas_->EditFont();
        return TRUE;
      case kItemIllustrationButton: {
        RECT paper = canvas_->GetPaperBox();
        canvas_->PasteIllustration(paper);
        return TRUE;
      }
      case kItemFineAdjustButton: OnFineAdjust(); return TRUE;
      default: break;
    }
  }
  // Entering the combo ends an insertion before another form can be chosen; the message still goes
  // on to the base.
  if (canvas_ && id == kFormNameCombo && code == CBN_SETFOCUS) canvas_->EndInsertMode();
  const BOOL handled = CFormPage::OnCommand(wParam, lParam);
  return handled;
}

LRESULT CPrintForm1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerControlHelp(message, wParam, lParam, kHelpPairs)) return message == WM_HELP ? TRUE : 0;
  switch (message) {
    case WM_DRAWITEM:
      // Only the two owner-drawn add buttons are painted here; other items go to the base.
      if (const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
          item != nullptr && (item->CtlID == UINT(kItemAddFieldButton) || item->CtlID == UINT(kItemAddFieldButtonOld))) {
        DrawAddItemButton(*item);
        return TRUE;
      }
      break;
    case WM_CANVAS_SELCHANGE:
      ShowCorners(wParam == 1);
      UpdateFineAdjustButton();
      return 0;
    case WM_KEYDOWN:
      // These are virtual key codes, so 'G' matches with or without Shift. They arrive here when
      // the page itself has the focus, as after the fine adjustment.
      if (canvas_ && wParam == VK_DELETE) {
        canvas_->DeleteSelection();
        return 0;
      }
      if (canvas_ && wParam == 'G') {
        canvas_->BeginAddField();
        return 0;
      }
      break;
    case WM_PALETTECHANGED:
      // A change caused by this very window is ignored, since answering it by realizing the
      // palette again could go round in a loop.
      if (canvas_ && HWND(wParam) != m_hWnd) canvas_->SendMessage(WM_LAYOUT_PALETTE);
      break;
    case WM_QUERYNEWPALETTE:
      if (canvas_) return canvas_->SendMessage(WM_LAYOUT_PALETTE);
      break;
    case WM_PAPERSHEET_HELP:
      // The range test guards the four-entry table; index 2 has no topic and opens nothing.
      if (CategoryIndex() >= 0 && CategoryIndex() < 4 && kHelpContexts[CategoryIndex()] != 0)
        OpenHelp(kHelpContexts[CategoryIndex()]);
      return 0;
    case WM_DESTROY:
      // The canvas goes while the page's window still exists; the null tests elsewhere turn later
      // calls into no-ops.
      canvas_.reset();
      break;
    default: break;
  }
  return CFormPage::WindowProc(message, wParam, lParam);
}
