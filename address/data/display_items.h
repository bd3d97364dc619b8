// The display items of the address book: one number per field of an address (and of its joint
// names), with a name, the text taken from a record and an input limit. List columns, detail
// panes, search conditions, replacement and printing all name fields by these numbers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/settings/data_prefs.h"
#include "util/records/address_record.h"
#include "util/records/joint_name_record.h"

// Numbers that are not a plain field.
inline constexpr int kHomePhoneByIndex = 7;     // 7-26: home phones of phone type 0-19
inline constexpr int kWorkPhoneByIndex = 33;    // 33-52: work phones of phone type 0-19
inline constexpr int kPhoneTypesByIndex = 20;
inline constexpr int kBirthdayItem = 56;
inline constexpr int kGroupItem = 99;
inline constexpr int kHomePhoneOfType = 100;  // 100 + n: home phones of phone type n
inline constexpr int kWorkPhoneOfType = 200;  // 200 + n: work phones of phone type n
inline constexpr int kAllItems = 5000;        // only in searches
inline constexpr int kDivisionItem = 5001;    // only in searches
// The texts FormatItemText writes need at most this many bytes.
inline constexpr size_t kItemTextSize = 512;

// The name of the item (empty for numbers without one).
void GetItemName(int id, char* name, size_t size);
// The most bytes an input control takes for the item; 1 for choices and unknown numbers.
int32_t GetItemMaxLength(int id);
// The phone type an item names (7-26, 33-52, 100 + n, 200 + n): its index in the phone-type
// table and home or work; -1 for no phone item.
int PhoneTypeIndex(int id, bool* home);
// The phone type at an index of the table; an id of 0 when there is none.
TelTypeItem PhoneTypeAt(int index);
// Whether the item may hold line breaks (6, 32, 54, 58).
bool IsMultiLineItem(int id);

// 1 with the item's text of the record in `text` (at least kItemTextSize bytes; possibly an
// empty text), 0 when the item has no text here (a missing classification, phone type or era,
// an unknown number). `text` is empty first in every case.
int32_t FormatItemText(const AddressRecord& record, int id, char* text);

// 1 and the numbers of every slot (home or work) of the phone type at `typeIndex`, in slot
// order, joined by "|"; 0, with `text` untouched, when that type has no id or no slot carries it.
int32_t FormatPhonesOfType(const AddressRecord& record, int typeIndex, bool home, char* text);
// 1 with the name (12 bytes) and index of the first phone type with that id; 0 when none.
int32_t FindPhoneTypeName(DWORD typeId, char* name, int16_t* index);
// The four parts of a foreign address as "street,city,state,country" (mode 2) or the address
// as it stands (any other mode). With the list's multi-line display every separator is
// written (",,," alone becomes empty); without it only those between non-empty parts.
void JoinForeignAddress(char* out, size_t size, const char (&address)[192], int mode);
// Converts line breaks of the multi-line items in place, the length kept: with the multi-line
// display mode 0 turns "\n" into CR LF and mode 1 CR LF into "\n"; without it every CR LF
// becomes two blanks.
void ConvertLineBreaks(int id, int mode, char* text);
// The group name of the record's group division (listed, in use and offered) into `out`
// (at least 32 bytes); `out` is left as it is otherwise.
void GetGroupNameOfRecord(const AddressRecord& record, char* out);
// The joint-name record of the address into `record`: 1, or 0 when the address has no key yet,
// no joint names or a damaged one, -1 when the find's block cannot be read.
int32_t ReadJointNames(const AddressRecord& address, JointNameRecord* record);

#pragma pack(push, 1)
struct JointNameSlotBlock {
  JointNameHead head;
  JointNameSlot slot;
};
#pragma pack(pop)
static_assert(sizeof(JointNameSlotBlock) == 94);

// The head of the address's joint names and its slot n (1-6): n, or 0 when the address has no
// joint names or fewer than n (the slot part is then zero), -1 as ReadJointNames.
int32_t ReadJointNameSlot(const AddressRecord& address, int n, JointNameSlotBlock* block);
// The item number when it is in the detail items of the slot (0 home, 1 work, 2, 3 shop), -1
// when it is not or the slot has no table.
int FindDetailItemOfKind(int slot, uint16_t item);
// The same for the input items of a kind (0 person, 1 company, 2 group, 3 shop).
int FindInputItemOfKind(int kind, uint16_t item);

// The text of a joint-name item from the address's joint names (null: it has none); 0 when the
// item has no text there.
int32_t FormatJointNameText(const JointNameRecord* names, int slot, int field, char* text);
// The joint name and field a joint-name item names: slot 1-6 and field 0 name, 1 birthday,
// 2 honorific, 3 relation, 4 print flag; item 61 is slot 0 (the record's own flag). False for
// other numbers.
bool JointNameItemField(int id, int* slot, int* field);
