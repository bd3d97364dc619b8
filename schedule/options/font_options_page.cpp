#include "schedule/options/font_options_page.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

const DWORD kFontTopics[] = {IDC_OPTIONS_TABS, 550, IDC_DATE_FACE, 551, IDC_DATE_SIZE, 552, IDC_CONTENT_FACE, 553,
                             IDC_CONTENT_SIZE, 554, IDC_CALENDAR_FACE, 555, 0, 0};
constexpr int kFaceBytes = 32;
// Sizes in twentieths of a point that a size box stands by.
constexpr int kSmallestSize = 20;
constexpr int kLargestSize = 32760;
// What a box shows for a size that was never set.
constexpr int kUnsetSize = 180;

// The set of the dialog's mode: the schedule screens' fonts start at the first setting, the
// to-do screen's 42 bytes (one setting) further.
int FirstSetting(bool toDoMode) { return toDoMode ? 1 : 0; }

std::string FaceOf(const FontSetting& font) { return std::string(font.faceName, strnlen(font.faceName, kFaceBytes)); }

void SelectFace(CFontNameCombo& box, const std::string& face) {
  const int line = face.empty() ? -1 : box.FindString(-1, face.c_str());
  box.SetCurSel(line);
}

void StoreFace(CFontNameCombo& box, FontSetting& font) {
  std::memset(font.faceName, 0, sizeof font.faceName);
  const int line = box.GetCurSel();
  if (line < 0) return;
  CString face;
  box.GetLBText(line, face);
  std::strncpy(font.faceName, face, kFaceBytes - 1);
}

}  // namespace

BEGIN_MESSAGE_MAP(CFontOptionsPage, COptionsPage)
  ON_WM_DESTROY()
  ON_CONTROL_RANGE(CBN_DROPDOWN, IDC_DATE_SIZE, IDC_CONTENT_SIZE, OnSizeDropDown)
  ON_CONTROL_RANGE(CBN_KILLFOCUS, IDC_DATE_SIZE, IDC_CONTENT_SIZE, OnSizeKillFocus)
END_MESSAGE_MAP()

CFontOptionsPage::CFontOptionsPage(CScheduleOptionsDlg* owner) : COptionsPage(IDD_FONT_OPTIONS, owner) {}

CFontOptionsPage::~CFontOptionsPage() = default;

const DWORD* CFontOptionsPage::HelpPairs() const { return kFontTopics; }

BOOL CFontOptionsPage::OnInitDialog() {
  COptionsPage::OnInitDialog();
  m_screen = std::make_unique<CClientDC>(this);
  m_calendarFace.SubclassDlgItem(IDC_CALENDAR_FACE, this);
  m_dateSize.SubclassDlgItem(IDC_DATE_SIZE, this);
  m_dateFace.SubclassDlgItem(IDC_DATE_FACE, this);
  m_contentSize.SubclassDlgItem(IDC_CONTENT_SIZE, this);
  m_contentFace.SubclassDlgItem(IDC_CONTENT_FACE, this);
  for (CFontSizeCombo* size : {&m_dateSize, &m_contentSize}) {
    for (const char* line : {"8", "9", "10", "11", "12", "72"}) size->AddString(line);
    size->m_size = kUnsetSize;
  }
  return TRUE;
}

void CFontOptionsPage::OnDestroy() {
  m_screen.reset();
  Default();
}

void CFontOptionsPage::Normalise(CFontSizeCombo& box) {
  int size = box.GetSize();
  if (size < kSmallestSize || size > kLargestSize) size = box.m_size;
  box.SetSize(size);
}

void CFontOptionsPage::Load(const DataPrefs& prefs) {
  const int first = FirstSetting(ToDoMode());
  for (CFontNameCombo* face : {&m_calendarFace, &m_dateFace, &m_contentFace}) face->LimitText(kFaceBytes);
  for (CFontSizeCombo* size : {&m_dateSize, &m_contentSize}) size->LimitText(4);
  struct Sized {
    CFontNameCombo& face;
    CFontSizeCombo& size;
    const FontSetting& font;
  };
  for (const Sized& sized : {Sized{m_dateFace, m_dateSize, prefs.scheduleFonts[first]},
                             Sized{m_contentFace, m_contentSize, prefs.scheduleFonts[first + 2]}}) {
    sized.face.FillFonts(m_screen.get());
    SelectFace(sized.face, FaceOf(sized.font));
    sized.size.FillSizes(m_screen.get(), FaceOf(sized.font).c_str());
    char text[16];
    std::snprintf(text, sizeof text, "%d", sized.font.points);
    sized.size.SetCurSel(-1);
    sized.size.SetWindowText(text);
    Normalise(sized.size);
  }
  m_calendarFace.FillFonts(m_screen.get());
  SelectFace(m_calendarFace, FaceOf(prefs.scheduleFonts[first + 4]));
}

void CFontOptionsPage::OnSizeDropDown(UINT id) {
  CFontSizeCombo& size = SizeBox(id);
  CFontNameCombo& face = id == IDC_DATE_SIZE ? m_dateFace : m_contentFace;
  const int line = face.GetCurSel();
  if (line < 0) return;
  Normalise(size);
  const int shown = size.m_size;
  CString name;
  face.GetLBText(line, name);
  size.FillSizes(m_screen.get(), name);
  size.SetCurSel(-1);
  size.SetSize(shown);
}

void CFontOptionsPage::OnSizeKillFocus(UINT id) { Normalise(SizeBox(id)); }

void CFontOptionsPage::Save(DataPrefs& prefs) {
  const int first = FirstSetting(ToDoMode());
  StoreFace(m_dateFace, prefs.scheduleFonts[first]);
  StoreFace(m_contentFace, prefs.scheduleFonts[first + 2]);
  StoreFace(m_calendarFace, prefs.scheduleFonts[first + 4]);
  for (auto [box, font] : {std::pair{&m_dateSize, &prefs.scheduleFonts[first]},
                           std::pair{&m_contentSize, &prefs.scheduleFonts[first + 2]}}) {
    CString text;
    box->GetWindowText(text);
    const char* start = text;
    char* end = nullptr;
    const double points = std::strtod(start, &end);
    font->points = end != start && points > 0 && points < 65536 ? uint16_t(points) : 0;
  }
}
