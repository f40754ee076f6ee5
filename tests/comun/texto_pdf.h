#pragma once

// The text of the PDF documents the build writes, as pdftotext reads it.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <filesystem>

#include "platform/rutas.h"

namespace kolmatra::pruebas {

inline QString sin_blancos(QString texto) { return texto.remove(QRegularExpression(QStringLiteral("\\s+"))); }

// The text of each page, blanks and line breaks left out: they are layout,
// not text. With `en_filas` the lines follow the page (a table's row reads
// as one line); without it, each block of text is read whole. Empty when
// pdftotext cannot read the file.
inline QStringList paginas_pdf(const std::filesystem::path& pdf, bool en_filas = false) {
  QStringList argumentos{QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                         QString::fromStdString(texto_utf8(pdf)), QStringLiteral("-")};
  if (en_filas) argumentos.prepend(QStringLiteral("-layout"));
  QProcess p;
  p.start(QStringLiteral("pdftotext"), argumentos);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
  for (QString& pagina : paginas) pagina = sin_blancos(pagina);
  return paginas;
}

// Both readings, one after the other: a row of a narrow table reads whole in
// the first, a row whose text wraps inside its cell in the second.
inline QString texto_pdf(const std::filesystem::path& pdf) {
  const QString filas = paginas_pdf(pdf, true).join(QString()), bloques = paginas_pdf(pdf).join(QString());
  return filas.isEmpty() || bloques.isEmpty() ? QString() : filas + QLatin1Char('\n') + bloques;
}

}  // namespace kolmatra::pruebas
