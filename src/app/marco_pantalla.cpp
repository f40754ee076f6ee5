/*
 * Supplies what the calculation screens share: window set-up, small factories for buttons and
 * picture boxes, and the ways of leaving a screen. A derived constructor builds its widgets with
 * the factories and calls terminar last, since that freezes the size. cancelar_todas and volver go
 * through the screen manager and close just this screen when the context has none.
 */
#include "app/marco_pantalla.h"

#include <QGuiApplication>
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
#include "platform/rutas.h"

namespace kolmatra {

marco_pantalla::marco_pantalla(contexto& ctx, QWidget* propietario, const char* nombre, const QString& titulo)
    : QDialog(propietario), ctx_(ctx) {
  setObjectName(QString::fromLatin1(nombre));
  setWindowTitle(titulo);
  setWindowIcon(icono_programa(ctx_.estado.directorio_p));
  setModal(false);
}

void marco_pantalla::terminar() {
  adjustSize();
  // The size is fixed before the move, because centring uses rect().
  setFixedSize(sizeHint());
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  if (pantalla) move(pantalla->availableGeometry().center() - rect().center());
}

void marco_pantalla::keyPressEvent(QKeyEvent* evento) {
  // QDialog would reject, which closes the screen (and, for step I, the
  // whole calculation).
  if (evento->key() == Qt::Key_Escape) {
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

QPushButton* marco_pantalla::boton(const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, this);
  b->setObjectName(QString::fromLatin1(nombre));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
  // whichever one has the focus rather than the screen's default button.
  b->setAutoDefault(false);
  return b;
}

// The row has no parent yet; the caller must add it to a layout, which then owns it.
QHBoxLayout* marco_pantalla::fila_botones(std::initializer_list<QWidget*> botones) {
  auto* fila = new QHBoxLayout;
  fila->addStretch();
  for (QWidget* b : botones) fila->addWidget(b);
  return fila;
}

void marco_pantalla::orden_tab(std::initializer_list<QWidget*> orden) {
  QWidget* anterior = nullptr;
  for (QWidget* w : orden) {
    // Null entries are skipped without breaking the chain: for a, null, c the order goes from a
    // straight to c.
    if (anterior && w) setTabOrder(anterior, w);
    if (w) anterior = w;
  }
}

QLabel* marco_pantalla::imagen(const char* nombre, QSize tam) {
  auto* caja = new QLabel(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->setFixedSize(tam);
  // Any pixmap set later, as by mostrar_imagen, is stretched to the box without regard to its
  // proportions.
  caja->setScaledContents(true);
  caja->setFrameShape(QFrame::StyledPanel);
  return caja;
}

QLabel* marco_pantalla::logo() {
  auto* caja = new QLabel(this);
  caja->setObjectName(QStringLiteral("logo_tarvessa"));
  const QPixmap dibujo(qstring_ruta(resolver_ruta(ctx_.estado.directorio_p, "kolmatra/logo_tarvessa.png")));
  if (!dibujo.isNull()) caja->setPixmap(dibujo);
  // A missing logo still reserves 220 by 64, so the layout keeps its place for it.
  caja->setFixedSize(dibujo.isNull() ? QSize(220, 64) : dibujo.size());
  return caja;
}

void marco_pantalla::cancelar_todas() {
  if (ctx_.pantallas)
    ctx_.pantallas->cerrar_todas();
  else
    close();
}

void marco_pantalla::volver(std::string_view anterior) {
  if (ctx_.pantallas)
    ctx_.pantallas->atras(this, anterior);
  else
    close();
}

void mostrar_imagen(QLabel* caja, const std::filesystem::path& fichero) {
  if (!caja) return;
  const QPixmap dibujo(qstring_ruta(fichero));
  // Clearing removes the picture shown before, so a failed load does not leave an outdated one in
  // view.
  if (dibujo.isNull())
    caja->clear();
  else
    caja->setPixmap(dibujo);
}

}  // namespace kolmatra
