// The row drawer of check-list pages: texts of labels (bold) and values (regular) row by row
// under the title's frame, double rules between sections, boxes for word-wrapped texts. All
// positions are 0.01 mm of the reference page from the frame's left edge.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "addressprint/job/print_job_record.h"
#include "platform/ui/ui_types.h"

// The three fonts of a page, made for the reference page at the paper's scale.
class CheckFonts {
 public:
  CheckFonts(HDC dc, const RECT& reference, double scale);
  ~CheckFonts();
  CheckFonts(const CheckFonts&) = delete;
  CheckFonts& operator=(const CheckFonts&) = delete;
  bool made() const { return title_ != 0 && labels_ != 0 && values_ != 0; }
  HFONT title() const { return title_; }
  HFONT labels() const { return labels_; }
  HFONT values() const { return values_; }
  // Average character width of the value font, for splitting addresses.
  int valueCharWidth() const { return valueWidth_ > 0 ? valueWidth_ : 1; }

 private:
  HFONT title_ = 0, labels_ = 0, values_ = 0;
  int valueWidth_ = 0;
};

class CheckSheet {
 public:
  // Rows start `firstGap` below the frame and follow each other after `gap`.
  CheckSheet(HDC dc, const RECT& frame, const CheckFonts& fonts, int gap);

  // One text of a row: a label or a value at x, `width` wide (0: to the frame's right edge).
  struct Text {
    int x;
    std::string text;
    int width = 0;
    bool label = false;
    unsigned flags = 0;
  };
  static Text L(int x, std::string text, int width = 0) { return {x, std::move(text), width, true}; }
  static Text V(int x, std::string text, int width = 0) { return {x, std::move(text), width, false}; }

  // Draws the row at the current top; the next row follows after the gap.
  void Row(std::initializer_list<Text> texts);
  // A double rule `below` the last row's bottom (the frame's width, or `length` from its left
  // edge); the next section starts 4 mm below that row.
  void Rule(int below = 200, int length = 0);
  // A word-wrapped value in a box from the current row's top.
  void Box(int x, int width, int height, const std::string& text);
  // Moves the next row to `distance` below the last row's bottom (rules are no rows).
  void Skip(int distance);
  // Rows drawn by the caller ended at `bottom`.
  void EndRowsAt(int bottom);
  // The next row's top `distance` below the frame's bottom.
  void MoveBelowFrame(int distance);
  int top() const { return top_; }
  int lastBottom() const { return bottom_; }
  const RECT& frame() const { return frame_; }
  RECT BoxAt(int x, int width, int top, int height) const;
  void Draw(const Text& text, int top, int height);

  static int Across(int hundredths);
  static int Down(int hundredths);

 private:
  void Line(int left, int right, int y);

  HDC dc_;
  RECT frame_;
  const CheckFonts& fonts_;
  int gap_;
  int top_;
  int bottom_;
};

// Rows, gaps and sections of the sheets in 0.01 mm.
inline constexpr int kCheckRow = 350, kCheckGap = 100, kHistoryGap = 50, kCheckSection = 400;
