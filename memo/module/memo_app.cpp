/*
 * Starts the libraries the memo module needs, then lets the base class finish, and hands out the
 * frame object.
 */
#include "memo/module/memo_app.h"

#include "memo/frame/main_wnd.h"
#include "memo/view/rich_text_format.h"
#include "platform/afx/ole_dispatch_driver.h"
#include "platform/afx/rich_edit_ctrl.h"
#include "platform/ui/ui.h"

namespace {

constexpr char kHelpFileName[] = "vornap.chm";
constexpr char kOleFailure[] =
    "OLE の初期化に失敗しました。OLE ﾗｲﾌﾞﾗﾘが正しいﾊﾞｰｼﾞｮﾝのものか確認してください";

}  // namespace

CMemoModuleApp::CMemoModuleApp() : CModuleApp(kHelpFileName) {}

BOOL CMemoModuleApp::InitInstance() {
  if (!AfxOleInit()) {
    ::MessageBoxA(0, kOleFailure, "ERROR", MB_OK);
    // Leaves before the rich-edit start and the base class's InitInstance.
    return FALSE;
  }
  AfxEnableControlContainer();
  AfxInitRichEdit();
  RichTextClipboardFormat();
  return CModuleApp::InitInstance();
}

// The cast is unchecked: m_pMainWnd must hold a CMainWnd or null.
CMainWnd* CMemoModuleApp::Frame() const { return static_cast<CMainWnd*>(m_pMainWnd); }
