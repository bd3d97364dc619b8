// The module-wide state of the address book, in one owner: the loaded records, the display
// list, the kept and the working search results, the current record, the search's stop flag
// and dialogs, the postal-dictionary flag, the pending change and the search conditions. Every
// list holds indexes into the loaded records; whoever removes loaded records fixes them.
#pragma once

#include <cstdint>

#include "address/data/address_commit.h"
#include "address/data/search_conditions.h"
#include "util/records/address_record.h"

// What the search results dialog shows: the rows the printing library's key table reads.
class SearchResultRows {
 public:
  virtual ~SearchResultRows() = default;
  // The block of DisplayListEntry rows and their number; 0 when the dialog holds no list.
  virtual HGLOBAL ResultRows(int16_t* count) const = 0;
};

// Counts and indexes are 16-bit: a data file with more addresses than this is not loaded.
inline constexpr int kMostAddresses = 32767;

struct AddressBook {
  HGLOBAL records = 0;  // recordCount x AddressRecord, in the order the data store gave them
  int16_t recordCount = 0;
  HGLOBAL displayList = 0;  // DisplayListEntry
  int16_t displayCount = 0;
  HGLOBAL keptResults = 0;  // -1: no list
  int16_t keptCount = -1;
  HGLOBAL workingResults = 0;
  int16_t workingCount = -1;
  int16_t currentRecord = -1;
  int32_t searchStopFlag = 0;
  const SearchResultRows* resultDialog = nullptr;
  int32_t zipDictionaryLoaded = 0;
  PendingChange pending{};
  SearchConditions conditions{};
  int32_t keyChanged = 0;
};

// The one instance of the module.
AddressBook& TheAddressBook();

// Accessors and setters.
HGLOBAL GetRecordsHandle();
int16_t GetRecordCount();
HGLOBAL GetDisplayListHandle();
int16_t GetDisplayCount();
HGLOBAL GetSearchResultList(int16_t* count);
HGLOBAL GetWorkingResultList(int16_t* count);
int32_t GetSearchStopFlag();
int32_t IsZipDictionaryLoaded();
// Frees the display block before; a count of 0 or below leaves no list.
void SetDisplayList(HGLOBAL list, int16_t count);
// Replace handle and count without freeing; 0 and -1 clear.
void SetSearchResultList(HGLOBAL list, int16_t count);
void SetWorkingResultList(HGLOBAL list, int16_t count);
void SetSearchResultDlg(const SearchResultRows* dialog);
void SetSearchStopFlag(int32_t flag);
void SetZipDictionaryLoaded(int32_t loaded);
void SetCurrentPosition(int16_t recordIndex);

// The loaded records' version: every load, free, commit (add, rewrite, delete, undo, marks) and
// flag written into them takes a new one, so that what is worked out from all of them (the
// index tabs' counts) can be kept until they change.
uint32_t LoadedRecordsVersion();
void NoteLoadedRecordsChanged();

// Frees the display block; its count is the caller's.
void FreeDisplayList();
// Frees the loaded records.
void FreeRecordsBuffer();
// Frees the display list and both result lists (counts 0, -1, -1) and clears the pending
// change; the loaded records stay.
void FreeAddressLists();

// Reads every address of the open data file. True when at least one was loaded. A file with
// more than kMostAddresses addresses is refused with a message (and nothing loaded), as is a
// find whose records cannot be held.
bool LoadAddressRecords(HWND progress, WPARAM from, WPARAM to);
