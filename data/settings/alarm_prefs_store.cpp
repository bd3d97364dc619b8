/*
 * Moves the alarm preferences between the packed AlermPrefs record and a keyed store, either the
 * registry or an INI file. Fixed fields go through offset tables, while the alarms, alarm kinds
 * and address book are numbered keys that become global memory blocks whose handles sit in the
 * record. ReadAlermPrefs tries the chosen store, then for registry types an INI file in the
 * Windows folder, and finally the built-in defaults. WriteAlermPrefs runs the same sections in the
 * same order inside one registry batch. The mail password takes a separate path through its own
 * store.
 */
#include "data/settings/alarm_prefs_store.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/core/file_error.h"
#include "data/settings/list_entry_text.h"
#include "data/settings/mail_password_store.h"
#include "data/settings/prefs_blocks.h"
#include "data/settings/prefs_handles.h"
#include "data/settings/prefs_record_calls.h"
#include "data/settings/prefs_store.h"
#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/registry.h"

namespace {

// These section names, and the key names in the tables below, are part of the stored data.
// Changing one, even from half-width to full-width kana, makes the values saved under it
// unreachable, and the reader falls back to defaults.
constexpr char kVersion[] = "version";
constexpr char kAlarm[] = "ｱﾗｰﾑ情報";
constexpr char kMemo[] = "ﾃﾞｽｸﾒﾓ";
constexpr char kAnimation[] = "ｱﾆﾒｰｼｮﾝ";
constexpr char kWindow[] = "ｳｨﾝﾄﾞｳ";
constexpr char kMail[] = "ﾃﾞｽｸﾒｰﾙ";
constexpr char kKinds[] = "ｱﾗｰﾑ区分";
constexpr char kPasswordKey[] = "ﾊﾟｽﾜｰﾄﾞ";
constexpr char kMaxSize[] = "MaxSize";
constexpr int kDefaultMailSize = 3072000;

using K = FieldKind;

// The numbers after each key are the byte offset and the width in AlermPrefs: 264 with width 1 is
// clockKind. They must move together with the layout that the header's assertions pin. The last
// two values are the numeric and text fallbacks for a missing key.
const PlainField kAlarmFields[] = {
    {kAlarm, "ﾃﾞｰﾀﾌｧｲﾙ", 4, K::kText, 260, 0, ""},
    {kAlarm, "時計種類", 264, K::kUnsigned, 1, 0, nullptr},
    {kAlarm, "時計非表示", 265, K::kUnsigned, 1, 0, nullptr},
    {kAlarm, "時刻形式", 266, K::kUnsigned, 2, 0, nullptr},
};
const PlainField kAlarmLaterFields[] = {
    {kAlarm, "音声出力", 274, K::kSigned, 4, 1, nullptr},
    {kAlarm, "ｱﾆﾒｰｼｮﾝ", 278, K::kSigned, 4, 1, nullptr},
    {kAlarm, "ｱﾆﾒｰｼｮﾝTYPE", 282, K::kUnsigned, 2, 0, nullptr},
};
// The city and summer-time lists interleave over the same ten WorldClockSlot entries, so both step
// by 6 bytes. Slot 3 has its city at 284 + 18 = 302 and its summer-time value at 286 + 18 = 304.
const IntListField kWorldCities = {kAlarm, "世界時計", 284, 10, 2, 6, ",", "0,0,0,0,0,0,0,0,0,0"};
const IntListField kSummerTimes = {kAlarm, "ｻﾏｰﾀｲﾑ", 286, 10, 4, 6, ",", "0,0,0,0,0,0,0,0,0,0"};
const IntListField kMemoWindow = {kMemo, "ｳｨﾝﾄﾞｳ", 386, 2, 4, 4, ",", "100,100"};
const IntListField kClockRect = {kWindow, "時計", 2586, 4, 4, 4, ",", "0,0,0,0"};
const PlainField kMailFields[] = {
    {kMail, "ﾒｰﾙﾎﾞｯｸｽ", 2602, K::kText, 64, 0, ""},
    {kMail, "ﾕｰｻﾞｰ", 2666, K::kText, 64, 0, ""},
};
// These fallbacks cover single keys missing from an existing store and are separate from
// BuildAlermPrefsDefaults, which fills a whole record: the timeout is 10 here and 2 there.
const PlainField kMailLaterFields[] = {
    {kMail, "自動接続", 2794, K::kSigned, 4, 1, nullptr},
    {kMail, "ﾀｲﾑｱｳﾄ", 2798, K::kUnsigned, 2, 10, nullptr},
    {kMail, "自動監視", 2800, K::kSigned, 4, 1, nullptr},
    {kMail, "監視間隔", 2804, K::kUnsigned, 2, 10, nullptr},
    {kMail, "受信時ｱﾗｰﾑ", 2806, K::kSigned, 4, 1, nullptr},
    {kMail, "ｱﾗｰﾑ音", 2810, K::kText, 260, 0, ""},
    {kMail, "自動表示", 3070, K::kSigned, 4, 1, nullptr},
    {kMail, "色指定", 3074, K::kSigned, 4, 0, nullptr},
};
// Three single bytes, red first, fill the low part of windowColour; the top byte keeps the zero
// from the initial memset. The fallback 0,0,255 therefore reads as 0x00FF0000, the same blue as
// the built-in default.
const IntListField kMailColour = {kMail, "ｳｨﾝﾄﾞｳ色", 3078, 3, 1, 1, ",", "0,0,255"};
const PlainField kMailLastFields[] = {
    {kMail, "休日取込", 3610, K::kUnsigned, 2, 0, nullptr},
    {kMail, "ﾌﾟﾛﾄｺﾙ", 3612, K::kSigned, 2, -1, nullptr},
    {kMail, "DialUp", 3614, K::kSigned, 1, 0, nullptr},
    {kMail, "ﾁｪｯｸﾌﾟﾛﾄｺﾙ", 3615, K::kSigned, 1, 0, nullptr},
};
// The order matches the built-in animation sets, since one index selects both the section here and
// the fallback names there.
const char* const kSetNames[4] = {"ﾉｰﾏﾙ1", "ﾉｰﾏﾙ2", "ﾎﾋﾞｰ1", "ﾎﾋﾞｰ2"};
// Entry 0 is the folder key and entry f + 1 belongs to files[f], so 誕生日 at index 9 goes with
// files[8].
const char* const kSetKeys[10] = {"ﾃﾞｨﾚｸﾄﾘ", "朝", "夜",    "春",   "夏",
                                  "秋",      "冬", "ｸﾘｽﾏｽ", "正月", "誕生日"};
// Nine fields: face, point size, four style bytes, then red, green and blue.
constexpr char kDefaultFont[] = "ＭＳ 明朝,10,0,0,0,0,0,0,0";

std::string Decimal(int value) { return std::to_string(value); }

// Backslashes nest sections: set 2 lives in ｱﾆﾒｰｼｮﾝ\ﾎﾋﾞｰ1.
std::string SetSection(int set) { return std::string(kAnimation) + "\\" + kSetNames[set]; }
std::string GroupSection(const std::string& group) { return std::string(kMail) + "\\" + group; }

// The nine numbers of the font text after its face.
void ReadFont(const PrefsLocation& store, AlermPrefs* prefs) {
  std::string text = ReadPrefsText(store, kMemo, "ﾌｫﾝﾄ", kDefaultFont);
  std::vector<std::string> fields = SplitEntryFields(text.c_str(), 9);
  // A text without even a face and a size is replaced as a whole by the default font, not patched
  // field by field.
  if (fields.size() < 2) fields = SplitEntryFields(kDefaultFont, 9);
  PutFieldText(prefs->fontFace, EntryText(fields, 0));
  prefs->fontPoints = static_cast<uint16_t>(EntryNumber(fields, 1));
  for (int i = 0; i < 4; ++i)
    prefs->fontStyle[i] = static_cast<uint8_t>(EntryNumber(fields, 2 + i));
  DWORD colour = 0;
  // Component i lands in bits 8 * i and up, so 0,0,255 becomes 0x00FF0000. The mask keeps an
  // oversized number from spilling into the neighbouring component.
  for (int i = 0; i < 3; ++i)
    colour |= (static_cast<DWORD>(EntryNumber(fields, 6 + i)) & 0xFF) << (8 * i);
  prefs->fontColour = colour;
}

// Emits the fields in the order ReadFont expects and splits the colour with the same shifts, so a
// font written here reads back unchanged in size, style and colour.
void WriteFont(PrefsWriter& writer, const AlermPrefs* prefs) {
  std::vector<std::string> fields = {FieldText(prefs->fontFace), Decimal(prefs->fontPoints)};
  for (int i = 0; i < 4; ++i) fields.push_back(Decimal(prefs->fontStyle[i]));
  DWORD colour = prefs->fontColour;
  for (int i = 0; i < 3; ++i) fields.push_back(Decimal((colour >> (8 * i)) & 0xFF));
  writer.Text(kMemo, "ﾌｫﾝﾄ", JoinEntryFields(fields).c_str());
}

// An alarm text holds seven fields; a shorter one is left out.
bool ParseAlarm(const std::string& text, AlarmEntry* alarm) {
  std::vector<std::string> f = SplitEntryFields(text.c_str(), 7);
  if (f.size() < 7) return false;
  *alarm = AlarmEntry{};
  alarm->hour = static_cast<int16_t>(EntryNumber(f, 0));
  alarm->minute = static_cast<int16_t>(EntryNumber(f, 1));
  PutFieldText(alarm->firstFile, EntryText(f, 2));
  PutFieldText(alarm->secondFile, EntryText(f, 3));
  PutFieldText(alarm->message, EntryText(f, 4));
  PutFieldText(alarm->kindName, EntryText(f, 5));
  alarm->on = static_cast<int16_t>(EntryNumber(f, 6));
  return true;
}

// The field order is the stored format and must stay in step with the indexes in ParseAlarm.
std::string AlarmText(const AlarmEntry& a) {
  return JoinEntryFields({Decimal(a.hour), Decimal(a.minute), FieldText(a.firstFile),
                          FieldText(a.secondFile), FieldText(a.message), FieldText(a.kindName),
                          Decimal(a.on)});
}

// An alarm kind holds four fields; a shorter one is left out.
bool ParseKind(const std::string& text, AlarmKindEntry* kind) {
  std::vector<std::string> f = SplitEntryFields(text.c_str(), 4);
  if (f.size() < 4) return false;
  *kind = AlarmKindEntry{};
  PutFieldText(kind->name, EntryText(f, 0));
  PutFieldText(kind->firstFile, EntryText(f, 1));
  PutFieldText(kind->secondFile, EntryText(f, 2));
  PutFieldText(kind->message, EntryText(f, 3));
  return true;
}

// Mirrors ParseKind field for field; a change to one needs the same change in the other.
std::string KindText(const AlarmKindEntry& k) {
  return JoinEntryFields(
      {FieldText(k.name), FieldText(k.firstFile), FieldText(k.secondFile), FieldText(k.message)});
}

// Reads the entries of a numbered list that parse; false when their block cannot be had.
template <typename Entry, typename Parse>
bool ReadEntries(const PrefsLocation& store, const char* section, const char* listName, Parse parse,
                 HGLOBAL* block, int* count) {
  // Entries gather in a vector first because the number that will parse is unknown until the end.
  // With three stored entries and a malformed second one, the block holds the first and third and
  // count is 2.
  std::vector<Entry> entries;
  int stored = CountPrefsEntries(store, section, listName);
  // Stored keys are numbered from 1, while the block is indexed from 0.
  for (int n = 1; n <= stored; ++n) {
    Entry entry{};
    if (parse(ReadPrefsText(store, section, NumberedKey(listName, n).c_str(), ""), &entry))
      entries.push_back(entry);
  }
  *count = static_cast<int>(entries.size());
  *block = NewListBlock(entries.data(), entries.size(), sizeof(Entry));
  // A null block is a failure only when there was something to store; an empty list is a valid
  // result with count 0.
  if (*block == 0 && !entries.empty()) {
    SetFileError(static_cast<int32_t>(ERROR_NOT_ENOUGH_MEMORY));
    *count = 0;
    return false;
  }
  return true;
}

// Frees the addressee blocks of mailboxes still held in a vector, before they have a global block
// of their own.
void FreeMailboxes(std::vector<MailboxEntry>& mailboxes) {
  for (const MailboxEntry& mailbox : mailboxes) FreeListBlock(mailbox.addressees);
}

// Works from the inside out: the addressee handles are stored inside the mailbox block, so they
// must be released before that block goes.
void FreeGroups(std::vector<MailGroupEntry>& groups) {
  for (const MailGroupEntry& group : groups) {
    if (group.mailboxes == 0) continue;
    auto* mailboxes = static_cast<MailboxEntry*>(GlobalLock(group.mailboxes));
    for (int m = 0; mailboxes != nullptr && m < group.mailboxCount; ++m)
      FreeListBlock(mailboxes[m].addressees);
    GlobalUnlock(group.mailboxes);
    FreeListBlock(group.mailboxes);
  }
}

bool ParseAddressee(const std::string& text, AddresseeEntry* addressee) {
  std::vector<std::string> f = SplitEntryFields(text.c_str(), 2);
  if (f.size() < 2) return false;
  *addressee = AddresseeEntry{};
  PutFieldText(addressee->name, EntryText(f, 0));
  addressee->number = EntryNumber(f, 1);
  return true;
}

// The group address book; false (nothing kept) when a block cannot be had.
bool ReadAddressBook(const PrefsLocation& store, AlermPrefs* prefs) {
  // Groups stay in this vector, outside the record, until the whole tree has been read. On failure
  // the record's groups handle is still the null it was cleared to, and nothing is freed twice.
  std::vector<MailGroupEntry> groups;
  int groupCount = CountPrefsEntries(store, kMail, "ｸﾞﾙｰﾌﾟ宛先");
  bool ok = true;
  for (int g = 1; g <= groupCount && ok; ++g) {
    MailGroupEntry group{};
    PutFieldText(group.name,
                 ReadPrefsText(store, kMail, NumberedKey("ｸﾞﾙｰﾌﾟ宛先", g).c_str(), "").c_str());
    // Each level's name forms the next level's section: group A with mailbox B keeps its
    // addressees under ﾃﾞｽｸﾒｰﾙ\A\B. The name is taken back from the record field, so the path uses
    // the text as the record holds it, as the writer does.
    std::string groupSection = GroupSection(FieldText(group.name));
    int mailboxCount = CountPrefsEntries(store, groupSection.c_str(), "ﾒｰﾙﾎﾞｯｸｽ");
    std::vector<MailboxEntry> mailboxes;
    for (int m = 1; m <= mailboxCount && ok; ++m) {
      MailboxEntry mailbox{};
      PutFieldText(mailbox.name, ReadPrefsText(store, groupSection.c_str(),
                                               NumberedKey("ﾒｰﾙﾎﾞｯｸｽ", m).c_str(), ",")
                                     .c_str());
      std::string mailboxSection = groupSection + "\\" + FieldText(mailbox.name);
      HGLOBAL addressees = 0;
      int addresseeCount = 0;
      // A failure here clears ok, which ends both loops; the mailbox is still pushed, with a null
      // handle and count 0.
      ok = ReadEntries<AddresseeEntry>(store, mailboxSection.c_str(), "宛先", ParseAddressee,
                                       &addressees, &addresseeCount);
      mailbox.addressees = addressees;
      mailbox.addresseeCount = addresseeCount;
      mailboxes.push_back(mailbox);
    }
    group.mailboxes =
        ok ? NewListBlock(mailboxes.data(), mailboxes.size(), sizeof(MailboxEntry)) : 0;
    // The current group has not joined groups yet, so its addressee blocks are released here.
    // Groups completed earlier are left to FreeGroups below.
    if (!ok || (group.mailboxes == 0 && !mailboxes.empty())) {
      FreeMailboxes(mailboxes);
      ok = false;
      break;
    }
    group.mailboxCount = static_cast<int32_t>(mailboxes.size());
    groups.push_back(group);
  }
  HGLOBAL block = ok ? NewListBlock(groups.data(), groups.size(), sizeof(MailGroupEntry)) : 0;
  if (!ok || (block == 0 && !groups.empty())) {
    FreeGroups(groups);
    SetFileError(static_cast<int32_t>(ERROR_NOT_ENOUGH_MEMORY));
    return false;
  }
  // From here the record owns the tree through this one handle.
  prefs->groups = block;
  prefs->groupCount = static_cast<int32_t>(groups.size());
  return true;
}

void WriteAddressBook(PrefsWriter& writer, const AlermPrefs* prefs) {
  int32_t count = prefs->groupCount;
  HGLOBAL block = prefs->groups;
  // The reader takes a list's length from the store, so DropSurplus gets the new count before the
  // entries are written. The mailbox and addressee lists below do the same.
  writer.DropSurplus(kMail, "ｸﾞﾙｰﾌﾟ宛先", count);
  const auto* groups = block != 0 ? static_cast<const MailGroupEntry*>(GlobalLock(block)) : nullptr;
  for (int g = 0; groups != nullptr && g < count; ++g) {
    const MailGroupEntry& group = groups[g];
    // A failed write leaves the loop with break, not return, so the unlock at the end of this
    // level still runs. The inner loops follow the same pattern.
    if (!writer.Text(kMail, NumberedKey("ｸﾞﾙｰﾌﾟ宛先", g + 1).c_str(),
                     FieldText(group.name).c_str()))
      break;
    std::string groupSection = GroupSection(FieldText(group.name));
    writer.DropSurplus(groupSection.c_str(), "ﾒｰﾙﾎﾞｯｸｽ", group.mailboxCount);
    const auto* mailboxes = group.mailboxes != 0
                                ? static_cast<const MailboxEntry*>(GlobalLock(group.mailboxes))
                                : nullptr;
    for (int m = 0; mailboxes != nullptr && m < group.mailboxCount; ++m) {
      const MailboxEntry& mailbox = mailboxes[m];
      if (!writer.Text(groupSection.c_str(), NumberedKey("ﾒｰﾙﾎﾞｯｸｽ", m + 1).c_str(),
                       FieldText(mailbox.name).c_str()))
        break;
      std::string mailboxSection = groupSection + "\\" + FieldText(mailbox.name);
      writer.DropSurplus(mailboxSection.c_str(), "宛先", mailbox.addresseeCount);
      const auto* addressees =
          mailbox.addressees != 0
              ? static_cast<const AddresseeEntry*>(GlobalLock(mailbox.addressees))
              : nullptr;
      for (int a = 0; addressees != nullptr && a < mailbox.addresseeCount; ++a) {
        std::string text =
            JoinEntryFields({FieldText(addressees[a].name), Decimal(addressees[a].number)});
        // This break ends just this addressee list; the next mailbox is still attempted.
        if (!writer.Text(mailboxSection.c_str(), NumberedKey("宛先", a + 1).c_str(), text.c_str()))
          break;
      }
      if (addressees != nullptr) GlobalUnlock(mailbox.addressees);
    }
    if (mailboxes != nullptr) GlobalUnlock(group.mailboxes);
  }
  if (groups != nullptr) GlobalUnlock(block);
}

// Writing counterpart of ReadEntries for flat lists: entry n of the block goes to key number n +
// 1. A null block writes no entries, and a failed write stops the list but still unlocks the
// block.
template <typename Entry, typename ToText>
void WriteEntries(PrefsWriter& writer, const char* section, const char* listName, HGLOBAL block,
                  int count, ToText toText) {
  writer.DropSurplus(section, listName, count);
  const auto* entries = block != 0 ? static_cast<const Entry*>(GlobalLock(block)) : nullptr;
  for (int n = 0; entries != nullptr && n < count; ++n)
    if (!writer.Text(section, NumberedKey(listName, n + 1).c_str(), toText(entries[n]).c_str()))
      break;
  if (entries != nullptr) GlobalUnlock(block);
}

void ReadAnimationSets(const PrefsLocation& store, AlermPrefs* prefs) {
  // The built-in sets serve as per-key fallbacks. If a store holds just 朝 for ﾉｰﾏﾙ1, that file
  // name is used and the other eight stay NALERM01.AVI.
  AlarmAnimationSet builtIn[4];
  SetBuiltInAlarmAnimations(builtIn);
  for (int s = 0; s < 4; ++s) {
    std::string section = SetSection(s);
    AlarmAnimationSet set{};
    PutFieldText(set.folder,
                 ReadPrefsText(store, section.c_str(), kSetKeys[0], builtIn[s].folder).c_str());
    for (int f = 0; f < 9; ++f)
      PutFieldText(
          set.files[f],
          ReadPrefsText(store, section.c_str(), kSetKeys[f + 1], builtIn[s].files[f]).c_str());
    prefs->animationSets[s] = set;
  }
}

// Single write results are not checked here; WriteAlermPrefsTo judges them through the writer's
// ok().
void WriteAnimationSets(PrefsWriter& writer, const AlermPrefs* prefs) {
  for (int s = 0; s < 4; ++s) {
    std::string section = SetSection(s);
    const AlarmAnimationSet& set = prefs->animationSets[s];
    writer.Text(section.c_str(), kSetKeys[0], FieldText(set.folder).c_str());
    for (int f = 0; f < 9; ++f)
      writer.Text(section.c_str(), kSetKeys[f + 1], FieldText(set.files[f]).c_str());
  }
}

// Needed before a failed read returns, because the next attempt or the default builder clears the
// record with memset and would lose the handles. The counts are zeroed so that none describes a
// released block.
void FreeReadLists(AlermPrefs* prefs) {
  FreeAlermPrefsHandles(prefs);
  prefs->alarmCount = 0;
  prefs->groupCount = 0;
  prefs->kindCount = 0;
}

// Type 2 alone selects an INI file; any other number means the registry.
bool IsRegistryType(int type) { return type != 2; }

}  // namespace

// Returns 1 with a filled record, or 0 when the store has no version key or a list block cannot be
// had. The record must own no blocks on entry, since its old contents are cleared without being
// freed.
int ReadAlermPrefsFrom(const PrefsLocation& store, AlermPrefs* prefs) {
  // The version key marks a store as present. Without it the record is left untouched and the
  // caller moves on to its next source.
  if (RegKeyCheck(store.location, kVersion, store.registry) == 0) return 0;
  memset(prefs, 0, sizeof *prefs);
  int32_t version[2] = {};
  if (!ParseIntList(ReadPrefsText(store, kVersion, kVersion, "2.05"), ".", 2, version))
    ParseIntList("2.05", ".", 2, version);
  // The number before the dot goes into the low word and the one after it into the high word: 2.05
  // becomes 0x00050002.
  prefs->version = MAKELONG(static_cast<WORD>(version[0]), static_cast<WORD>(version[1]));

  ReadPlainFields(store, prefs, kAlarmFields);
  HGLOBAL alarms = 0;
  int alarmCount = 0;
  // A failed list does not return at once. ok carries the failure past the fixed fields, the later
  // lists are skipped by short-circuit, and one cleanup near the end covers all three.
  bool ok = ReadEntries<AlarmEntry>(store, kAlarm, "ｱﾗｰﾑ", ParseAlarm, &alarms, &alarmCount);
  prefs->alarms = alarms;
  prefs->alarmCount = static_cast<uint16_t>(alarmCount);
  ReadPlainFields(store, prefs, kAlarmLaterFields);
  ReadIntListField(store, prefs, kWorldCities);
  ReadIntListField(store, prefs, kSummerTimes);
  ReadFont(store, prefs);
  ReadIntListField(store, prefs, kMemoWindow);
  ReadAnimationSets(store, prefs);
  ReadIntListField(store, prefs, kClockRect);

  ReadPlainFields(store, prefs, kMailFields);
  std::string password;
  // The protected store comes first; the plain key is consulted just when that yields nothing, and
  // the writer in this file leaves that key empty.
  if (!LoadMailPassword(&password)) password = ReadPrefsText(store, kMail, kPasswordKey, "");
  PutFieldText(prefs->mailPassword, password.c_str());
  ReadPlainFields(store, prefs, kMailLaterFields);
  ReadIntListField(store, prefs, kMailColour);
  // Must come before the loop: the loop reads the built-in paths back out of the record and uses
  // them as fallbacks. Offsets 3082 and 3342 are receivedLog and sentLog.
  SetBuiltInMailLogs(prefs);
  for (const auto& [key, offset] : {std::pair{"受信ﾛｸﾞ", 3082}, std::pair{"送信ﾛｸﾞ", 3342}}) {
    std::string builtIn = ReadRecordText(prefs, offset, 260);
    WriteRecordText(prefs, offset, 260, ReadPrefsText(store, kMail, key, builtIn.c_str()).c_str());
  }
  ok = ok && ReadAddressBook(store, prefs);
  ReadPlainFields(store, prefs, kMailLastFields);
  HGLOBAL kinds = 0;
  int kindCount = 0;
  ok = ok && ReadEntries<AlarmKindEntry>(store, kKinds, "区分", ParseKind, &kinds, &kindCount);
  prefs->kinds = kinds;
  prefs->kindCount = static_cast<uint16_t>(kindCount);
  if (!ok) {
    FreeReadLists(prefs);
    return 0;
  }
  RegFlushKey(HKEY_CURRENT_USER);
  return 1;
}

// Every section is attempted even after an earlier one failed, and the failures meet in the final
// result. With ownStore false the password store is left alone and does not count against success.
BOOL WriteAlermPrefsTo(const PrefsLocation& store, AlermPrefs* prefs, bool ownStore) {
  // The whole record reaches the registry file in one replacement, when the batch ends.
  RegistryBatch batch(store.registry ? HKEY_CURRENT_USER : 0);
  PrefsWriter w(store, false);
  char version[16];
  // Version 4, the built-in default, is written as 04.00. Two full 16-bit words need at most 11
  // characters and the terminator, which fits the buffer.
  snprintf(version, sizeof version, "%02d.%02d", LOWORD(prefs->version), HIWORD(prefs->version));
  w.Text(kVersion, kVersion, version);
  WritePlainFields(w, prefs, kAlarmFields);
  WriteEntries<AlarmEntry>(w, kAlarm, "ｱﾗｰﾑ", prefs->alarms, prefs->alarmCount, AlarmText);
  WritePlainFields(w, prefs, kAlarmLaterFields);
  WriteIntListField(w, prefs, kWorldCities);
  WriteIntListField(w, prefs, kSummerTimes);
  WriteFont(w, prefs);
  WriteIntListField(w, prefs, kMemoWindow);
  WriteAnimationSets(w, prefs);
  WriteIntListField(w, prefs, kClockRect);

  WritePlainFields(w, prefs, kMailFields);
  // The password lives in its own protected store; the value here only clears a plain
  // password an earlier version left.
  bool passwordKept = !ownStore || SaveMailPassword(FieldText(prefs->mailPassword));
  w.Text(kMail, kPasswordKey, "");
  WritePlainFields(w, prefs, kMailLaterFields);
  WriteIntListField(w, prefs, kMailColour);
  w.Text(kMail, "受信ﾛｸﾞ", ReadRecordText(prefs, 3082, 260).c_str());
  w.Text(kMail, "送信ﾛｸﾞ", ReadRecordText(prefs, 3342, 260).c_str());
  WriteAddressBook(w, prefs);
  WritePlainFields(w, prefs, kMailLastFields);
  WriteEntries<AlarmKindEntry>(w, kKinds, "区分", prefs->kinds, prefs->kindCount, KindText);
  // The batch is ended explicitly, before the result is formed, because its status is part of that
  // result.
  LONG stored = batch.End();
  if (stored != ERROR_SUCCESS) SetFileError(stored);
  return w.ok() && passwordKept && stored == ERROR_SUCCESS ? TRUE : FALSE;
}

// Returns an unlocked block that the caller must free. Null means the name was refused or the
// block could not be had; a failed read still gives a record, filled with defaults.
HGLOBAL ReadAlermPrefs(const char* fileName, int type) {
  if (!PrefsFileNamed(fileName)) return 0;
  bool registry = IsRegistryType(type);
  HGLOBAL block = NewPrefsRecordBlock(sizeof(AlermPrefs));
  if (block == 0) return 0;
  auto* prefs = static_cast<AlermPrefs*>(GlobalLock(block));
  char location[MAX_PATH] = {};
  MakePrefsPath(fileName, registry ? kPrefsInRegistry : 2, location);
  int read = ReadAlermPrefsFrom(PrefsLocation{location, registry ? TRUE : FALSE}, prefs);
  // This second attempt is for registry types; type 2 goes straight from a failed read to the
  // defaults. Nothing is copied into the registry here, so the INI file remains the source until
  // the record is written.
  if (!read && registry) {
    char windowsIni[MAX_PATH] = {};
    MakePrefsPath(fileName, kPrefsInWindowsFolder, windowsIni);
    read = ReadAlermPrefsFrom(PrefsLocation{windowsIni, FALSE}, prefs);
  }
  if (!read) BuildAlermPrefsDefaults(prefs);
  GlobalUnlock(block);
  return block;
}

// With record 0 the pointer comes from GetAlermPrefsPtr, so the unlock below is limited to a
// nonzero handle.
BOOL WriteAlermPrefs(const char* fileName, HGLOBAL record, int type) {
  if (!PrefsFileNamed(fileName)) return FALSE;
  auto* prefs = static_cast<AlermPrefs*>(LockPrefsRecord(record, GetAlermPrefsPtr()));
  if (prefs == nullptr) return FALSE;
  bool registry = IsRegistryType(type);
  char location[MAX_PATH] = {};
  MakePrefsPath(fileName, registry ? kPrefsInRegistry : 2, location);
  // The registry flag is also passed as ownStore, so writing an INI file does not save the
  // password.
  BOOL written =
      WriteAlermPrefsTo(PrefsLocation{location, registry ? TRUE : FALSE}, prefs, registry);
  if (record != 0) GlobalUnlock(record);
  return written;
}

// Unlike the record calls, this accepts a null or empty name and uses alarm.ini instead.
int ReadMaxMailSize(const char* fileName, int type) {
  const char* name = fileName != nullptr && fileName[0] != '\0' ? fileName : "alarm.ini";
  bool registry = IsRegistryType(type);
  char location[MAX_PATH] = {};
  MakePrefsPath(name, registry ? kPrefsInRegistry : 2, location);
  int size = RegKeyGetInt(kMaxSize, "MailSize", 0, location, registry ? TRUE : FALSE);
  // Zero stands for a missing value, so a stored 0 is also replaced by the default, 3072000. That
  // default is written back for later calls, and is returned whether or not the write succeeds.
  if (size != 0) return size;
  RegKeyWriteInt(kMaxSize, "MailSize", kDefaultMailSize, location, registry ? TRUE : FALSE);
  return kDefaultMailSize;
}
