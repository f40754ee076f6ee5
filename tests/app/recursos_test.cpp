// What the build stages into the program folder: every picture the screens,
// the report and the cable catalogue name, the legends, the documents.

#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "calculation/cp1252.h"
#include "calculation/lectura_fichero.h"
#include "comun/texto_pdf.h"
#include "constructor/constructor_bd.h"
#include "platform/rutas.h"

namespace kolmatra {
namespace {

namespace fs = std::filesystem;
using pruebas::paginas_pdf;
using pruebas::sin_blancos;
using pruebas::texto_pdf;

// The staged program folder is what gets tested; datos holds the source tables and legends it is
// compared with.
const fs::path programa = KOLMATRA_PROGRAM_DIR;
const fs::path datos = KOLMATRA_DATA_DIR;

QString q(const fs::path& ruta) { return QString::fromStdString(texto_utf8(ruta)); }

// A file that cannot be read comes back as an empty array, the same as an empty file, so callers
// check for emptiness before they trust a comparison.
QByteArray leer(const fs::path& ruta) {
  const std::optional<std::string> bytes = leer_fichero(ruta);
  return bytes ? QByteArray::fromStdString(*bytes) : QByteArray();
}

// One catalogue row. The name in imagen serves twice: for the full picture in Fotos_BT and for the
// small one in Fotos_BT/Min.
struct fila_cable {
  QString nombre, imagen, imagen_p, imagen_leye;
};

// Finds columns by their header name, so their order in the CSV does not matter. A name missing
// from the header gives cabecera.size(), and at() then throws on a row no longer than the header
// instead of reading past its end.
std::vector<fila_cable> cables_bt() {
  const fs::path csv = datos / "tablas" / "cables_bt.csv";
  const auto filas = leer_csv(leer_fichero(csv).value_or(""), texto_utf8(csv));
  if (filas.empty()) return {};
  const std::vector<std::string>& cabecera = filas.front();
  auto columna = [&](const char* nombre) {
    return static_cast<std::size_t>(std::find(cabecera.begin(), cabecera.end(), nombre) - cabecera.begin());
  };
  const std::size_t nombre = columna("nombre"), foto = columna("imagen"), foto_p = columna("imagen_p"),
                    leyenda = columna("imagen_leye");
  std::vector<fila_cable> cables;
  // Row 0 is the header, so cables start at 1.
  for (std::size_t r = 1; r < filas.size(); ++r) {
    auto f = [&](std::size_t c) { return QString::fromStdString(filas[r].at(c)); };
    cables.push_back({f(nombre), f(foto), f(foto_p), f(leyenda)});
  }
  return cables;
}

// QImage comes out null both when the file is missing and when it cannot be decoded, so isNull()
// covers the two cases.
QImage imagen(const std::string& relativa) { return QImage(q(resolver_ruta(programa, relativa))); }

TEST(recursos, cada_cable_del_catalogo_tiene_sus_tres_imagenes_y_su_leyenda) {
  const auto filas = cables_bt();
  // Stops the test here if the catalogue was not read; with an empty list the loop would pass
  // without checking a single picture.
  ASSERT_EQ(filas.size(), 37u);
  for (const fila_cable& c : filas) {
    SCOPED_TRACE(c.nombre.toStdString());
    const QImage foto = imagen("archivos/Fotos_BT/" + c.imagen.toStdString());
    const QImage pequena = imagen("archivos/Fotos_BT/Min/" + c.imagen.toStdString());
    const QImage segunda = imagen("archivos/Fotos_BT/" + c.imagen_p.toStdString());
    ASSERT_FALSE(foto.isNull());
    ASSERT_FALSE(pequena.isNull());
    ASSERT_FALSE(segunda.isNull());
    EXPECT_LT(pequena.width(), foto.width());

    // The legend: the catalogue's text in Windows-1252 with CR LF.
    const QByteArray leyenda = leer(programa / "archivos" / "Leye_BT" / c.imagen_leye.toStdString());
    // The source is UTF-8 with LF line ends. Trimming it means the staged legend must carry no
    // blank line or line break at its end, and a source already in CR LF would turn into CR CR LF
    // and stop matching.
    QString fuente = QString::fromUtf8(leer(datos / "leyendas" / c.imagen_leye.toStdString())).trimmed();
    fuente.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    ASSERT_FALSE(leyenda.isEmpty());
    EXPECT_EQ(QString::fromStdString(cp1252_a_utf8(leyenda.toStdString())), fuente);
  }
}

TEST(recursos, estan_todas_las_imagenes_con_nombre_fijo) {
  // Names as the screens and the report write them, letter case included.
  for (const char* nombre : {"imagenes/background.jpg",
                             "imagenes/background2.png",
                             "imagenes/help.ico",
                             "kolmatra/kolmatra.ico",
                             "kolmatra.ico",
                             "kolmatra/logo_tarvessa.png",
                             "kolmatra/logo_tarvessaf.png",
                             "Imagenes/Tarvinf.jpg",
                             "Imagenes/Tarvessa.jpg",
                             "archivos/Fotos_Inst_bt/total.jpg",
                             "archivos/Fotos_Inst_bt/distributivas.jpg",
                             "archivos/Fotos_Inst_bt/alumbrado_exterior.jpg",
                             "archivos/Fotos_Inst_bt/esquema.jpg",
                             "archivos/Fotos_Inst_bt/enlace.jpg",
                             "archivos/Fotos_Inst_bt/interiores.jpg",
                             "imagenes/bt/unipolar.jpg",
                             "imagenes/bt/multipolares.jpg",
                             "imagenes/bt/intensidadnominal.jpg",
                             "imagenes/bt/cortocircuito.jpg",
                             "imagenes/bt/tiempo.jpg",
                             "imagenes/bt/caida.jpg"}) {
    std::string relativa = nombre;
    // A bare icon name is found in imagenes/, one of the search folders.
    if (relativa == "kolmatra.ico") relativa = "imagenes/kolmatra.ico";
    // EXPECT rather than ASSERT, so one run lists each picture that fails; the message keeps the
    // name as written in the list, before the icon's folder is added.
    EXPECT_FALSE(imagen(relativa).isNull()) << nombre;
  }
}

// A PDF in archivos/catalogos and the phrases its text must contain.
struct documento {
  const char* nombre;
  std::vector<const char*> frases;
};

TEST(recursos, los_documentos_se_leen_y_dicen_lo_que_deben) {
  // Checked first so that a missing tool is reported as such and not as a document with no text.
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      << "falta pdftotext (poppler-utils)";
  const documento documentos[] = {
      {"Formulario.pdf",
       {"Sección por cortocircuito", "Aluminio PVC o Z1 76", "Cobre XLPE o EPR 142",
        "Alterna trifásica √3 1,732", "0,0176 0,00392", "0,0286 0,00403", "temperatura del conductor"}},
      {"caida_tension_BT.pdf",
       {"ITC-BT 14", "ITC-BT 15", "Circuitos interiores de viviendas 3 %", "3 % / 5 %",
        "totalmente concentrados 0,5 %"}},
      {"catalogomt.pdf", {"media tensión", "Dunavel RHZ1", "HEPRZ1", "12/20"}},
      {"catalogobt.pdf", {"baja tensión"}},
  };
  for (const documento& d : documentos) {
    SCOPED_TRACE(d.nombre);
    const QString texto = texto_pdf(programa / "archivos" / "catalogos" / d.nombre);
    ASSERT_FALSE(texto.isEmpty());
    // Each phrase goes through sin_blancos before the search, so texto_pdf has to return text with
    // its blanks treated the same way; otherwise phrases of several words would not be found.
    for (const char* frase : d.frases)
      EXPECT_TRUE(texto.contains(sin_blancos(QString::fromUtf8(frase)))) << frase;
  }
}

TEST(recursos, el_catalogo_bt_nombra_cada_cable) {
  const QString texto = texto_pdf(programa / "archivos" / "catalogos" / "catalogobt.pdf");
  ASSERT_FALSE(texto.isEmpty());
  for (const fila_cable& c : cables_bt())
    EXPECT_TRUE(texto.contains(sin_blancos(c.nombre))) << c.nombre.toStdString();
}

// An entry (name, picture, text, table) never splits across pages: each page
// holds the last row of the table of every entry whose name it shows.
TEST(recursos, ninguna_entrada_del_catalogo_bt_se_parte_entre_paginas) {
  const QStringList paginas = paginas_pdf(programa / "archivos" / "catalogos" / "catalogobt.pdf");
  // At least three pages, so that there are page breaks at which an entry could split.
  ASSERT_GT(paginas.size(), 2);
  // Marks the end of an entry: the check relies on this row appearing once in each cable's table.
  const QString ultima_fila = sin_blancos(QStringLiteral("Sección máxima multipolar, monofásica y continua"));
  const auto cables = cables_bt();
  qsizetype entradas = 0;
  for (qsizetype i = 0; i < paginas.size(); ++i) {
    qsizetype nombres = 0;
    // A page with three names must hold three last rows. If the third table ran over, this page
    // would count 3 against 2 and the next would have one last row too many. Names are counted as
    // substrings, so a cable name contained in another would be counted twice.
    for (const fila_cable& c : cables) nombres += paginas[i].count(sin_blancos(c.nombre));
    EXPECT_EQ(nombres, paginas[i].count(ultima_fila)) << "página " << i + 1;
    entradas += nombres;
  }
  // Pages without entries match as 0 and 0, so the total is needed to notice a cable that is
  // missing or printed twice.
  EXPECT_EQ(entradas, static_cast<qsizetype>(cables.size()));
}

}  // namespace
}  // namespace kolmatra
