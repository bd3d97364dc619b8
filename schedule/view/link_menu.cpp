/*
 * Takes the key from the front of a record, looks up its links, reads each target for a title and
 * offers the titles in a popup at the cursor. Links and titles are stored in step, and a command
 * number is the position in both plus one. The menu items hold pointers to the stored titles,
 * which the measure and draw calls read back, so the menu object must outlive the tracking.
 */
#include "schedule/view/link_menu.h"

#include <cstring>

#include "data/store/record_read.h"
#include "platform/base/locked_block.h"
#include "schedule/records/record_util.h"
#include "schedule/view/menu_text_drawing.h"
#include "schedule/view/view_host.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"

namespace {

constexpr int kLinkMargin = 50;
constexpr size_t kSecretOffset = 8;

// Where a target type keeps its title.
size_t TitleOffset(uint16_t targetType) {
  // Byte offsets into the target's record; 0 marks a type without a known title, and TargetTitle
  // then skips the link.
  switch (targetType) {
    case kScheduleType: return 90;
    case kPeriodScheduleType: return 98;
    case kTodoType: return 144;
    case kAddressType: return 60;
    case kMemoType: return 70;
    default: return 0;
  }
}

// The title of a link's target; false when it cannot be read or may not be shown.
bool TargetTitle(const LinkRecord& link, CString* title) {
  if (link.targetType == kDocumentLink) {
    *title = CString(link.path, int(strnlen(link.path, sizeof link.path)));
    return true;
  }
  size_t offset = TitleOffset(link.targetType);
  if (offset == 0) return false;
  HGLOBAL target = ReadDBRecord(int16_t(link.targetType), &link.targetKey);
  if (target == 0) return false;
  bool shown = false;
  {
    LockedBlock block(target);
    const auto* bytes = static_cast<const char*>(block.data());
    // The smallest title offset is 60, so a block that reaches past the title also covers the byte
    // tested here. If that byte is not 0, the title needs the SecretShown switch.
    if (bytes != nullptr && block.size() > offset && (bytes[kSecretOffset] == 0 || view_prefs::SecretShown())) {
      *title = CString(bytes + offset, int(strnlen(bytes + offset, block.size() - offset)));
      shown = true;
    }
  }
  // The inner scope has ended by now, so the block is unlocked before it is freed.
  GlobalFree(target);
  return shown;
}

}  // namespace

void CLinkMenu::MeasureItem(LPMEASUREITEMSTRUCT item) {
  if (item->itemData != 0) MeasureMenuText(item, *reinterpret_cast<const CString*>(item->itemData), true, kLinkMargin);
}

void CLinkMenu::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemData != 0) DrawMenuText(item, *reinterpret_cast<const CString*>(item->itemData), true);
}

int CLinkMenu::AddLinkItems(int16_t ownerType, RecKey ownerKey) {
  std::vector<LinkRecord> found = FindLinks(LinkFindKey{uint16_t(ownerType), ownerKey, kAnyTargetType, RecKey{}});
  titles_.reserve(found.size());
  for (const LinkRecord& link : found) {
    CString title;
    if (!TargetTitle(link, &title)) continue;
    CRecordUtil::ConvertLineBreaks(2, title.GetBuffer(title.GetLength()));
    title.ReleaseBuffer();
    links_.push_back(link);
    titles_.push_back(title);
    // Numbers start at 1 because 0 is what tracking returns when nothing is chosen. Skipped links
    // use up no number: if the second of three cannot be shown, the third becomes item 2.
    AppendMenu(MF_OWNERDRAW, links_.size(), reinterpret_cast<LPCSTR>(&titles_.back()));
  }
  return int(links_.size());
}

void BuildLinkMenu(int ownerType, HGLOBAL record, CWnd* owner) {
  RecKey key{};
  {
    LockedBlock block(record);
    if (block.size() < sizeof(RecKey)) return;
    std::memcpy(&key, block.data(), sizeof key);
  }
  CLinkMenu menu;
  menu.CreatePopupMenu();
  if (menu.AddLinkItems(int16_t(ownerType), key) == 0) return;
  POINT at{0, 0};
  GetCursorPos(&at);
  HWND ownerWindow = owner != nullptr ? owner->m_hWnd : ViewFrameWindow();
  UINT chosen = UINT(::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, ownerWindow, nullptr));
  if (chosen == 0 || chosen > menu.links().size()) return;
  const LinkRecord& link = menu.links()[chosen - 1];
  // The pointer leads into the menu's own list; SendMessageA returns after the handler is done, so
  // the list is still alive while it is used.
  LPARAM target = link.targetType == kDocumentLink ? LPARAM(link.path) : LPARAM(&link.targetKey);
  SendMessageA(ViewFrameWindow(), WM_MODULE_SHOWRECORD, link.targetType, target);
}
