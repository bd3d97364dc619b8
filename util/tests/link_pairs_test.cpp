// A link pair is written whole: both records, with an empty path, found from either end; a write that
// fails at either record leaves no link once the run is taken back.
#include <gtest/gtest.h>

#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "testsupport/new_data_file.h"
#include "testsupport/write_faults.h"
#include "util/record_change_set.h"
#include "util/records/entry_records.h"
#include "util/records/found_records.h"
#include "util/records/link_pairs.h"

namespace {

constexpr RecKey kAddress{{0, 5}};
constexpr RecKey kMaster{{0, 9}};

using LinkPairTest = NewDataFileTest;

TEST_F(LinkPairTest, BothDirectionsAreWrittenZeroFilledUnderNewKeys) {
  RecordChangeSet changes;
  RecKey forward{};
  ASSERT_TRUE(WriteLinkPair(changes, kAddressType, kAddress, kRepeatType, kMaster, &forward));
  changes.Commit();

  const std::vector<LinkRecord> out = FindLinks({kAddressType, kAddress, kRepeatType, RecKey{}});
  const std::vector<LinkRecord> back = FindLinks({kRepeatType, kMaster, kAddressType, kAddress});
  ASSERT_EQ(out.size(), 1u);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_TRUE(SameKey(out[0].key, forward));
  EXPECT_FALSE(SameKey(out[0].key, back[0].key));
  EXPECT_TRUE(IsRecordKeySet(back[0].key));
  EXPECT_TRUE(SameKey(out[0].targetKey, kMaster));
  EXPECT_TRUE(SameKey(back[0].targetKey, kAddress));
  for (const LinkRecord& link : {out[0], back[0]}) {
    // The data library stamps the time; the path stays empty.
    EXPECT_EQ(std::vector<char>(link.path, link.path + sizeof link.path), std::vector<char>(sizeof link.path, 0));
  }
}

TEST_F(LinkPairTest, AFailedWriteOfEitherRecordLeavesNoLinkBehind) {
  for (int failing : {1, 2}) {
    bool written;
    {
      RecordChangeSet changes;
      FailingWrite fault({"link4"}, failing);
      written = WriteLinkPair(changes, kAddressType, kAddress, kRepeatType, kMaster);
      EXPECT_TRUE(fault.Fired()) << failing;
    }
    EXPECT_FALSE(written) << failing;
    EXPECT_TRUE(FindAllRecords(kLinkType, RKEY_FND, nullptr).empty()) << failing;
  }
}

}  // namespace
