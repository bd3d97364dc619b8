// What the form editors read of the current choice: their switches kept in the data-file
// preferences (layout frames, snapping and the grid), the size of the paper they lay out and
// the template picture drawn under it.
#pragma once

#include "addressprint/units/layout_units.h"

// Off, and a grid of 5 mm by 5 mm, while no data file is open.
bool LayoutFramesShown();
void SetLayoutFramesShown(bool shown);
GridSteps CurrentGridSteps();
void SetSnapToGrid(bool snap);
void SetGridSpacing(int stepXMm, int stepYMm);

// The current paper in whole mm: one card of a four-postcard paper, one label of a label
// sheet (from the current form's grid and margins); 0 x 0 for lists and the other papers.
void GetCurrentPaperSize(int* widthMm, int* heightMm);
// The template number of the current paper (131 and 133 for the four-postcard papers); -1
// when the paper cannot be read.
int GetTemplateIndex();
