/*
 * Keeps the job titles as one global block of fixed 64-byte slots, with the block's handle and
 * slot count held in the data preferences. A title is cut to slot size, searched for among the
 * used slots and, if new, written into a slot added at the end.
 */
#include "address/data/job_titles.h"

#include <algorithm>
#include <cstring>

#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr size_t kTitleBytes = 64;

}  // namespace

TitleRegistration RegisterJobTitle(const std::string& title) {
  DataPrefs* prefs = CurrentDataPrefs();
  // Without preferences to store into, the title is also reported as known, as an empty one is.
  if (prefs == nullptr || title.find_first_not_of(' ') == std::string::npos) return TitleRegistration::kKnown;
  // The cut comes before the search, so a 70-byte title whose first 63 bytes are already listed
  // counts as known; the 64th byte stays zero as terminator.
  const std::string kept = title.substr(0, kTitleBytes - 1);
  const uint16_t count = prefs->jobTitleCount;
  if (prefs->jobTitles != 0 && GlobalSize(prefs->jobTitles) >= count * kTitleBytes) {
    LockedBlock<const char> titles(prefs->jobTitles, size_t(count) * kTitleBytes);
    for (size_t at = 0; at + kTitleBytes <= titles.size(); at += kTitleBytes)
      if (kept == std::string(titles.begin() + at, strnlen(titles.begin() + at, kTitleBytes))) return TitleRegistration::kKnown;
  }
  const size_t size = (size_t(count) + 1) * kTitleBytes;
  // With 3 titles the block becomes 256 bytes and the new title starts at byte 192. A failed
  // GlobalReAlloc leaves the old block valid, so the stored handle is replaced only after the
  // lock.
  HGLOBAL grown = prefs->jobTitles != 0 ? GlobalReAlloc(prefs->jobTitles, size, GMEM_MOVEABLE | GMEM_ZEROINIT)
                                        : GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  {
    LockedBlock<char> titles(grown);
    if (titles.data() == nullptr) return TitleRegistration::kNoMemory;
    prefs->jobTitles = grown;
    // GMEM_ZEROINIT clears only bytes added by growth; a block that already had room may hold old
    // bytes in this slot.
    std::memset(titles.begin() + count * kTitleBytes, 0, kTitleBytes);
    std::memcpy(titles.begin() + count * kTitleBytes, kept.data(), kept.size());
  }
  prefs->jobTitleCount = uint16_t(count + 1);
  return TitleRegistration::kAdded;
}
