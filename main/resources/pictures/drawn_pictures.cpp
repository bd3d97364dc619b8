#include "main/resources/pictures/drawn_pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <cstring>
#include <memory>

#include "main/resource_ids.h"

extern const unsigned char kSymbolNew[], kSymbolOpen[], kSymbolSave[], kSymbolPrint[], kSymbolSearch[],
    kSymbolReplace[], kSymbolQuickMemo[], kSymbolConvert[], kSymbolMail[], kSymbolDial[], kSymbolNewData[],
    kSymbolUpdateData[], kSymbolPersonal[], kSymbolCompany[], kSymbolGroup[], kSymbolShop[];
extern const unsigned int kSymbolNew_size, kSymbolOpen_size, kSymbolSave_size, kSymbolPrint_size,
    kSymbolSearch_size, kSymbolReplace_size, kSymbolQuickMemo_size, kSymbolConvert_size, kSymbolMail_size,
    kSymbolDial_size, kSymbolNewData_size, kSymbolUpdateData_size, kSymbolPersonal_size, kSymbolCompany_size,
    kSymbolGroup_size, kSymbolShop_size;

namespace {

struct Symbol {
  const unsigned char* png;
  const unsigned int* size;
};

// One per 20-pixel column of the symbol strips.
const Symbol kSymbols[] = {
    {kSymbolNew, &kSymbolNew_size},           {kSymbolOpen, &kSymbolOpen_size},
    {kSymbolSave, &kSymbolSave_size},         {kSymbolPrint, &kSymbolPrint_size},
    {kSymbolSearch, &kSymbolSearch_size},     {kSymbolReplace, &kSymbolReplace_size},
    {kSymbolQuickMemo, &kSymbolQuickMemo_size}, {kSymbolConvert, &kSymbolConvert_size},
    {kSymbolMail, &kSymbolMail_size},         {kSymbolDial, &kSymbolDial_size},
    {kSymbolNewData, &kSymbolNewData_size},   {kSymbolUpdateData, &kSymbolUpdateData_size},
    {kSymbolPersonal, &kSymbolPersonal_size}, {kSymbolCompany, &kSymbolCompany_size},
    {kSymbolGroup, &kSymbolGroup_size},       {kSymbolShop, &kSymbolShop_size},
};

// Text needs the fonts of a window-system application: a host without one that loads the library
// by name gets the pictures without their lettering, instead of the process being aborted.
bool CanDrawText() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

const QColor kFrameColour(214, 222, 232);
const QColor kFrameDark(120, 140, 170);
const QColor kStripColour(236, 240, 245);

// The image as a packed DIB: a BITMAPINFOHEADER and 24-bit rows, bottom row first, each
// padded to four bytes.
ResourceEntry BitmapEntry(LPCSTR name, const QImage& picture) {
  QImage image = picture.convertToFormat(QImage::Format_RGB888);
  const int stride = (image.width() * 3 + 3) & ~3;
  auto block = std::make_shared<std::vector<unsigned char>>(40 + size_t(stride) * size_t(image.height()), 0);
  unsigned char* out = block->data();
  auto put32 = [&](int offset, uint32_t value) { std::memcpy(out + offset, &value, 4); };
  put32(0, 40);
  put32(4, uint32_t(image.width()));
  put32(8, uint32_t(image.height()));
  out[12] = 1;
  out[14] = 24;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    unsigned char* target = out + 40 + size_t(stride) * size_t(image.height() - 1 - y);
    for (int x = 0; x < image.width(); ++x) {
      target[3 * x] = row[3 * x + 2];  // blue, green, red
      target[3 * x + 1] = row[3 * x + 1];
      target[3 * x + 2] = row[3 * x];
    }
  }
  ResourceEntry entry{RT_BITMAP, name, block->data(), DWORD(block->size())};
  entry.owned = block;
  return entry;
}

ResourceEntry BitmapEntry(unsigned id, const QImage& picture) { return BitmapEntry(MAKEINTRESOURCEA(int(id)), picture); }

QImage Canvas(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// The frame's background: a calm blue-grey with a lighter band behind the toolbar and a rule
// under it. The frame draws it in bands, so it needs to be as large as its pieces.
QImage Background(const QColor& band, const QColor& base) {
  QImage image = Canvas(640, 480, base);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 0, 41);
  gradient.setColorAt(0, band.lighter(110));
  gradient.setColorAt(1, band);
  painter.fillRect(QRect(0, 0, 640, 41), gradient);
  painter.fillRect(QRect(0, 40, 640, 1), kFrameDark);
  // The columns beside the module area are tiled from the rows below the top band: they stay
  // one colour, so that no seams show.
  painter.fillRect(QRect(0, 480 - 4, 640, 4), base.darker(108));
  return image;
}

// A button face of 29 x 29 pixels: raised, pressed (sunk) or on (lit).
void DrawFace(QPainter& painter, int top, const QColor& fill, bool sunk) {
  QRect face(0, top, 29, 29);
  QLinearGradient gradient(0, top, 0, top + 29);
  gradient.setColorAt(0, sunk ? fill.darker(115) : fill.lighter(115));
  gradient.setColorAt(1, sunk ? fill.lighter(105) : fill.darker(108));
  painter.fillRect(face, gradient);
  painter.setPen(sunk ? kFrameDark : QColor(255, 255, 255));
  painter.drawLine(0, top, 28, top);
  painter.drawLine(0, top, 0, top + 28);
  painter.setPen(sunk ? QColor(255, 255, 255) : kFrameDark);
  painter.drawLine(0, top + 28, 28, top + 28);
  painter.drawLine(28, top, 28, top + 28);
}

QImage ToolbarFaces() {
  QImage image = Canvas(29, 146, kFrameColour);
  QPainter painter(&image);
  DrawFace(painter, 0, QColor(232, 236, 242), false);
  DrawFace(painter, 29, QColor(232, 236, 242), false);
  DrawFace(painter, 58, QColor(210, 212, 216), false);
  DrawFace(painter, 87, QColor(200, 210, 225), true);
  DrawFace(painter, 116, QColor(255, 226, 150), true);
  return image;
}

enum class SymbolLook { kNormal, kPressed, kOn };

// The 16 symbols side by side, one 20-pixel column each, on the face colour of their look.
QImage SymbolStrip(SymbolLook look) {
  const QColor background = look == SymbolLook::kOn        ? QColor(255, 226, 150).darker(104)
                            : look == SymbolLook::kPressed ? QColor(205, 214, 228)
                                                           : QColor(232, 236, 242);
  QImage image = Canvas(320, 20, background);
  QPainter painter(&image);
  int column = 0;
  for (const Symbol& symbol : kSymbols) {
    QImage icon;
    icon.loadFromData(symbol.png, int(*symbol.size), "PNG");
    if (!icon.isNull()) painter.drawImage(QPoint(column + 2, 2), icon.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    column += 20;
  }
  return image;
}

// The strip along the bottom of the frame: a sunk, light panel whose ends are rounded off.
QImage StatusStrip() {
  QImage image = Canvas(300, 20, kFrameColour);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(kFrameDark);
  painter.setBrush(kStripColour);
  painter.drawRoundedRect(QRectF(0.5, 0.5, 299, 19), 4, 4);
  return image;
}

// The panel behind the side bar's buttons: two columns of 43 pixels and a margin.
QImage SideBar() {
  QImage image = Canvas(92, 200, QColor(196, 206, 220));
  QPainter painter(&image);
  painter.setPen(kFrameDark);
  painter.drawRect(0, 0, 91, 199);
  return image;
}

// The picture of the initial screen's area: a desk calendar page whose body is left blank, for
// the live calendar and today's list that the initial screen puts on it.
QImage AreaPicture() {
  QImage image = Canvas(520, 360, QColor(250, 251, 253));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 0, 360);
  gradient.setColorAt(0, QColor(236, 242, 250));
  gradient.setColorAt(1, QColor(252, 253, 255));
  painter.fillRect(image.rect(), gradient);
  const QRectF page(60, 40, 400, 290);
  painter.setPen(QPen(kFrameDark, 1.5));
  painter.setBrush(QColor(255, 255, 255));
  painter.drawRoundedRect(page, 8, 8);
  painter.setBrush(QColor(96, 128, 176));
  painter.drawRoundedRect(QRectF(page.left(), page.top(), page.width(), 44), 8, 8);
  painter.fillRect(QRectF(page.left() + 1, page.top() + 30, page.width() - 2, 14), QColor(96, 128, 176));
  // Two rings that hold the page.
  painter.setPen(QPen(QColor(120, 130, 150), 4));
  painter.drawLine(QPointF(page.left() + 100, page.top() - 14), QPointF(page.left() + 100, page.top() + 12));
  painter.drawLine(QPointF(page.right() - 100, page.top() - 14), QPointF(page.right() - 100, page.top() + 12));
  return image;
}

// The clock's glyphs, dark on the clock's green: seven weekdays 19 x 10 from Sunday on the top
// row; small digits 6 x 10 for 1 to 9 and 0 and a separator on the second; large digits
// 10 x 15 for 1 to 9 and 0, a colon and a blank on the third.
QImage ClockDigits() {
  const QColor ink(32, 48, 24);
  QImage image = Canvas(133, 35, QColor(184, 204, 152));
  QPainter painter(&image);
  painter.setPen(ink);
  const QString weekdays = QStringLiteral("日月火水木金土");
  if (CanDrawText()) {
    QFont kanji(QStringLiteral("IPAGothic"));
    kanji.setPixelSize(10);
    painter.setFont(kanji);
    for (int day = 0; day < 7; ++day) painter.drawText(QRect(day * 19, 0, 19, 10), Qt::AlignCenter, weekdays.mid(day, 1));
    QFont small(QStringLiteral("IPAGothic"));
    small.setPixelSize(10);
    small.setBold(true);
    QFont large(small);
    large.setPixelSize(15);
    for (int digit = 0; digit <= 9; ++digit) {
      int slot = digit == 0 ? 9 : digit - 1;
      painter.setFont(small);
      painter.drawText(QRect(slot * 6, 10, 6, 10), Qt::AlignCenter, QString::number(digit));
      painter.setFont(large);
      painter.drawText(QRect(slot * 10, 20, 10, 15), Qt::AlignCenter, QString::number(digit));
    }
  }
  // The date's separator: a dot low in its cell, inside the four pixels the day's one uses.
  painter.fillRect(QRect(61, 17, 2, 2), ink);
  // The colon: two dots.
  painter.fillRect(QRect(104, 24, 2, 2), ink);
  painter.fillRect(QRect(104, 30, 2, 2), ink);
  return image;
}

// The group picker's check marks: an empty 11 x 11 box at (3, 2) and a ticked one at (19, 2),
// on the menu colour the rows are drawn on.
QImage GroupChecks() {
  QImage image = Canvas(32, 16, QColor(240, 240, 240));
  QPainter painter(&image);
  for (int left : {3, 19}) {
    painter.fillRect(QRect(left, 2, 11, 11), Qt::white);
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(QRect(left, 2, 10, 10));
  }
  QPen tick(QColor(16, 16, 16));
  tick.setWidth(2);
  painter.setPen(tick);
  painter.drawLine(21, 7, 23, 10);
  painter.drawLine(23, 10, 27, 4);
  return image;
}

// The group picker's pin, three 14 x 13 pictures: greyed, lying (not pinned) and pushed in
// (pinned).
QImage PinPictures() {
  QImage image = Canvas(42, 13, QColor(192, 192, 192));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor grey(140, 140, 140), head(200, 40, 40), needle(64, 64, 64);
  // Lying: the needle points left, the head stands on the right.
  for (int left : {0, 14}) {
    const QColor ink = left == 0 ? grey : needle;
    painter.setPen(ink);
    painter.drawLine(left + 1, 6, left + 6, 6);
    painter.fillRect(QRect(left + 6, 4, 2, 5), ink);
    painter.fillRect(QRect(left + 8, 2, 4, 9), left == 0 ? grey : head);
  }
  // Pushed in: seen from above, the head with the needle's shadow below it.
  painter.setPen(needle);
  painter.drawLine(35, 9, 35, 12);
  painter.fillRect(QRect(32, 3, 7, 6), head);
  painter.fillRect(QRect(31, 8, 9, 2), needle);
  return image;
}

// The start-up picture: a morning sky over the pages of a desk calendar, with the product's
// name.
QImage StartupPicture() {
  QImage image = Canvas(400, 280, QColor(250, 251, 253));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 280);
  sky.setColorAt(0, QColor(120, 160, 214));
  sky.setColorAt(0.6, QColor(236, 226, 210));
  sky.setColorAt(1, QColor(250, 246, 238));
  painter.fillRect(image.rect(), sky);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 206, 120));
  painter.drawEllipse(QPointF(300, 120), 46, 46);
  // Three calendar pages, fanned.
  for (int i = 0; i < 3; ++i) {
    painter.save();
    painter.translate(110 + i * 18, 150 - i * 6);
    painter.rotate(-8 + i * 6);
    painter.setPen(QPen(kFrameDark, 1.5));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRoundedRect(QRectF(-60, -50, 120, 100), 6, 6);
    painter.setBrush(QColor(96, 128, 176));
    painter.drawRect(QRectF(-60, -50, 120, 20));
    painter.restore();
  }
  if (CanDrawText()) {
    QFont font;
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 60, 100));
    painter.drawText(QRect(0, 218, 400, 50), Qt::AlignCenter, QStringLiteral("VRN2000"));
  }
  painter.setPen(QPen(kFrameDark, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(1, 1, 398, 278));
  return image;
}

}  // namespace

std::vector<ResourceEntry> DrawnPictures() {
  return {
      BitmapEntry(IDB_BACKGROUND, Background(QColor(206, 218, 234), QColor(168, 186, 210))),
      BitmapEntry(IDB_BACKGROUND_SEA, Background(QColor(200, 226, 236), QColor(140, 184, 204))),
      BitmapEntry(IDB_BACKGROUND_FOREST, Background(QColor(214, 230, 206), QColor(160, 190, 150))),
      BitmapEntry(IDB_BACKGROUND_DUSK, Background(QColor(236, 218, 206), QColor(196, 168, 160))),
      BitmapEntry(IDB_TOOLBAR_FACE, ToolbarFaces()),
      BitmapEntry(IDB_SYMBOLS_NORMAL, SymbolStrip(SymbolLook::kNormal)),
      BitmapEntry(IDB_SYMBOLS_PRESSED, SymbolStrip(SymbolLook::kPressed)),
      BitmapEntry(IDB_SYMBOLS_ON, SymbolStrip(SymbolLook::kOn)),
      BitmapEntry(IDB_STATUS_STRIP, StatusStrip()),
      BitmapEntry(IDB_SIDE_BAR, SideBar()),
      BitmapEntry(IDB_AREA_PICTURE, AreaPicture()),
      BitmapEntry(IDB_CLOCK_DIGITS, ClockDigits()),
      BitmapEntry(IDB_GROUP_CHECKS, GroupChecks()),
      BitmapEntry(IDB_PIN, PinPictures()),
      BitmapEntry("START256", StartupPicture()),
  };
}
