#include "address/data/address_book.h"

#include <cstdio>
#include <initializer_list>

#include "address/data/address_messages.h"
#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_read.h"
#include "platform/base/locked_block.h"
#include "util/records/address_texts.h"

AddressBook& TheAddressBook() {
  static AddressBook book;
  return book;
}

HGLOBAL GetRecordsHandle() { return TheAddressBook().records; }
int16_t GetRecordCount() { return TheAddressBook().recordCount; }
HGLOBAL GetDisplayListHandle() { return TheAddressBook().displayList; }
int16_t GetDisplayCount() { return TheAddressBook().displayCount; }

HGLOBAL GetSearchResultList(int16_t* count) {
  *count = TheAddressBook().keptCount;
  return TheAddressBook().keptResults;
}

HGLOBAL GetWorkingResultList(int16_t* count) {
  *count = TheAddressBook().workingCount;
  return TheAddressBook().workingResults;
}

int32_t GetSearchStopFlag() { return TheAddressBook().searchStopFlag; }
int32_t IsZipDictionaryLoaded() { return TheAddressBook().zipDictionaryLoaded; }

void SetDisplayList(HGLOBAL list, int16_t count) {
  AddressBook& book = TheAddressBook();
  if (book.displayList != 0 && book.displayList != list) GlobalFree(book.displayList);
  book.displayList = list;
  book.displayCount = count > 0 ? count : 0;
}

void SetSearchResultList(HGLOBAL list, int16_t count) {
  TheAddressBook().keptResults = list;
  TheAddressBook().keptCount = count;
}

void SetWorkingResultList(HGLOBAL list, int16_t count) {
  TheAddressBook().workingResults = list;
  TheAddressBook().workingCount = count;
}

void SetSearchResultDlg(const SearchResultRows* dialog) { TheAddressBook().resultDialog = dialog; }
void SetSearchStopFlag(int32_t flag) { TheAddressBook().searchStopFlag = flag; }
void SetZipDictionaryLoaded(int32_t loaded) { TheAddressBook().zipDictionaryLoaded = loaded; }
void SetCurrentPosition(int16_t recordIndex) { TheAddressBook().currentRecord = recordIndex; }

namespace {
uint32_t g_loadedRecordsVersion = 0;
}  // namespace

uint32_t LoadedRecordsVersion() { return g_loadedRecordsVersion; }
void NoteLoadedRecordsChanged() { ++g_loadedRecordsVersion; }

void FreeDisplayList() {
  AddressBook& book = TheAddressBook();
  if (book.displayList != 0) GlobalFree(book.displayList);
  book.displayList = 0;
}

void FreeRecordsBuffer() {
  AddressBook& book = TheAddressBook();
  if (book.records != 0) GlobalFree(book.records);
  book.records = 0;
  book.recordCount = 0;
  book.currentRecord = -1;
  NoteLoadedRecordsChanged();
}

void FreeAddressLists() {
  AddressBook& book = TheAddressBook();
  FreeDisplayList();
  book.displayCount = 0;
  for (HGLOBAL* list : {&book.keptResults, &book.workingResults}) {
    if (*list != 0) GlobalFree(*list);
    *list = 0;
  }
  book.keptCount = -1;
  book.workingCount = -1;
  ClearPendingChange();
}

bool LoadAddressRecords(HWND progress, WPARAM from, WPARAM to) {
  FreeRecordsBuffer();
  DWORD stored = GetDBRecCount(kAddressType, 0);
  if (stored > static_cast<DWORD>(kMostAddresses)) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "住所録データが%lu件あり、読み込める%d件を超えているため読み込めませんでした。",
                  static_cast<unsigned long>(stored), kMostAddresses);
    ShowAddressError(text);
    return false;
  }
  int16_t count = 0;
  HGLOBAL block = FindDBRecord(kAddressType, ALLF_FND, nullptr, &count, progress, from, to);
  if (block == 0 || count <= 0) {
    if (block != 0) GlobalFree(block);
    if (count != 0) ShowAddressError("メモリ不足の為、住所録データの読み込みが出来ませんでした。");
    return false;
  }
  {
    LockedBlock<AddressRecord> records(block, static_cast<size_t>(count));
    // Every text of the file ends within its field before anything reads it.
    for (AddressRecord& record : records) TerminateAddressTexts(&record);
    count = static_cast<int16_t>(records.size());
  }
  AddressBook& book = TheAddressBook();
  book.records = block;
  book.recordCount = count;
  NoteLoadedRecordsChanged();
  return count > 0;
}
