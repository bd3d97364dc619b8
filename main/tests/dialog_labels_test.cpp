// Every check box and option button of every dialog the program and its libraries show has room
// for its whole label beside its box, in the dialog's own font as the layer draws it.
#include <gtest/gtest.h>

#include <strings.h>

#include <string>
#include <vector>

#include "platform/base/modules.h"
#include "platform/base/resources.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/ui.h"

namespace {

// The box and the space the layer leaves before the label.
constexpr int kBoxAndGap = 13 + 4;

struct CutLabel {
  std::string where;
  int needs;
  int room;
};

bool IsCheckOrOption(const DialogItemTemplate& item) {
  if (item.className == nullptr || strcasecmp(item.className, "Button") != 0 || (item.style & (BS_PUSHLIKE | BS_MULTILINE))) return false;
  switch (item.style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return true;
    default:
      return false;
  }
}

INT_PTR CALLBACK Quiet(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The labels of one template that need more than their room: each control alone in a dialog of
// the template's font, measured there as it is drawn.
void CheckTemplate(const std::string& name, const DialogTemplate& dialog, std::vector<CutLabel>& cut) {
  for (const DialogItemTemplate& item : dialog.items) {
    if (!IsCheckOrOption(item) || item.text == nullptr || *item.text == '\0') continue;
    DialogTemplate alone{DS_SETFONT | WS_POPUP, 0, 0, short(item.cx + 10), short(item.cy + 10), "", {item},
                         dialog.fontFace, dialog.pointSize};
    alone.items[0].x = alone.items[0].y = 0;
    HWND host = CreateDialogIndirectParamA(0, &alone, 0, Quiet, 0);
    ASSERT_NE(host, 0u) << name;
    HWND button = GetDlgItem(host, item.id);
    RECT client{};
    GetClientRect(button, &client);
    HDC dc = GetDC(button);
    HGDIOBJ old = SelectObject(dc, HFONT(SendMessageA(button, WM_GETFONT, 0, 0)));
    RECT text{0, 0, 0, 0};
    DrawTextA(dc, item.text, -1, &text, DT_SINGLELINE | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(button, dc);
    DestroyWindow(host);
    int room = int(client.right) - kBoxAndGap;
    if (text.right > room) {
      cut.push_back({name + " control " + std::to_string(item.id) + " " + Cp932ToUtf8(item.text), int(text.right), room});
    }
  }
}

struct Collected {
  std::string library;
  std::vector<CutLabel>* cut;
  int templates = 0;
};

BOOL CheckDialog(HMODULE module, LPCSTR, LPSTR name, LONG_PTR param) {
  auto& collected = *reinterpret_cast<Collected*>(param);
  HRSRC found = FindResourceA(module, name, RT_DIALOG);
  if (found == 0) return TRUE;
  const auto* dialog = static_cast<const DialogTemplate*>(LockResource(LoadResource(module, found)));
  if (dialog == nullptr) return TRUE;
  ++collected.templates;
  std::string id = IS_INTRESOURCE(name) ? std::to_string(uintptr_t(name)) : std::string(name);
  CheckTemplate(collected.library + " dialog " + id, *dialog, *collected.cut);
  return TRUE;
}

TEST(DialogLabels, EveryCheckBoxAndOptionButtonHasRoomForItsLabel) {
  std::vector<CutLabel> cut;
  for (const char* library : {"vornaprc.dll", "vrn.dll", "vrnnetdl.dll", "postdic7.dll", "barxlat.dll"}) {
    SCOPED_TRACE(library);
    HMODULE module = LoadLibraryA(library);
    ASSERT_NE(module, HMODULE(0));
    Collected collected{library, &cut};
    EnumResourceNamesA(module, RT_DIALOG, CheckDialog, LONG_PTR(&collected));
    EXPECT_GT(collected.templates, 0) << "a library with dialogs";
    FreeLibrary(module);
  }
  for (const CutLabel& label : cut) ADD_FAILURE() << label.where << ": needs " << label.needs << " px, has " << label.room;
}

}  // namespace
