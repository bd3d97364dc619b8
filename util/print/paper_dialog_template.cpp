// The paper dialog's template, a resource of the module that links it.
#include "util/print/paper_dialog_template.h"

#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_styles.h"
#include "util/dialogs/base_dialog.h"
#include "util/print/paper_dialog_ids.h"

void AddNumberWithSpin(std::vector<DialogItemTemplate>& items, const char* label, short labelX, short y, int edit,
                       int spin, short editX, short editWidth) {
  constexpr DWORD kNumberEdit = ES_RIGHT | ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
  constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
  // The label sits 2 units lower than the edit so that their texts line up, and ends 2 units
  // before it: with labelX 8 and editX 50 it is 40 wide.
  items.push_back({-1, "Static", label, SS_LEFT, labelX, short(y + 2), short(editX - labelX - 2), 8});
  items.push_back({edit, "Edit", "", kNumberEdit, editX, y, editWidth, 12});
  // UDS_AUTOBUDDY takes the window created just before the spin as its buddy, so nothing may be
  // pushed between the edit and this item, or the arrows would drive another control.
  items.push_back({spin, UPDOWN_CLASSA, "", kSpin, short(editX + editWidth), y, 10, 12});
}

namespace {

constexpr char kFont[] = "ＭＳ Ｐゴシック";
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

DialogTemplate PaperDialog() {
  // Each label comes right before its control, since the label's mnemonic moves the focus to the
  // next control that takes it. The combo box's height of 120 includes its dropped list.
  std::vector<DialogItemTemplate> items = {
      {-1, "Static", "用紙(&Z)：", SS_LEFT, 8, 10, 40, 8},
      {IDC_PAPER_NAME, "ComboBox", "", kDropList, 50, 8, 142, 120},
  };
  AddNumberWithSpin(items, "高さ(&E)：", 8, 28, IDC_PAPER_HEIGHT, IDC_PAPER_HEIGHT_SPIN, 50, 30);
  AddNumberWithSpin(items, "幅(&W)：", 108, 28, IDC_PAPER_WIDTH, IDC_PAPER_WIDTH_SPIN, 150, 30);
  // The frame spans y 46 to 96 and so encloses both margin rows, the lower of which ends at 77 +
  // 12 = 89.
  items.push_back({IDC_PAPER_MARGINS, "Button", "余白：", BS_GROUPBOX, 6, 46, 188, 50});
  AddNumberWithSpin(items, "上(&T)：", 14, 60, IDC_PAPER_TOP, IDC_PAPER_TOP_SPIN, 50, 30);
  AddNumberWithSpin(items, "下(&B)：", 108, 60, IDC_PAPER_BOTTOM, IDC_PAPER_BOTTOM_SPIN, 150, 30);
  AddNumberWithSpin(items, "左(&L)：", 14, 77, IDC_PAPER_LEFT, IDC_PAPER_LEFT_SPIN, 50, 30);
  AddNumberWithSpin(items, "右(&R)：", 108, 77, IDC_PAPER_RIGHT, IDC_PAPER_RIGHT_SPIN, 150, 30);
  items.push_back({IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 30, 102, 50, 14});
  items.push_back({IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 86, 102, 50, 14});
  items.push_back({int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", kPush, 142, 102, 50, 14});
  return {kDialogStyle, 0, 0, 200, 122, "用紙の設定", items, kFont, 9};
}

// This must stay above kPaperDialogResources: objects of one source file are initialised in order
// of definition, and the resource entry holds this template's address, not a copy.
const DialogTemplate kPaperDialog = PaperDialog();

const ModuleResources kPaperDialogResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_PAPER)), &kPaperDialog, DWORD(sizeof kPaperDialog)},
});

}  // namespace
