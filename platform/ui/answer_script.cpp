/*
 * Answers message boxes and file dialogs from one script file, logging each question before it
 * looks for the answer. Both kinds of question share one read position, so the lines must stand in
 * the order in which the questions come. The file is read anew for each question, and nothing
 * waits for a line that is not there yet.
 */
#include "platform/ui/answer_script.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "platform/base/message_box.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/file_dialog.h"

namespace {

class AnswerScript : public QuestionResponder {
 public:
  explicit AnswerScript(std::string path) : path_(std::move(path)) {}

  int Answer(const MessageBoxRequest& request) override {
    Note("box\t" + Cp932ToUtf8(request.caption) + "\t" + Cp932ToUtf8(request.text));
    std::string line;
    if (!NextLine(&line)) return DefaultAnswer(request.type);
    int buttons[3];
    int count = MessageBoxButtons(request.type, buttons);
    // Text that is no number reads as 0, matches no button and so ends in the default answer.
    int answer = std::atoi(line.c_str());
    // Only a button the box has can be pressed.
    for (int i = 0; i < count; ++i) {
      if (buttons[i] == answer) return answer;
    }
    return DefaultAnswer(request.type);
  }

  bool Choose(const FileDialogRequest& request, FileDialogChoice* choice) {
    Note(std::string(request.save ? "save" : "open") + "\t" + Cp932ToUtf8(request.title) + "\t" + request.fileName);
    std::string line;
    // An empty line cancels like "-" and is used up by it.
    if (!NextLine(&line) || line == "-" || line.empty()) return false;
    choice->path = line;
    return true;
  }

 private:
  // The next whole line the test has written, if any.
  bool NextLine(std::string* line) {
    std::lock_guard guard(mutex_);
    std::ifstream file(path_, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (consumed_ >= content.size()) return false;
    size_t end = content.find('\n', consumed_);
    // A line still without its line break stays unread: `consumed_` does not move, and a later
    // question finds it whole.
    if (end == std::string::npos) return false;
    *line = content.substr(consumed_, end - consumed_);
    consumed_ = end + 1;
    return true;
  }

  void Note(std::string entry) {
    // The search resumes two characters on, behind the "\n" just written in place of the break.
    for (size_t at = entry.find('\n'); at != std::string::npos; at = entry.find('\n', at + 2)) entry.replace(at, 1, "\\n");
    std::lock_guard guard(mutex_);
    if (FILE* log = std::fopen((path_ + ".asked").c_str(), "a")) {
      std::fprintf(log, "%s\n", entry.c_str());
      std::fclose(log);
    }
  }

  std::string path_;
  size_t consumed_ = 0;
  std::mutex mutex_;
};

}  // namespace

bool InstallAnswerScript() {
  const char* path = std::getenv("VRN_ANSWER_SCRIPT");
  if (path == nullptr || path[0] == '\0') return false;
  // Static because the responder and the chooser go on using it after this function returns.
  static AnswerScript script(path);
  SetQuestionResponder(&script);
  SetFileDialogChooser([](const FileDialogRequest& request, FileDialogChoice* choice) {
    return script.Choose(request, choice);
  });
  return true;
}
