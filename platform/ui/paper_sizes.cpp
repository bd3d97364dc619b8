#include "platform/ui/paper_sizes.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/base/text_encoding.h"

namespace {

struct Row {
  short code, width, length;
  const char* utf8Name;  // this file's literals are UTF-8; form names travel in code page 932
};

constexpr Row kRows[] = {
    {DMPAPER_LETTER, 2159, 2794, "レター"},
    {DMPAPER_A3, 2970, 4200, "A3"},
    {DMPAPER_A4, 2100, 2970, "A4"},
    {DMPAPER_A5, 1480, 2100, "A5"},
    {DMPAPER_B4, 2570, 3640, "B4 (JIS)"},
    {DMPAPER_B5, 1820, 2570, "B5 (JIS)"},
    {DMPAPER_JAPANESE_POSTCARD, 1000, 1480, "はがき"},
    {DMPAPER_DBL_JAPANESE_POSTCARD, 2000, 1480, "往復はがき"},
    {DMPAPER_JENV_KAKU2, 2400, 3320, "角形2号"},
    {DMPAPER_JENV_CHOU3, 1200, 2350, "長形3号"},
    {DMPAPER_JENV_CHOU4, 900, 2050, "長形4号"},
};

const std::vector<PaperSize>& Table() {
  static std::deque<std::string> names;
  static const std::vector<PaperSize> papers = [] {
    std::vector<PaperSize> list;
    for (const Row& row : kRows) {
      list.push_back({row.code, row.width, row.length, names.emplace_back(Utf8ToCp932(row.utf8Name)).c_str()});
    }
    return list;
  }();
  return papers;
}

}  // namespace

const PaperSize* PaperSizes(int* count) {
  *count = int(Table().size());
  return Table().data();
}

const PaperSize* FindPaperSize(short code) {
  for (const PaperSize& paper : Table()) {
    if (paper.code == code) return &paper;
  }
  return nullptr;
}

const PaperSize* FindPaperSizeByName(const char* name) {
  if (name == nullptr) return nullptr;
  for (const PaperSize& paper : Table()) {
    if (std::strcmp(paper.formName, name) == 0) return &paper;
  }
  return nullptr;
}
