// The records of a received desk mail other than holidays, once converted into the file's
// layout, written into the open data file under new keys of its own: entries and addresses as
// they came (marked as received), an address's history, pictures and joint names under the
// address written before them, memos into their division's folder. Every record is checked to
// hold the fields the intake writes before it is touched.
#pragma once

#include <cstdint>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"

// What the modules read again after a mail: the frame's reload commands by these bits.
inline constexpr int kMailReloadSchedules = 0x0001;
inline constexpr int kMailReloadToDos = 0x0010;
inline constexpr int kMailReloadAddresses = 0x0100;
inline constexpr int kMailReloadMemos = 0x1000;

class VRN_SHARED MailRecordIntake {
 public:
  // Writes one schedule, period schedule, to-do, address, history, picture, joint-names or memo
  // record; others are passed over, and so is a record too short for the fields written into
  // it. A dependant whose address was not written is dropped with it.
  void Take(int16_t type, std::vector<BYTE> record);
  int reloads() const { return reloads_; }

 private:
  bool WriteNew(int16_t type, std::vector<BYTE>& record, DWORD division);
  void TakeMemo(std::vector<BYTE>& memo);

  int reloads_ = 0;
  bool hasOwner_ = false;
  RecKey owner_{};
  DWORD ownerDivision_ = 0;
};
