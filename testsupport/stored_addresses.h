// Address records and their companions written into the test's data file, and the file's
// address data read back for comparing before and after.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "util/records/address_record.h"
#include "util/records/found_records.h"
#include "util/records/history_record.h"
#include "util/records/joint_name_record.h"
#include "util/records/picture_record.h"

// Writes the record with a new key; the key is written back. Fails the test when it cannot.
void StoreAddress(AddressRecord* record);
// Writes a history row of the address with a new key.
HistoryRecord StoreHistory(const RecKey& address, int16_t kind, uint16_t year);
// A picture record of the address with that many bytes of data behind its head.
std::vector<char> PictureOf(const RecKey& address, size_t dataBytes, int16_t kind = kJpegPicture);
// Writes a picture of the address with a new key.
void StorePicture(const RecKey& address, size_t dataBytes);
// A joint-name record of the address with `count` named slots, each with a birthday.
JointNameRecord JointNamesOf(const RecKey& address, uint16_t count);
// Writes the joint names of the address at their stored size, with a new key.
void StoreJointNames(const RecKey& address, uint16_t count);
// Writes both records of a link pair between an owner and a target, with new keys.
void StoreLinkPair(uint16_t ownerType, const RecKey& owner, uint16_t targetType, const RecKey& target);
// The key of a stored record; the address key that a history row, picture or joint-name record
// names (the default keys of a record that is too short to hold them).
inline RecKey KeyOf(const RecordBytes& record) { return FieldAt<RecKey>(record, 0); }
inline RecKey AddressKeyOf(const RecordBytes& record) { return FieldAt<RecKey>(record, 8); }
// Every stored record of the address types (11 to 14, 31) and the synchronisation records
// (41), each as its bytes without the stamps, for comparing the file before and after.
std::vector<std::string> StoredAddressData();
// The same without the synchronisation records.
std::vector<std::string> StoredAddressBook();
// The texts, each with its length before it, one after the other.
std::string Serialized(const std::vector<std::string>& texts);
// The bytes of a record, its stamps cleared.
std::string WithoutStamps(const AddressRecord& record);
// A new movable block holding the records, as the stagers hand them over.
template <class T>
HGLOBAL BlockOf(const std::vector<T>& records) {
  return NewBlockOf(records.data(), records.size() * sizeof(T));
}
