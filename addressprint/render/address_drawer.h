// The address item: one line when it fits, else broken between its administrative units
// (after the town, before the house number, at a blank) with the last line pushed to the
// frame's end, or in vertical writing as columns from right to left; the first candidate set
// of lines that fits at the largest font size wins. Without automatic breaks the address's
// own lines are drawn at the largest size that fits.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "addressprint/items/item_kind_drawers.h"

class AddressDrawer {
 public:
  explicit AddressDrawer(ItemDrawing& drawing);
  virtual ~AddressDrawer();

  // The rectangle is in layout units (0.1 mm); `text` is the address, converted by the caller.
  void DrawWithBreaks(HDC dc, std::string text, int left, int top, int right, int bottom, bool foreign);
  void DrawWithBreaksVertical(HDC dc, std::string text, int left, int top, int right, int bottom, bool foreign);
  void DrawLines(HDC dc, const std::string& text, int left, int top, int right, int bottom, bool foreign);
  void DrawLinesVertical(HDC dc, const std::string& text, int left, int top, int right, int bottom, bool foreign);

  // Fills `whole`, `townPart`, `separated` and the candidate lines; `text` is joined into one
  // line, its full-width blanks made blanks.
  void BuildLayouts(std::string& text, bool foreign);
  // The code of the first candidate set that fits, its font left selected; 0 when none does.
  int ChooseLayout(HDC dc);
  int ChooseLayoutVertical(HDC dc);
  void SplitAtTown(const std::string& text, std::string& head, std::string& tail) const;
  bool CheckCandidateFont(HDC dc, HFONT font, int size, bool vertical);

  // The lines of a candidate set by its code (1-10).
  std::vector<std::string> LinesOf(int code) const;

  std::string townPart;
  int separated = 0;
  std::string whole;
  std::array<std::string, 22> slot;
  int size = 0;
  int cellWidth = 0;
  int leading = 0;
  int boxHeight = 0, boxWidth = 0;

 private:
  int Choose(HDC dc, bool vertical);
  void ReleaseFont(HDC dc);
  void DoubleOnLargeEnvelopes();

  ItemDrawing& drawing_;
  HFONT fontHandle_ = 0;
  HGDIOBJ previousFont_ = 0;
};

// The candidate sets in the order they are tried, by code.
inline constexpr int kCandidateOrder[10] = {1, 6, 7, 2, 10, 8, 3, 9, 4, 5};
