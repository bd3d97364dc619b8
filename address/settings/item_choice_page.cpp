#include "address/settings/item_choice_page.h"

#include <iterator>
#include <utility>

#include "address/settings/display_options_ids.h"
#include "platform/base/locked_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr DWORD kChoiceList = LBS_NOTIFY | LBS_MULTIPLESEL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

const DialogTemplate kDetailTemplate = {
    kPage, 0, 0, 236, 158, "",
    {
        {20235, "Button", "区分", BS_GROUPBOX, 6, 2, 224, 26},
        {kDetailHomeRadio, "Button", "自宅(&P)", kRadio | WS_GROUP | WS_TABSTOP, 14, 13, 60, 10},
        {kDetailWorkRadio, "Button", "勤務先(&C)", kRadio, 80, 13, 60, 10},
        {20236, "Static", "明細(&M)：", SS_LEFT | WS_GROUP, 6, 34, 60, 8},
        {kDetailList, "ListBox", "", kChoiceList, 6, 44, 150, 110},
    },
    "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};

const DialogTemplate kInputTemplate = {
    kPage, 0, 0, 236, 158, "",
    {
        {20224, "Button", "区分", BS_GROUPBOX, 6, 2, 224, 26},
        {kInputPersonRadio, "Button", "個人(&P)", kRadio | WS_GROUP | WS_TABSTOP, 14, 13, 44, 10},
        {kInputCompanyRadio, "Button", "会社(&U)", kRadio, 62, 13, 44, 10},
        {kInputGroupRadio, "Button", "ｸﾞﾙｰﾌﾟ(&G)", kRadio, 110, 13, 52, 10},
        {kInputShopRadio, "Button", "社名・店名(&I)", kRadio, 164, 13, 62, 10},
        {20238, "Static", "入力対象(&T)：", SS_LEFT | WS_GROUP, 6, 34, 80, 8},
        {kInputList, "ListBox", "", kChoiceList, 6, 44, 150, 110},
    },
    "ＭＳ Ｐゴシック", 9, WS_EX_CONTROLPARENT};

PrefsTable DetailTable(const DataPrefs& prefs, int slot) { return {prefs.firstItemCounts[slot], prefs.firstItems[slot]}; }
PrefsTable InputTable(const DataPrefs& prefs, int kind) { return {prefs.secondItemCounts[kind], prefs.secondItems[kind]}; }

}  // namespace

CItemChoicePage::CItemChoicePage(const DialogTemplate* page, int list) : CDisplayOptionsPage(page), m_list(list) {}

BOOL CItemChoicePage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_shown = 0;
  if (!m_states.empty()) ::CheckRadioButton(m_hWnd, m_states.front().radio, m_states.back().radio, m_states[0].radio);
  Refresh();
  return TRUE;
}

void CItemChoicePage::Refresh() {
  if (m_states.empty()) return;
  const State& state = m_states[size_t(m_shown)];
  HWND list = ::GetDlgItem(m_hWnd, m_list);
  ::ShowWindow(list, SW_HIDE);
  ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (size_t i = 0; i < state.catalog.size(); ++i) {
    ::SendMessageA(list, LB_ADDSTRING, 0, LPARAM(state.catalog[i].name));
    if (state.flags[i]) ::SendMessageA(list, LB_SETSEL, TRUE, LPARAM(i));
  }
  ::SendMessageA(list, LB_SETTOPINDEX, 0, 0);
  ::ShowWindow(list, SW_SHOW);
}

void CItemChoicePage::KeepSelection() {
  if (m_hWnd == 0 || m_states.empty()) return;
  State& state = m_states[size_t(m_shown)];
  HWND list = ::GetDlgItem(m_hWnd, m_list);
  for (size_t i = 0; i < state.flags.size(); ++i)
    state.flags[i] = ::SendMessageA(list, LB_GETSEL, WPARAM(i), 0) > 0;
}

ItemFlags CItemChoicePage::Flags(int state) {
  KeepSelection();
  return state >= 0 && size_t(state) < m_states.size() ? m_states[size_t(state)].flags : ItemFlags{};
}

BOOL CItemChoicePage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    for (size_t i = 0; i < m_states.size(); ++i) {
      if (m_states[i].radio != LOWORD(wParam)) continue;
      if (::IsDlgButtonChecked(m_hWnd, m_states[i].radio) != BST_CHECKED) return TRUE;
      ::CheckRadioButton(m_hWnd, m_states.front().radio, m_states.back().radio, m_states[i].radio);
      KeepSelection();
      m_shown = int(i);
      Refresh();
      return TRUE;
    }
  }
  return CDisplayOptionsPage::OnCommand(wParam, lParam);
}

CDetailItemsPage::CDetailItemsPage() : CItemChoicePage(&kDetailTemplate, kDetailList) {
  const DataPrefs* prefs = CurrentDataPrefs();
  for (int slot = 0; slot < 2; ++slot) {
    State state{slot == 0 ? kDetailHomeRadio : kDetailWorkRadio, DetailCatalog(), {}};
    state.flags = prefs != nullptr ? FlagsFromTable(state.catalog, DetailTable(*prefs, slot))
                                   : ItemFlags(state.catalog.size(), 0);
    m_states.push_back(std::move(state));
  }
}

void CDetailItemsPage::Apply(DataPrefs& prefs) {
  KeepSelection();
  for (int slot = 0; slot < 2; ++slot) {
    const PrefsTable table = StoreItemTable(DetailTable(prefs, slot), m_states[size_t(slot)].catalog,
                                            m_states[size_t(slot)].flags);
    prefs.firstItemCounts[slot] = table.count;
    prefs.firstItems[slot] = table.block;
  }
  const PrefsTable shop = ReplaceTable(DetailTable(prefs, 3), kShopDetailItems, std::size(kShopDetailItems),
                                       sizeof kShopDetailItems[0]);
  prefs.firstItemCounts[3] = shop.count;
  prefs.firstItems[3] = shop.block;
}

CInputItemsPage::CInputItemsPage() : CItemChoicePage(&kInputTemplate, kInputList) {
  const DataPrefs* prefs = CurrentDataPrefs();
  const int radios[kKindCount] = {kInputPersonRadio, kInputCompanyRadio, kInputGroupRadio, kInputShopRadio};
  for (int kind = 0; kind < kKindCount; ++kind) {
    State state{radios[kind], InputCatalog(kind), {}};
    state.flags = prefs != nullptr ? FlagsFromTable(state.catalog, InputTable(*prefs, kind))
                                   : ItemFlags(state.catalog.size(), 0);
    m_states.push_back(std::move(state));
  }
}

void CInputItemsPage::Apply(DataPrefs& prefs) {
  KeepSelection();
  for (int kind = 0; kind < kKindCount; ++kind) {
    const PrefsTable table =
        StoreItemTable(InputTable(prefs, kind), m_states[size_t(kind)].catalog, m_states[size_t(kind)].flags);
    prefs.secondItemCounts[kind] = table.count;
    prefs.secondItems[kind] = table.block;
  }
}
