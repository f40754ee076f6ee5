#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>

#include "comun/pantallas.h"
#include "comun/registro_base.h"
#include "input/instalacion12_bt_1024.h"
#include "input/instalacion3_bt_1024.h"

namespace kolmatra::pruebas {
namespace {

using paso_i = prueba_pantallas;

QImage foto_instalacion(const std::filesystem::path& raiz, const std::string& nombre) {
  return QImage(QString::fromStdString((raiz / "archivos" / "Fotos_Inst_bt" / nombre).string()));
}

QImage mostrada(const QWidget* pantalla) { return hijo<QLabel>(pantalla, "imagen_inst")->pixmap().toImage(); }

void elegir_tipo(const QWidget* pantalla, int tipo) { pulsar(pantalla, "tipo_" + std::to_string(tipo)); }

TEST_F(paso_i, nuevo_calculo_abre_el_paso_sin_tipo_y_crea_el_registro) {
  hijo<QAction>(ventana.get(), "nuevo_bt")->trigger();
  auto* p = actual<instalacion12_bt_1024>();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Selección del Cable I Baja Tensión"));
  for (int t = 1; t <= 15; ++t) EXPECT_FALSE(hijo<QRadioButton>(p, "tipo_" + std::to_string(t))->isChecked());
  EXPECT_EQ(hijo<QRadioButton>(p, "tipo_13")->text(), QStringLiteral("ITC-BT 31 Piscinas y Fuentes "));
  EXPECT_FALSE(hijo<QPushButton>(p, "continuar")->isEnabled());
  EXPECT_EQ(mostrada(p), foto_instalacion(raiz, "total.jpg"));
  ASSERT_TRUE(ctx.calculo.abierto());
  EXPECT_EQ(ctx.calculo.registro(), calculo_bt::nuevo());
  EXPECT_LE(p->width(), 1024);
  EXPECT_LE(p->height(), 740);
}

TEST_F(paso_i, los_tipos_sin_imagen_dejan_la_que_habia) {
  auto* p = abrir<instalacion12_bt_1024>(pantalla::paso_i);
  elegir_tipo(p, 7);
  elegir_tipo(p, 13);
  EXPECT_TRUE(hijo<QPushButton>(p, "continuar")->isEnabled());
  EXPECT_EQ(mostrada(p), foto_instalacion(raiz, "interiores.jpg"));
  EXPECT_EQ(ctx.calculo.registro().texto_recortado(campo::imagen_fondo), "interiores.jpg");
  elegir_tipo(p, 4);
  EXPECT_EQ(ctx.calculo.registro().texto_recortado(campo::imagen_fondo), "alumbrado_exterior.jpg");
  EXPECT_EQ(mostrada(p), foto_instalacion(raiz, "alumbrado_exterior.jpg"));
}

TEST_F(paso_i, el_tipo_13_primero_no_deja_imagen_al_paso_siguiente) {
  auto* p = abrir<instalacion12_bt_1024>(pantalla::paso_i);
  elegir_tipo(p, 13);
  EXPECT_EQ(ctx.calculo.registro().texto_recortado(campo::imagen_fondo), "");
  pulsar(p, "continuar");
  auto* siguiente = actual<instalacion3_bt_1024>();
  EXPECT_EQ(ctx.calculo.registro().entero(campo::inst1), 13);
  EXPECT_TRUE(hijo<QLabel>(siguiente, "imagen_inst")->pixmap().isNull());
}

TEST_F(paso_i, calculo_cargado_con_la_regla_subterranea_muestra_el_tipo_2) {
  calculo_bt r = registro_instalacion(7, 0, 0, true);
  r.fijar_texto(campo::imagen_fondo, "enlace.jpg");
  ctx.calculo.crear_desde(r);
  ctx.estado.existente = true;
  auto* p = abrir<instalacion12_bt_1024>(pantalla::paso_i);
  EXPECT_TRUE(hijo<QRadioButton>(p, "tipo_2")->isChecked());
  EXPECT_TRUE(hijo<QPushButton>(p, "continuar")->isEnabled());
  EXPECT_EQ(mostrada(p), foto_instalacion(raiz, "distributivas.jpg"));
  pulsar(p, "continuar");
  EXPECT_EQ(ctx.calculo.registro().entero(campo::inst1), 2);
  EXPECT_TRUE(ctx.calculo.registro().flag(campo::inst1aux));
  EXPECT_TRUE(ctx.estado.existente);
}

TEST_F(paso_i, un_tipo_fuera_de_los_codigos_no_elige_nada) {
  for (int danado : {0, 16, -3, 99}) {
    calculo_bt r = registro_instalacion(danado);
    r.fijar_texto(campo::imagen_fondo, "../no_existe.jpg");
    ctx.calculo.crear_desde(r);
    ctx.estado.existente = true;
    auto* p = abrir<instalacion12_bt_1024>(pantalla::paso_i);
    for (int t = 1; t <= 15; ++t)
      EXPECT_FALSE(hijo<QRadioButton>(p, "tipo_" + std::to_string(t))->isChecked()) << danado;
    EXPECT_FALSE(hijo<QPushButton>(p, "continuar")->isEnabled()) << danado;
    p->close();
    borrar_cerradas();
  }
}

TEST_F(paso_i, volver_y_elegir_otro_tipo_que_el_2_quita_la_regla_subterranea) {
  auto* p = abrir<instalacion12_bt_1024>(pantalla::paso_i);
  ctx.calculo.registro().fijar_flag(campo::inst1aux, true);
  elegir_tipo(p, 2);
  pulsar(p, "continuar");
  EXPECT_TRUE(ctx.calculo.registro().flag(campo::inst1aux));
  pulsar(actual(), "atras");
  borrar_cerradas();
  ASSERT_EQ(actual<instalacion12_bt_1024>(), p);
  elegir_tipo(p, 9);
  pulsar(p, "continuar");
  EXPECT_EQ(ctx.calculo.registro().entero(campo::inst1), 9);
  EXPECT_FALSE(ctx.calculo.registro().flag(campo::inst1aux));
}

TEST_F(paso_i, atras_y_cancelar_cierran_el_calculo) {
  auto* p = abrir<instalacion12_bt_1024>(pantalla::paso_i);
  pulsar(p, "atras");
  borrar_cerradas();
  EXPECT_FALSE(ctx.calculo.abierto());
  EXPECT_TRUE(gestor().abiertas().empty());

  ctx.estado.existente = true;
  ctx.calculo.crear_nuevo().fijar_numero(campo::inst1, 5);
  p = abrir<instalacion12_bt_1024>(pantalla::paso_i);
  pulsar(p, "continuar");
  ctx.cables_selec.push_back({1, {}});
  pulsar(p, "cancelar");
  borrar_cerradas();
  EXPECT_FALSE(ctx.estado.existente);
  EXPECT_FALSE(ctx.calculo.abierto());
  EXPECT_TRUE(ctx.cables_selec.empty());
  EXPECT_TRUE(gestor().abiertas().empty());
}

TEST_F(paso_i, intro_continua_y_escape_no_cierra_el_calculo) {
  auto* p = abrir<instalacion12_bt_1024>(pantalla::paso_i);
  auto* tipo = hijo<QRadioButton>(p, "tipo_5");
  tipo->click();
  QTest::keyClick(tipo, Qt::Key_Escape);
  borrar_cerradas();
  ASSERT_EQ(actual<instalacion12_bt_1024>(), p);
  EXPECT_TRUE(ctx.calculo.abierto());
  QTest::keyClick(tipo, Qt::Key_Return);
  actual<instalacion3_bt_1024>();
  EXPECT_EQ(ctx.calculo.registro().entero(campo::inst1), 5);
}

}  // namespace
}  // namespace kolmatra::pruebas
