#include "platform/ui/scroll_bars.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "platform/base/last_error.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/top_level_frame.h"
#include "platform/ui/window.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_placement.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_styles.h"
#include "platform/ui/window_tree.h"

namespace {

// A scroll bar looks as its own state says, as on Win32: greyed when it is disabled itself (its
// control, or both arrows through EnableScrollBar), not when a window it lies in is (a modal
// dialog's owner), which only keeps input from it. So a modal dialog that comes and goes draws
// no bar beneath it anew. The style's groove covers the whole bar, so Qt need not draw what
// lies beneath it first.
class LayerScrollBar : public QScrollBar {
 public:
  LayerScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void initStyleOption(QStyleOptionSlider* option) const override {
    QScrollBar::initStyleOption(option);
    if (!LooksEnabled()) return;
    option->state |= QStyle::State_Enabled;
    option->palette.setCurrentColorGroup(!isVisible() || isActiveWindow() ? QPalette::Active : QPalette::Inactive);
  }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::EnabledChange && LooksEnabled() == shownEnabled_) {
      if (!isEnabled()) {  // what QAbstractSlider does as it is disabled, less the repaint
        setRepeatAction(SliderNoAction);
        setSliderDown(false);
      }
      return;
    }
    if (e->type() == QEvent::EnabledChange) shownEnabled_ = LooksEnabled();
    QScrollBar::changeEvent(e);
  }

 private:
  bool LooksEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
  bool shownEnabled_ = true;
};

QScrollBar* BarOf(Window& window, int bar) { return static_cast<QScrollBar*>(window.scroll[bar].bar.data()); }

bool Shows(const Window& window, int bar) {
  const Window::ScrollBar& s = window.scroll[bar];
  if (!s.bar || s.hidden) return false;
  long long span = static_cast<long long>(s.maximum) - s.minimum;
  return span > 0 && (s.page == 0 || static_cast<long long>(s.page) <= span);
}

int MaxPosition(const Window::ScrollBar& s) {
  int top = s.page > 0 ? s.maximum - int(s.page) + 1 : s.maximum;
  return std::max(top, s.minimum);
}

// Shows the state in the Qt bar; a change of visibility resizes the client area.
void Update(Window& window, int bar) {
  QScrollBar* q = BarOf(window, bar);
  if (q == nullptr) return;
  const Window::ScrollBar& s = window.scroll[bar];
  QSignalBlocker quiet(q);
  q->setRange(s.minimum, MaxPosition(s));
  q->setPageStep(std::max<int>(int(s.page), 1));
  q->setSingleStep(1);
  q->setValue(s.position);
  if (bar == SB_CTL) return;  // a control shows and hides as a window
  bool show = Shows(window, bar);
  if (show != q->isVisibleTo(q->parentWidget())) {
    q->setVisible(show);
    LayoutFrame(window);
    if (std::shared_ptr<Window> w = FindWindowObject(window.hwnd)) ReportGeometry(w);
  }
}

// A window's own bar tells the window; a control tells its parent, naming itself.
void Send(HWND hwnd, int bar, WORD code, int position) {
  if (bar == SB_CTL) {
    bool vertical = (GetWindowLongA(hwnd, GWL_STYLE) & SBS_VERT) != 0;
    SendMessageA(GetParent(hwnd), vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position), LPARAM(hwnd));
    return;
  }
  SendMessageA(hwnd, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position), 0);
}

// SB_CTL names the bar of a scroll-bar control only.
Window::ScrollBar* StateOf(HWND hwnd, int bar, std::shared_ptr<Window>* out) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window || bar < SB_HORZ || bar > SB_CTL) return nullptr;
  if (bar == SB_CTL && !window->scroll[SB_CTL].bar) return nullptr;
  *out = window;
  return &window->scroll[bar];
}

// Turns what a person does to a Qt bar into scroll messages. The window (or the control's
// parent) moves the thumb itself; Qt's own step is overruled.
void ConnectBar(HWND hwnd, int bar, QScrollBar* q) {
  QObject::connect(q, &QAbstractSlider::actionTriggered, [hwnd, bar, q](int action) {
    std::shared_ptr<Window> w = FindWindowObject(hwnd);
    if (!w) return;
    WORD code = SB_ENDSCROLL;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
      case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
      case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
      case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
      case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
      case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
      case QAbstractSlider::SliderMove: {
        w->scroll[bar].track = q->sliderPosition();
        Send(hwnd, bar, SB_THUMBTRACK, q->sliderPosition());
        return;  // the thumb follows the mouse while it is dragged
      }
      default: return;
    }
    Send(hwnd, bar, code, 0);
    Send(hwnd, bar, SB_ENDSCROLL, 0);
    if (std::shared_ptr<Window> still = FindWindowObject(hwnd)) q->setSliderPosition(still->scroll[bar].position);
  });
  QObject::connect(q, &QAbstractSlider::sliderReleased, [hwnd, bar, q] {
    if (!FindWindowObject(hwnd)) return;
    Send(hwnd, bar, SB_THUMBPOSITION, q->sliderPosition());
    Send(hwnd, bar, SB_ENDSCROLL, 0);
    if (std::shared_ptr<Window> still = FindWindowObject(hwnd)) q->setSliderPosition(still->scroll[bar].position);
  });
}

// The bar of a control's own scroll area, laid out for the control's present size: a control
// not shown yet has its size but not the layout that follows from it.
QScrollBar* OwnBarOf(Window& window, int bar) {
  auto* area = static_cast<QAbstractScrollArea*>(window.ownScrollArea.data());
  if (area == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
  for (QWidget* w : {static_cast<QWidget*>(area), area->viewport()}) {
    if (!w->testAttribute(Qt::WA_PendingResizeEvent)) continue;
    w->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent resized(w->size(), w->size());
    QCoreApplication::sendEvent(w, &resized);
  }
  return bar == SB_VERT ? area->verticalScrollBar() : area->horizontalScrollBar();
}

}  // namespace

void CreateScrollBars(Window& window) {
  if (!window.frame) return;
  HWND hwnd = window.hwnd;
  for (int bar : {SB_HORZ, SB_VERT}) {
    if (!(window.style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL))) continue;
    auto* q = new LayerScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, window.frame);
    q->setFocusPolicy(Qt::NoFocus);
    q->hide();
    window.scroll[bar].bar = q;
    ConnectBar(hwnd, bar, q);
  }
}

void LayoutFrame(Window& window) {
  if (!window.frame || !window.widget) return;
  if (TopLevelFrameOf(window) != nullptr) {
    LayoutTopLevelFrame(window);
    return;
  }
  QSize size = window.frame->size();
  int b = window.border;
  int scrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  bool vertical = Shows(window, SB_VERT), horizontal = Shows(window, SB_HORZ);
  int clientWidth = std::max(size.width() - 2 * b - (vertical ? scrollWidth : 0), 0);
  int clientHeight = std::max(size.height() - 2 * b - (horizontal ? scrollWidth : 0), 0);
  window.widget->setGeometry(b, b, clientWidth, clientHeight);
  if (QScrollBar* v = BarOf(window, SB_VERT)) v->setGeometry(b + clientWidth, b, scrollWidth, clientHeight);
  if (QScrollBar* h = BarOf(window, SB_HORZ)) h->setGeometry(b, b + clientHeight, clientWidth, scrollWidth);
}

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL) {
  std::shared_ptr<Window> window;
  Window::ScrollBar* s = StateOf(hwnd, bar, &window);
  if (s == nullptr || info == nullptr) return 0;
  if (info->fMask & SIF_RANGE) {
    s->minimum = info->nMin;
    s->maximum = std::max(info->nMax, info->nMin);
  }
  if (info->fMask & SIF_PAGE) s->page = info->nPage;
  if (info->fMask & SIF_POS) s->position = info->nPos;
  s->position = std::clamp(s->position, s->minimum, MaxPosition(*s));
  Update(*window, bar);
  return s->position;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  std::shared_ptr<Window> window;
  Window::ScrollBar* s = StateOf(hwnd, bar, &window);
  if (s == nullptr || info == nullptr) return FALSE;
  if (QScrollBar* own = OwnBarOf(*window, bar)) {
    // A Qt range ends where the last page begins; a Win32 range ends at the last unit.
    const int page = std::max(own->pageStep(), 1);
    if (info->fMask & SIF_RANGE) {
      info->nMin = own->minimum();
      info->nMax = own->maximum() + page - 1;
    }
    if (info->fMask & SIF_PAGE) info->nPage = UINT(page);
    if (info->fMask & SIF_POS) info->nPos = own->value();
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = own->sliderPosition();
    return TRUE;
  }
  if (info->fMask & SIF_RANGE) {
    info->nMin = s->minimum;
    info->nMax = s->maximum;
  }
  if (info->fMask & SIF_PAGE) info->nPage = s->page;
  if (info->fMask & SIF_POS) info->nPos = s->position;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->track;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int position, BOOL redraw) {
  std::shared_ptr<Window> window;
  Window::ScrollBar* s = StateOf(hwnd, bar, &window);
  if (s == nullptr) return 0;
  int previous = s->position;
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, position, 0};
  SetScrollInfo(hwnd, bar, &info, redraw);
  return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
  std::shared_ptr<Window> window;
  Window::ScrollBar* s = StateOf(hwnd, bar, &window);
  return s != nullptr ? s->position : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minimum, maximum, 0, 0, 0};
  std::shared_ptr<Window> window;
  if (StateOf(hwnd, bar, &window) == nullptr) return FALSE;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, LPINT minimum, LPINT maximum) {
  std::shared_ptr<Window> window;
  Window::ScrollBar* s = StateOf(hwnd, bar, &window);
  if (s == nullptr) return FALSE;
  if (minimum != nullptr) *minimum = s->minimum;
  if (maximum != nullptr) *maximum = s->maximum;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  if (bar == SB_CTL) {
    if (!window->scroll[SB_CTL].bar) return FALSE;
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  for (int b : {SB_HORZ, SB_VERT}) {
    if (bar != SB_BOTH && bar != b) continue;
    window->scroll[b].hidden = !show;
    Update(*window, b);
    if (auto* area = static_cast<QAbstractScrollArea*>(window->ownScrollArea.data())) {
      Qt::ScrollBarPolicy policy = show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
      if (b == SB_VERT) area->setVerticalScrollBarPolicy(policy);
      else area->setHorizontalScrollBarPolicy(policy);
    }
  }
  return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  if (!window) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  BOOL changed = FALSE;
  for (int b : {SB_HORZ, SB_VERT, SB_CTL}) {
    if (bar != UINT(b) && !(bar == UINT(SB_BOTH) && b != SB_CTL)) continue;
    Window::ScrollBar& s = window->scroll[b];
    if (!s.bar || s.disabledArrows == (arrows & ESB_DISABLE_BOTH)) continue;
    s.disabledArrows = arrows & ESB_DISABLE_BOTH;
    s.bar->setEnabled(s.disabledArrows != ESB_DISABLE_BOTH);
    s.bar->update();  // also where a disabled window it lies in left Qt's state as it was
    changed = TRUE;
  }
  return changed;
}

QWidget* MakeScrollBarControl(HWND hwnd, QWidget* parent) {
  std::shared_ptr<Window> window = FindWindowObject(hwnd);
  bool vertical = window && (window->style & SBS_VERT);
  auto* q = new LayerScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent);
  q->setFocusPolicy(Qt::NoFocus);
  if (window) {
    window->scroll[SB_CTL].bar = q;
    Update(*window, SB_CTL);
  }
  ConnectBar(hwnd, SB_CTL, q);
  return q;
}
