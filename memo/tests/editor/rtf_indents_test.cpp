// The indents of RTF paragraphs: one entry a paragraph, first-line and left indents as the
// control takes them, hidden groups passed over, numbers out of reach not taken.
#include "memo/editor/rtf_indents.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes each entry as "paragraph:start,offset " so that one string comparison covers the number
// of entries, their order and their values.
std::string Shape(const std::vector<RtfParagraphIndent>& indents) {
  std::string out;
  for (const RtfParagraphIndent& i : indents) {
    out += std::to_string(i.paragraph) + ":" + std::to_string(i.startIndent) + "," + std::to_string(i.offset) + " ";
  }
  return out;
}

TEST(RtfIndentsTest, ParagraphsGetTheirFirstLineAndLeftIndents) {
  struct Case {
    const char* name;
    std::string rtf;
    const char* indents;
  };
  // The start is \li plus \fi and the offset is \fi negated: \li852 with \fi-284 gives 568 and
  // 284, and \fi200 alone gives 200 and -200. Indents carry over \par until \pard clears them. A
  // value out of reach leaves its indent at 0, and even an empty text yields an entry for
  // paragraph 0.
  const Case cases[] = {
      {"li and fi", "{\\rtf1 \\pard\\li200\\fi-100 abc}", "0:100,100 "},
      {"written after alignment", "{\\rtf1 \\pard\\qc\\fi-284\\li852\\tx1440 a\\par\r\n\\pard b}", "0:568,284 1:0,0 "},
      {"carried to the next paragraph", "{\\rtf1 \\pard\\li300 a\\par b\\par\\pard c}", "0:300,0 1:300,0 2:0,0 "},
      {"several on one line", "{\\rtf1 \\pard\\fi200 a\\par\\pard\\li100 b\\par c}", "0:200,-200 1:100,0 2:100,0 "},
      {"tables and pictures passed over",
       "{\\rtf1{\\fonttbl{\\f0 \\par x;}}{\\colortbl;\\red1;}{\\*\\generator \\par}{\\pict\\li500 00}\\pard\\li40 a}",
       "0:40,0 "},
      {"numbers out of reach", "{\\rtf1 \\pard\\li99999999999\\fi40000 a}", "0:0,0 "},
      {"symbols and hex are text", "{\\rtf1 \\pard\\li10 \\'5c\\\\par \\{par\\} a}", "0:10,0 "},
      {"cut off", "{\\rtf1 \\pard\\li", "0:0,0 "},
      {"empty", "", "0:0,0 "},
  };
  for (const Case& c : cases) EXPECT_EQ(Shape(ScanRtfIndents(c.rtf)), c.indents) << c.name;
}

}  // namespace
