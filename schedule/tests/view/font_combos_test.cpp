// The font choosers: the families of a context without raster fonts or vertical forms, the
// remembered face chosen again, the sizes of a scalable face or of raster sizes in order, and
// size texts read and written in twentieths of a point.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/window_snapshot.h"
#include "schedule/tests/view/view_test_support.h"
#include "util/combo/font_combos.h"

namespace {

// The combos are locals of the test bodies, while their windows are children of the host's frame.
// A combo is therefore gone before TearDown runs, and made_ keeps the handles so that windows
// still open are closed before the host goes.
class FontCombos : public testing::Test {
 protected:
  void SetUp() override { host_ = std::make_unique<RecordingViewHost>(420, 120); }
  void TearDown() override {
    // A window may already have gone with its combo, so IsWindow is asked first.
    for (HWND window : made_)
      if (IsWindow(window)) ::DestroyWindow(window);
    host_.reset();
  }
  // Returns void because ASSERT_TRUE can stand only in such a function. The id comes from the
  // number of windows made so far: 600 for the first, 601 for a second.
  void Make(CWnd* control, int x) {
    HWND window = CreateWindowExA(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_HASSTRINGS,
                                  x, 10, 190, 200, host_->frame.m_hWnd, HMENU(600 + made_.size()), 0, nullptr);
    ASSERT_TRUE(control->SubclassWindow(window));
    made_.push_back(window);
  }
  std::vector<std::string> Lines(CComboBox& combo) {
    std::vector<std::string> lines;
    for (int i = 0; i < combo.GetCount(); ++i) {
      CString text;
      combo.GetLBText(i, text);
      lines.push_back(Text(text));
    }
    return lines;
  }
  std::unique_ptr<RecordingViewHost> host_;
  std::vector<HWND> made_;
};

TEST_F(FontCombos, TheNameComboListsTheFamiliesAndChoosesTheRememberedOneAgain) {
  CFontNameCombo names;
  Make(&names, 10);
  CClientDC dc(&host_->frame);
  // The text left in the edit part plays the remembered face. It is lower case and not a full
  // family name, yet FillFonts must choose a line starting with "IPAG".
  names.SetWindowText("ipag");
  names.FillFonts(&dc);
  std::vector<std::string> lines = Lines(names);
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) EXPECT_NE(line[0], '@') << line;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "IPAGothic"), lines.end());
  ASSERT_GE(names.GetCurSel(), 0);
  CString chosen;
  names.GetLBText(names.GetCurSel(), chosen);
  EXPECT_EQ(Text(chosen).substr(0, 4), "IPAG");
  const FontEntry* entry = names.GetEntry(names.GetCurSel());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->fontType, 512);
  EXPECT_EQ(entry->charSet, SHIFTJIS_CHARSET);
  // Filling again keeps the choice.
  names.FillFonts(&dc);
  CString again;
  names.GetLBText(names.GetCurSel(), again);
  EXPECT_EQ(Text(again), Text(chosen));
}

TEST_F(FontCombos, AScalableFaceTakesTheStandardSizes) {
  CFontSizeCombo sizes;
  Make(&sizes, 210);
  CClientDC dc(&host_->frame);
  sizes.FillSizes(&dc, "IPAGothic");
  EXPECT_EQ(Lines(sizes), (std::vector<std::string>{"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26",
                                                    "28", "36", "48", "72"}));
  // An empty face name also has to clear the 16 lines of the call before.
  sizes.FillSizes(&dc, "");
  EXPECT_EQ(sizes.GetCount(), 0);
}

TEST_F(FontCombos, RasterSizesAreListedOnceInAscendingOrder) {
  CFontSizeCombo sizes;
  Make(&sizes, 210);
  // 180 / 20 is 9 points, 120 / 20 is 6 and 240 / 20 is 12; the second 180 adds no line.
  for (int size : {180, 120, 180, 240}) sizes.InsertRasterSize(size);
  EXPECT_EQ(Lines(sizes), (std::vector<std::string>{"6", "9", "12"}));
  EXPECT_EQ(sizes.GetItemData(0), 120u);
}

TEST_F(FontCombos, SizeTextsAreTwentiethsOfAPoint) {
  CFontSizeCombo sizes;
  Make(&sizes, 210);
  struct Case {
    const char* text;
    int size;
  };
  // Blank text gives -1 and text that is no finite number in range gives -2, while a negative
  // number gives 0. " 10.5 " is trimmed and becomes 10.5 * 20 = 210.
  const Case cases[] = {{" 10.5 ", 210}, {"10pt", -2}, {"   ", -1}, {"-3", 0}, {"\t12\t", 240}, {"", -1}, {"abc", -2},
                        {"inf", -2}, {"nan", -2}, {"9e99", -2}, {"1e3", 20000}};
  for (const Case& c : cases) {
    // With no line chosen, GetSize has to read the edit text.
    sizes.SetCurSel(-1);
    sizes.SetWindowText(c.text);
    EXPECT_EQ(sizes.GetSize(), c.size) << "'" << c.text << "'";
  }
  EXPECT_EQ(Text(CFontSizeCombo::SizeText(210)), "10.5");
  EXPECT_EQ(Text(CFontSizeCombo::SizeText(200)), "10");
  EXPECT_EQ(Text(CFontSizeCombo::SizeText(-1)), "");
  CClientDC dc(&host_->frame);
  sizes.FillSizes(&dc, "IPAGothic");
  sizes.SetSize(230);  // no line 11.5: into the edit part
  EXPECT_EQ(sizes.GetCurSel(), -1);
  CString text;
  sizes.GetWindowText(text);
  EXPECT_EQ(Text(text), "11.5");
  EXPECT_EQ(sizes.m_size, 230);
  sizes.SetSize(200);
  // 200 / 20 is 10 points, the third line after 8 and 9, so this time a line is chosen.
  EXPECT_EQ(sizes.GetCurSel(), 2);
  EXPECT_EQ(sizes.GetSize(), 200);
  SnapshotWindow(host_->frame.m_hWnd, "schedule_font_combos");
}

}  // namespace
