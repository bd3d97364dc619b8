#include "platform/ui/pdf_media_box.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr char kBox[] = "/MediaBox [0 0 ";
constexpr char kStartXref[] = "startxref\n";
constexpr size_t kXrefEntry = 20;  // "oooooooooo ggggg n \n"

struct Change {
  size_t at;        // where the old text began
  size_t oldSize;
  std::string text;
};

// A whole or decimal number at `at`, and where it ends; false when there is none.
bool ReadNumber(const std::string& text, size_t at, double* value, size_t* end) {
  size_t i = at;
  while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) ++i;
  if (i == at || i - at > 20) return false;
  *value = std::strtod(text.substr(at, i - at).c_str(), nullptr);
  *end = i;
  return true;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

// Where the new text has moved what stood at `at` of the old.
long long Shift(const std::vector<Change>& changes, size_t at) {
  long long shift = 0;
  for (const Change& change : changes) {
    if (change.at >= at) break;
    shift += (long long)change.text.size() - (long long)change.oldSize;
  }
  return shift;
}

}  // namespace

bool SetExactMediaBoxes(std::string* pdf, double widthPt, double heightPt) {
  const std::string& old = *pdf;
  size_t startXref = old.rfind(kStartXref);
  if (startXref == std::string::npos) return false;
  double xrefValue = 0;
  size_t end = 0;
  size_t xrefEnd = 0;  // after the table's offset, where "%%EOF" follows
  if (!ReadNumber(old, startXref + sizeof kStartXref - 1, &xrefValue, &xrefEnd)) return false;
  const size_t xref = size_t(xrefValue);
  if (xref >= startXref || old.compare(xref, 5, "xref\n") != 0) return false;
  // One subsection from object 0.
  size_t at = xref + 5;
  double first = 0, count = 0;
  if (!ReadNumber(old, at, &first, &end) || first != 0 || end >= old.size() || old[end] != ' ') return false;
  if (!ReadNumber(old, end + 1, &count, &end) || end >= old.size() || old[end] != '\n') return false;
  const size_t entries = end + 1;
  if (count < 1 || (startXref - entries) / kXrefEntry < size_t(count)) return false;

  std::vector<Change> changes;
  for (size_t box = old.find(kBox); box != std::string::npos && box < xref; box = old.find(kBox, box + 1)) {
    double w = 0, h = 0;
    size_t widthEnd = 0, heightEnd = 0;
    const size_t numbers = box + sizeof kBox - 1;
    if (!ReadNumber(old, numbers, &w, &widthEnd) || widthEnd >= old.size() || old[widthEnd] != ' ') continue;
    if (!ReadNumber(old, widthEnd + 1, &h, &heightEnd) || heightEnd >= old.size() || old[heightEnd] != ']')
      continue;
    if (std::fabs(w - widthPt) > 1.0 || std::fabs(h - heightPt) > 1.0) continue;
    std::string text = "/MediaBox [0 " + Number(h - heightPt) + " " + Number(widthPt) + " " + Number(h) + "]";
    changes.push_back({box, heightEnd + 1 - box, std::move(text)});
  }
  if (changes.empty()) return false;

  std::string rewritten;
  rewritten.reserve(old.size() + changes.size() * 32);
  size_t copied = 0;
  for (const Change& change : changes) {
    rewritten.append(old, copied, change.at - copied);
    rewritten += change.text;
    copied = change.at + change.oldSize;
  }
  rewritten.append(old, copied, startXref - copied);
  // The table's offsets follow their objects; the free entry 0 stays.
  const size_t newEntries = size_t((long long)entries + Shift(changes, entries));
  for (size_t i = 1; i < size_t(count); ++i) {
    size_t entry = newEntries + i * kXrefEntry;
    if (rewritten[entry + 17] != 'n') continue;
    double offset = 0;
    if (!ReadNumber(rewritten, entry, &offset, &end) || end != entry + 10) return false;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%010lld", (long long)offset + Shift(changes, size_t(offset)));
    rewritten.replace(entry, 10, digits, 10);
  }
  rewritten += kStartXref;
  rewritten += std::to_string((long long)xref + Shift(changes, xref));
  rewritten.append(old, xrefEnd, std::string::npos);
  *pdf = std::move(rewritten);
  return true;
}
