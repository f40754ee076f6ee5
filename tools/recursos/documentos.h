#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <QVector>

#include "catalogo.h"

namespace recursos {

// Lays out `html` (images named in `imagenes` by their src) on A4 pages
// and writes it as PDF to `ruta`. Throws std::runtime_error on failure.
void escribir_pdf(const QString& html, const QMap<QString, QImage>& imagenes, const QString& titulo,
                  const QString& ruta);

// The catalogue's entries as HTML, one per cable; the photos are named
// "foto/<imagen>" and must be given to escribir_pdf.
QString html_catalogo(const QVector<cable>& cables);

}  // namespace recursos
