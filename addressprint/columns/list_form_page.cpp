#include "addressprint/columns/list_form_page.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "addressprint/canvas/canvas_item.h"
#include "addressprint/dialogs/form_font_dlg.h"
#include "addressprint/dialogs/library_help.h"
#include "addressprint/dialogs/list_item_dlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/ui.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_styles.h"
#include "util/records/field_text.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

constexpr int kMarginDigits = 3;
constexpr int kListPageHelp = 6400;

const DialogTemplate kTemplate = {
    WS_CHILD | DS_SETFONT,
    0, 0, 300, 200, "ﾌｫｰﾑ設定",
    {
        {kStatic, "Static", "ﾌｫｰﾑ名(&N)：", SS_LEFT, 8, 10, 48, 8},
        {kFormNameCombo, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 56, 8, 100, 120},
        {kFormSaveButton, "Button", "ﾌｫｰﾑの保存(&S)", kPush, 162, 7, 64, 14},
        {kFormDeleteButton, "Button", "ﾌｫｰﾑの削除(&D)", kPush, 230, 7, 64, 14},
        {kListEditorFrame, "Static", "", SS_BLACKFRAME, 8, 26, 164, 168},
        {1013, "Button", "余白", BS_GROUPBOX, 178, 24, 116, 46},
        {1014, "Static", "上(&T)：", SS_LEFT, 183, 37, 28, 8},
        {kListTopEdit, "Edit", "", kNumberStyle, 211, 35, 26, 12},
        {kListTopUpDown, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1015, "Static", "下(&B)：", SS_LEFT, 183, 53, 28, 8},
        {kListBottomEdit, "Edit", "", kNumberStyle, 211, 51, 26, 12},
        {kListBottomUpDown, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1016, "Static", "左(&L)：", SS_LEFT, 240, 37, 26, 8},
        {kListLeftEdit, "Edit", "", kNumberStyle, 266, 35, 26, 12},
        {kListLeftUpDown, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {1017, "Static", "右(&R)：", SS_LEFT, 240, 53, 26, 8},
        {kListRightEdit, "Edit", "", kNumberStyle, 266, 51, 26, 12},
        {kListRightUpDown, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {kListAddButton, "Button", "項目の追加(&A)", kPush, 178, 76, 116, 14},
        {kPageDeleteButton, "Button", "項目の削除(&K)", kPush, 178, 92, 116, 14},
        {kPageTitleFontButton, "Button", "ﾀｲﾄﾙのﾌｫﾝﾄ(&F)...", kPush, 178, 108, 116, 14},
        {kPageHeadingFontButton, "Button", "見出しのﾌｫﾝﾄ(&M)...", kPush, 178, 124, 116, 14},
        {kPageDetailFontButton, "Button", "明細のﾌｫﾝﾄ(&I)...", kPush, 178, 140, 116, 14},
        {kPageMagnifyButton, "Button", "拡大(&W)", kPush, 178, 156, 116, 14},
        {kListRevertButton, "Button", "復帰(&U)", kPush, 178, 172, 116, 14},
    },
    "ＭＳ Ｐゴシック", 9};

// Control and help topic pairs for F1 and right-click help, ended by zeroes.
constexpr DWORD kListPageHelpIds[] = {
    kFormNameCombo, 2060, kListEditorFrame, 2061, kTblViewId, 2061, kListTopEdit, 2062, kListTopUpDown, 2062,
    kListBottomEdit, 2063, kListBottomUpDown, 2063, kListLeftEdit, 2064, kListLeftUpDown, 2064, kListRightEdit, 2065,
    kListRightUpDown, 2065, kListAddButton, 2066, kPageDeleteButton, 2067, kPageTitleFontButton, 2068,
    kPageHeadingFontButton, 2069, kPageDetailFontButton, 2070, kPageMagnifyButton, 2071, kListRevertButton, 2072,
    kFormSaveButton, 2073, kFormDeleteButton, 2074, 0, 0};

constexpr int kMarginEdits[4] = {kListTopEdit, kListBottomEdit, kListLeftEdit, kListRightEdit};

bool SameBytes(const ListFormHeader& a, const ListFormHeader& b) {
  ListFormHeader x = a, y = b;
  x.count = y.count = 0;  // the columns say how many there are
  return std::memcmp(&x, &y, sizeof x) == 0;
}

}  // namespace

bool ListFormChanged(const ListForm& edited, const ListForm& original) {
  if (!SameBytes(edited.header, original.header) || edited.columns.size() != original.columns.size()) return true;
  for (size_t i = 0; i < edited.columns.size(); ++i) {
    if (std::memcmp(&edited.columns[i], &original.columns[i], sizeof(CTblColumn)) != 0) return true;
  }
  return false;
}

CPrintForm3::CPrintForm3() : CFormPage(&kTemplate, kListFormPageType, kListRevertButton) {}

CPrintForm3::~CPrintForm3() = default;

BOOL CPrintForm3::OnInitDialog() {
  CFormPage::OnInitDialog();
  for (int edit : kMarginEdits) ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kMarginDigits, 0);
  RECT frame{};
  HWND placeholder = ::GetDlgItem(m_hWnd, kListEditorFrame);
  ::GetWindowRect(placeholder, &frame);
  POINT corners[2] = {{frame.left, frame.top}, {frame.right, frame.bottom}};
  ::ScreenToClient(m_hWnd, &corners[0]);
  ::ScreenToClient(m_hWnd, &corners[1]);
  const RECT inside{corners[0].x + 1, corners[0].y + 1, corners[1].x - 1, corners[1].y - 1};
  editor_ = std::make_unique<CTblView>();
  editor_->Create(this, kTblViewId, inside);
  return FALSE;
}

ListPageSize CPrintForm3::PageSize() const { return ListFormPageSize(PaperIndex() + 1); }

FormFileStatus CPrintForm3::LoadForm(const std::string& fileName) {
  ListForm read;
  FormFileStatus status = LoadListFormFile(PaperIndex() + 1, FormNumber(), fileName, PageSize().widthMm, &read);
  if (!status.ok) return status;
  working_.category = CategoryIndex() + 1;
  working_.paper = PaperIndex() + 1;
  working_.form = FormNumber();
  working_.list = std::move(read);
  if (editor_ != nullptr) {
    editor_->ResetMagnified();
    ::SetDlgItemTextA(m_hWnd, kPageMagnifyButton, "拡大(&W)");
  }
  return status;
}

FormFileStatus CPrintForm3::SaveForm(const std::string& fileName) {
  return SaveListFormFile(PaperIndex() + 1, fileName, working_.list);
}

FormFileStatus CPrintForm3::CreateForm(const std::string& fileName) {
  return SaveListFormFile(PaperIndex() + 1, fileName, NewListForm(PageSize().widthMm));
}

void CPrintForm3::DropForms() {
  working_.list = saved_ = ListForm{};
  // The editor's copy goes with them: nothing of a dropped form is stored later.
  if (editor_ != nullptr) editor_->AttachForm(&working_);
}

void CPrintForm3::TakeEdits() {
  if (editor_ != nullptr && HoldsForm()) editor_->StoreColumns();
}

void CPrintForm3::ShowForm() {
  if (m_hWnd == 0 || editor_ == nullptr) return;
  validating_ = false;
  const ListFormHeader& h = working_.list.header;
  const int32_t margins[4] = {h.top, h.bottom, h.left, h.right};
  for (int i = 0; i < 4; ++i) ShowMargin(kMarginEdits[i], margins[i]);
  const ListPageSize page = PageSize();
  ::SendDlgItemMessageA(m_hWnd, kListTopUpDown, UDM_SETRANGE, 0, MAKELONG(page.heightMm, 0));
  ::SendDlgItemMessageA(m_hWnd, kListBottomUpDown, UDM_SETRANGE, 0, MAKELONG(page.heightMm, 0));
  ::SendDlgItemMessageA(m_hWnd, kListLeftUpDown, UDM_SETRANGE, 0, MAKELONG(page.widthMm, 0));
  ::SendDlgItemMessageA(m_hWnd, kListRightUpDown, UDM_SETRANGE, 0, MAKELONG(page.widthMm, 0));
  const int paper = PaperIndex() + 1;
  ::EnableWindow(::GetDlgItem(m_hWnd, kPageMagnifyButton),
                 paper == 12 || paper == 13 || (page.known && page.heightMm >= page.widthMm));
  editor_->AttachForm(&working_);
  editor_->Redraw();
  validating_ = true;
}

void CPrintForm3::FormReplaced() {
  ShowForm();
  ::SetFocus(::GetDlgItem(m_hWnd, kFormNameCombo));
}

void CPrintForm3::ShowMargin(int edit, int value) {
  ignoreChangeOf_ = edit;
  ::SetDlgItemInt(m_hWnd, edit, UINT(value >= 0 ? value : 0), FALSE);
  ignoreChangeOf_ = 0;
}

void CPrintForm3::OnMarginChanged(int edit) {
  ListFormHeader& h = working_.list.header;
  int32_t* margin = edit == kListTopEdit      ? &h.top
                    : edit == kListBottomEdit ? &h.bottom
                    : edit == kListLeftEdit   ? &h.left
                                              : &h.right;
  char text[8] = {};
  const int length = ::GetDlgItemTextA(m_hWnd, edit, text, sizeof text);
  bool digits = length >= 1 && length <= kMarginDigits;
  for (int i = 0; digits && i < length; ++i) digits = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
  const int value = digits ? std::atoi(text) : -1;
  bool accepted = false;
  if (digits) {
    if (edit == kListTopEdit || edit == kListBottomEdit) {
      const int top = edit == kListTopEdit ? value : h.top, bottom = edit == kListBottomEdit ? value : h.bottom;
      accepted = editor_->RemainingHeight(top, bottom, h.titleFont) > 2 * editor_->RowPixels();
    } else {
      const int left = edit == kListLeftEdit ? value : h.left, right = edit == kListRightEdit ? value : h.right;
      accepted = editor_->RemainingWidth(left, right) > editor_->CharWidth(h.detailFont);
    }
  }
  if (!accepted) {
    ShowMargin(edit, *margin);
    return;
  }
  if (value == *margin) return;
  *margin = value;
  editor_->Redraw();
}

void CPrintForm3::OnAddItem() {
  int field = 0, lineBreak = 0;
  char heading[kHeadingBytes] = {};
  CListItemDlg dialog(this, &field, &lineBreak, heading, 0);
  if (dialog.DoModal() != IDOK) return;
  if (editor_->HasField(field)) {
    ::MessageBoxA(m_hWnd, kFieldTakenMessage, "警告", MB_OK | MB_ICONWARNING);
    return;
  }
  const std::string text(heading, strnlen(heading, sizeof heading));
  if (field == kSelectedTitle) StoreField(working_.list.header.title, text);
  else if (field == kSelectedPage) StoreField(working_.list.header.pageSuffix, text);
  else editor_->InsertColumn(field, lineBreak, heading);
  editor_->Redraw();
}

void CPrintForm3::OnFont(int button) {
  ListFormHeader& h = working_.list.header;
  FormFontBlock* block = button == kPageTitleFontButton     ? &h.titleFont
                         : button == kPageHeadingFontButton ? &h.headingFont
                                                            : &h.detailFont;
  LOGFONTA font{};
  std::memcpy(font.lfFaceName, block->faceName, strnlen(block->faceName, sizeof block->faceName - 1));
  font.lfHeight = -ScreenFontHeight(block->pointSize);
  font.lfWeight = block->bold != 0 ? FW_BOLD : FW_NORMAL;
  font.lfItalic = block->italic;
  font.lfCharSet = SHIFTJIS_CHARSET;
  CFontDlg dialog(&font, kFormFontFlags, nullptr, this, kFreeTextFontTemplate);
  dialog.m_cf.rgbColors = block->colour;
  if (dialog.DoModal() != IDOK) return;
  dialog.GetCurrentFont(&font);
  FormFontBlock chosen = *block;
  StoreField(chosen.faceName, std::string(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName)));
  chosen.bold = font.lfWeight >= FW_BOLD ? 1 : 0;
  chosen.italic = font.lfItalic != 0 ? 1 : 0;
  if (dialog.GetSize() > 0) chosen.pointSize = int16_t(dialog.GetSize() / 10);
  chosen.colour = dialog.GetColor();
  if (button == kPageTitleFontButton) {
    if (editor_->RemainingHeight(h.top, h.bottom, chosen) <= 2 * editor_->RowPixels()) return;
  } else if (button == kPageDetailFontButton) {
    if (editor_->CheckDetailFont(chosen)) return;
  }
  *block = chosen;
  editor_->Redraw();
}

bool CPrintForm3::MarginEditHasFocus() const {
  const HWND focus = ::GetFocus();
  for (int edit : kMarginEdits) {
    if (focus != 0 && focus == ::GetDlgItem(m_hWnd, edit)) return true;
  }
  return false;
}

BOOL CPrintForm3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (code == EN_CHANGE) {
    for (int edit : kMarginEdits) {
      if (id != edit) continue;
      if (validating_ && ignoreChangeOf_ != edit && editor_ != nullptr) OnMarginChanged(edit);
      return TRUE;
    }
  }
  if (code == BN_CLICKED && editor_ != nullptr && HoldsForm()) {
    switch (id) {
      case kListAddButton: OnAddItem(); return TRUE;
      case kPageDeleteButton: editor_->DeleteSelected(); return TRUE;
      case kPageTitleFontButton:
      case kPageHeadingFontButton:
      case kPageDetailFontButton: OnFont(id); return TRUE;
      case kPageMagnifyButton:
        editor_->ToggleMagnified();
        editor_->Redraw();
        return TRUE;
      default: break;
    }
  }
  return CFormPage::OnCommand(wParam, lParam);
}

LRESULT CPrintForm3::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAPERSHEET_HELP) {
    OpenHelp(kListPageHelp);
    return 0;
  }
  if (AnswerControlHelp(message, wParam, lParam, kListPageHelpIds)) return message == WM_HELP ? TRUE : 0;
  // The sheet forwards Delete while the editor has a selection.
  if (message == WM_KEYDOWN && wParam == VK_DELETE && editor_ != nullptr && editor_->HasSelection() &&
      !MarginEditHasFocus()) {
    editor_->DeleteSelected();
    return 0;
  }
  return CFormPage::WindowProc(message, wParam, lParam);
}
