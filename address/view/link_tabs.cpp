// The link-kind tabs along the link pane: the kinds the modules allow, the one shown, their
// step buttons, and the commands they hand on to the pane.
#include "address/view/adrs_view.h"

#include <algorithm>
#include <vector>

#include "address/frame/address_commands.h"
#include "address/link/adrs_link_pane.h"
#include "address/view/move_child.h"
#include "address/view/view_fonts.h"
#include "platform/afx/cmdui.h"
#include "platform/ui/ui.h"

bool CAdrsView::LinkPaneFocused() const { return m_link != nullptr && ::GetFocus() == m_link->m_hWnd; }

void CAdrsView::SetLinkModules(const LinkModules& modules) {
  m_linkModules = modules;
  PlaceLinkButtons(m_link != nullptr && m_link->IsWindowVisible());
}

// Also run with `shown` false: the children are then hidden, but m_linkRow and m_firstLinkButton
// are still brought up to date for OnScrollLinkButtons.
void CAdrsView::PlaceLinkButtons(bool shown) {
  // The tabs that can be shown, in order: schedule and to-do need the schedule module, the
  // memo tab the memo pad.
  std::vector<int> available;
  for (int i = 0; i < 5; ++i) {
    bool present = i == 2 || i == 4 || (i < 2 && m_linkModules.schedule) || (i == 3 && m_linkModules.memo);
    if (present) available.push_back(i);
  }
  const ViewLayout& l = m_layout;
  int x0 = l.linkPane.left;
  HDC dc = ::GetDC(m_hWnd);
  // This one caption sets the starting width of all five tabs, and a quarter of that width makes a
  // step button.
  SIZE link = MeasureViewText(dc, "ｽｹｼﾞｭｰﾙ", kGothic10);
  ::ReleaseDC(m_hWnd, dc);
  int width = link.cx + 2;
  int height = link.cy + 2;
  int step = width / 4;
  m_linkRow = ComputeLinkButtonLayout(m_clientWidth, x0, int(available.size()), width, step);
  // Keeps the row full after a change of width or modules: with five tabs available and three
  // shown the first may be 0 to 2, and once all five fit it goes back to 0.
  m_firstLinkButton = std::clamp(m_firstLinkButton, 0, std::max(0, int(available.size()) - m_linkRow.shown));
  int y = m_clientHeight - height - 7;
  int x = x0 + 6;
  bool steps = shown && m_linkRow.stepButtons;
  MoveChild(m_linkLeft, RECT{x, y, x + step, y + height}, steps);
  // The tabs then start one pixel past the left step button, which ends at x0 + 6 + step.
  if (m_linkRow.stepButtons) x = x0 + step + 7;
  for (int i = 0; i < 5; ++i) {
    auto at = std::find(available.begin(), available.end(), i);
    // The slot is the place among the available tabs less those scrolled off to the left. With
    // tabs 2, 3 and 4 available and the first at 1, tab 3 gets slot 0 and tab 2 gets -1, which
    // hides it.
    int slot = at == available.end() ? -1 : int(at - available.begin()) - m_firstLinkButton;
    bool placed = shown && slot >= 0 && slot < m_linkRow.shown;
    MoveChild(m_linkButtons[i], RECT{x, y, x + m_linkRow.buttonWidth, y + height}, placed);
    // A hidden tab does not move x on, so it leaves no gap.
    if (placed) x += m_linkRow.buttonWidth + 1;
  }
  MoveChild(m_linkRight, RECT{x, y, x + step, y + height + 2}, steps);
}

void CAdrsView::OnLinkKind(UINT command) {
  // Gives no button for kNoLinkKindCommand, so nothing is released when no kind was shown.
  auto button = [&](UINT kind) -> CTabButton* {
    return kind >= kFirstLinkKindCommand && kind < kNoLinkKindCommand ? &m_linkButtons[kind - kFirstLinkKindCommand] : nullptr;
  };
  UINT kind = command;
  if (command != m_linkKind) {
    if (CTabButton* old = button(m_linkKind); old != nullptr) {
      old->ClearPressed();
      old->Invalidate(FALSE);
    }
    if (CTabButton* chosen = button(command); chosen != nullptr) {
      chosen->SetPressed();
      chosen->Invalidate(FALSE);
    }
  } else if (CTabButton* same = button(command); same != nullptr && same->IsPressed()) {
    // The kind shown chosen again turns the list off.
    same->ClearPressed();
    same->Invalidate(FALSE);
    // The next press of the same tab then differs from m_linkKind and turns the list on again.
    kind = kNoLinkKindCommand;
  }
  m_link->SetLinkKind(kind);
  // Posted, so the pane handles it after this method has returned and m_linkKind is set.
  m_link->PostMessage(WM_COMMAND, kind, 0);
  m_linkKind = kind;
}

// Adds a link only if the tab's kind is shown and pressed; otherwise the tab is just drawn pressed
// and m_linkKind stays. The command must be a link kind, because it indexes m_linkButtons
// directly.
void CAdrsView::OnLinkKindDoubleClick(UINT command) {
  CTabButton& current = m_linkButtons[command - kFirstLinkKindCommand];
  if (command == m_linkKind && current.IsPressed()) {
    m_link->SendMessage(WM_COMMAND, kAddLinkCommand, 0);
    return;
  }
  current.SetPressed();
  current.Invalidate(FALSE);
}

void CAdrsView::OnNewLinkOfKind(UINT command) {
  UINT kind = kFirstLinkKindCommand + (command - kFirstNewLinkCommand);
  if (kind != m_linkKind && m_linkKind >= kFirstLinkKindCommand && m_linkKind < kNoLinkKindCommand) {
    m_linkButtons[m_linkKind - kFirstLinkKindCommand].ClearPressed();
    m_linkButtons[m_linkKind - kFirstLinkKindCommand].Invalidate(FALSE);
  }
  m_linkButtons[kind - kFirstLinkKindCommand].SetPressed();
  m_linkButtons[kind - kFirstLinkKindCommand].Invalidate(FALSE);
  m_linkKind = kind;
  // Must come before the call below: the add command is sent and reaches the pane ahead of the
  // posted one, so the kind has to be set by then.
  m_link->SetLinkKind(kind);
  m_link->PostMessage(WM_COMMAND, kind, 0);
  OnLinkKindDoubleClick(kind);
}

void CAdrsView::OnJumpToLinkTarget() { m_link->PostMessage(WM_COMMAND, kLinkJumpCommand, 0); }

void CAdrsView::OnScrollLinkButtons(UINT command) {
  int available = 3 + (m_linkModules.schedule ? 2 : 0) + (m_linkModules.memo ? 1 : 0);
  if (command == kLinkStepLeftCommand) {
    if (m_firstLinkButton == 0) {
      MessageBeep(0);
      return;
    }
    --m_firstLinkButton;
  } else {
    // The document tab is the last one.
    if (m_firstLinkButton + m_linkRow.shown >= available) {
      MessageBeep(0);
      return;
    }
    ++m_firstLinkButton;
  }
  PlaceLinkButtons(m_link->IsWindowVisible());
}

void CAdrsView::OnUpdateLinkKind(CCmdUI* ui) {
  ui->Enable(TRUE);
  ui->SetCheck(ui->m_nID == m_linkKind);
}

void CAdrsView::OnUpdateLinkJump(CCmdUI* ui) {
  // LinkPaneFocused() is tested first because it is false for a null m_link, which keeps the calls
  // through m_link from being reached.
  ui->Enable(LinkPaneFocused() && m_link->LinkOfRow(m_link->GetCurSel()) != nullptr);
}
