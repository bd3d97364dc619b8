#include "addressprint/printdlg/address_print_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "addressprint/dialogs/library_help.h"
#include "addressprint/dialogs/number_edit.h"
#include "addressprint/forms/form_store.h"
#include "addressprint/image/address_image_wnd.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/printdlg/paper_settings.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/report/message_owner.h"
#include "data/core/record_type_numbers.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/framework_messages.h"
#include "platform/base/locked_block.h"
#include "platform/base/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/device_mode.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_styles.h"
#include "util/module_messages.h"
#include "util/records/field_text.h"
#include "util/records/record_cursor.h"
#include "util/vrnutl.h"
#include "util/win_help_commands.h"

namespace {

static_assert(offsetof(DataPrefs, printSelection) == kSavedSelectionOffset);
static_assert(offsetof(DataPrefs, printSelection) + sizeof(PrintSelection) + 32 == 2920);

constexpr char kReadError[] = "用紙情報の読み込みｴﾗｰ。設定を終了して下さい。";
constexpr char kReadErrorOnChange[] = "用紙情報の読込ｴﾗｰ。設定を終了してください。";
constexpr char kAveryPrefix[] = "ｼｽﾃﾑ手帳(AVERY ";
constexpr UINT kPrinterSetupCommand = 32890;
constexpr DWORD kHelpContext = 6450;
constexpr int kLargestCopies = 99;
constexpr int kLargestStart = 99;  // the edits hold two digits

const DialogTemplate kTemplate = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0, 0, 324, 222, "印刷",
    {
        {kPrinterName, "Static", "Printer", SS_LEFTNOWORDWRAP | SS_SUNKEN, 8, 8, 166, 12},
        {kPrinterSetupButton, "Button", "ﾌﾟﾘﾝﾀの設定(&P)", BS_PUSHBUTTON | WS_TABSTOP, 180, 7, 68, 14},
        {1042, "Static", "分類(&T)：", SS_LEFT, 8, 30, 54, 8},
        {kCategoryCombo, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 64, 28, 184, 120},
        {1043, "Static", "用紙(&W)：", SS_LEFT, 8, 47, 54, 8},
        {kPaperCombo, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 64, 45, 184, 160},
        {1001, "Static", "印刷ﾌｫｰﾑ(&F)：", SS_LEFT, 8, 64, 54, 8},
        {kFormCombo, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 64, 62, 184, 160},
        {1092, "Static", "部数(&C)：", SS_LEFT, 8, 82, 54, 8},
        {kCopiesEdit, "Edit", "", kNumberStyle, 64, 80, 34, 12},
        {kCopiesUpDown, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {-1, "Static", "方向：", SS_LEFT, 104, 82, 24, 8, 0, true},
        {kPortraitRadio, "Button", "縦(&U)", BS_AUTORADIOBUTTON | WS_GROUP, 130, 81, 30, 10, 0, true},
        {kLandscapeRadio, "Button", "横(&L)", BS_AUTORADIOBUTTON, 162, 81, 30, 10, 0, true},
        {kPaperSettingsButton, "Button", "用紙の設定(&E)...", BS_PUSHBUTTON | WS_TABSTOP, 172, 79, 76, 14},
        {1072, "Button", "印刷範囲：", BS_GROUPBOX, 8, 100, 128, 54},
        {kAllRadio, "Button", "全ての住所録(&A)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 16, 112, 114, 10},
        {kSelectedRadio, "Button", "選択された住所録(&S)", BS_AUTORADIOBUTTON, 16, 125, 114, 10},
        {kMarkedRadio, "Button", "ﾏｰｸされた住所録(&M)", BS_AUTORADIOBUTTON, 16, 138, 114, 10},
        {kStartGroup, "Button", "印刷開始位置：", BS_GROUPBOX | WS_GROUP, 142, 100, 106, 54},
        {kStartRowLabel, "Static", "行(&1)：", SS_LEFT, 152, 115, 34, 8},
        {kStartRowEdit, "Edit", "", kNumberStyle, 188, 113, 34, 12},
        {kStartRowUpDown, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {kStartColumnLabel, "Static", "列(&2)：", SS_LEFT, 152, 134, 34, 8},
        {kStartColumnEdit, "Edit", "", kNumberStyle, 188, 132, 34, 12},
        {kStartColumnUpDown, UPDOWN_CLASSA, "", kUpDownStyle, 0, 0, 10, 12},
        {kImageGroup, "Button", "印刷中のｲﾒｰｼﾞ表示：", BS_GROUPBOX | WS_GROUP, 8, 160, 240, 30},
        {kNoImageRadio, "Button", "なし(&N)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 16, 173, 40, 10},
        {kImageRadio, "Button", "あり(&Y)", BS_AUTORADIOBUTTON, 58, 173, 40, 10},
        {kConfirmCheck, "Button", "１頁毎に印刷の実行を確認する(&R)", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 104, 173, 140, 10},
        {-1, "Button", "ｵﾌﾟｼｮﾝ：", BS_GROUPBOX, 8, 194, 240, 22},
        {kHolesCheck, "Button", "綴じ穴・用紙枠を印刷する(&O)", BS_AUTOCHECKBOX | WS_TABSTOP, 16, 203, 120, 10},
        {kPicturesCheck, "Button", "画像を印字する(&G)", BS_AUTOCHECKBOX | WS_TABSTOP, 140, 203, 100, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 256, 7, 62, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 256, 25, 62, 14},
        {kPreviewButton, "Button", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)...", BS_PUSHBUTTON | WS_TABSTOP, 256, 50, 62, 14},
        {kTestPrintButton, "Button", "ﾃｽﾄ印刷(&J)", BS_PUSHBUTTON | WS_TABSTOP, 256, 68, 62, 14},
        {IDHELP, "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 256, 93, 62, 14},
        {kPostcardButton, "Button", "はがき印刷", BS_PUSHBUTTON | WS_DISABLED, 256, 118, 62, 14, 0, true},
    },
    "ＭＳ Ｐゴシック", 9};

// Control and help context pairs for F1 and right-click help, ended by zeroes.
constexpr DWORD kHelpIds[] = {
    1042, 2180, 1043, 2180, 112, 2180, 1001, 2180, 1072, DWORD(-1), 101, 2181, 102, 2182, 103, 2183,
    1002, 2184, 1005, 2184, 1027, 2184, 114, 2184, 1031, 2185, 1026, 2185, 115, 2185, 118, 2186,
    119, 2187, 131, 2188, 120, 2188, 1024, 2191, 4007, 2192, 1092, 2193, 1154, 2193, 116, 2193,
    9, 2195, 1048, 2196, 1050, 2197, 1051, 2198, 1052, 2199, 1010, 2200, 1011, 2201, 1061, 2202,
    4008, 2203, 1053, 2204, 0, 0};

DataPrefs* Data() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }
AppPrefs* App() { return static_cast<AppPrefs*>(GetAppPrefsPtr()); }

void Warn(HWND owner, const char* text) {
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(owner, text, "警告", MB_OK | MB_ICONEXCLAMATION);
}

// The entry of that form number, else the last; null for an empty index.
const FormIndexEntry* FindFormEntry(const LockedBlock<FormIndexEntry>& forms, int number) {
  for (const FormIndexEntry& entry : forms)
    if (entry.id == number) return &entry;
  return forms.size() > 0 ? &forms[forms.size() - 1] : nullptr;
}

void TakeForm(PrintJobRecord* job, const FormIndexEntry& entry) { TakeFormIntoJob(entry, job); }
void TakePaperRecord(PrintJobRecord* job, const PaperRecord& paper) { TakePaperIntoJob(paper, job); }

// How many addresses the address module has of a kind (all, selected, marked).
int AddressCount(int kind) {
  short condition = 0;
  return U_GetVRNRecCnt(kAddressType, kind, &condition);
}

}  // namespace

CAddressPrintDlg::CAddressPrintDlg(CWnd* parent, PrintJobRecord* job, int silent, int launchMode)
    : CDialog(&kTemplate, parent), m_job(job), m_silent(silent), m_launchMode(launchMode) {
  if (parent != nullptr && parent->m_hWnd != 0) m_owner = ::GetAncestor(parent->m_hWnd, GA_ROOT);
  LoadJob();
}

CAddressPrintDlg::~CAddressPrintDlg() = default;

INT_PTR CAddressPrintDlg::DoModal() { return m_silent != 0 ? IDCANCEL : CDialog::DoModal(); }

void CAddressPrintDlg::LoadJob() {
  DataPrefs* prefs = Data();
  if (prefs != nullptr) {
    std::memcpy(m_saved.data(), reinterpret_cast<const uint8_t*>(prefs) + kSavedSelectionOffset, m_saved.size());
    m_savedSelection = true;
  }
  // Reopened as a preview ends, the dialog shows the job as it was when the preview began.
  const MSG* current = CWnd::GetCurrentMessage();
  const bool afterPreview =
      current != nullptr && current->message == WM_COMMAND && LOWORD(current->wParam) == AFX_ID_PREVIEW_CLOSE;
  if (!afterPreview && prefs != nullptr) {
    const PrintSelection& s = prefs->printSelection;
    m_job->copies = 1;
    m_job->printPictures = 0;
    m_job->printHoles = 0;
    m_job->testPrint = 0;
    m_job->scope = 0;
    m_job->showImage = s.throughImageWindow;
    m_job->confirmEachPage = s.confirmPages;
    m_job->category = int16_t(s.category);
    m_job->paper = int16_t(s.paper);
    m_job->form = int16_t(s.form);
    m_job->kanjiNumerals = s.kanjiNumerals;
    m_job->hyphenToNo = s.hyphenToNo;
    m_job->autoLineBreak = s.autoLineBreak;
    m_job->widthConversion = s.widthConversion;
    m_job->sortOrder = s.sortOrder;
    m_job->breakAtInitial = s.breakAtInitial;
    m_job->printIndex = s.printIndex;
    // A job that never had a label start takes the stored one; later it keeps its own.
    if (m_job->startColumn <= 0) m_job->startColumn = s.labelColumn;
    if (m_job->startRow <= 0) m_job->startRow = s.labelRow;
    if (const PaperRecord* paper = RefreshCurrentPaper()) {
      TakePaperRecord(m_job, *paper);
      LockedBlock<FormIndexEntry> forms(paper->forms, paper->formCount);
      if (const FormIndexEntry* entry = FindFormEntry(forms, m_job->form)) TakeForm(m_job, *entry);
    }
  }
  m_largestRow = std::clamp(m_job->startRow, 1, kLargestStart);
  m_largestColumn = std::clamp(m_job->startColumn, 1, kLargestStart);
  m_job->preview = 0;
}

void LoadPreviewJob(CWnd* parent, PrintJobRecord* job) {
  { CAddressPrintDlg loader(parent, job, 1, kFromMainView); }
  job->preview = 1;
}

BOOL CAddressPrintDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_categories.SubclassDlgItem(kCategoryCombo, this);
  m_papers.SubclassDlgItem(kPaperCombo, this);
  m_forms.SubclassDlgItem(kFormCombo, this);
  FillCategories();
  if (FillPapers(kReadError)) FillForms();
  ShowPrinterName();
  ShowOrientation();
  ::SendDlgItemMessageA(m_hWnd, kCopiesEdit, EM_LIMITTEXT, 2, 0);
  ::SendDlgItemMessageA(m_hWnd, kCopiesUpDown, UDM_SETRANGE, 0, MAKELONG(kLargestCopies, 1));
  ::SendDlgItemMessageA(m_hWnd, kCopiesUpDown, UDM_SETPOS, 0, MAKELONG(std::clamp(m_job->copies, 1, kLargestCopies), 0));
  ::SetDlgItemInt(m_hWnd, kCopiesEdit, UINT(std::clamp(m_job->copies, 1, kLargestCopies)), FALSE);
  const int range = m_launchMode == kFromSearchResults && m_job->scope >= 3 ? m_job->scope - 3 : m_job->scope;
  ::CheckRadioButton(m_hWnd, kAllRadio, kMarkedRadio, range == 0 ? kAllRadio : range == 1 ? kSelectedRadio : kMarkedRadio);
  ::CheckDlgButton(m_hWnd, kHolesCheck, m_job->printHoles == 1 ? BST_CHECKED : BST_UNCHECKED);
  ChooseImageWindow(false);
  SetUpStartPosition();
  ApplyImageRulesOfCategory();
  ApplyOptionRules();
  ::CheckDlgButton(m_hWnd, kPicturesCheck, m_job->printPictures == 1 ? BST_CHECKED : BST_UNCHECKED);
  ApplyRangeRules();
  return TRUE;
}

void CAddressPrintDlg::ApplyRangeRules() {
  if (m_launchMode == kFromSearchResults) {
    ::ShowWindow(::GetDlgItem(m_hWnd, kMarkedRadio), SW_HIDE);
    ::EnableWindow(::GetDlgItem(m_hWnd, kPreviewButton), FALSE);
    return;
  }
  ::EnableWindow(::GetDlgItem(m_hWnd, kSelectedRadio), AddressCount(kCursorSelected) != 0);
  ::EnableWindow(::GetDlgItem(m_hWnd, kMarkedRadio), AddressCount(kCursorMarked) != 0);
  if (AddressCount(kCursorAllRecords) == 0) {
    for (int id : {kAllRadio, IDOK, kPreviewButton}) ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
  }
}

void CAddressPrintDlg::FillCategories() {
  m_categories.ResetContent();
  AppPrefs* app = App();
  if (app == nullptr) return;
  LockedBlock<PaperCategoryEntry> categories(app->categories, app->categoryCount);
  for (const PaperCategoryEntry& category : categories) m_categories.AddString(FieldText(category.name).c_str());
  m_categories.SetCurSel(m_job->category - 1);
}

bool CAddressPrintDlg::FillPapers(const char* failure) {
  m_papers.ResetContent();
  const int count = GetPaperCount(m_job->category - 1);
  for (int i = 0; i < count; ++i) {
    PaperRecord paper{};
    if (GetPaperInfo(m_job->category - 1, i, &paper) != 0) break;
    m_papers.AddString(FieldText(paper.name).c_str());
  }
  if (count <= 0 || m_papers.GetCount() < count) {
    Warn(m_hWnd, failure);
    return false;
  }
  m_papers.SetCurSel(m_job->paper - 1);
  return true;
}

bool CAddressPrintDlg::FillForms() {
  m_forms.ResetContent();
  PaperRecord paper{};
  if (GetPaperInfo(m_job->category - 1, m_job->paper - 1, &paper) != 0) {
    Warn(m_hWnd, kReadError);
    return false;
  }
  LockedBlock<FormIndexEntry> forms(paper.forms, paper.formCount);
  int chosen = -1;
  for (const FormIndexEntry& entry : forms) {
    const int line = m_forms.AddString(FieldText(entry.name).c_str());
    m_forms.SetItemData(line, entry.id);
    if (entry.id == m_job->form && chosen < 0) chosen = line;
  }
  if (forms.size() == 0) return true;
  // The job prints the form the list shows.
  if (chosen < 0) chosen = 0;
  m_forms.SetCurSel(chosen);
  TakeForm(m_job, forms[size_t(chosen)]);
  return true;
}

bool CAddressPrintDlg::MultiCardPaper() const { return IsMultiCardPaper(*m_job); }

void CAddressPrintDlg::TakePaper(int paperIndex) {
  PaperRecord paper{};
  if (GetPaperInfo(m_job->category - 1, paperIndex, &paper) != 0) return;
  m_job->paper = int16_t(paperIndex + 1);
  TakePaperRecord(m_job, paper);
}

void CAddressPrintDlg::OnCategoryChanged() {
  const int chosen = m_categories.GetCurSel() + 1;
  if (chosen <= 0 || chosen == m_job->category) return;
  m_job->category = int16_t(chosen);
  m_forms.ResetContent();
  if (!FillPapers(kReadErrorOnChange)) return;
  m_papers.SetCurSel(0);
  TakePaper(0);
  FillForms();
  SetUpStartPosition();
  ShowOrientation();
  ChooseImageWindow(false);
  ApplyImageRulesOfCategory();
  ApplyOptionRules();
  ApplyRangeRules();
}

void CAddressPrintDlg::OnPaperChanged() {
  const int chosen = m_papers.GetCurSel();
  PaperRecord paper{};
  if (chosen < 0 || GetPaperInfo(m_job->category - 1, chosen, &paper) != 0) {
    Warn(m_hWnd, kReadErrorOnChange);
    return;
  }
  m_job->paper = int16_t(chosen + 1);
  TakePaperRecord(m_job, paper);
  ShowOrientation();
  // The same form by name on the new paper, when it has one.
  const std::string shown = FieldText(m_job->formName);
  if (FillForms()) {
    const int same = m_forms.FindStringExact(-1, shown.c_str());
    m_forms.SetCurSel(same >= 0 ? same : 0);
    OnFormChanged();
  }
  SetUpStartPosition();
  if (m_job->category == 1) {
    const bool multi = MultiCardPaper();
    if (multi) {
      ChooseImageWindow(false);
      ::CheckDlgButton(m_hWnd, kConfirmCheck, BST_UNCHECKED);
    }
    for (int id : {kImageGroup, kNoImageRadio, kImageRadio}) ::EnableWindow(::GetDlgItem(m_hWnd, id), !multi);
    if (multi) ::EnableWindow(::GetDlgItem(m_hWnd, kConfirmCheck), FALSE);
  }
  // Stored at once, unless the user keeps moves the image window holds on the stored form: then
  // the choice waits for OK.
  DataPrefs* prefs = Data();
  if (prefs != nullptr && CAddressImageWnd::SettleEditsBeforeSelecting(m_job->category, m_job->paper, m_job->form)) {
    prefs->printSelection.category = uint16_t(m_job->category);
    prefs->printSelection.paper = uint16_t(m_job->paper);
    prefs->printSelection.form = uint16_t(m_job->form);
  }
  ApplyOptionRules();
}

void CAddressPrintDlg::OnFormChanged() {
  const int line = m_forms.GetCurSel();
  if (line < 0) return;
  const int number = int(m_forms.GetItemData(line));
  if (number == m_job->form) return;
  PaperRecord paper{};
  if (GetPaperInfo(m_job->category - 1, m_job->paper - 1, &paper) != 0) {
    Warn(m_hWnd, kReadError);
    return;
  }
  LockedBlock<FormIndexEntry> forms(paper.forms, paper.formCount);
  if (const FormIndexEntry* entry = FindFormEntry(forms, number)) TakeForm(m_job, *entry);
  ApplyOptionRules();
  SetUpStartPosition();
}

void CAddressPrintDlg::SetUpStartPosition() {
  const bool labels = m_job->category == 3;
  if (labels) {
    LabelForm form;
    if (LoadLabelFormFile(m_job->paper, m_job->form, FieldText(m_job->formFile), &form).ok) {
      m_largestColumn = std::clamp(form.header.columns, 1, kLargestStart);
      m_largestRow = std::clamp(form.header.rows, 1, kLargestStart);
    }
  }
  m_job->startColumn = std::clamp(m_job->startColumn, 1, m_largestColumn);
  m_job->startRow = std::clamp(m_job->startRow, 1, m_largestRow);
  if (m_hWnd == 0) return;
  const struct {
    int edit, upDown, largest, value;
  } edits[] = {{kStartRowEdit, kStartRowUpDown, m_largestRow, m_job->startRow},
               {kStartColumnEdit, kStartColumnUpDown, m_largestColumn, m_job->startColumn}};
  for (const auto& e : edits) {
    ::SendDlgItemMessageA(m_hWnd, e.edit, EM_LIMITTEXT, 2, 0);
    ::SendDlgItemMessageA(m_hWnd, e.upDown, UDM_SETRANGE, 0, MAKELONG(e.largest, 1));
    ::SendDlgItemMessageA(m_hWnd, e.upDown, UDM_SETPOS, 0, MAKELONG(e.value, 0));
    ::SetDlgItemInt(m_hWnd, e.edit, UINT(e.value), FALSE);
  }
  for (int id : {kStartGroup, kStartRowLabel, kStartRowEdit, kStartRowUpDown, kStartColumnLabel, kStartColumnEdit,
                 kStartColumnUpDown})
    ::EnableWindow(::GetDlgItem(m_hWnd, id), labels);
}

void CAddressPrintDlg::ChooseImageWindow(bool image) {
  ::CheckRadioButton(m_hWnd, kNoImageRadio, kImageRadio, image ? kImageRadio : kNoImageRadio);
  if (!image) ::CheckDlgButton(m_hWnd, kConfirmCheck, BST_UNCHECKED);
  ::EnableWindow(::GetDlgItem(m_hWnd, kConfirmCheck), image && !MultiCardPaper());
  // A print through the image window has no preview.
  const bool previewable = !image && m_launchMode != kFromSearchResults &&
                           ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDOK));
  ::EnableWindow(::GetDlgItem(m_hWnd, kPreviewButton), previewable);
}

void CAddressPrintDlg::ApplyImageRulesOfCategory() {
  const int category = m_job->category;
  const bool noImage = category == 3 || category == 5 || category == 6 || category == 7 || MultiCardPaper();
  if (noImage) {
    ::CheckDlgButton(m_hWnd, kNoImageRadio, BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, kImageRadio, BST_UNCHECKED);
  } else if (::IsDlgButtonChecked(m_hWnd, kImageRadio) != BST_CHECKED) {
    ::CheckDlgButton(m_hWnd, kNoImageRadio, BST_CHECKED);
  }
  for (int id : {kImageGroup, kNoImageRadio, kImageRadio}) ::EnableWindow(::GetDlgItem(m_hWnd, id), !noImage);
}

void CAddressPrintDlg::ApplyOptionRules() {
  const int category = m_job->category, paper = m_job->paper, form = m_job->form;
  const bool pictures = category == 6 && paper >= 1 && paper <= 8 && (form == 1 || form == 2);
  const bool holes = (category == 7 && paper >= 1 && paper <= 3) || (category == 5 && paper >= 9 && paper <= 11);
  ::ShowWindow(::GetDlgItem(m_hWnd, kPicturesCheck), pictures ? SW_SHOW : SW_HIDE);
  ::ShowWindow(::GetDlgItem(m_hWnd, kHolesCheck), holes ? SW_SHOW : SW_HIDE);
}

void CAddressPrintDlg::ShowOrientation() {
  ::CheckRadioButton(m_hWnd, kPortraitRadio, kLandscapeRadio, m_job->orientation == 1 ? kPortraitRadio : kLandscapeRadio);
}

void CAddressPrintDlg::ShowPrinterName() {
  std::string name;
  if (const PRINTDLGA* printer = PrinterInformation()) {
    DEVMODEA settings{};
    if (ReadDevModeBlock(printer->hDevMode, &settings)) name = FieldText(reinterpret_cast<const char(&)[CCHDEVICENAME]>(settings.dmDeviceName));
  }
  ::SetDlgItemTextA(m_hWnd, kPrinterName, name.c_str());
}

void CAddressPrintDlg::Collect() {
  int range = ::IsDlgButtonChecked(m_hWnd, kAllRadio) == BST_CHECKED        ? 0
              : ::IsDlgButtonChecked(m_hWnd, kSelectedRadio) == BST_CHECKED ? 1
                                                                           : 2;
  if (m_launchMode == kFromSearchResults) range += 3;
  m_job->scope = range;
  const bool image = ::IsDlgButtonChecked(m_hWnd, kImageRadio) == BST_CHECKED;
  m_job->showImage = image ? 1 : 0;
  m_job->confirmEachPage = image && ::IsDlgButtonChecked(m_hWnd, kConfirmCheck) == BST_CHECKED ? 1 : 0;
  auto number = [&](int id) {
    char text[32] = {};
    ::GetDlgItemTextA(m_hWnd, id, text, sizeof text);
    return int(std::strtol(text, nullptr, 10));
  };
  m_job->startRow = std::clamp(number(kStartRowEdit), 1, m_largestRow);
  m_job->startColumn = std::clamp(number(kStartColumnEdit), 1, m_largestColumn);
  m_job->copies = std::clamp(number(kCopiesEdit), 1, kLargestCopies);
  const bool holesShown = ::IsWindowVisible(::GetDlgItem(m_hWnd, kHolesCheck));
  m_job->printHoles = holesShown && ::IsDlgButtonChecked(m_hWnd, kHolesCheck) == BST_CHECKED &&
                              std::strncmp(m_job->paperName, kAveryPrefix, sizeof kAveryPrefix - 1) != 0
                          ? 1
                          : 0;
  const bool picturesShown = ::IsWindowVisible(::GetDlgItem(m_hWnd, kPicturesCheck));
  m_job->printPictures = picturesShown && ::IsDlgButtonChecked(m_hWnd, kPicturesCheck) == BST_CHECKED ? 1 : 0;
}

bool CAddressPrintDlg::WriteSelection(bool everything) {
  DataPrefs* prefs = Data();
  if (prefs == nullptr) return false;
  PrintSelection& s = prefs->printSelection;
  s.labelColumn = m_job->startColumn;
  s.labelRow = m_job->startRow;
  s.scope = m_job->scope;
  if (!everything) return true;
  // Moves the image window holds on the stored form are settled before another replaces it.
  if (!CAddressImageWnd::SettleEditsBeforeSelecting(m_job->category, m_job->paper, m_job->form)) return false;
  s.category = uint16_t(m_job->category);
  s.paper = uint16_t(m_job->paper);
  s.form = uint16_t(m_job->form);
  s.kanjiNumerals = m_job->kanjiNumerals;
  s.hyphenToNo = m_job->hyphenToNo;
  s.autoLineBreak = m_job->autoLineBreak;
  s.widthConversion = m_job->widthConversion;
  s.sortOrder = m_job->sortOrder;
  s.breakAtInitial = m_job->breakAtInitial;
  s.printIndex = m_job->printIndex;
  s.throughImageWindow = m_job->showImage;
  s.confirmPages = m_job->confirmEachPage;
  return true;
}

void CAddressPrintDlg::ReadSelectionBack() {
  const DataPrefs* prefs = Data();
  if (prefs == nullptr) return;
  const PrintSelection& s = prefs->printSelection;
  CopySelectionChoices(s, m_job);
  m_job->showImage = s.throughImageWindow;
  m_job->testPrint = 0;
}

void CAddressPrintDlg::OnOK() {
  Collect();
  if (!WriteSelection(true)) return;
  if (m_owner != 0) ::SendMessageA(m_owner, WM_MODULE_RECORDCHANGED, 0, 0);
  EndDialog(IDOK);
}

void CAddressPrintDlg::OnCancel() {
  // Whatever the paper choice, the printer setup or the paper settings stored meanwhile.
  if (DataPrefs* prefs = Data(); prefs != nullptr && m_savedSelection)
    std::memcpy(reinterpret_cast<uint8_t*>(prefs) + kSavedSelectionOffset, m_saved.data(), m_saved.size());
  EndDialog(IDCANCEL);
}

void CAddressPrintDlg::OnTestPrint() {
  Collect();
  m_job->testPrint = 1;
  WriteSelection(false);
  EndDialog(IDOK);
}

void CAddressPrintDlg::OnPrinterSetup() {
  if (!WriteSelection(true)) return;
  m_job->testPrint = 0;
  m_job->orientation = ::IsDlgButtonChecked(m_hWnd, kPortraitRadio) == BST_CHECKED ? 1 : 2;
  if (m_owner != 0) ::SendMessageA(m_owner, WM_COMMAND, kPrinterSetupCommand, 0);
  ShowPrinterName();
  ShowOrientation();
  OpenPrinterDC(nullptr, nullptr, 0);
}

void CAddressPrintDlg::OnPaperSettings() {
  if (!WriteSelection(true)) return;
  RunPaperSettings(m_hWnd);
  ReadSelectionBack();
  m_categories.SetCurSel(m_job->category - 1);
  if (!FillPapers(kReadErrorOnChange)) return;
  PaperRecord paper{};
  if (GetPaperInfo(m_job->category - 1, m_job->paper - 1, &paper) == 0) TakePaperRecord(m_job, paper);
  ShowOrientation();
  FillForms();
  ShowPrinterName();
  SetUpStartPosition();
  ChooseImageWindow(false);
  ApplyImageRulesOfCategory();
  ApplyOptionRules();
  ApplyRangeRules();
}

void CAddressPrintDlg::OnHelpButton() {
  WinHelp(m_owner != 0 ? m_owner : m_hWnd, LibraryHelpFile().c_str(), HELP_CONTEXT, kHelpContext);
}

BOOL CAddressPrintDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  switch (id) {
    case kCategoryCombo:
      if (code == CBN_SELCHANGE) OnCategoryChanged();
      return TRUE;
    case kPaperCombo:
      if (code == CBN_SELCHANGE) OnPaperChanged();
      return TRUE;
    case kFormCombo:
      if (code == CBN_SELCHANGE) OnFormChanged();
      return TRUE;
    case kCopiesEdit:
      if (code == EN_CHANGE) KeepNumberInRange(m_hWnd, kCopiesEdit, kCopiesUpDown, kLargestCopies);
      return TRUE;
    case kStartRowEdit:
      if (code == EN_CHANGE) KeepNumberInRange(m_hWnd, kStartRowEdit, kStartRowUpDown, m_largestRow);
      return TRUE;
    case kStartColumnEdit:
      if (code == EN_CHANGE) KeepNumberInRange(m_hWnd, kStartColumnEdit, kStartColumnUpDown, m_largestColumn);
      return TRUE;
    case kNoImageRadio:
    case kImageRadio:
      if (code == BN_CLICKED) ChooseImageWindow(id == kImageRadio);
      return TRUE;
    case kPrinterSetupButton:
      OnPrinterSetup();
      return TRUE;
    case kPaperSettingsButton:
      OnPaperSettings();
      return TRUE;
    case kPreviewButton:
      m_job->preview = 1;
      OnOK();
      return TRUE;
    case kTestPrintButton:
      OnTestPrint();
      return TRUE;
    case IDHELP:
      OnHelpButton();
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

LRESULT CAddressPrintDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerControlHelp(message, wParam, lParam, kHelpIds)) return message == WM_HELP ? TRUE : 0;
  return CDialog::WindowProc(message, wParam, lParam);
}
