// The user guide walks its examples through the real screens: each step is
// named in the guide, and each screen the program has is pictured.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStandardPaths>

#include <filesystem>
#include <string_view>
#include <vector>

#include "comun/pantallas.h"
#include "comun/texto_pdf.h"

namespace kolmatra::pruebas {
namespace {

namespace fs = std::filesystem;

struct paso {
  const char* imagen;
  const char* titulo;
  // The screens the example goes through up to this picture.
  std::vector<std::string_view> pantallas;
};

const std::vector<std::string_view> hasta_la_carga{pantalla::paso_i, pantalla::paso_ii_iii, pantalla::paso_iv,
                                                   pantalla::tipo_corriente, pantalla::carga};

std::vector<std::string_view> y(std::vector<std::string_view> antes, std::vector<std::string_view> despues) {
  antes.insert(antes.end(), despues.begin(), despues.end());
  return antes;
}

const std::vector<paso> pasos{
    {"paso_i", "Paso I: tipo de instalación", {pantalla::paso_i}},
    {"paso_ii_iii", "Pasos II y III: sistema de instalación", {pantalla::paso_i, pantalla::paso_ii_iii}},
    {"paso_iv", "Paso IV: cable", {pantalla::paso_i, pantalla::paso_ii_iii, pantalla::paso_iv}},
    {"tipo_corriente",
     "Tipo de corriente y conductores",
     {pantalla::paso_i, pantalla::paso_ii_iii, pantalla::paso_iv, pantalla::tipo_corriente}},
    {"carga", "Carga, protección y caída de tensión", hasta_la_carga},
    {"factores_e", "Factores de corrección: instalación enterrada",
     y(hasta_la_carga, {pantalla::factores_e})},
    {"resultados_e", "Resultados", y(hasta_la_carga, {pantalla::factores_e, pantalla::resultados_e})},
    {"factores_a", "Factores de corrección: instalación al aire",
     y(hasta_la_carga, {pantalla::factores_a, pantalla::bandejas_unipolares})},
    {"bandejas", "Ventana de bandejas",
     y(hasta_la_carga, {pantalla::factores_a, pantalla::bandejas_unipolares})},
    {"resultados_a", "Resultados de la instalación al aire",
     y(hasta_la_carga, {pantalla::factores_a, pantalla::bandejas_unipolares, pantalla::resultados_a})},
};

using guia_usuario = prueba_pantallas;

fs::path guia() {
  return fs::path(KOLMATRA_PROGRAM_DIR) / "archivos" / "catalogos" / "GuiaUsuarioKolmatra.pdf";
}

TEST_F(guia_usuario, nombra_cada_paso_y_lo_que_se_elige) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      << "falta pdftotext (poppler-utils)";
  const QString texto = texto_pdf(guia());
  ASSERT_FALSE(texto.isEmpty());
  for (const paso& p : pasos)
    EXPECT_TRUE(texto.contains(sin_blancos(QString::fromUtf8(p.titulo)))) << p.titulo;
  for (const char* frase :
       {"Guía del usuario", "Nuevo Calculo", "Catalogo BT", "«Calcular»",
        "«ITC-BT 07 Redes subterráneas distribución»", "«Directamente enterrados (sin tubo o conducto)»",
        "230/400 V", "100 A", "«Bandejas, escaleras de cables, abrazaderas, etc»",
        "«Sección mínima según RBT»"})
    EXPECT_TRUE(texto.contains(sin_blancos(QString::fromUtf8(frase)))) << frase;
}

// A picture for every step whose screens the program has, none for the
// others, and each of them in the guide.
TEST_F(guia_usuario, muestra_la_imagen_de_cada_pantalla_que_hay) {
  int imagenes = 0;
  for (const paso& p : pasos) {
    SCOPED_TRACE(p.imagen);
    bool hay = true;
    for (std::string_view n : p.pantallas) hay = hay && gestor().registrada(n);
    const QImage imagen(QString::fromUtf8(KOLMATRA_CAPTURAS_DIR) + QLatin1Char('/') +
                        QLatin1String(p.imagen) + QStringLiteral(".png"));
    EXPECT_EQ(!imagen.isNull(), hay);
    if (imagen.isNull()) continue;
    ++imagenes;
    // A whole screen, within the screen size it must fit.
    EXPECT_GE(imagen.width(), 400);
    EXPECT_GE(imagen.height(), 300);
    EXPECT_LE(imagen.width(), 1024);
    EXPECT_LE(imagen.height(), 768);
  }
  EXPECT_GE(imagenes, 5);
  QFile pdf(QString::fromStdString(texto_utf8(guia())));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.readAll().count("/Subtype /Image"), imagenes);
}

// The picture of step I is the screen as the program opens it.
TEST_F(guia_usuario, la_imagen_del_paso_i_es_la_pantalla) {
  QWidget* w = abrir(pantalla::paso_i);
  const QImage imagen(QString::fromUtf8(KOLMATRA_CAPTURAS_DIR) + QStringLiteral("/paso_i.png"));
  ASSERT_FALSE(imagen.isNull());
  EXPECT_EQ(imagen.size(), w->size());
}

}  // namespace
}  // namespace kolmatra::pruebas
