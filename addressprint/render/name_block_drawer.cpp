#include "addressprint/render/name_block_drawer.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "addressprint/printer/printer_context.h"
#include "addressprint/render/address_splits.h"
#include "addressprint/render/company_name_drawer.h"
#include "addressprint/render/fitted_text.h"
#include "addressprint/render/text_lines.h"
#include "data/core/sjis_bytes.h"
#include "data/core/text_edit.h"
#include "util/records/field_text.h"

namespace {

constexpr const char* kSample = "ワーク";
constexpr const char* kNone = "無し";
constexpr const char* kFamily = "御一同";
constexpr const char* kFamilyHonorific = "様";
constexpr int kSmallestPoints = 5;
constexpr int kSmallestVerticalCompanyPoints = 10;

bool BoldOrItalic(const FormFontBlock& font) { return (font.bold & 1) || (font.italic & 1); }

std::string Blanks(int n) { return std::string(size_t(std::max(n, 0)), ' '); }

int Width(const std::string& text) { return CellWidth(text); }

// The widest line of a CR LF text in cells.
int WidestLine(const std::string& text) {
  int widest = 0;
  for (int i = 0; i < CountLines(text); ++i) widest = std::max(widest, Width(GetLine(text, i)));
  return widest;
}

void SplitName(std::string name, std::string& family, std::string& given) {
  family.clear();
  given.clear();
  if (!SplitAtBestBlank(name, family, given) || family.empty()) {
    family.clear();
    given = name;
  }
}

}  // namespace

CNameBlockDrawer::CNameBlockDrawer(ItemDrawing& drawing) : drawing_(drawing), sender_(drawing.sender) {}

bool CNameBlockDrawer::IsReplyCard() const { return ::IsReplyCard(*drawing_.job); }

RECT CNameBlockDrawer::DeviceRect(int left, int top, int right, int bottom) const {
  RECT rect{left * 10, top * 10, right * 10, bottom * 10};
  RectToDeviceUnits(&rect);
  return rect;
}

CNameBlockDrawer::Metrics CNameBlockDrawer::Measure(HDC dc, bool vertical) const {
  Metrics m;
  if (vertical) MeasureFittedFontVertical(dc, kSample, drawing_.paperArea, *drawing_.font, drawing_.scale, &m.h, &m.a);
  else MeasureFittedFont(dc, kSample, drawing_.paperArea, *drawing_.font, drawing_.scale, &m.h, &m.a);
  m.h = std::abs(m.h);
  m.a = std::abs(m.a);
  return m;
}

void CNameBlockDrawer::Text(HDC dc, const std::string& text, const RECT& rect, bool vertical, bool fitChars,
                            int linePitch, int across, int maxWidth) {
  if (maxWidth > 0) {
    DrawFittedTextMaxWidth(dc, text.c_str(), rect, *drawing_.font, vertical, fitChars, 100, linePitch, 100, 0, across,
                           drawing_.scale, maxWidth);
  } else {
    DrawFittedText(dc, text.c_str(), rect, *drawing_.font, vertical, fitChars, 100, linePitch, 100, 0, across,
                   drawing_.scale);
  }
}

void CNameBlockDrawer::DoubleOnLargeEnvelopes() {
  const PrintJobRecord& job = *drawing_.job;
  if (job.category == 2 && job.paper >= 5 && job.form <= 8) drawing_.font->pointSize = int16_t(drawing_.font->pointSize * 2);
}

bool CNameBlockDrawer::ReadJoint(const AddressRecord& record) {
  std::memset(jointHeader, 0, sizeof jointHeader);
  std::memset(jointSlots, 0, sizeof jointSlots);
  // The reply card goes back to the sender: no joint names there.
  if (IsReplyCard()) return false;
  return ReadJointNameRecord(record.key, jointHeader, jointSlots) == 1;
}

bool CNameBlockDrawer::AnyJointPrinted() const {
  const int count = JointSlotCount(jointHeader);
  for (int i = 0; i < count; ++i) {
    if (jointSlots[i].printFlag == 1) return true;
  }
  return false;
}

CNameBlockDrawer::Block CNameBlockDrawer::Compose(const AddressRecord& record, bool withJoint) const {
  Block block;
  std::string name = record.form == 2 && record.division != 0 ? JoinNameParts(record.name) : FieldText(record.name);
  ToHalfWidthSpaces(name);
  auto honorificOf = [&](const std::string& stored) -> std::string {
    if (drawing_.job->category == 4) return {};
    if (IsReplyCard()) return " ";
    if (stored == kNone || (withJoint && stored.empty())) return " ";
    return stored;
  };
  std::string honorific = honorificOf(FieldText(record.honorific));
  int16_t printAll = 0;
  std::memcpy(&printAll, jointHeader + offsetof(JointNameHead, printAll), sizeof printAll);
  block.family = printAll == 1 && !IsReplyCard();
  std::vector<std::string> lines, honorifics;
  int widestFamily = 0, widestGiven = 0;
  if (!withJoint) {
    lines.push_back(name);
    honorifics.push_back(honorific);
    block.nameWidth = Width(name);
  } else {
    std::vector<std::pair<std::string, std::string>> parts;
    std::string family, given;
    SplitName(name, family, given);
    parts.emplace_back(family, given);
    honorifics.push_back(honorific);
    const int count = JointSlotCount(jointHeader);
    for (int i = 0; i < count; ++i) {
      if (jointSlots[i].printFlag != 1) continue;
      std::string joint = FieldText(jointSlots[i].name);
      ToHalfWidthSpaces(joint);
      SplitName(joint, family, given);
      parts.emplace_back(family, given);
      honorifics.push_back(honorificOf(FieldText(jointSlots[i].honorific)));
    }
    for (const auto& [f, g] : parts) {
      widestFamily = std::max(widestFamily, Width(f));
      widestGiven = std::max(widestGiven, Width(g));
    }
    // Every given name starts in one column.
    for (const auto& [f, g] : parts) {
      lines.push_back(f + Blanks(widestFamily - Width(f) + 1) + g + Blanks(widestGiven - Width(g)));
    }
    block.nameWidth = widestFamily + widestGiven;
  }
  if (block.family) {
    // "御一同" ends under the end of the name; under a short name it stands one blank in (the
    // widest family part in with joint names), and the name counts seven cells wide.
    const int n = block.nameWidth;
    const int blanks = n >= 7 ? n - 6 : withJoint ? std::max(1, widestFamily) : 1;
    lines.push_back(Blanks(blanks) + kFamily);
    if (honorifics.back().empty()) honorifics.back() = "  ";
    honorifics.push_back(kFamilyHonorific);
    if (n < 7) block.nameWidth = 7;
  }
  block.honorificWidth = Width(honorifics.front());
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      block.names += "\r\n";
      block.honorifics += "\r\n";
    }
    block.names += lines[i];
    block.honorifics += i < honorifics.size() ? honorifics[i] : "";
    const int hw = i < honorifics.size() ? Width(honorifics[i]) : 0;
    block.widest = std::max(block.widest, hw + block.nameWidth);
  }
  block.lines = int(lines.size());
  return block;
}

void CNameBlockDrawer::DrawRecipient(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom) {
  ReadJoint(record);
  const bool joint = AnyJointPrinted();
  const bool work = record.addressee == 1 && record.companyName[0] != '\0';
  if (work && joint) DrawNameWithCompanyAndJoint(dc, record, left, top, right, bottom);
  else if (work) DrawNameWithCompany(dc, record, left, top, right, bottom);
  else if (joint) DrawNameWithJoint(dc, record, left, top, right, bottom);
  else DrawNameOnly(dc, record, left, top, right, bottom);
}

void CNameBlockDrawer::DrawRecipientVertical(HDC dc, const AddressRecord& record, int left, int top, int right,
                                             int bottom) {
  ReadJoint(record);
  const bool joint = AnyJointPrinted();
  const bool work = record.addressee == 1 && record.companyName[0] != '\0';
  if (work && joint) DrawNameWithCompanyAndJointVertical(dc, record, left, top, right, bottom);
  else if (work) DrawNameWithCompanyVertical(dc, record, left, top, right, bottom);
  else if (joint) DrawNameWithJointVertical(dc, record, left, top, right, bottom);
  else DrawNameOnlyVertical(dc, record, left, top, right, bottom);
}

void CNameBlockDrawer::DrawRecipientName(HDC dc, const AddressRecord& record, int left, int top, int right,
                                         int bottom, bool vertical) {
  ReadJoint(record);
  const bool work = record.addressee == 1 && record.companyName[0] != '\0';
  if (vertical) {
    if (work) DrawNameWithCompanyVertical(dc, record, left, top, right, bottom);
    else DrawNameOnlyVertical(dc, record, left, top, right, bottom);
  } else {
    if (work) DrawNameWithCompany(dc, record, left, top, right, bottom);
    else DrawNameOnly(dc, record, left, top, right, bottom);
  }
}

void CNameBlockDrawer::DrawNameBlock(HDC dc, const Block& block, const RECT& item, bool joint) {
  const int height = item.bottom - item.top, width = item.right - item.left;
  const int lines = block.lines;
  const int honorific = joint ? block.widest - block.nameWidth : block.honorificWidth;
  const int together = joint ? block.widest : block.honorificWidth + block.nameWidth;
  Metrics m = Shrink(dc, false, kSmallestPoints, [&](const Metrics& x) { return x.h * lines < height; });
  if (drawing_.font->pointSize > kSmallestPoints) {
    m = Shrink(dc, false, kSmallestPoints, [&](const Metrics& x) { return x.a * (together + 2) < width; });
  }
  if (m.a * together >= width || m.h * (joint ? lines : 1) >= height) return;
  const bool styled = BoldOrItalic(*drawing_.font);
  RECT honor{item.right - m.a * honorific - (styled ? (joint ? m.a / 2 : m.a) : 0), item.top, item.right, item.bottom};
  RECT names{item.left, item.top, honor.left - m.a, item.bottom};
  if (joint || block.family) names.bottom = honor.bottom = item.top + m.h * lines;
  std::string honorifics = block.honorifics;
  if (styled) honorifics += ' ';
  Text(dc, block.names, names, false, true, 120);
  Text(dc, honorifics, honor, false, false, 120);
}

void CNameBlockDrawer::DrawNameOnly(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom) {
  DoubleOnLargeEnvelopes();
  DrawNameBlock(dc, Compose(record, false), DeviceRect(left, top, right, bottom), false);
}

void CNameBlockDrawer::DrawNameWithJoint(HDC dc, const AddressRecord& record, int left, int top, int right,
                                         int bottom) {
  DoubleOnLargeEnvelopes();
  DrawNameBlock(dc, Compose(record, true), DeviceRect(left, top, right, bottom), true);
}

void CNameBlockDrawer::DrawNameBlockVertical(HDC dc, const Block& block, const RECT& item, bool joint) {
  const int height = item.bottom - item.top, width = item.right - item.left;
  const int lines = block.lines;
  const int together = joint ? block.widest : block.honorificWidth + block.nameWidth;
  Metrics m = Measure(dc, true);
  if (drawing_.font->pointSize > kSmallestPoints) {
    m = Shrink(dc, true, kSmallestPoints, [&](const Metrics& x) { return x.h * (together + 2) / 2 < height; });
  }
  m = Shrink(dc, true, kSmallestPoints, [&](const Metrics& x) { return x.a * lines * 2 < width; });
  if (m.h * together / 2 >= height || m.a * lines * 2 >= width) return;
  const bool styled = BoldOrItalic(*drawing_.font);
  // The honorific part sits at the bottom; the names end half a character above it.
  const int honorificCells = joint ? block.widest - block.nameWidth : block.honorificWidth + (styled ? 1 : 0);
  int honorTop = item.bottom - honorificCells * m.h / 2;
  if (joint && styled) honorTop -= m.h / 4;
  const int c = m.a * lines * 2;
  const int g = VerticalGuideLine(drawing_, item.left);
  RECT column = item;
  int across = 0;
  if (g + c < item.right && item.left < g - c) {
    column.right = g + m.a;
    column.left = column.right - c;
  } else if (item.right - g < g - item.left) {
    column.left = column.right - c;
  } else {
    column.right = column.left + c;
    across = 2;
  }
  RECT names{column.left, item.top, column.right, honorTop - m.h / 2};
  RECT honor{column.left, honorTop, column.right, item.bottom};
  std::string honorifics = block.honorifics;
  if (styled) honorifics += ' ';
  Text(dc, block.names, names, true, true, 100, across, m.a);
  Text(dc, honorifics, honor, true, false, 100, across);
}

void CNameBlockDrawer::DrawNameOnlyVertical(HDC dc, const AddressRecord& record, int left, int top, int right,
                                            int bottom) {
  DoubleOnLargeEnvelopes();
  DrawNameBlockVertical(dc, Compose(record, false), DeviceRect(left, top, right, bottom), false);
}

void CNameBlockDrawer::DrawNameWithJointVertical(HDC dc, const AddressRecord& record, int left, int top, int right,
                                                 int bottom) {
  DoubleOnLargeEnvelopes();
  DrawNameBlockVertical(dc, Compose(record, true), DeviceRect(left, top, right, bottom), true);
}

std::string CNameBlockDrawer::SplitDepartment(const std::string& department) {
  const bool blank = department.find(' ') != std::string::npos || department.find("　") != std::string::npos;
  if (!blank || department.find("課") == std::string::npos) return department;
  for (const char* breakAt : {"部 ", "部　"}) {
    const size_t at = department.find(breakAt);
    if (at == std::string::npos) continue;
    return department.substr(0, at + 2) + "\r\n" + department.substr(at + std::strlen(breakAt));
  }
  return department;
}

void CNameBlockDrawer::DrawNameWithCompany(HDC dc, const AddressRecord& record, int left, int top, int right,
                                           int bottom) {
  DoubleOnLargeEnvelopes();
  DrawCompanyLayout(dc, record, DeviceRect(left, top, right, bottom), false);
}

void CNameBlockDrawer::DrawNameWithCompanyAndJoint(HDC dc, const AddressRecord& record, int left, int top, int right,
                                                   int bottom) {
  DoubleOnLargeEnvelopes();
  DrawCompanyLayout(dc, record, DeviceRect(left, top, right, bottom), true);
}

void CNameBlockDrawer::DrawCompanyLayout(HDC dc, const AddressRecord& record, const RECT& item, bool joint) {
  FormFontBlock& font = *drawing_.font;
  const Block block = Compose(record, joint);
  const std::string company = FieldText(record.companyName);
  const std::string department = SplitDepartment(FieldText(record.department));
  const std::string title = FieldText(record.title);
  const int departmentLines = CountLines(department);
  const int nameRows = joint ? block.lines : (block.family ? 2 : 1);
  const int rows = std::max(1, (block.names.empty() ? 0 : nameRows) + (company.empty() ? 0 : 1) + departmentLines +
                                   (title.empty() ? 0 : 1));
  const int companyRows = (company.empty() ? 0 : 1) + departmentLines;
  const int height = item.bottom - item.top, width = item.right - item.left;
  const int rowHeight = height / rows;
  // The name takes the lowest rows.
  const RECT nameRect{item.left, item.top + height * (100 - 100 * nameRows / rows) / 100, item.right, item.bottom};
  const int nameRectHeight = nameRect.bottom - nameRect.top;
  const int together = joint ? block.widest : block.honorificWidth + block.nameWidth;
  Shrink(dc, false, kSmallestPoints, [&](const Metrics& x) { return x.h * block.lines < nameRectHeight; });
  Shrink(dc, false, kSmallestPoints, [&](const Metrics& x) { return x.a * (together + 5) < width; });
  const int nameSize = font.pointSize;

  if (joint) {
    font.pointSize = int16_t(std::max(kSmallestPoints, nameSize - 3));
  } else {
    font.pointSize = int16_t(nameSize - 1);
    if (font.pointSize > 6) font.pointSize = int16_t(font.pointSize - 2);
  }
  RECT blockRect{item.left, item.top, item.right, item.top + height * companyRows / rows};
  if (!company.empty()) {
    const int w = std::max(Width(company), WidestLine(department) + (joint ? 0 : 2));
    const int blockHeight = blockRect.bottom - blockRect.top;
    Shrink(dc, false, kSmallestPoints, [&](const Metrics& x) { return x.h * companyRows < blockHeight; });
    Metrics m = Shrink(dc, false, kSmallestPoints, [&](const Metrics& x) { return x.a * w < width; });
    std::string text = Blanks(Width(company));
    for (int i = 0; i < departmentLines; ++i) text += "\r\n　" + GetLine(department, i);
    if (joint && BoldOrItalic(font)) text += ' ';
    blockRect.bottom = blockRect.top + m.h * companyRows;
    if (blockRect.bottom > item.bottom) return;
    const int departmentSize = font.pointSize;
    if (departmentLines > 0) Text(dc, text, blockRect, false, false, joint ? 120 : 100);
    // The company line itself, two points larger, on the first row.
    font.pointSize = int16_t(departmentSize + 2);
    m = Shrink(dc, false, kSmallestPoints, [&](const Metrics& x) { return x.h < rowHeight && x.a * Width(company) < width; });
    const RECT line{item.left, item.top, item.right, item.top + m.h};
    if (line.bottom > item.bottom) return;
    Text(dc, company, line, false, false, joint ? 120 : 100);
    font.pointSize = int16_t(departmentSize);
  } else {
    blockRect.bottom = blockRect.top;
  }
  // The title under the company block, a full-width character further in.
  if (joint) font.pointSize = int16_t(std::max(kSmallestPoints, font.pointSize - 2));
  else if (font.pointSize > 6) font.pointSize = int16_t(font.pointSize - 2);
  Metrics m = Measure(dc, false);
  RECT titleRect{blockRect.left + 2 * m.a, blockRect.bottom + m.h / 10, blockRect.right, 0};
  titleRect.bottom = titleRect.top + rowHeight;
  if (!title.empty()) {
    const int blockWidth = blockRect.right - blockRect.left;
    m = Shrink(dc, false, kSmallestPoints, [&](const Metrics& x) { return x.h < rowHeight && x.a * Width(title) < blockWidth; });
    titleRect.bottom = joint ? titleRect.top + m.h : std::min<int>(titleRect.top + m.h, titleRect.bottom);
    if (titleRect.bottom > item.bottom) return;
    Text(dc, BoldOrItalic(font) ? title + " " : title, titleRect, false, false, 120);
  } else {
    titleRect.bottom = titleRect.top;
  }
  // The name last, at its own size, one full-width character in from the title.
  font.pointSize = int16_t(nameSize);
  m = Measure(dc, false);
  const int nameHeight = m.h * (joint ? block.lines : 1);
  if (titleRect.bottom + nameHeight >= item.bottom || m.a * (joint ? block.widest : together + 5) >= width ||
      nameHeight >= nameRectHeight) {
    return;
  }
  const bool styled = BoldOrItalic(font);
  const int honorific = joint ? block.widest - block.nameWidth : block.honorificWidth;
  const int extra = styled ? (joint ? m.a / 2 : 5 * m.a / 6) : 0;
  RECT honor{item.right - m.a * honorific - extra, titleRect.bottom + m.h / 5, item.right, item.bottom};
  RECT names{titleRect.left + 2 * m.a, honor.top, honor.left - m.a, item.bottom};
  if (joint) names.bottom = honor.bottom = std::min<int>(names.top + m.h * block.lines, item.bottom);
  else if (block.family) names.bottom = honor.bottom = names.top + 2 * m.h;
  Text(dc, block.names, names, false, true, 120);
  Text(dc, styled ? block.honorifics + " " : block.honorifics, honor, false, false, 120);
}

void CNameBlockDrawer::DrawNameWithCompanyVertical(HDC dc, const AddressRecord& record, int left, int top, int right,
                                                   int bottom) {
  DoubleOnLargeEnvelopes();
  DrawCompanyLayoutVertical(dc, record, DeviceRect(left, top, right, bottom), false);
}

void CNameBlockDrawer::DrawNameWithCompanyAndJointVertical(HDC dc, const AddressRecord& record, int left, int top,
                                                           int right, int bottom) {
  DoubleOnLargeEnvelopes();
  DrawCompanyLayoutVertical(dc, record, DeviceRect(left, top, right, bottom), true);
}

void CNameBlockDrawer::DrawCompanyLayoutVertical(HDC dc, const AddressRecord& record, const RECT& item, bool joint) {
  FormFontBlock& font = *drawing_.font;
  const int floor = kSmallestVerticalCompanyPoints;
  const Block block = Compose(record, joint);
  const std::string company = FieldText(record.companyName);
  const std::string department = SplitDepartment(FieldText(record.department));
  const std::string title = FieldText(record.title);
  const int departmentLines = CountLines(department);
  const int nameColumns = joint ? block.lines : (block.family ? 2 : 1);
  const int columns = std::max(1, nameColumns + (company.empty() ? 0 : 1) + departmentLines + (title.empty() ? 0 : 1));
  const int companyColumns = (company.empty() ? 0 : 1) + departmentLines;
  const int height = item.bottom - item.top, width = item.right - item.left;
  const int columnWidth = width / columns;
  const int together = joint ? block.widest : block.honorificWidth + block.nameWidth;
  // The name block takes the leftmost columns.
  const int nameRight = item.right - width * (100 - 100 * nameColumns / columns) / 100;
  const int nameWidth = nameRight - item.left;
  Shrink(dc, true, floor, [&](const Metrics& x) { return x.h * (together + 2) / 2 < height; });
  Shrink(dc, true, floor, [&](const Metrics& x) { return x.a * nameColumns * 2 < nameWidth; });
  const int nameSize = font.pointSize;

  if (joint) {
    font.pointSize = int16_t(std::max(floor, nameSize - 1));
  } else {
    font.pointSize = int16_t(nameSize > 11 ? nameSize - 2 : nameSize - 1);
    if (font.pointSize > 11) font.pointSize = int16_t(font.pointSize - 2);
    font.pointSize = int16_t(std::max<int>(floor, font.pointSize));
  }
  // The company block: the rightmost columns, the company first, the department to its left.
  RECT blockRect{item.right - width * companyColumns / columns, item.top, item.right, item.bottom};
  Metrics m = Measure(dc, true);
  if (!company.empty()) {
    const int w = std::max(Width(company), WidestLine(department) + 2);
    m = Shrink(dc, true, floor, [&](const Metrics& x) { return x.h * w / 2 < height; });
    m = Shrink(dc, true, floor, [&](const Metrics& x) { return 2 * x.a * companyColumns < blockRect.right - blockRect.left; });
    blockRect.left = blockRect.right - 2 * m.a * companyColumns;
    if (blockRect.left < item.left) return;
    const int departmentSize = font.pointSize;
    if (departmentLines > 0) {
      std::string text = Blanks(Width(company));
      for (int i = 0; i < departmentLines; ++i) text += "\r\n　" + GetLine(department, i);
      Text(dc, text, blockRect, true, false, 100, 0, m.a);
    }
    font.pointSize = int16_t(departmentSize + 2);
    m = Shrink(dc, true, floor, [&](const Metrics& x) { return x.h * Width(company) / 2 < height && 2 * x.a < columnWidth; });
    Text(dc, company, RECT{item.right - 2 * m.a, item.top, item.right, item.bottom}, true, false, 100, 0, m.a);
    font.pointSize = int16_t(departmentSize);
    m = Measure(dc, true);
  } else {
    blockRect.left = item.right;
  }
  // The title column a tenth of a column left of the block, its text one character down.
  if (!title.empty()) {
    if (joint) font.pointSize = int16_t(std::max(floor, font.pointSize - 2));
    else if (font.pointSize > 11) font.pointSize = int16_t(font.pointSize - 2);
    m = Shrink(dc, true, floor, [&](const Metrics& x) { return x.h * Width(title) / 2 < height - x.h; });
    const int right = blockRect.left - columnWidth / 10;
    const RECT titleRect{right - 2 * m.a, item.top + m.h, right, item.bottom};
    if (titleRect.left < item.left) return;
    Text(dc, title, titleRect, true, false, 100, 0, m.a);
    blockRect.left = titleRect.left;
  }
  // The name columns a fifth of a column left of the title, one character lower again.
  font.pointSize = int16_t(nameSize);
  m = Measure(dc, true);
  const int right = std::min(nameRight, int(blockRect.left - 2 * m.a / 5));
  const int c = m.a * nameColumns * 2;
  if (right - c < item.left - m.a || m.h * together / 2 >= height) return;
  const bool styled = BoldOrItalic(font);
  const int honorificCells = joint ? block.widest - block.nameWidth : block.honorificWidth + (styled ? 1 : 0);
  const int honorTop = item.bottom - honorificCells * m.h / 2;
  const RECT names{right - c, item.top + 2 * m.h, right, honorTop - m.h / 2};
  const RECT honor{right - c, honorTop, right, item.bottom};
  Text(dc, block.names, names, true, true, 100, 0, m.a);
  Text(dc, styled ? block.honorifics + " " : block.honorifics, honor, true, false, 100, 0);
}
