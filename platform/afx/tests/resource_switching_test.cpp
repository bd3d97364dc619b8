// Resources load from the module they are asked of: a library's string table, bitmap, dialog
// template, icon, menu and accelerators by id while the program's own (under the same ids) are
// current, through the resource handle switch and through a library export's module state.
#include <gtest/gtest.h>

#include "platform/afx/afx.h"
#include "platform/afx/tests/resource_library/resource_library.h"
#include "platform/base/modules.h"
#include "platform/ui/window_snapshot.h"

namespace {

const DialogTemplate kProgramDialog = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, 0, 160, 60, "プログラムの画面",
    {{IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 103, 39, 50, 14}}};

const BitmapArt kProgramBitmap = {{{'b', RGB(0, 0, 255)}}, {"bb", "bb"}, 1};

const MenuTemplate kProgramMenu = {{{MF_STRING, 50001, "プログラム"}}};

const ModuleResources kProgramResources(
    {
        {RT_DIALOG, MAKEINTRESOURCEA(kResourceDialog), &kProgramDialog, sizeof kProgramDialog},
        DrawnBitmap(MAKEINTRESOURCEA(kResourceBitmap), kProgramBitmap),
        {RT_MENU, MAKEINTRESOURCEA(kResourceMenu), &kProgramMenu, sizeof kProgramMenu},
    },
    {{kResourceString, "プログラムの文字列"}});

HINSTANCE Library() { return ResourceLibraryLook().instanceHandle; }

std::string String(HINSTANCE module) {
  char text[64];
  LoadStringA(module, kResourceString, text, sizeof text);
  return text;
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  return SIZE{info.bmWidth, info.bmHeight};
}

std::string Caption(HWND window) {
  char text[64];
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// A dialog of the program's code that records its caption and closes itself.
class CaptionDialog : public CDialog {
 public:
  CaptionDialog() : CDialog(kResourceDialog) {}
  std::string caption;
  BOOL OnInitDialog() override {
    caption = Caption(m_hWnd);
    PostMessage(WM_COMMAND, IDOK);
    return TRUE;
  }
};

TEST(ResourceSwitching, ALoadedLibraryIsTheModuleItsResourcesAreRegisteredFor) {
  HMODULE loaded = LoadLibraryA("resourcelib.dll");
  ASSERT_NE(loaded, 0u);
  EXPECT_EQ(loaded, Library());
  EXPECT_NE(loaded, GetModuleHandleA(nullptr));
  FreeLibrary(loaded);
}

TEST(ResourceSwitching, EachResourceByIdComesFromTheModuleAskedWhileTheProgramsAreCurrent) {
  ASSERT_EQ(AfxGetResourceHandle(), GetModuleHandleA(nullptr));
  HINSTANCE library = Library();

  EXPECT_EQ(String(library), "ライブラリの文字列");
  EXPECT_EQ(String(0), "プログラムの文字列");

  HBITMAP drawn = LoadBitmapA(library, MAKEINTRESOURCEA(kResourceBitmap));
  SIZE size = BitmapSize(drawn);
  EXPECT_EQ(size.cx, 48);  // 16 x 16 letters drawn three times larger
  EXPECT_EQ(size.cy, 48);
  EXPECT_EQ(BitmapSize(LoadBitmapA(0, MAKEINTRESOURCEA(kResourceBitmap))).cx, 2);
  DeleteObject(drawn);

  HICON icon = LoadIconA(library, MAKEINTRESOURCEA(kResourceIcon));
  SIZE iconSize{};
  ASSERT_TRUE(GetIconSize(icon, &iconSize));
  EXPECT_EQ(iconSize.cx, 32);
  EXPECT_EQ(LoadIconA(library, MAKEINTRESOURCEA(kResourceIcon)), icon);  // shared, as Win32's
  EXPECT_EQ(LoadIconA(0, MAKEINTRESOURCEA(kResourceIcon)), 0u);  // the program has no icon 128

  HMENU menu = LoadMenuA(library, MAKEINTRESOURCEA(kResourceMenu));
  ASSERT_NE(menu, 0u);
  HMENU popup = GetSubMenu(menu, 0);
  ASSERT_NE(popup, 0u);
  EXPECT_EQ(GetMenuItemCount(popup), 3);
  EXPECT_EQ(GetMenuItemID(popup, 2), 40002u);
  EXPECT_EQ(GetMenuState(popup, 1, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
  char text[32];
  GetMenuStringA(menu, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "ライブラリ(&L)");
  DestroyMenu(menu);
  HMENU programMenu = LoadMenuA(0, MAKEINTRESOURCEA(kResourceMenu));
  EXPECT_EQ(GetMenuItemID(programMenu, 0), 50001u);
  DestroyMenu(programMenu);

  HACCEL accelerators = LoadAcceleratorsA(library, MAKEINTRESOURCEA(kResourceAccelerators));
  EXPECT_EQ(CopyAcceleratorTableA(accelerators, nullptr, 0), 2);
  EXPECT_EQ(LoadAcceleratorsA(library, MAKEINTRESOURCEA(kResourceAccelerators)), accelerators);
  EXPECT_EQ(LoadAcceleratorsA(0, MAKEINTRESOURCEA(kResourceAccelerators)), 0u);

  // The program's dialog 100 by default, the library's by its handle.
  CaptionDialog program;
  EXPECT_EQ(program.DoModal(), IDOK);
  EXPECT_EQ(program.caption, "プログラムの画面");
}

TEST(ResourceSwitching, SettingTheResourceHandleMakesTheClassLibraryLoadFromTheLibrary) {
  HINSTANCE program = AfxGetResourceHandle();
  AfxSetResourceHandle(Library());
  CString text;
  EXPECT_TRUE(text.LoadString(kResourceString));
  EXPECT_EQ(text, "ライブラリの文字列");
  CaptionDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.caption, "ライブラリの画面");
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kResourceMenu));
  EXPECT_EQ(menu.GetMenuItemCount(), 1);
  // What the library lacks still comes from the program, as a resource library's users expect.
  AddModuleResource(0, {RT_RCDATA, MAKEINTRESOURCEA(77), "x", 2});
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEA(77), RT_RCDATA), program);
  AfxSetResourceHandle(program);
  EXPECT_TRUE(text.LoadString(kResourceString));
  EXPECT_EQ(text, "プログラムの文字列");
  EXPECT_FALSE(text.LoadString(9999));
  EXPECT_EQ(text, "");
}

TEST(ResourceSwitching, ALibrarysExportsSeeItsOwnResourcesAndApplicationAndLeaveThemBehind) {
  ResourceLibraryView inside = ResourceLibraryLook();
  EXPECT_EQ(inside.resourceHandle, Library());
  EXPECT_EQ(inside.text, "ライブラリの文字列");
  ASSERT_NE(inside.application, nullptr);
  EXPECT_STREQ(inside.application->m_pszAppName, "ResourceLibrary");
  // Outside, the program's state is back: its resources, and no application of the library's.
  EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleA(nullptr));
  EXPECT_NE(AfxGetApp(), inside.application);
}

// A window of the program that loads its string and notes the resource module whenever it is
// sent kLoadMessage.
constexpr UINT kLoadMessage = WM_USER + 40;
class LoadingFrame : public CFrameWnd {
 public:
  std::string text;
  HINSTANCE resources = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kLoadMessage) {
      CString loaded;
      loaded.LoadString(kResourceString);
      text = static_cast<const char*>(loaded);
      resources = AfxGetResourceHandle();
      return 1;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// A library that sends the program's window a message (a module asking its host to lay out
// its frame again) does not lend it its resources: the window's handler loads the program's,
// and the library's state is current again afterwards. The reverse holds for a window the
// library made.
TEST(ResourceSwitching, AWindowHandlesItsMessagesWithTheResourcesOfTheModuleThatMadeIt) {
  LoadingFrame* program = new LoadingFrame;
  ASSERT_TRUE(program->Create(nullptr, "主画面"));
  // The library's state, as its exports enter it.
  AFX_MODULE_STATE libraryState(reinterpret_cast<const void*>(&ResourceLibraryLook));
  LoadingFrame* library = nullptr;
  {
    AFX_MANAGE_STATE(&libraryState);
    ASSERT_EQ(AfxGetResourceHandle(), Library());
    EXPECT_EQ(program->SendMessage(kLoadMessage), 1);
    EXPECT_EQ(program->text, "プログラムの文字列");
    EXPECT_EQ(program->resources, GetModuleHandleA(nullptr));
    EXPECT_EQ(AfxGetResourceHandle(), Library());
    library = new LoadingFrame;
    ASSERT_TRUE(library->Create(nullptr, "ライブラリの画面"));
  }
  EXPECT_EQ(library->SendMessage(kLoadMessage), 1);
  EXPECT_EQ(library->text, "ライブラリの文字列");
  EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleA(nullptr));
  {
    AFX_MANAGE_STATE(&libraryState);
    library->DestroyWindow();
  }
  program->DestroyWindow();
}

HWND shownDialog = 0;
WindowImage shownImage;

TEST(ResourceSwitching, TheLibrarysDialogShowsItsTemplateBitmapAndIcon) {
  CFrameWnd* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "主画面"));
  INT_PTR result = ResourceLibraryShowDialog(frame->m_hWnd, [](HWND dialog) {
    shownDialog = dialog;
    shownImage = SnapshotWindow(dialog, "resource_library_dialog");
    // A click on OK, as the button reports it (an owned modal dialog's own input is another
    // matter, tested with the dialogs).
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(dialog, IDOK)));
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(Caption(shownDialog), "");  // gone again
  ASSERT_FALSE(shownImage.empty());
  // The drawn calendar: its red band at (10 + 3 * 2, 10 + 3 * 2), a white page below.
  EXPECT_EQ(shownImage.At(10 + 3 * 4, 10 + 3 * 2 + 1), RGB(200, 30, 30));
  EXPECT_EQ(shownImage.At(10 + 3 * 2, 10 + 3 * 4 + 1), RGB(255, 255, 255));
  // The theme's information icon (blue) at (10, 70).
  RECT icon{10, 70, 42, 102};
  EXPECT_GT(shownImage.CountOther(icon, GetSysColor(COLOR_BTNFACE)), 200);
  frame->DestroyWindow();
}

}  // namespace
