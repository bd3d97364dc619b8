#include "addressprint/units/label_size.h"

#include <algorithm>

namespace {

int Share(int length, int marginA, int marginB, int count, int innerA, int innerB) {
  if (count <= 0) return 0;
  return std::max(0, (length - marginA - marginB) / count - innerA - innerB);
}

}  // namespace

SIZE LabelSize(const LabelSheetSize& s) {
  return {Share(s.paperWidth, s.marginLeft, s.marginRight, s.columns, s.innerLeft, s.innerRight),
          Share(s.paperHeight, s.marginTop, s.marginBottom, s.rows, s.innerTop, s.innerBottom)};
}
