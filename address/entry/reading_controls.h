// The entry controls of the address book's dialogs: an edit that sets the input method for its
// field on focus and appends the reading of every confirmed input-method result to a target
// edit (typing a name in kanji fills its reading), a combo box whose edit part is such an edit,
// an edit that turns Up and Down into commands to its parent, and the candidate list of the
// postal-code lookups.
#pragma once

#include "platform/afx/afx.h"

// Conversion kinds of CReadingEdit.
inline constexpr int kHiraganaConversion = 0;
inline constexpr int kKatakanaConversion = 1;
inline constexpr int kAlphanumericConversion = 2;
inline constexpr int kRomanConversion = 3;

class CReadingEdit : public CEdit {
 public:
  // The settings take effect on the next focus.
  void SetReadingTarget(CWnd* target) { m_readingTarget = target; }
  CWnd* ReadingTarget() const { return m_readingTarget; }
  // Whether the input method opens (1) or closes (0) on focus, in which conversion kind, full
  // (1) or half (0) width.
  void SetInputMode(int imeOnFocus, int conversionKind = kHiraganaConversion, int fullShape = 1) {
    m_imeOnFocus = imeOnFocus;
    m_conversionKind = conversionKind;
    m_fullShape = fullShape;
  }
  int ImeOnFocus() const { return m_imeOnFocus; }
  int ConversionKind() const { return m_conversionKind; }
  int FullShape() const { return m_fullShape; }
  // The selection when the edit last lost the focus (start, end).
  DWORD SavedSelection() const { return MAKELONG(m_savedStart, m_savedEnd); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Appends the input method's string `index` of the last result to the target, within the
  // target's limit and never splitting a character; nothing without a target or a reading.
  void InsertReading(DWORD index);

 protected:
  void OnSetFocus(CWnd* previous);
  void OnKillFocus(CWnd* next);
  DECLARE_MESSAGE_MAP()

 private:
  CWnd* m_readingTarget = nullptr;
  int m_imeOnFocus = 1;
  int m_conversionKind = kHiraganaConversion;
  int m_fullShape = 1;
  int m_savedStart = 0;
  int m_savedEnd = 0;
};

// A combo box with an edit whose settings are those of a CReadingEdit; the combo's copy goes
// to the edit each time the combo takes the focus.
class CReadingCombo : public CComboBox {
 public:
  void SetReadingTarget(CWnd* target) { m_readingTarget = target; }
  void SetInputMode(int imeOnFocus, int conversionKind = kHiraganaConversion, int fullShape = 1) {
    m_imeOnFocus = imeOnFocus;
    m_conversionKind = conversionKind;
    m_fullShape = fullShape;
  }
  CReadingEdit& Edit() { return m_edit; }

 protected:
  void PreSubclassWindow() override;
  void OnSetFocus(CWnd* previous);
  // The focus left for another application or top-level window: the edit gets its selection
  // back.
  void OnEditKillFocus();
  void CopySettingsToEdit();
  DECLARE_MESSAGE_MAP()

 private:
  CReadingEdit m_edit;
  CWnd* m_readingTarget = nullptr;
  int m_imeOnFocus = 1;
  int m_conversionKind = kHiraganaConversion;
  int m_fullShape = 1;
};

// Up and Down step a neighbouring list: they become commands 40559 and 40560 to the parent.
class CForwardEdit : public CReadingEdit {
 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()
};

// The candidate list: Enter (with a line selected) and a click take the line (40555), Tab
// moves on (40556), Esc cancels (40557), each as a command to the parent page.
class CLookupListBox : public CListBox {
 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnLButtonDown(UINT flags, CPoint point);
  UINT OnGetDlgCode();
  DECLARE_MESSAGE_MAP()
};
