// The class library's common dialogs: CFileDialog turns its "|" filter and defaults into the
// open and save questions and splits the chosen path, CColorDialog keeps the shared custom
// colours, and a CFontDialog subclass changes the font dialog from its own OnInitDialog and
// message map, on a template of the program's resources.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

TEST(CFileDialog, TheFilterAndDefaultsReachTheQuestionAndThePathIsSplit) {
  FileDialogRequest asked;
  // The chooser answers in place of a dialog on screen. It refers to this test's locals, so the
  // previous one must be put back before they go out of scope.
  FileDialogChooser previous = SetFileDialogChooser([&](const FileDialogRequest& request, FileDialogChoice* choice) {
    asked = request;
    choice->path = Cp932ToUtf8("/data/住所/年賀.tar.VR4");  // choosers see native paths
    // Counted from 0 here but from 1 in nFilterIndex, so choosing 1, the second filter, comes back
    // as 2.
    choice->filterIndex = 1;
    return true;
  });
  // The filter string alternates names and patterns between bars and ends at the double bar, so
  // its four pieces make two filters.
  CFileDialog dialog(TRUE, "VR4", "初期.VR4", OFN_FILEMUSTEXIST, "住所録(*.VR4)|*.VR4|すべて(*.*)|*.*||");
  dialog.m_ofn.Flags &= ~OFN_FILEMUSTEXIST;  // callers change the block before DoModal
  EXPECT_EQ(dialog.DoModal(), IDOK);
  SetFileDialogChooser(previous);
  EXPECT_FALSE(asked.save);
  ASSERT_EQ(asked.filters.size(), 2u);
  EXPECT_EQ(asked.filters[0].name, "住所録(*.VR4)");
  EXPECT_EQ(asked.filters[1].patterns, std::vector<std::string>{"*.*"});
  EXPECT_EQ(asked.fileName, Cp932ToUtf8("初期.VR4"));
  EXPECT_EQ(asked.defaultExtension, "VR4");
  // The UTF-8 path from the chooser comes back in code page 932, the encoding of the literals
  // compared here.
  EXPECT_EQ(dialog.GetPathName(), "/data/住所/年賀.tar.VR4");
  EXPECT_EQ(dialog.GetFileName(), "年賀.tar.VR4");
  // Only the last dot separates the extension: "年賀.tar.VR4" splits into "年賀.tar" and "VR4".
  EXPECT_EQ(dialog.GetFileExt(), "VR4");
  EXPECT_EQ(dialog.GetFileTitle(), "年賀.tar");
  EXPECT_EQ(dialog.m_ofn.nFilterIndex, 2u);
}

TEST(CFileDialog, SavingAsksTheSaveQuestionAndCancelGivesIdCancel) {
  bool save = false;
  FileDialogChooser previous = SetFileDialogChooser([&](const FileDialogRequest& request, FileDialogChoice*) {
    save = request.save;
    // Answering false means the user cancelled. The extended error then stays 0, which tells a
    // cancel from a failure to open.
    return false;
  });
  CFileDialog dialog(FALSE, nullptr, nullptr, OFN_OVERWRITEPROMPT, "CSV(*.csv)|*.csv");  // no closing "||"
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  SetFileDialogChooser(previous);
  EXPECT_TRUE(save);
  EXPECT_EQ(dialog.GetPathName(), "");
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST(CColorDialog, TheChosenColourComesBackAndCustomColoursAreSharedBetweenDialogs) {
  COLORREF initial = 0;
  ColorDialogChooser previous = SetColorDialogChooser([&](ColorDialogRequest& request, COLORREF* chosen) {
    initial = request.initial;
    // Written into the request's custom colours while the first dialog is open; the second dialog
    // must see it although it never opens.
    request.custom[3] = RGB(1, 2, 3);
    *chosen = RGB(200, 100, 50);
    return true;
  });
  CColorDialog dialog(RGB(10, 20, 30));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(initial, RGB(10, 20, 30));
  EXPECT_EQ(dialog.GetColor(), RGB(200, 100, 50));
  CColorDialog second;
  EXPECT_EQ(second.m_cc.lpCustColors[3], RGB(1, 2, 3));
  SetColorDialogChooser(previous);
}

constexpr int IDD_FONT = 169;

// The controls the font dialog fills and reads must carry its own ids, such as kFontFaceList; the
// plain labels use -1 because nothing looks them up.
const DialogTemplate kFontTemplate = {
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 230, 120, "ﾌｫﾝﾄ設定",
    {
        {-1, "Static", "フォント名(&F):", SS_LEFT, 7, 7, 90, 8},
        {kFontFaceList, "ComboBox", "", CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 7, 17, 90, 70},
        {-1, "Static", "スタイル(&Y):", SS_LEFT, 102, 7, 60, 8},
        {kFontStyleList, "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 102, 17, 60, 60},
        {kFontSizeList, "ComboBox", "", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 167, 17, 30, 60},
        {kFontStrikeOut, "Button", "取り消し線(&K)", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 92, 70, 10},
        {kFontUnderline, "Button", "下線(&U)", BS_AUTOCHECKBOX | WS_TABSTOP, 80, 92, 50, 10},
        {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 173, 84, 50, 14},
        {IDCANCEL, "Button", "ｷｬﾝｾﾙ", WS_TABSTOP, 173, 101, 50, 14},
    }};

// Makes the template findable by type and id. The entry refers to kFontTemplate by address, so the
// template has to last as long as the resources do.
const ModuleResources kFontResources({{RT_DIALOG, MAKEINTRESOURCEA(IDD_FONT), &kFontTemplate, sizeof kFontTemplate}});

std::vector<std::string> Faces(HWND dialog) {
  std::vector<std::string> faces;
  int count = int(SendDlgItemMessageA(dialog, kFontFaceList, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // CB_GETLBTEXT is given no buffer size, so this relies on each face name fitting LF_FACESIZE,
    // 32 bytes with its terminator.
    char face[LF_FACESIZE] = "";
    SendDlgItemMessageA(dialog, kFontFaceList, CB_GETLBTEXT, WPARAM(i), LPARAM(face));
    faces.push_back(face);
  }
  return faces;
}

// A font dialog that never offers the vertical-writing faces, as address printing's does.
class CFontDlg : public CFontDialog {
 public:
  using CFontDialog::CFontDialog;
  std::vector<std::string> facesShown;
  int selectionChanges = 0;

  // The base class runs first because it fills the face list; only then are there rows to remove.
  BOOL OnInitDialog() override {
    CFontDialog::OnInitDialog();
    // The index advances only past a row that stays. Deleting row 2 moves row 3 into its place, so
    // stepping on would skip it. The count is read afresh on each pass for the same reason.
    for (int i = 0; i < int(SendDlgItemMessage(kFontFaceList, CB_GETCOUNT));) {
      char face[LF_FACESIZE] = "";
      SendDlgItemMessage(kFontFaceList, CB_GETLBTEXT, WPARAM(i), LPARAM(face));
      if (face[0] == '@') SendDlgItemMessage(kFontFaceList, CB_DELETESTRING, WPARAM(i));
      else ++i;
    }
    // Posted, not sent, so OnShown runs from the message loop after initialisation has finished.
    PostMessage(WM_APP);
    return TRUE;
  }

 protected:
  void OnFaceChanged() { ++selectionChanges; }
  // Plays the user's part: records the faces left in the list, takes a snapshot, picks another
  // face and presses OK, which ends DoModal.
  LRESULT OnShown(WPARAM, LPARAM) {
    facesShown = Faces(m_hWnd);
    SnapshotWindow(m_hWnd, "font_dialog_from_template");
    // The user picks the gothic face from the list and presses OK.
    HWND list = ::GetDlgItem(m_hWnd, kFontFaceList);
    // The -1 starts the search at the first row. CB_SETCURSEL raises no notification by itself, so
    // CBN_SELCHANGE is sent by hand below; that one message gives selectionChanges its value of 1.
    LRESULT index = ::SendMessageA(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("ＭＳ ゴシック"));
    ::SendMessageA(list, CB_SETCURSEL, WPARAM(index), 0);
    ::SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(kFontFaceList, CBN_SELCHANGE), LPARAM(list));
    HWND ok = ::GetDlgItem(m_hWnd, IDOK);
    ClickWindow(ok, 10, 5);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFontDlg, CFontDialog)
  ON_CBN_SELCHANGE(kFontFaceList, OnFaceChanged)
  ON_MESSAGE(WM_APP, OnShown)
END_MESSAGE_MAP()

TEST(CFontDialog, ADerivedDialogFiltersTheFacesInItsOwnInitAndGetsTheChosenFont) {
  LOGFONTA initial{};
  std::strcpy(initial.lfFaceName, "ＭＳ 明朝");
  initial.lfHeight = -16;
  initial.lfWeight = FW_BOLD;
  // CF_INITTOLOGFONTSTRUCT starts the dialog from the font above. CF_ENABLETEMPLATE requires the
  // instance and template name, which are therefore set before DoModal.
  CFontDlg dialog(&initial, CF_SCREENFONTS | CF_PRINTERFONTS | CF_ENABLETEMPLATE | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS);
  dialog.m_cf.hInstance = AfxGetResourceHandle();
  dialog.m_cf.lpTemplateName = MAKEINTRESOURCEA(IDD_FONT);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_FALSE(dialog.facesShown.empty());
  for (const std::string& face : dialog.facesShown) EXPECT_NE(face[0], '@') << face;
  EXPECT_EQ(dialog.selectionChanges, 1);
  EXPECT_EQ(dialog.GetFaceName(), "ＭＳ ゴシック");
  // GetSize counts in tenths of a point. A height of -16 means 16 pixels, which at 96 dots per
  // inch is 16 * 72 / 96 = 12 points, hence 120.
  EXPECT_EQ(dialog.GetSize(), 120);
  // Only the face was changed, so the bold weight of the initial font carries through.
  EXPECT_TRUE(dialog.IsBold());
  // The object no longer refers to a window once the modal dialog has ended.
  EXPECT_EQ(dialog.m_hWnd, 0u);
}

TEST(CFontDialog, AMissingTemplateFailsAsTheFontDialogDoes) {
  CFontDialog dialog(nullptr, CF_SCREENFONTS | CF_ENABLETEMPLATE);
  dialog.m_cf.hInstance = AfxGetResourceHandle();
  // No template is registered under 170. DoModal then answers IDCANCEL just as for a cancel, and
  // only the extended error tells the two apart.
  dialog.m_cf.lpTemplateName = MAKEINTRESOURCEA(170);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(CommDlgExtendedError(), CDERR_FINDRESFAILURE);
}

}  // namespace
