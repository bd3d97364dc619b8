// The second process of the clipboard tests: the schedule module on a data file of its own. It
// answers lines of its parent:
//   copy Y M D    shows that day's schedule screen with the day's first schedule selected in a
//                 record list and copies it; answers "copied"
//   foreign N     puts a block of N bytes under "CF_VRNSCJL4", as another program might;
//                 answers "put"
//   quit
#include <cstring>
#include <memory>
#include <string>

#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "platform/base/global_memory.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_queue.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/tests/module/hosted_module.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"
#include "testsupport/schedule_records.h"

HELPER_COMMAND(schedule_clipboard_peer) {
  // Without the network client the library starts all the same, with the network off.
  InitDBFile(0);
  int opened = args.empty() ? 0 : OpenDBFile(kAllTypes, args[0].c_str(), 1, 0, 0, 0);
  if (opened != 1) {
    WriteParentLine("no data file " + std::to_string(opened) + " " + std::to_string(GetFileError()));
    return 1;
  }
  auto module = std::make_unique<HostedModule>();
  module->Start();
  WriteParentLine("ready");
  for (;;) {
    std::string line = ReadParentLine();
    if (line.rfind("copy ", 0) == 0) {
      int year = 0, month = 0, day = 0;
      std::sscanf(line.c_str(), "copy %d %d %d", &year, &month, &day);
      module->SetCurrentDate(year, month, day);
      module->ShowScheduleView(0);
      StoredEntry schedule;
      for (const StoredEntry& entry : AllEntriesOf(kScheduleType)) {
        if (entry.firstDate() == RecordDate{uint16_t(year), uint16_t(month), uint16_t(day)}) schedule = entry;
      }
      if (schedule.empty()) {
        WriteParentLine("nothing");
        continue;
      }
      HWND list = module->AddRecordList(module->VisiblePanel());
      module->AddLine(list, LineOf(schedule), schedule);
      SendMessageA(list, LB_SETCURSEL, 0, 0);
      SetFocus(list);
      module->Command(kCopyCommand);
      WriteParentLine("copied");
    } else if (line.rfind("foreign ", 0) == 0) {
      size_t size = std::stoul(line.substr(8));
      HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
      std::memset(GlobalLock(block), 'x', size);
      GlobalUnlock(block);
      bool ok = OpenClipboard(0) && EmptyClipboard() && SetClipboardData(RegisterClipboardFormatA("CF_VRNSCJL4"), block) != 0;
      ok = CloseClipboard() && ok;
      WriteParentLine(ok ? "put" : "failed");
    } else {
      break;
    }
  }
  module.reset();
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
  // Qt gives back what it holds once its application is gone.
  EndApplication();
  return 0;
}
