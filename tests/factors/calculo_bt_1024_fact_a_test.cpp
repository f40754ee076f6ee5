/*
 * Exercises the screen of factors for cables in air: temperature, sun, and either the grouping
 * grid or the tray summary. A test prepares the record and ctx.estado.existente first, because the
 * screen reads them on opening, then works the widgets and checks what reached the record. Some
 * choices are stored at once and others wait for "continuar", so many tests look at the record
 * both before and after that press. The fixtures share the context, the warnings shown, the
 * screens opened and the dialogs seen. Whatever is to happen inside a tray dialog must be set up
 * before the press that opens it.
 */
#include "factors/calculo_bt_1024_fact_a.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <ostream>
#include <string>
#include <tuple>

#include "calculation/decimal.h"
#include "factors/prueba_aire.h"
#include "factors/reglas_aire.h"
#include "factors/rejilla_factores.h"

namespace kolmatra::pruebas {
namespace {

class fact_a : public prueba_aire {
 protected:
  calculo_bt_1024_fact_a* abrir_aire() { return abrir<calculo_bt_1024_fact_a>(pantalla::factores_a); }

  static QString texto(const QWidget* p, const char* nombre) { return hijo<QLabel>(p, nombre)->text(); }
  static QString caja(const QWidget* p, const char* nombre) { return hijo<QLineEdit>(p, nombre)->text(); }

  // Picks a temperature the way a user would: selecting the index alone does not emit activated,
  // so it is emitted by hand. A text missing from the list gives -1 and stops this helper, not the
  // test that called it.
  static void confirmar_temperatura(QWidget* p, const QString& t) {
    auto* lista = hijo<QComboBox>(p, "temp_amb");
    const int i = lista->findText(t);
    ASSERT_GE(i, 0);
    lista->setCurrentIndex(i);
    emit lista->activated(i);
  }
};

// r refers to the record the screen works on, so it shows what the screen has stored at each
// stage. The installation type and both letters are stored on opening; temperature, sun and
// grouping wait for "continuar".
TEST_F(fact_a, suspendido_sin_tocar_nada_guarda_la_fila_4_y_un_circuito) {
  calculo_bt& r = registro(7, 25, 0);
  auto* p = abrir_aire();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Cálculo Sección IV Baja Tensión al Aire"));
  EXPECT_LE(p->width(), 1024);
  EXPECT_LE(p->height(), 740);
  EXPECT_TRUE(hijo<QPushButton>(p, "continuar")->isDefault());
  EXPECT_EQ(r.texto_recortado(campo::tipo_inst), "A");
  EXPECT_EQ(r.texto_recortado(campo::letra_m), "E");
  EXPECT_EQ(r.texto_recortado(campo::letra_u), "F");
  EXPECT_EQ(hijo<QComboBox>(p, "temp_amb")->currentText(), QStringLiteral("40"));
  EXPECT_EQ(caja(p, "fact_temp"), QStringLiteral("1.00"));
  EXPECT_TRUE(hijo<QRadioButton>(p, "sol_no")->isChecked());
  EXPECT_EQ(caja(p, "fact_sol"), QStringLiteral("1.00"));
  EXPECT_EQ(p->rejilla()->fila(), 4);
  EXPECT_EQ(p->rejilla()->columna(), 1);
  // A celdas pair is column then row, so {1, 4} is the one-circuit cell of row 4.
  EXPECT_EQ(resaltadas(*p->rejilla()), (celdas{{1, 4}}));
  EXPECT_EQ(filas_habilitadas(*p->rejilla()), std::vector<int>{4});
  EXPECT_FALSE(hijo<QPushButton>(p, "bandejas")->isEnabled());
  EXPECT_FALSE(hijo<QComboBox>(p, "separacion")->isEnabled());
  // Opening set the list and the sun buttons without storing anything.
  EXPECT_EQ(r.numero(campo::temp_amb), 0.0);
  EXPECT_EQ(r.numero(campo::fact_temp), 0.0);
  EXPECT_EQ(r.numero(campo::fact_sol), 0.0);

  pulsar(p, "continuar");
  EXPECT_EQ(r.numero(campo::temp_amb), 40.0);
  EXPECT_EQ(r.numero(campo::fact_temp), 1.0);
  EXPECT_FALSE(r.flag(campo::expuesto_sol));
  EXPECT_EQ(r.numero(campo::fact_sol), 1.0);
  // One circuit in total is stored as n_circu 1 with circu_ad 0, because circu_ad counts only the
  // additional ones.
  for (campo c : {campo::n_circu, campo::n_circucc, campo::n_circuct}) EXPECT_EQ(r.entero(c), 1);
  EXPECT_EQ(r.entero(campo::circu_ad), 0);
  EXPECT_EQ(r.entero(campo::circuito), 4);
  // The lookup takes the number of circuits and then the row; circuito holds that row.
  EXPECT_EQ(r.numero(campo::fact_agrupa), bd->factor_agrup_aire(1, 4));
  EXPECT_EQ(abiertas, std::vector<std::string_view>{pantalla::resultados_a});
  EXPECT_TRUE(avisos().empty());
}

// What the user picks is what is applied: every cell shows the factor that
// fact_agrup_aire_bt holds for its count and row.
TEST_F(fact_a, cada_celda_es_el_factor_de_la_base) {
  registro(7, 16, 30);
  auto* p = abrir_aire();
  // Columns and rows count from 1 but aire::totales from 0, hence the c - 1. A column is not a
  // circuit count: column 5 stands for 6 circuits, so the lookup goes through that array.
  for (int f = 1; f <= aire::filas; ++f)
    for (int c = 1; c <= aire::columnas; ++c)
      EXPECT_EQ(
          p->rejilla()->celda(c, f)->text().toStdString(),
          formatear_decimal(bd->factor_agrup_aire(aire::totales[static_cast<std::size_t>(c - 1)], f), 2))
          << "celda " << c << "," << f;
}

TEST_F(fact_a, el_tabulador_sigue_el_formulario) {
  registro(7, 16, 30);
  auto* p = abrir_aire();
  std::vector<QWidget*> orden = {hijo<QComboBox>(p, "temp_amb"), hijo<QRadioButton>(p, "sol_si")};
  for (int k = 1; k <= aire::columnas; ++k) orden.push_back(p->rejilla()->boton_columna(k));
  for (int f = 1; f <= aire::filas; ++f) orden.push_back(p->rejilla()->boton_fila(f));
  for (const char* n : {"bandejas", "continuar", "atras", "cancelar"})
    orden.push_back(hijo<QPushButton>(p, n));
  QWidget* w = orden.front();
  for (std::size_t i = 1; i < orden.size(); ++i) {
    // Skip what the chain holds between two controls of the list.
    int pasos = 0;
    // The focus chain is circular, so a control missing from it would keep the loop going for ever
    // without the limit of 50 steps. The walk goes on from the last control found, which checks
    // the order and not just the presence.
    do w = w->nextInFocusChain();
    while (w != orden[i] && ++pasos < 50);
    EXPECT_EQ(w, orden[i]) << i;
  }
}

// Three rows are on offer here, so the screen starts on the first and leaves the choice to the
// user.
TEST_F(fact_a, montaje_superficial_ofrece_las_filas_1_a_3) {
  calculo_bt& r = registro(7, 16, 30);
  auto* p = abrir_aire();
  rejilla_factores& g = *p->rejilla();
  EXPECT_EQ(filas_habilitadas(g), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(hijo<QLabel>(p, "et_un_mismo")->isEnabled());
  EXPECT_EQ(g.fila(), 1);
  EXPECT_EQ(g.columna(), 1);
  EXPECT_EQ(resaltadas(g), (celdas{{1, 1}}));
  // Row 3 and column 5 meet at 0.65. Column 5 means 6 circuits, which is stored as circu_ad 5, and
  // circuito takes the row.
  g.boton_fila(3)->click();
  g.boton_columna(5)->click();
  EXPECT_EQ(resaltadas(g), (celdas{{5, 3}}));
  EXPECT_EQ(g.celda(5, 3)->text(), QStringLiteral("0.65"));
  pulsar(p, "continuar");
  EXPECT_EQ(r.entero(campo::circu_ad), 5);
  EXPECT_EQ(r.entero(campo::circuito), 3);
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_agrupa), 0.65);
}

// Type 1 with system 20: 2 and 6 circuits take 0.90 and 0.75 without a
// lookup, whatever the row; other counts are looked up in the chosen row.
struct caso_itc06 {
  // inst3 is the installation variant and fila the single row it leaves enabled. The cell texts
  // are kept apart from the factors because they can differ: variant 42 shows 0.80 for two
  // circuits but stores 0.90.
  int inst3;
  int fila;
  const char* celda_2;  // the 2-circuit cell of the only row
  const char* celda_6;
  double factor_2, factor_3, factor_6;
};

// GoogleTest finds this by argument lookup in the type's own namespace; without it a failing case
// would be printed as raw bytes.
void PrintTo(const caso_itc06& k, std::ostream* os) { *os << "variante " << k.inst3; }

class fact_a_itc06 : public fact_a, public ::testing::WithParamInterface<caso_itc06> {};

TEST_P(fact_a_itc06, factores_fijos_para_2_y_6_circuitos) {
  const caso_itc06 k = GetParam();
  calculo_bt& r = registro(1, 20, k.inst3);
  auto* p = abrir_aire();
  rejilla_factores& g = *p->rejilla();
  EXPECT_EQ(filas_habilitadas(g), std::vector<int>{k.fila});
  EXPECT_EQ(g.celda(2, k.fila)->text(), QString::fromUtf8(k.celda_2));
  EXPECT_EQ(g.celda(5, k.fila)->text(), QString::fromUtf8(k.celda_6));
  // The first number is the column button, so 5 means 6 circuits. The first element spells out
  // std::pair because the type of the list cannot be deduced from bare braces. The same open
  // screen takes all three presses, so each one must replace the factor stored by the one before.
  for (const auto& [boton, factor] : {std::pair{2, k.factor_2}, {3, k.factor_3}, {5, k.factor_6}}) {
    g.boton_columna(boton)->click();
    pulsar(p, "continuar");
    EXPECT_EQ(r.entero(campo::circuito), k.fila);
    EXPECT_DOUBLE_EQ(r.numero(campo::fact_agrupa), factor) << "botón " << boton;
  }
}

// Variant 41 (on a wall) has row 2 with its two changed texts; variant 42
// (under a ceiling) keeps row 3's texts while 0.90 and 0.75 are applied.
// 3 circuits: fact_agrup_aire_bt, row 2 0.80 and row 3 0.70.
INSTANTIATE_TEST_SUITE_P(, fact_a_itc06,
                         ::testing::Values(caso_itc06{41, 2, "0.90", "0.75", 0.90, 0.80, 0.75},
                                           caso_itc06{42, 3, "0.80", "0.65", 0.90, 0.70, 0.75}));

// Two records in turn. Type 1 with system 20 shows 0.90 in row 2 even with variant 0, while type 3
// keeps 0.85 there and also stores it, in spite of variant 41.
TEST_F(fact_a, itc06_sin_variante_tambien_cambia_los_textos_de_la_fila_2_y_el_tipo_3_no) {
  registro(1, 20, 0);
  auto* p = abrir_aire();
  EXPECT_EQ(p->rejilla()->celda(2, 2)->text(), QStringLiteral("0.90"));
  p->close();
  // r is bound to the second record, the one the reopened screen works on.
  calculo_bt& r = registro(3, 20, 41);
  p = abrir_aire();
  EXPECT_EQ(p->rejilla()->celda(2, 2)->text(), QStringLiteral("0.85"));
  p->rejilla()->boton_columna(2)->click();
  pulsar(p, "continuar");
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_agrupa), 0.85);
}

// The 0.5 and row 2 play the part of leftovers from an earlier choice. Opening alone must replace
// them with 1.00 and row 4, because the grid is disabled and column 0, meaning none chosen, gives
// the user nothing to correct.
TEST_F(fact_a, sobre_aisladores_guarda_fila_4_y_1_00_al_abrir) {
  calculo_bt& r = registro(7, 26, 0);
  r.fijar_numero(campo::fact_agrupa, 0.5);
  r.fijar_numero(campo::circuito, 2);
  auto* p = abrir_aire();
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_agrupa), 1.0);
  EXPECT_EQ(r.entero(campo::circuito), 4);
  EXPECT_TRUE(filas_habilitadas(*p->rejilla()).empty());
  EXPECT_FALSE(hijo<QLabel>(p, "et_un_mismo")->isEnabled());
  EXPECT_FALSE(p->rejilla()->boton_columna(1)->isEnabled());
  EXPECT_EQ(p->rejilla()->columna(), 0);
  EXPECT_TRUE(resaltadas(*p->rejilla()).empty());
  pulsar(p, "continuar");
  EXPECT_EQ(r.entero(campo::circuito), 4);
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_agrupa), 1.0);
}

// A buried installation does not belong on this screen. It warns once and leaves the rows
// disabled, yet "continuar" still moves on to the results.
TEST_F(fact_a, instalacion_enterrada_avisa_y_no_guarda_nada) {
  calculo_bt& r = registro(7, 21, 0);
  auto* p = abrir_aire();
  EXPECT_EQ(avisos(), std::vector<std::string>{"Error esto es aéreo"});
  EXPECT_EQ(caja(p, "fact_temp"), QStringLiteral("1"));
  EXPECT_TRUE(filas_habilitadas(*p->rejilla()).empty());
  // The copy is taken after opening, so the comparison covers the whole record but only what
  // "continuar" might write.
  const calculo_bt antes = r;
  pulsar(p, "continuar");
  EXPECT_EQ(r, antes);
  EXPECT_EQ(abiertas, std::vector<std::string_view>{pantalla::resultados_a});
}

// The temperature column: especial for the listed installations, else by
// insulation, EPR as XLPE and Z1 as PVC; none for any other insulation.
struct caso_temperatura {
  // The three installation codes and the insulation together decide the temperature column. With
  // PVC, 7/20/41 reads 0.81, but 7/25/0 and 2/20/41 read 0.90.
  int inst1, inst2, inst3;
  const char* aisla;
  // Kept apart from the stored factor because the last case splits them: the box goes on showing
  // its opening 1.00 while the record still holds 0.
  const char* caja;  // the box at 50 °C
  double fact_temp;  // stored
};

void PrintTo(const caso_temperatura& k, std::ostream* os) {
  *os << k.inst1 << "/" << k.inst2 << "/" << k.inst3 << " " << k.aisla;
}

class fact_a_temperatura : public fact_a, public ::testing::WithParamInterface<caso_temperatura> {};

// Confirming stores the temperature without waiting for "continuar". The 50 is stored for GOMA
// too, even though no factor is found for it.
TEST_P(fact_a_temperatura, confirmar_50_grados) {
  const caso_temperatura k = GetParam();
  calculo_bt& r = registro(k.inst1, k.inst2, k.inst3, k.aisla);
  auto* p = abrir_aire();
  confirmar_temperatura(p, QStringLiteral("50"));
  EXPECT_EQ(r.numero(campo::temp_amb), 50.0);
  EXPECT_EQ(caja(p, "fact_temp"), QString::fromUtf8(k.caja));
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_temp), k.fact_temp);
}

// fact_temp_air_bt at 50 °C (ITC-BT-07 Table 13): especial and xlpe 0.90
// (90 °C row), pvc 0.81 (70 °C row).
INSTANTIATE_TEST_SUITE_P(, fact_a_temperatura,
                         ::testing::Values(caso_temperatura{7, 20, 41, "PVC", "0.81", 0.81},
                                           caso_temperatura{7, 20, 41, "XLPE", "0.90", 0.90},
                                           caso_temperatura{7, 20, 41, "EPR", "0.90", 0.90},
                                           caso_temperatura{7, 20, 41, "Z1", "0.81", 0.81},
                                           caso_temperatura{1, 25, 0, "PVC", "0.90", 0.90},
                                           caso_temperatura{7, 25, 0, "PVC", "0.90", 0.90},
                                           caso_temperatura{2, 20, 41, "PVC", "0.90", 0.90},
                                           // No column: the box and fact_temp keep their values.
                                           caso_temperatura{7, 20, 41, "GOMA", "1.00", 0.0}));

// Duct fields belong to buried installations; ones left by an earlier
// buried choice go, tray installation or not.
TEST_F(fact_a, continuar_borra_los_campos_de_tubo_de_una_eleccion_enterrada) {
  // One ordinary installation and one on trays, since "continuar" handles the two differently but
  // must reset the duct fields in both: the flags go to false and co_bajotub from 0.80 to 1.00.
  for (const auto [inst1, inst2, inst3] : {std::tuple{7, 25, 0}, std::tuple{7, 23, 37}}) {
    calculo_bt& r = registro(inst1, inst2, inst3);
    r.fijar_flag(campo::cable_tubo, true);
    r.fijar_flag(campo::cada_cable_ind, true);
    r.fijar_numero(campo::co_bajotub, 0.80);
    r.fijar_numero(campo::inst_bandejas, 1);  // a tray installation needs no dialog
    auto* p = abrir_aire();
    pulsar(p, "continuar");
    EXPECT_FALSE(r.flag(campo::cable_tubo)) << inst2;
    EXPECT_FALSE(r.flag(campo::cada_cable_ind)) << inst2;
    EXPECT_EQ(r.numero(campo::co_bajotub), 1.00) << inst2;
    // Closes and deletes this round's screens before the next record is created.
    gestor().cerrar_todas();
    borrar_cerradas();
  }
  EXPECT_TRUE(avisos().empty());
}

// Each press is checked without "continuar", as flag, factor and box must change together. Going
// back to "sol_no" shows that the 0.90 does not linger.
TEST_F(fact_a, el_sol_guarda_0_90_o_1_00_al_momento) {
  calculo_bt& r = registro(7, 25, 0);
  auto* p = abrir_aire();
  pulsar(p, "sol_si");
  EXPECT_TRUE(r.flag(campo::expuesto_sol));
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_sol), 0.90);
  EXPECT_EQ(caja(p, "fact_sol"), QStringLiteral("0.90"));
  pulsar(p, "sol_no");
  EXPECT_FALSE(r.flag(campo::expuesto_sol));
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_sol), 1.0);
  EXPECT_EQ(caja(p, "fact_sol"), QStringLiteral("1.00"));
}

// circu_ad 2 means 1 + 2 = 3 circuits, hence column 3. The stored row 3 is ignored at first, so
// row 1 is highlighted, and comes back only once existente is set.
TEST_F(fact_a, reabierta_restaura_temperatura_sol_y_cuenta) {
  calculo_bt& r = registro(7, 16, 30);
  r.fijar_numero(campo::temp_amb, 25);
  r.fijar_numero(campo::fact_temp, 1.14);
  r.fijar_flag(campo::expuesto_sol, true);
  r.fijar_numero(campo::fact_sol, 0.9);
  r.fijar_numero(campo::circu_ad, 2);
  r.fijar_numero(campo::circuito, 3);
  auto* p = abrir_aire();
  EXPECT_EQ(hijo<QComboBox>(p, "temp_amb")->currentText(), QStringLiteral("25"));
  EXPECT_EQ(caja(p, "fact_temp"), QStringLiteral("1.14"));
  EXPECT_TRUE(hijo<QRadioButton>(p, "sol_si")->isChecked());
  EXPECT_EQ(caja(p, "fact_sol"), QStringLiteral("0.90"));
  // A new calculation brings back the count but not a row among several.
  EXPECT_EQ(resaltadas(*p->rejilla()), (celdas{{3, 1}}));
  p->close();

  // Set between the two openings because the screen decides what to restore as it opens.
  ctx.estado.existente = true;
  p = abrir_aire();
  EXPECT_EQ(p->rejilla()->fila(), 3);
  EXPECT_EQ(resaltadas(*p->rejilla()), (celdas{{3, 3}}));
}

// None of the three values has a place on the screen: 33 is not in the list and there is no row 9.
// The opening values are used instead, and "continuar" then overwrites the unusable circu_ad with
// 0.
TEST_F(fact_a, codigos_fuera_de_la_tabla_no_restauran_nada) {
  calculo_bt& r = registro(7, 25, 0);
  r.fijar_numero(campo::circu_ad, 4);  // no count button has 5 circuits
  r.fijar_numero(campo::temp_amb, 33);
  r.fijar_numero(campo::circuito, 9);
  ctx.estado.existente = true;
  auto* p = abrir_aire();
  EXPECT_EQ(hijo<QComboBox>(p, "temp_amb")->currentText(), QStringLiteral("40"));
  EXPECT_EQ(p->rejilla()->columna(), 1);
  EXPECT_EQ(p->rejilla()->fila(), 4);
  pulsar(p, "continuar");
  EXPECT_EQ(r.entero(campo::circu_ad), 0);
}

// A tray installation: the summary instead of the grid.
class fact_a_bandejas : public fact_a {
 protected:
  // Without data the record has the tray installation but no tray type, which is the state that
  // makes "continuar" ask for the dialog. With data the summary shows 1 + 5 = 6 circuits.
  calculo_bt& bandeja(bool con_datos) {
    calculo_bt& r = registro(7, 23, 37);
    if (!con_datos) return r;
    r.fijar_numero(campo::inst_bandejas, 1);
    r.fijar_numero(campo::n_bandejas, 2);
    r.fijar_numero(campo::distancia, 1);
    r.fijar_numero(campo::n_circu, 1);
    r.fijar_numero(campo::circu_ad, 5);
    r.fijar_numero(campo::fact_bandejas, 0.73);
    r.fijar_numero(campo::num_capas, 4);
    r.fijar_numero(campo::fact_capas, 0.7);
    return r;
  }
  // The order of the names is the order of the expected lists in the tests below. The circuit
  // label is called et_n_circu on this screen.
  static std::vector<QString> resumen(const QWidget* p) {
    std::vector<QString> v;
    for (const char* n : {"et_inst_bandejas", "et_n_bandejas", "et_distancia", "et_n_circu",
                          "et_fact_bandejas", "et_num_capas", "et_fact_capas"})
      v.push_back(texto(p, n));
    return v;
  }
};

TEST_F(fact_a_bandejas, el_resumen_muestra_los_datos_y_continuar_solo_guarda_temperatura_y_sol) {
  calculo_bt& r = bandeja(true);
  auto* p = abrir_aire();
  EXPECT_TRUE(hijo<QPushButton>(p, "bandejas")->isEnabled());
  EXPECT_TRUE(hijo<QLabel>(p, "et_n_circu")->isEnabled());
  EXPECT_FALSE(p->rejilla()->boton_columna(1)->isEnabled());
  EXPECT_EQ(resumen(p), (std::vector<QString>{"--> Bandejas perforadas", "--> 2", "--> En contacto", "--> 6",
                                              "--> 0.73", "--> 4 o 5", "--> 0.70"}));
  // Kept to show that "continuar" leaves fact_agrupa as it was. On trays the grid is disabled, so
  // storing its one-circuit default would wipe out the 5 additional circuits.
  const calculo_bt antes = r;
  pulsar(p, "continuar");
  EXPECT_TRUE(avisos().empty());
  EXPECT_EQ(r.entero(campo::circu_ad), 5);
  EXPECT_EQ(r.numero(campo::temp_amb), 40.0);
  EXPECT_EQ(r.numero(campo::fact_agrupa), antes.numero(campo::fact_agrupa));
  EXPECT_EQ(abiertas, std::vector<std::string_view>{pantalla::resultados_a});
}

// With existente set, counts are padded to ten characters and factors to five after the arrow, so
// 2 follows nine extra spaces and 0.73 a single one. The texts are not padded.
TEST_F(fact_a_bandejas, reabierta_alinea_los_numeros_a_la_derecha) {
  bandeja(true);
  ctx.estado.existente = true;
  auto* p = abrir_aire();
  EXPECT_EQ(resumen(p), (std::vector<QString>{"--> Bandejas perforadas", "-->          2", "--> En contacto",
                                              "-->          6", "-->  0.73", "--> 4 o 5", "-->  0.70"}));
}

// Codes 9, 7 and 8 have no text and leave a bare arrow, without disturbing the tray count beside
// them.
TEST_F(fact_a_bandejas, codigos_danados_dejan_las_flechas) {
  calculo_bt& r = bandeja(true);
  r.fijar_numero(campo::inst_bandejas, 9);
  r.fijar_numero(campo::distancia, 7);
  r.fijar_numero(campo::num_capas, 8);
  auto* p = abrir_aire();
  EXPECT_EQ(texto(p, "et_inst_bandejas"), QStringLiteral("--> "));
  EXPECT_EQ(texto(p, "et_distancia"), QStringLiteral("--> "));
  EXPECT_EQ(texto(p, "et_num_capas"), QStringLiteral("--> "));
  EXPECT_EQ(texto(p, "et_n_bandejas"), QStringLiteral("--> 2"));
  p->close();
  // Counts at the edge of what a record reads add up without overflow.
  r.fijar_numero(campo::n_circu, 2e9);
  // Together the two counts make 4000000000, past the 2147483647 a 32-bit int can hold, so the sum
  // needs a wider type.
  r.fijar_numero(campo::circu_ad, 2e9);
  p = abrir_aire();
  EXPECT_EQ(texto(p, "et_n_circu"), QStringLiteral("--> 4000000000"));
}

TEST_F(fact_a_bandejas, sin_tipo_de_bandeja_avisa_abre_el_dialogo_y_luego_los_resultados) {
  calculo_bt& r = bandeja(false);
  r.fijar_numero(campo::num_capas, 2);
  auto* p = abrir_aire();
  // Must come before the press: "continuar" does not return until the dialog has closed. Column 3
  // picks three circuits and row 2 two trays.
  en_el_dialogo([](fact_bandejas& d) {
    d.rejilla()->boton_columna(3)->click();
    d.rejilla()->boton_fila(2)->click();
    pulsar(&d, "continuar");
  });
  pulsar(p, "continuar");
  EXPECT_EQ(avisos(),
            std::vector<std::string>{"Introduzca los datos sobre el tipo de instalación de bandejas "
                                     "(aunque el factor pueda ser 1)"});
  EXPECT_EQ(dialogos_vistos, std::vector<std::string>{"fact_bandejas_e"});
  // fact_bandejas_multi_a: 3 circuits on 2 perforated trays, touching: 0.80.
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_bandejas), 0.80);
  // The summary is read on the same screen, without reopening it, so it must have been refreshed
  // when the dialog closed.
  EXPECT_EQ(texto(p, "et_n_circu"), QStringLiteral("--> 3"));
  EXPECT_EQ(texto(p, "et_fact_bandejas"), QStringLiteral("--> 0.80"));
  EXPECT_EQ(abiertas, std::vector<std::string_view>{pantalla::resultados_a});
}

// "cancelar" inside the dialog reaches further than the dialog: the press on "continuar" must then
// stop, without opening the results from a screen that is already closed.
TEST_F(fact_a_bandejas, cancelar_en_el_dialogo_cierra_todo_y_no_abre_resultados) {
  bandeja(false);
  QPointer<calculo_bt_1024_fact_a> p = abrir_aire();
  en_el_dialogo([](fact_bandejas& d) { pulsar(&d, "cancelar"); });
  pulsar(p, "continuar");
  EXPECT_TRUE(abiertas.empty());
  EXPECT_TRUE(gestor().abiertas().empty());
  // Closed screens are deleted later, so the pointer is expected to be null only after this call.
  borrar_cerradas();
  EXPECT_TRUE(p.isNull());
}

// Only num_conduc 1 leads to fact_bandejas_f; 0, a record where it was not filled in, goes the
// same way as 2.
TEST_F(fact_a_bandejas, el_boton_abre_el_dialogo_de_num_conduc) {
  calculo_bt& r = bandeja(true);
  auto* p = abrir_aire();
  for (const auto& [num_conduc, nombre] :
       {std::pair{0, "fact_bandejas_e"}, {1, "fact_bandejas_f"}, {2, "fact_bandejas_e"}}) {
    // Changed while the screen is open, so the button has to read the value at each press and not
    // keep the one from opening.
    r.fijar_numero(campo::num_conduc, num_conduc);
    dialogos_vistos.clear();
    // An empty action is enough here, since the test only needs the name of the dialog.
    en_el_dialogo([](fact_bandejas&) {});
    pulsar(p, "bandejas");
    EXPECT_EQ(dialogos_vistos, std::vector<std::string>{nombre});
  }
}

// "atras" closes the screen in both cases; existente decides whether the load screen opens
// afterwards. The first press leaves abiertas empty, so the single entry at the end belongs to the
// second.
TEST_F(fact_a, atras_reabre_la_carga_solo_con_un_calculo_abierto) {
  registro(7, 25, 0);
  QPointer<QWidget> p = abrir_aire();
  pulsar(p, "atras");
  EXPECT_TRUE(abiertas.empty());
  EXPECT_FALSE(p->isVisible());
  ctx.estado.existente = true;
  p = abrir_aire();
  pulsar(p, "atras");
  EXPECT_EQ(abiertas, std::vector<std::string_view>{pantalla::carga});
}

}  // namespace
}  // namespace kolmatra::pruebas
