// CRichEditView: a view that is a rich edit control, with the page it prints on (paper size and
// margins in twips), its word wrap, printing a range of its text on a page, a simple find and
// the character and paragraph formats of its selection.
#pragma once

#include "platform/afx/cview.h"
#include "platform/afx/rich_edit_ctrl.h"

class CDC;

class CRichEditView : public CView {
  DECLARE_DYNAMIC(CRichEditView)

 public:
  enum WordWrapType { WrapNone = 0, WrapToWindow = 1, WrapToTargetDevice = 2 };

  ~CRichEditView() override;

  // The view's own control: the object that sends it the rich edit's messages.
  CRichEditCtrl& GetRichEditCtrl() const { return const_cast<CRichEditCtrl&>(control_); }
  long GetTextLength() const { return control_.GetTextLength(); }

  // The page, in twips; the wrap at the target device is the paper's width less the margins.
  CSize GetPaperSize() const { return m_sizePaper; }
  void SetPaperSize(CSize size);
  CRect GetMargins() const { return m_rectMargin; }
  void SetMargins(const CRect& margins);
  // Applies m_nWordWrap after it or the page changed.
  virtual void WrapChanged();

  // Draws the characters from `first` up to `last` that fit on one page of the printer's
  // context: the paper less the margins, placed on the sheet (the printable area's offset
  // taken off). Returns the first character that did not fit.
  long PrintPage(CDC* dc, long first, long last);
  // Finds `text` after the selection, selects it and shows it; FALSE when it is not there.
  BOOL FindTextSimple(LPCSTR text, BOOL matchCase = TRUE, BOOL wholeWord = TRUE);

  // The selection's formats (their masks tell what it agrees in), and setting them.
  CHARFORMAT& GetCharFormatSelection();
  void SetCharFormat(CHARFORMAT format);
  PARAFORMAT& GetParaFormatSelection();
  void SetParaFormat(PARAFORMAT& format);
  // The font dialog on the selection's format; OK sets face, size, effects and colour.
  void OnFormatFont();
  // Colours the selection (what is typed next when nothing is selected).
  void OnColorPick(COLORREF color);

  void OnDraw(CDC*) override {}
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

  int m_nWordWrap = WrapToWindow;
  CSize m_sizePaper{11906, 16838};        // A4
  CRect m_rectMargin{1440, 1440, 1440, 1440};  // an inch on every side

 protected:
  CRichEditView() = default;
  int OnCreate(LPCREATESTRUCTA create);
  void OnPaint() { Default(); }
  void OnDestroy();

 private:
  CRichEditCtrl control_;
  CHARFORMAT charFormat_{};
  PARAFORMAT paraFormat_{};
  DECLARE_MESSAGE_MAP()
};
