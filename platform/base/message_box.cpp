#include "platform/base/message_box.h"

#include <atomic>
#include <cstdio>

#include "platform/base/text_encoding.h"

QuestionResponder::~QuestionResponder() = default;

void QuestionResponder::Beep(UINT) {}

namespace {
std::atomic<QuestionResponder*> g_responder{nullptr};
}

QuestionResponder* SetQuestionResponder(QuestionResponder* responder) {
  return g_responder.exchange(responder);
}

QuestionResponder* GetQuestionResponder() { return g_responder.load(); }

int MessageBoxButtons(UINT type, int buttons[3]) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons[0] = IDOK; buttons[1] = IDCANCEL; return 2;
    case MB_ABORTRETRYIGNORE: buttons[0] = IDABORT; buttons[1] = IDRETRY; buttons[2] = IDIGNORE; return 3;
    case MB_YESNOCANCEL: buttons[0] = IDYES; buttons[1] = IDNO; buttons[2] = IDCANCEL; return 3;
    case MB_YESNO: buttons[0] = IDYES; buttons[1] = IDNO; return 2;
    case MB_RETRYCANCEL: buttons[0] = IDRETRY; buttons[1] = IDCANCEL; return 2;
    default: buttons[0] = IDOK; return 1;
  }
}

int DefaultAnswer(UINT type) {
  int buttons[3];
  int count = MessageBoxButtons(type, buttons);
  int index = static_cast<int>((type & MB_DEFMASK) >> 8);
  return buttons[index < count ? index : 0];
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  MessageBoxRequest request;
  request.owner = owner;
  request.text = text != nullptr ? text : "";
  request.caption = caption != nullptr ? caption : "";
  request.type = type;
  if (QuestionResponder* responder = GetQuestionResponder()) return responder->Answer(request);
  int answer = DefaultAnswer(type);
  std::fprintf(stderr, "[%s] %s (answered %d)\n", Cp932ToUtf8(request.caption).c_str(),
               Cp932ToUtf8(request.text).c_str(), answer);
  return answer;
}

BOOL MessageBeep(UINT type) {
  if (QuestionResponder* responder = GetQuestionResponder()) responder->Beep(type);
  return TRUE;
}
