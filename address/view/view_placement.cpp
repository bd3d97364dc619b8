// The view's layout: the settings it follows, its children placed from its size, and the
// split bars that move the panes' borders.
#include "address/view/adrs_view.h"

#include <algorithm>

#include "address/card/adrs_card_pane.h"
#include "address/detail/adrs_detail_pane.h"
#include "address/frame/address_commands.h"
#include "address/link/adrs_link_pane.h"
#include "address/picture/adrs_picture_pane.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/column_size_bar.h"
#include "address/view/address_image_frame.h"
#include "address/view/caption_bar.h"
#include "address/view/move_child.h"
#include "data/store/record_bookkeeping.h"
#include "util/records/prefs_tables.h"

ViewSettings CAdrsView::Settings() const {
  ViewSettings s;
  s.splitMode = m_splitMode;
  s.printing = m_printingAvailable != 0;
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return s;
  bool editMode = prefs->addressEditMode != 0;
  s.tablePercent = prefs->addressPanes[editMode ? 2 : 0];
  s.detailPercent = prefs->addressPanes[editMode ? 3 : 1];
  s.detailList = prefs->addressEntry[0] != 0;
  s.picture = prefs->addressEntry[1] != 0;
  s.cardOrLabel = prefs->word2806;
  return s;
}

void CAdrsView::OnSize(UINT, int cx, int cy) {
  Default();
  m_clientWidth = cx;
  m_clientHeight = cy;
  m_layout = LayOutView(cx, cy, Measure(), Settings(), &m_layout);
  PlaceChildren();
  Invalidate(FALSE);
}

void CAdrsView::PlaceChildren() {
  const ViewLayout& l = m_layout;
  ViewSettings s = Settings();
  bool card = s.cardOrLabel == 1;
  bool label = s.cardOrLabel == 2 && m_printingAvailable;
  bool other = s.picture || card || label;
  // With the detail list beside a picture, card or label, those two take the screen and the
  // table is put away.
  bool table = !l.detailArea || !s.detailList || !other;
  MoveChild(*m_table, l.table, table);
  MoveChild(m_tableVScroll, l.tableVScroll, table);
  MoveChild(m_tableHScroll, l.tableHScroll, table);
  MoveChild(*m_captionStrip, l.captionStrip, table);
  bool detail = l.detailArea && s.detailList;
  MoveChild(*m_detail, l.detailList, detail);
  MoveChild(m_detailScroll, l.detailScroll, detail);
  PlaceAddressTabs(detail);
  RECT place = detail ? l.leftPicture : l.rightPlace;
  RECT cardPlace = detail ? l.leftCard : l.rightPlace;
  bool picture = l.detailArea && s.picture;
  MoveChild(*m_picture, place, picture);
  MoveChild(*m_card, cardPlace, l.detailArea && !s.picture && card);
  MoveChild(*m_label, cardPlace, l.detailArea && !s.picture && label);
  MoveChild(*m_caption, l.captionButton, true);
  bool vertical = l.verticalSplit.right > l.verticalSplit.left;
  MoveChild(*m_verticalSplit, l.verticalSplit, vertical);
  m_verticalSplit->SetPosition(l.splitX, 0);
  m_verticalSplit->SetLimits(l.limits[0], l.limits[1], l.limits[2], l.limits[3]);
  bool links = detail && l.linkPane.bottom > l.linkPane.top;
  MoveChild(*m_horizontalSplit, l.horizontalSplit, links);
  MoveChild(*m_link, l.linkPane, links);
  MoveChild(m_linkScroll, l.linkScroll, links);
  PlaceLinkButtons(links);
  m_horizontalSplit->SetPosition(l.splitX, l.splitY);
  m_horizontalSplit->SetLimits(l.limits[0], l.limits[1], l.limits[2], l.limits[3]);
  LayoutColumnCaptions();
  for (int i = 0; i < 13; ++i) MoveChild(m_indexTabs[i], l.indexTabs[i], true);
  for (int i = 0; i < 4; ++i) {
    bool shown = l.formatButtonsShown && (i != kLabelButton || m_printingAvailable);
    MoveChild(m_formatButtons[i], l.formatButtons[i], shown);
  }
  CArrowButton* arrows[4] = {&m_previousTab, &m_previousRow, &m_nextRow, &m_nextTab};
  for (int i = 0; i < 4; ++i) MoveChild(*arrows[i], l.navigation[i], l.navigationShown);
}

void CAdrsView::PlaceAddressTabs(bool shown) {
  const ViewLayout& l = m_layout;
  int kind = m_detail->DetailKind();
  bool shop = kind == 3 && m_detail->FormOverride() == 0;
  MoveChild(m_homeTab, l.homeTab, shown && !shop);
  MoveChild(m_workTab, l.workTab, shown && !shop);
  MoveChild(m_shopTab, l.shopTab, shown && shop);
  bool work = kind == 1 || m_detail->FormOverride() == 2;
  CTabButton* pressed = shop ? &m_shopTab : (work ? &m_workTab : &m_homeTab);
  for (CTabButton* tab : {&m_homeTab, &m_workTab, &m_shopTab}) {
    bool on = tab == pressed;
    if (tab->IsPressed() == on) continue;
    on ? tab->SetPressed() : tab->ClearPressed();
    tab->Invalidate(FALSE);
  }
}

void CAdrsView::OnSplitBarMoved(UINT command) {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || m_clientWidth <= 0 || m_clientHeight <= 0) return;
  bool editMode = prefs->addressEditMode != 0;
  if (command == kVerticalSplitBar) {
    int x = m_layout.splitX + m_verticalSplit->GetDragPosition().x;
    if (x < m_layout.minimumTableWidth) x = m_layout.minimumTableWidth;
    prefs->addressPanes[editMode ? 2 : 0] = uint16_t(x * 100 / m_clientWidth);
  } else {
    int y = m_layout.splitY + m_horizontalSplit->GetDragPosition().y;
    prefs->addressPanes[editMode ? 3 : 1] = uint16_t(std::max(0, y) * 100 / m_clientHeight);
  }
  SetFileDirty(99, 1);
  OnSize(0, m_clientWidth, m_clientHeight);
  Invalidate(TRUE);
}
