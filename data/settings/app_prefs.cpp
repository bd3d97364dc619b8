#include "data/settings/app_prefs.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/settings/app_prefs_defaults.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_blocks.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/program_names.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/modules.h"

namespace {

struct BuiltInFunction {
  const char* caption;
  const char* file;
  uint16_t type;
};
const BuiltInFunction kFunctions[] = {
    {"ｽｹｼﾞｭｰﾙ", "VRN.DLL", 1},
    {"To-Do", "VRN.DLL", 2},
    {"住所録", "VRNADRS.DLL", 3},
    {"ﾒﾓ帳", "VRNMEMO.DLL", 4},
};

// The eras with their first days and initials.
const EraEntry kEras[] = {
    {1868, 9, 8, "明治", 'M'}, {1912, 7, 30, "大正", 'T'}, {1926, 12, 25, "昭和", 'S'},
    {1989, 1, 8, "平成", 'H'}, {2019, 5, 1, "令和", 'R'},
};

constexpr int16_t kMonday = 2;

HolidayRuleEntry Fixed(const char* name, int month, int day, int substitute, const char* sound,
                       int firstYear = 0) {
  HolidayRuleEntry rule{};
  SetFixedText(rule.name, name);
  rule.dayOff = 1;
  rule.substitute = static_cast<int16_t>(substitute);
  rule.firstYear = static_cast<uint8_t>(firstYear);
  rule.month = static_cast<int16_t>(month);
  rule.day = static_cast<int16_t>(day);
  SetFixedText(rule.soundFile, sound);
  return rule;
}

HolidayRuleEntry Equinox(const char* name, int month, int equinox, const char* sound) {
  HolidayRuleEntry rule = Fixed(name, month, 0, 1, sound);
  rule.equinox = static_cast<int16_t>(equinox);
  return rule;
}

// An n-th Monday rule; `formerDay` is the fixed date the holiday had before `firstYear` (minus
// 2000; 0 for 2000).
HolidayRuleEntry NthMonday(const char* name, int month, int nth, int formerDay, const char* sound,
                           int firstYear = 0) {
  HolidayRuleEntry rule = Fixed(name, month, formerDay, 1, sound, firstYear);
  rule.ruleKind = 2;
  rule.nth = static_cast<int16_t>(nth);
  rule.weekday = kMonday;
  return rule;
}

// The national holidays as the law stands now, under the names the law gives them. Years
// before a rule's change are not expressible where a holiday moved or ended (the rule format
// has no last year); the Monday holidays keep their former dates up to their first Monday
// year (海の日 and 敬老の日 moved in 2003, the others in 2000).
std::vector<HolidayRuleEntry> BuiltInHolidays() {
  return {
      Fixed("元日", 1, 1, 1, "FGAN1.WAV"),
      NthMonday("成人の日", 1, 2, 15, "FSEI1.WAV"),
      Fixed("建国記念の日", 2, 11, 1, "FKEN1.WAV"),
      Fixed("天皇誕生日", 2, 23, 1, "FTENNO1.WAV", 20),
      Equinox("春分の日", 3, 1, "FSHUN1.WAV"),
      Fixed("昭和の日", 4, 29, 1, ""),
      Fixed("憲法記念日", 5, 3, 1, "FKENP1.WAV"),
      Fixed("みどりの日", 5, 4, 1, "FMIDO1.WAV"),
      Fixed("こどもの日", 5, 5, 1, "FKODO1.WAV"),
      NthMonday("海の日", 7, 3, 20, "FUMI1.WAV", 3),
      Fixed("山の日", 8, 11, 1, "", 16),
      NthMonday("敬老の日", 9, 3, 15, "FKEIR1.WAV", 3),
      Equinox("秋分の日", 9, 2, "FSHUU1.WAV"),
      NthMonday("スポーツの日", 10, 2, 10, "FTAIK1.WAV"),
      Fixed("文化の日", 11, 3, 1, "FBUNK1.WAV"),
      Fixed("勤労感謝の日", 11, 23, 1, "FKINRO1.WAV"),
  };
}

PrintPaperEntry Paper(const char* name, int width, int height, int top, int left, int bottom,
                      int right) {
  PrintPaperEntry paper{};
  SetFixedText(paper.name, name);
  paper.width = static_cast<int16_t>(width);
  paper.height = static_cast<int16_t>(height);
  paper.margins[0] = top;
  paper.margins[1] = left;
  paper.margins[2] = bottom;
  paper.margins[3] = right;
  return paper;
}

std::vector<PrintPaperEntry> BuiltInPapers() {
  return {
      Paper("A3", 297, 420, 10, 10, 10, 10),
      Paper("A4", 210, 297, 10, 10, 10, 10),
      Paper("A5", 148, 210, 10, 10, 10, 10),
      Paper("B4", 257, 364, 10, 10, 10, 10),
      Paper("B5", 182, 257, 10, 10, 10, 10),
      Paper("ｼｽﾃﾑ手帳", 95, 171, 10, 15, 10, 10),
      Paper("ｼｽﾃﾑ手帳(ｽﾘﾑ)", 80, 171, 10, 15, 10, 10),
      Paper("ｼｽﾃﾑ手帳(ﾎﾟｹｯﾄ)", 80, 126, 10, 10, 10, 10),
  };
}

struct BuiltInAnimationSet {
  const char* name;
  const char* folder;
  const char* closing;
  const char* startPrefix;  // null: every start-up file is `start`
  const char* start;
};
const BuiltInAnimationSet kAnimationSets[4] = {
    {"ﾉｰﾏﾙ1", "Normal1", "NEND01.AVI", nullptr, "NSTART01.AVI"},
    {"ﾉｰﾏﾙ2", "Normal2", "MEND01.AVI", nullptr, "MSTART01.AVI"},
    {"ﾎﾋﾞｰ1", "Hobby1", "BSTART01.AVI", "BSTART", nullptr},
    {"ﾎﾋﾞｰ2", "Hobby2", "FSTART01.AVI", "FSTART", nullptr},
};

const char* const kVoiceFiles[8] = {"FASA1.WAV",   "FHIRU1.WAV",   "FYORU1.WAV",  "FSUSER1.WAV",
                                    "FSOMIS1.WAV", "FSGANTA1.WAV", "FSXMAS1.WAV", "FE0001.WAV"};

// ---- the address-printing catalogue ----

struct BuiltInPaper {
  int id;
  const char* name;
  int width, height, front, second, orientation;
};
struct BuiltInForm {
  int id;
  const char* name;
};
struct FormGroup {
  int firstPaper, lastPaper;
  std::vector<BuiltInForm> forms;
  // Extra papers outside the range that carry the same forms.
  std::vector<int> morePapers;
};
struct BuiltInCategory {
  int id;
  const char* name;
  const char* prefix;
  std::vector<BuiltInPaper> papers;
  std::vector<FormGroup> formGroups;
};

std::vector<BuiltInPaper> ListPapers() {
  std::vector<BuiltInPaper> papers = {
      {1, "Ａ４(縦)", 210, 297, 0, 0, 1},
      {2, "Ａ４(横)", 297, 210, 0, 0, 2},
      {3, "Ａ５(縦)", 148, 210, 0, 0, 1},
      {4, "Ａ５(横)", 210, 148, 0, 0, 2},
      {5, "Ｂ４(縦)", 257, 364, 0, 0, 1},
      {6, "Ｂ４(横)", 364, 257, 0, 0, 2},
      {7, "Ｂ５(縦)", 182, 257, 0, 0, 1},
      {8, "Ｂ５(横)", 257, 182, 0, 0, 2},
      {9, "ｼｽﾃﾑ手帳", 95, 171, 0, 0, 1},
      {10, "ｼｽﾃﾑ手帳(ｽﾘﾑ)", 80, 171, 0, 0, 1},
      {11, "ｼｽﾃﾑ手帳(ﾎﾟｹｯﾄ)", 80, 126, 0, 0, 1},
      {12, "ｼｽﾃﾑ手帳(AVERY L7901)", 210, 297, 0, 0, 1},
      {13, "ｼｽﾃﾑ手帳(AVERY L7902)", 210, 297, 0, 0, 1},
  };
  return papers;
}

const std::vector<BuiltInCategory>& BuiltInCatalogue() {
  static const std::vector<BuiltInCategory> catalogue = [] {
    std::vector<BuiltInPaper> list = ListPapers();
    std::vector<BuiltInPaper> check(list.begin(), list.begin() + 8);
    std::vector<BuiltInPaper> book;
    for (int i = 8; i < 13; ++i) {
      BuiltInPaper paper = list[i];
      paper.id = i - 7;
      book.push_back(paper);
    }
    std::vector<BuiltInCategory> result = {
        {1,
         "はがき",
         "pst",
         {{1, "年賀はがき", 100, 148, 76, 120, 1},
          {2, "官製はがき", 100, 148, 75, 115, 1},
          {3, "絵はがき", 100, 148, 79, 105, 1},
          {4, "かもめーる", 100, 148, 74, 120, 1},
          {5, "さくらめーる", 100, 148, 78, 110, 1},
          {6, "エコーはがき", 100, 148, 70, 100, 1},
          {7, "ふるさとめーる", 100, 148, 71, 110, 1},
          {8, "はぁとめーる", 100, 148, 72, 110, 1},
          {9, "往復(往信)", 200, 148, 77, 125, 2},
          {10, "往復(返信)", 200, 148, 73, 125, 2},
          {11, "4面付き(縦)", 210, 300, 130, 130, 1},
          {12, "4面付き(横)", 300, 210, 132, 132, 2}},
         {{1,
           9,
           {{1, "縦書き 差出人あり"},
            {2, "縦書き 差出人なし"},
            {3, "縦書き 会社名+御中"},
            {5, "横書き 差出人あり"},
            {6, "横書き 差出人なし"},
            {7, "横書き 会社名+御中"}},
           {11}},
          {10,
           10,
           {{1, "縦書き 宛名あり"},
            {2, "縦書き 宛名なし"},
            {3, "縦書き 会社名"},
            {5, "横書き 宛名あり"},
            {6, "横書き 宛名なし"},
            {7, "横書き 会社名"}},
           {}},
          {12,
           12,
           {{1, "横書き 差出人あり"}, {2, "横書き 差出人なし"}, {3, "横書き 会社名+御中"}},
           {}}}},
        {2,
         "封筒",
         "fto",
         {{1, "封筒長４(縦)", 90, 205, 10, 15, 1},
          {2, "封筒長４(横)", 205, 90, 13, 18, 2},
          {3, "封筒長３(縦)", 120, 235, 0, 5, 1},
          {4, "封筒長３(横)", 235, 120, 3, 8, 2},
          {5, "封筒角３(縦)", 216, 277, 30, 35, 1},
          {6, "封筒角３(横)", 277, 216, 33, 38, 2},
          {7, "封筒角２(縦)", 240, 332, 20, 25, 1},
          {8, "封筒角２(横)", 332, 240, 23, 28, 2},
          {9, "封筒洋４(縦)", 105, 235, 140, 141, 1},
          {10, "封筒洋４(横)", 235, 105, 142, 143, 2},
          {11, "封筒洋２(縦)", 114, 162, 50, 55, 1},
          {12, "封筒洋２(横)", 162, 114, 53, 58, 2},
          {13, "封筒洋１(縦)", 120, 176, 40, 45, 1},
          {14, "封筒洋１(横)", 176, 120, 43, 48, 2}},
         {{1, 8, {{1, "表(宛名)"}, {2, "裏(差出人)"}, {3, "表2/3(宛名)"}}, {}},
          {9, 14, {{1, "表(宛名)"}, {2, "裏(差出人)"}}, {}}}},
        {3,
         "ﾀｯｸｼｰﾙ",
         "tck",
         {{1, "エーワン 28183", 210, 297, 90, 90, 1},
          {2, "エーワン 28382", 210, 297, 91, 91, 1},
          {3, "ヒサゴ GB861", 210, 297, 90, 90, 1},
          {4, "Ａ４ 20面 4x5", 297, 210, 92, 92, 2},
          {5, "ﾕｰｻﾞｰ定義1(A4)", 210, 297, 90, 90, 1},
          {6, "ﾕｰｻﾞｰ定義2(A4)", 210, 297, 90, 90, 1},
          {7, "ﾕｰｻﾞｰ定義3(B5)", 182, 257, 90, 90, 1},
          {8, "ﾕｰｻﾞｰ定義4(B5)", 182, 257, 90, 90, 1}},
         {{1, 4, {{1, "宛名"}, {2, "差出人"}}, {}}, {5, 8, {{1, "宛名"}}, {}}}},
        {4,
         "宅急便ﾌｫｰﾑ",
         "tky",
         {{1, "佐川急便", 201, 102, 151, 151, 1},
          {2, "ヤマト運輸", 175, 102, 152, 152, 1},
          {3, "日通", 188, 114, 153, 153, 1}},
         {{1, 3, {{1, "差出人あり"}, {2, "差出人なし"}, {3, "差出人のみ"}}, {}}}},
        {5, "一覧表", "lst", list, {{1, 13, {{1, "個人ﾘｽﾄ"}, {2, "会社ﾘｽﾄ"}, {3, "TELﾘｽﾄ"}}, {}}}},
        {6,
         "ﾁｪｯｸﾘｽﾄ",
         "chk",
         check,
         {{1,
           8,
           {{1, "ﾁｪｯｸﾘｽﾄ"}, {2, "ﾁｪｯｸﾘｽﾄ(基本情報)"}, {3, "ﾁｪｯｸﾘｽﾄ(発行履歴・慶弔記録情報)"}},
           {}}}},
        {7, "ｱﾄﾞﾚｽ帳", "adr", book, {{1, 5, {{1, "ｱﾄﾞﾚｽ帳"}}, {}}}},
    };
    return result;
  }();
  return catalogue;
}

const std::vector<BuiltInForm>* FormsOfPaper(const BuiltInCategory& category, int paperId) {
  for (const FormGroup& group : category.formGroups) {
    if (paperId >= group.firstPaper && paperId <= group.lastPaper) return &group.forms;
    for (int more : group.morePapers)
      if (more == paperId) return &group.forms;
  }
  return nullptr;
}

}  // namespace

uint16_t AdjustHighestFormId(const char* categoryName, int paperId, uint16_t highest) {
  if (strcmp(categoryName, "はがき") != 0 || paperId > 12) return highest;
  if (highest == 3) return 4;
  if (highest == 7) return 8;
  return highest;
}

int FreeAdrsPaperCatalogue(HGLOBAL* categories, uint16_t* count) {
  if (*categories != 0) {
    FreeAdrsPaperList(GlobalLock(*categories), *count);
    GlobalUnlock(*categories);
    FreeListBlock(*categories);
    *categories = 0;
  }
  *count = 0;
  return 1;
}

DWORD BuildAdrsPaperCatalogue(HGLOBAL* categories, uint16_t* count, uint16_t* highestId) {
  const std::vector<BuiltInCategory>& catalogue = BuiltInCatalogue();
  *categories = 0;
  *count = 0;
  *highestId = 0;
  HGLOBAL block = NewListBlock(nullptr, catalogue.size(), sizeof(PaperCategoryEntry));
  if (block == 0) return GetLastError() != 0 ? GetLastError() : ERROR_NOT_ENOUGH_MEMORY;
  auto* entries = static_cast<PaperCategoryEntry*>(GlobalLock(block));
  DWORD result = 0;
  uint16_t highest = 0;
  for (size_t c = 0; c < catalogue.size(); ++c) {
    const BuiltInCategory& source = catalogue[c];
    PaperCategoryEntry& category = entries[c];
    category.id = static_cast<uint16_t>(source.id);
    SetFixedText(category.name, source.name);
    if (category.id > highest) highest = category.id;
    std::vector<PaperRecord> papers(source.papers.size());
    for (size_t p = 0; p < source.papers.size(); ++p) {
      const BuiltInPaper& from = source.papers[p];
      PaperRecord& paper = papers[p];
      paper = PaperRecord{};
      paper.id = static_cast<uint16_t>(from.id);
      SetFixedText(paper.name, from.name);
      paper.width = from.width;
      paper.height = from.height;
      paper.frontTemplate = from.front;
      paper.secondTemplate = from.second;
      paper.orientation = from.orientation;
      const std::vector<BuiltInForm>* forms = FormsOfPaper(source, from.id);
      std::vector<FormIndexEntry> formEntries(forms != nullptr ? forms->size() : 0);
      uint16_t highestForm = 0;
      for (size_t f = 0; f < formEntries.size(); ++f) {
        FormIndexEntry& form = formEntries[f];
        form = FormIndexEntry{};
        form.id = static_cast<uint16_t>((*forms)[f].id);
        SetFixedText(form.name, (*forms)[f].name);
        snprintf(form.fileName, sizeof form.fileName, "%s%02d%03d", source.prefix, from.id,
                 form.id);
        if (form.id > highestForm) highestForm = form.id;
      }
      paper.forms = NewListBlock(formEntries.data(), formEntries.size(), sizeof(FormIndexEntry));
      if (paper.forms == 0 && !formEntries.empty()) {
        result = ERROR_NOT_ENOUGH_MEMORY;
        continue;
      }
      paper.formCount = static_cast<uint16_t>(formEntries.size());
      paper.highestFormId = AdjustHighestFormId(source.name, from.id, highestForm);
      if (paper.id > category.highestPaperId) category.highestPaperId = paper.id;
    }
    category.papers = NewListBlock(papers.data(), papers.size(), sizeof(PaperRecord));
    if (category.papers == 0) {
      for (const PaperRecord& paper : papers) FreeListBlock(paper.forms);
      result = ERROR_NOT_ENOUGH_MEMORY;
      continue;
    }
    category.paperCount = static_cast<uint16_t>(papers.size());
  }
  GlobalUnlock(block);
  uint16_t built = static_cast<uint16_t>(catalogue.size());
  if (result != 0) {
    FreeAdrsPaperCatalogue(&block, &built);
    return result;
  }
  *categories = block;
  *count = built;
  *highestId = highest;
  return 0;
}

int CheckAdrsPaperCatalogue(const AppPrefs* prefs) {
  if (LOWORD(prefs->version) != 4) return 1;
  const std::vector<BuiltInCategory>& catalogue = BuiltInCatalogue();
  if (prefs->categoryCount < catalogue.size() || prefs->categories == 0) return 0;
  auto* entries = static_cast<const PaperCategoryEntry*>(GlobalLock(prefs->categories));
  int keep = entries != nullptr ? 1 : 0;
  for (size_t c = 0; keep && c < catalogue.size(); ++c) {
    const PaperCategoryEntry& category = entries[c];
    if (category.paperCount < catalogue[c].papers.size() || category.papers == 0) {
      keep = 0;
      break;
    }
    auto* papers = static_cast<const PaperRecord*>(GlobalLock(category.papers));
    for (size_t p = 0; papers != nullptr && p < catalogue[c].papers.size(); ++p) {
      const std::vector<BuiltInForm>* forms = FormsOfPaper(catalogue[c], catalogue[c].papers[p].id);
      if (forms != nullptr && papers[p].formCount < forms->size()) keep = 0;
    }
    if (papers == nullptr) keep = 0;
    GlobalUnlock(category.papers);
  }
  GlobalUnlock(prefs->categories);
  return keep;
}

void SetBuiltInFolders(AppPrefs* prefs) {
  std::string folder = LibraryFolder();
  SetFixedText(prefs->soundFolder, (folder + "\\SOUND").c_str());
  SetFixedText(prefs->voiceFolder, (folder + "\\VOICE").c_str());
  SetFixedText(prefs->animationFolder, (folder + "\\ANIMA").c_str());
}

void SetBuiltInAnimationSets(AnimationSet sets[4]) {
  for (int s = 0; s < 4; ++s) {
    const BuiltInAnimationSet& from = kAnimationSets[s];
    AnimationSet& set = sets[s];
    set = AnimationSet{};
    SetFixedText(set.folder, from.folder);
    SetFixedText(set.files[0], from.closing);
    for (int f = 1; f < 10; ++f) {
      if (from.startPrefix == nullptr) {
        SetFixedText(set.files[f], from.start);
      } else {
        snprintf(set.files[f], sizeof set.files[f], "%s%02d.AVI", from.startPrefix, f + 1);
      }
    }
  }
}

const char* AnimationSetName(int set) { return kAnimationSets[set].name; }

const char* BuiltInVoiceFile(int slot) { return kVoiceFiles[slot]; }

std::vector<FunctionDefRecord> BuiltInFunctionList() {
  std::vector<FunctionDefRecord> list;
  for (const BuiltInFunction& from : kFunctions) {
    FunctionDefRecord entry{};
    SetFixedText(entry.caption, from.caption);
    SetFixedText(entry.fileName, from.file);
    entry.functionType = from.type;
    entry.kind = 1;
    list.push_back(entry);
  }
  return list;
}

std::vector<EraEntry> BuiltInEraList() { return {std::begin(kEras), std::end(kEras)}; }
std::vector<HolidayRuleEntry> BuiltInHolidayList() { return BuiltInHolidays(); }
std::vector<PrintPaperEntry> BuiltInPaperList() { return BuiltInPapers(); }

DWORD FillAppPrefsDefaults(AppPrefs* prefs, const char* productName, const char* registryPath) {
  memset(prefs, 0, sizeof *prefs);
  prefs->version = 4;
  for (int i = 0; i < 8; ++i) prefs->telType[i] = -1;
  prefs->fastSave = 1;
  SetBuiltInFolders(prefs);
  prefs->trashSound = 1;
  SetFixedText(prefs->trashSoundFile, "TRASH.WAV");
  prefs->trashAnimation = 1;
  prefs->defaultDivision = 1;
  for (int i = 0; i < 8; ++i) SetFixedText(prefs->soundNames[i], kVoiceFiles[i]);
  prefs->loadModulesAtStart = 1;
  prefs->sevenDigitPostal = 1;
  prefs->maximized = 1;
  prefs->weeklyHolidays = 0x41;
  prefs->substituteHoliday = 1;
  prefs->service = -1;
  SetFixedText(prefs->registryPath, registryPath);
  SetFixedText(prefs->productName, productName);
  prefs->protocol = -1;
  SetBuiltInAnimationSets(prefs->animationSets);

  std::vector<FunctionDefRecord> functions = BuiltInFunctionList();
  prefs->functions = NewListBlock(functions.data(), functions.size(), sizeof(FunctionDefRecord));
  if (prefs->functions != 0) prefs->functionCount = static_cast<uint16_t>(functions.size());
  prefs->eras = NewListBlock(kEras, std::size(kEras), sizeof(EraEntry));
  if (prefs->eras != 0) prefs->eraCount = static_cast<uint16_t>(std::size(kEras));
  std::vector<HolidayRuleEntry> holidays = BuiltInHolidays();
  prefs->holidays = NewListBlock(holidays.data(), holidays.size(), sizeof(HolidayRuleEntry));
  if (prefs->holidays != 0) prefs->holidayCount = static_cast<uint16_t>(holidays.size());
  std::vector<PrintPaperEntry> papers = BuiltInPapers();
  prefs->papers = NewListBlock(papers.data(), papers.size(), sizeof(PrintPaperEntry));
  if (prefs->papers != 0) prefs->paperCount = static_cast<uint16_t>(papers.size());

  HGLOBAL categories = 0;
  uint16_t count = 0;
  uint16_t highest = 0;
  DWORD result = BuildAdrsPaperCatalogue(&categories, &count, &highest);
  prefs->categories = categories;
  prefs->categoryCount = count;
  prefs->highestCategoryId = highest;
  if (result != 0) {
    FreeAppPrefsHandles(prefs);
    prefs->functionCount = prefs->eraCount = prefs->holidayCount = prefs->paperCount = 0;
  }
  return result;
}

DWORD BuildAppPrefsDefaults(AppPrefs* prefs) {
  char productName[64] = {};
  char iniName[64] = {};
  char key[256] = {};
  GetAppName(0, productName);
  GetIniFileKey(iniName, key);
  return FillAppPrefsDefaults(prefs, productName, key);
}
