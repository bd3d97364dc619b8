#include "address/settings/font_page.h"

#include <cstring>
#include <string>

#include "address/settings/display_options_ids.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr DWORD kFaceBox = CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kSizeBox = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;

const DialogTemplate kTemplate = {
    kPage, 0, 0, 236, 158, "",
    {
        {kStatic, "Static", "一覧(&L)：", SS_LEFT, 6, 12, 58, 8},
        {kListFaceCombo, "ComboBox", "", kFaceBox, 66, 10, 120, 120},
        {kListSizeCombo, "ComboBox", "", kSizeBox, 190, 10, 40, 100},
        {kStatic, "Static", "明細・ﾘﾝｸ(&D)：", SS_LEFT, 6, 32, 58, 8},
        {kDetailFaceCombo, "ComboBox", "", kFaceBox, 66, 30, 120, 120},
        {kDetailSizeCombo, "ComboBox", "", kSizeBox, 190, 30, 40, 100},
    },
    "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};

// Sizes in twentieths of a point that a size field takes.
constexpr int kSmallestSize = 20;
constexpr int kLargestSize = 32760;
constexpr int kFaceBytes = 32;

std::string FaceOf(const FontSetting& font) { return std::string(font.faceName, strnlen(font.faceName, kFaceBytes)); }

void StoreFace(CFontNameCombo& box, FontSetting& font) {
  std::memset(font.faceName, 0, sizeof font.faceName);
  const int line = box.GetCurSel();
  if (line < 0) return;
  CString face;
  box.GetLBText(line, face);
  std::strncpy(font.faceName, face, kFaceBytes - 1);
}

CString SelectedFace(CFontNameCombo& box) {
  CString face;
  const int line = box.GetCurSel();
  if (line >= 0) box.GetLBText(line, face);
  return face;
}

}  // namespace

uint16_t WholePointsOf(const char* text) {
  unsigned value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + unsigned(*text - '0');
    if (value > 65535) return 65535;
  }
  return uint16_t(value);
}

CFontPage::CFontPage() : CDisplayOptionsPage(&kTemplate) {}

BOOL CFontPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.face.SubclassDlgItem(kListFaceCombo, this);
  m_list.size.SubclassDlgItem(kListSizeCombo, this);
  m_detail.face.SubclassDlgItem(kDetailFaceCombo, this);
  m_detail.size.SubclassDlgItem(kDetailSizeCombo, this);
  for (FontPair* pair : {&m_list, &m_detail}) {
    pair->size.LimitText(4);
    pair->size.m_size = 0;
  }
  return TRUE;
}

void CFontPage::Load() {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || m_hWnd == 0) return;
  for (auto [pair, font] : {std::pair{&m_list, &prefs->addressFonts[0]}, std::pair{&m_detail, &prefs->addressFonts[1]}}) {
    pair->face.FillFonts(&m_screen);
    const std::string face = FaceOf(*font);
    // The search runs from the second line round to the first.
    pair->face.SetCurSel(face.empty() ? -1 : pair->face.FindString(0, face.c_str()));
    pair->size.ResetContent();
    if (pair->face.GetCurSel() >= 0) pair->size.FillSizes(&m_screen, SelectedFace(pair->face));
    pair->size.SetCurSel(-1);
    pair->size.SetWindowText(std::to_string(font->points).c_str());
    CheckSize(pair->size);
  }
}

void CFontPage::CheckSize(CFontSizeCombo& size) {
  const int shown = size.GetSize();
  if (shown == -1) return;
  if (shown < kSmallestSize || shown > kLargestSize) {
    // SetSize leaves a text alone that already reads as the size; this one must go.
    size.SetCurSel(-1);
    size.SetWindowText(CFontSizeCombo::SizeText(size.m_size));
    return;
  }
  size.m_size = shown;
}

void CFontPage::OnSizeDropDown(FontPair& pair) {
  if (pair.face.GetCurSel() < 0) return;
  const int shown = pair.size.GetSize();
  const int keep = shown >= kSmallestSize && shown <= kLargestSize ? shown : pair.size.m_size;
  pair.size.FillSizes(&m_screen, SelectedFace(pair.face));
  pair.size.SetCurSel(-1);
  pair.size.SetWindowText("");
  pair.size.SetSize(keep);
}

BOOL CFontPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  FontPair* pair = id == kListSizeCombo ? &m_list : id == kDetailSizeCombo ? &m_detail : nullptr;
  if (pair != nullptr && HIWORD(wParam) == CBN_DROPDOWN) {
    OnSizeDropDown(*pair);
    return TRUE;
  }
  if (pair != nullptr && HIWORD(wParam) == CBN_KILLFOCUS) {
    CheckSize(pair->size);
    return TRUE;
  }
  return CDisplayOptionsPage::OnCommand(wParam, lParam);
}

void CFontPage::Apply(DataPrefs& prefs) {
  if (m_hWnd == 0) return;
  for (auto [pair, font] : {std::pair{&m_list, &prefs.addressFonts[0]}, std::pair{&m_detail, &prefs.addressFonts[1]}}) {
    StoreFace(pair->face, *font);
    CString text;
    pair->size.GetWindowText(text);
    font->points = WholePointsOf(text);
  }
}
