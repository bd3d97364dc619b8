// The handle table under an operating system that allows only a few open files.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "data/engine/isam_errors.h"
#include "data/engine/isam_handles.h"
#include "data/engine/isam_os.h"
#include "testsupport/descriptor_limit.h"
#include "testsupport/helper_command.h"

namespace {

// Standard input and output without the stream library, which may need descriptors of its
// own once the limit is reached.
void Answer(const std::string& line) {
  std::string text = line + "\n";
  if (write(1, text.data(), text.size()) < 0) _exit(3);
}

void AwaitLine() {
  char c;
  while (read(0, &c, 1) == 1 && c != '\n') {
  }
}

}  // namespace

// park FOLDER: with room for only three more open files, opens six engine files (the first one
// exclusively, the second with a region lock, so only the third and later can be parked), then
// reads every one of them, and answers
// "ok" or the first failing code; holds until a line so the test can look at the first file.
HELPER_COMMAND(park) {
  IsamHandleInit();
  SHORT slots[6];
  for (int i = 0; i < 6; ++i) {
    std::string name = args.at(0) + "/p" + std::to_string(i);
    if (IsamCreateFile(name.c_str())) {
      Answer("create " + std::to_string(IsamResult()));
      return 1;
    }
  }
  rlimit limit;
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = LimitLeavingRoomFor(3);
  setrlimit(RLIMIT_NOFILE, &limit);
  for (int i = 0; i < 6; ++i) {
    std::string name = args.at(0) + "/p" + std::to_string(i);
    WORD mode = i == 0 ? kIsamWrite | kIsamExclusive : kIsamWrite;
    if (IsamOpenFile(name.c_str(), mode, &slots[i])) {
      Answer("open " + std::to_string(i) + " " + std::to_string(IsamResult()));
      return 1;
    }
    if (IsamWriteFile(slots[i], 0, "x", 1)) {
      Answer("write " + std::to_string(IsamResult()));
      return 1;
    }
    if (i == 1 && IsamLockRegion(slots[1], 0, 1)) {
      Answer("lock " + std::to_string(IsamResult()));
      return 1;
    }
  }
  // The limit bites: without parking, one more file cannot be opened.
  HANDLE extra;
  WORD modeWord;
  if (IsamOsOpen((args.at(0) + "/p5").c_str(), kIsamWrite, &extra, &modeWord) != kIoTooManyOpen) {
    Answer("limit not reached " + std::to_string(IsamResult()));
    return 1;
  }
  for (int round = 0; round < 2; ++round) {
    for (int i = 5; i >= 0; --i) {
      char byte = 0;
      if (IsamReadFile(slots[i], 0, &byte, 1) || byte != 'x') {
        Answer("read " + std::to_string(i) + " " + std::to_string(IsamResult()));
        return 1;
      }
    }
  }
  Answer(IsamLockCount(slots[1]) == 1 ? "ok" : "lock lost");
  AwaitLine();
  for (SHORT slot : slots) IsamCloseHandle(slot);
  return 0;
}

// park_replaced FOLDER: with room for only two more open files, opens "kept" and lets it stand
// aside, opens two more files so that it is parked, then puts another file in its place under
// its name. Taking it back must refuse (-4) and a read must fail (-34) rather than read the
// other file; answers "ok" or what happened instead.
HELPER_COMMAND(park_replaced) {
  IsamHandleInit();
  const std::string kept = args.at(0) + "/kept", other = args.at(0) + "/other";
  for (const std::string& name : {kept, other, args.at(0) + "/q0", args.at(0) + "/q1"}) {
    if (IsamCreateFile(name.c_str())) {
      Answer("create " + std::to_string(IsamResult()));
      return 1;
    }
  }
  if (!LeaveRoomForFiles(2)) {
    Answer("no limit");
    return 1;
  }
  SHORT slot, q0, q1;
  if (IsamOpenFile(kept.c_str(), kIsamWrite, &slot) || IsamWriteFile(slot, 0, "k", 1) ||
      IsamStandbyHandle(slot, true)) {
    Answer("kept " + std::to_string(IsamResult()));
    return 1;
  }
  if (IsamOpenFile((args.at(0) + "/q0").c_str(), kIsamWrite, &q0) ||
      IsamOpenFile((args.at(0) + "/q1").c_str(), kIsamWrite, &q1)) {
    Answer("open " + std::to_string(IsamResult()));
    return 1;
  }
  // The other file, with other bytes, now goes by the kept file's name.
  {
    SHORT writer;
    if (IsamOpenFile(other.c_str(), kIsamWrite, &writer) || IsamWriteFile(writer, 0, "o", 1) ||
        IsamCloseHandle(writer)) {
      Answer("other " + std::to_string(IsamResult()));
      return 1;
    }
  }
  if (rename(other.c_str(), kept.c_str()) != 0) {
    Answer("rename");
    return 1;
  }
  SHORT takenBack = IsamStandbyHandle(slot, false);
  char byte = 0;
  SHORT read = IsamReadFile(slot, 0, &byte, 1);
  if (takenBack != kIoAccessRefused || read != kIoReopenFailed) {
    Answer("taken back " + std::to_string(takenBack) + ", read " + std::to_string(read) + " '" +
           std::string(1, byte) + "'");
    return 1;
  }
  Answer("ok");
  for (SHORT each : {slot, q0, q1}) IsamCloseHandle(each);
  return 0;
}
