#include "platform/ui/pdf_file_choice.h"

#include <sys/stat.h>

#include <vector>

#include "platform/base/folders.h"
#include "platform/base/message_box.h"
#include "platform/base/native_path.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/window_geometry.h"

namespace {

// Room for the chosen path in code page 932, as long as a native path may be.
constexpr size_t kPathRoom = 4096;

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string ProposedPdfFile(const std::string& title) {
  std::string name = Cp932ToUtf8(title);
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) c = '_';
  }
  if (name.empty() || name == "." || name == "..") name = "document";
  if (name.size() > 200) name.resize(200);  // a file name holds 255 bytes
  std::string folder = DocumentsFolder();
  std::string path = folder + "/" + name + ".pdf";
  for (int n = 2; Exists(path) && n < 10000; ++n) {
    path = folder + "/" + name + " (" + std::to_string(n) + ").pdf";
  }
  return path;
}

bool ChoosePdfFile(const std::string& title, std::string* path) {
  const std::string proposal = SystemPath(ProposedPdfFile(title));
  if (proposal.size() >= kPathRoom) return false;
  std::vector<char> file(kPathRoom, '\0');
  proposal.copy(file.data(), proposal.size());
  const std::string folder = SystemPath(DocumentsFolder());
  // The dialog shows the patterns after the name itself.
  std::string filter = Utf8ToCp932("PDF ファイル");
  filter += std::string("\0*.pdf\0", 7);
  const std::string caption = Utf8ToCp932("PDF ファイルの保存先");
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = GetActiveWindow();
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = DWORD(file.size());
  dialog.lpstrInitialDir = folder.c_str();
  dialog.lpstrTitle = caption.c_str();
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  dialog.lpstrDefExt = "pdf";
  if (!GetSaveFileNameA(&dialog)) return false;
  *path = NativePath(file.data());
  return true;
}

void TellPdfWritten(const std::string& path) {
  const std::string text = Utf8ToCp932("PDF ファイルに保存しました。\n" + path);
  MessageBoxA(GetActiveWindow(), text.c_str(), Utf8ToCp932("印刷").c_str(), MB_OK | MB_ICONINFORMATION);
}
