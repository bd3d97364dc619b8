// Commands of the second processes of the tests that kill a program with its data file open, or
// run two at once: programs that start the library as the main program does, with the start-up
// repair.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/library_frame.h"
#include "data/server/server_lists.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/store/large_object_format.h"
#include "data/store/open_file_registry.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/save_modes.h"
#include "data/store/work_files.h"
#include "platform/base/file_faults.h"
#include "platform/base/global_memory.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"
#include "testsupport/scripted_responder.h"

namespace {

// "server <number> <key words>" of the server-list entry of a name, found or added; "failed
// server <code>" when none could be had.
void AnswerServerEntry(const std::string& name) {
  int number = AddServerEntry(name.c_str());
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  const auto* entries =
      number != 0 && prefs != nullptr ? static_cast<const ServerInf*>(GlobalLock(prefs->servers)) : nullptr;
  for (int i = 0; entries != nullptr && i < prefs->serverCount; ++i) {
    if (static_cast<int>(entries[i].number) != number) continue;
    std::string answer = "server " + std::to_string(number) + " " + std::to_string(entries[i].recordKey[0]) + " " +
                         std::to_string(entries[i].recordKey[1]);
    GlobalUnlock(prefs->servers);
    WriteParentLine(answer);
    return;
  }
  if (entries != nullptr) GlobalUnlock(prefs->servers);
  WriteParentLine("failed server " + std::to_string(GetFileError()));
}

// Starts the library as a program of `kind` (the main program unless said) and opens data file
// `path`; false after answering "failed <code>".
bool StartAndOpen(const std::string& path, int16_t kind = 0) {
  if (!InitDBFile(kind)) {
    WriteParentLine("failed start " + std::to_string(GetFileError()));
    return false;
  }
  if (OpenDBFile(kAllTypes, path.c_str(), 1, 0, 0, 100) != 1) {
    WriteParentLine("failed " + std::to_string(GetFileError()));
    TerminateDBFile();
    return false;
  }
  return true;
}

// Adds a to-do of the serial given, unsaved; false after answering "failed write <code>".
bool WriteTodo(const std::string& serial) {
  std::vector<char> todo(FindRecordTypeAttr(kTodoType)->fixedSize, 'x');
  RecKey key{{0, static_cast<DWORD>(std::stoul(serial))}};
  std::memcpy(todo.data(), &key, sizeof key);
  if (WriteDBRecord(kTodoType, todo.data(), static_cast<DWORD>(todo.size())) != 1) {
    WriteParentLine("failed write " + std::to_string(GetFileError()));
    return false;
  }
  return true;
}

}  // namespace

// Opens data file args[0], adds a to-do of serial args[1] without saving it and answers
// "edited"; with args[2] "lock" it then holds the file's lock file, with "save" it saves once
// more in a loop; and waits to be killed.
HELPER_COMMAND(edit_data_file) {
  if (!StartAndOpen(args.at(0))) return 1;
  if (!WriteTodo(args.at(1))) return 1;
  std::string then = args.size() > 2 ? args[2] : "";
  if (then == "lock" && !LockOpenFileInfo(args.at(0).c_str())) {
    WriteParentLine("failed lock");
    return 1;
  }
  WriteParentLine("edited " + std::string(Library().extension1));
  if (then == "save") {
    for (;;) SaveDBFile(kAllTypes, args.at(0).c_str(), 0, 0, 100);
  }
  ReadParentLine();
  return 0;
}

// Opens data file args[0] and answers "opened <to-dos>"; on a line closes it and answers
// "closed".
HELPER_COMMAND(count_todos) {
  if (!StartAndOpen(args.at(0))) return 1;
  WriteParentLine("opened " + std::to_string(GetDBRecCount(kTodoType, 0)));
  ReadParentLine();
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
  WriteParentLine("closed");
  return 0;
}

// Opens data file args[0] and answers "opened <temp prefix>" without any record call; on a line
// closes it and answers "closed".
HELPER_COMMAND(open_only) {
  if (!StartAndOpen(args.at(0))) return 1;
  WriteParentLine("opened " + std::string(Library().extension1));
  ReadParentLine();
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
  WriteParentLine("closed");
  return 0;
}

// Opens data file args[0], adds a to-do of serial args[1] and saves the file in full (fast
// save off), under the name args[3] when one is given, answering "saving <temp prefix>" first.
// At the args[2]-th file call of the save it answers "stopped" and stops there, to be killed; a
// save that ends first answers "saved <file calls it made>".
HELPER_COMMAND(save_stopped) {
  if (!StartAndOpen(args.at(0)) || !WriteTodo(args.at(1))) return 1;
  SetFastSaveMode(0);
  WriteParentLine("saving " + std::string(Library().extension1));
  const int stopAt = std::stoi(args.at(2));
  std::atomic<int> calls{0};
  SetFileFaultHook([&](const FileCall&) {
    if (++calls == stopAt) {
      WriteParentLine("stopped");
      for (;;) pause();
    }
    return FileFault{};
  });
  SaveDBFile(kAllTypes, (args.size() > 3 ? args[3] : args[0]).c_str(), 0, 0, 100);
  SetFileFaultHook({});
  WriteParentLine("saved " + std::to_string(calls.load()));
  ReadParentLine();
  return 0;
}

// The program that starts next: as a program of kind args[2] (0 the main program, 1 the alarm
// program), answering the library's questions with args[1] ("yes" or "no"), it opens data file
// args[0] and answers "opened <to-dos> asked <questions> other <other boxes> dirty <0|1> prefix
// <temp prefix>"; the question counted is the one about the working files of a program that did
// not end normally. On a line it closes the file and answers "closed".
HELPER_COMMAND(next_program) {
  ScriptedResponder responder;
  int answer = args.at(1) == "no" ? IDNO : IDYES;
  responder.Script({answer, answer, answer, answer});
  if (!StartAndOpen(args.at(0), static_cast<int16_t>(std::stoi(args.at(2))))) return 1;
  char name[MAX_PATH];
  GetFileNamePart(args.at(0).c_str(), name);
  std::string question = std::string("「") + name + ".VR4」のﾌｧｲﾙは前回正常に終了していません。\n中間ﾌｧｲﾙを削除してもよいですか？";
  int asked = 0, other = 0;
  for (const MessageBoxRequest& box : responder.asked()) ++(box.text == question ? asked : other);
  WriteParentLine("opened " + std::to_string(GetDBRecCount(kTodoType, 0)) + " asked " + std::to_string(asked) +
                  " other " + std::to_string(other) + " dirty " + std::to_string(GetFileDirty(kAllTypes) ? 1 : 0) +
                  " prefix " + Library().extension1);
  ReadParentLine();
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
  WriteParentLine("closed");
  return 0;
}

// As a program of kind args[2], opens data file args[0], writes two pictures large enough for
// the large-object store, their bytes after the fixed part all args[1], deletes the first and answers "written <key words of
// the second>". Then it saves (the save compacts the store's bitmap file), answering "held" and
// waiting for a line when the compaction is about to put its new file in place, and "saved
// <result>" after. On a line it closes the file and answers "closed".
HELPER_COMMAND(save_compaction_held) {
  if (!StartAndOpen(args.at(0), static_cast<int16_t>(std::stoi(args.at(2))))) return 1;
  RecKey keys[2] = {};
  for (RecKey& key : keys) {
    std::vector<char> picture(kPictureStoreThreshold + 4000, args.at(1).at(0));
    std::memset(picture.data(), 0, kPictureStubOffset);
    if (WriteDBRecord(kPictureType, picture.data(), static_cast<DWORD>(picture.size())) != 1) {
      WriteParentLine("failed write " + std::to_string(GetFileError()));
      return 1;
    }
    std::memcpy(&key, picture.data(), sizeof key);
  }
  if (DeleteDBRecord(kPictureType, &keys[0]) != 1) {
    WriteParentLine("failed delete " + std::to_string(GetFileError()));
    return 1;
  }
  WriteParentLine("written " + std::to_string(keys[1].word[0]) + " " + std::to_string(keys[1].word[1]));
  SetFileFaultHook([](const FileCall& call) {
    if (call.operation == FileOperation::Move && call.target.find("btmp4.rec") != std::string::npos) {
      WriteParentLine("held");
      ReadParentLine();
    }
    return FileFault{};
  });
  int saved = SaveDBFile(kAllTypes, args.at(0).c_str(), 0, 0, 100);
  SetFileFaultHook({});
  WriteParentLine("saved " + std::to_string(saved));
  ReadParentLine();
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
  WriteParentLine("closed");
  return 0;
}

// As a program of kind args[1], opens data file args[0] and answers "opened", then serves lines:
// "write <fill>" writes a picture large enough for the large-object store, its bytes after the
// fixed part all <fill>, and answers "written <key words>"; "todo" writes a to-do the same way;
// "delete <key words>" deletes a picture ("deleted"); "save" saves ("saved <result>"); "save as
// <path>" saves under that name, answering "held" and waiting for a line when it is about to copy
// the bitmap file into the container; any other line closes ("closed").
HELPER_COMMAND(large_object_session) {
  if (!StartAndOpen(args.at(0), static_cast<int16_t>(std::stoi(args.at(1))))) return 1;
  WriteParentLine("opened");
  for (;;) {
    std::string line = ReadParentLine();
    bool todo = line == "todo";
    if (todo || (line.rfind("write ", 0) == 0 && line.size() > 6)) {
      int type = todo ? kTodoType : kPictureType;
      std::vector<char> record(todo ? FindRecordTypeAttr(kTodoType)->fixedSize : kPictureStoreThreshold + 4000,
                               todo ? 'x' : line[6]);
      std::memset(record.data(), 0, todo ? sizeof(RecKey) : kPictureStubOffset);
      if (WriteDBRecord(static_cast<int16_t>(type), record.data(), static_cast<DWORD>(record.size())) != 1) {
        WriteParentLine("failed write " + std::to_string(GetFileError()));
        continue;
      }
      RecKey key;
      std::memcpy(&key, record.data(), sizeof key);
      WriteParentLine("written " + std::to_string(key.word[0]) + " " + std::to_string(key.word[1]));
    } else if (line.rfind("server ", 0) == 0) {
      AnswerServerEntry(line.substr(7));
    } else if (line.rfind("save as ", 0) == 0 || line.rfind("save before the store as ", 0) == 0) {
      // Held where the save first opens the bitmap file (between the store's two sections), or
      // first looks for the bitmap index (after the types, before it takes the store's lock).
      bool beforeStore = line.rfind("save before the store as ", 0) == 0;
      const char* heldAt = beforeStore ? "btmp4.idx" : "btmp4.rec";
      FileOperation heldOn = beforeStore ? FileOperation::GetAttributes : FileOperation::Open;
      std::atomic<bool> held{false};
      SetFileFaultHook([&](const FileCall& call) {
        if (!held && call.operation == heldOn && call.path.find(heldAt) != std::string::npos) {
          held = true;
          WriteParentLine("held");
          ReadParentLine();
        }
        return FileFault{};
      });
      int saved = SaveDBFile(kAllTypes, line.c_str() + (beforeStore ? 25 : 8), 0, 0, 100);
      SetFileFaultHook({});
      WriteParentLine("saved " + std::to_string(saved));
    } else if (line.rfind("delete ", 0) == 0) {
      unsigned long first = 0, second = 0;
      std::sscanf(line.c_str() + 7, "%lu %lu", &first, &second);
      RecKey key{{static_cast<DWORD>(first), static_cast<DWORD>(second)}};
      int deleted = DeleteDBRecord(kPictureType, &key);
      WriteParentLine(deleted == 1 ? "deleted" : "failed delete " + std::to_string(GetFileError()));
    } else if (line == "save") {
      WriteParentLine("saved " + std::to_string(SaveDBFile(kAllTypes, args.at(0).c_str(), 0, 0, 100)));
    } else {
      CloseDBFile(kAllTypes, 1, 0, 0, 0);
      TerminateDBFile();
      WriteParentLine("closed");
      return 0;
    }
  }
}
