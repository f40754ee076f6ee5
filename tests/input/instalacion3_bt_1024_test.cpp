#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <set>
#include <string>
#include <vector>

#include "comun/pantallas.h"
#include "comun/registro_base.h"
#include "input/codigos_instalacion.h"
#include "input/instalacion12_bt_1024.h"
#include "input/instalacion3_bt_1024.h"
#include "input/selec_cable_bt_1024.h"

namespace kolmatra::pruebas {
namespace {

class paso_ii_iii : public prueba_pantallas {
 protected:
  // Step II-III opened over a record of that type, as step I leaves it.
  instalacion3_bt_1024* abrir_con(int inst1, bool inst1aux = false, int inst2 = 0, int inst3 = 0) {
    ctx.calculo.crear_desde(registro_instalacion(inst1, inst2, inst3, inst1aux));
    return abrir<instalacion3_bt_1024>(pantalla::paso_ii_iii);
  }

  calculo_bt& registro() { return ctx.calculo.registro(); }

  // The ids step II-III left for step IV, and those the database accepts.
  std::vector<int> ids_elegidos() const {
    std::vector<int> ids;
    for (const cable_selec& c : ctx.cables_selec) ids.push_back(c.cable.id);
    return ids;
  }
  std::vector<int> ids_aceptados(int i1, int i2, int i3) const {
    std::vector<int> ids;
    for (const fila_cable& c : bd->cables_aceptados(i1, i2, i3)) ids.push_back(c.id);
    return ids;
  }
};

QRadioButton* sistema(const QWidget* p, int c) {
  return hijo<QRadioButton>(p, "sistema_" + std::to_string(c));
}
QRadioButton* variante(const QWidget* p, int c) {
  return hijo<QRadioButton>(p, "variante_" + std::to_string(c));
}
bool continuar_activo(const QWidget* p) { return hijo<QPushButton>(p, "continuar")->isEnabled(); }

std::set<int> activos(const QWidget* p, const char* prefijo, int desde, int hasta) {
  std::set<int> lista;
  for (int c = desde; c <= hasta; ++c)
    if (hijo<QRadioButton>(p, std::string(prefijo) + "_" + std::to_string(c))->isEnabled()) lista.insert(c);
  return lista;
}
std::set<int> sistemas_activos(const QWidget* p) { return activos(p, "sistema", 16, 27); }
std::set<int> variantes_activas(const QWidget* p) { return activos(p, "variante", 28, 43); }
bool ninguno_marcado(const QWidget* p) {
  for (int c = 16; c <= 43; ++c)
    if (hijo<QRadioButton>(p, std::string(c <= 27 ? "sistema_" : "variante_") + std::to_string(c))
            ->isChecked())
      return false;
  return true;
}

TEST_F(paso_ii_iii, abre_sin_nada_elegido) {
  auto* p = abrir_con(7);
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Seleccion del Cable II y III Baja Tensión"));
  EXPECT_TRUE(ninguno_marcado(p));
  EXPECT_TRUE(variantes_activas(p).empty());
  EXPECT_FALSE(continuar_activo(p));
  EXPECT_FALSE(hijo<QLabel>(p, "nota_publica")->isVisibleTo(p));
  EXPECT_FALSE(hijo<QLabel>(p, "nota_andalucia")->isVisibleTo(p));
  EXPECT_LE(p->width(), 1024);
  EXPECT_LE(p->height(), 740);
}

struct caso_permitidos {
  int tipo;
  std::set<int> sistemas;
  int sistema;
  std::set<int> variantes;
};

TEST_F(paso_ii_iii, sistemas_y_variantes_que_permite_cada_tipo) {
  // clang-format off
  const std::vector<caso_permitidos> casos = {
      {2,  {16, 20, 21, 22, 23},                   16, {30, 31, 32}},
      {2,  {16, 20, 21, 22, 23},                   20, {41}},
      {2,  {16, 20, 21, 22, 23},                   23, {37, 38, 43}},
      {4,  {16, 21},                               16, {31}},
      {7,  {16, 19, 20, 21, 22, 23, 25, 26, 27},   20, {41, 42}},
      {7,  {16, 19, 20, 21, 22, 23, 25, 26, 27},   16, {28, 29, 30, 31, 32}},
      {7,  {16, 19, 20, 21, 22, 23, 25, 26, 27},   25, {}},
      {12, {17, 18},                               17, {28, 29, 30, 32}},
      {12, {17, 18},                               18, {}},
      {14, {16, 20},                               20, {41, 42}},
  };
  // clang-format on
  for (const caso_permitidos& c : casos) {
    SCOPED_TRACE("tipo " + std::to_string(c.tipo) + ", sistema " + std::to_string(c.sistema));
    auto* p = abrir_con(c.tipo);
    EXPECT_EQ(sistemas_activos(p), c.sistemas);
    sistema(p, c.sistema)->click();
    EXPECT_EQ(variantes_activas(p), c.variantes);
    EXPECT_EQ(continuar_activo(p), c.variantes.empty());
    p->close();
    borrar_cerradas();
  }
}

TEST_F(paso_ii_iii, la_regla_subterranea_da_los_sistemas_del_tipo_2) {
  auto* p = abrir_con(7, true);
  EXPECT_EQ(sistemas_activos(p), (std::set<int>{16, 20, 21, 22, 23}));
  sistema(p, 16)->click();
  EXPECT_EQ(variantes_activas(p), (std::set<int>{30, 31, 32}));
}

TEST_F(paso_ii_iii, las_notas) {
  for (int t = 1; t <= 15; ++t) {
    auto* p = abrir_con(t);
    const bool con_16 = t == 2 || (t >= 4 && t <= 10) || t == 14 || t == 15;
    EXPECT_EQ(hijo<QLabel>(p, "nota_canal")->isEnabled(), con_16) << t;
    EXPECT_TRUE(hijo<QLabel>(p, "nota_canal")->isVisibleTo(p)) << t;
    EXPECT_EQ(hijo<QLabel>(p, "nota_publica")->isVisibleTo(p), t == 9) << t;
    p->close();
    borrar_cerradas();
  }
  auto* p = abrir_con(14);
  auto* andalucia = hijo<QLabel>(p, "nota_andalucia");
  EXPECT_EQ(andalucia->text(), QStringLiteral("NOTA: aceptado en Andalucía en zona no accesible al público"));
  sistema(p, 20)->click();
  EXPECT_TRUE(andalucia->isVisibleTo(p));
  sistema(p, 16)->click();
  EXPECT_FALSE(andalucia->isVisibleTo(p));
}

TEST_F(paso_ii_iii, un_sistema_sin_variantes_pone_la_variante_0_en_el_acto) {
  auto* p = abrir_con(2, false, 22, 35);
  EXPECT_TRUE(variante(p, 35)->isChecked());
  sistema(p, 21)->click();
  EXPECT_EQ(registro().entero(campo::inst3), 0);
  EXPECT_TRUE(ninguno_marcado(p) == false && !variante(p, 35)->isChecked());
  EXPECT_TRUE(variantes_activas(p).empty());
  ASSERT_TRUE(continuar_activo(p));
  pulsar(p, "continuar");
  EXPECT_EQ(registro().entero(campo::inst2), 21);
  EXPECT_EQ(registro().entero(campo::inst3), 0);
  EXPECT_EQ(ids_elegidos(), ids_aceptados(2, 21, 0));
  EXPECT_FALSE(ctx.cables_selec.empty());
  EXPECT_TRUE(avisos().empty());
  actual<selec_cable_bt_1024>();
}

TEST_F(paso_ii_iii, la_regla_subterranea_en_los_dos_sentidos) {
  auto* p = abrir_con(2);
  sistema(p, 16)->click();
  variante(p, 30)->click();
  pulsar(p, "continuar");
  ASSERT_EQ(avisos().size(), 1u);
  EXPECT_EQ(avisos()[0], mensaje_regla_subterranea);
  EXPECT_EQ(registro().entero(campo::inst1), 7);
  EXPECT_TRUE(registro().flag(campo::inst1aux));
  EXPECT_EQ(ids_elegidos(), ids_aceptados(2, 16, 30));
  EXPECT_NE(ids_elegidos(), ids_aceptados(7, 16, 30));

  // Back from step IV: the screen as the user left it, type 2's choices.
  pulsar(actual<selec_cable_bt_1024>(), "atras");
  borrar_cerradas();
  ASSERT_EQ(actual<instalacion3_bt_1024>(), p);
  EXPECT_EQ(sistemas_activos(p), (std::set<int>{16, 20, 21, 22, 23}));
  pulsar(p, "continuar");
  EXPECT_EQ(avisos().size(), 2u);  // shown again each time the rule applies
  pulsar(actual<selec_cable_bt_1024>(), "atras");
  borrar_cerradas();

  variante(p, 31)->click();
  pulsar(p, "continuar");
  EXPECT_EQ(avisos().size(), 2u);
  EXPECT_EQ(registro().entero(campo::inst1), 2);
  EXPECT_FALSE(registro().flag(campo::inst1aux));
  EXPECT_EQ(registro().entero(campo::inst3), 31);
  EXPECT_EQ(ids_elegidos(), ids_aceptados(2, 16, 31));
}

TEST_F(paso_ii_iii, el_tipo_7_no_aplica_la_regla) {
  auto* p = abrir_con(7);
  sistema(p, 16)->click();
  variante(p, 30)->click();
  pulsar(p, "continuar");
  EXPECT_TRUE(avisos().empty());
  EXPECT_EQ(registro().entero(campo::inst1), 7);
  EXPECT_FALSE(registro().flag(campo::inst1aux));
  EXPECT_EQ(ids_elegidos(), ids_aceptados(7, 16, 30));
}

TEST_F(paso_ii_iii, solo_las_bandejas_guardan_su_factor) {
  struct caso {
    int sistema, variante;
    double factor;
  };
  for (const caso& c :
       {caso{23, 38, 0.55}, caso{23, 37, 0.55}, caso{23, 43, 0.55}, caso{22, 35, 1.0}, caso{21, 0, 1.0}}) {
    auto* p = abrir_con(2);
    registro().fijar_numero(campo::fact_bandejas, 0.55);
    sistema(p, c.sistema)->click();
    if (c.variante) variante(p, c.variante)->click();
    pulsar(p, "continuar");
    EXPECT_DOUBLE_EQ(registro().numero(campo::fact_bandejas), c.factor) << c.sistema << "/" << c.variante;
    gestor().cerrar_todas();
    borrar_cerradas();
  }
}

TEST_F(paso_ii_iii, una_variante_que_el_nuevo_sistema_no_permite_se_quita) {
  auto* p = abrir_con(7);
  sistema(p, 16)->click();
  variante(p, 28)->click();
  ASSERT_TRUE(continuar_activo(p));
  sistema(p, 22)->click();
  EXPECT_FALSE(variante(p, 28)->isChecked());
  EXPECT_FALSE(continuar_activo(p));
  variante(p, 36)->click();
  EXPECT_TRUE(continuar_activo(p));
  sistema(p, 16)->click();
  EXPECT_FALSE(variante(p, 36)->isChecked());
  EXPECT_FALSE(continuar_activo(p));
  variante(p, 30)->click();
  sistema(p, 16)->click();  // the same system again keeps its variant
  EXPECT_TRUE(variante(p, 30)->isChecked());
  EXPECT_TRUE(continuar_activo(p));
  pulsar(p, "continuar");
  EXPECT_EQ(registro().entero(campo::inst2), 16);
  EXPECT_EQ(registro().entero(campo::inst3), 30);
}

TEST_F(paso_ii_iii, calculo_cargado_con_22_y_35) {
  ctx.estado.existente = true;
  auto* p = abrir_con(7, false, 22, 35);
  EXPECT_TRUE(sistema(p, 22)->isChecked());
  EXPECT_TRUE(variante(p, 35)->isChecked());
  EXPECT_TRUE(continuar_activo(p));

  // Its "<< Atrás" opens step I anew with the stored type.
  pulsar(p, "atras");
  borrar_cerradas();
  auto* paso1 = actual<instalacion12_bt_1024>();
  EXPECT_TRUE(hijo<QRadioButton>(paso1, "tipo_7")->isChecked());
  EXPECT_EQ(gestor().abiertas().size(), 1u);
  ASSERT_TRUE(ctx.calculo.abierto());
  EXPECT_EQ(registro().entero(campo::inst2), 22);
}

TEST_F(paso_ii_iii, codigos_guardados_que_no_valen_no_eligen_nada) {
  struct caso {
    int inst1, inst2, inst3;
  };
  // clang-format off
  for (const caso& c : {caso{7, 99, 0},   // no such system
                        caso{12, 16, 30}, // type 12 does not permit 16
                        caso{7, 22, 99},  // no such variant
                        caso{7, 22, 41},  // a variant of another system
                        caso{99, 16, 30}, // no such type
                        caso{-1, -5, -7}}) {
    // clang-format on
    SCOPED_TRACE(std::to_string(c.inst1) + "/" + std::to_string(c.inst2) + "/" + std::to_string(c.inst3));
    auto* p = abrir_con(c.inst1, false, c.inst2, c.inst3);
    for (int v = 28; v <= 43; ++v) EXPECT_FALSE(variante(p, v)->isChecked());
    EXPECT_FALSE(continuar_activo(p));
    p->close();
    borrar_cerradas();
  }
  auto* p = abrir_con(99);
  EXPECT_TRUE(sistemas_activos(p).empty());
}

}  // namespace
}  // namespace kolmatra::pruebas
