/*
 * Maps a category number from 1 to 13 to its name and to a zero-ended list of bitmap ids. The
 * lists are expanded from runs of ids on first use, and callers receive a pointer into them.
 */
#include "schedule/view/stamp_pictures.h"

namespace {

// Ids from first to last, then the listed ones.
std::vector<int> Range(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> ids;
  for (auto [first, last] : runs)
    for (int id = first; id <= last; ++id) ids.push_back(id);
  // Callers get a bare pointer without a length, so this zero is their only sign of the end.
  ids.push_back(0);
  return ids;
}

// Built once and not changed afterwards, which keeps the pointers given out by StampBitmapList
// valid.
const std::vector<std::vector<int>>& Lists() {
  // Runs keep the order written: the fifth list has 236 before 235.
  static const std::vector<std::vector<int>> lists = {
      Range({{179, 195}}),
      Range({{139, 150}, {196, 207}}),
      Range({{208, 219}}),
      Range({{152, 170}, {220, 223}}),
      Range({{224, 234}, {236, 236}, {235, 235}, {237, 243}}),
      Range({{244, 250}}),
      Range({{251, 258}}),
      Range({{259, 275}}),
      Range({{276, 293}}),
      Range({{294, 302}}),
      Range({{303, 311}}),
      Range({{312, 359}}),
      Range({{360, 368}}),
  };
  return lists;
}

const char* const kCategoryNames[kStampCategoryCount] = {"天気", "干支", "星座", "行事", "場所", "乗物", "仕事",
                                                         "趣味", "ｽﾎﾟｰﾂ&ﾚｼﾞｬｰ", "家族", "動物", "記号", "その他"};

}  // namespace

const int* StampBitmapList(int category) {
  if (category < 1 || category > kStampCategoryCount) return nullptr;
  return Lists()[size_t(category - 1)].data();
}

const char* StampCategoryName(int category) {
  return category >= 1 && category <= kStampCategoryCount ? kCategoryNames[category - 1] : "";
}
