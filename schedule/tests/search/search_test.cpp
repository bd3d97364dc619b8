// The search on a fixed data file: which hits each search gives (text as written, date range
// across a year end, category, division, to-do state, secret entries), narrowing, and what the
// results window does to the ticked hits: replace exactly those, jump, delete with their links,
// undo of a single change, and the keys handed to other modules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/record_write.h"
#include "platform/afx/ctime.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/link_list.h"
#include "schedule/search/search_ids.h"
#include "schedule/tests/module/hosted_module.h"
#include "schedule/tests/view/view_test_support.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/schedule_records.h"
#include "testsupport/scripted_responder.h"
#include "util/main_frame_requests.h"

extern "C" LRESULT WindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

using Subjects = std::multiset<std::string>;

RecordDate DateOf(CTime day) { return {uint16_t(day.GetYear()), uint16_t(day.GetMonth()), uint16_t(day.GetDay())}; }

DataPrefs& Prefs() { return *static_cast<DataPrefs*>(GetDataPrefsPtr()); }

class SearchTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    module_ = std::make_unique<HostedModule>(&WindowProc);
    module_->Start();
    module_->ShowScheduleView(0);
    SetCategories(1, {Category(3, "会議", RGB(200, 0, 0)), Category(5, "来客", RGB(0, 160, 0))});
    SetCategories(2, {Category(4, "出張", RGB(0, 0, 200))});
    // The fixed data file.
    Schedule({2024, 12, 30}, "忘年会ABC");
    Schedule({2025, 1, 6}, "新年会abc");
    Schedule({2025, 1, 10}, "ＡＢＣ打合せ", [](ScheduleRecord* r) { r->group = 5; });
    Schedule({2024, 6, 3}, "かいぎ資料");
    Schedule({2024, 6, 4}, "カイギ準備");
    Schedule({2024, 6, 5}, "ｶｲｷﾞ反省");
    Schedule({2024, 6, 6}, "ソフト導入");  // the second byte of "ソ" is a backslash
    Schedule({2025, 1, 2}, "会社の会議", [](ScheduleRecord* r) { r->division = 2; });
    Schedule({2025, 1, 3}, "秘密の会議", [](ScheduleRecord* r) { r->secret = 1; });
    Schedule(DateOf(Today()), "本日の朝礼");
    Period({2024, 12, 28}, {2025, 1, 3}, "年末年始休暇", 0);
    Period({2025, 2, 3}, {2025, 2, 7}, "出張ABC", 4);
    ToDo({2024, 12, 20}, kNoRecordDate, "報告書ABC", false);
    ToDo({2024, 12, 1}, {2024, 12, 31}, "提出済みの報告", true);
    const RecordDate yesterday = DateOf(Today() - CTimeSpan(1, 0, 0, 0));
    ToDo(yesterday, yesterday, "期限切れの報告", false);
  }
  void TearDown() override {
    module_.reset();
    SchedApp().ExitInstance();
    NewDataFileTest::TearDown();
  }

  CMainWnd& Frame() { return *SchedApp().Frame(); }
  CScheduleSearchResultDlg& Results() { return Frame().SearchResults(); }

  StoredEntry Rewritten(StoredEntry entry) {
    EXPECT_EQ(RewriteDBRecord(entry.type(), entry.data(), entry.size()), kRecordDone);
    return entry;
  }
  StoredEntry Schedule(RecordDate date, const char* subject, std::function<void(ScheduleRecord*)> change = {}) {
    StoredEntry entry = WriteEntry(kScheduleType, date, subject);
    entry.As<ScheduleRecord>()->group = 3;
    if (change) change(entry.As<ScheduleRecord>());
    return Rewritten(entry);
  }
  StoredEntry Period(RecordDate start, RecordDate end, const char* subject, uint32_t category) {
    StoredEntry entry = WriteEntry(kPeriodScheduleType, start, subject);
    entry.As<PeriodScheduleRecord>()->endDate = end;
    entry.As<PeriodScheduleRecord>()->group = category;
    return Rewritten(entry);
  }
  StoredEntry ToDo(RecordDate from, RecordDate to, const char* subject, bool finished) {
    StoredEntry entry = WriteEntry(kTodoType, from, subject);
    entry.As<ToDoRecord>()->dueTo = to;
    entry.As<ToDoRecord>()->finished = finished ? 1 : 0;
    entry.As<ToDoRecord>()->state = finished ? kToDoFinished : kToDoOpen;
    return Rewritten(entry);
  }
  StoredEntry EntryNamed(int16_t type, const std::string& subject) {
    for (const StoredEntry& entry : AllEntriesOf(type))
      if (subject == entry.subject()) return entry;
    ADD_FAILURE() << "no entry " << subject;
    return {};
  }

  // Runs the find command: `fill` sets the dialog's controls, then "検索" is pressed.
  void Find(const std::function<void(HWND)>& fill, const char* snapshot = nullptr) {
    ModalScript script({[&] {
      HWND dialog = FindDialog("検索");
      ASSERT_NE(dialog, HWND(0));
      fill(dialog);
      if (snapshot != nullptr) SnapshotWindow(dialog, snapshot);
      ClickControl(dialog, IDOK);
    }});
    module_->Command(kFindCommand);
    EXPECT_TRUE(script.Done());
  }
  // The narrowing of the hits, from the results window's button.
  void Narrow(const std::function<void(HWND)>& fill) {
    ModalScript script({[&] {
      HWND dialog = FindDialog("検索");
      ASSERT_NE(dialog, HWND(0));
      fill(dialog);
      ClickControl(dialog, IDOK);
    }});
    ClickControl(Results().m_hWnd, IDC_RESULT_NARROW);
    EXPECT_TRUE(script.Done());
  }

  Subjects Shown() {
    Subjects shown;
    if (!::IsWindow(Results().m_hWnd)) return shown;
    for (int row = 0; row < Results().List().GetItemCount(); ++row)
      shown.insert(std::string(Results().List().GetItemText(row, 3)));
    return shown;
  }
  int RowOf(const std::string& subject) {
    for (int row = 0; row < Results().List().GetItemCount(); ++row)
      if (subject == std::string(Results().List().GetItemText(row, 3))) return row;
    ADD_FAILURE() << "no row " << subject;
    return -1;
  }
  // Ticks a row as a person does, by a click on it.
  void Tick(const std::string& subject) {
    RECT item{};
    Results().List().GetItemRect(RowOf(subject), &item, LVIR_BOUNDS);
    ClickAsUser(Results().List().m_hWnd, item.left + 40, (item.top + item.bottom) / 2);
    ProcessQtEvents();
  }
  bool Enabled(UINT id) { return ::IsWindowEnabled(::GetDlgItem(Results().m_hWnd, int(id))) != FALSE; }

  std::unique_ptr<HostedModule> module_;
  ScriptedResponder boxes_;
};

// Empties both date boxes: the whole range the module keeps.
void AllDates(HWND dialog) {
  TypeInto(dialog, IDC_FIND_START, "");
  TypeInto(dialog, IDC_FIND_END, "");
}
void Dates(HWND dialog, const char* start, const char* end) {
  TypeInto(dialog, IDC_FIND_START, start);
  TypeInto(dialog, IDC_FIND_END, end);
}
void Untick(HWND dialog, UINT id) {
  if (IsDlgButtonChecked(dialog, int(id)) == BST_CHECKED) ClickControl(dialog, int(id));
}

struct SearchCase {
  const char* name;
  std::function<void(HWND)> fill;
  Subjects hits;
};

TEST_F(SearchTest, EachSearchGivesItsHits) {
  const std::vector<SearchCase> cases = {
      {"half-width text, every kind",
       [](HWND d) { TypeInto(d, IDC_FIND_TEXT, "ABC"); AllDates(d); },
       {"忘年会ABC", "出張ABC", "報告書ABC"}},
      {"lower case is another text",
       [](HWND d) { TypeInto(d, IDC_FIND_TEXT, "abc"); AllDates(d); },
       {"新年会abc"}},
      {"full-width letters are another text",
       [](HWND d) { TypeInto(d, IDC_FIND_TEXT, "ＡＢＣ"); AllDates(d); },
       {"ＡＢＣ打合せ"}},
      {"hiragana", [](HWND d) { TypeInto(d, IDC_FIND_TEXT, "かいぎ"); AllDates(d); }, {"かいぎ資料"}},
      {"katakana", [](HWND d) { TypeInto(d, IDC_FIND_TEXT, "カイギ"); AllDates(d); }, {"カイギ準備"}},
      {"half-width katakana", [](HWND d) { TypeInto(d, IDC_FIND_TEXT, "ｶｲｷﾞ"); AllDates(d); }, {"ｶｲｷﾞ反省"}},
      {"no match starts inside a character", [](HWND d) { TypeInto(d, IDC_FIND_TEXT, "\\"); AllDates(d); }, {}},
      {"a whole double-byte character", [](HWND d) { TypeInto(d, IDC_FIND_TEXT, "ソ"); AllDates(d); }, {"ソフト導入"}},
      {"a range across the year end, secret entries left out",
       [](HWND d) {
         Untick(d, IDC_FIND_TODOS);
         Dates(d, "2024.12.29", "2025.1.4");
       },
       {"忘年会ABC", "会社の会議", "年末年始休暇"}},
      {"a period ending on the first day asked",
       [](HWND d) {
         Untick(d, IDC_FIND_SCHEDULES);
         Untick(d, IDC_FIND_TODOS);
         Dates(d, "2025.1.3", "2025.1.5");
       },
       {"年末年始休暇"}},
      {"one category of schedules",
       [](HWND d) {
         Untick(d, IDC_FIND_PERIODS);
         Untick(d, IDC_FIND_TODOS);
         // Line 0 is "(全て)", then the categories in table order.
         ::SendDlgItemMessageA(d, IDC_FIND_CATEGORY, CB_SETCURSEL, 1, 0);
         Dates(d, "2024.12.25", "2025.1.31");
       },
       {"忘年会ABC", "新年会abc", "会社の会議"}},
      {"personal entries only",
       [](HWND d) {
         Untick(d, IDC_FIND_PERIODS);
         Untick(d, IDC_FIND_TODOS);
         Untick(d, IDC_FIND_COMPANY);
         Dates(d, "2024.12.25", "2025.1.31");
       },
       {"忘年会ABC", "新年会abc", "ＡＢＣ打合せ"}},
      {"expired to-dos",
       [](HWND d) {
         Untick(d, IDC_FIND_SCHEDULES);
         Untick(d, IDC_FIND_PERIODS);
         Untick(d, IDC_FIND_UNFINISHED);
         Untick(d, IDC_FIND_FINISHED);
         AllDates(d);
       },
       {"期限切れの報告"}},
      {"finished to-dos",
       [](HWND d) {
         Untick(d, IDC_FIND_SCHEDULES);
         Untick(d, IDC_FIND_PERIODS);
         Untick(d, IDC_FIND_UNFINISHED);
         Untick(d, IDC_FIND_EXPIRED);
         AllDates(d);
       },
       {"提出済みの報告"}},
      {"unfinished to-dos",
       [](HWND d) {
         Untick(d, IDC_FIND_SCHEDULES);
         Untick(d, IDC_FIND_PERIODS);
         Untick(d, IDC_FIND_FINISHED);
         Untick(d, IDC_FIND_EXPIRED);
         AllDates(d);
       },
       {"報告書ABC"}},
      {"as the dialog opens: everything of today", [](HWND) {}, {"本日の朝礼", "報告書ABC"}},
      {"no division ticked finds nothing",
       [](HWND d) {
         Untick(d, IDC_FIND_PERSONAL);
         Untick(d, IDC_FIND_COMPANY);
         AllDates(d);
       },
       {}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    Find(c.fill, c.name == cases.front().name ? "search_find_dialog" : nullptr);
    EXPECT_EQ(Shown(), c.hits);
  }
  SnapshotWindow(Results().m_hWnd, "search_results");
  // Shown secret entries are found as well.
  Prefs().showSecret = 1;
  Find([](HWND d) { TypeInto(d, IDC_FIND_TEXT, "秘密"); AllDates(d); });
  EXPECT_EQ(Shown(), (Subjects{"秘密の会議"}));
}

TEST_F(SearchTest, ARowShowsItsHitAndTheButtonsFollowTheTicks) {
  Find([](HWND d) { TypeInto(d, IDC_FIND_TEXT, "ABC"); AllDates(d); });
  ASSERT_EQ(Results().List().GetItemCount(), 3);
  // Newest date first.
  EXPECT_EQ(std::string(Results().List().GetItemText(0, 0)), "2025.02.03～2025.02.07");
  EXPECT_EQ(std::string(Results().List().GetItemText(0, 1)), "期間ｽｹｼﾞｭｰﾙ");
  EXPECT_EQ(std::string(Results().List().GetItemText(0, 2)), "出張");
  EXPECT_EQ(std::string(Results().List().GetItemText(1, 0)), "2024.12.30");
  EXPECT_EQ(std::string(Results().List().GetItemText(2, 0)), "2024.12.20～");
  EXPECT_EQ(ControlText(Results().m_hWnd, IDC_RESULT_COUNT), "0件／3件");
  EXPECT_TRUE(Enabled(IDC_RESULT_NARROW));
  EXPECT_FALSE(Enabled(IDC_RESULT_REPLACE));
  EXPECT_FALSE(Enabled(IDC_RESULT_JUMP));
  EXPECT_FALSE(Enabled(IDC_RESULT_DELETE));
  Tick("忘年会ABC");
  EXPECT_EQ(ControlText(Results().m_hWnd, IDC_RESULT_COUNT), "1件／3件");
  EXPECT_TRUE(Enabled(IDC_RESULT_REPLACE));
  EXPECT_TRUE(Enabled(IDC_RESULT_JUMP));
  EXPECT_TRUE(Enabled(IDC_RESULT_DELETE));
  Tick("報告書ABC");
  EXPECT_EQ(ControlText(Results().m_hWnd, IDC_RESULT_COUNT), "2件／3件");
  EXPECT_FALSE(Enabled(IDC_RESULT_JUMP));
  Tick("報告書ABC");
  EXPECT_EQ(ControlText(Results().m_hWnd, IDC_RESULT_COUNT), "1件／3件");
  SnapshotWindow(Results().m_hWnd, "search_results_ticked");
}

TEST_F(SearchTest, TheWindowGrowsButNeverBelowItsFirstSize) {
  Find([](HWND d) { TypeInto(d, IDC_FIND_TEXT, "ABC"); AllDates(d); });
  HWND window = Results().m_hWnd;
  RECT first, list, narrow, help;
  ::GetWindowRect(window, &first);
  ::GetWindowRect(Results().List().m_hWnd, &list);
  MINMAXINFO limits{};
  ::SendMessageA(window, WM_GETMINMAXINFO, 0, LPARAM(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, first.right - first.left);
  EXPECT_EQ(limits.ptMinTrackSize.y, first.bottom - first.top);
  ::SetWindowPos(window, 0, 0, 0, first.right - first.left + 100, first.bottom - first.top + 60,
                 SWP_NOMOVE | SWP_NOZORDER);
  RECT grown;
  ::GetWindowRect(Results().List().m_hWnd, &grown);
  EXPECT_EQ(grown.right - grown.left, list.right - list.left + 100);
  EXPECT_EQ(grown.bottom - grown.top, list.bottom - list.top + 60);
  // The buttons fill one row from the narrow button to the list's right edge.
  ::GetWindowRect(::GetDlgItem(window, IDC_RESULT_NARROW), &narrow);
  ::GetWindowRect(::GetDlgItem(window, IDC_HELP_BUTTON), &help);
  const int unit = 4 * ((grown.right - narrow.left) / 25);
  EXPECT_EQ(narrow.right - narrow.left, unit + unit / 4);
  EXPECT_EQ(help.right - help.left, unit);
  EXPECT_EQ(help.left, narrow.left + unit + unit / 4 + 4 * unit);
  SnapshotWindow(window, "search_results_grown");
}

TEST_F(SearchTest, StartAfterEndIsRefusedAndCancelClosesTheWindow) {
  boxes_.Script({IDOK});
  ModalScript script({[&] {
    HWND dialog = FindDialog("検索");
    Dates(dialog, "2025.1.5", "2025.1.4");
    ClickControl(dialog, IDOK);
    // Still open after the message.
    EXPECT_TRUE(::IsWindow(dialog));
    ClickControl(dialog, IDCANCEL);
  }});
  module_->Command(kFindCommand);
  EXPECT_TRUE(script.Done());
  ASSERT_FALSE(boxes_.asked().empty());
  EXPECT_EQ(boxes_.asked().back().text, "開始日と終了日の設定に矛盾があります。\n日付を修正してください。");
  EXPECT_EQ(boxes_.asked().back().caption, "エラー");
  EXPECT_FALSE(::IsWindow(Results().m_hWnd));
}

TEST_F(SearchTest, NarrowingKeepsTheHitsThatMeetTheNewConditions) {
  Find([](HWND d) {
    Untick(d, IDC_FIND_TODOS);
    Dates(d, "2024.12.1", "2025.2.28");
  });
  EXPECT_EQ(Shown(), (Subjects{"忘年会ABC", "新年会abc", "ＡＢＣ打合せ", "会社の会議", "年末年始休暇", "出張ABC"}));
  // The dialog opens on the conditions kept; a later start drops the period that began before
  // it although it overlaps.
  Narrow([](HWND d) {
    EXPECT_EQ(ControlText(d, IDC_FIND_START), "2024.12.1");
    EXPECT_EQ(IsDlgButtonChecked(d, IDC_FIND_TODOS), UINT(BST_UNCHECKED));
    TypeInto(d, IDC_FIND_START, "2024.12.30");
  });
  EXPECT_EQ(Shown(), (Subjects{"忘年会ABC", "新年会abc", "ＡＢＣ打合せ", "会社の会議", "出張ABC"}));
  Narrow([](HWND d) { TypeInto(d, IDC_FIND_TEXT, "会"); });
  EXPECT_EQ(Shown(), (Subjects{"忘年会ABC", "新年会abc", "会社の会議"}));
  // With no division ticked narrowing keeps every division.
  Narrow([](HWND d) {
    Untick(d, IDC_FIND_PERSONAL);
    Untick(d, IDC_FIND_COMPANY);
  });
  EXPECT_EQ(Shown(), (Subjects{"忘年会ABC", "新年会abc", "会社の会議"}));
  Narrow([](HWND d) { ClickControl(d, IDC_FIND_COMPANY); });
  EXPECT_EQ(Shown(), (Subjects{"会社の会議"}));
}

TEST_F(SearchTest, ReplaceChangesExactlyTheTickedHits) {
  const StoredEntry twice = Schedule({2025, 3, 3}, "ABC定例ABC");
  std::vector<std::string> before = Snapshot();
  Find([](HWND d) { TypeInto(d, IDC_FIND_TEXT, "ABC"); AllDates(d); });
  EXPECT_EQ(Shown(), (Subjects{"忘年会ABC", "出張ABC", "報告書ABC", "ABC定例ABC"}));
  Tick("ABC定例ABC");
  Tick("報告書ABC");
  boxes_.Script({IDOK});  // "元には戻せません。"
  ModalScript script({[&] {
    HWND dialog = FindDialog("置換");
    ASSERT_NE(dialog, HWND(0));
    EXPECT_EQ(ControlText(dialog, IDC_REPLACE_SEARCH_TEXT), "ABC");
    TypeInto(dialog, IDC_REPLACE_TEXT, "ABCABC");
    SnapshotWindow(dialog, "search_replace_dialog");
    ClickControl(dialog, IDOK);
  }});
  ClickControl(Results().m_hWnd, IDC_RESULT_REPLACE);
  EXPECT_TRUE(script.Done());
  ASSERT_FALSE(boxes_.asked().empty());
  EXPECT_EQ(boxes_.asked().back().text, "元には戻せません。");
  EXPECT_EQ(std::string(StoredEntry::Read(kScheduleType, twice.key()).subject()), "ABCABC定例ABCABC");
  // Everything else is as it was.
  std::vector<std::string> after = Snapshot();
  std::vector<std::string> changed, gone;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(changed));
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
  ASSERT_EQ(changed.size(), 2u);
  ASSERT_EQ(gone.size(), 2u);
  EXPECT_NE(changed[0].find("ABCABC"), std::string::npos);
  EXPECT_NE(changed[1].find("ABCABC"), std::string::npos);
  EXPECT_EQ(std::string(EntryNamed(kTodoType, "報告書ABCABC").subject()), "報告書ABCABC");
  EXPECT_EQ(Shown(), (Subjects{"忘年会ABC", "出張ABC", "報告書ABCABC", "ABCABC定例ABCABC"}));
  EXPECT_FALSE(SchedApp().HasUndo());  // several at once: no undo
  EXPECT_EQ(module_->alarmUpdates.back(), WPARAM(kSchedulesChanged | kToDosChanged));
}

TEST_F(SearchTest, OneReplacedHitIsUndoneAndAnOccurrenceLeavesItsRepeat) {
  StoredEntry member = WriteEntry(kScheduleType, {2025, 4, 7}, "月例ABC");
  member.SetRepeatKey(RecKey{{7, 9}});
  Rewritten(member);
  Find([](HWND d) {
    TypeInto(d, IDC_FIND_TEXT, "月例");
    AllDates(d);
  });
  Tick("月例ABC");
  ModalScript script({[&] {
    HWND dialog = FindDialog("置換");
    TypeInto(dialog, IDC_REPLACE_TEXT, "定例");
    ClickControl(dialog, IDOK);
  }});
  ClickControl(Results().m_hWnd, IDC_RESULT_REPLACE);
  StoredEntry replaced = StoredEntry::Read(kScheduleType, member.key());
  EXPECT_EQ(std::string(replaced.subject()), "定例ABC");
  EXPECT_FALSE(IsRecordKeySet(replaced.repeatKey()));
  EXPECT_TRUE(boxes_.asked().empty());  // one hit: no warning
  ASSERT_TRUE(SchedApp().HasUndo());
  module_->Command(kUndoCommand);
  StoredEntry undone = StoredEntry::Read(kScheduleType, member.key());
  EXPECT_EQ(std::string(undone.subject()), "月例ABC");
  EXPECT_TRUE(SameKey(undone.repeatKey(), RecKey{{7, 9}}));
  EXPECT_FALSE(::IsWindow(Results().m_hWnd));  // undo closes the results
}

TEST_F(SearchTest, ASubjectThatWouldReachTheLimitIsNotReplaced) {
  const std::string longSubject = std::string(1017, 'x') + "ABC";  // 1,020 bytes
  const StoredEntry entry = Schedule({2025, 5, 1}, longSubject.c_str());
  Find([](HWND d) { TypeInto(d, IDC_FIND_TEXT, "xABC"); AllDates(d); });
  ASSERT_EQ(Results().List().GetItemCount(), 1);
  Tick(std::string(Results().List().GetItemText(0, 3)));
  auto replace = [&](const char* text) {
    ModalScript script({[&] {
      HWND dialog = FindDialog("置換");
      TypeInto(dialog, IDC_REPLACE_TEXT, text);
      ClickControl(dialog, IDOK);
    }});
    ClickControl(Results().m_hWnd, IDC_RESULT_REPLACE);
  };
  boxes_.Script({IDOK});
  replace("xABCDEFG");  // 1,024 bytes
  ASSERT_EQ(boxes_.asked().size(), 1u);
  EXPECT_EQ(boxes_.asked()[0].caption, "エラー");
  EXPECT_EQ(boxes_.asked()[0].text.rfind("要件の長さが許容範囲を超えたため\n2025.05.01 ", 0), 0u);
  EXPECT_EQ(std::string(StoredEntry::Read(kScheduleType, entry.key()).subject()), longSubject);
  replace("xABCDEF");  // 1,023 bytes
  EXPECT_EQ(std::string(StoredEntry::Read(kScheduleType, entry.key()).subject()), std::string(1016, 'x') + "xABCDEF");
}

TEST_F(SearchTest, DeletedHitsTakeTheirLinksWithThem) {
  const StoredEntry party = EntryNamed(kScheduleType, "忘年会ABC");
  const StoredEntry trip = EntryNamed(kPeriodScheduleType, "出張ABC");
  const StoredEntry report = EntryNamed(kTodoType, "報告書ABC");
  const StoredEntry other = EntryNamed(kScheduleType, "新年会abc");
  auto link = [](const StoredEntry& owner, const StoredEntry& target) {
    CLinkList links;
    LinkRecord record{};
    record.targetType = uint16_t(target.type());
    record.targetKey = target.key();
    links.Add(record);
    ASSERT_TRUE(links.Write(owner.type(), owner.key(), FALSE));
  };
  link(party, report);
  link(trip, other);
  link(other, report);
  ASSERT_EQ(AllRecords(kLinkType).size(), 6u);
  Find([](HWND d) { TypeInto(d, IDC_FIND_TEXT, "ABC"); AllDates(d); });
  Tick("忘年会ABC");
  Tick("出張ABC");
  boxes_.Script({IDOK});
  ClickControl(Results().m_hWnd, IDC_RESULT_DELETE);
  EXPECT_EQ(boxes_.asked().back().text, "元には戻せません。");
  EXPECT_EQ(Shown(), (Subjects{"報告書ABC"}));
  EXPECT_TRUE(StoredEntry::Read(kScheduleType, party.key()).empty());
  EXPECT_TRUE(StoredEntry::Read(kPeriodScheduleType, trip.key()).empty());
  // Every link left joins two records that are still there.
  const std::vector<std::vector<char>> links = AllRecords(kLinkType);
  EXPECT_EQ(links.size(), 2u);
  for (const std::vector<char>& bytes : links) {
    LinkRecord record;
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    EXPECT_FALSE(StoredEntry::Read(int16_t(record.ownerType), record.ownerKey).empty());
    RecKey target;
    std::memcpy(&target, bytes.data() + offsetof(LinkRecord, targetKey), sizeof target);
    EXPECT_FALSE(StoredEntry::Read(int16_t(record.targetType), target).empty());
  }
  ExpectRepeatsAndLinksAgree("after the delete");
  EXPECT_EQ(module_->alarmUpdates.back(), WPARAM(kSchedulesChanged | kPeriodsChanged));
}

TEST_F(SearchTest, OneDeletedHitComesBackWithItsLinksOnUndo) {
  const StoredEntry report = EntryNamed(kTodoType, "報告書ABC");
  const StoredEntry party = EntryNamed(kScheduleType, "忘年会ABC");
  CLinkList links;
  LinkRecord record{};
  record.targetType = kScheduleType;
  record.targetKey = party.key();
  links.Add(record);
  ASSERT_TRUE(links.Write(kTodoType, report.key(), FALSE));
  const std::vector<std::string> before = Snapshot();
  Find([](HWND d) { TypeInto(d, IDC_FIND_TEXT, "報告書"); AllDates(d); });
  Tick("報告書ABC");
  ClickControl(Results().m_hWnd, IDC_RESULT_DELETE);
  EXPECT_TRUE(boxes_.asked().empty());
  EXPECT_TRUE(StoredEntry::Read(kTodoType, report.key()).empty());
  EXPECT_TRUE(AllRecords(kLinkType).empty());
  module_->Command(kUndoCommand);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(SearchTest, ASecretHitStopsTheOperationBeforeAnythingChanges) {
  Prefs().showSecret = 1;
  Find([](HWND d) { TypeInto(d, IDC_FIND_TEXT, "秘密"); AllDates(d); });
  Tick("秘密の会議");
  Prefs().showSecret = 0;
  const std::vector<std::string> before = Snapshot();
  ClickControl(Results().m_hWnd, IDC_RESULT_DELETE);
  ASSERT_EQ(boxes_.asked().size(), 1u);
  EXPECT_EQ(boxes_.asked()[0].caption, "警告");
  EXPECT_EQ(boxes_.asked()[0].text,
            "選択されたｽｹｼﾞｭｰﾙﾃﾞｰﾀはｼｰｸﾚｯﾄﾃﾞｰﾀです。\n期間：[2025.01.03]\n分類：[会議]\n要件：[秘密の会議]\n"
            "ｼｰｸﾚｯﾄ解除後に削除を実行してください。");
  EXPECT_EQ(Snapshot(), before);
  // Nor are the keys of a secret hit handed to another module while secret entries are hidden.
  HGLOBAL list = HGLOBAL(module_->Send(WM_MODULE_GETSENDDATA, MAKEWPARAM(0, 1), 2));
  EXPECT_TRUE(ReadKeyList(list).empty());
  if (list != 0) GlobalFree(list);
}

TEST_F(SearchTest, AJumpShowsTheHitsDay) {
  Find([](HWND d) { TypeInto(d, IDC_FIND_TEXT, "ABC"); AllDates(d); });
  Tick("忘年会ABC");
  ClickControl(Results().m_hWnd, IDC_RESULT_JUMP);
  EXPECT_EQ(CTime(module_->CurrentDate()).GetYear(), 2024);
  EXPECT_EQ(CTime(module_->CurrentDate()).GetMonth(), 12);
  EXPECT_EQ(CTime(module_->CurrentDate()).GetDay(), 30);
  EXPECT_TRUE(::IsWindow(Results().m_hWnd));  // the window stays
}

TEST_F(SearchTest, DataToSendIsTheTickedHitsOrEveryHitOfTheKind) {
  Find([](HWND d) { TypeInto(d, IDC_FIND_TEXT, "会"); AllDates(d); });
  EXPECT_EQ(Shown(), (Subjects{"忘年会ABC", "新年会abc", "会社の会議"}));
  auto sent = [&](WPARAM kind) {
    HGLOBAL list = HGLOBAL(module_->Send(WM_MODULE_GETSENDDATA, kind, 2));
    std::vector<RecKey> keys = ReadKeyList(list);
    if (list != 0) GlobalFree(list);
    return keys.size();
  };
  EXPECT_EQ(sent(MAKEWPARAM(0, 1)), 3u);
  EXPECT_EQ(sent(MAKEWPARAM(3, 1)), 0u);
  Tick("会社の会議");
  HGLOBAL list = HGLOBAL(module_->Send(WM_MODULE_GETSENDDATA, MAKEWPARAM(0, 1), 2));
  std::vector<RecKey> keys = ReadKeyList(list);
  if (list != 0) GlobalFree(list);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_TRUE(SameKey(keys[0], EntryNamed(kScheduleType, "会社の会議").key()));
  // A closed window answers nothing.
  ClickControl(Results().m_hWnd, IDC_RESULT_CLOSE);
  EXPECT_EQ(module_->Send(WM_MODULE_GETSENDDATA, MAKEWPARAM(0, 1), 2), 0);
}

TEST_F(SearchTest, EntriesOfARangeHandedToAnotherModuleLeaveOutHiddenSecrets) {
  int32_t range[2] = {int32_t(CTime(2025, 1, 1, 0, 0, 0).GetTime()), int32_t(CTime(2025, 1, 31, 0, 0, 0).GetTime())};
  auto subjects = [&] {
    HGLOBAL list = HGLOBAL(module_->Send(WM_MODULE_SENDRANGEDATA, MAKEWPARAM(0, 1), LPARAM(range)));
    Subjects found;
    for (const RecKey& key : ReadKeyList(list)) found.insert(StoredEntry::Read(kScheduleType, key).subject());
    if (list != 0) GlobalFree(list);
    return found;
  };
  EXPECT_EQ(subjects(), (Subjects{"会社の会議", "新年会abc", "ＡＢＣ打合せ"}));
  Prefs().showSecret = 1;
  EXPECT_EQ(subjects(), (Subjects{"会社の会議", "秘密の会議", "新年会abc", "ＡＢＣ打合せ"}));
}

TEST_F(SearchTest, TheGroupSelectionChoosesWhichGroupsASearchTakes) {
  // Two groups shown on the schedule screens, with a schedule each.
  DivisionInf groups[2] = {};
  groups[0].key = 3;
  std::strcpy(groups[0].name, "営業部");
  groups[0].onServer = 1;
  groups[1].key = 4;
  std::strcpy(groups[1].name, "開発部");
  groups[1].onServer = 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof groups);
  std::memcpy(GlobalLock(block), groups, sizeof groups);
  GlobalUnlock(block);
  if (Prefs().divisions != 0) GlobalFree(Prefs().divisions);
  Prefs().divisions = block;
  Prefs().divisionCount = 2;
  Prefs().scheduleDivisionFlags |= 0x0100;
  Schedule({2025, 1, 7}, "営業会議", [](ScheduleRecord* r) { r->division = 3; });
  Schedule({2025, 1, 8}, "開発会議", [](ScheduleRecord* r) { r->division = 4; });
  Find([](HWND d) {
    TypeInto(d, IDC_FIND_TEXT, "会議");
    AllDates(d);
    ModalScript groupsScript({[&] {
      HWND dialog = FindDialog("ｸﾞﾙｰﾌﾟの指定");
      ASSERT_NE(dialog, HWND(0));
      HWND list = ::GetDlgItem(dialog, IDC_GROUP_LIST);
      EXPECT_EQ(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 2);
      EXPECT_EQ(::SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0), 2);
      ClickControl(dialog, IDC_GROUP_NONE);
      EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, IDOK)));
      LVITEMA item{};
      item.stateMask = LVIS_SELECTED;
      item.state = LVIS_SELECTED;
      ::SendMessageA(list, LVM_SETITEMSTATE, 1, LPARAM(&item));
      EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog, IDOK)));
      SnapshotWindow(dialog, "search_group_select");
      ClickControl(dialog, IDOK);
    }});
    ClickControl(d, IDC_FIND_GROUP_SELECT);
    EXPECT_TRUE(groupsScript.Done());
  });
  EXPECT_EQ(Shown(), (Subjects{"会社の会議", "開発会議"}));
}

TEST_F(SearchTest, NarrowingByCategoryKeepsExactlyThatCategory) {
  Find([](HWND d) {
    Untick(d, IDC_FIND_PERIODS);
    Untick(d, IDC_FIND_TODOS);
    Dates(d, "2024.12.1", "2025.1.31");
  });
  EXPECT_EQ(Shown(), (Subjects{"忘年会ABC", "新年会abc", "ＡＢＣ打合せ", "会社の会議"}));
  // "(全て)" keeps every category.
  Narrow([](HWND d) {
    EXPECT_EQ(ControlText(d, IDC_FIND_CATEGORY), "(全て)");
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d, IDC_FIND_CATEGORY)));
  });
  EXPECT_EQ(Shown(), (Subjects{"忘年会ABC", "新年会abc", "ＡＢＣ打合せ", "会社の会議"}));
  Narrow([](HWND d) { ::SendDlgItemMessageA(d, IDC_FIND_CATEGORY, CB_SETCURSEL, 2, 0); });
  EXPECT_EQ(Shown(), (Subjects{"ＡＢＣ打合せ"}));
  // Two targets: the category box is off and shows nothing.
  Narrow([](HWND d) {
    EXPECT_EQ(ControlText(d, IDC_FIND_CATEGORY), "来客");
    ClickControl(d, IDC_FIND_PERIODS);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d, IDC_FIND_CATEGORY)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d, IDC_FIND_UNFINISHED)));
  });
  EXPECT_EQ(Shown(), (Subjects{"ＡＢＣ打合せ"}));
}

TEST_F(SearchTest, AToDoJumpedToFromFinishedHitsShowsTheListThatHoldsIt) {
  auto jumpToFinished = [&] {
    Find([](HWND d) {
      Untick(d, IDC_FIND_SCHEDULES);
      Untick(d, IDC_FIND_PERIODS);
      Untick(d, IDC_FIND_UNFINISHED);
      Untick(d, IDC_FIND_EXPIRED);
      AllDates(d);
    });
    Tick("提出済みの報告");
    ClickControl(Results().m_hWnd, IDC_RESULT_JUMP);
  };
  Prefs().todoListSettings[1] = 1;  // the unfinished to-dos shown
  jumpToFinished();
  EXPECT_EQ(Prefs().todoListSettings[1], 4);
  Prefs().todoListSettings[1] = 2;  // the finished ones
  jumpToFinished();
  EXPECT_EQ(Prefs().todoListSettings[1], 2);
}

}  // namespace
