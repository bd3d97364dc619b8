#include "schedule/entry/synchro_repoint.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/pda_marks.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"

namespace {

RecKey SynchroKeyOf(int16_t type, RecKey key) { return RecKey{{DWORD(uint16_t(type)), key.word[1]}}; }

// The stored synchronisation record of a key; false when there is none whole.
bool ReadSynchro(RecKey key, SynchroRecord* synchro) {
  HGLOBAL block = ReadDBRecord(kSynchroType, &key);
  if (block == 0) return false;
  const bool whole = GlobalSize(block) >= sizeof *synchro;
  if (whole) std::memcpy(synchro, GlobalLock(block), sizeof *synchro);
  GlobalUnlock(block);
  GlobalFree(block);
  return whole;
}

}  // namespace

bool RepointSynchroRecord(int16_t oldType, RecKey oldKey, int16_t newType, RecKey newKey) {
  const RecKey from = SynchroKeyOf(oldType, oldKey);
  const RecKey to = SynchroKeyOf(newType, newKey);
  if (from.word[1] == 0 || to.word[1] == 0 || (from.word[0] == to.word[0] && from.word[1] == to.word[1])) return true;
  SynchroRecord synchro{};
  if (!ReadSynchro(from, &synchro)) return true;
  synchro.key = to;
  synchro.recordType = newType;
  synchro.recordKey = newKey;
  const int32_t count = synchro.slotCount;  // packed: copied before it is compared
  const int slots = count < 0 ? 0 : (count > kPdaSlotCount ? kPdaSlotCount : count);
  for (int i = 0; i < slots; ++i) {
    if (CheckPDAInstall(i) != 0) synchro.slots[i].state = kSynchroChanged;
  }
  // The new record's own one, stamped new when it was written, is overwritten in place: a
  // failure leaves it as it was.
  SynchroRecord fresh{};
  const int stored = ReadSynchro(to, &fresh) ? RewriteDBRecord(kSynchroType, &synchro, sizeof synchro)
                                             : WriteDBRecord(kSynchroType, &synchro, sizeof synchro);
  if (stored != kRecordDone) return false;
  const int deleted = DeleteDBRecord(kSynchroType, &from);
  return deleted != kDeleteFailed && deleted != kDeleteCancelled;
}
