// A library with resources of its own, for the tests that load resources by id while another
// module's are current: a string table, a drawn bitmap, a dialog template, an icon of the
// installed icon theme, a menu and an accelerator table, under the same ids as the test
// program's. Its exports enter the library's module state as every library's exports do.
#include "platform/afx/afx.h"
#include "platform/afx/tests/resource_library/resource_library.h"

extern const unsigned char kInformationIcon[];
extern const unsigned int kInformationIcon_size;

namespace {

constexpr int IDC_TEXT = 1001;

const DialogTemplate kDialog = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 200, 96, "ライブラリの画面",
    {
        {IDC_TEXT, "Static", "ライブラリのテンプレートです。", SS_LEFT, 60, 10, 130, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 143, 75, 50, 14},
    }};

// A calendar page: a red band with two rings over a white page ruled in grey.
const BitmapArt kCalendar = {
    {{'.', RGB(212, 208, 200)}, {'r', RGB(200, 30, 30)}, {'w', RGB(255, 255, 255)},
     {'g', RGB(150, 150, 150)}, {'k', RGB(0, 0, 0)}},
    {
        "................",
        "...k........k...",
        ".rrkrrrrrrrrkrr.",
        ".rrrrrrrrrrrrrr.",
        ".wwwwwwwwwwwwww.",
        ".wgwgwgwgwgwgww.",
        ".wwwwwwwwwwwwww.",
        ".wgwgwgwgwgwgww.",
        ".wwwwwwwwwwwwww.",
        ".wgwgwgwgwgwrww.",
        ".wwwwwwwwwwwwww.",
        ".wgwgwgwgwgwgww.",
        ".wwwwwwwwwwwwww.",
        ".kkkkkkkkkkkkkk.",
        "................",
        "................",
    },
    3};

const MenuTemplate kMenu = {{
    {MF_POPUP, 0, "ライブラリ(&L)", {{MF_STRING, 40001, "開く(&O)"}, {MF_SEPARATOR, 0, nullptr}, {MF_STRING, 40002, "閉じる(&C)"}}},
}};

const ACCEL kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'O', 40001},
    {FVIRTKEY, VK_F1 + 3, 40002},
};

const ModuleResources kResources(
    {
        {RT_DIALOG, MAKEINTRESOURCEA(kResourceDialog), &kDialog, sizeof kDialog},
        DrawnBitmap(MAKEINTRESOURCEA(kResourceBitmap), kCalendar),
        {RT_GROUP_ICON, MAKEINTRESOURCEA(kResourceIcon), kInformationIcon, kInformationIcon_size},
        {RT_MENU, MAKEINTRESOURCEA(kResourceMenu), &kMenu, sizeof kMenu},
        {RT_ACCELERATOR, MAKEINTRESOURCEA(kResourceAccelerators), kAccelerators, sizeof kAccelerators},
    },
    {
        {kResourceString, "ライブラリの文字列"},
    });

class CResourceLibraryApp : public CWinApp {
 public:
  CResourceLibraryApp() : CWinApp("ResourceLibrary") {}
};

CResourceLibraryApp theApp;

// The library's dialog: its template, with the library's bitmap and icon drawn beside the text.
class CLibraryDialog : public CDialog {
 public:
  CLibraryDialog(CWnd* parent, void (*whileShown)(HWND)) : CDialog(kResourceDialog, parent), whileShown_(whileShown) {}

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    bitmap_.LoadBitmap(kResourceBitmap);
    icon_ = AfxGetApp()->LoadIcon(kResourceIcon);
    PostMessage(WM_APP);
    return TRUE;
  }

 protected:
  void OnPaint() {
    CPaintDC dc(this);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&bitmap_);
    dc.BitBlt(10, 10, 48, 48, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    dc.DrawIcon(10, 70, icon_);
  }
  LRESULT OnShown(WPARAM, LPARAM) {
    if (whileShown_ != nullptr) whileShown_(m_hWnd);
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  void (*whileShown_)(HWND);
  CBitmap bitmap_;
  HICON icon_ = 0;
};

BEGIN_MESSAGE_MAP(CLibraryDialog, CDialog)
  ON_WM_PAINT()
  ON_MESSAGE(WM_APP, OnShown)
END_MESSAGE_MAP()

}  // namespace

ResourceLibraryView ResourceLibraryLook() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  ResourceLibraryView view;
  view.resourceHandle = AfxGetResourceHandle();
  view.instanceHandle = AfxGetInstanceHandle();
  view.application = AfxGetApp();
  CString text;
  text.LoadString(kResourceString);
  view.text = text.str();
  return view;
}

INT_PTR ResourceLibraryShowDialog(HWND owner, void (*whileShown)(HWND dialog)) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CLibraryDialog dialog(CWnd::FromHandle(owner), whileShown);
  return dialog.DoModal();
}
