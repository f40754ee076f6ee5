/*
 * Tests the report from the calculation record to the printed PDF. A record is prepared, the
 * results screen calculates it, and its texts together with the legend and personal data become
 * the report's values, which fill an HTML template that is then printed. The values take the
 * screen's texts, so the calculation has to run before they are built. Further tests check the
 * templates' placeholders and the filling on their own, and inputs whose files do not exist.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/rutas.h"
#include "resultados_comun.h"
#include "results/informe.h"

namespace kolmatra::pruebas {
namespace {

using informe = prueba_resultados;

// The final "-" sends the text to standard output, where it is read back. An empty string means
// that the tool was not built in, ran past 30 seconds or printed nothing, so callers must check
// for it before searching.
std::string texto_pdf(const std::filesystem::path& pdf) {
#ifdef KOLMATRA_PDFTOTEXT
  QProcess proceso;
  proceso.start(QStringLiteral(KOLMATRA_PDFTOTEXT),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), qstring_ruta(pdf), QStringLiteral("-")});
  if (!proceso.waitForFinished(30000)) return {};
  return proceso.readAllStandardOutput().toStdString();
#else
  (void)pdf;
  return {};
#endif
}

// Line breaks and blank runs as one blank: the page wraps long values.
std::string una_linea(const std::string& t) {
  std::string s;
  for (const char c : t) {
    const bool blanco = c == ' ' || c == '\n' || c == '\r' || c == '\f' || c == '\t';
    if (blanco) {
      // A blank is added only after a non-blank, which also drops leading ones: " a \n b " becomes
      // "a b " here and "a b" after the trim below.
      if (!s.empty() && s.back() != ' ') s += ' ';
    } else {
      s += c;
    }
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

class formatos : public informe, public ::testing::WithParamInterface<bool> {};

TEST_P(formatos, el_pdf_pone_cada_valor_y_no_deja_huecos) {
#ifndef KOLMATRA_PDFTOTEXT
  GTEST_SKIP() << "pdftotext no está instalado";
#endif
  const bool enterrado = GetParam();
  {
    // The first line of personal.txt is the logo path and the second the title; the leading line
    // break leaves the logo empty.
    std::ofstream personal(raiz / "archivos" / "personal.txt", std::ios::binary);
    personal << "\r\nInstalaciones Ribera S.L.";
  }
  calculo_bt& r = preparar(enterrado ? caso_enterrado() : caso_aereo());
  auto* p = abrir_resultados(r);
  pulsar(p, "calcular");
  const valores_informe v =
      construir_valores_informe(r, p->textos(), p->variante(), leer_entrada_informe(r, raiz));
  std::string error;
  const auto doc = preparar_informe(raiz, p->variante(), v, error);
  ASSERT_TRUE(doc) << error;
  const auto pdf = raiz.parent_path() / (enterrado ? "enterrado.pdf" : "aereo.pdf");
  ASSERT_TRUE(imprimir_pdf(*doc, pdf));

  const std::string bruto = texto_pdf(pdf);
  ASSERT_FALSE(bruto.empty());
  // pdftotext ends each page with a form feed, so the number of form feeds is the number of pages.
  EXPECT_EQ(std::count(bruto.begin(), bruto.end(), '\f'), 1) << "una sola página";
  const std::string texto = una_linea(bruto);
  EXPECT_EQ(texto.find("{{"), std::string::npos);
  for (const char* n : {"nombre_c", "tinstalacion", "secc_fi", "seccion", "corriente", "intens",   "tensionR",
                        "tipoC",    "conductor",    "tempc",   "i_cc",    "energia",   "secc_ctc", "caidat",
                        "secc_ct",  "titulo_usu",   "co_ins",  "co_rec",  "tconduc",   "uni_tri1"}) {
    // Both sides go through una_linea, since a value wrapped on the page would not match its
    // unwrapped text. The at call throws if a name is missing from the values.
    const std::string& valor = v.textos.at(n);
    ASSERT_FALSE(valor.empty()) << n;
    EXPECT_NE(texto.find(una_linea(valor)), std::string::npos) << n << ": " << valor;
  }
  // Each variant has a value of its own to show: the resistivity when buried, the exposure in air.
  EXPECT_NE(texto.find(enterrado ? v.textos.at("resistividad") : v.textos.at("expuesto")), std::string::npos);
  // The legend's first line (the font joins "fl" and "fi" further on).
  const std::string& leyenda = v.textos.at("imagen_l");
  EXPECT_NE(texto.find(una_linea(leyenda.substr(0, leyenda.find('\n')))), std::string::npos);
  EXPECT_NE(texto.find(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString()),
            std::string::npos);
  // The note must be printed exactly when ver is set, so its absence is checked as well.
  EXPECT_EQ(texto.find("Sección mínima según RBT") != std::string::npos, v.ver);
}

INSTANTIATE_TEST_SUITE_P(informe, formatos, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "enterrado" : "aereo"; });

TEST_F(informe, cada_hueco_de_los_formatos_es_un_valor_de_su_variante) {
  for (variante_motor v : {variante_motor::enterrado, variante_motor::aereo}) {
    calculo_bt r = calculo_bt::nuevo();
    r.fijar_texto(campo::tipo_inst, v == variante_motor::enterrado ? "E" : "A");
    const valores_informe valores =
        construir_valores_informe(r, construir_textos_pantalla(r, {}, v, {}), v, entrada_informe{});
    QFile f(qstring_ruta(ruta_formato_informe(raiz, v)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString formato = QString::fromUtf8(f.readAll());
    // Matches {{x}}, the block opening {{?x}} and the block end {{/x}}, so a conditional block
    // counts as two.
    static const QRegularExpression hueco(QStringLiteral("\\{\\{[?/]?(\\w+)\\}\\}"));
    int huecos = 0;
    for (auto it = hueco.globalMatch(formato); it.hasNext(); ++huecos) {
      const std::string nombre = it.next().captured(1).toStdString();
      // The names fecha and ver are accepted without being keys of textos: the first is the date
      // and the second a flag that switches a block.
      EXPECT_TRUE(nombre == "fecha" || nombre == "ver" || valores.textos.contains(nombre))
          << nombre_formato_informe(v) << ": " << nombre;
    }
    // Without a minimum, a template in which nothing matched would pass the loop unchecked.
    EXPECT_GT(huecos, 50);
  }
}

TEST_F(informe, relleno_de_huecos_textos_bloques_e_imagenes) {
  valores_informe v;
  // Leading blanks must survive as &nbsp; because HTML would collapse them, and the angle brackets
  // must be escaped or they would read as a tag.
  v.textos["a"] = "  0.80 <2d>";
  v.textos["b"] = "línea 1\r\nlínea 2";
  v.textos["foto"] = "/no/existe.jpg";
  v.ver = false;
  QTextDocument doc;
  const QString formato =
      QStringLiteral("[{{a}}][{{b}}]{{?ver}}NOTA{{/ver}}<img src=\"{{foto}}\"/>{{desconocido}}.");
  QString lleno = rellenar_formato(formato, v, raiz, doc);
  // With ver false the whole block goes, text included; "\r\n" gives one line break, and a
  // placeholder with no value leaves nothing behind.
  EXPECT_EQ(lleno, QStringLiteral("[&nbsp;&nbsp;0.80 &lt;2d&gt;][línea 1<br/>línea 2]"
                                  "<img src=\"kolmatra-informe:/foto\"/>."));
  // The missing photo is still registered in the document, as a 1x1 image, so the img tag resolves
  // to something.
  const QImage vacia =
      doc.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("kolmatra-informe:/foto")))
          .value<QImage>();
  EXPECT_EQ(vacia.size(), QSize(1, 1));
  v.ver = true;
  lleno = rellenar_formato(formato, v, raiz, doc);
  EXPECT_TRUE(lleno.contains(QStringLiteral("NOTA")));
}

TEST_F(informe, sin_fotos_ni_logo_se_imprime_igual) {
  calculo_bt& r = preparar(caso_aereo());
  r.fijar_texto(campo::imagen, "/no/existe/foto.jpg");
  r.fijar_texto(campo::imagen_l, "/no/existe/leyenda.txt");
  {
    std::ofstream personal(raiz / "archivos" / "personal.txt", std::ios::binary);
    personal << "/no/existe/logo.png\r\nTítulo";
  }
  auto* p = abrir_resultados(r);
  pulsar(p, "calcular");
  const entrada_informe e = leer_entrada_informe(r, raiz);
  // An unreadable legend gives an empty text, and the report goes on with it.
  EXPECT_EQ(e.leyenda, "");
  const valores_informe v = construir_valores_informe(r, p->textos(), p->variante(), e);
  std::string error;
  const auto doc = preparar_informe(raiz, p->variante(), v, error);
  ASSERT_TRUE(doc);
  EXPECT_TRUE(imprimir_pdf(*doc, raiz.parent_path() / "sin_fotos.pdf"));
}

TEST_F(informe, una_ruta_de_otra_maquina_toma_el_fichero_del_programa) {
  calculo_bt& r = preparar(caso_enterrado());
  const std::string leyenda = bd->cable(1)->imagen_leye;
  // The folder does not exist here; just the last part of the path matches a legend of the
  // program, and that is enough to find it.
  r.fijar_texto(campo::imagen_l, "C:\\Archivos de programa\\Kolmatra\\archivos\\Leye_BT\\" + leyenda);
  const entrada_informe e = leer_entrada_informe(r, raiz);
  EXPECT_NE(e.leyenda.find("RV-K"), std::string::npos);
}

}  // namespace
}  // namespace kolmatra::pruebas
