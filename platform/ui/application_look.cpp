#include "platform/ui/application_look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>

#include "platform/ui/control_support.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/menu_bar_layout.h"
#include "platform/ui/window_frame.h"
#include "platform/ui/window_styles.h"

namespace {

// A check mark without a box, as the menus of the rest of the program show it.
void PlainCheckMark(QPainter* painter, const QRect& box, const QColor& colour) {
  QPointF centre = QRectF(box).center();
  const QPointF mark[] = {centre + QPointF(-3.5, -0.5), centre + QPointF(-1.5, 2), centre + QPointF(3.5, -3)};
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter->drawPolyline(mark, 3);
  painter->restore();
}

bool IsEditBox(const QWidget* widget) {
  return widget != nullptr && (widget->inherits("QLineEdit") || widget->inherits("QPlainTextEdit"));
}

// Qt's Fusion style with the edges, frames and marks of the layer's own controls.
class LayerStyle : public QProxyStyle {
 public:
  LayerStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    switch (element) {
      case PE_PanelLineEdit: {
        painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (frame != nullptr && frame->lineWidth > 0) PaintChildBorder(*painter, option->rect, 0, WS_EX_CLIENTEDGE);
        return;
      }
      case PE_FrameLineEdit:
        PaintChildBorder(*painter, option->rect, 0, WS_EX_CLIENTEDGE);
        return;
      case PE_Frame:
        if (!IsEditBox(widget)) break;
        PaintChildBorder(*painter, option->rect, 0, WS_EX_CLIENTEDGE);
        return;
      case PE_FrameFocusRect:
        if (qobject_cast<const QMenu*>(widget) == nullptr) break;
        return;
      case PE_IndicatorCheckBox:
      case PE_IndicatorMenuCheckMark:
        if (qobject_cast<const QMenu*>(widget) == nullptr) break;
        if (option->state & State_On) PlainCheckMark(painter, option->rect, option->palette.color(QPalette::Text));
        return;
      default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_DefaultFrameWidth && IsEditBox(widget)) return 2;  // the sunken edge
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

void ApplyApplicationLook(QApplication& application) {
  static QPointer<QApplication> done;
  if (done == &application) return;
  done = &application;
  QApplication::setStyle(new LayerStyle);
  QApplication::setFont(QtFontOf(MenuFont()));
  // The system colours of the layer's own controls, for menus and Qt's dialogs alike.
  QPalette palette = QApplication::palette();
  const struct {
    QPalette::ColorRole role;
    int colour;
  } kRoles[] = {{QPalette::Window, COLOR_BTNFACE},      {QPalette::WindowText, COLOR_BTNTEXT},
                {QPalette::Button, COLOR_BTNFACE},      {QPalette::ButtonText, COLOR_BTNTEXT},
                {QPalette::Base, COLOR_WINDOW},         {QPalette::Text, COLOR_WINDOWTEXT},
                {QPalette::Highlight, COLOR_HIGHLIGHT}, {QPalette::HighlightedText, COLOR_HIGHLIGHTTEXT}};
  for (const auto& role : kRoles) palette.setColor(role.role, ColorOf(GetSysColor(role.colour)));
  // Setting a role sets it for every state: disabled menu items and texts would be drawn in the
  // normal text colour, so the disabled state takes the grey text of the layer's own controls.
  for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(QPalette::Disabled, text, ColorOf(GetSysColor(COLOR_GRAYTEXT)));
  QApplication::setPalette(palette);
  // Qt's dialogs in Japanese, from Qt's own translations, on any machine.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}
