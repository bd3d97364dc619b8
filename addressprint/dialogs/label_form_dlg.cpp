/*
 * Edits the items of one label on a canvas that works on edited_, a private copy of the caller's
 * form. OnInitDialog makes the copy, builds the canvas over a placeholder control and loads the
 * items. Buttons and keys are then passed on to the canvas, which does the editing. OnOK has the
 * canvas store its items into the copy and hands them to the caller if they differ, while
 * cancelling drops the copy. The canvas lives from OnInitDialog to WM_DESTROY, so the handlers
 * test for it first.
 */
#include "addressprint/dialogs/label_form_dlg.h"

#include <cstring>
#include <string>

#include "addressprint/dialogs/add_item_button.h"
#include "addressprint/dialogs/library_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_styles.h"

namespace {

constexpr UINT kHelpCommand = 32651;

const DialogTemplate kTemplate = {
    kModal,
    0, 0, 320, 190, "ｼｰﾙﾌｫｰﾑの設定",
    {
        {kStatic, "Button", "ｼｰﾙｻｲｽﾞ", BS_GROUPBOX, 8, 4, 100, 26},
        {kLabelWidthText, "Static", "", SS_RIGHT, 14, 16, 24, 10},
        {kStatic, "Static", "×", SS_CENTER, 40, 16, 12, 10},
        {kLabelHeightText, "Static", "", SS_LEFT, 54, 16, 18, 10},
        {kStatic, "Static", "mm", SS_LEFT, 74, 16, 20, 10},
        {kLabelCanvasArea, "Static", "", SS_LEFT, 8, 36, 220, 146},
        {kAddItemButton, "Button", "ADD_ITEM", BS_OWNERDRAW | WS_TABSTOP, 236, 36, 76, 22},
        {kAddItemButtonOld, "Button", "ADD_ITEM95", BS_OWNERDRAW | WS_DISABLED, 236, 36, 76, 22, 0, true},
        {kAddTextButton, "Button", "あ(&T)", kPush, 236, 62, 76, 14},
        {kLabelFontButton, "Button", "ﾌｫﾝﾄ(&F)...", kPush, 236, 80, 76, 14},
        {kPasteIllustrationButton, "Button", "ｲﾗｽﾄ貼り付け(&P)...", kPush, 236, 98, 76, 14},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 236, 132, 76, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 236, 150, 76, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 236, 168, 76, 14},
    },
    "ＭＳ Ｐゴシック", 9};

// The canvas is a window with its own id on top of the placeholder, so both ids lead to topic
// 2031.
constexpr DWORD kHelpPairs[] = {15,   2030, kLabelWidthText, 2030, 18,   2030, kLabelHeightText, 2030, 21, 2030,
                                kLabelCanvasArea, 2031, kLabelCanvasId, 2031, kAddItemButton, 2032,
                                kAddItemButtonOld, 2032, kAddTextButton, 2033, kLabelFontButton, 2034,
                                kPasteIllustrationButton, 2035, 0, 0};

}  // namespace

const DWORD* CLabelFormDlg::HelpPairs() const { return kHelpPairs; }

// Compares the item count and the pictures first, then the items as raw bytes in order. The same
// items in another order therefore count as changed. The empty test keeps memcmp away from the
// null pointers that empty vectors may give.
bool LabelFormChanged(const FormContext& edited, const FormContext& original) {
  const std::vector<FormItem>& a = edited.items.items;
  const std::vector<FormItem>& b = original.items.items;
  if (a.size() != b.size() || edited.items.pictures != original.items.pictures) return true;
  return !a.empty() && std::memcmp(a.data(), b.data(), a.size() * sizeof(FormItem)) != 0;
}

CLabelFormDlg::CLabelFormDlg(CWnd* parent, int labelWidthMm, int labelHeightMm, FormContext* form)
    : CHelpDialog(&kTemplate, parent, ShowLibraryHelp), widthMm_(labelWidthMm), heightMm_(labelHeightMm),
      form_(form) {}

CLabelFormDlg::~CLabelFormDlg() = default;

BOOL CLabelFormDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  edited_ = *form_;
  ::SetDlgItemTextA(m_hWnd, kLabelWidthText, std::to_string(widthMm_).c_str());
  ::SetDlgItemTextA(m_hWnd, kLabelHeightText, std::to_string(heightMm_).c_str());
  // The placeholder's screen rectangle is turned into client coordinates one corner at a time, as
  // a RECT is laid out like two POINTs. Taking one pixel off each side keeps the canvas just
  // inside the placeholder.
  RECT area{};
  HWND placeholder = ::GetDlgItem(m_hWnd, kLabelCanvasArea);
  ::GetWindowRect(placeholder, &area);
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&area.left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&area.right));
  ::InflateRect(&area, -1, -1);
  canvas_ = std::make_unique<CCanvas>(this, kLabelCanvasId, area, widthMm_, heightMm_, &edited_);
  canvas_->SetItemDialogs(&itemDialogs_);
  canvas_->LoadItems();
  PlaceUnderParentsOk();
  return TRUE;
}

void CLabelFormDlg::PlaceUnderParentsOk() {
  HWND parent = ::GetParent(m_hWnd);
  HWND ok = parent != 0 ? ::GetDlgItem(parent, IDOK) : 0;
  if (ok == 0) return;
  RECT button{}, own{};
  ::GetWindowRect(ok, &button);
  ::GetWindowRect(m_hWnd, &own);
  // The dialog's lower edge goes to the middle of the parent's OK button. With that button from
  // 400 to 424 and a dialog 300 high, bottom is 412 and the dialog's top becomes 112. The left
  // edge stays.
  const int bottom = (button.top + button.bottom) / 2;
  ::SetWindowPos(m_hWnd, 0, own.left, bottom - (own.bottom - own.top), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CLabelFormDlg::OnHelp() {
  // A pending insert is ended before help opens, so the canvas is not left waiting for a band.
  if (canvas_) canvas_->EndInsertMode();
  CHelpDialog::OnHelp();
}

BOOL CLabelFormDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Commands can arrive before the canvas exists or after WM_DESTROY has dropped it; the base
  // class takes those.
  if (!canvas_) return CHelpDialog::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case kAddItemButton:
    case kAddItemButtonOld:
      canvas_->BeginAddField();
      return TRUE;
    case kAddTextButton:
      canvas_->BeginAddText();
      return TRUE;
    case kLabelFontButton:
      // Insert mode ends first, so the font dialog does not open in the middle of adding an item.
      canvas_->EndInsertMode();
      canvas_->EditFont();
      return TRUE;
    case kPasteIllustrationButton: {
      RECT cell{};
      canvas_->GetCellPaperRect(&cell);
      canvas_->PasteIllustration(cell);
      return TRUE;
    }
    case kHelpCommand:
      OnHelp();
      return TRUE;
    default:
      return CHelpDialog::OnCommand(wParam, lParam);
  }
}

BOOL CLabelFormDlg::PreTranslateMessage(MSG* msg) {
  if (canvas_ && msg->message == WM_KEYDOWN && msg->wParam == VK_DELETE) {
    canvas_->DeleteSelection();
    return TRUE;
  }
  // The picture button has no text to carry its access key.
  if (canvas_ && msg->message == WM_SYSKEYDOWN && msg->wParam == 'G') {
    canvas_->BeginAddField();
    return TRUE;
  }
  return CHelpDialog::PreTranslateMessage(msg);
}

LRESULT CLabelFormDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DRAWITEM) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item != nullptr && (item->CtlID == UINT(kAddItemButton) || item->CtlID == UINT(kAddItemButtonOld))) {
      DrawAddItemButton(*item);
      return TRUE;
    }
  }
  // The canvas goes while this window and the objects it points to still exist. itemDialogs_ is
  // declared after canvas_ and would be destroyed before it if the canvas were left to the
  // destructor.
  if (message == WM_DESTROY) canvas_.reset();
  return CHelpDialog::WindowProc(message, wParam, lParam);
}

void CLabelFormDlg::OnOK() {
  // StoreItems must come before the comparison, since it brings the canvas's state into edited_.
  // If it fails, the dialog stays open and the caller's form is untouched. Only the items are
  // copied back, not the rest of the context.
  if (!canvas_ || !canvas_->StoreItems()) return;
  if (LabelFormChanged(edited_, *form_)) form_->items = edited_.items;
  EndDialog(IDOK);
}
