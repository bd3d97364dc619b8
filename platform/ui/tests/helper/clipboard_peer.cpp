// The second process of the cross-process clipboard tests. It answers lines of its parent:
//   put NAME HEX   empty the clipboard, put the bytes under the registered format NAME and the
//                  text "他のﾌﾟﾛｾｽから" as CF_TEXT; answers "put FORMAT"
//   get NAME       answers "got FORMAT HEX" of that format's block, "none" without one
//   text           answers "text HEX" of the CF_TEXT block
//   hold, release  open and close the clipboard; answer "held" or "busy", "released"
//   register PREFIX COUNT   registers PREFIX0 ... and answers "numbers N0 N1 ..."
//   quit
#include <cstring>
#include <string>

#include "platform/base/global_memory.h"
#include "platform/base/tests/helper/helper_command.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/tests/clipboard_bytes.h"
#include "testsupport/child_process.h"

namespace {

HGLOBAL Block(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

std::string Read(UINT format) {
  if (!OpenClipboard(0)) return "busy";
  HANDLE block = GetClipboardData(format);
  std::string answer = "none";
  if (block != 0) {
    auto* data = static_cast<const char*>(GlobalLock(block));
    answer = "got " + std::to_string(format) + " " + ToHex(std::string(data, GlobalSize(block)));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return answer;
}

}  // namespace

HELPER_COMMAND(clipboard_peer) {
  WriteParentLine("ready");
  for (;;) {
    std::string line = ReadParentLine();
    std::string command = line.substr(0, line.find(' '));
    std::string rest = line.size() > command.size() ? line.substr(command.size() + 1) : "";
    if (command == "put") {
      std::string name = rest.substr(0, rest.find(' '));
      UINT format = RegisterClipboardFormatA(name.c_str());
      bool ok = OpenClipboard(0) && EmptyClipboard() &&
                SetClipboardData(format, Block(FromHex(rest.substr(name.size() + 1)))) != 0 &&
                SetClipboardData(CF_TEXT, Block(std::string("他のﾌﾟﾛｾｽから", sizeof "他のﾌﾟﾛｾｽから"))) != 0;
      ok = CloseClipboard() && ok;
      WriteParentLine(ok ? "put " + std::to_string(format) : "failed");
    } else if (command == "get") {
      WriteParentLine(Read(RegisterClipboardFormatA(rest.c_str())));
    } else if (command == "text") {
      WriteParentLine(Read(CF_TEXT));
    } else if (command == "register") {
      std::string prefix = rest.substr(0, rest.find(' '));
      int count = std::stoi(rest.substr(prefix.size() + 1));
      std::string answer = "numbers";
      for (int i = 0; i < count; ++i) {
        answer += " " + std::to_string(RegisterClipboardFormatA((prefix + std::to_string(i)).c_str()));
      }
      WriteParentLine(answer);
    } else if (command == "hold") {
      WriteParentLine(OpenClipboard(0) ? "held" : "busy");
    } else if (command == "release") {
      CloseClipboard();
      WriteParentLine("released");
    } else {
      return 0;
    }
  }
}
