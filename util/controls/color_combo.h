// CColorCombo: the colour chooser of the dialogs, an owner-drawn drop-down list of colour bars.
// When subclassed it fills itself with the 15 basic colours, each line an empty text with its
// colour as item data, and grows its selection field for the control's font. It keeps a current
// colour for its owner: the one last selected through it, or the line last drawn as selected.
// Made with NamedColourLines it is the alarm program's chooser instead: the owner adds the
// user's own colours (user_colors.h) and then the sixteen named colours and "その他...", whose
// choice lets the user pick another colour that becomes a user colour at the top.
#pragma once

#include "platform/afx/afx.h"

inline constexpr int kBasicColourCount = 15;
// The current colour when none is chosen.
inline constexpr COLORREF kNoColour = 0xFFFFFF;

// The basic colours in their order (blue, green, yellow, red, magenta, cyan, dark red, dark
// green, dark blue, olive, purple, teal, silver, grey, black).
extern const COLORREF kBasicColours[kBasicColourCount];

// How many lines from the top a colour is looked for among: every line, or (in the address
// book's classification colours and the group colours, whose own colours come first) the first
// sixteen only.
inline constexpr int kEveryColourLine = -1;
inline constexpr int kFirstSixteenColourLines = 16;

// The item data of the "その他..." line.
inline constexpr COLORREF kOtherColour = 0xFFFFFFFF;

// The named colours with "その他..." last: the fixed lines below the user colours.
struct NamedColour {
  COLORREF colour;
  const char* name;
};
inline constexpr int kNamedColourLines = 17;
extern const NamedColour kNamedColours[kNamedColourLines];

// Chooses the named colour lines with "その他..." and user colours above them.
struct NamedColourLines {};

class CColorCombo : public CComboBox {
 public:
  explicit CColorCombo(int searchedLines = kEveryColourLine) : m_searchedLines(searchedLines) {}
  explicit CColorCombo(NamedColourLines) : m_searchedLines(kEveryColourLine), m_named(true) {}

  // Selects the first searched line of the colour and makes the colour the current one; with
  // none, no line is selected and the current colour is kNoColour. Returns the line or -1.
  int SelectColor(COLORREF colour);
  // Named lines: the sixteen colours and "その他..." added at the end, in their order.
  void AddNamedColours();
  // Thin wrappers: a colour line added at the end, or inserted at `at`; its index or a
  // negative error.
  int AddColor(COLORREF colour) { return AddColourLine(-1, colour); }
  int InsertColor(int at, COLORREF colour) { return AddColourLine(at, colour); }
  // Named lines: the colour made a user colour at the top (unless some line already holds it)
  // and selected; its line.
  int AddUserColor(COLORREF colour);
  // Named lines: how many user colours stand above the fixed lines.
  int UserColorCount() const;
  // The owner's bookkeeping, which the control itself only clears.
  int m_nUserChanged = 0;
  // The first searched line holding the colour; -1 when none.
  int FindColor(COLORREF colour) const;
  COLORREF Color() const { return m_color; }

  // The line's background (highlight when selected, which makes its colour the current one),
  // the focus rectangle, and a bar of the colour one pixel inside, outlined with the pen.
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  // Lines as high as the control's font and two pixels; asked only of a combo this object
  // makes itself (a subclassed one was measured when it was made).
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;
  // A line with the text and the colour as its item data, inserted at `at` (-1: at the end);
  // its index, or a negative error.
  int AddColourLine(int at, COLORREF colour, const char* text = "");
  // The selection field grows by the control font's height less the device context's default
  // font's, when that is more; with `mayShrink` it also shrinks by it, for a dialog whose layout
  // leaves the field no more room than its small font needs.
  void FitSelectionField(bool mayShrink = false);

 private:
  void DrawNamedItem(CDC* dc, LPDRAWITEMSTRUCT item);

  int m_searchedLines;
  bool m_named = false;
  COLORREF m_color = kNoColour;
};
