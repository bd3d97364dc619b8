#include "testsupport/file_dialog_answers.h"

FileDialogAnswers::FileDialogAnswers() {
  previous_ = SetFileDialogChooser([this](const FileDialogRequest& request, FileDialogChoice* choice) {
    asked_.push_back(request);
    std::string path = request.fileName;
    if (!script_.empty()) {
      path = script_.front();
      script_.pop_front();
    }
    choice->path = path;
    choice->filterIndex = request.filterIndex;
    return !path.empty();
  });
}

FileDialogAnswers::~FileDialogAnswers() { SetFileDialogChooser(previous_); }

void FileDialogAnswers::Script(std::initializer_list<std::string> paths) { script_.insert(script_.end(), paths); }
