// The menu bar of each screen, built from its resource and fitted to what is installed: card
// libraries in the File menu, programs, run procedures and on-demand modules in the Tools
// menu, and no item that leads to a module that cannot be used.
#include <cstdio>
#include <cstring>

#include "main/command_ids.h"
#include "main/main_wnd.h"

namespace {

// Top-level places that the screens' menu resources share.
constexpr int kFileMenu = 0;
// These places hold for the menus as loaded. Deleting an item moves everything below it up by one,
// so code that deletes by place starts with the highest place.
constexpr int kCardReadPopup = 7;
constexpr int kCardWritePopup = 8;

// Places in the View menu.
constexpr int kViewSchedulePopup = 1;
constexpr int kViewToDoPopup = 2;
constexpr int kViewSplitSeparator = 5;
constexpr int kViewSplitPopup = 6;
constexpr int kViewFrameSeparator = 7;
constexpr int kViewAfterFrame = 9;

// Places of the link targets in a link pop-up.
constexpr int kLinkSchedule = 0;
constexpr int kLinkToDo = 1;
constexpr int kLinkAddress = 2;
constexpr int kLinkMemo = 3;

// The link pop-ups of the function menus, by their texts: the same texts stand in every
// screen's resource.
constexpr const char* kLinkPopupTexts[] = {"ﾘﾝｸﾃﾞｰﾀの表示(&D)", "ﾘﾝｸの設定(&L)"};

// The separator before the mail and dial items of the address-book and memo menus.
constexpr int kAddressMailSeparator = 25;
constexpr int kMemoMailSeparator = 21;

// Gives null for a null menu, a place out of range or an item that opens no pop-up. That lets
// callers nest the calls and pass the result on, since the pruning methods return at once on null.
// The wrapper does not own the menu.
CMenu* PopupAt(CMenu* menu, int position) {
  if (menu == nullptr || position < 0 || position >= menu->GetMenuItemCount()) return nullptr;
  HMENU popup = ::GetSubMenu(menu->m_hMenu, position);
  return popup != 0 ? CMenu::FromHandle(popup) : nullptr;
}

}  // namespace

// Returns 1 when the menu was built and 0 when there is no target or the resource cannot be
// loaded. The old menu is destroyed before the load, so after a failed load the caller's menu is
// empty, not unchanged.
int CMainWnd::BuildMenu(UINT resourceId, CMenu* menu) {
  if (menu == nullptr) return 0;
  menu->DestroyMenu();
  HMENU loaded = ::LoadMenuA(AfxFindResourceHandle(MAKEINTRESOURCEA(int(resourceId & 0xFFFF)), RT_MENU),
                             MAKEINTRESOURCEA(int(resourceId & 0xFFFF)));
  if (loaded == 0 || !menu->Attach(loaded)) return 0;

  Screen active = CurrentScreen();
  // Zero means that no second function shares the screen. Otherwise the partner's function menu
  // stands at place 4, and the menus after it are one place further on.
  int partner = active == kInitialScreen ? 0 : SplitPartnerOf(active);

  // Card libraries: a read item and a write item each, by the entry's card flag.
  if (CMenu* file = PopupAt(menu, kFileMenu); file != nullptr) {
    CMenu* read = PopupAt(file, kCardReadPopup);
    CMenu* write = PopupAt(file, kCardWritePopup);
    int readItems = 0;
    int writeItems = 0;
    int cards = 0;
    // The texts come from the module table, so an id without an available, captioned entry is
    // skipped. Each of the 35 ids can give two items: the read item keeps the id, the write item
    // gets it plus kCardWriteOffset.
    for (UINT id = ID_CARD_READ_FIRST; id < ID_CARD_READ_FIRST + 35; ++id) {
      CString text;
      if (!GetCommandMenuText(id, text)) continue;
      ++cards;
      std::string whole(text);
      // The caption is split at its last parenthesis so that the mnemonic and the accelerator stay
      // at the end: "Card(&C)" becomes "Cardより入力(&C)". Without a parenthesis the wording is added
      // after the whole text.
      size_t open = whole.rfind('(');
      std::string name = open == std::string::npos ? whole : whole.substr(0, open);
      std::string tail = open == std::string::npos ? std::string() : whole.substr(open);
      // Flag 0 gives both items, 1 only the read item and 2 only the write item. GetCardFlag
      // answers -1 for an entry that is not a card library, which gives neither.
      int flag = GetCardFlag(id);
      char item[128];
      if ((flag == 0 || flag == 1) && read != nullptr) {
        std::snprintf(item, sizeof item, "%sより入力%s", name.c_str(), tail.c_str());
        read->AppendMenu(MF_STRING, id, item);
        ++readItems;
      }
      if ((flag == 0 || flag == 2) && write != nullptr) {
        std::snprintf(item, sizeof item, "%sへ出力%s", name.c_str(), tail.c_str());
        write->AppendMenu(MF_STRING, id + kCardWriteOffset, item);
        ++writeItems;
      }
    }
    // The write pop-up goes first, so that the read pop-up keeps its place.
    if (write != nullptr) {
      if (writeItems > 0) {
        // The resource's own item only fills the pop-up until real entries exist. With no entries
        // the whole pop-up goes instead.
        write->DeleteMenu(ID_FILE_CARD_WRITE, MF_BYCOMMAND);
      } else {
        file->DeleteMenu(kCardWritePopup, MF_BYPOSITION);
      }
    }
    if (read != nullptr) {
      if (readItems > 0) {
        read->DeleteMenu(ID_FILE_CARD_READ, MF_BYCOMMAND);
      } else {
        file->DeleteMenu(kCardReadPopup, MF_BYPOSITION);
      }
    }
    if (!m_dataFileUsable && cards > 0) {
      // Both places are tried because the write pop-up moves from 8 to 7 when the read pop-up was
      // deleted. The test for a pop-up leaves an ordinary item that moved into one of these places
      // alone.
      for (int position : {kCardReadPopup, kCardWritePopup}) {
        if (PopupAt(file, position) != nullptr) file->EnableMenuItem(UINT(position), MF_BYPOSITION | MF_GRAYED);
      }
    }
  }

  PruneViewMenu(PopupAt(menu, active == kInitialScreen ? 1 : 2));
  // The Tools menu is fifth on the initial screen, seventh on a single-function screen and eighth
  // on a split one.
  int toolsPosition = active == kInitialScreen ? 4 : partner != 0 ? 7 : 6;
  FillToolsMenu(PopupAt(menu, toolsPosition));
  if (active != kInitialScreen) {
    PruneLinkMenus(active, PopupAt(menu, 3));
    if (partner != 0) PruneLinkMenus(partner, PopupAt(menu, 4));
  }

  if (!IsModuleVisible(kCommunicationModule) && active != kInitialScreen) {
    // Place 3 is the menu of the screen's own function and place 4 that of its partner. The
    // separators are found by place, which still works after PruneLinkMenus because that deletes
    // only inside the link pop-ups.
    auto remove = [&](int type, int position) { RemoveCommunicationItems(type, PopupAt(menu, position)); };
    switch (active) {
      case kScheduleScreen:
      case kToDoScreen:
        if (partner == kAddressScreen) remove(kAddressModule, 4);
        if (partner == kMemoScreen) remove(kMemoModule, 4);
        break;
      case kAddressScreen:
        remove(kAddressModule, 3);
        if (partner == kMemoScreen) remove(kMemoModule, 4);
        break;
      case kMemoScreen:
        remove(kMemoModule, 3);
        if (partner == kAddressScreen) remove(kAddressModule, 4);
        break;
      default: break;
    }
  }

  if (!m_dataFileUsable) {
    // This comes last because every step above finds the top-level menus by their original places.
    // Going from 3 down to 1 keeps the places still to be deleted valid.
    for (UINT position : {3u, 2u, 1u}) menu->DeleteMenu(position, MF_BYPOSITION);
  }
  return 1;
}

// The bar is taken off the window before BuildMenu destroys the old menu, so the window never
// refers to a destroyed handle. A frameless window gets no bar, but m_menu and m_menuId are still
// brought up to date.
void CMainWnd::SwitchMenu(UINT resourceId) {
  ::SetMenu(m_hWnd, 0);
  BuildMenu(resourceId, &m_menu);
  m_menuId = resourceId;
  if (!m_frameless) ::SetMenu(m_hWnd, m_menu.m_hMenu);
  DrawMenuBar();
}

void CMainWnd::PruneViewMenu(CMenu* view) {
  if (view == nullptr) return;
  bool scheduleUsable = IsModuleVisible(kScheduleModule);
  if (CurrentScreen() != kInitialScreen) {
    // A split needs two functions to show. The schedule alone is enough to keep the pop-up;
    // without it both the address book and the memos must be usable. With only the address book,
    // the pop-up and its separator go.
    bool keepSplit = scheduleUsable || (IsModuleVisible(kAddressModule) && IsModuleVisible(kMemoModule));
    if (keepSplit) {
      if (CMenu* split = PopupAt(view, kViewSplitPopup); split != nullptr) {
        if (!scheduleUsable) {
          for (UINT id : {ID_VIEW_SPLIT_DAY, ID_VIEW_SPLIT_DAY_PLAN, ID_VIEW_SPLIT_TODO}) split->DeleteMenu(id, MF_BYCOMMAND);
        }
        if (!IsModuleVisible(kAddressModule)) split->DeleteMenu(ID_VIEW_SPLIT_ADDRESS, MF_BYCOMMAND);
        if (!IsModuleVisible(kMemoModule)) split->DeleteMenu(ID_VIEW_SPLIT_MEMO, MF_BYCOMMAND);
      }
    } else {
      view->DeleteMenu(kViewSplitPopup, MF_BYPOSITION);
      view->DeleteMenu(kViewSplitSeparator, MF_BYPOSITION);
    }
  } else {
    // The initial screen cannot be split and has no frame choices, so these places go, from 9 down
    // to 6. The reverse order would make the later places point at other items.
    for (int position : {kViewAfterFrame, kViewFrameSeparator, kViewSplitPopup}) {
      view->DeleteMenu(UINT(position), MF_BYPOSITION);
    }
    for (UINT id : {ID_VIEW_PERSONAL, ID_VIEW_COMPANY, ID_VIEW_GROUP, ID_VIEW_SHOP}) view->DeleteMenu(id, MF_BYCOMMAND);
  }
  if (!IsModuleVisible(kMemoModule)) view->DeleteMenu(ID_VIEW_MEMO, MF_BYCOMMAND);
  if (!IsModuleVisible(kAddressModule)) view->DeleteMenu(ID_VIEW_ADDRESS, MF_BYCOMMAND);
  // The schedule's state decides for the to-do pop-up too, as both functions live in one library.
  // Place 2 goes before place 1.
  if (!scheduleUsable) {
    view->DeleteMenu(kViewToDoPopup, MF_BYPOSITION);
    view->DeleteMenu(kViewSchedulePopup, MF_BYPOSITION);
  }
}

void CMainWnd::FillToolsMenu(CMenu* tools) {
  if (tools == nullptr) return;
  // The place where the first program goes, after the fixed items. It is 5 with everything
  // installed, 3 without either communication or memos, and 1 without both, because each missing
  // module takes two items away.
  int insertAt = 5;
  if (!IsModuleVisible(kCommunicationModule)) {
    // Place 3 must go before place 1 is deleted below, or it would already mean another item.
    tools->DeleteMenu(3, MF_BYPOSITION);
    tools->DeleteMenu(ID_TOOL_COMMUNICATION, MF_BYCOMMAND);
    insertAt = 3;
  }
  if (!IsModuleVisible(kMemoModule)) {
    tools->DeleteMenu(1, MF_BYPOSITION);
    tools->DeleteMenu(ID_TOOL_QUICK_MEMO, MF_BYCOMMAND);
    insertAt -= 2;
  }
  bool separated = false;
  // Both calls share insertAt and the separator flag, so programs and run procedures form one
  // group under one separator, which is added only when an entry exists. From place 5, two
  // programs give a separator at 5 and items at 6 and 7; the run procedures follow from 8.
  auto insertRange = [&](UINT first, int count) {
    for (UINT id = first; id < first + UINT(count); ++id) {
      CString text;
      if (!GetCommandMenuText(id, text)) continue;
      if (!separated) {
        tools->InsertMenu(UINT(insertAt++), MF_BYPOSITION | MF_SEPARATOR);
        separated = true;
      }
      tools->InsertMenu(UINT(insertAt++), MF_BYPOSITION | MF_STRING, id, text);
    }
  };
  insertRange(ID_PROGRAM_FIRST, 36);
  insertRange(ID_RUN_PROC_FIRST, 36);

  bool appendedSeparator = false;
  // On-demand modules go to the very end of the menu, under a separator of their own.
  for (UINT id = ID_ON_DEMAND_FIRST; id <= ID_ON_DEMAND_LAST; ++id) {
    CString text;
    if (!GetCommandMenuText(id, text)) continue;
    if (!appendedSeparator) {
      tools->AppendMenu(MF_SEPARATOR);
      appendedSeparator = true;
    }
    tools->AppendMenu(MF_STRING, id, text);
  }
}

// Recognises the link pop-ups by their exact text, mnemonic included, so a changed text in a
// resource must be changed in kLinkPopupTexts as well. Nothing is deleted from the function menu
// itself, so the loop's places stay true.
void CMainWnd::PruneLinkMenus(int type, CMenu* function) {
  if (function == nullptr || type < kScheduleModule || type > kMemoModule) return;
  for (int position = 0; position < function->GetMenuItemCount(); ++position) {
    CMenu* popup = PopupAt(function, position);
    if (popup == nullptr) continue;
    CString text;
    function->GetMenuString(UINT(position), text, MF_BYPOSITION);
    for (const char* linkText : kLinkPopupTexts) {
      if (std::strcmp(text, linkText) == 0) PruneLinkTargets(popup);
    }
  }
}

// Deletes from the last place to the first. With memos and to-do missing, places 3 and 1 go, and
// the address book moves up from 2 to 1 only after its own test is done.
void CMainWnd::PruneLinkTargets(CMenu* link) {
  if (link == nullptr) return;
  if (!IsModuleVisible(kMemoModule)) link->DeleteMenu(kLinkMemo, MF_BYPOSITION);
  if (!IsModuleVisible(kAddressModule)) link->DeleteMenu(kLinkAddress, MF_BYPOSITION);
  if (!IsModuleVisible(kToDoModule)) link->DeleteMenu(kLinkToDo, MF_BYPOSITION);
  if (!IsModuleVisible(kScheduleModule)) link->DeleteMenu(kLinkSchedule, MF_BYPOSITION);
}

void CMainWnd::RemoveCommunicationItems(int type, CMenu* function) {
  if (function == nullptr) return;
  if (type == kAddressModule) {
    // The separator goes first, while its place is still that of the resource; the items after it
    // are found by command and do not depend on their place.
    function->DeleteMenu(kAddressMailSeparator, MF_BYPOSITION);
    function->DeleteMenu(ID_ADDRESS_SEND_MAIL, MF_BYCOMMAND);
    function->DeleteMenu(ID_TOOL_DIAL, MF_BYCOMMAND);
  } else if (type == kMemoModule) {
    function->DeleteMenu(kMemoMailSeparator, MF_BYPOSITION);
    function->DeleteMenu(ID_MEMO_SEND_MAIL, MF_BYCOMMAND);
  }
}
