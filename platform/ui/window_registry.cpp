#include "platform/ui/window_registry.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/base/folders.h"
#include "platform/base/process_liveness.h"
#include "platform/base/unforeseen_number.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/window.h"
#include "platform/ui/window_messages.h"

namespace {

constexpr uint32_t kMagic = 0x57524E56;  // "VNRW"
enum class Kind : uint32_t { Send = 1, Post = 2, IsWindow = 3 };

#pragma pack(push, 1)
struct Request {
  uint32_t magic;
  uint32_t kind;
  uint32_t hwnd;
  uint32_t message;
  uint64_t wParam;
  int64_t lParam;
  uint64_t copyDataWord;  // WM_COPYDATA: dwData
  uint32_t payloadBytes;  // WM_COPYDATA: the block that follows
};
struct Reply {
  uint32_t magic;
  uint32_t ok;
  int64_t result;
};
#pragma pack(pop)
static_assert(sizeof(Request) == 44 && sizeof(Reply) == 16);

// The folder of the session's window records; empty when there is no private runtime folder
// (RuntimeFolder says why), and the windows of this process are then this process's alone.
// Every record asks for it (each top-level window made or renamed, each handle block), so the
// folder checked is kept for as long as the runtime folder's path stays the same; a record that
// cannot be written has it checked again (ForgetRegistryFolder), in case it was removed. Kept
// for the whole process and never destroyed, as the exit asks for it too.
struct CheckedFolder {
  std::mutex lock;
  std::string runtimePath;  // what the folder was checked for
  std::string folder;
};

CheckedFolder& Checked() {
  static CheckedFolder* checked = new CheckedFolder;
  return *checked;
}

std::string RegistryFolder() {
  std::string path = RuntimeFolderPath();
  CheckedFolder& checked = Checked();
  std::lock_guard guard(checked.lock);
  if (!checked.folder.empty() && checked.runtimePath == path) return checked.folder;
  checked.folder.clear();
  std::string runtime = RuntimeFolder();
  if (runtime.empty()) return {};
  std::string folder = runtime + "/windows";
  if (!MakePrivateFolder(folder)) return {};
  checked.runtimePath = path;
  checked.folder = folder;
  return folder;
}

void ForgetRegistryFolder() {
  CheckedFolder& checked = Checked();
  std::lock_guard guard(checked.lock);
  checked.folder.clear();
}

// A record's path in the registry folder; empty without one, never a name at the root.
std::string RecordPath(const std::string& name) {
  std::string folder = RegistryFolder();
  return folder.empty() ? std::string() : folder + "/" + name;
}

std::string SocketPath(pid_t pid) { return RecordPath(std::to_string(pid) + ".sock"); }
std::string BlockPath(uint32_t block) { return RecordPath("block-" + std::to_string(block)); }
std::string TopLevelPath(HWND hwnd) {
  char name[32];
  std::snprintf(name, sizeof name, "top-%08x", hwnd);
  return RecordPath(name);
}

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string Unhex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return out;
}

// A record goes whole into a file made anew under a name no other program can foresee (a name
// taken meanwhile, a link planted there too, is never opened), which then replaces the record.
// The name keeps the writer's process after ".new." for the removal of what gone ones left.
// Not synced: the records live only as long as the session's runtime folder.
bool WriteAtomically(const std::string& path, const std::string& content) {
  if (path.empty()) return false;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".new.%ld.%016llx", long(getpid()),
                  static_cast<unsigned long long>(UnforeseenNumber()));
    temporary = path + suffix;
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool written = true;
  for (size_t done = 0; written && done < content.size();) {
    ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += size_t(n);
  }
  written = close(fd) == 0 && written;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

// Writes a record at the path `path` makes; when that fails, once more after the registry
// folder was checked again.
template <typename MakePath>
bool WriteRecord(const MakePath& path, const std::string& content) {
  if (WriteAtomically(path(), content)) return true;
  ForgetRegistryFolder();
  return WriteAtomically(path(), content);
}

bool ReadAll(int fd, void* data, size_t size, int timeoutMs) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    pollfd pfd{fd, POLLIN, 0};
    if (poll(&pfd, 1, timeoutMs) <= 0) return false;
    ssize_t n = read(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= size_t(n);
  }
  return true;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = send(fd, p, size, MSG_NOSIGNAL);
    if (n <= 0) return false;
    p += n;
    size -= size_t(n);
  }
  return true;
}

int Connect(pid_t pid) {
  std::string path = SocketPath(pid);
  if (path.empty()) return -1;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return -1;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// The process that owns a handle's block, or 0.
pid_t OwnerOf(HWND hwnd) {
  std::ifstream file(BlockPath(hwnd >> 16));
  long pid = 0;
  if (!(file >> pid)) return 0;
  return pid_t(pid);
}

void Serve(int fd) {
  Request request;
  if (!ReadAll(fd, &request, sizeof request, 5000) || request.magic != kMagic ||
      request.payloadBytes > kMaxCopyDataBytes) {
    close(fd);
    return;
  }
  // Only processes of this user message its windows: the folder keeps others out, and the
  // socket's peer is checked all the same. Another user's process may only ask whether a
  // window is there (it finds the window, and then sees whose it is).
  ucred peer{};
  socklen_t peerSize = sizeof peer;
  bool ownUser = getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) == 0 && peer.uid == geteuid();
  if (!ownUser && Kind(request.kind) != Kind::IsWindow) {
    close(fd);
    return;
  }
  std::vector<char> payload(request.payloadBytes);
  if (!payload.empty() && !ReadAll(fd, payload.data(), payload.size(), 5000)) {
    close(fd);
    return;
  }
  Reply reply{kMagic, 0, 0};
  // What this thread sends goes on behalf of the process at the other end of the socket.
  bool told = peer.pid > 0;
  SendOnBehalfOf(told ? DWORD(peer.pid) : kUnknownSender);
  HWND hwnd = request.hwnd;
  bool local = FindWindowObject(hwnd) != nullptr;
  switch (Kind(request.kind)) {
    case Kind::IsWindow:
      reply.ok = local ? 1 : 0;
      break;
    case Kind::Post:
      reply.ok = local && PostMessageA(hwnd, request.message, WPARAM(request.wParam), LPARAM(request.lParam));
      break;
    case Kind::Send:
      if (!local) break;
      reply.ok = 1;
      if (request.message == WM_COPYDATA) {
        COPYDATASTRUCT data{ULONG_PTR(request.copyDataWord), DWORD(payload.size()),
                            payload.empty() ? nullptr : payload.data()};
        reply.result = SendMessageA(hwnd, WM_COPYDATA, WPARAM(request.wParam), LPARAM(&data));
      } else {
        reply.result = SendMessageA(hwnd, request.message, WPARAM(request.wParam), LPARAM(request.lParam));
      }
      break;
  }
  WriteAll(fd, &reply, sizeof reply);
  close(fd);
}

bool IsGoneProcess(long pid) {
  ProcessStamp stamp;
  return pid <= 0 || !GetProcessStamp(DWORD(pid), &stamp) || !IsProcessRunning(stamp);
}

// The process a record names: in its name for a socket or a record half written, in its first
// line otherwise; 0 when it names none.
long RecordProcess(const std::string& folder, const std::string& name) {
  size_t half = name.rfind(".new.");
  if (half != std::string::npos) return std::atol(name.c_str() + half + 5);
  if (name.size() > 5 && name.compare(name.size() - 5, 5, ".sock") == 0) return std::atol(name.c_str());
  if (name.rfind("block-", 0) != 0 && name.rfind("top-", 0) != 0) return -1;
  std::ifstream file(folder + "/" + name);
  long pid = 0;
  return file >> pid ? pid : 0;
}

void Listen() {
  static std::once_flag once;
  std::call_once(once, [] {
    RemoveRecordsOfGoneProcesses();
    std::string path = SocketPath(getpid());
    if (path.empty()) return;
    unlink(path.c_str());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0) {
      close(fd);
      return;
    }
    // Each request is served on a thread of its own, so that a send that waits for the
    // window's thread never holds up requests that thread is itself waiting on.
    std::thread([fd] {
      for (;;) {
        int client = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::thread(Serve, client).detach();
      }
    }).detach();
    std::atexit([] { unlink(SocketPath(getpid()).c_str()); });
  });
}

// Sends a request to the process owning the window and reads its reply, handling messages
// sent to this thread while waiting.
bool Ask(HWND hwnd, const Request& request, const void* payload, Reply* reply) {
  pid_t pid = OwnerOf(hwnd);
  if (pid <= 0 || pid == getpid()) return false;
  int fd = Connect(pid);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, &request, sizeof request) &&
            (request.payloadBytes == 0 || WriteAll(fd, payload, request.payloadBytes));
  if (ok && Kind(request.kind) == Kind::Send) {
    for (;;) {
      pollfd pfd{fd, POLLIN, 0};
      int ready = poll(&pfd, 1, 10);
      if (ready > 0) break;
      if (ready < 0) {
        ok = false;
        break;
      }
      MSG ignored;
      PeekMessageA(&ignored, 0, WM_NULL, WM_NULL, PM_NOREMOVE);  // handles sent messages
    }
  }
  ok = ok && ReadAll(fd, reply, sizeof *reply, 30000) && reply->magic == kMagic;
  close(fd);
  return ok;
}

Request MakeRequest(Kind kind, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Request{kMagic, uint32_t(kind), hwnd, message, uint64_t(wParam), int64_t(lParam), 0, 0};
}

}  // namespace

int RemoveRecordsOfGoneProcesses() {
  std::string folder = RegistryFolder();
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  std::vector<std::string> gone;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    long pid = RecordProcess(folder, name);
    if (pid >= 0 && IsGoneProcess(pid)) gone.push_back(name);
  }
  closedir(dir);
  int removed = 0;
  for (const std::string& name : gone)
    if (unlink((folder + "/" + name).c_str()) == 0) ++removed;
  return removed;
}

void ClaimHandleBlock(uint32_t block) {
  WriteRecord([block] { return BlockPath(block); }, std::to_string(getpid()) + "\n");
  Listen();
}

void PublishTopLevel(const Window& window) {
  std::string content = std::to_string(getpid()) + "\n" + Hex(window.windowClass->name) + "\n" +
                        Hex(window.text) + "\n";
  WriteRecord([&window] { return TopLevelPath(window.hwnd); }, content);
}

void WithdrawTopLevel(HWND hwnd) {
  std::string path = TopLevelPath(hwnd);
  if (!path.empty()) unlink(path.c_str());
}

bool IsRemoteWindow(HWND hwnd) {
  if (hwnd == 0) return false;
  Reply reply;
  return Ask(hwnd, MakeRequest(Kind::IsWindow, hwnd, 0, 0, 0), nullptr, &reply) && reply.ok;
}

HWND FindRemoteWindow(const char* className, const char* windowName) {
  DIR* dir = opendir(RegistryFolder().c_str());
  if (dir == nullptr) return 0;
  std::vector<HWND> candidates;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name.rfind("top-", 0) != 0 || name.size() != 12) continue;
    std::ifstream file(RegistryFolder() + "/" + name);
    long pid;
    std::string cls, title;
    if (!(file >> pid >> cls)) continue;
    file >> title;  // may be empty
    if (pid == getpid()) continue;
    auto same = [](const std::string& a, const char* b) {
      if (a.size() != std::strlen(b)) return false;
      for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
          return false;
        }
      }
      return true;
    };
    if (className != nullptr && !same(Unhex(cls), className)) continue;
    if (windowName != nullptr && Unhex(title) != windowName) continue;
    candidates.push_back(HWND(std::stoul(name.substr(4), nullptr, 16)));
  }
  closedir(dir);
  for (HWND hwnd : candidates) {
    if (IsRemoteWindow(hwnd)) return hwnd;
    WithdrawTopLevel(hwnd);  // left behind by a process that has ended
  }
  return 0;
}

DWORD RemoteWindowProcessId(HWND hwnd) {
  pid_t pid = OwnerOf(hwnd);
  if (pid <= 0 || pid == getpid()) return 0;
  int fd = Connect(pid);
  if (fd < 0) return 0;
  // The registry's files say who claims the window; the kernel says who listens.
  ucred peer{};
  socklen_t size = sizeof peer;
  bool known = getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid == pid;
  close(fd);
  return known ? DWORD(pid) : 0;
}

bool SendRemoteMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  Request request = MakeRequest(Kind::Send, hwnd, message, wParam, lParam);
  const void* payload = nullptr;
  if (message == WM_COPYDATA) {
    auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (data == nullptr || data->cbData > kMaxCopyDataBytes || (data->cbData > 0 && data->lpData == nullptr)) {
      return false;
    }
    request.lParam = 0;
    request.copyDataWord = data->dwData;
    request.payloadBytes = data->cbData;
    payload = data->lpData;
  }
  Reply reply;
  if (!Ask(hwnd, request, payload, &reply) || !reply.ok) return false;
  *result = LRESULT(reply.result);
  return true;
}

bool PostRemoteMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Reply reply;
  return Ask(hwnd, MakeRequest(Kind::Post, hwnd, message, wParam, lParam), nullptr, &reply) && reply.ok;
}
