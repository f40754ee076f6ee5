#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "catalogo.h"

// The program's pictures, drawn with QPainter.
namespace recursos {

// A cable's cross-section at the given size; a caption with the cable's
// designation below it when `rotulo` is set.
QImage seccion_cable(const cable& c, int ancho, int alto, bool rotulo);
// A cable seen from the side with its layers stripped back in steps.
QImage vista_lateral(const cable& c, int ancho, int alto);

// Every picture with a fixed name: its path in the program folder and the
// function that draws it.
struct dibujo_con_nombre {
  const char* ruta;
  QImage (*dibujar)();
};
const std::vector<dibujo_con_nombre>& dibujos_con_nombre();

// Writes `imagen` to `ruta` (format from the extension), making folders.
// Throws std::runtime_error when it cannot.
void guardar(const QImage& imagen, const QString& ruta);

}  // namespace recursos
