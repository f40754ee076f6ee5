#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include <string_view>

#include "comun/pantallas.h"

namespace kolmatra::pruebas {
namespace {

using guia_usuario = prueba_pantallas;

// The guide walks its example through the real screens: it holds one
// picture of each of them that the program has.
TEST_F(guia_usuario, muestra_una_foto_de_cada_pantalla_del_ejemplo) {
  int pantallas = 0;
  for (std::string_view n : {pantalla::paso_i, pantalla::paso_ii_iii, pantalla::paso_iv, pantalla::tipo_corriente,
                             pantalla::carga, pantalla::factores_a, pantalla::resultados_a,
                             pantalla::bandejas_unipolares})
    if (gestor().registrada(n)) ++pantallas;
  ASSERT_GE(pantallas, 5);
  QFile pdf(QString::fromStdString((raiz / "archivos" / "catalogos" / "GuiaUsuarioKolmatra.pdf").string()));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.readAll().count("/Subtype /Image"), pantallas);
}

}  // namespace
}  // namespace kolmatra::pruebas
