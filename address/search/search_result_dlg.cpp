#include "address/search/search_result_dlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "address/data/locked_block.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"

namespace {

const DialogTemplate kTemplate = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    40, 40, 240, 170, "検索結果の表示",
    {
        {kResultCount, "Static", "", SS_LEFT, 8, 6, 160, 8},
        {kResultList, "ListBox", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 8, 18, 170, 144},
        {kResultClose, "Button", "終了(&X)", BS_PUSHBUTTON | WS_TABSTOP, 184, 18, 50, 14},
    },
    "ＭＳ Ｐゴシック", 9};

}  // namespace

CSearchResultDlg::CSearchResultDlg(CWnd* parent) : CDialog(&kTemplate, parent) {}

CSearchResultDlg::~CSearchResultDlg() {
  if (TheAddressBook().resultDialog == this) SetSearchResultDlg(nullptr);
  if (m_hWnd != 0) DestroyWindow();
}

BOOL CSearchResultDlg::Make(CWnd* parent) {
  m_pParentWnd = parent;
  HWND window = CreateDialogIndirectParamA(0, &kTemplate, parent != nullptr ? parent->m_hWnd : 0, AfxDialogProc, LPARAM(this));
  if (window == 0) return FALSE;
  m_rows.SubclassDlgItem(kResultList, this);
  return TRUE;
}

void CSearchResultDlg::TakeList(HGLOBAL list, int16_t count) {
  m_list = list;
  m_count = count;
}

bool CSearchResultDlg::FillList() {
  m_rows.ResetContent();
  if (m_list == 0 || m_count <= 0) return false;
  AddressBook& book = TheAddressBook();
  LockedBlock<const AddressRecord> records(book.records, size_t(book.recordCount));
  LockedBlock<const DisplayListEntry> rows(m_list, std::min<size_t>(size_t(m_count), GlobalSize(m_list) / sizeof(DisplayListEntry)));
  int shown = 0;
  m_rows.SetRedraw(FALSE);
  for (const DisplayListEntry& row : rows) {
    if (row.recordIndex < 0 || size_t(row.recordIndex) >= records.size()) continue;
    const AddressRecord& record = records[size_t(row.recordIndex)];
    m_rows.AddString(std::string(record.name, strnlen(record.name, sizeof record.name)).c_str());
    ++shown;
  }
  m_rows.SetRedraw(TRUE);
  char text[64];
  std::snprintf(text, sizeof text, "%d件", shown);
  SetDlgItemText(kResultCount, text);
  return shown > 0;
}

void CSearchResultDlg::Finish() {
  if (m_list != 0) GlobalFree(m_list);
  m_list = 0;
  m_count = 0;
  SetWorkingResultList(0, -1);
  if (m_hWnd != 0) {
    m_rows.ResetContent();
    ShowWindow(SW_HIDE);
  }
}

void CSearchResultDlg::Release() {
  m_list = 0;
  m_count = 0;
  if (m_hWnd != 0) {
    m_rows.ResetContent();
    ShowWindow(SW_HIDE);
  }
}

HGLOBAL CSearchResultDlg::ResultRows(int16_t* count) const {
  *count = m_list != 0 ? m_count : 0;
  return m_list;
}

BOOL CSearchResultDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kResultClose) {
    Finish();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}
