/*
 * Turns a report template into a printable document: rellenar_formato puts the values and pictures
 * into the HTML, preparar_informe lays the result out as A4, and the same document can then go to
 * a PDF file or a preview. Missing values and pictures leave blanks, whereas a missing or damaged
 * template stops the report with a message.
 */
#include "results/informe.h"

#include <QDate>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "app/rutas.h"
#include "calculation/cp1252.h"
#include "platform/rutas.h"

namespace kolmatra {

namespace {

namespace fs = std::filesystem;

// The layout's page: A4 in the document's own units (96 per inch), which
// print() scales to the printer.
constexpr double pulgada_mm = 25.4;
constexpr double puntos_documento = 96.0;
constexpr double margen_mm = 12.0;
// 210 mm gives about 793.7 units and the 12 mm margin about 45.4.
double a_documento(double mm) { return mm / pulgada_mm * puntos_documento; }

// Missing, unreadable and empty files all give an empty string; a read that fails midway drops
// what it had read.
std::string leer_bytes(const fs::path& ruta) {
  std::error_code error;
  if (!fs::is_regular_file(ruta, error)) return {};
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return {};
  std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  return entrada.bad() ? std::string() : bytes;
}

}  // namespace

// Only an absolute path to an existing file is used as it stands. Otherwise just the name after
// the last separator counts: D:\obra\foto.jpg, when not found, becomes archivos/foto.jpg under
// `directorio_p` if `carpeta` is "archivos". The result may not exist, so callers must handle a
// failed read; an empty path means there was no file name.
fs::path localizar_fichero(const std::string& guardada, const fs::path& directorio_p,
                           const std::string& carpeta) {
  if (guardada.empty()) return {};
  std::error_code error;
  const fs::path tal_cual = ruta_utf8(guardada);
  if (tal_cual.is_absolute() && fs::is_regular_file(tal_cual, error)) return tal_cual;
  const std::size_t barra = guardada.find_last_of("/\\");
  const std::string nombre = barra == std::string::npos ? guardada : guardada.substr(barra + 1);
  if (nombre.empty()) return {};
  return resolver_ruta(directorio_p, carpeta + "/" + nombre);
}

namespace {

// Where each picture slot looks when its path does not exist.
std::string carpeta_imagen(const QString& nombre) {
  static const std::map<QString, std::string> carpetas{
      {QStringLiteral("imagen"), "archivos/Fotos_BT"},
      {QStringLiteral("imagen_usu"), "archivos"},
      {QStringLiteral("sourceL"), "imagenes"},
      {QStringLiteral("sourceP"), "imagenes"},
  };
  const auto it = carpetas.find(nombre);
  return it == carpetas.end() ? std::string("archivos") : it->second;
}

// Text for the page: HTML-escaped, line ends kept, and the blanks of a
// right-aligned value kept as they show on the screen.
QString texto_html(const std::string& valor) {
  // Escaping comes first; done later, it would also escape the line breaks and hard blanks added
  // below.
  QString t = QString::fromStdString(valor).toHtmlEscaped();
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QString salida;
  salida.reserve(t.size());
  // Starts true so that a leading blank is kept. HTML shows a run of blanks as one, so a blank
  // after another, or at a line start, becomes a hard one: in "  12  5" the first, second and
  // fourth blanks are hard and the third is ordinary.
  bool anterior_blanco = true;
  for (const QChar c : t) {
    if (c == QLatin1Char('\n')) {
      salida += QStringLiteral("<br/>");
      anterior_blanco = true;
    } else if (c == QLatin1Char(' ') && anterior_blanco) {
      salida += QStringLiteral("&nbsp;");
    } else {
      salida += c;
      anterior_blanco = c == QLatin1Char(' ');
    }
  }
  return salida;
}

std::string valor(const valores_informe& v, const QString& nombre) {
  const auto it = v.textos.find(nombre.toStdString());
  return it == v.textos.end() ? std::string() : it->second;
}

}  // namespace

entrada_informe leer_entrada_informe(const calculo_bt& r, const fs::path& directorio_p) {
  entrada_informe e;
  const fs::path leyenda =
      localizar_fichero(r.texto_recortado(campo::imagen_l), directorio_p, "archivos/Leye_BT");
  // The legend is read as cp1252 and converted; the bytes of personal.txt go undecoded to
  // leer_personal_informe.
  if (!leyenda.empty()) e.leyenda = cp1252_a_utf8(leer_bytes(leyenda));
  e.personal = leer_personal_informe(leer_bytes(resolver_ruta(directorio_p, "archivos/personal.txt")));
  e.directorio_p = texto_utf8(directorio_p);
  e.separador = static_cast<char>(fs::path::preferred_separator);
  return e;
}

fs::path ruta_formato_informe(const fs::path& directorio_p, variante_motor variante) {
  return resolver_ruta(directorio_p, "informes/" + nombre_formato_informe(variante) + ".html");
}

QString rellenar_formato(const QString& formato, const valores_informe& valores, const fs::path& directorio_p,
                         QTextDocument& documento) {
  QString html = formato;

  // The shortest match keeps two marked blocks apart, and the dot option lets a block span lines.
  // This step goes first so that pictures inside a removed block are not loaded.
  static const QRegularExpression bloque_ver(QStringLiteral("\\{\\{\\?ver\\}\\}(.*?)\\{\\{/ver\\}\\}"),
                                             QRegularExpression::DotMatchesEverythingOption);
  html.replace(bloque_ver, valores.ver ? QStringLiteral("\\1") : QString());

  // Picture slots must be filled before the general ones, which would otherwise write the stored
  // path into src.
  static const QRegularExpression imagen(QStringLiteral("src\\s*=\\s*\"\\{\\{(\\w+)\\}\\}\""));
  QString con_imagenes;
  qsizetype desde = 0;
  for (auto it = imagen.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString nombre = m.captured(1);
    // The document finds the picture by this URL, so the resource and the src must carry the same
    // one.
    const QUrl url(QStringLiteral("kolmatra-informe:/") + nombre);
    QImage foto;
    const fs::path ruta = localizar_fichero(valor(valores, nombre), directorio_p, carpeta_imagen(nombre));
    if (!ruta.empty()) foto.load(qstring_ruta(ruta));
    if (foto.isNull()) {
      // A picture that cannot be read leaves its place empty.
      foto = QImage(1, 1, QImage::Format_ARGB32);
      foto.fill(Qt::transparent);
    }
    documento.addResource(QTextDocument::ImageResource, url, foto);
    con_imagenes += html.mid(desde, m.capturedStart() - desde);
    con_imagenes += QStringLiteral("src=\"") + url.toString() + QLatin1Char('"');
    desde = m.capturedEnd();
  }
  con_imagenes += html.mid(desde);

  static const QRegularExpression hueco(QStringLiteral("\\{\\{(\\w+)\\}\\}"));
  // The page is built in a new string while the old one is scanned, so a value that itself holds
  // "{{" is not filled again.
  QString lleno;
  desde = 0;
  for (auto it = hueco.globalMatch(con_imagenes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString nombre = m.captured(1);
    lleno += con_imagenes.mid(desde, m.capturedStart() - desde);
    // The date of printing is the report's own field, like a page number.
    if (nombre == QStringLiteral("fecha"))
      lleno += QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    else
      lleno += texto_html(valor(valores, nombre));
    desde = m.capturedEnd();
  }
  lleno += con_imagenes.mid(desde);
  return lleno;
}

// On failure gives null with a message in `error`, which is left alone on success.
std::unique_ptr<QTextDocument> preparar_informe(const fs::path& directorio_p, variante_motor variante,
                                                const valores_informe& valores, std::string& error) {
  const fs::path ruta = ruta_formato_informe(directorio_p, variante);
  QFile fichero(qstring_ruta(ruta));
  const std::string nombre = nombre_formato_informe(variante);
  if (!fichero.open(QIODevice::ReadOnly)) {
    error = "No se puede leer el formato del informe " + nombre + " (" + texto_utf8(ruta) +
            "). El informe no se imprime: vuelva a instalar el programa.";
    return nullptr;
  }
  const QString formato = QString::fromUtf8(fichero.readAll());
  // A template with no slot at all, an empty file included, counts as damaged.
  if (fichero.error() != QFileDevice::NoError || !formato.contains(QStringLiteral("{{"))) {
    error = "El formato del informe " + nombre + " (" + texto_utf8(ruta) +
            ") está dañado. El informe no se imprime: vuelva a instalar el programa.";
    return nullptr;
  }

  auto documento = std::make_unique<QTextDocument>();
  QFont letra(QStringLiteral("DejaVu Sans"));
  letra.setPointSizeF(8.0);
  documento->setDefaultFont(letra);
  documento->setDocumentMargin(a_documento(margen_mm));
  documento->setPageSize(QSizeF(a_documento(210.0), a_documento(297.0)));
  // rellenar_formato adds the pictures to this document while the argument is evaluated, so they
  // are in place when setHtml reads the page.
  documento->setHtml(rellenar_formato(formato, valores, directorio_p, *documento));
  return documento;
}

void preparar_impresora(QPrinter& impresora) {
  // The document carries its own margins.
  impresora.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  impresora.setFullPage(true);
}

bool imprimir_pdf(QTextDocument& documento, const fs::path& fichero) {
  QPrinter impresora(QPrinter::HighResolution);
  preparar_impresora(impresora);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(qstring_ruta(fichero));
  documento.print(&impresora);
  std::error_code error;
  // print() returns nothing, so success is judged by the file: it must exist and not be empty.
  return fs::is_regular_file(fichero, error) && fs::file_size(fichero, error) > 0;
}

void vista_previa_informe(QTextDocument& documento, QWidget* padre) {
  QPrinter impresora(QPrinter::HighResolution);
  preparar_impresora(impresora);
  QPrintPreviewDialog vista(&impresora, padre);
  vista.setWindowTitle(QStringLiteral("Informe del cálculo"));
  // The preview asks for a repaint whenever it needs the pages, so the document must outlive
  // exec(), which blocks until the dialog closes.
  QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista,
                   [&documento](QPrinter* p) { documento.print(p); });
  vista.resize(900, 700);
  vista.exec();
}

}  // namespace kolmatra
