// Answers the file dialogs of a test as a user would who takes the name each proposes, unless
// the test has scripted other choices; keeps what each dialog asked.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/file_dialog.h"

class FileDialogAnswers {
 public:
  FileDialogAnswers();
  ~FileDialogAnswers();
  FileDialogAnswers(const FileDialogAnswers&) = delete;
  FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

  // The next dialogs choose these native paths in turn; an empty one cancels its dialog.
  void Script(std::initializer_list<std::string> paths);
  const std::vector<FileDialogRequest>& asked() const { return asked_; }

 private:
  FileDialogChooser previous_;
  std::deque<std::string> script_;
  std::vector<FileDialogRequest> asked_;
};
