// Exact media boxes written into a PDF as Qt lays it out: the boxes change, the
// cross-reference table still finds every object, and a file laid out otherwise is left alone.
#include "platform/ui/pdf_media_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A PDF of `pages` pages of 284 by 419 points, laid out as Qt writes one.
std::string QtLikePdf(int pages) {
  std::vector<std::string> objects;
  objects.push_back("<<\n/Type /Catalog\n/Pages 2 0 R\n>>");
  std::string kids;
  for (int i = 0; i < pages; ++i) kids += std::to_string(3 + i) + " 0 R ";
  objects.push_back("<<\n/Type /Pages\n/Kids [" + kids + "]\n/Count " + std::to_string(pages) + "\n>>");
  for (int i = 0; i < pages; ++i)
    objects.push_back("<<\n/Type /Page\n/Parent 2 0 R\n/MediaBox [0 0 284 419]\n>>");
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets) {
    char entry[24];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<<\n/Size " + std::to_string(objects.size() + 1) + "\n/Root 1 0 R\n>>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// Whether the table found through startxref points at each object's header.
bool EveryOffsetFindsItsObject(const std::string& pdf, size_t objects) {
  size_t start = pdf.rfind("startxref\n");
  if (start == std::string::npos) return false;
  size_t xref = std::strtoul(pdf.c_str() + start + 10, nullptr, 10);
  if (pdf.compare(xref, 5, "xref\n") != 0) return false;
  size_t entries = pdf.find('\n', xref + 5) + 1;
  for (size_t i = 1; i <= objects; ++i) {
    size_t offset = std::strtoul(pdf.c_str() + entries + i * 20, nullptr, 10);
    std::string header = std::to_string(i) + " 0 obj\n";
    if (pdf.compare(offset, header.size(), header) != 0) return false;
  }
  return true;
}

TEST(PdfMediaBoxTest, EveryPageGetsTheExactSheetWithItsTopEdgeKept) {
  std::string pdf = QtLikePdf(3);
  ASSERT_TRUE(EveryOffsetFindsItsObject(pdf, 5));
  ASSERT_TRUE(SetExactMediaBoxes(&pdf, 283.4646, 419.5276));
  EXPECT_EQ(pdf.find("/MediaBox [0 0 284 419]"), std::string::npos);
  size_t boxes = 0;
  for (size_t at = pdf.find("/MediaBox [0 -0.5276 283.4646 419.0000]"); at != std::string::npos;
       at = pdf.find("/MediaBox [0 -0.5276 283.4646 419.0000]", at + 1))
    ++boxes;
  EXPECT_EQ(boxes, 3u);
  EXPECT_TRUE(EveryOffsetFindsItsObject(pdf, 5));
  EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
}

TEST(PdfMediaBoxTest, AFileLaidOutOtherwiseIsLeftAlone) {
  const std::string good = QtLikePdf(1);
  struct Case {
    const char* name;
    std::string pdf;
    double width, height;
  };
  std::string noStart = good;
  noStart.replace(noStart.rfind("startxref"), 9, "startxraf");
  std::string farXref = good;
  farXref.replace(farXref.rfind("startxref\n") + 10, 3, "999");
  std::string shortTable = good;
  shortTable.replace(shortTable.find("xref\n0 4"), 8, "xref\n0 9");
  const Case cases[] = {
      {"no startxref", noStart, 283.46, 419.53},
      {"startxref past the table", farXref, 283.46, 419.53},
      {"more entries than the table holds", shortTable, 283.46, 419.53},
      {"no box of that size", good, 419.53, 595.28},
      {"nothing at all", "", 283.46, 419.53},
  };
  for (const Case& c : cases) {
    std::string pdf = c.pdf;
    EXPECT_FALSE(SetExactMediaBoxes(&pdf, c.width, c.height)) << c.name;
    EXPECT_EQ(pdf, c.pdf) << c.name;
  }
}

}  // namespace
