// Build-time tool: draws the program's pictures, stages the cable legends
// and writes the PDF documents into the program folder (but the user
// guide, whose pictures of the screens tools/capturas takes).
//
//   kolmatra_recursos <data folder> <document sources> <program folder> <outputs>
//
// <outputs> lists, one a line, every file the build declares as made
// (paths relative to the program folder); the tool fails when what it made
// differs from that list, so that no file goes undeclared.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "calculation/cp1252.h"
#include "catalogo.h"
#include "dibujos.h"
#include "documentos.h"

namespace {

using namespace recursos;

class escritor final {
 public:
  explicit escritor(QString raiz) : raiz_(std::move(raiz)) {}

  void imagen(const QString& relativa, const QImage& img) {
    guardar(img, ruta(relativa));
    hechos_ << relativa;
  }

  // Opened without the Text flag, so the bytes land unchanged and the CR LF pairs of a legend are
  // not translated again. A short write counts as a failure, just like a failed open.
  void bytes(const QString& relativa, const QByteArray& contenido) {
    QDir().mkpath(QFileInfo(ruta(relativa)).absolutePath());
    QFile f(ruta(relativa));
    if (!f.open(QIODevice::WriteOnly) || f.write(contenido) != contenido.size())
      throw std::runtime_error("no se puede escribir " + ruta(relativa).toStdString());
    hechos_ << relativa;
  }

  void pdf(const QString& relativa, const QString& html, const QMap<QString, QImage>& imagenes,
           const QString& titulo) {
    escribir_pdf(html, imagenes, titulo, ruta(relativa));
    hechos_ << relativa;
  }

  // Only this joins the root to a path; the recorded list keeps the relative form.
  QString ruta(const QString& relativa) const { return raiz_ + QLatin1Char('/') + relativa; }
  const QStringList& hechos() const { return hechos_; }

 private:
  QString raiz_;
  // Kept in the order of writing; a path written twice appears twice.
  QStringList hechos_;
};

// A legend as the program reads it: Windows-1252, CR LF line ends.
QByteArray leyenda_cp1252(const QString& ruta) {
  QString texto = leer_texto(ruta);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  while (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
  texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const std::string utf8 = texto.toStdString();
  const std::string bytes = kolmatra::utf8_a_cp1252(utf8);
  if (kolmatra::cp1252_a_utf8(bytes) != utf8)
    throw std::runtime_error("la leyenda " + ruta.toStdString() +
                             " tiene caracteres sin equivalente en Windows-1252");
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void generar(const QString& datos, const QString& fuentes, escritor& salida) {
  const QVector<cable> cables =
      leer_catalogo(datos + QStringLiteral("/tablas/cables_bt.csv"), datos + QStringLiteral("/leyendas"));

  QMap<QString, QImage> fotos;
  for (const cable& c : cables) {
    const QImage foto = seccion_cable(c, 320, 240, true);
    salida.imagen(QStringLiteral("archivos/Fotos_BT/") + c.imagen, foto);
    salida.imagen(QStringLiteral("archivos/Fotos_BT/Min/") + c.imagen, seccion_cable(c, 120, 90, false));
    salida.imagen(QStringLiteral("archivos/Fotos_BT/") + c.imagen_p, vista_lateral(c, 200, 150));
    salida.bytes(QStringLiteral("archivos/Leye_BT/") + c.imagen_leye,
                 leyenda_cp1252(datos + QStringLiteral("/leyendas/") + c.imagen_leye));
    fotos.insert(QStringLiteral("foto/") + c.imagen, foto);
  }

  for (const dibujo_con_nombre& d : dibujos_con_nombre())
    salida.imagen(QString::fromLatin1(d.ruta), d.dibujar());

  struct documento {
    const char* nombre;
    const char* titulo;
  };
  for (const documento& d : {documento{"Formulario", "Formulario"},
                             documento{"caida_tension_BT", "Caídas de tensión máximas según el RBT"},
                             documento{"catalogobt", "Catálogo de cables de baja tensión"},
                             documento{"catalogomt", "Catálogo de cables de media tensión"}}) {
    const QString nombre = QString::fromLatin1(d.nombre);
    QString html = leer_texto(fuentes + QLatin1Char('/') + nombre + QStringLiteral(".html"));
    QMap<QString, QImage> imagenes;
    if (nombre == QLatin1String("catalogobt")) {
      if (!html.contains(QStringLiteral("{{cables}}")))
        throw std::runtime_error("catalogobt.html no tiene el hueco {{cables}}");
      html.replace(QStringLiteral("{{cables}}"), html_catalogo(cables));
      imagenes = fotos;
    }
    salida.pdf(QStringLiteral("archivos/catalogos/") + nombre + QStringLiteral(".pdf"), html, imagenes,
               QString::fromUtf8(d.titulo));
  }
}

// Every file made is declared, and every declared file made.
void comprobar_declaradas(const QStringList& hechos, const QString& lista) {
  QStringList declaradas = lista.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (QString& d : declaradas) d = d.trimmed();
  const QSet<QString> a(hechos.begin(), hechos.end()), b(declaradas.begin(), declaradas.end());
  QStringList sin_declarar = (a - b).values(), sin_hacer = (b - a).values();
  sin_declarar.sort();
  sin_hacer.sort();
  if (!sin_declarar.isEmpty() || !sin_hacer.isEmpty())
    throw std::runtime_error(("ficheros hechos y no declarados en resources/CMakeLists.txt: " +
                              sin_declarar.join(QStringLiteral(", ")) +
                              "; declarados y no hechos: " + sin_hacer.join(QStringLiteral(", ")))
                                 .toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  // Runs at build time on machines without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Qt's copy of the arguments: on Windows from the wide command line, so a
  // folder name outside the ANSI code page arrives whole.
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 5) {
    std::fprintf(stderr,
                 "uso: kolmatra_recursos <datos> <fuentes> <carpeta del programa> <salidas declaradas>\n");
    return 2;
  }
  try {
    escritor salida(args[3]);
    generar(args[1], args[2], salida);
    comprobar_declaradas(salida.hechos(), leer_texto(args[4]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kolmatra_recursos: %s\n", e.what());
    return 1;
  }
  return 0;
}
