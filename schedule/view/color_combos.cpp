/*
 * Fills the combo when the control is subclassed, collecting the colours from the three category
 * tables of the preferences and then adding the basic ones. Without preferences only the basic
 * colours appear.
 */
#include "schedule/view/color_combos.h"

#include <algorithm>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"
#include "schedule/records/record_util.h"

namespace {

bool IsBasic(COLORREF colour) {
  return std::find(std::begin(kBasicColours), std::end(kBasicColours), colour) != std::end(kBasicColours);
}

}  // namespace

void CCategoryColorCombo::PreSubclassWindow() {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  std::vector<COLORREF> used;
  if (prefs != nullptr) {
    // Copied out of the packed record before use.
    const std::pair<HGLOBAL, uint16_t> tables[] = {
        {HGLOBAL(prefs->scheduleCategories), uint16_t(prefs->scheduleCategoryCount)},
        {HGLOBAL(prefs->periodCategories), uint16_t(prefs->periodCategoryCount)},
        {HGLOBAL(prefs->todoCategories), uint16_t(prefs->todoCategoryCount)}};
    for (const auto& [table, count] : tables) {
      LockedBlock block(table);
      const auto* entries = static_cast<const CategoryEntry*>(block.data());
      // A null block gives no entries, and a count larger than the block can hold is cut to what
      // fits.
      const size_t n = entries != nullptr ? std::min<size_t>(count, block.size() / sizeof(CategoryEntry)) : 0;
      for (size_t i = 0; i < n; ++i) {
        COLORREF colour = entries[i].colour;
        // Basic colours are left out here because they are added below; the search in `used` drops
        // repeats within a table and between tables.
        if (!IsBasic(colour) && std::find(used.begin(), used.end(), colour) == used.end()) used.push_back(colour);
      }
    }
  }
  for (COLORREF colour : used) AddColourLine(-1, colour);
  for (COLORREF colour : kBasicColours) AddColourLine(-1, colour);
  FitSelectionField();
}

void CCategoryColorCombo::AddColor(COLORREF colour) {
  // A negative result means that no line has the colour, so adding the same colour twice makes one
  // line.
  if (FindColor(colour) < 0) AddColourLine(0, colour);
}
