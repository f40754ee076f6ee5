#include "factors/marco_pantalla.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "app/contexto.h"
#include "app/icono.h"
#include "app/rutas.h"

namespace kolmatra {

void preparar_ventana(QWidget& ventana, const contexto& ctx, const QString& titulo) {
  ventana.setWindowTitle(titulo);
  ventana.setWindowIcon(icono_programa(ctx.estado.directorio_p));
}

QLabel* logo_fabricante(const contexto& ctx, QWidget* padre) {
  auto* logo = new QLabel(padre);
  logo->setObjectName(QStringLiteral("logo"));
  const QPixmap imagen(qstring_ruta(resolver_ruta(ctx.estado.directorio_p, "kolmatra/logo_tarvessa.png")));
  if (!imagen.isNull()) logo->setPixmap(imagen);
  return logo;
}

QPushButton* boton(const QString& texto, const QString& nombre, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  return b;
}

void centrar(QWidget& ventana) {
  ventana.adjustSize();
  const QScreen* pantalla = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  ventana.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, ventana.size(),
                                          pantalla->availableGeometry()));
}

}  // namespace kolmatra
