// The sender's name blocks of CNameBlockDrawer: the name alone, with its joint names, or under
// the company and department.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "addressprint/render/address_splits.h"
#include "addressprint/render/company_name_drawer.h"
#include "addressprint/render/name_block_drawer.h"
#include "addressprint/render/text_lines.h"
#include "data/core/sjis_bytes.h"
#include "data/core/text_edit.h"
#include "util/records/field_text.h"

namespace {

constexpr const char* kPairMark = "･";
constexpr const char* kReplyHonorific = " 行";
// The floor for the sender layouts in both writing directions, the vertical company layout
// included. Shrink stops at this size even when the text still does not fit, so each layout tests
// the fit again afterwards.
constexpr int kSmallestPoints = 5;

// Strips half-width blanks from both ends; text made only of them comes back empty.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Only the lowest bit of each flag counts. The layouts add a blank to the text when this holds.
bool BoldOrItalic(const FormFontBlock& font) { return (font.bold & 1) || (font.italic & 1); }

// A negative count gives no blanks; without the clamp the cast to size_t would turn it into a huge
// length.
std::string Blanks(int n) { return std::string(size_t(std::max(n, 0)), ' '); }

}  // namespace

std::vector<std::string> PairJointNames(const std::vector<std::string>& names) {
  if (names.size() <= 3) return names;
  std::vector<std::string> lines;
  size_t at = 0;
  // Taking one name off an odd count leaves an even rest, so the loop below strands no last name:
  // five names give 1 + 2 = 3 lines, six also give 3, four give 2.
  if (names.size() % 2 == 1) lines.push_back(names[at++]);
  for (; at + 1 < names.size(); at += 2) lines.push_back(names[at] + kPairMark + names[at + 1]);
  return lines;
}

std::vector<std::string> CNameBlockDrawer::CompactSenderJointNames() const {
  std::vector<std::string> names;
  // Empty slots are dropped first, so the limit of three applies to the names filled in, wherever
  // they stand: slots 1, 2 and 5 count as three and stay one a line.
  for (const auto& joint : sender_->jointNames) {
    if (std::string name = FieldText(joint); !name.empty()) names.push_back(name);
  }
  if (names.size() <= 3) return names;
  // Paired lines go to a list of their own: two names and the mark need not fit one slot.
  if (IsReplyCard()) return {};
  return PairJointNames(names);
}

namespace {

// The name as each sender layout prints it. On the reply card the honorific goes on only when
// there is a name to carry it. It is part of the returned text, so the callers' width measurements
// include it.
std::string SenderNameText(const SenderRecord& sender, bool replyCard) {
  std::string name = FieldText(sender.name);
  if (replyCard && !Trimmed(name).empty()) name += kReplyHonorific;
  ToHalfWidthSpaces(name);
  return name;
}

}  // namespace

// Printing the company takes precedence over joint names, which are then left out even if the
// company field is empty. The joint test looks at the raw slots, so a reply card with more than
// three names still takes the joint layout, where the compacted list is empty and the name stands
// alone. The results of the layouts are ignored: a name that does not fit is not reported.
void CNameBlockDrawer::DrawSender(HDC dc, int left, int top, int right, int bottom) {
  const bool anyJoint = std::any_of(std::begin(sender_->jointNames), std::end(sender_->jointNames),
                                    [](const char(&n)[32]) { return n[0] != '\0'; });
  if (sender_->printCompany == 1) {
    if (sender_->company[0] != '\0') DrawSenderWithCompany(dc, left, top, right, bottom);
    else DrawSenderName(dc, left, top, right, bottom);
  } else if (anyJoint) {
    DrawSenderWithJoint(dc, left, top, right, bottom);
  } else {
    DrawSenderName(dc, left, top, right, bottom);
  }
}

// The same choice as DrawSender, in the same order, with the vertical layouts. A change to the
// precedence belongs in both.
void CNameBlockDrawer::DrawSenderVertical(HDC dc, int left, int top, int right, int bottom) {
  const bool anyJoint = std::any_of(std::begin(sender_->jointNames), std::end(sender_->jointNames),
                                    [](const char(&n)[32]) { return n[0] != '\0'; });
  if (sender_->printCompany == 1) {
    if (sender_->company[0] != '\0') DrawSenderWithCompanyVertical(dc, left, top, right, bottom);
    else DrawSenderNameVertical(dc, left, top, right, bottom);
  } else if (anyJoint) {
    DrawSenderWithJointVertical(dc, left, top, right, bottom);
  } else {
    DrawSenderNameVertical(dc, left, top, right, bottom);
  }
}

// Joint names play no part here. Unlike DrawSender, it does not test the company field: the
// company layouts are taken even when it is empty, and they count no row or column for it.
void CNameBlockDrawer::DrawSenderOwnName(HDC dc, int left, int top, int right, int bottom, bool vertical) {
  if (sender_->printCompany == 1) {
    if (vertical) DrawSenderWithCompanyVertical(dc, left, top, right, bottom);
    else DrawSenderWithCompany(dc, left, top, right, bottom);
  } else {
    if (vertical) DrawSenderNameVertical(dc, left, top, right, bottom);
    else DrawSenderName(dc, left, top, right, bottom);
  }
}

int CNameBlockDrawer::DrawSenderName(HDC dc, int left, int top, int right, int bottom) {
  std::string name = SenderNameText(*sender_, IsReplyCard());
  // Added before measuring, so the extra cell is part of the width to fit.
  if (BoldOrItalic(*drawing_.font)) name += ' ';
  const int w = CellWidth(name);
  RECT item = DeviceRect(left, top, right, bottom);
  const int height = item.bottom - item.top, width = item.right - item.left;
  // The height of a line is h and the width of one cell is a. The second pass starts from the size
  // the first one left, so it can only make the font smaller, and its metrics belong to the final
  // size.
  Shrink(dc, false, kSmallestPoints, [&](const Metrics& m) { return m.h < height; });
  const Metrics m = Shrink(dc, false, kSmallestPoints, [&](const Metrics& x) { return x.a * w < width; });
  // The passes aim for strictly smaller, but an exact fit at the smallest size is still accepted.
  // Nothing is drawn when the text is too large even there.
  if (m.a * w > width || m.h > height) return 0;
  item.bottom = item.top + m.h;
  Text(dc, name, item, false, true, 120);
  return 1;
}

namespace {

// The sender's block with its joint lines: family parts in one column, given names in the next.
struct SenderBlock {
  std::string text;
  int lines = 0;
  int width = 0;
};

// Splits each line into family and given part, takes the widest of each over all lines and pads to
// those widths, so that the given names start in the same cell.
SenderBlock ComposeSenderBlock(const std::string& name, const std::vector<std::string>& jointLines) {
  std::vector<std::pair<std::string, std::string>> parts;
  auto split = [&](std::string text, bool pair) {
    std::string family, given;
    // A paired line holds two names, so it goes whole into the given column, as does a name
    // without a usable blank.
    if (pair || !SplitAtBestBlank(text, family, given) || family.empty()) {
      family.clear();
      given = text;
    }
    parts.emplace_back(family, given);
  };
  split(name, false);
  for (const std::string& line : jointLines) {
    if (!line.empty()) split(line, line.find(kPairMark) != std::string::npos);
  }
  int f = 0, g = 0;
  for (const auto& [family, given] : parts) {
    f = std::max(f, CellWidth(family));
    g = std::max(g, CellWidth(given));
  }
  SenderBlock block;
  for (const auto& [family, given] : parts) {
    if (!block.text.empty()) block.text += "\r\n";
    // With family parts of 4 and 6 cells, f is 6: the first gets 3 blanks and the second 1, so
    // both given parts start after 7 cells. As at least one blank is always written, the text is
    // no longer empty after the first line, even for an empty name, and the line break above comes
    // out right.
    block.text += family + Blanks(f - CellWidth(family) + 1) + given + Blanks(g - CellWidth(given));
  }
  block.lines = int(parts.size());
  block.width = f + g;
  return block;
}

}  // namespace

int CNameBlockDrawer::DrawSenderWithJoint(HDC dc, int left, int top, int right, int bottom) {
  SenderBlock block = ComposeSenderBlock(SenderNameText(*sender_, IsReplyCard()), CompactSenderJointNames());
  RECT item = DeviceRect(left, top, right, bottom);
  const int height = item.bottom - item.top, width = item.right - item.left;
  // The name always makes one line, so the count is at least 1 even without joint names.
  Shrink(dc, false, kSmallestPoints, [&](const Metrics& m) { return m.h * block.lines < height; });
  const Metrics m = Shrink(dc, false, kSmallestPoints, [&](const Metrics& x) { return x.a * block.width < width; });
  if (m.a * block.width > width || m.h * block.lines > height) return 0;
  if (BoldOrItalic(*drawing_.font)) block.text += ' ';
  item.bottom = item.top + m.h * block.lines;
  Text(dc, block.text, item, false, true, 120);
  return 1;
}

int CNameBlockDrawer::DrawSenderWithCompany(HDC dc, int left, int top, int right, int bottom) {
  FormFontBlock& font = *drawing_.font;
  const bool styled = BoldOrItalic(font);
  std::string name = SenderNameText(*sender_, IsReplyCard());
  std::string company = FieldText(sender_->company);
  std::string department = FieldText(sender_->department);
  const int departmentLines = department.empty() ? 0 : CountLines(department);
  // At least 1, because the row heights below divide by it when every field is empty.
  const int rows = std::max(1, (name.empty() ? 0 : 1) + (company.empty() ? 0 : 1) + departmentLines);
  const int companyRows = (company.empty() ? 0 : 1) + departmentLines;
  const RECT item = DeviceRect(left, top, right, bottom);
  const int height = item.bottom - item.top, width = item.right - item.left;
  // The name gets the last row's share. With 3 rows, 100 / 3 is 33, so it starts at 67 percent of
  // the height; with a single row it starts at the top.
  const RECT nameRect{item.left, item.top + height * (100 - 100 / rows) / 100, item.right, item.bottom};
  if (styled) name += ' ';
  Shrink(dc, false, kSmallestPoints, [&](const Metrics& m) { return m.h < nameRect.bottom - nameRect.top; });
  Shrink(dc, false, kSmallestPoints, [&](const Metrics& m) { return m.a * CellWidth(name) < width; });
  // The size fitted for the name is kept, since the company block is fitted and drawn with the
  // same shared font. It must be put back before the name is drawn, because Text uses the current
  // size.
  const int nameSize = font.pointSize;
  // The company starts two points below the name, 12 giving 10, and may shrink further. From 6
  // points down it starts at the name's size, so the step never goes below 5.
  if (font.pointSize > 6) font.pointSize = int16_t(font.pointSize - 2);
  RECT block{item.left, item.top, item.right, item.top + height * companyRows / rows};
  if (styled) {
    company += ' ';
    if (!department.empty()) department += ' ';
  }
  int w = CellWidth(company);
  // The 2 cells are the full-width blank that indents each department line.
  for (int i = 0; i < departmentLines; ++i) w = std::max(w, CellWidth(GetLine(department, i)) + 2);
  const int blockHeight = block.bottom - block.top;
  Shrink(dc, false, kSmallestPoints, [&](const Metrics& m) { return m.h * companyRows < blockHeight; });
  const Metrics c = Shrink(dc, false, kSmallestPoints, [&](const Metrics& m) { return m.a * w < width; });
  std::string text = company;
  for (int i = 0; i < departmentLines; ++i) text += "\r\n　" + GetLine(department, i);
  block.bottom = block.top + c.h * companyRows;
  if (block.bottom > item.bottom) return 0;
  if (companyRows > 0) Text(dc, text, block, false, false, 120);
  // The name two full-width characters in, under the block (measured with the company's font).
  font.pointSize = int16_t(nameSize);
  const RECT nameLine{block.left + 4 * c.a, block.bottom + c.h / 5, item.right, item.bottom};
  if (c.a * CellWidth(name) > width || c.h > nameRect.bottom - nameRect.top) return 0;
  Text(dc, name, nameLine, false, true, 120);
  return 1;
}

int CNameBlockDrawer::DrawSenderNameVertical(HDC dc, int left, int top, int right, int bottom) {
  std::string name = SenderNameText(*sender_, IsReplyCard());
  const int w = CellWidth(name);
  RECT item = DeviceRect(left, top, right, bottom);
  const int height = item.bottom - item.top, width = item.right - item.left;
  // A full-width character takes two cells but one line height along the column, so 8 cells at a
  // height of 20 need 80. Across, the column is two cells wide.
  Shrink(dc, true, kSmallestPoints, [&](const Metrics& m) { return m.h * w / 2 < height; });
  const Metrics m = Shrink(dc, true, kSmallestPoints, [&](const Metrics& x) { return 2 * x.a < width; });
  if (m.h * w / 2 > height || 2 * m.a > width) return 0;
  const int g = VerticalGuideLine(drawing_, item.left);
  int across = 2;
  // With room on both sides of the guide line, the right edge goes one cell past it, which centres
  // the two-cell column on the line.
  if (g + 2 * m.a < item.right && item.left < g - 2 * m.a) {
    item.right = g + m.a;
    across = 0;
  } else if (item.left < g - 2 * m.a) {
    across = 0;
  }
  Text(dc, name, item, true, true, 100, across, m.a);
  return 1;
}

int CNameBlockDrawer::DrawSenderWithJointVertical(HDC dc, int left, int top, int right, int bottom) {
  SenderBlock block = ComposeSenderBlock(SenderNameText(*sender_, IsReplyCard()), CompactSenderJointNames());
  RECT item = DeviceRect(left, top, right, bottom);
  const int height = item.bottom - item.top, width = item.right - item.left;
  Shrink(dc, true, kSmallestPoints, [&](const Metrics& m) { return m.h * block.width / 2 < height; });
  const Metrics m =
      Shrink(dc, true, kSmallestPoints, [&](const Metrics& x) { return x.a * block.lines * 2 < width; });
  if (m.h * block.width / 2 > height || m.a * block.lines * 2 > width) return 0;
  if (BoldOrItalic(*drawing_.font)) block.text += ' ';
  // The width of all columns together, two cells each.
  const int c = m.a * block.lines * 2;
  const int g = VerticalGuideLine(drawing_, item.left);
  int across = 0;
  // The first column is centred on the guide line and the others follow to its left. With a = 10,
  // three lines and g = 100, c is 60 and the block runs from 50 to 110, its first column from 90
  // to 110.
  if (g + c < item.right && item.left < g - c) {
    item.right = g + m.a;
    // Without that room, the block keeps its full width against the item edge nearer to the guide
    // line; at equal distance it goes to the left edge.
    item.left = item.right - c;
  } else if (item.right - g < g - item.left) {
    item.left = item.right - c;
  } else {
    item.right = item.left + c;
    across = 2;
  }
  Text(dc, block.text, item, true, true, 100, across, m.a);
  return 1;
}

int CNameBlockDrawer::DrawSenderWithCompanyVertical(HDC dc, int left, int top, int right, int bottom) {
  FormFontBlock& font = *drawing_.font;
  std::string name = SenderNameText(*sender_, IsReplyCard());
  const std::string company = FieldText(sender_->company);
  const std::string department = FieldText(sender_->department);
  const int departmentLines = department.empty() ? 0 : CountLines(department);
  // At least 1, as the widths below are divided by it.
  const int columns = std::max(1, (name.empty() ? 0 : 1) + (company.empty() ? 0 : 1) + departmentLines);
  const int companyColumns = (company.empty() ? 0 : 1) + departmentLines;
  const RECT item = DeviceRect(left, top, right, bottom);
  const int height = item.bottom - item.top, width = item.right - item.left;
  // The name takes the leftmost column, the company block the rightmost ones.
  const RECT nameRect{item.left, item.top, item.left + width / columns, item.bottom};
  const int w = CellWidth(name);
  Shrink(dc, true, kSmallestPoints, [&](const Metrics& m) { return m.h * w / 2 < height; });
  const Metrics n = Shrink(dc, true, kSmallestPoints, [&](const Metrics& m) { return 2 * m.a < nameRect.right - nameRect.left; });
  const int nameSize = font.pointSize;
  if (font.pointSize > 6) font.pointSize = int16_t(font.pointSize - 2);
  // With a width of 120 and three columns, the name has 0 to 40 and the company block 40 to 120.
  // Rounding down leaves any spare units between the two, so they do not overlap.
  RECT block{item.right - width * companyColumns / columns, item.top, item.right, item.bottom};
  if (companyColumns > 0) {
    std::string text = company;
    int longest = CellWidth(company);
    for (int i = 0; i < departmentLines; ++i) {
      text += "\r\n　" + GetLine(department, i);
      longest = std::max(longest, CellWidth(GetLine(department, i)) + 2);
    }
    Shrink(dc, true, kSmallestPoints, [&](const Metrics& m) { return m.h * longest / 2 < height; });
    const Metrics c =
        Shrink(dc, true, kSmallestPoints, [&](const Metrics& m) { return 2 * m.a * companyColumns < block.right - block.left; });
    // Once the size is known, the block is narrowed to its columns and stays against the right
    // edge.
    block.left = block.right - 2 * c.a * companyColumns;
    Text(dc, text, block, true, false, 100, 0, c.a);
  }
  // Back to the size at which n was measured; the name's height test and its drawing both rely on
  // that.
  font.pointSize = int16_t(nameSize);
  if (n.h * w / 2 > height) return 0;
  Text(dc, name, nameRect, true, true, 100, 0, n.a);
  return 1;
}
