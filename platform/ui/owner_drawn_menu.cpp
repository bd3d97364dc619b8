#include "platform/ui/owner_drawn_menu.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <map>

#include "platform/ui/controls.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/system_metrics.h"

namespace {

// Qt's menu knows an item only by its style option, so an owner-drawn item's text is a key
// that no real text can be: a control character and the item's number in this style.
constexpr char16_t kKeyMark = u'\x01';

struct OwnerDrawnItem {
  HMENU menu = 0;
  HWND owner = 0;
  UINT id = 0;
  ULONG_PTR data = 0;
  QSize size;
};

class OwnerDrawStyle : public QProxyStyle {
 public:
  QString Add(const OwnerDrawnItem& item) {
    int key = int(items_.size());
    items_[key] = item;
    return QString(QChar(kKeyMark)) + QString::number(key);
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    if (const OwnerDrawnItem* item = ItemOf(type == CT_MenuItem, option)) return item->size;
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const OwnerDrawnItem* item = ItemOf(element == CE_MenuItem, option);
    if (item == nullptr) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    Draw(*item, *static_cast<const QStyleOptionMenuItem*>(option), *painter);
  }

 private:
  const OwnerDrawnItem* ItemOf(bool menuItem, const QStyleOption* option) const {
    auto* menuOption = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!menuItem || menuOption == nullptr || !menuOption->text.startsWith(QChar(kKeyMark))) return nullptr;
    auto found = items_.find(menuOption->text.mid(1).toInt());
    return found != items_.end() ? &found->second : nullptr;
  }

  // The owner draws into a bitmap of the item's size, which then goes onto the menu.
  static void Draw(const OwnerDrawnItem& item, const QStyleOptionMenuItem& option, QPainter& painter) {
    QRect area = option.rect;
    if (area.isEmpty()) return;
    bool selected = (option.state & State_Selected) != 0;
    bool enabled = (option.state & State_Enabled) != 0;
    HDC dc = CreateCompatibleDC(0);
    HBITMAP bitmap = CreateBitmap(area.width(), area.height(), 1, 32, nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT rect{0, 0, area.width(), area.height()};
    FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    UINT state = (selected ? ODS_SELECTED : 0) | (enabled ? 0 : ODS_GRAYED | ODS_DISABLED) |
                 (option.checked ? ODS_CHECKED : 0);
    DRAWITEMSTRUCT draw{ODT_MENU, 0, item.id, ODA_DRAWENTIRE, state, HWND(item.menu), dc, rect, item.data};
    SendMessageA(item.owner, WM_DRAWITEM, 0, LPARAM(&draw));
    if (std::shared_ptr<GdiBitmap> drawn = FindGdiObject<GdiBitmap>(bitmap)) {
      painter.drawImage(area.topLeft(), drawn->image);
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }

  std::map<int, OwnerDrawnItem> items_;
};

// The style of a menu's owner-drawn items, made on first use and deleted with the menu.
OwnerDrawStyle& StyleOf(QMenu& menu) {
  if (auto* style = dynamic_cast<OwnerDrawStyle*>(menu.style())) return *style;
  auto* style = new OwnerDrawStyle;
  style->setParent(&menu);
  menu.setStyle(style);
  return *style;
}

}  // namespace

QAction* AddOwnerDrawnItem(QMenu& menu, HMENU handle, HWND owner, UINT id, ULONG_PTR data) {
  MEASUREITEMSTRUCT measure{ODT_MENU, 0, id, 0, 0, data};
  SendMessageA(owner, WM_MEASUREITEM, 0, LPARAM(&measure));
  OwnerDrawnItem item{handle, owner, id, data, QSize(int(measure.itemWidth), int(measure.itemHeight))};
  return menu.addAction(StyleOf(menu).Add(item));
}
