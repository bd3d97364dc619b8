/*
 * Fills a combo with font families and another with the sizes of a face, both through GDI
 * enumeration callbacks that get the combo back through their LPARAM. Each family line owns a heap
 * FontEntry through its item data, so entries must be freed while the window and its lines still
 * exist. Sizes travel as twentieths of a point, and the shown text, not the item data, is what is
 * read back.
 */
#include "util/combo/font_combos.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/base/mbstring.h"
#include "platform/ui/font_families.h"

namespace {

constexpr int kTrueTypeEntry = 512;
const char* const kStandardSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};

// The selected line wins over the edit part, which is read only when no line is selected.
CString ShownText(CComboBox* combo) {
  CString text;
  int line = combo->GetCurSel();
  if (line >= 0) {
    combo->GetLBText(line, text);
  } else {
    combo->GetWindowText(text);
  }
  return text;
}

// Lengths and comparison both count bytes, as _mbsnbicmp expects. An empty start matches every
// text, so FillFonts rules it out beforehand.
bool BeginsWith(const CString& text, const CString& start) {
  if (start.GetLength() > text.GetLength()) return false;
  return _mbsnbicmp(reinterpret_cast<const unsigned char*>(static_cast<const char*>(text)),
                    reinterpret_cast<const unsigned char*>(static_cast<const char*>(start)), size_t(start.GetLength())) == 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CFontNameCombo, CComboBox)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CFontNameCombo::~CFontNameCombo() {
  if (m_hWnd != 0 && IsWindow(m_hWnd)) FreeEntries();
}

void CFontNameCombo::FreeEntries() {
  for (int i = 0; i < GetCount(); ++i) {
    delete reinterpret_cast<FontEntry*>(GetItemData(i));
    // Cleared so that another pass over the same lines deletes null instead of a freed entry.
    SetItemData(i, 0);
  }
}

void CFontNameCombo::OnDestroy() {
  // Must come before Default, while the list can still hand out its item data.
  FreeEntries();
  Default();
}

const FontEntry* CFontNameCombo::GetEntry(int line) {
  if (line < 0 || line >= GetCount()) return nullptr;
  return reinterpret_cast<const FontEntry*>(GetItemData(line));
}

int CFontNameCombo::Found(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM self) {
  auto* combo = reinterpret_cast<CFontNameCombo*>(self);
  // Raster fonts, Macintosh fonts and the vertical forms are not offered.
  if ((type & RASTER_FONTTYPE) != 0 || font->lfCharSet == MAC_CHARSET || font->lfFaceName[0] == '@') return 1;
  auto* entry = new FontEntry;
  entry->face = CString(font->lfFaceName, int(strnlen(font->lfFaceName, LF_FACESIZE)));
  entry->charSet = font->lfCharSet;
  entry->pitchAndFamily = font->lfPitchAndFamily;
  entry->fontType = (type & TRUETYPE_FONTTYPE) != 0 ? kTrueTypeEntry : 0;
  // The entry belongs to m_found only until FillFonts hands it to a line or deletes it.
  combo->m_found.push_back(entry);
  return 1;
}

void CFontNameCombo::FillFonts(CDC* dc) {
  // Read first, because ResetContent clears both the selection and the edit text.
  const CString remembered = ShownText(this);
  FreeEntries();
  ResetContent();
  LOGFONTA match{};
  // With an empty face name this asks for all families in all character sets, so a family can be
  // reported more than once, each time with its own entry.
  match.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(dc != nullptr ? dc->m_hDC : 0, &match, &CFontNameCombo::Found, LPARAM(this), 0);
  for (FontEntry* entry : m_found) {
    int line = AddString(entry->face);
    if (line < 0) {
      delete entry;
      continue;
    }
    SetItemData(line, DWORD_PTR(entry));
  }
  // The lines own the entries now; pointers left here would be added again by the next fill, after
  // FreeEntries had deleted them.
  m_found.clear();
  int chosen = -1;
  for (int i = 0; i < GetCount() && !remembered.IsEmpty(); ++i) {
    CString text;
    GetLBText(i, text);
    if (BeginsWith(text, remembered)) {
      chosen = i;
      break;
    }
  }
  SetCurSel(chosen);
}

CString CFontSizeCombo::SizeText(int size) {
  if (size < 0) return CString();
  char text[32];
  // Rounds to the nearest half point, which is ten twentieths: 207 gives 21 halves and "10.5",
  // while 195 gives 20 halves and "10".
  const int halves = (size + 5) / 10;
  if (halves % 2 != 0) {
    std::snprintf(text, sizeof text, "%.1f", halves * 0.5);
  } else {
    std::snprintf(text, sizeof text, "%ld", long((size + 5) / 20));
  }
  return text;
}

int CFontSizeCombo::Found(const LOGFONTA*, const TEXTMETRICA* metrics, DWORD type, LPARAM self) {
  auto* combo = reinterpret_cast<CFontSizeCombo*>(self);
  if ((type & RASTER_FONTTYPE) == 0) {
    // A scalable face takes every standard size.
    combo->ResetContent();
    for (const char* size : kStandardSizes) combo->SetItemData(combo->AddString(size), 0);
    // Zero ends the enumeration, since one scalable font already settles the list.
    return 0;
  }
  const int ppi = combo->m_pixelsPerInch > 0 ? combo->m_pixelsPerInch : 96;
  // Height less internal leading is the character size in pixels, and an inch has 1440 twentieths
  // of a point: 16 pixels at 96 per inch give 240, or 12 points.
  combo->InsertRasterSize(int(std::lround(double(metrics->tmHeight - metrics->tmInternalLeading) * 1440.0 / ppi)));
  return 1;
}

void CFontSizeCombo::FillSizes(CDC* dc, const char* face) {
  ResetContent();
  if (face == nullptr || face[0] == '\0') return;
  // Set before the enumeration, whose callback converts pixels with it; without a context the
  // previous value stays in use.
  if (dc != nullptr) m_pixelsPerInch = dc->GetDeviceCaps(LOGPIXELSY);
  EnumFontFamiliesA(dc != nullptr ? dc->m_hDC : 0, face, &CFontSizeCombo::Found, LPARAM(this));
}

void CFontSizeCombo::InsertRasterSize(int size) {
  const CString text = SizeText(size);
  // Compared as text, so sizes that round to the same half point, such as 195 and 200, share one
  // line.
  if (FindStringExact(-1, text) >= 0) return;
  int at = -1;
  for (int i = 0; i < GetCount(); ++i) {
    // The new size goes before the first larger one: 240 among 160, 200 and 280 lands at index 2.
    // With none larger, -1 appends it.
    if (int(GetItemData(i)) > size) {
      at = i;
      break;
    }
  }
  int line = InsertString(at, text);
  if (line >= 0) SetItemData(line, DWORD_PTR(size));
}

int CFontSizeCombo::GetSize() {
  const CString shown = ShownText(this);
  const char* text = shown;
  while (*text == ' ' || *text == '\t') ++text;
  if (*text == '\0') return -1;
  char* end = nullptr;
  const double points = std::strtod(text, &end);
  if (end == text) return -2;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') return -2;
  // "inf", "nan" and numbers past any font size are no size (and no int).
  if (!(points > -1e6 && points < 1e6)) return -2;
  // The fraction is cut off, so "10.53" gives 210. Negative numbers become 0, which keeps -1 and
  // -2 free for their special meanings.
  const int size = int(points * 20);
  return size < 0 ? 0 : size;
}

void CFontSizeCombo::SetSize(int size) {
  // A text that already reads as this size is left as typed, "10.50" for 210 for example.
  if (size != GetSize()) {
    const CString text = SizeText(size);
    const int line = FindStringExact(-1, text);
    if (line >= 0) {
      SetCurSel(line);
    } else {
      // Deselected first, because ShownText would otherwise go on reading the selected line
      // instead of the edit part.
      SetCurSel(-1);
      SetWindowText(text);
    }
  }
  m_size = size;
}
