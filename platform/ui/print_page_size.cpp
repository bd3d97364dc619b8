#include "platform/ui/print_page_size.h"

#include <QSizeF>

#include <iterator>

#include "platform/ui/paper_sizes.h"

namespace {

struct Pair {
  short code;
  QPageSize::PageSizeId id;
};

constexpr Pair kPairs[] = {
    {DMPAPER_LETTER, QPageSize::Letter},
    {DMPAPER_A3, QPageSize::A3},
    {DMPAPER_A4, QPageSize::A4},
    {DMPAPER_A5, QPageSize::A5},
    {DMPAPER_B4, QPageSize::JisB4},
    {DMPAPER_B5, QPageSize::JisB5},
    {DMPAPER_JAPANESE_POSTCARD, QPageSize::Postcard},
    {DMPAPER_DBL_JAPANESE_POSTCARD, QPageSize::DoublePostcard},
    {DMPAPER_JENV_KAKU2, QPageSize::EnvelopeKaku2},
    {DMPAPER_JENV_CHOU3, QPageSize::EnvelopeChou3},
    {DMPAPER_JENV_CHOU4, QPageSize::EnvelopeChou4},
};

}  // namespace

QPageSize PageSizeOf(short code, int width, int length) {
  for (const Pair& pair : kPairs) {
    if (pair.code == code) return QPageSize(pair.id);
  }
  return QPageSize(QSizeF(width / 10.0, length / 10.0), QPageSize::Millimeter, QString(),
                   QPageSize::ExactMatch);
}

short PaperCodeOf(const QPageSize& size) {
  for (const Pair& pair : kPairs) {
    if (pair.id == size.id()) return pair.code;
  }
  return 0;
}
