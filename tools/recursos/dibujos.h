#pragma once

#include <QImage>
#include <QString>

#include "catalogo.h"

// The program's pictures, drawn with QPainter.
namespace recursos {

// A cable's cross-section at the given size; a caption with the cable's
// designation below it when `rotulo` is set.
QImage seccion_cable(const cable& c, int ancho, int alto, bool rotulo);
// A cable seen from the side with its layers stripped back in steps.
QImage vista_lateral(const cable& c, int ancho, int alto);

// Installation schematics of step I, by file name ("interiores.jpg").
QImage esquema_instalacion(const QString& nombre, int ancho, int alto);
// The conductor choice: three single-core cables, or one multi-core cable.
QImage eleccion_conductor(bool unipolar, int ancho, int alto);
// The four glossary pictures, by file name ("tiempo.jpg").
QImage imagen_glosario(const QString& nombre, int ancho, int alto);

QImage fondo_principal(int ancho, int alto);
QImage fondo_pasos(int ancho, int alto);
// The maker's wordmark; `fondo` paints it on a white plate.
QImage logotipo(int ancho, int alto, bool fondo);
QImage icono_programa(int lado);
QImage icono_ayuda(int lado);

// Writes `imagen` to `ruta` (format from the extension), making folders.
// Throws std::runtime_error when it cannot.
void guardar(const QImage& imagen, const QString& ruta);

}  // namespace recursos
