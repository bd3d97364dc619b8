// The built-in forms: every paper of postcards, envelopes and courier slips has the forms its
// index names, each within the paper and within the paper's preset count, the recipient's code
// on the cells of the paper's design; every label sheet has its label forms, their items inside
// one label of the sheet; the files written at build time are what the program loads when the
// user has no form of their own.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "addressprint/forms/form_folders.h"
#include "addressprint/forms/form_store.h"
#include "addressprint/units/label_size.h"
#include "data/settings/app_prefs.h"
#include "data/settings/app_prefs_defaults.h"
#include "platform/base/locked_block.h"
#include "testsupport/scratch_folder.h"
#include "tools/forms/builtin_forms.h"
#include "tools/templates/paper_positions.h"

namespace {

std::pair<int, int> Key(int category, int paper) { return {category, paper}; }

TEST(BuiltInForms, EveryPaperHasItsIndexedFormsWithinItsPresetCount) {
  std::map<std::pair<int, int>, std::set<int>> forms;
  for (const BuiltInItemForm& form : BuiltInItemForms()) {
    EXPECT_TRUE(forms[Key(form.category, form.paper)].insert(form.form).second) << form.category << "/" << form.paper;
    EXPECT_LE(form.form, PresetFormCount(form.category, form.paper)) << form.category << "/" << form.paper;
    EXPECT_FALSE(form.items.items.empty()) << form.category << "/" << form.paper << "/" << form.form;
  }
  const std::set<int> postcard{1, 2, 3, 5, 6, 7};
  for (int paper = 1; paper <= 11; ++paper) EXPECT_EQ(forms[Key(1, paper)], postcard) << paper;
  EXPECT_EQ(forms[Key(1, 12)], (std::set<int>{1, 2, 3}));
  for (int paper = 1; paper <= 8; ++paper) EXPECT_EQ(forms[Key(2, paper)], (std::set<int>{1, 2, 3})) << paper;
  for (int paper = 9; paper <= 14; ++paper) EXPECT_EQ(forms[Key(2, paper)], (std::set<int>{1, 2})) << paper;
  for (int paper = 1; paper <= 3; ++paper) EXPECT_EQ(forms[Key(4, paper)], (std::set<int>{1, 2, 3})) << paper;
}

TEST(BuiltInForms, ThePresetCountsOfEachCategory) {
  struct Case {
    int category, paper, count;
  } cases[] = {{1, 1, 8},  {1, 11, 8}, {1, 12, 4}, {1, 13, 0}, {2, 8, 3}, {2, 9, 2}, {2, 14, 2}, {2, 15, 0},
               {3, 4, 2},  {3, 5, 1},  {4, 3, 3},  {5, 13, 3}, {6, 8, 1}, {7, 5, 1}, {7, 6, 0},  {0, 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(PresetFormCount(c.category, c.paper), c.count) << c.category << "/" << c.paper;
}

TEST(BuiltInForms, TheRecipientsCodeStartsOnTheFirstCellOfThePostcard) {
  for (const BuiltInItemForm& form : BuiltInItemForms()) {
    if (form.category != 1 || form.paper > 8) continue;
    for (const FormItem& item : form.items.items) {
      if (item.kind != 0) continue;
      EXPECT_EQ(item.left, kPostcardPositions.recipientCodeLeft) << form.paper << "/" << form.form;
      EXPECT_EQ(item.top + kRecipientCodeDrop, kPostcardPositions.recipientCodeTop) << form.paper << "/" << form.form;
    }
  }
}

TEST(BuiltInForms, AFormWhoseItemLostItsPlaceIsFound) {
  const BuiltInItemForm sound = BuiltInItemForms().front();
  ASSERT_EQ(sound.category, 1);
  ASSERT_EQ(sound.items.items.front().kind, 0);
  EXPECT_EQ(BuiltInFormFault(sound), "");
  struct Case {
    int top, right, bottom;
    const char* fault;
  } cases[] = {
      {0, 0, 0, "1/1/1 kind 0: no area"},  // only the left edge kept, as an optimiser once wrote it
      {104, 443, 200, "1/1/1 kind 0: no area"},
      {200, 920, 104, "1/1/1 kind 0: no area"},
      {24, 920, 120, "1/1/1 kind 0: off the code cells"},  // a cell height above the cells
      {104, 920, 300, "1/1/1 kind 0: off the code cells"},
  };
  for (const Case& c : cases) {
    BuiltInItemForm broken = sound;
    FormItem& code = broken.items.items.front();
    code.top = c.top;
    code.right = c.right;
    code.bottom = c.bottom;
    EXPECT_EQ(BuiltInFormFault(broken), c.fault) << c.top << " " << c.right << " " << c.bottom;
  }
}

TEST(BuiltInForms, TheProgramFoldersFormsAreTheSoundOnes) {
  // What a new user's forms are copied from: the files the build wrote, read as the program
  // reads them.
  for (const BuiltInItemForm& form : BuiltInItemForms()) {
    const std::string file = BuiltInFormFolder(form.category, form.paper) + "/" + FormFileName(form.category, form.paper, form.form);
    const std::string bytes = ReadWholeFile(file);
    EXPECT_EQ(bytes, ItemFormBytes(form.items)) << file;
    BuiltInItemForm read{form.category, form.paper, form.form, {}};
    ASSERT_TRUE(ParseItemForm(bytes, &read.items)) << file;
    EXPECT_EQ(BuiltInFormFault(read), "") << file;
  }
}

TEST(BuiltInForms, APersonsFormNamesTheCompanyOnlyThroughTheNameBlock) {
  constexpr int kNameWithJoint = 4, kCompanyOnly = 5, kName = 14;
  int companyForms = 0;
  for (const BuiltInItemForm& form : BuiltInItemForms()) {
    bool name = false, company = false;
    for (const FormItem& item : form.items.items) {
      name = name || item.kind == kNameWithJoint || item.kind == kName;
      company = company || item.kind == kCompanyOnly;
    }
    // The company item adds "御中", which a card to a person must not carry.
    EXPECT_FALSE(name && company) << form.category << "/" << form.paper << "/" << form.form;
    if (form.category == 1 && form.paper <= 8 && (form.form == 3 || form.form == 7)) {
      EXPECT_TRUE(company && !name) << form.paper << "/" << form.form;
      ++companyForms;
    }
  }
  EXPECT_EQ(companyForms, 16) << "the company forms of the eight single postcards";
}

// The papers of the data library's defaults: their sizes (0.1 mm) and the form numbers their
// index holds.
struct StoredPaper {
  int width = 0, height = 0;
  std::set<int> forms;
};
std::map<std::pair<int, int>, StoredPaper> StoredPapers() {
  HGLOBAL block = 0;
  uint16_t count = 0, highest = 0;
  EXPECT_EQ(BuildAdrsPaperCatalogue(&block, &count, &highest), 0u);
  std::map<std::pair<int, int>, StoredPaper> papers;
  {
    LockedBlock<PaperCategoryEntry> categories(block, count);
    for (const PaperCategoryEntry& category : categories) {
      LockedBlock<PaperRecord> records(category.papers, category.paperCount);
      for (const PaperRecord& paper : records) {
        StoredPaper& stored = papers[Key(category.id, paper.id)];
        stored.width = paper.width * 10;
        stored.height = paper.height * 10;
        LockedBlock<FormIndexEntry> forms(paper.forms, paper.formCount);
        for (const FormIndexEntry& form : forms) stored.forms.insert(form.id);
      }
    }
  }
  FreeAdrsPaperCatalogue(&block, &count);
  return papers;
}

TEST(BuiltInForms, EachFormIsInItsPapersIndexLiesOnThePaperAndReadsBack) {
  const auto papers = StoredPapers();
  ScratchFolder root;
  std::string fault;
  ASSERT_TRUE(WriteBuiltInForms(root.path(), &fault)) << fault;
  for (const BuiltInItemForm& form : BuiltInItemForms()) {
    const auto paper = papers.find(Key(form.category, form.paper));
    ASSERT_NE(paper, papers.end()) << form.category << "/" << form.paper;
    EXPECT_EQ(paper->second.forms.count(form.form), 1u) << form.category << "/" << form.paper << "/" << form.form;
    const std::string file =
        root.Path(FormFolderOf(form.category, form.paper) + "/" + FormFileName(form.category, form.paper, form.form));
    ItemForm read;
    ASSERT_TRUE(ParseItemForm(ReadWholeFile(file), &read)) << file;
    ASSERT_EQ(read.items.size(), form.items.items.size()) << file;
    // On four-postcard sheets the form is one card's, which each cell repeats.
    const bool cell = form.category == 1 && form.paper >= 11;
    const int width = cell ? (form.paper == 11 ? 1050 : 1500) : paper->second.width;
    const int height = cell ? (form.paper == 11 ? 1500 : 1050) : paper->second.height;
    for (const FormItem& item : read.items) {
      const int left = item.left, top = item.top, right = item.right, bottom = item.bottom;
      EXPECT_GE(left, 0) << file << " kind " << item.kind;
      EXPECT_GE(top, 0) << file << " kind " << item.kind;
      EXPECT_LT(left, right) << file << " kind " << item.kind;
      EXPECT_LT(top, bottom) << file << " kind " << item.kind;
      EXPECT_LE(right, width) << file << " kind " << item.kind;
      EXPECT_LE(bottom, height) << file << " kind " << item.kind;
    }
  }
}

TEST(BuiltInForms, EveryLabelSheetHasItsIndexedFormsWithTheirItemsInsideOneLabel) {
  const auto papers = StoredPapers();
  std::map<int, std::set<int>> forms;
  for (const BuiltInLabelForm& form : BuiltInLabelForms()) {
    const std::string where = "3/" + std::to_string(form.paper) + "/" + std::to_string(form.form);
    EXPECT_TRUE(forms[form.paper].insert(form.form).second) << where;
    EXPECT_LE(form.form, PresetFormCount(3, form.paper)) << where;
    EXPECT_EQ(BuiltInLabelFormFault(form), "") << where;
    const auto paper = papers.find(Key(3, form.paper));
    ASSERT_NE(paper, papers.end()) << where;
    EXPECT_EQ(paper->second.forms.count(form.form), 1u) << where;
    // The label as the printing shares the catalogue's paper among the sheet's labels.
    const LabelFormHeader& h = form.labels.header;
    const SIZE label = LabelSize({paper->second.width / 10, paper->second.height / 10, h.left, h.top, h.right, h.bottom,
                                  h.columns, h.rows, h.innerLeft, h.innerTop, h.innerRight, h.innerBottom});
    ASSERT_GT(label.cx, 0) << where;
    ASSERT_GT(label.cy, 0) << where;
    EXPECT_EQ(h.count, int(form.labels.form.items.size())) << where;
    ASSERT_EQ(form.labels.form.items.size(), 3u) << where;
    for (const FormItem& item : form.labels.form.items) {
      const int kind = item.kind, right = item.right, bottom = item.bottom, vertical = item.vertical;
      EXPECT_LE(right, label.cx * 10) << where << " kind " << kind;
      EXPECT_LE(bottom, label.cy * 10) << where << " kind " << kind;
      EXPECT_EQ(vertical, 0) << where << " kind " << kind;
    }
    // The recipient's code, address and name, or the sender's.
    const std::set<int> kinds{form.labels.form.items[0].kind, form.labels.form.items[1].kind, form.labels.form.items[2].kind};
    EXPECT_EQ(kinds, form.form == 1 ? (std::set<int>{1, 3, 4}) : (std::set<int>{8, 10, 11})) << where;
  }
  for (int paper = 1; paper <= 4; ++paper) EXPECT_EQ(forms[paper], (std::set<int>{1, 2})) << paper;
  for (int paper = 5; paper <= 8; ++paper) EXPECT_EQ(forms[paper], (std::set<int>{1})) << paper;
  // The sheets' grids: twelve, ten and twenty labels, and a new label form's on the user's own.
  std::map<int, std::pair<int, int>> grids;
  for (const BuiltInLabelForm& form : BuiltInLabelForms()) grids[form.paper] = {form.labels.header.columns, form.labels.header.rows};
  EXPECT_EQ(grids[1], std::make_pair(2, 6));
  EXPECT_EQ(grids[2], std::make_pair(2, 5));
  EXPECT_EQ(grids[3], std::make_pair(2, 6));
  EXPECT_EQ(grids[4], std::make_pair(4, 5));
  for (int paper = 5; paper <= 8; ++paper)
    EXPECT_EQ(grids[paper], std::make_pair(DefaultLabelForm().header.columns, DefaultLabelForm().header.rows)) << paper;
}

TEST(BuiltInForms, ALabelFormThatLeavesItsLabelIsFound) {
  const BuiltInLabelForm sound = BuiltInLabelForms().front();
  ASSERT_EQ(sound.paper, 1);
  ASSERT_EQ(BuiltInLabelFormFault(sound), "");
  struct Case {
    int rows;    // of the sheet
    int right;   // of the first item
    int bottom;  // of the first item
    const char* fault;
  } cases[] = {
      {6, 800, 79, ""},                          // the label's whole width: 86 mm less 2 x 3 mm
      {6, 801, 79, "3/1/1 kind 1: past the label"},
      {6, 300, 361, "3/1/1 kind 1: past the label"},  // 42 mm less 2 x 3 mm high
      {6, 0, 79, "3/1/1 kind 1: no area"},
      {50, 300, 79, "3/1/1: no label on the sheet"},  // 50 rows of 5 mm leave nothing inside
  };
  for (const Case& c : cases) {
    BuiltInLabelForm broken = sound;
    broken.labels.header.rows = c.rows;
    FormItem& code = broken.labels.form.items.front();
    code.right = c.right;
    code.bottom = c.bottom;
    EXPECT_EQ(BuiltInLabelFormFault(broken), c.fault) << c.rows << " " << c.right << " " << c.bottom;
  }
}

TEST(BuiltInForms, TheProgramFoldersLabelFormsAreTheSoundOnes) {
  for (const BuiltInLabelForm& form : BuiltInLabelForms()) {
    const std::string file = BuiltInFormFolder(3, form.paper) + "/" + FormFileName(3, form.paper, form.form);
    const std::string bytes = ReadWholeFile(file);
    EXPECT_EQ(bytes, LabelFormBytes(form.labels)) << file;
    BuiltInLabelForm read{form.paper, form.form, {}};
    ASSERT_TRUE(ParseLabelForm(bytes, &read.labels)) << file;
    EXPECT_EQ(BuiltInLabelFormFault(read), "") << file;
  }
}

}  // namespace
