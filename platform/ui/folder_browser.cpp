#include "platform/ui/folder_browser.h"

#include <QFileDialog>

#include <cstring>
#include <mutex>

#include "platform/base/native_path.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/modal_owner.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window.h"

struct ITEMIDLIST {
  std::string path;  // code page 932
};

namespace {

constexpr size_t kMaxPath = 260;

bool QtFolderDialog(const FolderRequest& request, std::string* path) {
  EnsureApplication();
  QFileDialog dialog(nullptr, QString::fromStdString(Cp932ToUtf8(request.title)));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setFileMode(QFileDialog::Directory);
  StayAboveOwner(&dialog, WidgetOfWindow(request.owner));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  *path = dialog.selectedFiles().front().toStdString();
  return true;
}

std::mutex chooserMutex;
FolderChooser chooser;

FolderChooser CurrentChooser() {
  std::lock_guard guard(chooserMutex);
  return chooser ? chooser : FolderChooser(QtFolderDialog);
}

}  // namespace

LPITEMIDLIST SHBrowseForFolderA(LPBROWSEINFOA info) {
  if (info == nullptr) return nullptr;
  FolderRequest request;
  request.owner = info->hwndOwner;
  if (info->lpszTitle != nullptr) request.title = info->lpszTitle;
  request.flags = info->ulFlags;
  std::string chosen;
  bool picked;
  {
    ModalOwner owner(info->hwndOwner);
    picked = CurrentChooser()(request, &chosen);
  }
  if (!picked || chosen.empty()) return nullptr;
  std::string path = SystemPath(chosen);
  // A name that code page 932 cannot hold would come back as another folder's name.
  if (Cp932ToUtf8(path) != chosen || path.size() + 1 > kMaxPath) return nullptr;
  if (info->pszDisplayName != nullptr) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos || slash + 1 == path.size() ? path : path.substr(slash + 1);
    std::memcpy(info->pszDisplayName, name.c_str(), name.size() + 1);
  }
  return new ITEMIDLIST{path};
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path) {
  if (list == nullptr || path == nullptr) return FALSE;
  std::memcpy(path, list->path.c_str(), list->path.size() + 1);
  return TRUE;
}

void ILFree(LPITEMIDLIST list) { delete list; }

FolderChooser SetFolderChooser(FolderChooser replacement) {
  std::lock_guard guard(chooserMutex);
  FolderChooser previous = chooser;
  chooser = std::move(replacement);
  return previous;
}
