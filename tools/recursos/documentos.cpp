/*
 * Turns cable data into catalogue markup and prints any HTML as a numbered A4 PDF. The two public
 * functions meet only through text: html_catalogo names each photo in an img src, and escribir_pdf
 * looks that same name up among the images it was handed. Printing lays the document out in the
 * PDF writer's own units, moves page breaks until the layout holds still, then draws one page-high
 * slice after another. Images, font and style sheet go in before the HTML, and the page size
 * before the break search, which divides by it.
 */
#include "documentos.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace recursos {

namespace {

// Zero or less means that the size is not made. Format 'g' drops trailing zeros, so 2.5 gives "2,5
// mm²" and 240 gives "240 mm²".
QString seccion(double s) {
  if (s <= 0) return QStringLiteral("no se fabrica");
  return QString::number(s, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" mm²");
}

// The three known ratings get their customary wording; another value is printed as plain volts, so
// 500 gives "500 V".
QString tension(int v) {
  if (v == 1000) return QStringLiteral("0,6/1 kV");
  if (v == 750) return QStringLiteral("450/750 V");
  if (v == 1500) return QStringLiteral("1,5 kV en corriente continua");
  return QString::number(v) + QStringLiteral(" V");
}

// A code not listed here comes back unchanged, so it still shows in the table.
QString aislamiento(const QString& codigo) {
  if (codigo == QLatin1String("XLPE")) return QStringLiteral("polietileno reticulado (XLPE)");
  if (codigo == QLatin1String("EPR")) return QStringLiteral("etileno-propileno (EPR)");
  if (codigo == QLatin1String("PVC")) return QStringLiteral("policloruro de vinilo (PVC)");
  if (codigo == QLatin1String("Z1")) return QStringLiteral("poliolefina termoplástica (Z1)");
  return codigo;
}

// Whatever is neither "U" nor "M", an empty value included, reads as both forms.
QString formas(const QString& u_m) {
  if (u_m == QLatin1String("U")) return QStringLiteral("unipolar");
  if (u_m == QLatin1String("M")) return QStringLiteral("multipolar");
  return QStringLiteral("unipolar y multipolar");
}

}  // namespace

QString html_catalogo(const QVector<cable>& cables) {
  QString html;
  for (const cable& c : cables) {
    const QString nombre = c.nombre.toHtmlEscaped();
    QString construccion;
    // Starts at 1 because the legend's first line is left out of the description; a legend of one
    // line or none gives an empty paragraph.
    for (qsizetype i = 1; i < c.leyenda.size(); ++i)
      construccion += c.leyenda[i].toHtmlEscaped() + QLatin1Char(' ');
    // The first arg call fills the ten markers %1 to %10, the second %11 and %12. A new row needs
    // its marker and its argument in the same position.
    html += QStringLiteral(
                "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"5\" border=\"0\">"
                "<tr><td width=\"170\" valign=\"top\"><img src=\"foto/%1\" width=\"160\" height=\"120\"></td>"
                "<td valign=\"top\"><p style=\"font-size:12pt; color:#004080\"><b>%2</b>%3</p>"
                "<p>%4</p></td></tr>"
                "<tr><td colspan=\"2\">"
                "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                "style=\"font-size:8.5pt\">"
                "<tr><td width=\"22%\">Conductor</td><td width=\"28%\">%5</td>"
                "<td width=\"25%\">Aislamiento</td><td width=\"25%\">%6</td></tr>"
                "<tr><td>Tensión asignada</td><td>%7</td><td>Conductividad γ</td><td>%8 m/(Ω·mm²)</td></tr>"
                "<tr><td>Formas</td><td>%9</td><td>Sección máxima unipolar</td><td>%10</td></tr>"
                "<tr><td>Sección máxima multipolar, trifásica</td><td>%11</td>"
                "<td>Sección máxima multipolar, monofásica y continua</td><td>%12</td></tr>"
                "</table></td></tr></table><hr>")
                .arg(c.imagen.toHtmlEscaped(), nombre,
                     c.preferente ? QStringLiteral(" &nbsp;<span style=\"color:#d5006a\">(preferente)</span>")
                                  : QString(),
                     construccion,
                     c.conductor == QLatin1String("A") ? QStringLiteral("aluminio") : QStringLiteral("cobre"),
                     aislamiento(c.aislamiento), tension(c.tcable), QString::number(c.conductividad),
                     formas(c.uni_tri), seccion(c.s_max_u))
                .arg(seccion(c.smax_m_t), seccion(c.smax_m_m));
  }
  return html;
}

namespace {

// Page of a layout position.
int pagina(double y, double alto) { return static_cast<int>(y / alto); }

// Pushes onto the next page every top-level table that would straddle a page
// break though it fits on one page (a catalogue entry, a table of values),
// and every heading whose following block would start on the next page.
// Returns whether it pushed anything.
bool paginar_una_vez(QTextDocument& documento) {
  QAbstractTextDocumentLayout* maquetador = documento.documentLayout();
  // Pages lie stacked in one vertical coordinate: with a height of 1000, y = 2300 falls on page 2,
  // counting from 0.
  const double alto = documento.pageSize().height();
  QTextFrame* raiz = documento.rootFrame();
  bool empujado = false;
  // Walks only the direct children of the root frame, so a table nested in another moves with its
  // outer one.
  for (auto it = raiz->begin(); !it.atEnd(); ++it) {
    if (QTextFrame* marco = it.currentFrame()) {
      const QRectF r = maquetador->frameBoundingRect(marco);
      // The layout moves a straddling table's lines past the break, so its
      // height holds up to the rest of its first page as a gap.
      const double hueco = (pagina(r.top(), alto) + 1) * alto - r.top();
      QTextFrameFormat formato = marco->frameFormat();
      // With alto 1000, a table at 700 of height 500 has a gap of 300; the other 200 fit on a
      // page, so it is pushed. At height 1400 the remaining 1100 do not fit and it stays split.
      // The -1 keeps a table ending exactly at 1000 on page 0. The policy test stops a second
      // push, which is what lets paginar end.
      if (r.height() - hueco < alto && pagina(r.top(), alto) != pagina(r.bottom() - 1, alto) &&
          !(formato.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
        formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        marco->setFrameFormat(formato);
        empujado = true;
      }
      continue;
    }
    const QTextBlock bloque = it.currentBlock();
    if (bloque.blockFormat().headingLevel() == 0) continue;
    // A copy, so that looking ahead does not advance the loop. A heading at the very end has
    // nothing to stay with.
    auto siguiente = it;
    ++siguiente;
    if (siguiente.atEnd()) continue;
    const QRectF titulo = maquetador->blockBoundingRect(bloque);
    const QRectF despues = siguiente.currentFrame() ? maquetador->frameBoundingRect(siguiente.currentFrame())
                                                    : maquetador->blockBoundingRect(siguiente.currentBlock());
    QTextBlockFormat formato = bloque.blockFormat();
    // Only the first 40 units of what follows, about 7 mm at the writer's 150 dpi, must share the
    // heading's page. With alto 1000, a heading at 940 and a tall block at 970 reach 1009, so the
    // heading is pushed; a block of height 25 ends at 994 and it stays.
    if (pagina(titulo.top(), alto) != pagina(despues.top() + std::min(despues.height(), 40.0) - 1, alto) &&
        !(formato.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)) {
      QTextCursor cursor(bloque);
      formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      cursor.setBlockFormat(formato);
      empujado = true;
    }
  }
  return empujado;
}

// A push moves what follows, which the same pass may have measured before the
// layout caught up; so again until nothing moves. Each pass pushes something
// not pushed before, so this ends.
void paginar(QTextDocument& documento) {
  while (paginar_una_vez(documento)) {
  }
}

}  // namespace

void escribir_pdf(const QString& html, const QMap<QString, QImage>& imagenes, const QString& titulo,
                  const QString& ruta) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  {
    // The inner block destroys the writer before the file size is read. The document and painter
    // are declared after it and so go first, while the device they use still exists.
    QPdfWriter pdf(ruta);
    pdf.setTitle(titulo);
    pdf.setCreator(QStringLiteral("Kolmatra 1.0"));
    pdf.setResolution(150);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 16, 18, 16),
                                  QPageLayout::Millimeter));

    QTextDocument documento;
    // Laid out on the writer itself, one page of the document per printed
    // page, so that the pages checked below are the pages drawn.
    documento.documentLayout()->setPaintDevice(&pdf);
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPointSizeF(9.5);
    documento.setDefaultFont(letra);
    // Applies only to HTML set afterwards, so it must precede setHtml.
    documento.setDefaultStyleSheet(
        QStringLiteral("h1 { font-size: 18pt; } h2 { font-size: 13pt; } "
                       "th { background-color: #dfe6ef; }"));
    for (auto it = imagenes.constBegin(); it != imagenes.constEnd(); ++it)
      documento.addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    documento.setHtml(html);
    // The foot of each page holds its number.
    const double pie = pdf.height() * 0.035;
    // The 265 mm between the margins are about 1565 units; the foot takes some 55 and leaves 1510
    // for text.
    const QSizeF pagina_util(pdf.width(), pdf.height() - pie);
    documento.setPageSize(pagina_util);
    paginar(documento);

    QPainter pintor(&pdf);
    pintor.setFont(letra);
    for (int i = 0; i < documento.pageCount(); ++i) {
      // The writer starts with its first page open; a call for i = 0 would leave a blank sheet in
      // front.
      if (i > 0) pdf.newPage();
      const QRectF hoja(QPointF(0, i * pagina_util.height()), pagina_util);
      pintor.save();
      // Lifts slice i to the top of the sheet. The restore undoes it, so shifts do not add up and
      // the number is placed in sheet coordinates.
      pintor.translate(0, -hoja.top());
      documento.drawContents(&pintor, hoja);
      pintor.restore();
      pintor.drawText(QRectF(0, pagina_util.height(), pagina_util.width(), pie),
                      Qt::AlignRight | Qt::AlignBottom, QString::number(i + 1));
    }
    // Ended by hand because the destructor would discard the result. It also fails when painting
    // never began, as when the file could not be opened.
    if (!pintor.end()) throw std::runtime_error("no se pudo escribir " + ruta.toStdString());
  }
  // A missing file also has size 0, so this covers both cases.
  if (QFileInfo(ruta).size() == 0) throw std::runtime_error("no se pudo escribir " + ruta.toStdString());
}

}  // namespace recursos
