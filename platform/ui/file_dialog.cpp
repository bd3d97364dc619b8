#include "platform/ui/file_dialog.h"

#include <sys/stat.h>

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QMimeType>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>

#include <cstring>
#include <mutex>

#include "platform/base/message_box.h"
#include "platform/base/native_path.h"
#include "platform/base/string_copy_warnings.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/file_list_texts.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/modal_owner.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window.h"

namespace {

QString Utf16(const std::string& cp932) { return QString::fromStdString(Cp932ToUtf8(cp932)); }

// The columns of the dialog's detailed list (name, size, type, date).
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

// Qt writes sizes and dates in the machine's locale ("28 Dec 2026 23:59:00") and a folder's type
// in English; the program's user reads them as the Japanese desktop shows them, whatever the
// machine is set to.
class JapaneseFileColumns : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = FileListText(index);
  }
};

// Qt leaves the list's サイズ, タイプ and 更新日 columns as wide as their headings, which cuts
// the texts they show; each is widened to its widest text whenever the list changes, never
// narrowed.
void ShowFileColumnsWhole(QFileDialog& dialog) {
  auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (tree == nullptr || tree->model() == nullptr) return;
  for (int column : {kSizeColumn, kTypeColumn, kDateColumn}) tree->setItemDelegateForColumn(column, new JapaneseFileColumns(tree));
  auto* later = new QTimer(tree);  // once for a run of changes, after the view has taken them
  later->setSingleShot(true);
  later->setInterval(0);
  QObject::connect(later, &QTimer::timeout, tree, [tree] {
    for (int column : {kSizeColumn, kTypeColumn, kDateColumn}) {
      int wanted = static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(column);
      if (wanted > tree->header()->sectionSize(column)) tree->header()->resizeSection(column, wanted);
    }
  });
  auto start = [later] { later->start(); };
  QAbstractItemModel* model = tree->model();
  QObject::connect(model, &QAbstractItemModel::rowsInserted, later, start);
  QObject::connect(model, &QAbstractItemModel::dataChanged, later, start);
  QObject::connect(model, &QAbstractItemModel::layoutChanged, later, start);
  QObject::connect(model, &QAbstractItemModel::modelReset, later, start);
}

bool QtFileDialog(const FileDialogRequest& request, FileDialogChoice* choice) {
  EnsureApplication();
  QFileDialog dialog(nullptr, Utf16(request.title), QString::fromStdString(request.folder));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  StayAboveOwner(&dialog, WidgetOfWindow(request.owner));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  bool mustExist = !request.save || (request.flags & OFN_FILEMUSTEXIST) != 0;
  dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if ((request.flags & OFN_OVERWRITEPROMPT) == 0) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters;
  for (const FileFilter& filter : request.filters) {
    QStringList patterns;
    for (const std::string& pattern : filter.patterns) patterns << Utf16(pattern);
    filters << Utf16(filter.name) + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(request.filterIndex, filters.front()));
  }
  if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
  ShowFileColumnsWhole(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  choice->path = dialog.selectedFiles().front().toStdString();
  choice->filterIndex = std::max<int>(0, int(filters.indexOf(dialog.selectedNameFilter())));
  return true;
}

std::mutex chooserMutex;
FileDialogChooser chooser;

FileDialogChooser CurrentChooser() {
  std::lock_guard guard(chooserMutex);
  return chooser ? chooser : FileDialogChooser(QtFileDialog);
}

bool Exists(const std::string& path, bool folder) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return false;
  return folder ? S_ISDIR(status.st_mode) : true;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Tells the user why the chosen name cannot be used; the name is shown as far as code page 932
// holds it.
void RefuseChoice(HWND owner, const FileDialogRequest& request, const std::string& chosen, const char* reason) {
  size_t nameStart = chosen.rfind('/') + 1;  // npos + 1 == 0
  std::string text = Utf8ToCp932(chosen.substr(nameStart)) + "\n" + Utf8ToCp932(reason);
  std::string caption = request.title.empty() ? Utf8ToCp932(request.save ? "名前を付けて保存" : "ファイルを開く") : request.title;
  MessageBoxA(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

BOOL RunFileDialog(LPOPENFILENAMEA dialog, bool save) {
  SetCommonDialogError(0);
  if (dialog == nullptr || dialog->lStructSize != sizeof(OPENFILENAMEA)) {
    SetCommonDialogError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (dialog->lpstrFile == nullptr || dialog->nMaxFile == 0) {
    SetCommonDialogError(CDERR_INITIALIZATION);
    return FALSE;
  }
  FileDialogRequest request;
  request.save = save;
  request.owner = dialog->hwndOwner;
  if (dialog->lpstrTitle != nullptr) request.title = dialog->lpstrTitle;
  request.filters = ParseFileFilter(dialog->lpstrFilter);
  if (dialog->nFilterIndex > 1 && dialog->nFilterIndex <= request.filters.size()) {
    request.filterIndex = int(dialog->nFilterIndex - 1);
  }
  if (dialog->lpstrInitialDir != nullptr && dialog->lpstrInitialDir[0] != '\0') {
    request.folder = NativePath(dialog->lpstrInitialDir);
  }
  std::string proposed(dialog->lpstrFile, strnlen(dialog->lpstrFile, dialog->nMaxFile));
  if (!proposed.empty()) request.fileName = NativePath(proposed.c_str());
  if (dialog->lpstrDefExt != nullptr) request.defaultExtension = dialog->lpstrDefExt;
  request.flags = dialog->Flags;

  FileDialogChoice choice;
  bool chosen;
  {
    ModalOwner owner(dialog->hwndOwner);
    chosen = CurrentChooser()(request, &choice);
  }
  if (!chosen || choice.path.empty()) return FALSE;

  size_t nameStart = choice.path.rfind('/') + 1;  // npos + 1 == 0
  if (!request.defaultExtension.empty() &&
      choice.path.find('.', nameStart) == std::string::npos) {
    VRN_STRING_COPY_WARNINGS_OFF
    choice.path += "." + Cp932ToUtf8(request.defaultExtension);
    VRN_STRING_COPY_WARNINGS_ON
  }
  // A name that code page 932 cannot hold would come back as another file's name.
  std::string path = SystemPath(choice.path);
  const char* refusal = nullptr;
  if (Cp932ToUtf8(path) != choice.path) {
    refusal = "ファイル名に使用できない文字が含まれています。";
  } else if ((dialog->Flags & OFN_PATHMUSTEXIST) && !Exists(FolderOf(choice.path), true)) {
    refusal = "フォルダが見つかりません。";
  } else if ((dialog->Flags & OFN_FILEMUSTEXIST) && !Exists(choice.path, false)) {
    refusal = "ファイルが見つかりません。";
  }
  if (refusal != nullptr) {
    // The dialog has closed: without a word the caller's command would just do nothing.
    RefuseChoice(dialog->hwndOwner, request, choice.path, refusal);
    SetCommonDialogError(FNERR_INVALIDFILENAME);
    return FALSE;
  }
  if (path.size() + 1 > dialog->nMaxFile) {
    if (dialog->nMaxFile >= 2) {
      WORD needed = WORD(std::min<size_t>(path.size() + 1, 0xFFFF));
      std::memcpy(dialog->lpstrFile, &needed, sizeof needed);
    }
    SetCommonDialogError(FNERR_BUFFERTOOSMALL);
    return FALSE;
  }
  size_t offset = path.rfind('/') + 1;
  size_t dot = path.rfind('.');
  std::string title = path.substr(offset);
  if (dialog->lpstrFileTitle != nullptr) {
    if (title.size() + 1 > dialog->nMaxFileTitle) {
      SetCommonDialogError(FNERR_BUFFERTOOSMALL);
      return FALSE;
    }
    std::memcpy(dialog->lpstrFileTitle, title.c_str(), title.size() + 1);
  }
  std::memcpy(dialog->lpstrFile, path.c_str(), path.size() + 1);
  dialog->nFileOffset = WORD(offset);
  dialog->nFileExtension = (dot != std::string::npos && dot >= offset) ? WORD(dot + 1) : 0;
  if (!request.filters.empty()) dialog->nFilterIndex = DWORD(choice.filterIndex + 1);
  return TRUE;
}

}  // namespace

QString FileListText(const QModelIndex& index) {
  const auto* files = qobject_cast<const QFileSystemModel*>(index.model());
  if (files != nullptr && index.column() == kDateColumn) {
    const QDateTime modified = files->lastModified(index);
    return modified.isValid() ? modified.toString(QStringLiteral("yyyy/MM/dd HH:mm")) : QString();
  }
  if (files != nullptr && index.column() == kSizeColumn && !files->isDir(index))
    return QLocale().formattedDataSize(files->size(index));
  // Qt names a folder's type in English; the desktop's own name for it is Japanese like the
  // names of the files' types.
  if (files != nullptr && index.column() == kTypeColumn && files->isDir(index)) {
    const QString folder = QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
    if (!folder.isEmpty()) return folder;
  }
  return index.data().toString();
}

std::vector<FileFilter> ParseFileFilter(LPCSTR filter) {
  std::vector<FileFilter> filters;
  if (filter == nullptr) return filters;
  while (*filter != '\0') {
    FileFilter entry;
    entry.name = filter;
    filter += entry.name.size() + 1;
    if (*filter == '\0') {  // a name without patterns ends the list
      filters.push_back(std::move(entry));
      break;
    }
    std::string patterns = filter;
    filter += patterns.size() + 1;
    size_t start = 0;
    while (start <= patterns.size()) {
      size_t end = std::min(patterns.find(';', start), patterns.size());
      std::string pattern = patterns.substr(start, end - start);
      pattern.erase(0, pattern.find_first_not_of(' '));
      pattern.erase(pattern.find_last_not_of(' ') + 1);
      if (!pattern.empty()) entry.patterns.push_back(pattern);
      start = end + 1;
    }
    filters.push_back(std::move(entry));
  }
  return filters;
}

BOOL GetOpenFileNameA(LPOPENFILENAMEA dialog) { return RunFileDialog(dialog, false); }

BOOL GetSaveFileNameA(LPOPENFILENAMEA dialog) { return RunFileDialog(dialog, true); }

FileDialogChooser SetFileDialogChooser(FileDialogChooser replacement) {
  std::lock_guard guard(chooserMutex);
  std::swap(chooser, replacement);
  return replacement;
}
