#include "addressprint/papers/editor_settings.h"

#include "addressprint/forms/form_context.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/units/label_size.h"
#include "data/settings/prefs_handles.h"

namespace {

constexpr int kGridWithoutPrefsMm = 5;

DataPrefs* Data() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

}  // namespace

bool LayoutFramesShown() {
  const DataPrefs* prefs = Data();
  return prefs != nullptr && prefs->layoutFrames == 1;
}

void SetLayoutFramesShown(bool shown) {
  if (DataPrefs* prefs = Data()) prefs->layoutFrames = shown ? 1 : 0;
}

GridSteps CurrentGridSteps() {
  const DataPrefs* prefs = Data();
  if (prefs == nullptr) return GridSteps{false, kGridWithoutPrefsMm, kGridWithoutPrefsMm};
  return GridSteps{prefs->snapToGrid == 1, prefs->gridStepX, prefs->gridStepY};
}

void SetSnapToGrid(bool snap) {
  if (DataPrefs* prefs = Data()) prefs->snapToGrid = snap ? 1 : 0;
}

void SetGridSpacing(int stepXMm, int stepYMm) {
  if (DataPrefs* prefs = Data()) {
    prefs->gridStepX = stepXMm;
    prefs->gridStepY = stepYMm;
  }
}

void GetCurrentPaperSize(int* widthMm, int* heightMm) {
  *widthMm = *heightMm = 0;
  int category = 0, paper = 0;
  GetCurrentCategoryPaper(&category, &paper);
  if (category < 1 || category > 4) return;
  PaperRecord record{};
  if (!GetPaperById(category, paper, &record)) return;
  if (category == 3) {
    const LabelFormHeader& label = ActiveFormContext().label;
    LabelSheetSize sheet;
    sheet.paperWidth = record.width;
    sheet.paperHeight = record.height;
    sheet.marginLeft = label.left;
    sheet.marginTop = label.top;
    sheet.marginRight = label.right;
    sheet.marginBottom = label.bottom;
    sheet.columns = label.columns;
    sheet.rows = label.rows;
    sheet.innerLeft = label.innerLeft;
    sheet.innerTop = label.innerTop;
    sheet.innerRight = label.innerRight;
    sheet.innerBottom = label.innerBottom;
    const SIZE size = LabelSize(sheet);
    *widthMm = size.cx;
    *heightMm = size.cy;
    return;
  }
  *widthMm = record.width;
  *heightMm = record.height;
  if (IsMultiCardPostcard()) {
    *widthMm /= 2;
    *heightMm /= 2;
  }
}

int GetTemplateIndex() {
  int category = 0, paper = 0;
  GetCurrentCategoryPaper(&category, &paper);
  if (category == 1 && paper == 11) return 131;
  if (category == 1 && paper == 12) return 133;
  PaperRecord record{};
  if (!GetPaperById(category, paper, &record)) return -1;
  return record.frontTemplate;
}
