// CMemoEditView: the rich-text editor of a text memo. It keeps a copy of the shown memo's head,
// streams the memo's text in and out of its record as RTF, imports and exports text files,
// opens web addresses on Ctrl+double click and lets a memo be edited only after its owner
// (the memo view, through message 0xDF) allowed it.
#pragma once

#include <string>
#include <string_view>

#include "memo/records/memo_record.h"
#include "platform/afx/rich_edit_view.h"

// Private messages to the parent (below WM_USER): may the shown memo be edited? wParam is the
// editor's window; a non-zero answer makes the text editable, 0 keeps it read-only. The parent
// normally answers with the editor's CheckServerEdit().
inline constexpr UINT kMemoQueryEdit = 0xDF;
// Commands (WM_COMMAND, low word) to the parent: the ruler should follow the caret, Escape was
// pressed, a refused server save reverted the text (show the memo again).
inline constexpr WORD kMemoEditorChanged = 115;
inline constexpr WORD kMemoEditorEscape = 119;
inline constexpr WORD kMemoEditorReverted = 121;

// The editor's context menu ("EDIT_POPUP") and its editing commands, which are also the memo
// window's Edit menu commands.
inline constexpr UINT kMemoEditPopupMenu = 170;
inline constexpr UINT kMemoEditUndoCommand = 32814;
inline constexpr UINT kMemoEditCutCommand = 32815;
inline constexpr UINT kMemoEditCopyCommand = 32816;
inline constexpr UINT kMemoEditPasteCommand = 32817;
inline constexpr UINT kMemoEditClearCommand = 32820;
inline constexpr UINT kMemoEditSelectAllCommand = 33137;

// The data library stores records of at most this many bytes: a memo's head and its RTF.
inline constexpr size_t kLargestMemoRecord = 0xFFFF;
// Lengths of the editor are twips; the memo pad's millimetres convert at 56.8 twips each.
inline constexpr double kMemoTwipsPerMillimetre = 56.8;
// The editor's default face and size (twips).
inline constexpr const char* kMemoDefaultFace = "ＭＳ Ｐゴシック";
inline constexpr LONG kMemoDefaultHeight = 200;

// Formats of ImportFile and ExportFile.
inline constexpr int kMemoFileText = 1;
inline constexpr int kMemoFileRtf = 2;

class CMemoEditView : public CRichEditView {
  DECLARE_DYNAMIC(CMemoEditView)

 public:
  CMemoEditView();

  // Creates the editor as a hidden child of 50 x 50 (border, both scroll bars, multi-line), as
  // the find and replace commands use it.
  BOOL CreateHidden(CWnd* parent, UINT id);

  // Shows the stored memo (read whole): its head copied, its text as RTF (or plain text when
  // its form byte says so), read-only until the next edit check passes, not modified. FALSE,
  // after a box, when it cannot be read: the editor stays as it was. A memo whose RTF is
  // damaged is shown empty and can be neither edited nor stored, so that it stays stored.
  BOOL LoadFromRecord(const RecKey& key);
  // Stores the shown text when it was modified: the RTF under the stored head (its links and
  // stamps as the store has them), form byte and device mark cleared. Unmodified, a head the
  // owner changed through SetHead is rewritten head-only (the text stays); else nothing is
  // written and the result is 1. Otherwise the rewrite's result; 0 when the text is too long
  // for a record or the memo cannot be stored. Whenever the result is not 1 the text stays
  // modified and the selection stays, so that nothing typed is lost.
  int SaveToRecord();

  // The head of the shown memo (a second key word 0: none), and the owner's changed copy of
  // it (the chain links and stamps of the store are kept at the next save).
  const MemoRecord& head() const { return head_; }
  void SetHead(const MemoRecord& head);
  // Whether the shown memo's stored text cannot be shown here (damaged RTF, a picture): it is
  // then neither editable nor stored.
  BOOL KeepsStoredText() const { return keepStored_; }

  // Replaces the whole text by a file's (kMemoFileRtf: RTF, else plain code page 932 text)
  // and marks it modified. The file is foreign input: FALSE after a box, with the text as it
  // was, when it cannot be read, its RTF is damaged, or the memo would not fit in a record.
  // Embedded objects and pictures of an RTF file are left out.
  BOOL ImportFile(const std::string& path, int format);
  // Writes the whole text to a file as RTF or plain text, replaced whole or not at all; FALSE
  // after a box when it cannot be written. The modified state stays: exported is not stored.
  BOOL ExportFile(const std::string& path, int format);

  // The edit check: whether the shown memo may be edited now (a server memo is locked first,
  // a group confirmed by the main frame). Sets the read-only state to match.
  BOOL CheckServerEdit();
  // The next click checks again (the memo view sets it after showing another memo).
  void SetCheckPending(BOOL pending = TRUE) { checkPending_ = pending; }
  BOOL HoldsServerLock() const { return lockHeld_; }
  // Releases the server lock held on the shown memo, if any.
  void ReleaseServerLock();
  // In dialog mode (the new memo dialog) the text is always editable and not stored on losing
  // the focus.
  void SetDialogMode(BOOL on) { dialogMode_ = on; }

  // The web address (http, https, mailto) around the selection, selected and handed to the
  // desktop's opener; FALSE when there is none there. Ctrl+double click runs it.
  BOOL OpenWebAddressAtSelection();

  // Back to the default format: page setup, "ＭＳ Ｐゴシック" 10 points, left aligned, no indents
  // or tabs, link detection, caret at 0, no undo, not modified.
  void ResetFormat();
  // The paper and margins of the memo settings (millimetres) in twips, and the word wrap of
  // the settings.
  void ApplyPageSetup();

  // Format operations of the format bar and menus.
  void SetFontFace(LPCSTR face, BYTE charSet, BYTE pitchAndFamily);
  void SetFontSize(int points);
  void ToggleCharEffect(UINT command);  // 33105 bold, 33106 italic, 33107 underline
  void SetParaAlign(UINT command);      // 32997 left, 32998 centre, 32999 right
  void SetTextColor(COLORREF color) { OnColorPick(color); }
  // Finds `text` forward from the selection's end, case-sensitive; selects and shows it.
  BOOL FindNext(LPCSTR text);

  // Whether an editing command (kMemoEdit...Command) may run now: copy, cut and delete need a
  // selection, select all a text; a read-only text or a division root allows no undo, cut,
  // paste or delete; undo follows the control's undo, paste a text on the clipboard.
  BOOL EditCommandEnabled(UINT command) const;
  // Runs the editing command when it may run (a change marks the text modified); FALSE when
  // it may not.
  BOOL RunEditCommand(UINT command);
  // The context menu at a screen point ((-1, -1): from the keyboard, at the editor's corner);
  // the chosen command runs here.
  void ShowContextMenu(POINT screen);

  // The screen's logical pixels per inch.
  static void GetScreenDpi(int* x, int* y);

  // The main program's frame, asked to confirm groups and told of the focus; by default the
  // window above the thread's main window.
  void SetFrameWindow(HWND frame) { frame_ = frame; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnCreated();
  void OnLeftButtonDown();
  void OnLostFocus();
  HWND Frame() const;
  // Lays the first-line and left indents of the RTF just read over the control's paragraphs.
  void ApplyRtfIndents(std::string_view rtf);
  void NotifyParent(WORD command);
  // Replaces the text by `data` (SF_RTF or SF_TEXT); the stream's error, 0 when it was read.
  DWORD StreamIn(std::string_view data, WPARAM format);
  std::string StreamOut(WPARAM format);
  // Whether a memo of this much RTF fits in a record; a box when not.
  bool FitsInRecord(size_t rtfBytes);
  void ShowBox(const char* text, UINT icon = MB_ICONEXCLAMATION);

  MemoRecord head_;
  BOOL headChanged_ = FALSE;
  BOOL keepStored_ = FALSE;
  BOOL checkPending_ = FALSE;
  BOOL lockHeld_ = FALSE;
  BOOL dialogMode_ = FALSE;
  HWND frame_ = 0;
};
