/*
 * Base window for input screens: it creates the three navigation buttons up front and leaves it to
 * the derived screen to place them with fila_botones and to connect "<< Atrás" and "Continuar >>".
 * Only "Cancelar (X)" is wired here, to close all screens through the context's pantallas. Enter
 * and the first showing are handled here too, so a derived class that overrides those events must
 * call this class's versions.
 */
#include "input/marco_entrada.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "app/icono.h"
#include "app/rutas.h"

namespace kolmatra {

QPixmap imagen_programa(const contexto& ctx, const std::string& relativa) {
  return QPixmap(qstring_ruta(resolver_ruta(ctx.estado.directorio_p, relativa)));
}

// Qt::Window makes the screen a window of its own although it has an owner; as a Qt child it is
// still destroyed with that owner.
marco_entrada::marco_entrada(contexto& ctx, QWidget* propietario, const char* nombre,
                             const QString& titulo)
    : QWidget(propietario, Qt::Window), ctx_(ctx) {
  setObjectName(QString::fromLatin1(nombre));
  setWindowTitle(titulo);
  setWindowIcon(icono_programa(ctx_.estado.directorio_p));

  atras_ = new QPushButton(QStringLiteral("<< Atrás"), this);
  atras_->setObjectName(QStringLiteral("atras"));
  cancelar_ = new QPushButton(QStringLiteral("Cancelar (X)"), this);
  cancelar_->setObjectName(QStringLiteral("cancelar"));
  continuar_ = new QPushButton(QStringLiteral("Continuar >>"), this);
  continuar_->setObjectName(QStringLiteral("continuar"));
  continuar_->setDefault(true);
  connect(cancelar_, &QPushButton::clicked, this, [this] {
    if (ctx_.pantallas) ctx_.pantallas->cerrar_todas();
  });
}

QLabel* marco_entrada::logo() {
  auto* etiqueta = new QLabel(this);
  etiqueta->setObjectName(QStringLiteral("logo"));
  const QPixmap imagen = imagen_programa(ctx_, "kolmatra/logo_tarvessa.png");
  // Only ever shrinks: a picture 200 pixels high is scaled to 60, one of 40 keeps its 40.
  if (!imagen.isNull()) etiqueta->setPixmap(imagen.scaledToHeight(std::min(imagen.height(), 60), Qt::SmoothTransformation));
  return etiqueta;
}

QWidget* marco_entrada::fila_botones() {
  auto* fila = new QWidget(this);
  auto* disposicion = new QHBoxLayout(fila);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->addWidget(atras_);
  disposicion->addStretch();
  disposicion->addWidget(cancelar_);
  disposicion->addWidget(continuar_);
  return fila;
}

// Links neighbours in pairs: for a, b, c it sets a before b, then b before c.
void marco_entrada::orden_tabulacion(std::initializer_list<QWidget*> controles) {
  QWidget* anterior = nullptr;
  for (QWidget* w : controles) {
    if (anterior) setTabOrder(anterior, w);
    anterior = w;
  }
}

void marco_entrada::keyPressEvent(QKeyEvent* evento) {
  // A plain window has no default button of its own: Enter presses the
  // focused push button, or "Continuar >>".
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    auto* boton = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* pulsar = boton && boton->isEnabled() ? boton : continuar_;
    if (pulsar->isEnabled() && pulsar->isVisible()) pulsar->click();
    // Accepted even when no button could be pressed, so Enter does not travel on to a parent
    // widget.
    evento->accept();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void marco_entrada::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // Centres on the first showing only; a window that is hidden and shown again stays where the
  // user moved it.
  if (centrada_) return;
  centrada_ = true;
  if (const QScreen* s = screen()) {
    QRect marco = frameGeometry();
    marco.moveCenter(s->availableGeometry().center());
    move(marco.topLeft());
  }
}

}  // namespace kolmatra
