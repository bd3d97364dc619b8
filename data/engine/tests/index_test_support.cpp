#include "data/engine/tests/index_test_support.h"

#include <vector>

#include "data/engine/key_tree.h"

namespace {

constexpr size_t kNode = 2048;

struct Entry {
  unsigned value = 0;
  bool sentinel = false;
  std::string key;       // key bytes and, with duplicates, the appended position
  std::string position;  // the appended position, empty without duplicates
  std::string body;      // every byte but the value
};

// Key order, then appended position.
int Compare(const Entry& a, const Entry& b) {
  if (a.sentinel || b.sentinel) return a.sentinel == b.sentinel ? 0 : (a.sentinel ? 1 : -1);
  std::string ka = a.key.substr(0, a.key.size() - a.position.size());
  std::string kb = b.key.substr(0, b.key.size() - b.position.size());
  if (int c = ka.compare(kb)) return c;
  return a.position.compare(b.position);
}

struct Checker {
  const std::string& bytes;
  bool duplicates;
  TreeReport report;

  bool Fail(const std::string& why) {
    if (report.problem.empty()) report.problem = why;
    return false;
  }

  // Checks the node at `offset`; `last` receives its last entry, `first` its first.
  bool Node(size_t offset, int level, bool rightmost, Entry* first, Entry* last) {
    if (offset % kNode || offset < 4096 || offset + kNode > bytes.size())
      return Fail("bad node offset " + std::to_string(offset));
    ++report.nodes;
    if (BigEndianAt(bytes, offset, 4) != offset) return Fail("node link");
    if (BigEndianAt(bytes, offset + 6, 2) != unsigned(level)) return Fail("node level");
    unsigned used = BigEndianAt(bytes, offset + 4, 2);
    if (used < 6 || used > 2036) return Fail("node byte count");
    std::vector<Entry> entries;
    for (size_t at = 0; at < used;) {
      const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + offset + 12 + at;
      unsigned length = p[4];
      if (length < 6 || at + length > used || p[length - 1] != length) return Fail("entry length");
      Entry e;
      e.value = p[0] | (p[1] << 8) | (p[2] << 16) | (unsigned(p[3]) << 24);
      e.sentinel = length == 6;
      e.key.assign(reinterpret_cast<const char*>(p + 5), length - 6);
      if (duplicates && !e.sentinel) e.position = e.key.substr(e.key.size() - 4);
      e.body.assign(reinterpret_cast<const char*>(p + 4), length - 4);
      entries.push_back(e);
      at += length;
    }
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
      if (entries[i].sentinel) return Fail("sentinel before the end");
      if (Compare(entries[i], entries[i + 1]) >= 0) return Fail("entries out of order");
    }
    if (entries.back().sentinel != rightmost) return Fail("sentinel placement");
    if (rightmost && level == 0 && entries.back().value != 0x7FFFFFFF) return Fail("leaf sentinel value");
    *first = entries.front();
    *last = entries.back();
    if (level == 0) {
      report.entries += static_cast<int>(entries.size()) - (rightmost ? 1 : 0);
      return true;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      Entry childFirst, childLast;
      bool lastChild = i + 1 == entries.size();
      if (!Node(entries[i].value, level - 1, rightmost && lastChild, &childFirst, &childLast)) return false;
      if (entries[i].sentinel != childLast.sentinel) return Fail("child of the sentinel");
      if (!entries[i].sentinel && childLast.body != entries[i].body) return Fail("inner entry is not the child's last");
      if (i > 0 && Compare(entries[i - 1], childFirst) >= 0) return Fail("child below its left neighbour");
    }
    *first = entries.front();
    return true;
  }
};

}  // namespace

unsigned BigEndianAt(const std::string& bytes, size_t offset, int width) {
  unsigned value = 0;
  for (int i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + i));
  return value;
}

void PutBigEndian(std::string& bytes, size_t offset, unsigned value, int width) {
  for (int i = width - 1; i >= 0; --i, value >>= 8) bytes.at(offset + i) = static_cast<char>(value & 0xFF);
}

TreeReport CheckTree(const std::string& bytes, int key) {
  size_t record = 274 + 8 * key;
  unsigned root = BigEndianAt(bytes, record, 4);
  Checker checker{bytes, BigEndianAt(bytes, record + 4, 2) != 0, {}};
  checker.report.height = static_cast<int>(BigEndianAt(bytes, record + 6, 2));
  if (root == 0) {
    checker.Fail("no tree");
    return checker.report;
  }
  Entry first, last;
  checker.Node(root, checker.report.height - 1, true, &first, &last);
  return checker.report;
}

int FreeNodeCount(const std::string& bytes) {
  int count = 0;
  for (unsigned at = BigEndianAt(bytes, 262, 4); at != 0; at = BigEndianAt(bytes, at, 4)) {
    if (at % kNode || at < 4096 || at + kNode > bytes.size() || count > NodeCount(bytes)) return -1;
    if (BigEndianAt(bytes, at + 6, 2) != 0xFFFF) return -1;
    ++count;
  }
  return count;
}

int NodeCount(const std::string& bytes) {
  return static_cast<int>((BigEndianAt(bytes, 266, 4) + 1 - 4096) / kNode);
}

std::string WalkSelectedTree(SHORT slot) {
  std::string walked;
  char out[128];
  int length;
  LONG at;
  for (int mode = kIndexFirst; IsamIndexRead(slot, mode, "", 0, 0, out, &length, &at) == 0; mode = kIndexNext)
    walked += std::string(out, length) + "@" + std::to_string(at) + " ";
  return walked;
}
