// PDA synchronisation marks: a PDA information record (type 42) that gives each PDA type one of
// eight slots with its mark character and last synchronisation time, and a synchronisation
// record (type 41) per data record that holds, per slot, whether the record is new, changed,
// deleted or in step with that PDA. PDA link programs are the function definitions of kind 2.
#pragma once

#include <cstddef>
#include <vector>

#include "data/server/record_keys.h"
#include "platform/base/types.h"

inline constexpr int kPdaSlotCount = 8;

// Slot states of a synchronisation record.
inline constexpr int16_t kSynchroInStep = 0;
inline constexpr int16_t kSynchroChanged = 4;
inline constexpr int16_t kSynchroNew = 5;
inline constexpr int16_t kSynchroDeleted = 6;

#pragma pack(push, 1)
struct PdaSlot {
  BYTE pdaType;  // 0 free
  BYTE mark;
  int32_t lastSync;  // 0 never
};
static_assert(sizeof(PdaSlot) == 6);

struct PdaInfoRecord {
  RecKey key;  // 0 0
  int32_t slotCount;
  PdaSlot slots[kPdaSlotCount];
  BYTE zero[6];
};
static_assert(sizeof(PdaInfoRecord) == 66);
static_assert(offsetof(PdaInfoRecord, slots) == 12 && offsetof(PdaInfoRecord, zero) == 60);

struct SynchroSlot {
  int16_t state;
  int32_t value;  // the PDA's own id of the record
};
static_assert(sizeof(SynchroSlot) == 6);

struct SynchroRecord {
  RecKey key;  // record type, the second word of the data record's key
  int16_t recordType;
  RecKey recordKey;
  int32_t slotCount;
  int32_t updateTime;
  SynchroSlot slots[kPdaSlotCount];
};
static_assert(sizeof(SynchroRecord) == 74);
static_assert(offsetof(SynchroRecord, recordType) == 8 &&
              offsetof(SynchroRecord, recordKey) == 10 && offsetof(SynchroRecord, slotCount) == 18 &&
              offsetof(SynchroRecord, updateTime) == 22 && offsetof(SynchroRecord, slots) == 26);
#pragma pack(pop)

// Stamps the synchronisation record of a data record (`record` begins with its key) with a
// state: in the slot of `pdaType` (with `value`), or with 0 in every slot in use. Records whose
// second key word is 0 and PDA types without an enabled link entry are not stamped.
VRN_API void SetSynchroInf(const void* record, int16_t type, int16_t pdaType, int16_t state,
                           int32_t value);
// As SetSynchroInf, but slots that hold the deleted state keep it, and the record is written
// once, only when it is new or a slot changed.
void UpdateSynchroInf(const void* record, int16_t type, int16_t pdaType, int16_t state,
                      int32_t value);
// The stamps of one record change, made before the change is stored so that a change whose
// stamp cannot be stored is refused, and taken back when the change then fails: the record and
// its synchronisation record never disagree. Each stamp stores one synchronisation record once.
class SynchroStamps {
 public:
  // As SetSynchroInf with PDA type 0; false when the synchronisation record could not be stored.
  bool Set(const void* record, int16_t type, int16_t state);
  // As UpdateSynchroInf with PDA type 0; false likewise.
  bool Update(const void* record, int16_t type, int16_t state);
  // Puts back every synchronisation record these stamps replaced and removes those they made.
  void TakeBack();

 private:
  struct Replaced {
    SynchroRecord before;
    bool existed;
  };
  std::vector<Replaced> replaced_;
};

// 1 with the slot's state and value; 0 when the PDA type has no slot (outputs 0) or the record
// has no synchronisation record (outputs unchanged).
VRN_API int GetSynchroInf(const void* record, int16_t type, int16_t pdaType, int16_t* state,
                          int32_t* value);
// Stores the slot's last synchronisation time: 1, or -1 when the type has no slot.
VRN_API int SetSynchroTime(int16_t pdaType, int32_t time);
// The slot's time in `time` (0 without a slot); with `latest`, also the latest time of all
// slots. Returns the given type, or with `latest` the type of the slot holding that time.
VRN_API int16_t GetSynchroTime(int16_t pdaType, int32_t* time, int32_t* latest);
// The mark character shown for a record's origin byte; 0 when there is none.
VRN_API char GetPDAMark(int origin);
// Stores the slot's mark character, assigning a slot first: 1, or -1 without a slot.
VRN_API int SetPDAMark(int16_t pdaType, char mark);
// The slot of the type, assigning the first free one: -1 without an enabled link entry or slot.
VRN_API int SetPDAType(int16_t pdaType);
// The slot of the type (the last one carrying it), or -1.
VRN_API int GetPDAIdx(int16_t pdaType);
// The slot's PDA type byte (non-zero: in use); 0 for a slot outside 0 to 7 or no record.
VRN_API int CheckPDAInstall(int slot);
// The program file name and "<display name>接続" of the type's link entry: 1, or 0 without one.
VRN_API int GetPDAFileName(int16_t pdaType, char* fileName, char* displayText);
// 1 when the type has a slot or a slot is free.
VRN_API int CheckUsePDA(int16_t pdaType);
// Clears the type's slot: 1, or -1 when it has none.
VRN_API int DeletePDAType(int16_t pdaType);
// Fills the information block of a PDA link program (4,078 bytes or more) with the mark
// characters of the installed outside link programs, by slot.
VRN_API void SetPDAInf(void* block);
