// Build-time tool: draws the program's pictures, stages the cable legends
// and writes the PDF documents into the program folder.
//
//   kolmatra_recursos <data folder> <document sources> <program folder> <manifest>
//
// The manifest, written last, lists every file made (paths relative to the
// program folder); the build uses it as its stamp.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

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

  QString ruta(const QString& relativa) const { return raiz_ + QLatin1Char('/') + relativa; }
  const QStringList& hechos() const { return hechos_; }

private:
  QString raiz_;
  QStringList hechos_;
};

QString leer_utf8(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no se puede leer " + ruta.toStdString());
  return QString::fromUtf8(f.readAll());
}

// A legend as the program reads it: Windows-1252, CR LF line ends.
QByteArray leyenda_cp1252(const QString& ruta) {
  QString texto = leer_utf8(ruta);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  while (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
  texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const std::string utf8 = texto.toStdString();
  const std::string bytes = kolmatra::utf8_a_cp1252(utf8);
  if (kolmatra::cp1252_a_utf8(bytes) != utf8)
    throw std::runtime_error("la leyenda " + ruta.toStdString() + " tiene caracteres sin equivalente en Windows-1252");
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

  for (const char* nombre : {"total.jpg", "distributivas.jpg", "alumbrado_exterior.jpg", "esquema.jpg",
                             "enlace.jpg", "interiores.jpg"}) {
    salida.imagen(QStringLiteral("archivos/Fotos_Inst_bt/") + QString::fromLatin1(nombre),
                  esquema_instalacion(QString::fromLatin1(nombre), 400, 300));
  }
  salida.imagen(QStringLiteral("imagenes/bt/unipolar.jpg"), eleccion_conductor(true, 160, 120));
  salida.imagen(QStringLiteral("imagenes/bt/multipolares.jpg"), eleccion_conductor(false, 160, 120));
  for (const char* nombre : {"intensidadnominal.jpg", "cortocircuito.jpg", "tiempo.jpg", "caida.jpg"}) {
    salida.imagen(QStringLiteral("imagenes/bt/") + QString::fromLatin1(nombre),
                  imagen_glosario(QString::fromLatin1(nombre), 240, 180));
  }

  // The client area of a maximised window on a 1024×768 screen, so the
  // centred picture and the copy beneath it coincide there.
  salida.imagen(QStringLiteral("imagenes/background.jpg"), fondo_principal(1024, 705));
  salida.imagen(QStringLiteral("imagenes/background2.png"), fondo_pasos(240, 560));
  salida.imagen(QStringLiteral("imagenes/help.ico"), icono_ayuda(32));
  // The icon stands in kolmatra/ with the logos, and in imagenes/, where a
  // bare "kolmatra.ico" is looked for.
  salida.imagen(QStringLiteral("kolmatra/kolmatra.ico"), icono_programa(48));
  salida.imagen(QStringLiteral("imagenes/kolmatra.ico"), icono_programa(48));
  salida.imagen(QStringLiteral("kolmatra/logo_tarvessa.png"), logotipo(220, 64, false));
  salida.imagen(QStringLiteral("kolmatra/logo_tarvessaf.png"), logotipo(220, 64, true));
  salida.imagen(QStringLiteral("imagenes/Tarvinf.jpg"), logotipo(300, 88, true));
  salida.imagen(QStringLiteral("imagenes/Tarvessa.jpg"), logotipo(300, 88, true));

  struct documento {
    const char* nombre;
    const char* titulo;
  };
  for (const documento& d : {documento{"Formulario", "Formulario"},
                             documento{"caida_tension_BT", "Caídas de tensión máximas según el RBT"},
                             documento{"GuiaUsuarioKolmatra", "Guía del usuario de Kolmatra 1.0"},
                             documento{"catalogobt", "Catálogo de cables de baja tensión"},
                             documento{"catalogomt", "Catálogo de cables de media tensión"}}) {
    const QString nombre = QString::fromLatin1(d.nombre);
    QString html = leer_utf8(fuentes + QLatin1Char('/') + nombre + QStringLiteral(".html"));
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

}  // namespace

int main(int argc, char** argv) {
  // Runs at build time on machines without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Qt's copy of the arguments: on Windows from the wide command line, so a
  // folder name outside the ANSI code page arrives whole.
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 5) {
    std::fprintf(stderr, "uso: kolmatra_recursos <datos> <fuentes> <carpeta del programa> <manifiesto>\n");
    return 2;
  }
  try {
    escritor salida(args[3]);
    generar(args[1], args[2], salida);
    QFile manifiesto(args[4]);
    if (!manifiesto.open(QIODevice::WriteOnly | QIODevice::Text))
      throw std::runtime_error("no se puede escribir el manifiesto");
    QTextStream(&manifiesto) << salida.hechos().join(QLatin1Char('\n')) << '\n';
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kolmatra_recursos: %s\n", e.what());
    return 1;
  }
  return 0;
}
