/*
 * Moves an AppPrefs record between memory and a store, which is either a registry key or an ini
 * file described by a PrefsLocation. Tables tie section and key names to byte offsets in the
 * record, and the read and write paths walk the same tables. Lists travel as numbered text entries
 * and live in the record as global memory blocks with a separate count. Reading tries the chosen
 * store first, then for registry types the ini in the Windows folder, and at last the built-in
 * defaults. Writing collects its result in one PrefsWriter, which is asked once at the end.
 */
#include "data/settings/app_prefs_store.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/data_extensions.h"
#include "data/core/debug_log.h"
#include "data/core/file_error.h"
#include "data/core/sjis_bytes.h"
#include "data/settings/app_prefs_defaults.h"
#include "data/settings/list_entry_text.h"
#include "data/settings/prefs_blocks.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/prefs_record_calls.h"
#include "data/settings/prefs_store.h"
#include "data/settings/program_names.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/message_box.h"
#include "platform/base/native_path.h"
#include "platform/base/registry.h"
#include "platform/base/string_copy_warnings.h"

namespace {

// These texts are the stored section and list names. Changing a single byte of one makes existing
// settings unfindable, and the reader then falls back to defaults. kPapers and kPaperList hold the
// same text but play different roles: the first is a section, the second the list name inside a
// category section.
constexpr char kProduct[] = "製品情報";
constexpr char kUser[] = "ﾕｰｻﾞｰ情報";
constexpr char kEnvironment[] = "環境";
constexpr char kInstall[] = "ｲﾝｽﾄｰﾙ";
constexpr char kRegistry[] = "ﾚｼﾞｽﾄﾘ";
constexpr char kWindow[] = "ｳｨﾝﾄﾞｳ";
constexpr char kEras[] = "元号情報";
constexpr char kHolidays[] = "休日・祝日";
constexpr char kPapers[] = "用紙";
constexpr char kAddressPrint[] = "宛名印刷";
constexpr char kCategoryList[] = "用紙分類";
constexpr char kPaperList[] = "用紙";
constexpr char kFormList[] = "ﾌｫｰﾑ";
constexpr char kAnimation[] = "ｱﾆﾒｰｼｮﾝ";
constexpr char kDuplicates[] = "重複ｷｰ";
constexpr char kCommunication[] = "通信";
constexpr char kFileList[] = "ﾌｧｲﾙﾘｽﾄ";

using K = FieldKind;

// Each row gives section, key, byte offset in AppPrefs, kind, width in bytes and the default as
// number or text. The record is packed, so offsets follow from widths: the 2 bytes at 7751 end
// where the 1 byte at 7753 starts. A changed member in AppPrefs means changing these offsets too.
const PlainField kProductFields[] = {
    {kProduct, "ﾌﾟﾛﾄｺﾙ", 7751, K::kSigned, 2, -1, nullptr},
    {kProduct, "DialUp", 7753, K::kSigned, 1, 0, nullptr},
    {kProduct, "ﾁｪｯｸﾌﾟﾛﾄｺﾙ", 7754, K::kSigned, 1, 0, nullptr},
};
const PlainField kUserFields[] = {
    {kUser, "利用者", 4, K::kText, 32, 0, ""},
    {kUser, "会社名", 56, K::kText, 80, 0, ""},
    {kUser, "所属", 136, K::kText, 80, 0, ""},
};
// Three 2-byte numbers from offset 216, stored as one text joined by dots. They take 6 bytes and
// so end at 222, where the next text field begins.
const IntListField kBirthday = {kUser, "誕生日", 216, 3, 2, 2, ".", "0.0.0"};
const PlainField kUserAddressFields[] = {
    {kUser, "7桁郵便", 222, K::kText, 20, 0, ""},
    {kUser, "住所", 242, K::kText, 192, 0, ""},
};
const PlainField kSavingFields[] = {
    {kEnvironment, "ﾃﾞｰﾀﾌｧｲﾙ", 1238, K::kText, 260, 0, ""},
    {kEnvironment, "保存方法", 1498, K::kUnsigned, 2, 0, nullptr},
    {kEnvironment, "保存間隔", 1500, K::kUnsigned, 2, 0, nullptr},
    {kEnvironment, "高速保存", 1502, K::kUnsigned, 2, 1, nullptr},
    {kEnvironment, "ﾊﾞｯｸｱｯﾌﾟ", 1504, K::kUnsigned, 2, 0, nullptr},
    {kEnvironment, "保存先", 1506, K::kText, 260, 0, ""},
};
// A folder whose built-in value is computed at run time, so it cannot sit in a PlainField row with
// a fixed default. The text at the offset is kPathSize bytes wide.
struct FolderField {
  const char* key;
  int offset;
};
const FolderField kFolders[] = {{"ｻｳﾝﾄﾞ", 1766}, {"音声", 2026}, {"ｱﾆﾒｰｼｮﾝ", 2286}};
const PlainField kEnvironmentFields[] = {
    {kEnvironment, "ﾀﾞｽﾄｼｭｰﾄ音", 2546, K::kUnsigned, 2, 1, nullptr},
    {kEnvironment, "ﾀﾞｽﾄｼｭｰﾄ音ﾀｲﾌﾟ", 2548, K::kUnsigned, 2, 0, nullptr},
    {kEnvironment, "ﾀﾞｽﾄｼｭｰﾄ音名", 2550, K::kText, 260, 0, ""},
    {kEnvironment, "ｱﾆﾒｰｼｮﾝON/OFF", 3347, K::kUnsigned, 2, 0, nullptr},
    {kEnvironment, "ｱﾆﾒｰｼｮﾝTYPE", 3349, K::kUnsigned, 2, 0, nullptr},
    {kEnvironment, "ﾀﾞｽﾄｼｭｰﾄｱﾆﾒ", 2810, K::kUnsigned, 2, 1, nullptr},
    {kEnvironment, "ﾀﾞｽﾄｼｭｰﾄｱﾆﾒﾀｲﾌﾟ", 2812, K::kUnsigned, 2, 0, nullptr},
    {kEnvironment, "ﾀﾞｽﾄｼｭｰﾄAVIﾌｧｲﾙ", 2814, K::kText, 260, 0, ""},
    {kEnvironment, "ｱﾗｰﾑ指定", 3078, K::kUnsigned, 2, 0, nullptr},
    {kEnvironment, "ｱﾗｰﾑ時間単位", 3080, K::kUnsigned, 1, 0, nullptr},
    {kEnvironment, "ｱﾗｰﾑ時間", 3081, K::kSigned, 2, 0, nullptr},
    {kEnvironment, "ｱﾗｰﾑｻｳﾝﾄﾞﾌｧｲﾙ", 3083, K::kText, 260, 0, ""},
    {kEnvironment, "区分", 3074, K::kSigned, 4, 1, nullptr},
    {kEnvironment, "ﾌﾚｰﾑ表示", 3343, K::kUnsigned, 1, 0, nullptr},
    {kEnvironment, "ﾌﾚｰﾑﾀｲﾌﾟ", 3345, K::kUnsigned, 2, 0, nullptr},
    {kEnvironment, "検索先", 3344, K::kUnsigned, 1, 0, nullptr},
    {kEnvironment, "音声ON", 3351, K::kUnsigned, 2, 0, nullptr},
    {kEnvironment, "DLLﾛｰﾄﾞ", 3609, K::kUnsigned, 2, 1, nullptr},
    {kEnvironment, "7桁郵便", 3611, K::kUnsigned, 2, 1, nullptr},
};
// Repeats the offset of the "ﾌﾚｰﾑﾀｲﾌﾟ" row above, because the reader checks the range of that
// value after loading the table. The two numbers have to stay equal.
constexpr int kFrameTypeOffset = 3345;
constexpr int kDataGroupOffset = 978;
constexpr int kPathSize = 260;

const PlainField kRegistryPath = {kRegistry, "ﾊﾟｽ", 6383, K::kText, 260, 0, ""};
// Four 4-byte numbers from 3619 to 3634, directly before the maximised flag at 3635. A store
// without this key reads as 0,0,640,400.
const IntListField kWindowRect = {kWindow, "ｳｨﾝﾄﾞｳ", 3619, 4, 4, 4, ",", "0,0,640,400"};
const PlainField kWindowFields[] = {
    {kWindow, "最大化", 3635, K::kSigned, 4, 0, nullptr},
    {kWindow, "背景", 3655, K::kText, 260, 0, ""},
};
const PlainField kSubstitute = {kHolidays, "振替", 3923, K::kUnsigned, 2, 1, nullptr};
// The index is the kind passed to DuplicateField, which also derives the record offset from it.
// Reordering the names would attach stored flags to another kind.
const char* const kDuplicateKeys[5] = {"ｽｹｼﾞｭｰﾙ", "期間ｽｹｼﾞｭｰﾙ", "ToDo", "住所録", "ﾒﾓ"};
const PlainField kCommunicationFields[] = {
    {kCommunication, "ﾌﾟﾛﾌｧｲﾙ名", 6315, K::kText, 64, 0, ""},
    {kCommunication, "ｻｰﾋﾞｽ", 6379, K::kSigned, 2, -1, nullptr},
    {kCommunication, "ﾄﾚｲ", 6381, K::kSigned, 2, 0, nullptr},
};
// Entry 0 is the key of the set's folder and entries 1 to 10 are the keys of files[0] to files[9],
// so file f uses key f + 1.
const char* const kAnimationKeys[11] = {"ﾃﾞｨﾚｸﾄﾘ", "終了", "朝",    "夜",   "春",    "夏",
                                        "秋",      "冬",   "ｸﾘｽﾏｽ", "正月", "誕生日"};

// Default text for the window offsets when the store has none. It can change at run time, so the
// field that uses it is built during each read instead of standing in a constant table.
std::string windowOffsetsDefault = "0,0,0,0";

// ---- list entries and their stored texts ----

std::string Decimal(int value) { return std::to_string(value); }

// The order of these texts is the stored format. ParseFunction picks them up by index, and the
// reader passes their number, 11, as the field count; all three have to change together, and a new
// field placed anywhere but last would shift the meaning of entries already stored.
std::vector<std::string> FunctionFields(const FunctionDefRecord& e) {
  return {FieldText(e.caption),
          FieldText(e.fileName),
          Decimal(e.functionType),
          Decimal(e.kind),
          Decimal(e.id),
          Decimal(e.flags),
          FieldText(e.menuCaption),
          FieldText(e.accelerator),
          FieldText(e.shortText),
          FieldText(e.windowTitle),
          Decimal(e.subKind)};
}

// Starts from a zeroed record so that bytes not covered by a text field hold no leftovers. Numbers
// are narrowed to the member's width, so a stored kind of 257 becomes 1 in its 8 bits.
FunctionDefRecord ParseFunction(const std::vector<std::string>& f) {
  FunctionDefRecord e{};
  PutFieldText(e.caption, EntryText(f, 0));
  PutFieldText(e.fileName, EntryText(f, 1));
  e.functionType = static_cast<uint16_t>(EntryNumber(f, 2));
  e.kind = static_cast<uint8_t>(EntryNumber(f, 3));
  e.id = static_cast<uint16_t>(EntryNumber(f, 4));
  e.flags = EntryNumber(f, 5);
  PutFieldText(e.menuCaption, EntryText(f, 6));
  PutFieldText(e.accelerator, EntryText(f, 7));
  PutFieldText(e.shortText, EntryText(f, 8));
  PutFieldText(e.windowTitle, EntryText(f, 9));
  e.subKind = static_cast<uint8_t>(EntryNumber(f, 10));
  return e;
}

std::vector<std::string> EraFields(const EraEntry& e) {
  return {Decimal(e.year), Decimal(e.month), Decimal(e.day), FieldText(e.name),
          std::string(1, e.initial)};
}

// Index 4 holds a one-character text, of which only the first byte is kept. An empty text gives a
// zero byte.
EraEntry ParseEra(const std::vector<std::string>& f) {
  EraEntry e{};
  e.year = static_cast<int16_t>(EntryNumber(f, 0));
  e.month = static_cast<int16_t>(EntryNumber(f, 1));
  e.day = static_cast<int16_t>(EntryNumber(f, 2));
  PutFieldText(e.name, EntryText(f, 3));
  e.initial = EntryText(f, 4)[0];
  return e;
}

std::vector<std::string> HolidayFields(const HolidayRuleEntry& e) {
  return {FieldText(e.name),      Decimal(e.dayOff),     Decimal(e.ruleKind), Decimal(e.month),
          Decimal(e.day),         Decimal(e.equinox),    Decimal(e.nth),      Decimal(e.weekday),
          FieldText(e.soundFile), Decimal(e.substitute), Decimal(e.firstYear)};
}

// The indexes mirror HolidayFields: the sound file stands at 8, between the weekday and the
// substitute flag, not beside the name.
HolidayRuleEntry ParseHoliday(const std::vector<std::string>& f) {
  HolidayRuleEntry e{};
  PutFieldText(e.name, EntryText(f, 0));
  e.dayOff = static_cast<int16_t>(EntryNumber(f, 1));
  e.ruleKind = static_cast<uint8_t>(EntryNumber(f, 2));
  e.month = static_cast<int16_t>(EntryNumber(f, 3));
  e.day = static_cast<int16_t>(EntryNumber(f, 4));
  e.equinox = static_cast<int16_t>(EntryNumber(f, 5));
  e.nth = static_cast<int16_t>(EntryNumber(f, 6));
  e.weekday = static_cast<int16_t>(EntryNumber(f, 7));
  PutFieldText(e.soundFile, EntryText(f, 8));
  e.substitute = static_cast<int16_t>(EntryNumber(f, 9));
  e.firstYear = static_cast<uint8_t>(EntryNumber(f, 10));
  return e;
}

std::vector<std::string> PaperFields(const PrintPaperEntry& e) {
  return {FieldText(e.name),     Decimal(e.width),      Decimal(e.height),    Decimal(e.margins[0]),
          Decimal(e.margins[1]), Decimal(e.margins[2]), Decimal(e.margins[3])};
}

PrintPaperEntry ParsePaper(const std::vector<std::string>& f) {
  PrintPaperEntry e{};
  PutFieldText(e.name, EntryText(f, 0));
  e.width = static_cast<int16_t>(EntryNumber(f, 1));
  e.height = static_cast<int16_t>(EntryNumber(f, 2));
  // Fields 3 to 6 are the four margins, which completes the 7 fields the reader asks for.
  for (int i = 0; i < 4; ++i) e.margins[i] = EntryNumber(f, 3 + i);
  return e;
}

// The count and block of a list read from a store.
struct ReadList {
  // Separates failure from emptiness: ok true with count 0 and block 0 is a valid empty list,
  // while ok false means memory ran out.
  bool ok = true;
  uint16_t count = 0;
  HGLOBAL block = 0;
};

// Reads a numbered list; each missing entry reads as the built-in entry at its place (the
// first built-in entry beyond them). `keep` may refuse an entry, which is then left out.
template <typename Entry, typename ToFields, typename Parse, typename Keep>
ReadList ReadNumberedList(const PrefsLocation& store, const char* section, const char* listName,
                          const std::vector<Entry>& builtIn, size_t fieldCount, ToFields toFields,
                          Parse parse, Keep keep) {
  ReadList list;
  // The stored count rules the length of the result. With a count of 0 the list stays empty;
  // built-in entries only fill gaps within a counted list and never add to it.
  int count = CountPrefsEntries(store, section, listName);
  std::vector<Entry> entries;
  for (int n = 1; n <= count; ++n) {
    // The fallback is turned into the stored text form so that it runs through the same split and
    // parse as a real entry. With 3 built-in entries and a count of 5, gaps at 1 to 3 take their
    // own entry, while gaps at 4 and 5 take the first.
    std::string fallback;
    if (!builtIn.empty())
      fallback = JoinEntryFields(
          toFields(builtIn[static_cast<size_t>(n - 1) < builtIn.size() ? n - 1 : 0]));
    std::string text =
        ReadPrefsText(store, section, NumberedKey(listName, n).c_str(), fallback.c_str());
    Entry entry = parse(SplitEntryFields(text.c_str(), fieldCount));
    if (keep(entry)) entries.push_back(entry);
  }
  // Also reached when keep refused every entry. Returning here avoids asking for a zero-sized
  // block, whose result could be mistaken for a lack of memory.
  if (entries.empty()) return list;
  list.block = NewListBlock(entries.data(), entries.size(), sizeof(Entry));
  if (list.block == 0) {
    SetFileError(static_cast<int32_t>(ERROR_NOT_ENOUGH_MEMORY));
    list.ok = false;
    return list;
  }
  // Counts the entries kept, not those stored, so refused ones leave no hole: the later entries
  // move up.
  list.count = static_cast<uint16_t>(entries.size());
  return list;
}

auto KeepAll = [](const auto&) { return true; };

template <typename Entry, typename ToFields>
void WriteNumberedList(PrefsWriter& writer, const char* section, const char* listName,
                       HGLOBAL block, uint16_t count, ToFields toFields, bool dropSurplus) {
  // Runs before the test for an empty list, so that a list the user has emptied still reaches
  // DropSurplus with a count of 0 and its old entries do not come back at the next read.
  if (dropSurplus) writer.DropSurplus(section, listName, count);
  if (count == 0 || block == 0) return;
  const auto* entries = static_cast<const Entry*>(GlobalLock(block));
  if (entries == nullptr) return;
  for (int n = 1; n <= count; ++n)
    writer.Text(section, NumberedKey(listName, n).c_str(),
                JoinEntryFields(toFields(entries[n - 1])).c_str());
  GlobalUnlock(block);
}

// ---- function buttons from ini files ----

bool AskToKeepFunction(const FunctionDefRecord& entry) {
  // The question names the button and the file it starts. "No" is the preselected button, so
  // pressing Enter refuses the entry, and a message box that cannot be shown returns 0 and refuses
  // it as well.
  char product[64] = {};
  GetAppName(0, product);
  std::string question = "設定ファイルの機能ボタン「" + FieldText(entry.caption) +
                         "」は、プログラムのフォルダーにない次のファイルを起動します。\n" +
                         FieldText(entry.fileName) + "\n\nこの機能ボタンを登録しますか?";
  return MessageBoxA(0, question.c_str(), product, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
         IDYES;
}

bool KeepFunctionFromIni(const FunctionDefRecord& entry) {
  // The folder test comes first, and the user is asked only when it fails. A list with several
  // outside files therefore brings up one question for each of them.
  return IsProgramFolderFile(FieldText(entry.fileName).c_str()) || AskToKeepFunction(entry);
}

// ---- the address-printing catalogue ----

std::string CategorySection(const char* name) { return std::string(kAddressPrint) + "\\" + name; }

// The names themselves form the section path: a paper P in category C keeps its forms under
// "宛名印刷\C\P". Names must therefore differ within their parent, or two lists would share one
// section.
std::string PaperSection(const char* category, const char* paper) {
  return CategorySection(category) + "\\" + paper;
}

// For categories still held in the local vector after a failure. A category without a paper block
// is skipped, as it has nothing below it to release.
void FreeCatalogue(std::vector<PaperCategoryEntry>& categories) {
  for (PaperCategoryEntry& category : categories) {
    if (category.papers == 0) continue;
    FreeAdrsPaperList(&category, 1);
  }
}

// Reads three nested levels: categories, the papers of each and the forms of each paper. Blocks
// are built from the inside out, since a parent entry stores the handle and count of its children.
// On failure whatever was built is released and *highestCategory is left alone, so the caller has
// to preset it.
ReadList ReadCatalogue(const PrefsLocation& store, uint16_t* highestCategory) {
  ReadList result;
  int count = CountPrefsEntries(store, kAddressPrint, kCategoryList);
  bool debug = IsDebugMode() != 0;
  if (debug) DebugPrintf(" <ﾚｼﾞｽﾄﾘRead> 宛名印刷 Reg adrsPaperCnt=%d", count);
  std::vector<PaperCategoryEntry> categories;
  uint16_t highest = 0;
  for (int c = 1; c <= count && result.ok; ++c) {
    std::string categoryKey = NumberedKey(kCategoryList, c);
    if (debug) DebugPrintf(" <ﾚｼﾞｽﾄﾘRead> 宛名印刷 Get %s", categoryKey.c_str());
    std::vector<std::string> f =
        SplitEntryFields(ReadPrefsText(store, kAddressPrint, categoryKey.c_str(), "").c_str(), 2);
    PaperCategoryEntry category{};
    category.id = static_cast<uint16_t>(EntryNumber(f, 0));
    PutFieldText(category.name, EntryText(f, 1));
    if (category.id > highest) highest = category.id;
    // Uses the name as it now stands in the record, after PutFieldText, because WriteCatalogue
    // builds its section from that same member. Both sides then arrive at the same path.
    std::string categorySection = CategorySection(category.name);
    int paperCount = CountPrefsEntries(store, categorySection.c_str(), kPaperList);
    if (debug) DebugPrintf(" <ﾚｼﾞｽﾄﾘRead> 宛名印刷 %s Reg paperCnt=%d", category.name, paperCount);
    std::vector<PaperRecord> papers;
    for (int p = 1; p <= paperCount && result.ok; ++p) {
      std::string paperKey = NumberedKey(kPaperList, p);
      if (debug)
        DebugPrintf(" <ﾚｼﾞｽﾄﾘRead> 宛名印刷 Get %s/%s", categorySection.c_str(), paperKey.c_str());
      std::vector<std::string> pf = SplitEntryFields(
          ReadPrefsText(store, categorySection.c_str(), paperKey.c_str(), "").c_str(), 9);
      PaperRecord paper{};
      paper.id = static_cast<uint16_t>(EntryNumber(pf, 0));
      PutFieldText(paper.name, EntryText(pf, 1));
      paper.value1 = EntryNumber(pf, 2);
      paper.value2 = EntryNumber(pf, 3);
      paper.width = EntryNumber(pf, 4);
      paper.height = EntryNumber(pf, 5);
      paper.frontTemplate = EntryNumber(pf, 6);
      paper.secondTemplate = EntryNumber(pf, 7);
      paper.orientation = EntryNumber(pf, 8);
      std::string paperSection = PaperSection(category.name, paper.name);
      int formCount = CountPrefsEntries(store, paperSection.c_str(), kFormList);
      if (debug)
        DebugPrintf(" <ﾚｼﾞｽﾄﾘRead> 宛名印刷 %s/%s Reg nFormCnt=%d", category.name, paper.name,
                    formCount);
      std::vector<FormIndexEntry> forms;
      uint16_t highestForm = 0;
      for (int m = 1; m <= formCount; ++m) {
        std::string formKey = NumberedKey(kFormList, m);
        if (debug)
          DebugPrintf(" <ﾚｼﾞｽﾄﾘRead> 宛名印刷 Get %s/%s", paperSection.c_str(), formKey.c_str());
        std::vector<std::string> mf = SplitEntryFields(
            ReadPrefsText(store, paperSection.c_str(), formKey.c_str(), "").c_str(), 3);
        FormIndexEntry form{};
        form.id = static_cast<uint16_t>(EntryNumber(mf, 0));
        PutFieldText(form.name, EntryText(mf, 1));
        PutFieldText(form.fileName, EntryText(mf, 2));
        if (form.id > highestForm) highestForm = form.id;
        forms.push_back(form);
      }
      // A paper without forms is legal, so a zero handle counts as a failure only when there were
      // forms to store. The paper is still added below after a failure; the loop conditions then
      // end the reading, and the cleanup finds the forms of the earlier papers through the
      // category.
      paper.forms = NewListBlock(forms.data(), forms.size(), sizeof(FormIndexEntry));
      if (!forms.empty() && paper.forms == 0) result.ok = false;
      paper.formCount = static_cast<uint16_t>(forms.size());
      // The highest ids are not stored but worked out again at each read. Forms 1, 2 and 5 pass 5
      // here, which AdjustHighestFormId may still change depending on category and paper.
      paper.highestFormId = AdjustHighestFormId(category.name, paper.id, highestForm);
      if (paper.id > category.highestPaperId) category.highestPaperId = paper.id;
      papers.push_back(paper);
    }
    category.papers = NewListBlock(papers.data(), papers.size(), sizeof(PaperRecord));
    if (!papers.empty() && category.papers == 0) {
      // Without a paper block the category holds no way to reach the form blocks, and
      // FreeCatalogue skips it because papers is 0. They have to be released here, while the local
      // vector still knows them.
      for (const PaperRecord& paper : papers) FreeListBlock(paper.forms);
      result.ok = false;
    }
    category.paperCount = static_cast<uint16_t>(papers.size());
    categories.push_back(category);
  }
  // A store without categories is a success with block 0 and count 0. Otherwise the paper handles
  // pass into the new block, and the local vector must not release them any more.
  if (result.ok && !categories.empty()) {
    result.block = NewListBlock(categories.data(), categories.size(), sizeof(PaperCategoryEntry));
    result.ok = result.block != 0;
  }
  if (!result.ok) {
    FreeCatalogue(categories);
    // Running out of memory is the only way ok becomes false in this function, so the error code
    // can be fixed.
    SetFileError(static_cast<int32_t>(ERROR_NOT_ENOUGH_MEMORY));
    return ReadList{false, 0, 0};
  }
  result.count = static_cast<uint16_t>(categories.size());
  *highestCategory = highest;
  return result;
}

// Mirrors ReadCatalogue level by level and must keep its field order: 2 fields for a category, 9
// for a paper, 3 for a form. Stored numbers start at 1 while the arrays start at 0, hence the + 1
// in the keys.
void WriteCatalogue(PrefsWriter& writer, const AppPrefs* prefs) {
  uint16_t count = prefs->categoryCount;
  HGLOBAL block = prefs->categories;
  bool debug = IsDebugMode() != 0;
  if (debug)
    DebugPrintf(" <ﾚｼﾞｽﾄﾘWrite> 宛名印刷 Reg adrsPaperCnt=%d,adrsPaperTbl=%x", count, block);
  // As on the two inner levels, this is done with the count alone and before any locking, so it
  // also happens when the level has no entries.
  writer.DropSurplus(kAddressPrint, kCategoryList, count);
  const auto* categories =
      block != 0 ? static_cast<const PaperCategoryEntry*>(GlobalLock(block)) : nullptr;
  for (int c = 0; categories != nullptr && c < count; ++c) {
    const PaperCategoryEntry& category = categories[c];
    writer.Text(kAddressPrint, NumberedKey(kCategoryList, c + 1).c_str(),
                JoinEntryFields({Decimal(category.id), FieldText(category.name)}).c_str());
    std::string categorySection = CategorySection(FieldText(category.name).c_str());
    if (debug)
      DebugPrintf(" <ﾚｼﾞｽﾄﾘWrite> %s Reg paperCnt=%d,paperTbl=%x", categorySection.c_str(),
                  category.paperCount, category.papers);
    writer.DropSurplus(categorySection.c_str(), kPaperList, category.paperCount);
    // A zero handle or a failed lock gives a null pointer, which the loop condition tests; the
    // unlock further down repeats that test. Each level's block stays locked while the levels
    // below it are written, as the references point into it.
    const auto* papers = category.papers != 0
                             ? static_cast<const PaperRecord*>(GlobalLock(category.papers))
                             : nullptr;
    for (int p = 0; papers != nullptr && p < category.paperCount; ++p) {
      const PaperRecord& paper = papers[p];
      writer.Text(categorySection.c_str(), NumberedKey(kPaperList, p + 1).c_str(),
                  JoinEntryFields({Decimal(paper.id), FieldText(paper.name), Decimal(paper.value1),
                                   Decimal(paper.value2), Decimal(paper.width),
                                   Decimal(paper.height), Decimal(paper.frontTemplate),
                                   Decimal(paper.secondTemplate), Decimal(paper.orientation)})
                      .c_str());
      std::string paperSection =
          PaperSection(FieldText(category.name).c_str(), FieldText(paper.name).c_str());
      if (debug)
        DebugPrintf(" <ﾚｼﾞｽﾄﾘWrite> %s/%s Reg nFormCnt=%d, hFormTbl=%x",
                    FieldText(category.name).c_str(), FieldText(paper.name).c_str(),
                    paper.formCount, paper.forms);
      writer.DropSurplus(paperSection.c_str(), kFormList, paper.formCount);
      const auto* forms =
          paper.forms != 0 ? static_cast<const FormIndexEntry*>(GlobalLock(paper.forms)) : nullptr;
      for (int m = 0; forms != nullptr && m < paper.formCount; ++m) {
        if (debug)
          DebugPrintf(" <ﾚｼﾞｽﾄﾘWrite> Reg FormFile %s  No=%d", FieldText(forms[m].fileName).c_str(),
                      forms[m].id);
        writer.Text(paperSection.c_str(), NumberedKey(kFormList, m + 1).c_str(),
                    JoinEntryFields({Decimal(forms[m].id), FieldText(forms[m].name),
                                     FieldText(forms[m].fileName)})
                        .c_str());
      }
      if (forms != nullptr) GlobalUnlock(paper.forms);
    }
    if (papers != nullptr) GlobalUnlock(category.papers);
  }
  if (categories != nullptr) GlobalUnlock(block);
}

// ---- animation sets ----

std::string AnimationSection(int set) {
  return std::string(kAnimation) + "\\" + AnimationSetName(set);
}

// Each key falls back by itself, so a store holding only a folder still gets the ten built-in file
// names of that set.
void ReadAnimationSets(const PrefsLocation& store, AppPrefs* prefs) {
  AnimationSet builtIn[4];
  SetBuiltInAnimationSets(builtIn);
  for (int s = 0; s < 4; ++s) {
    std::string section = AnimationSection(s);
    AnimationSet set{};
    PutFieldText(
        set.folder,
        ReadPrefsText(store, section.c_str(), kAnimationKeys[0], builtIn[s].folder).c_str());
    for (int f = 0; f < 10; ++f)
      PutFieldText(set.files[f],
                   ReadPrefsText(store, section.c_str(), kAnimationKeys[f + 1], builtIn[s].files[f])
                       .c_str());
    prefs->animationSets[s] = set;
  }
}

void WriteAnimationSets(PrefsWriter& writer, const AppPrefs* prefs) {
  for (int s = 0; s < 4; ++s) {
    std::string section = AnimationSection(s);
    const AnimationSet& set = prefs->animationSets[s];
    writer.Text(section.c_str(), kAnimationKeys[0], FieldText(set.folder).c_str());
    for (int f = 0; f < 10; ++f)
      writer.Text(section.c_str(), kAnimationKeys[f + 1], FieldText(set.files[f]).c_str());
  }
}

// Ten 1-byte flags per kind, laid end to end: kind 0 starts at 6265 and kind 4 at 6305, ending at
// 6314, just before the profile name at 6315.
IntListField DuplicateField(int kind) {
  return {kDuplicates, kDuplicateKeys[kind], 6265 + 10 * kind, 10, 1, 1,
          ",",         "0,0,0,0,0,0,0,0,0,0"};
}

void ReadVersion(const PrefsLocation& store, AppPrefs* prefs) {
  int32_t numbers[2] = {};
  std::string text = ReadPrefsText(store, kEnvironment, "version", "04.00");
  // A text that does not parse is replaced as a whole by the default, so no half-read pair is
  // used. "04.00" gives 4 in the low word and 0 in the high word; WriteAppPrefsTo takes them apart
  // in the same order.
  if (!ParseIntList(text, ".", 2, numbers)) ParseIntList("04.00", ".", 2, numbers);
  prefs->version = MAKELONG(static_cast<WORD>(numbers[0]), static_cast<WORD>(numbers[1]));
}

void ReadWeeklyHolidays(const PrefsLocation& store, AppPrefs* prefs) {
  int32_t days[7] = {};
  if (!ParseIntList(ReadPrefsText(store, kHolidays, "休日曜日", "1,0,0,0,0,0,1"), ",", 7, days))
    ParseIntList("1,0,0,0,0,0,1", ",", 7, days);
  uint16_t bits = 0;
  // Day d of the list becomes bit d. The default 1,0,0,0,0,0,1 sets bits 0 and 6, which is 0x41.
  // Only the lowest bit of a stored number counts, so 2 reads as 0.
  for (int d = 0; d < 7; ++d) bits |= static_cast<uint16_t>((days[d] & 1) << d);
  prefs->weeklyHolidays = bits;
}

// Counts are cleared along with the blocks so that no count describes a list that is gone. This
// has to happen before the record is reused, because the next attempt wipes it and would lose the
// handles.
void FreeReadLists(AppPrefs* prefs) {
  FreeAppPrefsHandles(prefs);
  prefs->functionCount = prefs->eraCount = prefs->holidayCount = prefs->paperCount = 0;
  prefs->categoryCount = 0;
}

}  // namespace

// Takes effect for reads that start afterwards. Null restores four zeros.
void SetDefaultWindowOffsets(const char* text) {
  windowOffsetsDefault = text != nullptr ? text : "0,0,0,0";
}

// A bare name counts as belonging to the program folder, and so does an empty one. With a path,
// the part before the last slash must equal ProgramFolder() exactly, so a file in a subfolder
// gives false, as does null.
bool IsProgramFolderFile(const char* fileName) {
  if (fileName == nullptr) return false;
  std::string native = NativePath(fileName);
  size_t slash = native.find_last_of('/');
  if (slash == std::string::npos) return true;
  return native.substr(0, slash) == ProgramFolder();
}

// Returns 1 when the record was filled, 0 when the store has no product section or memory ran out.
// The record is wiped without releasing lists it may hold, so it must own none on entry. When the
// section is absent it is left untouched.
int ReadAppPrefsFrom(const PrefsLocation& store, AppPrefs* prefs, const char* windowsIni) {
  if (RegKeyCheck(store.location, kProduct, store.registry) == 0) return 0;
  memset(prefs, 0, sizeof *prefs);

  char productName[64] = {};
  GetAppName(0, productName);
  // The name of the running program serves as default, so it is fetched before the read.
  WriteRecordText(prefs, 7683, 64, ReadPrefsText(store, kProduct, "製品名", productName).c_str());
  ReadPlainFields(store, prefs, kProductFields);

  ReadPlainFields(store, prefs, kUserFields);
  ReadIntListField(store, prefs, kBirthday);
  ReadPlainFields(store, prefs, kUserAddressFields);
  for (int n = 1; n <= 8; ++n) {
    // Eight texts of 64 bytes fill 434 to 945, and the matching eight 4-byte types follow from 946
    // to 977. For n = 8 they lie at 882 and 974.
    WriteRecordText(prefs, 434 + 64 * (n - 1), 64,
                    ReadPrefsText(store, kUser, NumberedKey("TEL", n).c_str(), "").c_str());
    WriteRecordInt(prefs, 946 + 4 * (n - 1), 4,
                   ReadPrefsInt(store, kUser, NumberedKey("TELﾀｲﾌﾟ", n).c_str(), 0));
  }

  ReadVersion(store, prefs);
  WriteRecordText(prefs, kDataGroupOffset, kPathSize,
                  ReadPrefsText(store, kEnvironment, "ﾃﾞｰﾀｸﾞﾙｰﾌﾟ", "").c_str());
  // The record keeps the name in its cut form; the write path reverses this for the stored text
  // alone.
  CutDataExtension(prefs->dataFileName, 0);
  ReadPlainFields(store, prefs, kSavingFields);
  // Must come before the loop, which overwrites a folder only when the store has a non-empty text.
  // An empty stored value thus means the built-in folder, not no folder.
  SetBuiltInFolders(prefs);
  for (const FolderField& folder : kFolders) {
    std::string text = ReadPrefsText(store, kEnvironment, folder.key, "");
    if (!text.empty()) WriteRecordText(prefs, folder.offset, kPathSize, text.c_str());
  }
  ReadPlainFields(store, prefs, kEnvironmentFields);
  // The value is read unsigned, so one test covers both ends: 0 to 3 stay, and 4 or 65535 become
  // 0.
  if (ReadRecordInt(prefs, kFrameTypeOffset, 2, false) > 3)
    WriteRecordInt(prefs, kFrameTypeOffset, 2, 0);
  for (int n = 1; n <= 8; ++n)
    WriteRecordText(
        prefs, 3353 + 32 * (n - 1), 32,
        ReadPrefsText(store, kEnvironment, NumberedKey("音声", n).c_str(), BuiltInVoiceFile(n - 1))
            .c_str());

  // The function buttons: a Windows-directory ini with more entries than the registry wins.
  PrefsLocation functionStore = store;
  if (store.registry && windowsIni != nullptr &&
      GetFileAttributesA(windowsIni) != INVALID_FILE_ATTRIBUTES) {
    PrefsLocation ini{windowsIni, FALSE};
    // Only a strictly greater count switches the source, so a tie stays with the registry. The
    // switch concerns the function buttons alone; all other settings still come from store.
    if (CountPrefsEntries(ini, kInstall, kInstall) > CountPrefsEntries(store, kInstall, kInstall))
      functionStore = ini;
  }
  // Looks at functionStore, not store, so it has to follow the choice above. Buttons from the
  // registry are kept without a question, those from an ini go through KeepFunctionFromIni.
  auto keepFunction = [&](const FunctionDefRecord& entry) {
    return functionStore.registry || KeepFunctionFromIni(entry);
  };
  ReadList functions = ReadNumberedList(functionStore, kInstall, kInstall, BuiltInFunctionList(),
                                        11, FunctionFields, ParseFunction, keepFunction);
  prefs->functionCount = functions.count;
  prefs->functions = functions.block;

  ReadPlainField(store, prefs, kRegistryPath);
  ReadIntListField(store, prefs, kWindowRect);
  // The field borrows the characters of windowOffsetsDefault, so that string must not change until
  // the read below is done.
  IntListField offsets = {kWindow, "OFFSET", 3639, 4, 4, 4, ",", windowOffsetsDefault.c_str()};
  ReadIntListField(store, prefs, offsets);
  ReadPlainFields(store, prefs, kWindowFields);

  ReadList eras =
      ReadNumberedList(store, kEras, "元号", BuiltInEraList(), 5, EraFields, ParseEra, KeepAll);
  prefs->eraCount = eras.count;
  prefs->eras = eras.block;
  ReadWeeklyHolidays(store, prefs);
  ReadPlainField(store, prefs, kSubstitute);
  ReadList holidays = ReadNumberedList(store, kHolidays, "祝日", BuiltInHolidayList(), 11,
                                       HolidayFields, ParseHoliday, KeepAll);
  prefs->holidayCount = holidays.count;
  prefs->holidays = holidays.block;
  ReadList papers = ReadNumberedList(store, kPapers, "用紙", BuiltInPaperList(), 7, PaperFields,
                                     ParsePaper, KeepAll);
  prefs->paperCount = papers.count;
  prefs->papers = papers.block;
  uint16_t highestCategory = 0;
  ReadList catalogue = ReadCatalogue(store, &highestCategory);
  prefs->categoryCount = catalogue.count;
  prefs->categories = catalogue.block;
  prefs->highestCategoryId = highestCategory;
  // All lists are read before the results are looked at, so that one place releases whatever was
  // obtained. A failed catalogue has already released its own blocks and left a zero handle here.
  if (!functions.ok || !eras.ok || !holidays.ok || !papers.ok || !catalogue.ok) {
    FreeReadLists(prefs);
    return 0;
  }

  ReadAnimationSets(store, prefs);
  for (int kind = 0; kind < 5; ++kind) ReadIntListField(store, prefs, DuplicateField(kind));
  ReadPlainFields(store, prefs, kCommunicationFields);
  // Four paths of 260 bytes from 6643; the fourth starts at 7423 and ends right before the product
  // name at 7683.
  for (int n = 1; n <= 4; ++n)
    WriteRecordText(prefs, 6643 + kPathSize * (n - 1), kPathSize,
                    ReadPrefsText(store, kFileList, NumberedKey(kFileList, n).c_str(), "").c_str());

  // A catalogue that does not pass the check is replaced as a whole. The inner paper and form
  // blocks go first, since their handles are stored in the outer block, which must stay locked
  // until they are released.
  if (!CheckAdrsPaperCatalogue(prefs)) {
    HGLOBAL block = prefs->categories;
    if (block != 0) {
      FreeAdrsPaperList(GlobalLock(block), prefs->categoryCount);
      GlobalUnlock(block);
      GlobalFree(block);
    }
    HGLOBAL builtIn = 0;
    uint16_t count = 0;
    uint16_t highest = 0;
    BuildAdrsPaperCatalogue(&builtIn, &count, &highest);
    prefs->categories = builtIn;
    prefs->categoryCount = count;
    prefs->highestCategoryId = highest;
  }
  return 1;
}

// Writes in the same sections and keys the reader uses and returns FALSE if any step was recorded
// as failed. The record is not const because the data file name is altered for a moment and then
// put back.
BOOL WriteAppPrefsTo(const PrefsLocation& store, AppPrefs* prefs) {
  // The whole record reaches the registry file in one replacement, at the flush below.
  RegistryBatch batch(store.registry ? HKEY_CURRENT_USER : 0);
  PrefsWriter w(store, true);
  w.Text(kProduct, "製品名", ReadRecordText(prefs, 7683, 64).c_str());
  WritePlainFields(w, prefs, kProductFields);

  WritePlainFields(w, prefs, kUserFields);
  WriteIntListField(w, prefs, kBirthday);
  WritePlainFields(w, prefs, kUserAddressFields);
  for (int n = 1; n <= 8; ++n) {
    w.Text(kUser, NumberedKey("TEL", n).c_str(),
           ReadRecordText(prefs, 434 + 64 * (n - 1), 64).c_str());
    w.Int(kUser, NumberedKey("TELﾀｲﾌﾟ", n).c_str(),
          ReadRecordInt(prefs, 946 + 4 * (n - 1), 4, true));
  }

  const int32_t version[2] = {LOWORD(prefs->version), HIWORD(prefs->version)};
  w.Ints(kEnvironment, "version", version, 2, ".");
  char* group = prefs->dataFileName;
  // The extension is put back in place, so the buffer needs 5 spare bytes: a name of 255
  // characters passes, one of 256 is stored as it is. The result is remembered because only a name
  // that was really changed may be cut again after the write.
  bool restored =
      strnlen(group, kPathSize) + 5 <= static_cast<size_t>(kPathSize) && CutDataExtension(group, 1);
  w.Text(kEnvironment, "ﾃﾞｰﾀｸﾞﾙｰﾌﾟ", ReadRecordText(prefs, kDataGroupOffset, kPathSize).c_str());
  if (restored) CutDataExtension(group, 0);
  WritePlainFields(w, prefs, kSavingFields);
  for (const FolderField& folder : kFolders)
    w.Text(kEnvironment, folder.key, ReadRecordText(prefs, folder.offset, kPathSize).c_str());
  WritePlainFields(w, prefs, kEnvironmentFields);
  for (int n = 1; n <= 8; ++n)
    w.Text(kEnvironment, NumberedKey("音声", n).c_str(),
           ReadRecordText(prefs, 3353 + 32 * (n - 1), 32).c_str());

  // The last argument is false for this list alone: stored button entries beyond the count stay in
  // the store, whereas the other lists drop theirs.
  WriteNumberedList<FunctionDefRecord>(w, kInstall, kInstall, prefs->functions,
                                       prefs->functionCount, FunctionFields, false);

  WritePlainField(w, prefs, kRegistryPath);
  WriteIntListField(w, prefs, kWindowRect);
  IntListField offsets = {kWindow, "OFFSET", 3639, 4, 4, 4, ",", "0,0,0,0"};
  WriteIntListField(w, prefs, offsets);
  WritePlainFields(w, prefs, kWindowFields);

  WriteNumberedList<EraEntry>(w, kEras, "元号", prefs->eras, prefs->eraCount, EraFields, true);
  int32_t days[7];
  // The reverse of ReadWeeklyHolidays: 0x41 becomes "1,0,0,0,0,0,1", always with seven numbers, as
  // the reader asks for seven.
  for (int d = 0; d < 7; ++d) days[d] = (prefs->weeklyHolidays >> d) & 1;
  std::string dayText;
  VRN_STRING_COPY_WARNINGS_OFF
  for (int d = 0; d < 7; ++d) dayText += (d > 0 ? "," : "") + std::to_string(days[d]);
  VRN_STRING_COPY_WARNINGS_ON
  w.Text(kHolidays, "休日曜日", dayText.c_str());
  WritePlainField(w, prefs, kSubstitute);
  WriteNumberedList<HolidayRuleEntry>(w, kHolidays, "祝日", prefs->holidays, prefs->holidayCount,
                                      HolidayFields, true);
  WriteNumberedList<PrintPaperEntry>(w, kPapers, "用紙", prefs->papers, prefs->paperCount,
                                     PaperFields, true);
  WriteCatalogue(w, prefs);

  WriteAnimationSets(w, prefs);
  for (int kind = 0; kind < 5; ++kind) WriteIntListField(w, prefs, DuplicateField(kind));
  WritePlainFields(w, prefs, kCommunicationFields);
  for (int n = 1; n <= 4; ++n)
    w.Text(kFileList, NumberedKey(kFileList, n).c_str(),
           ReadRecordText(prefs, 6643 + kPathSize * (n - 1), kPathSize).c_str());
  // The single write calls are not checked one by one; the writer remembers a failure, and this
  // stops before the flush.
  if (!w.ok()) return FALSE;
  if (LONG flushed = RegFlushKey(HKEY_CURRENT_USER); flushed != ERROR_SUCCESS) {
    SetFileError(flushed);
    return FALSE;
  }
  return TRUE;
}

// Returns an unlocked block that the caller owns, or 0 when no name is given, memory is short or
// the defaults cannot be built. Types 2 and 3 read an ini file, and other types read the registry.
HGLOBAL ReadAppPrefs(const char* fileName, int type) {
  if (!PrefsFileNamed(fileName)) return 0;
  bool registry = type != 2 && type != 3;
  HGLOBAL block = NewPrefsRecordBlock(sizeof(AppPrefs));
  if (block == 0) return 0;
  auto* prefs = static_cast<AppPrefs*>(GlobalLock(block));
  char location[MAX_PATH] = {};
  char windowsIni[MAX_PATH] = {};
  MakePrefsPath(fileName, registry ? kPrefsInRegistry : 2, location);
  MakePrefsPath(fileName, kPrefsInWindowsFolder, windowsIni);
  int read = ReadAppPrefsFrom(PrefsLocation{location, registry ? TRUE : FALSE}, prefs,
                              registry ? windowsIni : nullptr);
  // The second source is tried only for registry types. It gets no further ini to compare with, as
  // it is that ini itself. A missing file for type 2 or 3 goes straight on to the defaults.
  if (!read && registry) read = ReadAppPrefsFrom(PrefsLocation{windowsIni, FALSE}, prefs, nullptr);
  if (!read) {
    // Reached only after failed reads, which leave no list blocks in the record, so the defaults
    // can be filled in without releasing anything.
    DWORD result = BuildAppPrefsDefaults(prefs);
    if (result != 0) {
      SetFileError(static_cast<int32_t>(result));
      GlobalUnlock(block);
      GlobalFree(block);
      return 0;
    }
  }
  GlobalUnlock(block);
  return block;
}

BOOL WriteAppPrefs(const char* fileName, HGLOBAL record, int type) {
  if (!PrefsFileNamed(fileName)) return FALSE;
  // The record may be 0, in which case there is no handle to unlock at the end; GetAppPrefsPtr()
  // is handed over as the alternative. The pointer is used until the write is finished, so the
  // unlock comes last.
  auto* prefs = static_cast<AppPrefs*>(LockPrefsRecord(record, GetAppPrefsPtr()));
  if (prefs == nullptr) return FALSE;
  bool registry = type != 2 && type != 3;
  char location[MAX_PATH] = {};
  MakePrefsPath(fileName, registry ? kPrefsInRegistry : 2, location);
  BOOL written;
  if (type == 3) {
    // The file is to hold this record alone: it is written apart and replaces the old file
    // only once complete, so that a failed write leaves the old file as it was.
    std::string fresh = std::string(location) + ".new";
    // Settings are written key by key into whatever file exists, so a leftover from an interrupted
    // attempt would mix its old entries into the new file.
    DeleteFileA(fresh.c_str());
    written = WriteAppPrefsTo(PrefsLocation{fresh.c_str(), FALSE}, prefs);
    if (written && !MoveFileExA(fresh.c_str(), location, MOVEFILE_REPLACE_EXISTING)) {
      // The error code is taken at once, before the DeleteFileA below can overwrite it.
      SetFileError(static_cast<int32_t>(GetLastError()));
      written = FALSE;
    }
    if (!written) DeleteFileA(fresh.c_str());
  } else {
    // Type 2 and the registry are updated in place, so sections and keys this code does not write
    // remain there.
    written = WriteAppPrefsTo(PrefsLocation{location, registry ? TRUE : FALSE}, prefs);
  }
  if (record != 0) GlobalUnlock(record);
  return written;
}
