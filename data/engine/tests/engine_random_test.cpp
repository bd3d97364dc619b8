// Records with three keys against an in-memory model: random adds, rewrites and deletes of
// variable-length records, walks by key, by range and in record order, compaction and
// reopening on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/engine/compaction.h"
#include "data/engine/isam_errors.h"
#include "data/engine/key_tree.h"
#include "data/engine/key_value.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"
#include "data/engine/tests/engine_test_support.h"
#include "testsupport/scratch_folder.h"

namespace {

// Layout: 0 int32 id (unique key 1), 4 text[20] name (key 2, duplicates), 24 int16 group and
// 26 text[6] tag (key 3, two parts, duplicates); at least 32 bytes, a tail of any length.
constexpr WORD kRecordLength = 32;

struct Stored {
  std::string bytes;
  LONG position;
};

// Key values computed here from the layout, apart from the engine's key building.
std::string NameKey(const std::string& r) {
  std::string text = r.substr(4, 20);
  text = text.substr(0, text.find('\0'));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string GroupKey(const std::string& r) {
  int16_t group;
  std::memcpy(&group, r.data() + 24, 2);
  std::string tag = r.substr(26, 6);
  tag = tag.substr(0, tag.find('\0'));
  while (!tag.empty() && tag.back() == ' ') tag.pop_back();
  if (group == -32768 || tag.empty()) return "";
  uint16_t u = static_cast<uint16_t>(group) ^ 0x8000;
  std::string key;
  key += static_cast<char>(u >> 8);
  key += static_cast<char>(u & 0xFF);
  return key + tag + std::string(6 - tag.size(), '\0');
}

class EngineRandom : public ::testing::Test {
 protected:
  void SetUp() override {
    SHORT version;
    ASSERT_EQ(IsamInit(&version), 0);
    base = scratch.Path("e1");
    ASSERT_EQ(IsamBuild(base.c_str(), kRecordLength, 1), 0);
    SHORT n;
    ASSERT_EQ(IsamDefineKey(base.c_str(), Key("id", false, {{0, 4, kPartInt32}}), &n), 0);
    ASSERT_EQ(IsamDefineKey(base.c_str(), Key("name", true, {{4, 20, kPartText}}), &n), 0);
    ASSERT_EQ(IsamDefineKey(base.c_str(), Key("group", true, {{24, 2, kPartInt16}, {26, 6, kPartText}}), &n), 0);
    Open();
  }
  void TearDown() override { EXPECT_EQ(IsamClose(slot), 0); }
  void Open() { ASSERT_EQ(IsamOpen(base.c_str(), 1, &slot), 0); }

  std::string RandomRecord(int32_t id) {
    static const char* names[] = {"", "   ", "ab", "abc", "ab ", "zz", "\x82\xa0", "name", "b"};
    static const char* tags[] = {"", "t", "tt", "a", "z"};
    std::string r(kRecordLength + rng() % 3 * (rng() % 120), '\0');
    PutValue(r, 0, id);
    std::string name = names[rng() % 9];
    if (rng() % 2) name += std::string(rng() % 12, 'a' + rng() % 3);
    Put(r, 4, name.data(), std::min<size_t>(name.size(), 20));
    int16_t group = static_cast<int16_t>(rng() % 5 == 0 ? -32768 : static_cast<int>(rng() % 7) - 3);
    PutValue(r, 24, group);
    std::string tag = tags[rng() % 5];
    Put(r, 26, tag.data(), tag.size());
    for (size_t i = kRecordLength; i < r.size(); ++i) r[i] = static_cast<char>(rng());
    return r;
  }

  int32_t ExistingId() { return std::next(model.begin(), rng() % model.size())->first; }

  // Positions on a record by its id, locked for update.
  SHORT FindById(int32_t id) {
    IsamGetFile(slot);
    EXPECT_EQ(IsamSelectKey(1), 0);
    std::string key(kRecordLength, '\0');
    PutValue(key, 0, id);
    return IsamFind(slot, kIndexEqual, key.data(), 1);
  }

  void Add() {
    bool repeat = !model.empty() && rng() % 8 == 0;
    int32_t id = repeat ? ExistingId() : nextId++;
    std::string r = RandomRecord(id);
    LONG position;
    SHORT status = IsamWrite(slot, r.data(), static_cast<WORD>(r.size()), &position);
    if (repeat) {
      EXPECT_EQ(status, -1);
      EXPECT_EQ(IsamErrorCode(), kIdxDuplicate);
      return;
    }
    ASSERT_EQ(status, 0) << IsamErrorCode();
    model[id] = {r, position};
  }

  void Rewrite() {
    if (model.empty()) return;
    int32_t id = ExistingId();
    ASSERT_EQ(FindById(id), 0) << IsamErrorCode();
    bool clash = model.size() > 1 && rng() % 8 == 0;
    int32_t newId = clash ? ExistingId() : id;
    std::string r = RandomRecord(newId);
    LONG position;
    SHORT status = IsamRewrite(slot, r.data(), static_cast<WORD>(r.size()), &position);
    if (clash && newId != id) {
      EXPECT_EQ(status, -1);
      EXPECT_EQ(IsamErrorCode(), kIdxDuplicate);
      return;
    }
    ASSERT_EQ(status, 0) << IsamErrorCode();
    model[id] = {r, position};
  }

  void Delete() {
    if (model.empty()) return;
    int32_t id = ExistingId();
    ASSERT_EQ(FindById(id), 0);
    ASSERT_EQ(IsamDelete(slot), 0) << IsamErrorCode();
    model.erase(id);
  }

  std::vector<std::string> Walk(SHORT key, const std::string* low = nullptr, const std::string* high = nullptr) {
    IsamGetFile(slot);
    EXPECT_EQ(IsamSelectKey(key), 0);
    if (low) {
      EXPECT_EQ(IsamSetStartKey(low->data()), 0);
    }
    if (high) {
      EXPECT_EQ(IsamSetEndKey(high->data()), 0);
    }
    std::vector<std::string> out;
    for (int d = kMoveFirst; IsamMove(slot, d, 0) == 0; d = kMoveNext) {
      char buffer[400];
      WORD length;
      EXPECT_EQ(IsamReadCurrent(slot, buffer, sizeof buffer, &length), 0);
      out.emplace_back(buffer, length);
    }
    EXPECT_EQ(IsamErrorCode(), kRecNoRecord);
    IsamClearStartKey();
    IsamClearEndKey();
    return out;
  }

  // The model's records in the order of a key value, equal values by position.
  std::vector<std::string> Expected(std::string (*keyOf)(const std::string&)) {
    std::vector<std::pair<std::pair<std::string, LONG>, std::string>> sorted;
    for (const auto& [id, s] : model) {
      std::string k = keyOf(s.bytes);
      if (!k.empty()) sorted.push_back({{k, s.position}, s.bytes});
    }
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> out;
    for (const auto& e : sorted) out.push_back(e.second);
    return out;
  }

  void CheckAll() {
    std::vector<std::string> byId;
    for (const auto& [id, s] : model) byId.push_back(s.bytes);
    ASSERT_EQ(Walk(1), byId);
    ASSERT_EQ(Walk(2), Expected(NameKey));
    ASSERT_EQ(Walk(3), Expected(GroupKey));
    std::vector<std::pair<LONG, std::string>> byPosition;
    for (const auto& [id, s] : model) byPosition.push_back({s.position, s.bytes});
    std::sort(byPosition.begin(), byPosition.end());
    std::vector<std::string> inOrder;
    for (const auto& e : byPosition) inOrder.push_back(e.second);
    ASSERT_EQ(Walk(0), inOrder);
    if (model.size() > 2) {
      int32_t lo = ExistingId(), hi = ExistingId();
      if (lo > hi) std::swap(lo, hi);
      std::string low(kRecordLength, '\0'), high(kRecordLength, '\0');
      PutValue(low, 0, lo);
      PutValue(high, 0, hi);
      std::vector<std::string> range;
      for (auto it = model.lower_bound(lo); it != model.end() && it->first <= hi; ++it) range.push_back(it->second.bytes);
      ASSERT_EQ(Walk(1, &low, &high), range);
    }
    DWORD blocks, records;
    ASSERT_EQ(IsamGetRecordCount(slot, &blocks, &records), 0);
    EXPECT_EQ(records, model.size());
  }

  // Compaction keeps the record order; positions are read back in that order.
  void Compact() {
    ASSERT_EQ(IsamClose(slot), 0);
    ASSERT_EQ(IsamPurge(base.c_str()), 0) << IsamErrorCode();
    Open();
    std::vector<Stored*> byPosition;
    for (auto& [id, s] : model) byPosition.push_back(&s);
    std::sort(byPosition.begin(), byPosition.end(), [](Stored* a, Stored* b) { return a->position < b->position; });
    IsamGetFile(slot);
    ASSERT_EQ(IsamSelectKey(0), 0);
    size_t i = 0;
    for (int d = kMoveFirst; IsamMove(slot, d, 0) == 0; d = kMoveNext, ++i) {
      ASSERT_LT(i, byPosition.size());
      LONG position;
      WORD length;
      int locked;
      IsamGetCurrent(slot, &position, &length, &locked);
      byPosition[i]->position = position;
    }
    ASSERT_EQ(i, byPosition.size());
    DWORD blocks, records;
    ASSERT_EQ(IsamGetRecordCount(slot, &blocks, &records), 0);
    EXPECT_EQ(blocks, model.size());
  }

  ScratchFolder scratch;
  std::string base;
  SHORT slot = -1;
  std::mt19937 rng{4242};
  std::map<int32_t, Stored> model;
  int32_t nextId = -500;
};

TEST_F(EngineRandom, AgreesWithTheModelThroughCompactionAndReopening) {
  size_t largest = 0;
  for (int round = 0; round < 8; ++round) {
    for (int step = 0; step < 250; ++step) {
      int roll = static_cast<int>(rng() % 100);
      if (roll < (round % 4 == 3 ? 20 : 50)) Add();
      else if (roll < 75) Rewrite();
      else Delete();
      if (HasFatalFailure()) return;
    }
    largest = std::max(largest, model.size());
    CheckAll();
    if (HasFatalFailure()) return;
    if (round % 2) {
      Compact();
    } else {
      ASSERT_EQ(IsamClose(slot), 0);
      Open();
    }
    CheckAll();
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(largest, 100u);
}

}  // namespace
