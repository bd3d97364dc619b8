#include "addressprint/papers/paper_catalogue.h"

#include <algorithm>
#include <cstring>

#include "addressprint/forms/form_context.h"
#include "addressprint/report/message_owner.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/base/message_box.h"
#include "platform/ui/paper_sizes.h"
#include "util/records/sender_records.h"
#include "util/records/field_text.h"

namespace {

PaperRecord g_currentPaper{};

AppPrefs* App() { return static_cast<AppPrefs*>(GetAppPrefsPtr()); }
DataPrefs* Data() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

void Warn(const char* text) {
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(MessageOwner(), text, "エラー", MB_OK | MB_ICONEXCLAMATION);
}

// Finds the paper of the ids; `found` gets a copy. 0 found, 1 no categories, 2 unlockable,
// 3 not there.
int FindPaper(int categoryId, int paperId, PaperRecord* found) {
  AppPrefs* app = App();
  if (app == nullptr || app->categories == 0) return 1;
  LockedBlock<PaperCategoryEntry> categories(app->categories, app->categoryCount);
  if (categories.begin() == nullptr) return 2;
  for (const PaperCategoryEntry& category : categories) {
    if (category.id != categoryId) continue;
    LockedBlock<PaperRecord> papers(category.papers, category.paperCount);
    for (const PaperRecord& paper : papers) {
      if (paper.id != paperId) continue;
      *found = paper;
      return 0;
    }
    return 3;
  }
  return 3;
}

}  // namespace

void FreeCurrentPaper() {
  if (g_currentPaper.forms != 0) GlobalFree(g_currentPaper.forms);
  g_currentPaper = PaperRecord{};
}

PaperRecord* RefreshCurrentPaper() {
  FreeCurrentPaper();
  if (App() == nullptr) {
    Warn("アプリケーション情報がありません。");
    return nullptr;
  }
  int category = 0, paper = 0;
  GetCurrentCategoryPaper(&category, &paper);
  PaperRecord found{};
  switch (FindPaper(category, paper, &found)) {
    case 1:
      Warn("用紙情報がありません。");
      return nullptr;
    case 2:
      Warn("用紙情報がありません。（ロックエラー）");
      return nullptr;
    case 3:
      Warn("用紙情報が存在しませんでした。");
      return nullptr;
    default:
      break;
  }
  g_currentPaper = found;
  g_currentPaper.forms = 0;
  LockedBlock<FormIndexEntry> forms(found.forms, found.formCount);
  g_currentPaper.formCount = uint16_t(forms.size());
  if (forms.size() == 0) return &g_currentPaper;
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, forms.size() * sizeof(FormIndexEntry));
  void* bytes = copy != 0 ? GlobalLock(copy) : nullptr;
  if (bytes == nullptr) {
    if (copy != 0) GlobalFree(copy);
    g_currentPaper.formCount = 0;
    Warn("メモリ不足のため、用紙情報を取得できません。");
    return &g_currentPaper;
  }
  std::memcpy(bytes, forms.begin(), forms.size() * sizeof(FormIndexEntry));
  GlobalUnlock(copy);
  g_currentPaper.forms = copy;
  return &g_currentPaper;
}

void GetCurrentCategoryPaper(int* category, int* paper) {
  // A form edited away from the selection (the wizard's, a form page's) is shown on its own paper.
  if (const FormContext& wizard = FormContextAt(kWizardFormContext); WizardFormActive() && wizard.category >= 1) {
    *category = wizard.category;
    *paper = wizard.paper;
    return;
  }
  const DataPrefs* prefs = Data();
  *category = prefs != nullptr ? prefs->printSelection.category : 0;
  *paper = prefs != nullptr ? prefs->printSelection.paper : 0;
}

bool IsMultiCardPostcard() {
  int category = 0, paper = 0;
  GetCurrentCategoryPaper(&category, &paper);
  return category == 1 && paper > 10;
}

int GetPaperInfo(int category, int paper, PaperRecord* out) {
  AppPrefs* app = App();
  if (app == nullptr || category < 0 || paper < 0) return -1;
  LockedBlock<PaperCategoryEntry> categories(app->categories, app->categoryCount);
  if (size_t(category) >= categories.size()) return -1;
  LockedBlock<PaperRecord> papers(categories[size_t(category)].papers, categories[size_t(category)].paperCount);
  if (size_t(paper) >= papers.size()) return -1;
  *out = papers[size_t(paper)];
  return 0;
}

int GetPaperCount(int category) {
  AppPrefs* app = App();
  if (app == nullptr || category < 0) return -1;
  LockedBlock<PaperCategoryEntry> categories(app->categories, app->categoryCount);
  if (size_t(category) >= categories.size()) return -1;
  LockedBlock<PaperRecord> papers(categories[size_t(category)].papers, categories[size_t(category)].paperCount);
  return int(papers.size());
}

bool GetPaperById(int categoryId, int paperId, PaperRecord* out) { return FindPaper(categoryId, paperId, out) == 0; }

int GetPaperOrientation(int categoryId, int paperId) {
  PaperRecord paper{};
  return FindPaper(categoryId, paperId, &paper) == 0 ? paper.orientation : 0;
}

void GetDefaultSender(SenderRecord* out) {
  const DataPrefs* prefs = Data();
  if (prefs == nullptr) {
    *out = SenderRecord{};
    return;
  }
  *out = prefs->senders[DefaultSenderIndex(*prefs)];
}

void CopySelectionChoices(const PrintSelection& s, PrintJobRecord* job) {
  job->category = int16_t(s.category);
  job->paper = int16_t(s.paper);
  job->form = int16_t(s.form);
  job->kanjiNumerals = s.kanjiNumerals;
  job->hyphenToNo = s.hyphenToNo;
  job->autoLineBreak = s.autoLineBreak;
  job->widthConversion = s.widthConversion;
  job->startColumn = s.labelColumn;
  job->startRow = s.labelRow;
  job->sortOrder = s.sortOrder;
  job->breakAtInitial = s.breakAtInitial;
  job->printIndex = s.printIndex;
  job->scope = s.scope;
  job->confirmEachPage = s.confirmPages;
}

void TakePaperIntoJob(const PaperRecord& paper, PrintJobRecord* job) {
  CopyField(job->paperName, sizeof job->paperName, paper.name);
  job->paperWidth = paper.width;
  job->paperHeight = paper.height;
  job->offsetX = paper.value1;
  job->offsetY = paper.value2;
  job->orientation = paper.orientation;
}

void TakeFormIntoJob(const FormIndexEntry& form, PrintJobRecord* job) {
  job->form = int16_t(form.id);
  CopyField(job->formName, sizeof job->formName, form.name);
  CopyField(job->formFile, sizeof job->formFile, form.fileName);
}

bool FillJobFromPrefs(PrintJobRecord* job) {
  const DataPrefs* prefs = Data();
  if (prefs == nullptr) return false;
  const PrintSelection& s = prefs->printSelection;
  CopySelectionChoices(s, job);
  // A form edited away from the selection is drawn with its editor's switches.
  if (const LayoutSwitches* own = WizardSwitches()) {
    job->kanjiNumerals = own->kanjiNumerals;
    job->hyphenToNo = own->hyphenToNo;
    job->autoLineBreak = own->autoLineBreak;
    job->widthConversion = own->fullToHalf == 1 ? 1 : own->halfToFull == 1 ? 2 : 0;
  }
  job->testPrint = s.testPrint;
  // The copies are one 16-bit count; the word after them is the selection's own.
  job->copies = std::clamp<int>(s.copies, 1, 99);
  PaperRecord paper{};
  if (FindPaper(s.category, s.paper, &paper) != 0) return false;
  TakePaperIntoJob(paper, job);
  LockedBlock<FormIndexEntry> forms(paper.forms, paper.formCount);
  for (const FormIndexEntry& form : forms) {
    if (form.id != s.form) continue;
    TakeFormIntoJob(form, job);
    return true;
  }
  job->formName[0] = job->formFile[0] = '\0';
  return false;
}

namespace {

// The system-notebook pages of one page a sheet: lists 9 to 11, check lists drawn as refills
// from 9 on, refills 1 to 3. They print on a page of the paper's own size, as the cards do; the
// organiser sheets that carry several of them stay on A4.
bool IsNotebookPage(int category, int paper) {
  return ((category == 5 || category == 6) && paper >= 9 && paper <= 11) || (category == 7 && paper >= 1 && paper <= 3);
}

// The longest side in mm whose tenths a DEVMODE size holds.
constexpr int kLongestPaperMm = 3276;

}  // namespace

bool PrintsOnItsOwnPage(int category, int paper, int paperWidthMm, int paperHeightMm) {
  const bool card = category == 1 || category == 2 || category == 4;
  return (card || IsNotebookPage(category, paper)) && paperWidthMm > 0 && paperHeightMm > 0 &&
         paperWidthMm <= kLongestPaperMm && paperHeightMm <= kLongestPaperMm;
}

void ApplyPaperToDevMode(int category, int paper, int paperWidthMm, int paperHeightMm, DEVMODEA* devMode) {
  const bool card = category == 1 || category == 2 || category == 4;
  const bool ownSize = PrintsOnItsOwnPage(category, paper, paperWidthMm, paperHeightMm);
  short code = 0;
  switch (ownSize ? 0 : category) {
    case 3:
      code = (paper == 7 || paper == 8) ? DMPAPER_B5 : DMPAPER_A4;
      break;
    case 5:
    case 6:
      code = (paper == 3 || paper == 4)   ? DMPAPER_A5
             : (paper == 5 || paper == 6) ? DMPAPER_B4
             : (paper == 7 || paper == 8) ? DMPAPER_B5
                                          : DMPAPER_A4;
      break;
    case 7:
      code = DMPAPER_A4;
      break;
    default:
      break;
  }
  if (ownSize) {
    // The card or notebook page itself, upright; the orientation below turns it.
    devMode->dmPaperSize = DMPAPER_USER;
    devMode->dmPaperWidth = short(std::min(paperWidthMm, paperHeightMm) * 10);
    devMode->dmPaperLength = short(std::max(paperWidthMm, paperHeightMm) * 10);
    devMode->dmFormName[0] = 0;
    devMode->dmFields |= DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
  } else if (code != 0) {
    const PaperSize* size = FindPaperSize(code);
    devMode->dmPaperSize = code;
    devMode->dmFields |= DM_PAPERSIZE | DM_FORMNAME;
    if (size != nullptr) {
      std::strncpy(reinterpret_cast<char*>(devMode->dmFormName), size->formName, CCHFORMNAME - 1);
      devMode->dmFormName[CCHFORMNAME - 1] = 0;
    }
  }
  const bool landscape = (category == 1 && paper == 12) || (category == 2 && paper % 2 == 0) ||
                         (category == 3 && paper == 4) || category == 4 || (category == 5 && paper % 2 == 0 && paper <= 8) ||
                         (ownSize && paperWidthMm > paperHeightMm);
  if (landscape) {
    devMode->dmOrientation = DMORIENT_LANDSCAPE;
    devMode->dmFields |= DM_ORIENTATION;
  } else if (ownSize || card) {
    devMode->dmOrientation = DMORIENT_PORTRAIT;
    devMode->dmFields |= DM_ORIENTATION;
  }
}
