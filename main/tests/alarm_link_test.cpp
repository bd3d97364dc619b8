// The alarm link: a stand-in alarm window in a second process receives the category and group
// tables and the data file's path, byte for byte, for each kind of change, for Save As, Open
// and New; the alarm program itself takes every one of these notices; a window with the alarm
// program's title in another user's process gets nothing.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/command_ids.h"
#include "main/module_messages.h"
#include "platform/base/global_memory.h"
#include "platform/base/native_path.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_registry.h"
#include "testsupport/child_process.h"
#include "testsupport/frame_fixture.h"
#include "testsupport/wait_for.h"
#include "data/settings/program_names.h"

namespace {

std::string Hex(const std::string& bytes) {
  std::string hex;
  char pair[3];
  for (unsigned char c : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", c);
    hex += pair;
  }
  return hex;
}

// The line the stand-in writes for a block.
std::string Block(WPARAM wParam, ULONG_PTR dwData, const std::string& bytes) {
  char head[64];
  std::snprintf(head, sizeof head, "copydata %lx %lx %zu ", static_cast<unsigned long>(wParam),
                static_cast<unsigned long>(dwData), bytes.size());
  return head + Hex(bytes);
}

// A table of the data-file preferences: its entries as stored, each filled with its own letter.
struct Table {
  // The record is packed: its fields are reached by name, never through a member pointer.
  HGLOBAL (*block)(const DataPrefs& prefs);
  void (*put)(DataPrefs& prefs, uint16_t count, HGLOBAL block);
  size_t entrySize;
  int entries;  // -1: no block at all
  char letter;
  std::string Bytes() const {
    std::string bytes;
    for (int i = 0; i < entries; ++i) bytes += std::string(entrySize, char(letter + i));
    return bytes;
  }
  void Store(DataPrefs* prefs) const {
    if (HGLOBAL old = block(*prefs)) GlobalFree(old);
    HGLOBAL made = 0;
    if (entries >= 0) {
      made = GlobalAlloc(GHND, std::max<size_t>(1, entrySize * size_t(entries)));
      std::string bytes = Bytes();
      std::memcpy(GlobalLock(made), bytes.data(), bytes.size());
      GlobalUnlock(made);
    }
    put(*prefs, uint16_t(entries < 0 ? 3 : entries), made);
  }
};

const Table kSchedules = {[](const DataPrefs& p) { return p.scheduleCategories; },
    [](DataPrefs& p, uint16_t count, HGLOBAL block) {
      p.scheduleCategoryCount = count;
      p.scheduleCategories = block;
    }, 80, 2, 'a'};
const Table kPeriods = {[](const DataPrefs& p) { return p.periodCategories; },
    [](DataPrefs& p, uint16_t count, HGLOBAL block) {
      p.periodCategoryCount = count;
      p.periodCategories = block;
    }, 80, 1, 'p'};
// A count, but no block.
const Table kToDos = {[](const DataPrefs& p) { return p.todoCategories; },
    [](DataPrefs& p, uint16_t count, HGLOBAL block) {
      p.todoCategoryCount = count;
      p.todoCategories = block;
    }, 80, -1, 't'};
const Table kGroups = {[](const DataPrefs& p) { return p.divisions; },
    [](DataPrefs& p, uint16_t count, HGLOBAL block) {
      p.divisionCount = count;
      p.divisions = block;
    }, 90, 2, 'g'};

class AlarmLinkTest : public FrameTest {
 protected:
  // Starts a stand-in alarm window; its handle.
  static HWND StartStandIn(ChildProcess& standIn) {
    bool ok = false;
    std::string line = standIn.ReadLine(10000, &ok);
    EXPECT_TRUE(ok && line.rfind("ready ", 0) == 0) << line;
    return ok ? HWND(std::stoul(line.substr(6))) : 0;
  }
  void SaveAs(const std::string& path) {
    FileDialogChooser previous = SetFileDialogChooser([path](const FileDialogRequest&, FileDialogChoice* choice) {
      choice->path = path;
      return true;
    });
    ::SendMessageA(hwnd(), WM_COMMAND, ID_FILE_SAVE_DATA_AS, 0);
    Pump();
    SetFileDialogChooser(previous);
  }
  // What the stand-in received, until it had `count` blocks.
  static std::vector<std::string> Received(ChildProcess& standIn, size_t count) {
    std::vector<std::string> lines;
    while (lines.size() < count) {
      bool ok = false;
      std::string line = standIn.ReadLine(10000, &ok);
      if (!ok) break;
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(AlarmLinkTest, TheAlarmWindowGetsTheTablesAndThePathOfEachChange) {
  Start({Definition("住所録", "recmod.dll", 3, 1)});
  ChildProcess standIn("alarm_standin", {});
  ASSERT_NE(StartStandIn(standIn), 0u);

  // The new file has no name: nothing is said of it until it is saved.
  const std::string native = scratch_.Path("alarm.VR4");
  SaveAs(native);
  const std::string path = SystemPath(native) + std::string(1, '\0');
  EXPECT_EQ(Received(standIn, 1), (std::vector<std::string>{Block(0, 0xFFFF, path)}));

  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  for (const Table* table : {&kSchedules, &kPeriods, &kToDos, &kGroups}) table->Store(prefs);
  prefs->scheduleDivisionFlags = uint16_t(0x12);
  prefs->todoDivisionFlags = uint16_t(0x34);

  struct Case {
    WPARAM flags;
    std::vector<std::string> blocks;
  };
  const std::string none;
  const Case cases[] = {
      {1, {Block(0, 0x10000, kSchedules.Bytes()), Block(0, 1, path)}},
      {2, {Block(0, 0x20000, kPeriods.Bytes()), Block(0, 2, path)}},
      {4, {Block(0, 0x30000, none), Block(0, 4, path)}},
      {7,
       {Block(0, 0x10000, kSchedules.Bytes()), Block(0, 0x20000, kPeriods.Bytes()), Block(0, 0x30000, none),
        Block(0, 7, path)}},
      {8, {Block(0, 8, path)}},
      {0xFF, {Block(0x120034, 0xFF0000, kGroups.Bytes()), Block(0, 0xFF, path)}},
      {0xFFFF, {Block(0, 0xFFFF, path)}},
      {0x7FFF, {Block(0, 0x7FFF, path)}},
      {0, {Block(0, 0, path)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(::SendMessageA(hwnd(), WM_MAIN_UPDATEALARM, c.flags, 0), 1) << c.flags;
    EXPECT_EQ(Received(standIn, c.blocks.size()), c.blocks) << c.flags;
  }

  // Open tells of the file it leaves, then of the file it opened, as just opened.
  FileDialogChooser previous = SetFileDialogChooser([native](const FileDialogRequest&, FileDialogChoice* choice) {
    choice->path = native;
    return true;
  });
  ::SendMessageA(hwnd(), WM_COMMAND, ID_FILE_OPEN_DATA, 0);
  Pump();
  SetFileDialogChooser(previous);
  EXPECT_EQ(Received(standIn, 2), (std::vector<std::string>{Block(0, 0, path), Block(1, 0xFFFF, path)}));

  // New tells of the file it leaves; the new file has no name and is not announced.
  ::SendMessageA(hwnd(), WM_COMMAND, ID_FILE_NEW_DATA, 0);
  Pump();
  EXPECT_EQ(Received(standIn, 1), (std::vector<std::string>{Block(0, 0, path)}));
  EXPECT_EQ(::SendMessageA(hwnd(), WM_MAIN_UPDATEALARM, 0xFFFF, 0), 0);

  // Nothing more came: the next block the stand-in gets is the test's own.
  HWND alarm = FindWindowA("VrnAlarmStandIn", nullptr);
  COPYDATASTRUCT mark{0x5A, 0, nullptr};
  ::SendMessageA(alarm, WM_COPYDATA, 0, LPARAM(&mark));
  EXPECT_EQ(Received(standIn, 1), (std::vector<std::string>{Block(0, 0x5A, none)}));
}

// The alarm program in the stand-in's stead: every notice of each kind of change, Open and New reaches it and is taken.
TEST_F(AlarmLinkTest, TheAlarmProgramTakesEveryNotice) {
  Start({Definition("住所録", "recmod.dll", 3, 1)});
  const std::string native = scratch_.Path("alarm.VR4");
  SaveAs(native);
  ChildProcess alarmProgram("vrnalrm", {});
  char alarmTitle[64] = {}, clockTitle[64] = {};
  GetAlarmWndTitle(alarmTitle, clockTitle);
  HWND alarm = 0;
  ASSERT_TRUE(WaitFor([&] { return (alarm = ::FindWindowA(nullptr, alarmTitle)) != 0; }));
  for (WPARAM flags : {WPARAM(1), WPARAM(2), WPARAM(4), WPARAM(7), WPARAM(8), WPARAM(0xFF), WPARAM(0xFFFF),
                       WPARAM(0x7FFF), WPARAM(0)}) {
    EXPECT_EQ(::SendMessageA(hwnd(), WM_MAIN_UPDATEALARM, flags, 0), 1) << flags;
  }
  FileDialogChooser previous = SetFileDialogChooser([native](const FileDialogRequest&, FileDialogChoice* choice) {
    choice->path = native;
    return true;
  });
  ::SendMessageA(hwnd(), WM_COMMAND, ID_FILE_OPEN_DATA, 0);
  Pump();
  SetFileDialogChooser(previous);
  EXPECT_EQ(::SendMessageA(hwnd(), WM_MAIN_UPDATEALARM, 0xFFFF, 0), 1);
  ::SendMessageA(hwnd(), WM_COMMAND, ID_FILE_NEW_DATA, 0);
  Pump();
  // A new file has no name: nothing goes to the alarm program.
  EXPECT_EQ(::SendMessageA(hwnd(), WM_MAIN_UPDATEALARM, 0xFFFF, 0), 0);
  // Its close command ends it.
  constexpr UINT kCloseAlarmProgram = 32775;
  ::PostMessageA(alarm, WM_COMMAND, kCloseAlarmProgram, 0);
  EXPECT_EQ(alarmProgram.Wait(30000), 0);
}

TEST_F(AlarmLinkTest, AWindowWithTheTitleInAnotherUsersProcessGetsNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "starting a process of another user needs the super-user";
  Start({Definition("住所録", "recmod.dll", 3, 1)});
  ChildProcess stranger("alarm_standin", {"--as-user", "65534"});
  HWND window = StartStandIn(stranger);
  ASSERT_NE(window, 0u);
  SaveAs(scratch_.Path("private.VR4"));
  for (WPARAM flags : {WPARAM(1), WPARAM(0xFF), WPARAM(0xFFFF)}) {
    EXPECT_EQ(::SendMessageA(hwnd(), WM_MAIN_UPDATEALARM, flags, 0), 0) << flags;
  }
  // The window is there, but no block reaches it: the program does not send to another user's
  // window, and that window's process takes no message from a process of another user.
  EXPECT_TRUE(::IsWindow(window));
  COPYDATASTRUCT mark{0x5A, 0, nullptr};
  EXPECT_EQ(::SendMessageA(window, WM_COPYDATA, 0, LPARAM(&mark)), 0);
  EXPECT_EQ(Received(stranger, 1), std::vector<std::string>{});
}

}  // namespace
