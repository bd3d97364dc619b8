// What a paper's name decides for printing (forms a sheet, binder holes, printing offset, the
// printer's paper code), and the refill forms found in the built-in paper table.
#include <gtest/gtest.h>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "testsupport/new_data_file.h"
#include "util/print/paper_forms.h"

namespace {

struct NameCase {
  const char* name;
  bool notebook;
  bool anyLabelSheet;
  int forms;
  bool bound;
  short paperSize;  // 0: none
};

TEST(PaperNames, TheNameDecidesFormsHolesOffsetAndPrinterPaper) {
  const NameCase cases[] = {
      {"A4", false, false, 1, false, 9},
      {"B5", false, false, 1, false, 13},  // B5 is itself, never B4
      {"B4", false, false, 1, false, 12},
      {"A3", false, false, 1, false, 8},
      {"ｼｽﾃﾑ手帳", true, false, 1, true, 0},
      {"ｼｽﾃﾑ手帳(ｽﾘﾑ)", true, false, 1, true, 0},
      {"ｼｽﾃﾑ手帳(ﾎﾟｹｯﾄ)", true, false, 1, true, 0},
      {"ｼｽﾃﾑ手帳(AVERY L7901)", true, true, 3, false, 9},
      {"ｼｽﾃﾑ手帳(AVERY L7902)", true, true, 2, false, 9},
      {"ｼｽﾃﾑ手帳(AVERY L7901) 2枚目", true, true, 3, false, 9},  // a prefix is enough
      {"はがき", false, false, 1, false, 0},
      {"", false, false, 1, false, 0},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsSystemNotebookForm(c.name), c.notebook);
    EXPECT_EQ(IsLabelSheetForm(c.name, 0), c.anyLabelSheet);
    EXPECT_EQ(FormsPerSheet(c.name), c.forms);
    EXPECT_EQ(IsBoundRefillForm(c.name), c.bound);
    const PrinterPaper* printer = FindPrinterPaper(c.name);
    EXPECT_EQ(printer != nullptr ? printer->paperSize : 0, c.paperSize);
  }
  EXPECT_TRUE(IsLabelSheetForm("ｼｽﾃﾑ手帳(AVERY L7901)", 1));
  EXPECT_FALSE(IsLabelSheetForm("ｼｽﾃﾑ手帳(AVERY L7901)", 2));
  EXPECT_TRUE(IsLabelSheetForm("ｼｽﾃﾑ手帳(AVERY L7902)", 2));
  EXPECT_FALSE(IsLabelSheetForm("A4", 3));
  EXPECT_STREQ(FindPrinterPaper("A5")->formName, "A5 148×210 mm");
  EXPECT_EQ(FormName(5), nullptr);
}

class PaperTableTest : public NewDataFileTest {};

TEST_F(PaperTableTest, TheBuiltInTableHoldsTheRefillFormsButNotTheLabelSheets) {
  auto* prefs = static_cast<AppPrefs*>(GetAppPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  ASSERT_EQ(int(prefs->paperCount), 8);
  EXPECT_EQ(FindFormIndex(prefs, kNotebookForm), 5);  // the first name it begins
  EXPECT_EQ(FindFormIndex(prefs, kSlimForm), 6);
  EXPECT_EQ(FindFormIndex(prefs, kPocketForm), 7);
  EXPECT_EQ(FindFormIndex(prefs, kL7901Form), -1);
  EXPECT_EQ(FindFormIndex(prefs, kL7902Form), -1);
  EXPECT_EQ(FindFormIndex(nullptr, kNotebookForm), -1);

  PrintPaperEntry paper{};
  ASSERT_TRUE(FindPaper(prefs, "ｼｽﾃﾑ手帳", &paper));
  const int expected[6] = {95, 171, 10, 15, 10, 10};  // width, height, left, top, right, bottom
  const int found[6] = {paper.width, paper.height, paper.margins[0], paper.margins[1], paper.margins[2],
                        paper.margins[3]};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(found[i], expected[i]) << i;
  EXPECT_FALSE(FindPaper(prefs, "ｼｽﾃﾑ", &paper));  // exact names only

  // A count larger than the block is read no further than the block goes.
  prefs->paperCount = 200;
  EXPECT_EQ(FindFormIndex(prefs, kL7901Form), -1);
  EXPECT_EQ(FindFormIndex(prefs, kPocketForm), 7);
  prefs->paperCount = 8;
}

}  // namespace
