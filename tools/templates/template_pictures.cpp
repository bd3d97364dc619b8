#include "tools/templates/template_pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/templates/paper_positions.h"
#include "tools/templates/wmf_writer.h"

namespace {

// Values of the drawing calls.
constexpr int kAnisotropic = 8;
constexpr int kTransparent = 1;
constexpr int kAlternate = 1;
constexpr int kSolid = 0;
constexpr int kDash = 1;
constexpr int kNullBrush = 1;

constexpr uint32_t kRed = 0x002020D0;
constexpr uint32_t kGrey = 0x00808080;
constexpr uint32_t kBand = 0x00E8F0F8;
constexpr uint32_t kGreen = 0x00408040;
constexpr uint32_t kInk = 0x00602010;  // the printer's: dark blue, apart from the card's own colours

enum class Kind { Postcard, TurnedPostcard, ReplyCard, LongEnvelope, LargeEnvelope, CourierSlip, LabelSheet, FourPostcards, PrintOnCard };

struct Design {
  Kind kind;
  int width, height;  // the paper, 0.1 mm
  int columns = 0, rows = 0;
  bool senderBoxes = false;
};

// A picture in the making: lengths in 0.1 mm from the sheet's top-left corner
// become metafile units of the bounding box.
class Sheet {
 public:
  Sheet(const Design& design, int unitsPerInch, int boxWidth, int boxHeight, bool centred)
      : design_(design), unitsPerInch_(unitsPerInch), boxWidth_(boxWidth), boxHeight_(boxHeight) {
    left_ = centred ? -boxWidth / 2 : 0;
    top_ = centred ? -boxHeight / 2 : 0;
    w_.SaveDC();
    w_.SetMapMode(kAnisotropic);
    w_.SetWindowOrg(left_, top_);
    w_.SetWindowExt(boxWidth, boxHeight);
    w_.SetBkMode(kTransparent);
    w_.SetPolyFillMode(kAlternate);
  }

  int X(int x) const { return left_ + int(std::lround(double(x) * boxWidth_ / design_.width)); }
  int Y(int y) const { return top_ + int(std::lround(double(y) * boxHeight_ / design_.height)); }
  int Width(int tenths) const { return std::max(1, int(std::lround(tenths * unitsPerInch_ / 254.0))); }

  // A pen and a brush for what follows; the previous ones are deleted.
  void Use(int penStyle, int penWidth, uint32_t penColour, bool filled, uint32_t fill = 0xFFFFFF) {
    const int oldPen = pen_, oldBrush = brush_;
    pen_ = w_.CreatePen(penStyle, Width(penWidth), penColour);
    w_.Select(pen_);
    brush_ = filled ? w_.CreateBrush(kSolid, fill) : w_.CreateBrush(kNullBrush, 0);
    w_.Select(brush_);
    if (oldPen >= 0) w_.Delete(oldPen);
    if (oldBrush >= 0) w_.Delete(oldBrush);
  }
  void Box(int left, int top, int width, int height) {
    w_.Rectangle(X(left), Y(top), X(left + width), Y(top + height));
  }
  void Line(int x1, int y1, int x2, int y2) { w_.Polyline({{X(x1), Y(y1)}, {X(x2), Y(y2)}}); }
  void Triangle(int x1, int y1, int x2, int y2, int x3, int y3) {
    w_.Polygon({{X(x1), Y(y1)}, {X(x2), Y(y2)}, {X(x3), Y(y3)}});
  }

  // Puts back the state the picture found.
  std::vector<uint8_t> Finish() {
    w_.RestoreDC();
    return w_.Placeable(int16_t(left_), int16_t(top_), int16_t(left_ + boxWidth_), int16_t(top_ + boxHeight_),
                        uint16_t(unitsPerInch_));
  }

 private:
  const Design& design_;
  int unitsPerInch_, boxWidth_, boxHeight_, left_ = 0, top_ = 0;
  WmfWriter w_;
  int pen_ = -1, brush_ = -1;
};

// Seven postal-code boxes, three and four with a dash between, starting at `x`.
void PostalBoxes(Sheet& s, int x, int y, int box, int height, uint32_t colour, int pen) {
  s.Use(kSolid, pen, colour, false);
  int at = x;
  for (int i = 0; i < 7; ++i) {
    s.Box(at, y, box, height);
    at += box + box / 8;
    if (i == 2) {
      s.Line(at, y + height / 2, at + box / 2, y + height / 2);
      at += box * 5 / 8;
    }
  }
}

// A row of code cells as the code printer fills them, its first cell at (x, y).
void CodeCells(Sheet& s, int x, int y, const CodeCellRow& row, uint32_t colour, int pen) {
  s.Use(kSolid, pen, colour, false);
  int at = x;
  for (int i = 0; i < 7; ++i) {
    s.Box(at, y, row.cellWidth, row.cellHeight);
    at += row.cellWidth + (i < 6 ? row.gaps[i] : 0);
  }
  const int hyphenLeft = x + 3 * row.cellWidth + row.gaps[0] + row.gaps[1];
  if (row.gaps[2] > 0) s.Line(hyphenLeft, y + row.cellHeight / 2, hyphenLeft + row.gaps[2], y + row.cellHeight / 2);
}

void Stamp(Sheet& s, int x, int y, int width, int height) {
  s.Use(kDash, 2, kGrey, false);
  s.Box(x, y, width, height);
}

void Postcard(Sheet& s, int x, int y, bool sender) {
  s.Use(kSolid, 3, kGrey, false);
  s.Box(x, y, 1000, 1480);
  Stamp(s, x + 80, y + 80, 220, 260);
  const PaperPositions& p = kPostcardPositions;
  CodeCells(s, x + p.recipientCodeLeft, y + p.recipientCodeTop, kRecipientCodeCells, kRed, 4);
  if (sender) CodeCells(s, x + p.senderCodeLeft, y + p.senderCodeTop, kSenderCodeCells, kRed, 3);
}

// A postcard on its side, as the landscape sheet of four holds it.
void TurnedPostcard(Sheet& s, int x, int y) {
  s.Use(kSolid, 3, kGrey, false);
  s.Box(x, y, 1480, 1000);
  CodeCells(s, x + 120, y + 80, kRecipientCodeCells, kRed, 4);
}

void ReplyCard(Sheet& s) {
  Postcard(s, 0, 0, true);
  Postcard(s, 1000, 0, false);
  s.Use(kDash, 3, kGreen, false);
  s.Line(1000, 0, 1000, 1480);
}

// A stand-in for one printed character in a cell of `size` at (x, y): strokes of a kanji,
// varied by `shape` so that a column reads as text.
void Character(Sheet& s, int x, int y, int size, int shape) {
  const int inset = size / 8, right = x + size - inset, bottom = y + size - inset;
  const int left = x + inset, top = y + inset, middle = x + size / 2, centre = y + size / 2;
  switch (shape % 3) {
    case 0:  // 田
      s.Box(left, top, size - 2 * inset, size - 2 * inset);
      s.Line(left, centre, right, centre);
      s.Line(middle, top, middle, bottom);
      break;
    case 1:  // 十 under a roof
      s.Line(left, top + inset, right, top + inset);
      s.Line(left, centre, right, centre);
      s.Line(middle, top, middle, bottom);
      break;
    default:  // 三 beside a stroke
      for (int row = 0; row < 3; ++row) s.Line(left + size / 4, top + row * (bottom - top) / 2, right, top + row * (bottom - top) / 2);
      s.Line(left, top, left, bottom);
      break;
  }
}

// A column of `count` characters of `size` down from (x, y).
void Column(Sheet& s, int x, int y, int size, int count, int firstShape) {
  for (int i = 0; i < count; ++i) Character(s, x, y + i * size * 11 / 10, size, firstShape + i);
}

// What a print puts on a postcard, without the card: the digits in the code cells, the address
// in two columns at the right, the name large down the middle and the sender in the lower left
// corner, all in the printer's ink. The print-position page moves it over the blank card.
void PrintOnCard(Sheet& s) {
  const PaperPositions& p = kPostcardPositions;
  const CodeCellRow& cells = kRecipientCodeCells;
  s.Use(kSolid, 5, kInk, false);
  int at = p.recipientCodeLeft;
  const char digits[] = "1000001";
  for (int i = 0; i < 7; ++i) {
    const int left = at + cells.cellWidth / 4, right = at + cells.cellWidth * 3 / 4;
    const int top = p.recipientCodeTop + cells.cellHeight / 6, bottom = p.recipientCodeTop + cells.cellHeight * 5 / 6;
    if (digits[i] == '1') {
      s.Line((left + right) / 2, top, (left + right) / 2, bottom);
    } else {
      s.Box(left, top, right - left, bottom - top);
    }
    at += cells.cellWidth + (i < 6 ? cells.gaps[i] : 0);
  }
  s.Use(kSolid, 4, kInk, false);
  Column(s, p.address.right - 90, p.address.top, 80, 10, 0);
  Column(s, p.address.right - 200, p.address.top + 260, 80, 6, 1);
  s.Use(kSolid, 8, kInk, false);
  Column(s, (p.name.left + p.name.right) / 2 - 80, p.name.top + 40, 160, 5, 2);
  s.Use(kSolid, 3, kInk, false);
  Column(s, p.senderAddress.right - 60, p.senderAddress.top, 50, 9, 1);
  Column(s, p.senderName.right - 80, p.senderName.top + 60, 70, 5, 0);
}

void Envelope(Sheet& s, const Design& d) {
  s.Use(kSolid, 4, kGrey, false);
  s.Box(0, 0, d.width, d.height);
  s.Use(kSolid, 2, kGrey, true, kBand);
  s.Box(0, 0, d.width, 150);  // the flap's fold
  Stamp(s, 80, 230, 260, 330);
  const PaperPositions& p = d.kind == Kind::LargeEnvelope ? kLargeEnvelopePositions : kLongEnvelopePositions;
  CodeCells(s, p.recipientCodeLeft, p.recipientCodeTop, kRecipientCodeCells, kRed, 4);
  s.Use(kSolid, 2, kGrey, false);
  s.Line(d.width / 2, d.height - 40, d.width - 40, d.height - 40);
}

void CourierSlip(Sheet& s, const Design& d) {
  s.Use(kSolid, 5, kGreen, false);
  s.Box(0, 0, d.width, d.height);
  const int band = d.height / 12;
  // The recipient's part, the sender's part and the goods, each under a band.
  for (int part = 0; part < 3; ++part) {
    const int top = part * d.height * 4 / 12;
    s.Use(kSolid, 2, kGreen, true, kBand);
    s.Box(0, top, d.width, band);
    s.Use(kSolid, 2, kGreen, false);
    for (int line = 2; line < 4; ++line) s.Line(0, top + line * band, d.width, top + line * band);
    s.Line(d.width * 2 / 3, top + band, d.width * 2 / 3, top + 2 * band);
  }
  PostalBoxes(s, 40, band + 30, 50, 70, kRed, 3);
  PostalBoxes(s, 40, d.height * 4 / 12 + band + 30, 50, 70, kRed, 3);
  s.Use(kSolid, 2, kGreen, false);
  s.Triangle(d.width - 120, d.height - 60, d.width - 40, d.height - 60, d.width - 80, d.height - 130);
}

void LabelSheet(Sheet& s, const Design& d) {
  s.Use(kSolid, 3, kGrey, false);
  s.Box(0, 0, d.width, d.height);
  const int marginX = 80, marginY = 110;
  const int cellWidth = (d.width - 2 * marginX) / d.columns, cellHeight = (d.height - 2 * marginY) / d.rows;
  s.Use(kSolid, 2, kGreen, false);
  for (int row = 0; row < d.rows; ++row) {
    for (int column = 0; column < d.columns; ++column) {
      s.Box(marginX + column * cellWidth + 15, marginY + row * cellHeight + 15, cellWidth - 30, cellHeight - 30);
    }
  }
}

void FourPostcards(Sheet& s, const Design& d) {
  s.Use(kSolid, 3, kGrey, false);
  s.Box(0, 0, d.width, d.height);
  const bool portrait = d.width < d.height;
  // Two by two cards on the sheet; on its side the cards turn with it.
  for (int i = 0; i < 4; ++i) {
    const int column = i % 2, row = i / 2;
    if (portrait) {
      Postcard(s, 50 + column * 1000, 20 + row * 1480, false);
    } else {
      TurnedPostcard(s, 20 + column * 1480, 50 + row * 1000);
    }
  }
  s.Use(kDash, 2, kGreen, false);
  if (portrait) {
    s.Line(d.width / 2, 0, d.width / 2, d.height);
    s.Line(0, 1500, d.width, 1500);
  } else {
    s.Line(1500, 0, 1500, d.height);
    s.Line(0, d.height / 2, d.width, d.height / 2);
  }
}

// Label sheets in turn: columns and rows.
constexpr int kLabelGrids[][2] = {{2, 5}, {2, 6}, {2, 7},  {2, 8},  {3, 6}, {3, 7},
                                  {3, 8}, {3, 9}, {4, 10}, {4, 11}, {2, 4}, {1, 5}};

// The pictures the papers name through their template numbers (address printing's table of
// template ids): the front of each paper and the second picture of its paper button, drawn as
// that paper. Postcards 1-8, the reply card's two halves, the sheets of four and the one card
// the layout canvas shows of them, the envelopes upright and lying, label sheets, courier
// slips.
struct PaperPicture {
  int id;
  Design design;
};
const PaperPicture kPaperPictures[] = {
    {412, {Kind::Postcard, 1000, 1480}}, {414, {Kind::Postcard, 1000, 1480}},
    {415, {Kind::Postcard, 1000, 1480}}, {417, {Kind::Postcard, 1000, 1480}},
    {418, {Kind::Postcard, 1000, 1480}}, {420, {Kind::Postcard, 1000, 1480}},
    {423, {Kind::Postcard, 1000, 1480}}, {282, {Kind::Postcard, 1000, 1480}},
    {286, {Kind::Postcard, 1000, 1480}}, {290, {Kind::Postcard, 1000, 1480}},
    {294, {Kind::Postcard, 1000, 1480}}, {298, {Kind::Postcard, 1000, 1480}},
    {416, {Kind::ReplyCard, 2000, 1480}}, {421, {Kind::ReplyCard, 2000, 1480}},
    {302, {Kind::ReplyCard, 2000, 1480}},
    {401, {Kind::Postcard, 1000, 1480}}, {403, {Kind::TurnedPostcard, 1480, 1000}},
    {402, {Kind::FourPostcards, 2100, 3000}}, {404, {Kind::FourPostcards, 3000, 2100}},
    {409, {Kind::LongEnvelope, 900, 2050}}, {259, {Kind::LongEnvelope, 900, 2050}},
    {410, {Kind::LongEnvelope, 2050, 900}},
    {406, {Kind::LongEnvelope, 1200, 2350}}, {254, {Kind::LongEnvelope, 1200, 2350}},
    {407, {Kind::LongEnvelope, 2350, 1200}}, {197, {Kind::LongEnvelope, 2350, 1200}},
    {240, {Kind::LargeEnvelope, 2160, 2770}}, {269, {Kind::LargeEnvelope, 2160, 2770}},
    {184, {Kind::LargeEnvelope, 2770, 2160}},
    {236, {Kind::LargeEnvelope, 2400, 3320}}, {264, {Kind::LargeEnvelope, 2400, 3320}},
    {183, {Kind::LargeEnvelope, 3320, 2400}}, {191, {Kind::LargeEnvelope, 3320, 2400}},
    {428, {Kind::LongEnvelope, 1050, 2350}}, {162, {Kind::LongEnvelope, 1050, 2350}},
    {429, {Kind::LongEnvelope, 2350, 1050}}, {196, {Kind::LongEnvelope, 2350, 1050}},
    {426, {Kind::LongEnvelope, 1140, 1620}}, {278, {Kind::LongEnvelope, 1140, 1620}},
    {427, {Kind::LongEnvelope, 1620, 1140}}, {195, {Kind::LongEnvelope, 1620, 1140}},
    {424, {Kind::LongEnvelope, 1200, 1760}}, {274, {Kind::LongEnvelope, 1200, 1760}},
    {425, {Kind::LongEnvelope, 1760, 1200}}, {193, {Kind::LongEnvelope, 1760, 1200}},
    {200, {Kind::LabelSheet, 2100, 2970, 2, 6}}, {199, {Kind::LabelSheet, 2100, 2970, 2, 5}},
    {198, {Kind::LabelSheet, 2970, 2100, 4, 5}},
    {156, {Kind::CourierSlip, 2010, 1020}}, {157, {Kind::CourierSlip, 1750, 1020}},
    {161, {Kind::CourierSlip, 1880, 1140}},
};

Design DesignOf(int id) {
  if (id == 150) return {Kind::PrintOnCard, 1000, 1480};
  if (id == 411 || id == 419) return {Kind::Postcard, 1000, 1480, 0, 0, id == 419};
  for (const PaperPicture& picture : kPaperPictures) {
    if (picture.id == id) return picture.design;
  }
  if (id < 180) return {Kind::Postcard, 1000, 1480, 0, 0, id % 2 == 1};
  if (id < 211) return {Kind::ReplyCard, 2000, 1480};
  if (id < 231) return {Kind::LongEnvelope, 1200, 2350};
  if (id < 260) return {Kind::LargeEnvelope, 2400, 3320};
  if (id < 400) return {Kind::CourierSlip, 1080, 1780};
  if (id == 452) return {Kind::FourPostcards, 2100, 3000};
  if (id == 453) return {Kind::FourPostcards, 3000, 2100};
  const auto& grid = kLabelGrids[size_t(id - 401) % std::size(kLabelGrids)];
  return {Kind::LabelSheet, 2100, 2970, grid[0], grid[1]};
}

// Half a sheet's length in metafile units, rounded up so that the box holds the
// whole sheet.
int HalfUnits(int tenths, int unitsPerInch) { return int(std::ceil(tenths / 2.0 * unitsPerInch / 254.0)); }

}  // namespace

const std::vector<int>& TemplatePictureIds() {
  static const std::vector<int> ids = [] {
    std::vector<int> all{149, 150, 151, 152, 155, 156, 157};
    for (int id = 161; id <= 169; ++id) all.push_back(id);
    for (int id : {180, 182, 183, 184, 185, 187, 188, 191, 192, 193}) all.push_back(id);
    for (int id = 195; id <= 201; ++id) all.push_back(id);
    for (int id = 211; id <= 226; ++id) all.push_back(id);
    for (int id : {228, 230, 233, 236, 238, 240, 243, 246, 248, 250, 252, 254, 257, 259, 262,
                   264, 267, 269, 272, 274, 276, 278, 280, 282, 286, 290, 294, 298, 302, 306})
      all.push_back(id);
    for (int id = 401; id <= 429; ++id) all.push_back(id);
    all.push_back(452);
    all.push_back(453);
    return all;
  }();
  return ids;
}

std::vector<uint8_t> TemplatePicture(int id) {
  const auto& ids = TemplatePictureIds();
  if (!std::binary_search(ids.begin(), ids.end(), id)) return {};
  const Design design = DesignOf(id);
  // Two of the postcards were drawn at other resolutions, with the origin at
  // their corner.
  int unitsPerInch = 1000, boxWidth = 2 * HalfUnits(design.width, 1000), boxHeight = 2 * HalfUnits(design.height, 1000);
  bool centred = true;
  if (id == 411) unitsPerInch = 600, boxWidth = 2392, boxHeight = 3524, centred = false;
  if (id == 419) unitsPerInch = 96, boxWidth = 378, boxHeight = 559, centred = false;
  Sheet sheet(design, unitsPerInch, boxWidth, boxHeight, centred);
  switch (design.kind) {
    case Kind::Postcard: Postcard(sheet, 0, 0, design.senderBoxes); break;
    case Kind::TurnedPostcard: TurnedPostcard(sheet, 0, 0); break;
    case Kind::ReplyCard: ReplyCard(sheet); break;
    case Kind::LongEnvelope:
    case Kind::LargeEnvelope: Envelope(sheet, design); break;
    case Kind::CourierSlip: CourierSlip(sheet, design); break;
    case Kind::LabelSheet: LabelSheet(sheet, design); break;
    case Kind::FourPostcards: FourPostcards(sheet, design); break;
    case Kind::PrintOnCard: PrintOnCard(sheet); break;
  }
  return sheet.Finish();
}
