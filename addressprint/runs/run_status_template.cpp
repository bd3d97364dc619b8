#include "addressprint/runs/run_status_template.h"

#include <string>

#include "platform/base/string_copy_warnings.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_styles.h"

namespace {

const DialogTemplate kTemplate = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION,
    0, 0, 200, 84, "住所録印刷",
    {
        {kRunWhatText, "Static", "", SS_CENTER, 8, 8, 184, 10},
        {kRunFormText, "Static", "", SS_CENTER, 8, 20, 184, 10},
        {kRunStepText, "Static", "印刷情報を読込み中...", SS_CENTER, 8, 32, 184, 26},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 75, 62, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

const DialogTemplate& RunStatusTemplate() { return kTemplate; }

void ShowRunTexts(HWND dialog, const char* paperName, const char* formName) {
  ::SetDlgItemTextA(dialog, kRunWhatText, "\"住所録\"");
  VRN_STRING_COPY_WARNINGS_OFF
  ::SetDlgItemTextA(dialog, kRunFormText, ("\"" + std::string(paperName) + " " + formName + "\"").c_str());
  VRN_STRING_COPY_WARNINGS_ON
}
