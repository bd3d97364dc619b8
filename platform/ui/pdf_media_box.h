// Sheets of a PDF in fractions of a point. Qt's PDF writer gives each page a media box in
// whole points, so a postcard of 100 by 148 mm (283.46 by 419.53 pt) comes out 284 by 419; the
// box is written anew with the exact size. Qt draws the page from the box's top edge, so the
// new box keeps that edge and grows or shrinks at the bottom.
#pragma once

#include <string>

// Rewrites every media box `[0 0 w h]` of `pdf` whose whole-point size lies within a point of
// `widthPt` by `heightPt` to that exact size, and moves the cross-reference table's offsets
// with the text. False, with `pdf` unchanged, when the file is not laid out as Qt writes it
// (one cross-reference table, found through its startxref) or no box matched.
bool SetExactMediaBoxes(std::string* pdf, double widthPt, double heightPt);
