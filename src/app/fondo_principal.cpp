#include "app/fondo_principal.h"

#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace kolmatra {

fondo_principal::fondo_principal(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("fondo"));
  setAutoFillBackground(true);
}

void fondo_principal::fijar_imagen(const QPixmap& imagen) {
  imagen_ = imagen;
  update();
}

QRect fondo_principal::rectangulo_centrado(QSize imagen, QSize area, QSize referencia) {
  if (imagen.isEmpty() || area.isEmpty()) return {};
  double escala = 1.0;
  if (!referencia.isEmpty())
    escala = std::min(static_cast<double>(area.width()) / referencia.width(),
                      static_cast<double>(area.height()) / referencia.height());
  // Never larger than its own size nor than the area.
  escala = std::min({escala, 1.0, static_cast<double>(area.width()) / imagen.width(),
                     static_cast<double>(area.height()) / imagen.height()});
  const QSize tam(std::max(1, static_cast<int>(imagen.width() * escala + 0.5)),
                  std::max(1, static_cast<int>(imagen.height() * escala + 0.5)));
  return QRect(QPoint((area.width() - tam.width()) / 2, (area.height() - tam.height()) / 2), tam);
}

QSize fondo_principal::referencia() const {
  // The area's size with the window maximised: what the window would gain
  // by filling its screen's available area, added to the present size.
  const QScreen* pantalla = screen();
  if (!pantalla) return size();
  const QSize ganancia = pantalla->availableSize() - window()->frameGeometry().size();
  return size() + QSize(std::max(0, ganancia.width()), std::max(0, ganancia.height()));
}

void fondo_principal::paintEvent(QPaintEvent*) {
  if (imagen_.isNull()) return;
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform);
  // The copy at the top-left corner is drawn from its corner pixel only,
  // stretched over the area: beside the centred picture the user sees the
  // picture's own plain edge colour, never a second, misaligned picture.
  pintor.drawPixmap(rect(), imagen_, QRect(0, 0, 1, 1));
  pintor.drawPixmap(rectangulo_centrado(imagen_.size(), size(), referencia()), imagen_);
}

}  // namespace kolmatra
