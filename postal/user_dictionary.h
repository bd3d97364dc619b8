// The user dictionary ZIPUSER.DIC: the user's own code-and-address pairs, kept beside the
// postal dictionary and listed first by the postal-code search. Codes have five digits, the
// three of the post office and two more (0 to 99999 as three digits x 100 + two digits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)

struct UserZipRecord {
  uint32_t code;
  char address[128];  // code page 932, NUL-terminated; may hold CR LF line breaks
};
static_assert(sizeof(UserZipRecord) == 132);
static_assert(offsetof(UserZipRecord, address) == 4);

#pragma pack(pop)

// The file: a u32 record count, then the records.
inline constexpr size_t kUserDictionaryHeadBytes = 4;
inline constexpr uint32_t kLargestUserCode = 99999;
// The most records a file may hold (about 1.3 MB).
inline constexpr uint32_t kMostUserRecords = 10000;

// The records in memory, in the order they were added.
std::vector<UserZipRecord>& UserRecords();

// Where the user dictionary lives: in the user's configuration folder (native path), as the
// program folder holds only what ships.
std::string UserDictionaryPath();
// Reads the file. A missing file gives no records; a file that is not exactly a count and that
// many records, or holds a code above kLargestUserCode or an address without its NUL, is
// refused whole and gives none.
void LoadUserDictionary();
void FreeUserDictionary();
// Replaces the file with the records in one step, so that a failed save leaves the old file.
// A file that the last load refused is first kept as UserDictionaryPath() + ".bad", so that
// what it held is not lost. A failure beeps and says so in a message box; false then.
bool SaveUserDictionary();

// Whether the record answers a seven-digit query: its five digits begin the query, or, for a
// code whose last two digits are 0, its first three do.
bool UserRecordMatches(const UserZipRecord& record, uint32_t query);
// The code as the code field shows it: "123" when its last two digits are 0, else "123-45".
std::string UserCodeText(uint32_t code);
// The record as the dialog lists it: "123     :address" or "123-45:address", its first CR LF
// shown as two blanks.
std::string UserRecordListItem(const UserZipRecord& record);
// Reads a typed code: "123", "123-45" or "12345". False for anything else.
bool ParseUserCode(const std::string& text, uint32_t* code);
// Replaces the first CR LF at or after `from` by two blanks.
void BlankFirstLineBreak(std::string* text, size_t from = 0);
