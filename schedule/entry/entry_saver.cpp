#include "schedule/entry/entry_saver.h"

#include <cstring>
#include <memory>
#include <vector>

#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/store/division_table.h"
#include "data/store/offline_question.h"
#include "data/store/record_write.h"
#include "platform/ui/ui.h"
#include "schedule/entry/synchro_repoint.h"
#include "schedule/records/link_list.h"
#include "schedule/records/repeat_records.h"
#include "schedule/view/group_access.h"
#include "schedule/view/view_host.h"
#include "util/alarm/alarm_setting.h"
#include "util/records/repeat_info.h"
#include "util/records/repeat_occurrences.h"

namespace {

// The fields every kind of entry has, wherever its kind keeps them.
struct EntryFields {
  uint8_t* secret;
  uint8_t* alarmOn;
  uint8_t* alarmUnit;
  int16_t* alarmAmount;
  RecKey* soundKey;
  AlarmMoment* moment;
  EntryTrailer* trailer;
  uint32_t* group;
};

EntryFields FieldsOf(StoredEntry& entry) {
  switch (entry.type()) {
    case kScheduleType: {
      auto* r = entry.As<ScheduleRecord>();
      return {&r->secret, &r->alarmOn, &r->alarmUnit, &r->alarmAmount, &r->soundKey, &r->alarmMoment, &r->trailer,
              &r->group};
    }
    case kPeriodScheduleType: {
      auto* r = entry.As<PeriodScheduleRecord>();
      return {&r->secret, &r->alarmOn, &r->alarmUnit, &r->alarmAmount, &r->soundKey, &r->alarmMoment, &r->trailer,
              &r->group};
    }
    default: {
      auto* r = entry.As<ToDoRecord>();
      return {&r->secret, &r->alarmOn, &r->alarmUnit, &r->alarmAmount, &r->soundKey, &r->alarmMoment, &r->trailer,
              &r->group};
    }
  }
}

const char* LeaveRepeatQuestion(int16_t type) {
  switch (type) {
    case kScheduleType: return "繰り返し設定を解除したスケジュールデータとなりますがよろしいですか？";
    case kPeriodScheduleType: return "繰り返し設定を解除した期間スケジュールデータとなりますがよろしいですか？";
    default: return "繰り返し設定を解除したTo-Doデータとなりますがよろしいですか？";
  }
}

uint16_t EntryKindOf(int16_t type) { return uint16_t(type - 1); }

// Writes that may reach a group server are bracketed on every path.
class ServerAccess {
 public:
  explicit ServerAccess(int16_t type) : type_(type) { StartServerAccessTask(1, type_); }
  ~ServerAccess() { EndServerAccessTask(1, type_); }
  ServerAccess(const ServerAccess&) = delete;
  ServerAccess& operator=(const ServerAccess&) = delete;

 private:
  int16_t type_;
};

// The data library asks nothing while the local copy alone is changed.
class MessageMode {
 public:
  explicit MessageMode(bool silent) : silent_(silent) {
    if (silent_) previous_ = SetMessageEnable(0);
  }
  ~MessageMode() {
    if (silent_) SetMessageEnable(previous_);
  }
  MessageMode(const MessageMode&) = delete;
  MessageMode& operator=(const MessageMode&) = delete;

 private:
  bool silent_;
  int previous_ = 1;
};

struct ServerDecision {
  bool refused = false;
  bool localOnly = false;
  bool reKey = false;
};

// Whether the change from division `from` to `to` may go on while a server is unreachable.
ServerDecision AskAboutServers(uint32_t from, uint32_t to) {
  ServerDecision decision;
  const bool fromGroup = from >= kFirstGroupDivision;
  const bool toGroup = to >= kFirstGroupDivision;
  if (!fromGroup && !toGroup) return decision;
  if (fromGroup && toGroup) {
    int answer = UpdateNoConnectServerDataOnLocalDB(int(from), int(to));
    decision.refused = answer == kLocalChangeDeclined || answer == kOtherServerRefused;
    decision.localOnly = answer == kLocalChangeAgreed;
    return decision;
  }
  // Between local and group data the entry is a new record of its new division.
  int answer = UpdateNoConnectServerDataOnLocalDB(int(toGroup ? to : from), 0);
  decision.refused = answer == kLocalChangeDeclined;
  decision.localOnly = answer == kLocalChangeAgreed;
  decision.reKey = true;
  return decision;
}

bool IssueKey(StoredEntry& entry, uint32_t division) {
  RecKey key{};
  if (!MakeNewRecKey(entry.type(), &key, int(division), nullptr, nullptr)) return false;
  key.word[0] = 0;
  entry.SetKey(key);
  return true;
}

// The alarm of the setting, and the sound file stored for the entry's division.
bool StoreAlarm(StoredEntry& entry, const CAlarmSetting& alarm, uint32_t division) {
  EntryFields fields = FieldsOf(entry);
  *fields.alarmOn = alarm.IsOn();
  // A period is counted in days whatever the setting says.
  *fields.alarmUnit = entry.type() == kPeriodScheduleType && alarm.IsOn() ? kAlarmDays : alarm.GetUnit();
  *fields.alarmAmount = alarm.GetAmount();
  RecKey sound;
  std::memcpy(&sound, fields.soundKey, sizeof sound);
  CAlarmSetting writer = alarm;
  if (writer.WriteSoundFile(&sound, alarm.GetSoundPath(), division) != kRecordDone) return false;
  std::memcpy(fields.soundKey, &sound, sizeof sound);
  StoreAlarmMoment(entry, alarm);
  return true;
}

// Deletes the record a save replaced, with its links; the master it belonged to goes when no
// other occurrence is left.
bool DeleteReplaced(const StoredEntry& edited) {
  MessageMode silent(true);
  return DeleteOccurrence(edited.type(), edited.key());
}

BOOL SaveSingle(EntrySave& save, const ServerDecision& server, CLinkList& links, RecKey* savedKey) {
  StoredEntry& entry = save.entry;
  const StoredEntry& edited = save.edited;
  const bool editedSameKind = !save.isNew && !edited.empty() && edited.type() == entry.type();
  entry.SetRepeatKey(RecKey{{0, 0}});
  bool written = false;
  bool inPlace = false;
  {
    MessageMode silent(server.localOnly);
    if (editedSameKind && !server.reKey) {
      // An occurrence leaves its repeat; the master goes with its last occurrence.
      entry.SetKey(edited.key());
      inPlace = true;
      if (IsRecordKeySet(edited.repeatKey())) {
        entry.SetRepeatKey(edited.repeatKey());
        written = DetachOccurrence(entry);
      } else {
        written = RewriteDBRecord(entry.type(), entry.data(), entry.size()) == kRecordDone;
      }
    } else if (!save.isNew && edited.type() == kRepeatType) {
      // The repeat becomes this one entry: its first occurrence of the kind lends its key and
      // its screens' state, every other occurrence and the master go.
      const RepeatRecord* master = edited.As<RepeatRecord>();
      std::vector<StoredEntry> occurrences = FindOccurrences(*master);
      for (const StoredEntry& occurrence : occurrences) {
        if (occurrence.type() != entry.type()) continue;
        entry.SetKey(occurrence.key());
        StoredEntry source = occurrence;
        EntryTrailer trailer = *FieldsOf(source).trailer;
        std::memset(trailer.zero, 0, sizeof trailer.zero);
        *FieldsOf(entry).trailer = trailer;
        break;
      }
      if (!IsRecordKeySet(entry.key()) && !IssueKey(entry, save.division)) return FALSE;
      inPlace = true;
      written = UnrepeatEntry(master->key, entry);
    } else {
      if (!IssueKey(entry, save.division)) return FALSE;
      written = WriteDBRecord(entry.type(), entry.data(), entry.size()) == kRecordDone;
    }
  }
  if (!written) return FALSE;
  *savedKey = entry.key();
  if (inPlace) {
    if (!links.Write(entry.type(), entry.key(), FALSE)) return FALSE;
  } else {
    // A new record gets pairs of its own; the replaced record's pairs go with it.
    CLinkList fresh;
    for (int i = 0; i < links.GetCount(); ++i) fresh.Add(*links.GetAt(i));
    if (!fresh.Write(entry.type(), entry.key(), FALSE)) return FALSE;
  }
  if (!save.isNew && !inPlace && !save.copy && !edited.empty() && edited.type() != kRepeatType) {
    if (!DeleteReplaced(edited)) return FALSE;
    RepointSynchroRecord(edited.type(), edited.key(), entry.type(), entry.key());
  }
  return TRUE;
}

BOOL SaveRepeating(EntrySave& save, const ServerDecision& server, const CAlarmSetting& alarm, const RepeatInfo& repeat) {
  StoredEntry& entry = save.entry;
  const StoredEntry& edited = save.edited;
  const bool editedMaster = !save.isNew && !edited.empty() && edited.type() == kRepeatType;
  // A write check of the record the repeat is made from: it reaches the server for server data.
  if (!save.isNew && !edited.empty() && !editedMaster) {
    StoredEntry check = edited;
    if (RewriteDBRecord(check.type(), check.data(), check.size()) != kRecordDone) return FALSE;
  }
  StoredEntry master = MakeRepeatMaster(entry, repeat);
  if (editedMaster && !server.reKey) master.SetKey(edited.key());
  else if (!IssueKey(master, save.division)) return FALSE;

  std::vector<StoredEntry> occurrences;
  if (!IsMasterAlone(*master.As<RepeatRecord>())) {
    for (const RecordDate& date : repeat.dates) {
      StoredEntry occurrence = entry;
      occurrence.SetKey(RecKey{{0, 0}});
      PlaceOccurrence(occurrence, date);
      StoreAlarmMoment(occurrence, alarm);
      occurrences.push_back(std::move(occurrence));
    }
  }
  // Everything of the old repeat goes in the same run as the new one is written, so that a
  // failure leaves the old one whole.
  std::vector<EntryRef> replaced;
  if (editedMaster) {
    for (const StoredEntry& old : FindOccurrences(*edited.As<RepeatRecord>())) replaced.push_back({old.type(), old.key(), true});
    // A repeat moved between local and server data is a new one: the old master goes too.
    if (server.reKey) replaced.push_back({kRepeatType, edited.key()});
  } else if (!save.isNew && !edited.empty() && !save.copy) {
    replaced.push_back({edited.type(), edited.key()});
  }
  bool written;
  {
    MessageMode silent(server.localOnly);
    written = SaveRepeat(master, editedMaster && !server.reKey, occurrences, replaced);
  }
  if (!written) return FALSE;
  // The entry the repeat was made from (or the master it replaced) lives on in the master, a
  // copy's source in itself.
  if (!save.isNew && !edited.empty() && !save.copy) {
    RepointSynchroRecord(edited.type(), edited.key(), kRepeatType, master.key());
  }
  return TRUE;
}

}  // namespace

void StoreAlarmMoment(StoredEntry& entry, const CAlarmSetting& alarm) {
  AlarmMoment moment;
  switch (entry.type()) {
    case kScheduleType: {
      auto* r = entry.As<ScheduleRecord>();
      RecordTime start = r->startTime;
      alarm.CalcAlarmTime(&moment, r->date, HasTime(start) ? &start : nullptr);
      r->alarmMoment = moment;
      break;
    }
    case kPeriodScheduleType: {
      auto* r = entry.As<PeriodScheduleRecord>();
      alarm.CalcAlarmTime(&moment, r->startDate, nullptr);
      r->alarmMoment = moment;
      break;
    }
    case kTodoType: {
      auto* r = entry.As<ToDoRecord>();
      RecordTime start = r->startTime;
      alarm.CalcAlarmTime(&moment, r->dueFrom, HasTime(start) ? &start : nullptr);
      r->alarmMoment = moment;
      break;
    }
    default:
      break;
  }
}

void PlaceOccurrence(StoredEntry& entry, const RecordDate& date) {
  switch (entry.type()) {
    case kScheduleType:
      entry.As<ScheduleRecord>()->date = date;
      break;
    case kPeriodScheduleType: {
      auto* r = entry.As<PeriodScheduleRecord>();
      const int32_t length = DayNumberOf(r->endDate) - DayNumberOf(r->startDate);
      r->startDate = date;
      r->endDate = RecordDateOfDayNumber(DayNumberOf(date) + length);
      break;
    }
    case kTodoType: {
      auto* r = entry.As<ToDoRecord>();
      if (HasDate(r->dueTo)) {
        const int32_t length = DayNumberOf(r->dueTo) - DayNumberOf(r->dueFrom);
        r->dueTo = RecordDateOfDayNumber(DayNumberOf(date) + length);
      }
      r->dueFrom = date;
      if (r->finished == 0) r->stateDate = date;
      break;
    }
    default:
      break;
  }
}

namespace {

// The fields each entry kind has under the same names: the secret flag, the category and the
// alarm with its sound file.
template <typename Record>
void TakeCommonFields(RepeatRecord* master, const Record* entry) {
  master->secret = entry->secret;
  master->group = entry->group;
  master->alarmOn = entry->alarmOn;
  master->alarmUnit = entry->alarmUnit;
  master->alarmAmount = entry->alarmAmount;
  std::memcpy(&master->soundKey, &entry->soundKey, sizeof(RecKey));
}

}  // namespace

StoredEntry MakeRepeatMaster(const StoredEntry& entry, const RepeatInfo& repeat) {
  StoredEntry master(kRepeatType, entry.subject());
  RepeatRecord* m = master.As<RepeatRecord>();
  m->entryKind = EntryKindOf(entry.type());
  m->division = entry.division();
  switch (entry.type()) {
    case kScheduleType: {
      const auto* r = entry.As<ScheduleRecord>();
      TakeCommonFields(m, r);
      m->firstDate = r->date;
      m->startTime = r->startTime;
      m->endTime = r->endTime;
      break;
    }
    case kPeriodScheduleType: {
      const auto* r = entry.As<PeriodScheduleRecord>();
      TakeCommonFields(m, r);
      m->firstDate = r->startDate;
      m->secondDate = r->endDate;
      break;
    }
    default: {
      const auto* r = entry.As<ToDoRecord>();
      TakeCommonFields(m, r);
      m->firstDate = r->dueFrom;
      m->secondDate = r->dueTo;
      m->startTime = r->startTime;
      m->endTime = r->endTime;
      m->priority = r->priority;
      m->hideWhenOverdue = r->hideWhenOverdue;
      m->hideWhenFinished = r->hideWhenFinished;
      std::memcpy(m->person, r->person, sizeof m->person);
      break;
    }
  }
  repeat.StoreInRecord(m);
  return master;
}

BOOL SaveEntry(EntrySave& save, const CAlarmSetting& alarm, const RepeatInfo& repeat, CLinkList& links,
               RecKey* savedKey) {
  StoredEntry& entry = save.entry;
  const StoredEntry& edited = save.edited;
  uint32_t oldDivision = 0;
  if (!edited.empty()) {
    oldDivision = edited.division();
    if (edited.type() != kRepeatType && IsRecordKeySet(edited.repeatKey()) &&
        MessageBoxA(save.owner, LeaveRepeatQuestion(entry.type()), "確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
      return FALSE;
  }
  // A group radio without a group has no division to save into.
  if (save.division == 0) return FALSE;
  // Every change of a record of a group passes the gate: into a group, within it, out of it.
  if (!ConfirmGroupAccess(ViewFrameWindow(), save.division, oldDivision)) return FALSE;
  const ServerDecision server = AskAboutServers(oldDivision, save.division);
  if (server.refused) return FALSE;

  // An entry that keeps its kind keeps its key, the screens' state and its sound file.
  const bool carried = !save.isNew && !edited.empty() && edited.type() == entry.type();
  EntryFields fields = FieldsOf(entry);
  if (carried) {
    StoredEntry source = edited;
    EntryFields old = FieldsOf(source);
    entry.SetKey(edited.key());
    EntryTrailer trailer = *old.trailer;
    std::memset(trailer.zero, 0, sizeof trailer.zero);
    *fields.trailer = trailer;
    std::memcpy(fields.soundKey, old.soundKey, sizeof(RecKey));
  } else {
    entry.SetKey(RecKey{{0, 0}});
    std::memset(fields.trailer, 0, sizeof(EntryTrailer));
    std::memset(fields.soundKey, 0, sizeof(RecKey));
  }
  entry.As<ScheduleRecord>()->division = save.division;
  entry.As<ScheduleRecord>()->pdaOrigin = 0;
  if (!StoreAlarm(entry, alarm, save.division)) return FALSE;

  const bool anyServer = IsServerDivision(int(save.division)) != 0 || (oldDivision != 0 && IsServerDivision(int(oldDivision)) != 0);
  std::unique_ptr<ServerAccess> access;
  if (anyServer) access = std::make_unique<ServerAccess>(entry.type());
  if (!repeat.repeatOn) return SaveSingle(save, server, links, savedKey);
  return SaveRepeating(save, server, alarm, repeat);
}
