#include "network/vrnnetdl/grp_color_combo.h"

namespace {

// The names of the basic colours, in their order, and the standard colour that follows them.
const char* const kBasicColourNames[kBasicColourCount] = {"青",   "緑", "黄色",     "赤",       "ﾋﾟﾝｸ",
                                                          "水色", "茶", "濃い緑",   "紺",       "濃い黄色",
                                                          "紫",   "濃い水色", "薄いｸﾞﾚｲ", "濃いｸﾞﾚｲ", "黒"};
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr char kWhiteName[] = "白";
constexpr char kCustomName[] = "新規";

}  // namespace

void CGrpColorCombo::AddStandardColors() {
  for (int i = 0; i < kBasicColourCount; ++i) AddColourLine(-1, kBasicColours[i], kBasicColourNames[i]);
  AddColourLine(-1, kWhite, kWhiteName);
}

void CGrpColorCombo::PreSubclassWindow() {
  AddStandardColors();
  // The group dialogs' colour field has only the room of its dialog font below it.
  FitSelectionField(true);
}

void CGrpColorCombo::SelectColor(COLORREF colour) {
  if (FindColor(colour) < 0) SetCustomColor(colour);
  CColorCombo::SelectColor(colour);
}

void CGrpColorCombo::SetCustomColor(COLORREF colour) {
  ResetContent();
  AddColourLine(-1, colour, kCustomName);
  AddStandardColors();
}

COLORREF CGrpColorCombo::CurrentColor() const {
  const int line = GetCurSel();
  return line >= 0 ? COLORREF(GetItemData(line)) : Color();
}
