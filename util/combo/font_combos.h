// The font choosers of the schedule and address book dialogs: the font families of a device context (no raster
// fonts, no vertical "@" forms), and the sizes of a face, read and written in twentieths of a
// point.
#pragma once

#include <vector>

#include "platform/afx/afx.h"

// A family as the name combo's line holds it.
struct FontEntry {
  CString face;
  CString script;
  BYTE charSet = 0;
  BYTE pitchAndFamily = 0;
  int fontType = 0;  // 512 for a TrueType font, else 0
};

class CFontNameCombo : public CComboBox {
 public:
  ~CFontNameCombo() override;
  // The lines anew from the context's families; the line that begins with the text shown
  // before (letter case aside) is selected again.
  void FillFonts(CDC* dc);
  // The line's entry; null for no such line.
  const FontEntry* GetEntry(int line);

 protected:
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void FreeEntries();
  static int Found(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type, LPARAM self);

  std::vector<FontEntry*> m_found;
};

class CFontSizeCombo : public CComboBox {
 public:
  // The sizes of the face: the standard ones for a scalable face, else each raster size once,
  // in ascending order.
  void FillSizes(CDC* dc, const char* face);
  // The size shown in twentieths of a point; -1 for no text, -2 for a text that is no number.
  int GetSize();
  // Shows the size (selecting its line, else in the edit part) and remembers it.
  void SetSize(int size);
  // Adds a raster size (twentieths of a point) in order, once.
  void InsertRasterSize(int size);
  // "10.5" for 210, "10" for 200; empty for a negative size.
  static CString SizeText(int size);

  int m_pixelsPerInch = 96;
  int m_size = 0;

 private:
  static int Found(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD type, LPARAM self);
};
