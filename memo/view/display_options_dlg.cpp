/*
 * Lays out the options dialog, fills it from the data-file preferences and writes the choices back
 * on OK. OnInitDialog fills both lists before it selects anything, and OnOK stores only a face
 * that is selected and a size that can be read, so an unusable entry leaves the old value. Both do
 * without preferences: the dialog then opens with nothing chosen and stores nothing. The two free
 * functions supply the fallback face and the reading of a typed size.
 */
#include "memo/view/display_options_dlg.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/resources.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/ui.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr int kDefaultSize = 12;
constexpr int kHelpButton = 9;

const DialogTemplate kTemplate = {
    kModal, 0, 0, 220, 118, "表示ｵﾌﾟｼｮﾝの設定",
    {
        {kStatic, "Button", "目次の表示ﾌｫﾝﾄ", BS_GROUPBOX, 7, 7, 150, 48},
        {kStatic, "Static", "ﾌｫﾝﾄ：", SS_LEFT, 14, 21, 30, 8},
        {kTreeFaceCombo, "ComboBox", "", CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 46, 19,
         104, 120},
        {kStatic, "Static", "ｻｲｽﾞ：", SS_LEFT, 14, 38, 30, 8},
        {kTreeSizeCombo, "ComboBox", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 46, 36, 40, 100},
        {kStatic, "Button", "ﾃｷｽﾄ表示方法", BS_GROUPBOX, 7, 60, 150, 32},
        {kWrapAtWindowCheck, "Button", "ﾃｷｽﾄを表示枠内で折り返す", kCheck, 14, 73, 138, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 163, 7, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", kPush, 163, 24, 50, 14},
        {kHelpButton, "Button", "ﾍﾙﾌﾟ(&H)", kPush, 163, 41, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

const ModuleResources kDisplayOptionsResources(
    {{RT_DIALOG, MAKEINTRESOURCEA(int(IDD_MEMO_DISPLAY_OPTIONS)), &kTemplate, DWORD(sizeof kTemplate)}});

// Pairs of control id and help topic, ended by two zeros.
constexpr DWORD kHelpPairs[] = {kTreeFaceCombo, 7051, kTreeSizeCombo, 7052, kWrapAtWindowCheck, 7053, 0, 0};

constexpr const char* kSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24"};

}  // namespace

// An empty string means the stock font could not be read.
std::string DefaultTreeFace() {
  LOGFONTA font{};
  if (::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font) == 0) return std::string();
  return std::string(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName));
}

// Digits are read up to the first other character: "12pt" gives 12, while "abc" and "40000" give
// 0.
int TreeFontSizeOf(const char* text) {
  while (*text == ' ') ++text;
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an old error would spoil a good number.
  errno = 0;
  long value = std::strtol(text, &end, 10);
  if (end == text || errno != 0 || value < -32768 || value > 32767) return 0;
  return int(value);
}

CDisplayOptionsDlg::CDisplayOptionsDlg(CWnd* parent) : CBaseDialog(IDD_MEMO_DISPLAY_OPTIONS, parent) {
  // Held from construction to destruction, so it is there when OnInitDialog fills the face list.
  m_screenDC = ::GetDC(0);
}

CDisplayOptionsDlg::~CDisplayOptionsDlg() {
  if (m_screenDC != 0) ::ReleaseDC(0, m_screenDC);
  m_screenDC = 0;
}

const DWORD* CDisplayOptionsDlg::HelpPairs() const { return kHelpPairs; }

BOOL CDisplayOptionsDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  m_face.SubclassDlgItem(kTreeFaceCombo, this);
  m_size.SubclassDlgItem(kTreeSizeCombo, this);
  // Six characters are enough for the longest 16-bit number, -32768.
  m_size.LimitText(6);
  for (const char* size : kSizes) m_size.AddString(size);
  m_face.FillFonts(CDC::FromHandle(m_screenDC));
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return TRUE;
  const FontSetting& font = prefs->memoFont;
  std::string face(font.faceName, strnlen(font.faceName, sizeof font.faceName));
  // A file that never named a face draws its tree in the window font: that face is shown, not
  // an empty choice.
  if (face.empty()) face = DefaultTreeFace();
  // When the face is not in the list, FindString answers -1 and SetCurSel(-1) clears the choice;
  // OnOK then keeps the stored face.
  m_face.SetCurSel(m_face.FindString(-1, face.c_str()));
  // The stored field is read as signed, so 0 and anything from 32768 up show as the default 12.
  const int points = int16_t(font.points);
  m_size.SetWindowText(std::to_string(points <= 0 ? kDefaultSize : points).c_str());
  CheckDlgButton(kWrapAtWindowCheck, prefs->memoSetting == 1 ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CDisplayOptionsDlg::OnOK() {
  if (DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr) {
    FontSetting& font = prefs->memoFont;
    if (int line = m_face.GetCurSel(); line >= 0) {
      CString face;
      m_face.GetLBText(line, face);
      // The field is cleared first and at most its size less one is copied, so a long name is cut
      // and still ends in a zero.
      std::memset(font.faceName, 0, sizeof font.faceName);
      std::strncpy(font.faceName, face, sizeof font.faceName - 1);
    }
    CString text;
    m_size.GetWindowText(text);
    if (int size = TreeFontSizeOf(text); size != 0) font.points = uint16_t(int16_t(size));
    prefs->memoSetting = IsDlgButtonChecked(kWrapAtWindowCheck) == BST_CHECKED ? 1 : 0;
  }
  CBaseDialog::OnOK();
}
