// The frame's command table: which commands it carries out itself, which it sends or posts to
// the view, and its answers to the host's update queries.
#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/frame/printing_library.h"
#include "platform/afx/cmdui.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/ui.h"
#include "util/module_messages.h"

// ON_COMMAND handlers take no argument, while range handlers receive the command id. That is why a
// single id is often written as a range with equal ends: OnPostToView, OnSendToView and
// OnViewCommand serve many ids and must know which one came. The first matching entry wins, so a
// new range must not cover an id listed below it. The tab runs also take in ids that are no tabs:
// 32855 to 32867 includes 32856, 32860 and 32861, which go to the view as well.
BEGIN_MESSAGE_MAP(CMainWnd, CFrameWnd)
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_SETFOCUS()
  ON_WM_KEYDOWN()
  ON_WM_LBUTTONDOWN()
  ON_MESSAGE(WM_MODULE_SHOWRECORD, OnShowRecordRequest)
  ON_MESSAGE(WM_MODULE_EDITLINK, OnEditLinkRequest)
  ON_MESSAGE(WM_MODULE_FINDBYNAME, OnFindByNameRequest)
  ON_MESSAGE(WM_MODULE_GETLINKSOURCE, OnGetLinkSourceRequest)
  ON_MESSAGE(WM_MODULE_SELECTRECORD, OnSelectRecordRequest)
  ON_MESSAGE(WM_MODULE_RECORDCHANGED, OnRecordChangedRequest)
  ON_MESSAGE(WM_MODULE_GETSENDDATA, OnGetSendDataRequest)
  ON_MESSAGE(WM_MODULE_LAYOUT, OnLayoutRequest)
  ON_MESSAGE(WM_ADRS_GETSENDER, OnGetSenderRequest)
  ON_MESSAGE(WM_ADRS_IMAGE_RECORDCHANGED, OnImageRecordChangedRequest)
  ON_MESSAGE(WM_ADRS_SHOWIMAGE, OnShowImageRequest)
  ON_COMMAND_RANGE(kFileNewCommand, kFileOpenCommand, OnFileNewOpenCommand)
  ON_COMMAND(kImportCommand, OnFileImport)
  ON_COMMAND_RANGE(kFirstFunctionCommand, kFirstFunctionCommand + 1, OnViewCommand)
  ON_COMMAND_RANGE(kFirstViewCommand, kLastViewCommand, OnViewCommand)
  ON_COMMAND_RANGE(kSplitViewCommand, kSplitViewCommand, OnViewCommand)
  ON_COMMAND(kPaperCommand, OnPaperSettings)
  ON_COMMAND(kPrinterCommand, OnPrinterSettings)
  ON_COMMAND(kPrintCommand, OnPrint)
  ON_COMMAND(kFrameworkPrintCommand, OnPrint)
  // The desk-mail command is the address book's to swallow.
  ON_COMMAND(kDeskMailCommand, OnSwallowed)
  ON_COMMAND(kNewAddressCommand, OnNewEntry)
  ON_COMMAND(kChangeAddressCommand, OnChangeEntry)
  ON_COMMAND(kDisplayOptionsCommand, OnDisplayOptions)
  ON_COMMAND(kItemNamesCommand, OnItemNames)
  ON_COMMAND(kSenderCommand, OnSender)
  ON_COMMAND_RANGE(kUndoCommand, kPasteCommand, OnPostUnlessLinkPane)
  ON_COMMAND_RANGE(kToggleMarkCommand, kToggleMarkCommand, OnPostUnlessLinkPane)
  ON_COMMAND_RANGE(kSecondMailCommand, kDialCommand, OnPostUnlessLinkPane)
  ON_COMMAND_RANGE(kFirstMapCommand, kLastMapCommand, OnPostUnlessLinkPane)
  ON_COMMAND_RANGE(kReplaceCommand, kReplaceCommand, OnPostToView)
  ON_COMMAND_RANGE(kDeleteCommand, kDeleteCommand, OnPostToView)
  ON_COMMAND_RANGE(kFindCommand, kFindCommand, OnPostToView)
  ON_COMMAND_RANGE(kSecretCommand, kSecretCommand, OnPostToView)
  ON_COMMAND_RANGE(kListEditCommand, kListEditCommand, OnPostToView)
  ON_COMMAND_RANGE(kPreviousRowCommand, kLastRowCommand, OnPostToView)
  ON_COMMAND_RANGE(kClearMarksCommand, kClearMarksCommand, OnPostToView)
  ON_COMMAND(kAddressImageCommand, OnOpenImageWindow)
  ON_COMMAND(kPostcardCommand, OnPostcardPrint)
  ON_COMMAND_RANGE(kFirstLinkKindCommand, kLastNewLinkCommand, OnPostToView)
  ON_COMMAND_RANGE(kMailCommand, kMailCommand, OnPostToView)
  ON_COMMAND_RANGE(kFirstViewStateCommand, kFirstViewStateCommand + 1, OnPostToView)
  ON_COMMAND_RANGE(kDeskMemoCommand, kDeskMemoCommand, OnSendToView)
  ON_COMMAND_RANGE(kCompanyDataCommand, kPersonalDataCommand, OnSendToView)
  ON_COMMAND_RANGE(kGroupDataCommand, kGroupDataCommand, OnSendToView)
  ON_COMMAND_RANGE(kShopDataCommand, kShopDataCommand, OnSendToView)
  ON_COMMAND_RANGE(kClearExtractCommand, kClearExtractCommand, OnSendToView)
  ON_COMMAND_RANGE(kFirstTabRunStart, kFirstTabRunEnd, OnSendToView)
  ON_COMMAND_RANGE(kSecondTabRunStart, kSecondTabRunEnd, OnSendToView)
  ON_COMMAND_RANGE(kDetailListCommand, kDetailListCommand, OnSendToView)
  ON_COMMAND_RANGE(kPictureCommand, kPictureCommand, OnSendToView)
  ON_COMMAND_RANGE(kCardCommand, kLabelCommand, OnSendToView)
  ON_UPDATE_COMMAND_UI(kPaperCommand, OnUpdatePrinting)
  ON_UPDATE_COMMAND_UI(kPrintCommand, OnUpdatePrinting)
  ON_UPDATE_COMMAND_UI(kAddressImageCommand, OnUpdatePrinting)
  ON_UPDATE_COMMAND_UI(kUndoCommand, OnUpdateUndo)
  ON_UPDATE_COMMAND_UI(kCutCommand, OnUpdateUnlessLinkPane)
  ON_UPDATE_COMMAND_UI(kCopyCommand, OnUpdateUnlessLinkPane)
  ON_UPDATE_COMMAND_UI(kToggleMarkCommand, OnUpdateUnlessLinkPane)
  ON_UPDATE_COMMAND_UI(kPasteCommand, OnUpdatePaste)
  ON_UPDATE_COMMAND_UI(kDeskMemoCommand, OnUpdateDeskMemo)
  ON_UPDATE_COMMAND_UI(kReplaceCommand, OnUpdateReplace)
  ON_UPDATE_COMMAND_UI(kJumpCommand, OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kMailCommand, OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kHostNewEntryCommand, OnUpdateAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(kDeleteCommand, OnUpdateViewRule)
  ON_UPDATE_COMMAND_UI(kChangeAddressCommand, OnUpdateViewRule)
  ON_UPDATE_COMMAND_UI(kListEditCommand, OnUpdateViewRule)
  ON_UPDATE_COMMAND_UI_RANGE(kFirstTabRunStart, kFirstTabRunEnd, OnUpdateViewRule)
  ON_UPDATE_COMMAND_UI_RANGE(kSecondTabRunStart, kSecondTabRunEnd, OnUpdateViewRule)
  ON_UPDATE_COMMAND_UI(kDetailListCommand, OnUpdateViewRule)
  ON_UPDATE_COMMAND_UI(kPictureCommand, OnUpdateViewRule)
  ON_UPDATE_COMMAND_UI_RANGE(kCardCommand, kLabelCommand, OnUpdateViewRule)
  ON_UPDATE_COMMAND_UI_RANGE(kFirstLinkKindCommand, kLinkJumpCommand, OnUpdateViewRule)
  ON_UPDATE_COMMAND_UI(kClearExtractCommand, OnUpdateViewRule)
  ON_UPDATE_COMMAND_UI_RANGE(kFirstMapCommand, kLastMapCommand, OnUpdateViewRule)
END_MESSAGE_MAP()

void CMainWnd::OnPaperSettings() { ThePrintingLibrary().FormSet(m_hWnd); }
void CMainWnd::OnPrinterSettings() { ThePrintingLibrary().ImageShow(1); }
// Serves both kPrintCommand and kFrameworkPrintCommand, so the two ids print alike.
void CMainWnd::OnPrint() { ThePrintingLibrary().Print(m_hWnd); }
void CMainWnd::OnPostcardPrint() { ThePrintingLibrary().PostPrint(m_hWnd); }

// SendMessage returns only after the view has handled the command, so its effects are in place
// when this handler ends. Without a view the command is dropped.
void CMainWnd::OnSendToView(UINT command) {
  if (m_view != nullptr) m_view->SendMessage(WM_COMMAND, command, 0);
}

// The command is only queued: this handler returns before the view acts on it, so nothing after
// the call may count on its result.
void CMainWnd::OnPostToView(UINT command) {
  // Only these two ids clear the kept parameter, and they do so even when there is no view.
  // Commands that come through OnPostUnlessLinkPane leave it as it was.
  if (command == kFindCommand || command == kDeleteCommand) m_lastCommandParam = 0;
  if (m_view != nullptr) m_view->PostMessage(WM_COMMAND, command, 0);
}

// While the link pane has the focus the command is dropped, not redirected to the pane.
void CMainWnd::OnPostUnlessLinkPane(UINT command) {
  if (!LinkPaneFocused()) OnPostToView(command);
}

// The null test must come first, since the view itself answers whether printing is available.
void CMainWnd::OnUpdatePrinting(CCmdUI* ui) { ui->Enable(m_view != nullptr && m_view->PrintingAvailable()); }

// The link pane is tested first and ends the query, because OnPostUnlessLinkPane would drop an
// undo there whatever the view's rule says.
void CMainWnd::OnUpdateUndo(CCmdUI* ui) {
  if (LinkPaneFocused()) {
    ui->Enable(FALSE);
    return;
  }
  OnUpdateViewRule(ui);
}

// Keeps the menu in step with OnPostUnlessLinkPane, which ignores these commands in the link pane.
void CMainWnd::OnUpdateUnlessLinkPane(CCmdUI* ui) { ui->Enable(!LinkPaneFocused()); }

void CMainWnd::OnUpdatePaste(CCmdUI* ui) {
  BOOL offered = FALSE;
  // The :: picks the Windows function rather than the window class's member of the same name.
  // Opening fails while another program holds the clipboard; paste is then disabled until the next
  // query. The clipboard is closed only after a successful open.
  if (!LinkPaneFocused() && ::OpenClipboard(m_hWnd)) {
    // Only this one format counts: a clipboard that holds nothing but other formats leaves paste
    // disabled.
    offered = IsClipboardFormatAvailable(m_clipboardFormat);
    CloseClipboard();
  }
  ui->Enable(offered);
}

// Exactly one entry must be selected; none or several disable the command. The entries are not
// counted while the link pane has the focus.
void CMainWnd::OnUpdateDeskMemo(CCmdUI* ui) { ui->Enable(!LinkPaneFocused() && CountSelectedEntries() == 1); }

// Depends only on the display list having rows, not on the focus or the view.
void CMainWnd::OnUpdateReplace(CCmdUI* ui) { ui->Enable(GetDisplayCount() > 0); }

void CMainWnd::OnUpdateAlwaysEnabled(CCmdUI* ui) { ui->Enable(TRUE); }

// The view gets the same ui object, so its own handler for m_nID sets the state directly. One
// handler can therefore serve whole ranges, and a new rule is added in the view, not here.
void CMainWnd::OnUpdateViewRule(CCmdUI* ui) {
  // A command the view has no rule for yet stays disabled.
  if (m_view == nullptr || !m_view->OnCmdMsg(ui->m_nID, CN_UPDATE_COMMAND_UI, ui)) ui->Enable(FALSE);
}
