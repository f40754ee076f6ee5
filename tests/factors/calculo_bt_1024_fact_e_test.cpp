/*
 * Drives the buried-installation factor screen as a user would and checks both what its widgets
 * show and what it leaves in the calculation record. A test first builds a record with registro(),
 * then opens the screen with abrir_e(), because the screen reads the installation codes and stored
 * values while it opens. Choices go in through the lists and grid buttons, and rec() then shows
 * what was stored at once and what had to wait for "Continuar >>". The record outlives the screen,
 * so several tests close it and open another to check what is restored. The neighbouring screens
 * are replaced by empty widgets that carry the screen's name, which is enough to tell where a
 * button leads.
 */
#include "factors/calculo_bt_1024_fact_e.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <string>
#include <tuple>
#include <vector>

#include "calculation/decimal.h"
#include "comun/pantallas.h"
#include "comun/registro_base.h"
#include "factors/rejilla_factores.h"
#include "factors/rejillas_enterrado.h"
#include "input/pantallas_carga.h"
#include "sizing/factores.h"

namespace kolmatra::pruebas {
namespace {

// Both signs are required, bold and colour. The colour is read from the Active group by name, so
// the answer does not change when the window lacks focus or the label is disabled.
bool resaltada(const QLabel* l) {
  return l->font().bold() &&
         l->palette().color(QPalette::Active, QPalette::WindowText) == QColor(213, 0, 106);
}

// The cells of a grid that show highlighted, as names.
std::vector<std::string> resaltadas(const QWidget* raiz) {
  std::vector<std::string> lista;
  // The search is recursive, so passing the whole screen covers the tabs and duct tables together,
  // while passing one tab or frame limits the answer to it. Cell names give the column first and
  // then the row: et_c8_f6 is column 8, row 6.
  for (const QLabel* l : raiz->findChildren<QLabel*>())
    if (l->objectName().startsWith(QStringLiteral("et_")) && resaltada(l))
      lista.push_back(l->objectName().toStdString());
  return lista;
}

// Keeps the list's own order, so comparing with a literal vector checks the order of the entries
// as well as their texts.
std::vector<std::string> elementos(const QComboBox* lista) {
  std::vector<std::string> v;
  for (int i = 0; i < lista->count(); ++i) v.push_back(lista->itemText(i).toStdString());
  return v;
}

// Shared base for the tests of this screen. Fields that must influence opening have to be set
// between registro() and abrir_e(); a value changed later is not seen by a screen that is already
// open unless a test opens another one.
class factores_e : public prueba_pantallas {
 protected:
  void SetUp() override {
    prueba_pantallas::SetUp();
    // Stand-ins for the screens around this one, to see which one opens.
    for (std::string_view n : {pantalla::resultados_e, pantalla::carga})
      gestor().registrar(n, [n](contexto&, QWidget* p) {
        // The factory runs when the screen is opened, after the loop has moved on, which is why
        // the name is captured by value.
        auto* w = new QWidget(p);
        // A string_view carries no promise of a final zero, so the length is passed explicitly.
        // The object name is what arriba() reports later.
        w->setObjectName(QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size())));
        return w;
      });
  }

  // A new calculation with the installation codes and the cable's data.
  calculo_bt& registro(int inst1, int inst2, int inst3, const char* aisla = "XLPE", int uni_tri = 1) {
    // Starts a new calculation, so nothing set by an earlier round of a loop carries over. The
    // defaults give a single-core XLPE cable; uni_tri 2 stands for a multi-core one.
    calculo_bt& c = ctx.calculo.crear_desde(registro_instalacion(inst1, inst2, inst3));
    c.fijar_texto(campo::aisla, aisla);
    c.fijar_numero(campo::uni_tri, uni_tri);
    // The conductor count follows the cable type: 1 for single-core, 3 otherwise.
    c.fijar_numero(campo::num_conduc, uni_tri == 1 ? 1 : 3);
    // Returned by reference so that a test can add stored fields, such as an old depth or duct
    // flag, before the screen opens.
    return c;
  }

  calculo_bt_1024_fact_e* abrir_e() { return abrir<calculo_bt_1024_fact_e>(pantalla::factores_e); }
  // Fetched from the context on each call, so it also gives the right record after registro() has
  // started another calculation.
  calculo_bt& rec() { return ctx.calculo.registro(); }

  // Gives an empty text when no screen is open, so a comparison fails normally instead of
  // following a null pointer.
  std::string arriba() { return gestor().actual() ? gestor().actual()->objectName().toStdString() : ""; }
};

// Directly buried, general: type 1 has no system 21 of its own in the
// permitted list, but the screen keys only on the codes.
constexpr int general = 3, enterrado = 21, sistema_tubo = 16, en_tubo = 31;

// The defaults are shown on opening but stay out of the record until "Continuar >>", which stores
// the three values together with their factors: 25 with 1.0, 2.5 with 1.0 and 70 with 1.0.
TEST_F(factores_e, nuevo_calculo_25_grados_con_1_hasta_que_se_confirma) {
  registro(general, enterrado, 0);
  auto* p = abrir_e();
  auto* temp = hijo<QComboBox>(p, "temp_suelo");
  EXPECT_EQ(elementos(temp),
            (std::vector<std::string>{"10", "15", "20", "25", "30", "35", "40", "45", "50"}));
  EXPECT_EQ(temp->currentText(), QStringLiteral("25"));
  EXPECT_EQ(hijo<QLineEdit>(p, "fact_temp")->text(), QStringLiteral("1.00"));
  // The factor box is disabled, so a factor can change only through the choice of a temperature.
  EXPECT_FALSE(hijo<QLineEdit>(p, "fact_temp")->isEnabled());
  // Outside ITC-BT 07/09 the default resistivity is the first row at 1: 2.50.
  EXPECT_EQ(elementos(hijo<QComboBox>(p, "resis_term")),
            (std::vector<std::string>{"1.00", "1.50", "2.00", "2.50", "3.00"}));
  EXPECT_EQ(hijo<QComboBox>(p, "resis_term")->currentText(), QStringLiteral("2.50"));
  EXPECT_EQ(hijo<QComboBox>(p, "profun")->currentText(), QStringLiteral("70"));
  EXPECT_EQ(rec().numero(campo::temp_suelo), 0.0);  // nothing stored on opening

  pulsar(p, "continuar");
  EXPECT_EQ(rec().numero(campo::temp_suelo), 25.0);
  EXPECT_EQ(rec().numero(campo::fact_temp), 1.0);
  EXPECT_EQ(rec().numero(campo::resis_term), 2.5);
  EXPECT_EQ(rec().numero(campo::fact_rest), 1.0);
  EXPECT_EQ(rec().numero(campo::profun), 70.0);
  EXPECT_EQ(rec().numero(campo::fact_prof), 1.0);
  EXPECT_EQ(arriba(), "calculo_bt_1024_final_e");
  EXPECT_TRUE(avisos().empty());
}

// Choosing an entry stores the value and its factor at once, without "Continuar >>". Closing the
// screen straight afterwards therefore loses nothing.
TEST_F(factores_e, confirmar_un_valor_lo_guarda_con_su_factor) {
  registro(general, enterrado, 0, "PVC");
  auto* p = abrir_e();
  elegir(hijo<QComboBox>(p, "temp_suelo"), QStringLiteral("40"));
  EXPECT_EQ(hijo<QLineEdit>(p, "fact_temp")->text(), QStringLiteral("0.82"));  // PVC column
  EXPECT_EQ(rec().numero(campo::temp_suelo), 40.0);
  EXPECT_EQ(rec().numero(campo::fact_temp), 0.82);
  elegir(hijo<QComboBox>(p, "resis_term"), QStringLiteral("1.50"));
  EXPECT_EQ(rec().numero(campo::fact_rest), 1.10);
  elegir(hijo<QComboBox>(p, "profun"), QStringLiteral("50"));
  EXPECT_EQ(hijo<QLineEdit>(p, "fact_prof")->text(), QStringLiteral("1.02"));  // tabla21mt, base 70
  EXPECT_EQ(rec().numero(campo::profun), 50.0);
  p->close();
  borrar_cerradas();

  // Opened again: the stored depth and factors come back without a lookup.
  rec().fijar_numero(campo::fact_prof, 0.5);
  auto* otra = abrir_e();
  EXPECT_EQ(hijo<QComboBox>(otra, "profun")->currentText(), QStringLiteral("50"));
  // 0.50 is not what the table gives for 50 cm, which was 1.02 above. Seeing it here shows that
  // the stored depth factor is displayed as it stands, with no new lookup.
  EXPECT_EQ(hijo<QLineEdit>(otra, "fact_prof")->text(), QStringLiteral("0.50"));
  EXPECT_EQ(hijo<QComboBox>(otra, "temp_suelo")->currentText(), QStringLiteral("40"));
  EXPECT_EQ(hijo<QLineEdit>(otra, "fact_temp")->text(), QStringLiteral("0.82"));
  EXPECT_EQ(hijo<QComboBox>(otra, "resis_term")->currentText(), QStringLiteral("1.50"));
  EXPECT_EQ(hijo<QLineEdit>(otra, "fact_rest")->text(), QStringLiteral("1.10"));
}

// The temperature column by the cable's insulation: EPR reads as XLPE and Z1
// as PVC; any other insulation takes no lookup and the factor shown stays.
struct caso_aislamiento {
  const char* aisla;
  // Expected factor at 30 degrees, as two-decimal text. The record's number is formatted the same
  // way before comparing, so no test depends on exact floating-point equality.
  const char* factor_30;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const caso_aislamiento& c, std::ostream* os) { *os << c.aisla; }
// Adds the parameter to the common fixture; GetParam() works only in tests declared with TEST_P.
class temperatura_por_aislamiento : public factores_e,
                                    public ::testing::WithParamInterface<caso_aislamiento> {};

// The temperature is stored whatever the insulation. For MICA the record ends with 30 degrees and
// 1.00, the factor that was already on show when the screen opened and not a table value.
TEST_P(temperatura_por_aislamiento, columna_de_la_tabla) {
  registro(general, enterrado, 0, GetParam().aisla);
  auto* p = abrir_e();
  elegir(hijo<QComboBox>(p, "temp_suelo"), QStringLiteral("30"));
  EXPECT_EQ(hijo<QLineEdit>(p, "fact_temp")->text(), QString::fromUtf8(GetParam().factor_30));
  EXPECT_EQ(rec().numero(campo::temp_suelo), 30.0);
  EXPECT_EQ(formatear_decimal(rec().numero(campo::fact_temp), 2), GetParam().factor_30);
}

INSTANTIATE_TEST_SUITE_P(factores_e, temperatura_por_aislamiento,
                         ::testing::Values(caso_aislamiento{"XLPE", "0.96"},  //
                                           caso_aislamiento{"EPR", "0.96"},   // XLPE column
                                           caso_aislamiento{"PVC", "0.94"},   //
                                           caso_aislamiento{"Z1", "0.94"},    // PVC column
                                           caso_aislamiento{"MICA", "1.00"}   // no lookup
                                           ));

// Types 2 and 4 get their own resistivity list, their own default and the second tab. The cable is
// PVC and multi-core, so the factors checked below also show that the temperature table ignores
// insulation and that the resistivity row follows the number of cores.
TEST_F(factores_e, itc_bt_07_y_09_listas_tablas_y_segunda_pestana) {
  for (int tipo : {2, 4}) {
    // Adds the installation type to any failure message, since both rounds run the same checks.
    SCOPED_TRACE(tipo);
    registro(tipo, enterrado, 0, "PVC", 2);
    auto* p = abrir_e();
    auto* resis = hijo<QComboBox>(p, "resis_term");
    EXPECT_EQ(elementos(resis), (std::vector<std::string>{"0.80", "0.85", "0.90", "1.00", "1.10", "1.20",
                                                          "1.40", "1.65", "2.00", "2.50", "2.80"}));
    EXPECT_EQ(resis->currentText(), QStringLiteral("1.00"));  // ITC-BT 07 Table 7 reference
    EXPECT_EQ(hijo<QComboBox>(p, "profun")->currentText(), QStringLiteral("70"));
    auto* pestanas = hijo<QTabWidget>(p, "pestanas");
    // Tab indexes start at 0, so 1 is the ITC-BT 07/09 tab. The cells of the other tab must be
    // disabled along with it, which the two label checks below confirm.
    EXPECT_EQ(pestanas->currentIndex(), 1);
    EXPECT_FALSE(pestanas->isTabEnabled(0));
    EXPECT_TRUE(pestanas->isTabEnabled(1));
    EXPECT_TRUE(hijo<QLabel>(hijo(p, "pestana_itc_07_09"), "et_c8_f6")->isEnabled());
    EXPECT_FALSE(hijo<QLabel>(hijo(p, "pestana_general"), "et_c1_f1")->isEnabled());

    // One table for every insulation; the multi-core resistivity row.
    elegir(hijo<QComboBox>(p, "temp_suelo"), QStringLiteral("45"));
    EXPECT_EQ(hijo<QLineEdit>(p, "fact_temp")->text(), QStringLiteral("0.83"));
    elegir(resis, QStringLiteral("2.80"));
    EXPECT_EQ(hijo<QLineEdit>(p, "fact_rest")->text(), QStringLiteral("0.69"));
    elegir(hijo<QComboBox>(p, "profun"), QStringLiteral("120"));
    EXPECT_EQ(hijo<QLineEdit>(p, "fact_prof")->text(), QStringLiteral("0.95"));
    pulsar(p, "continuar");
    EXPECT_EQ(rec().numero(campo::fact_rest), 0.69);
    // Leaves no screen open, so the next round opens a new one against its own record.
    gestor().cerrar_todas();
    borrar_cerradas();
  }
}

// 2.80 is the last entry of the list for types 2 and 4 but is absent from the general one. The
// screen falls back to 2.50 with factor 1.00 on display only; the old pair stays in the record
// until "Continuar >>" overwrites both halves together.
TEST_F(factores_e, resistividad_2_80_fuera_de_07_09_muestra_la_de_defecto) {
  calculo_bt& c = registro(general, enterrado, 0);
  c.fijar_numero(campo::resis_term, 2.80);
  c.fijar_numero(campo::fact_rest, 0.66);
  auto* p = abrir_e();
  EXPECT_EQ(hijo<QComboBox>(p, "resis_term")->currentText(), QStringLiteral("2.50"));
  EXPECT_EQ(hijo<QLineEdit>(p, "fact_rest")->text(), QStringLiteral("1.00"));
  EXPECT_EQ(rec().numero(campo::resis_term), 2.80);  // kept until "Continuar >>"
  EXPECT_EQ(rec().numero(campo::fact_rest), 0.66);
  pulsar(p, "continuar");
  EXPECT_EQ(rec().numero(campo::resis_term), 2.50);
  EXPECT_EQ(rec().numero(campo::fact_rest), 1.00);
}

// A resistivity that the list does offer is looked up again while the screen opens, and the result
// goes straight into the record. The stored 0.5 becomes 0.81, the single-core factor for 1.65,
// without a click. The depth factor behaves differently: it is shown as stored.
TEST_F(factores_e, resistividad_guardada_de_la_lista_se_confirma_de_nuevo) {
  calculo_bt& c = registro(2, enterrado, 0, "XLPE", 1);
  c.fijar_numero(campo::resis_term, 1.65);
  c.fijar_numero(campo::fact_rest, 0.5);  // stale: looked up again
  auto* p = abrir_e();
  EXPECT_EQ(hijo<QLineEdit>(p, "fact_rest")->text(), QStringLiteral("0.81"));
  EXPECT_EQ(rec().numero(campo::fact_rest), 0.81);
}

// 27 and 65 are not in their lists, so no entry is selected. "Continuar >>" checks and stores in
// order: temperature, resistivity, then depth. The first press stops at the temperature; after 20
// is chosen, the second press gets past the resistivity and stops at the depth.
TEST_F(factores_e, un_valor_guardado_fuera_de_la_lista_pide_elegir) {
  calculo_bt& c = registro(general, enterrado, 0);
  c.fijar_numero(campo::temp_suelo, 27);
  c.fijar_numero(campo::profun, 65);
  auto* p = abrir_e();
  EXPECT_EQ(hijo<QComboBox>(p, "temp_suelo")->currentIndex(), -1);
  pulsar(p, "continuar");
  EXPECT_EQ(avisos(), (std::vector<std::string>{"Es obligatorio introducir la temperatura del suelo."}));
  EXPECT_EQ(rec().numero(campo::n_circu), 0.0);  // nothing after the failed check
  elegir(hijo<QComboBox>(p, "temp_suelo"), QStringLiteral("20"));
  pulsar(p, "continuar");
  // Messages accumulate, so the one from the second press is the last in the list.
  EXPECT_EQ(avisos().back(), "Es obligatorio introducir la profundidad.");
  EXPECT_EQ(rec().numero(campo::resis_term), 2.5);  // stored before the failing check
  // A failed check leaves the user on this screen, and what was stored before it remains in the
  // record.
  EXPECT_EQ(arriba(), "calculo_bt_1024_fact_e");
}

// The row exists but its kind is "A", not "E". The kind is still copied to the record, and the
// lists stay empty and the grid disabled.
TEST_F(factores_e, fila_de_instalacion_al_aire_avisa_y_no_prepara_nada) {
  registro(general, 20, 25);  // "Suspendidos de un cable fiador": kind "A"
  auto* p = abrir_e();
  EXPECT_EQ(avisos(), (std::vector<std::string>{"Error esto es un instalación Enterrada"}));
  EXPECT_EQ(rec().texto_recortado(campo::tipo_inst), "A");
  EXPECT_EQ(hijo<QComboBox>(p, "temp_suelo")->count(), 0);
  EXPECT_FALSE(hijo<QLabel>(hijo(p, "pestana_general"), "et_c1_f1")->isEnabled());
  EXPECT_FALSE(hijo<QPushButton>(p, "bandejas")->isEnabled());
  // "Continuar >>" checks and stores nothing.
  pulsar(p, "continuar");
  EXPECT_EQ(rec().numero(campo::temp_suelo), 0.0);
  EXPECT_EQ(rec().numero(campo::n_circu), 0.0);
  // The way forward stays open even though nothing was prepared, so the next screen may receive a
  // record without soil values or circuit counts.
  EXPECT_EQ(arriba(), "calculo_bt_1024_final_e");
}

// Code 99 matches no installation row. The lists stay empty as for an overhead row, but without a
// message, and the kind in the record is blank.
TEST_F(factores_e, instalacion_sin_fila_no_prepara_nada_ni_avisa) {
  registro(general, 99, 0);
  auto* p = abrir_e();
  EXPECT_TRUE(avisos().empty());
  EXPECT_EQ(rec().texto_recortado(campo::tipo_inst), "");
  EXPECT_EQ(hijo<QComboBox>(p, "profun")->count(), 0);
}

TEST_F(factores_e, la_fila_de_instalacion_se_copia_al_abrir) {
  registro(general, sistema_tubo, en_tubo);
  // The returned screen is not needed: opening it is what copies the row's fields into the record.
  abrir_e();
  EXPECT_EQ(rec().texto_recortado(campo::tipo_inst), "E");
  EXPECT_EQ(rec().texto_recortado(campo::band), "");
  EXPECT_EQ(rec().texto_recortado(campo::letra_m), "D");
  EXPECT_EQ(rec().texto_recortado(campo::letra_u), "D");
}

// On this tab the columns are circuits and the rows are separations, the reverse of the general
// tab.
TEST_F(factores_e, segunda_pestana_12_circuitos_a_0_25_m) {
  registro(2, enterrado, 0);
  auto* p = abrir_e();
  QWidget* tab = hijo(p, "pestana_itc_07_09");
  pulsar(tab, "op_c8");  // "12"
  pulsar(tab, "op_f6");  // "0,25 m"
  EXPECT_EQ(hijo<QLabel>(tab, "et_c8_f6")->text(), QStringLiteral("0.62"));
  EXPECT_EQ(resaltadas(tab), (std::vector<std::string>{"et_c8_f6"}));
  pulsar(p, "continuar");
  // circu_ad counts the circuits besides this one, so column "12" is stored as 11. The separation
  // is stored as a code, 4 for 0.25 m, and the factor is that of 1 + 11 = 12 circuits.
  EXPECT_EQ(rec().numero(campo::circu_ad), 11.0);
  EXPECT_EQ(rec().numero(campo::distancia), 4.0);
  EXPECT_EQ(rec().numero(campo::fact_agrupa), 0.62);
  // "Continuar >>" also sets the three circuit counts to 1.
  EXPECT_EQ(rec().numero(campo::n_circu), 1.0);
  EXPECT_EQ(rec().numero(campo::n_circucc), 1.0);
  EXPECT_EQ(rec().numero(campo::n_circuct), 1.0);
  // The record survives the closing. The screen opened next has only the codes 11 and 4 from which
  // to find column 8, row 6 again.
  gestor().cerrar_todas();
  borrar_cerradas();

  // Opened again, the choice comes back.
  auto* otra = abrir_e();
  EXPECT_EQ(resaltadas(hijo(otra, "pestana_itc_07_09")), (std::vector<std::string>{"et_c8_f6"}));
}

TEST_F(factores_e, segunda_pestana_muestra_0_89_donde_la_base_tiene_0_89) {
  registro(2, enterrado, 0);
  auto* p = abrir_e();
  QWidget* tab = hijo(p, "pestana_itc_07_09");
  EXPECT_EQ(hijo<QLabel>(tab, "et_c1_f6")->text(), QStringLiteral("0.89"));  // 2 circuits, 0,25 m
  // The neighbouring row differs by only 0.01. Checking both cells catches a grid filled one row
  // out of step.
  EXPECT_EQ(hijo<QLabel>(tab, "et_c1_f5")->text(), QStringLiteral("0.88"));  // 2 circuits, 0,20 m
  pulsar(tab, "op_c1");
  pulsar(tab, "op_f6");
  pulsar(p, "continuar");
  EXPECT_EQ(rec().numero(campo::fact_agrupa), 0.89);
}

// Every cell shows the factor that the same choice stores.
TEST_F(factores_e, cada_celda_muestra_el_factor_que_se_guarda) {
  // One case for each of the four grids: the installation that shows it, the duct flag it needs
  // and the container that must be visible.
  struct caso {
    int inst1, inst2, inst3;
    bool unipolar;
    const char* contenedor;
    const char* nombre_rejilla;
  };
  for (const caso& k : {caso{general, enterrado, 0, false, "pestana_general", ""},
                        caso{2, enterrado, 0, false, "pestana_itc_07_09", ""},
                        caso{general, sistema_tubo, en_tubo, false, "marco_t1", "t1"},
                        caso{general, sistema_tubo, en_tubo, true, "marco_t2", "t2"}}) {
    SCOPED_TRACE(k.contenedor);
    calculo_bt& c = registro(k.inst1, k.inst2, k.inst3);
    // In a general duct installation this flag decides which duct table opens: false shows t1,
    // true shows t2.
    c.fijar_flag(campo::cada_cable_ind, k.unipolar);
    auto* p = abrir_e();
    rejillas_enterrado& g = p->rejillas();
    rejilla_factores* r = std::string(k.contenedor) == "pestana_general"     ? g.general()
                          : std::string(k.contenedor) == "pestana_itc_07_09" ? g.itc_07_09()
                          : k.unipolar                                       ? g.t2()
                                                                             : g.t1();
    // codigos() takes no grid as argument; it answers for the one in use. The expected grid must
    // therefore be the visible one before its cells are compared, and the test stops here if it is
    // not.
    ASSERT_TRUE(hijo(p, k.contenedor)->isVisibleTo(p));
    // Rows and columns are numbered from 1, as in the cell names.
    for (int f = 1; f <= r->filas(); ++f)
      for (int col = 1; col <= r->columnas(); ++col) {
        r->fijar_columna(col);
        r->fijar_fila(f);
        const codigos_agrupacion cod = g.codigos();
        // The lookup takes the whole group, hence 1 + circu_ad. On the second tab, column 8 and
        // row 6 give circu_ad 11 and distancia 4, so 12 circuits are looked up and the cell must
        // read "0.62".
        const double factor = bd->factor_agrupacion_ent(cod.tabla, 1 + cod.circu_ad, 1, cod.distancia);
        EXPECT_EQ(r->celda(col, f)->text().toStdString(), formatear_decimal(factor, 2))
            << r->celda(col, f)->objectName().toStdString();
      }
    gestor().cerrar_todas();
    borrar_cerradas();
  }
}

// A circuit count without a separation is read as touching. Row 3 means 4 circuits, stored as
// circu_ad 3 with distancia 1. The duct table t1 differs here: it stores distancia 0.
TEST_F(factores_e, primera_pestana_sin_separacion_es_en_contacto) {
  registro(general, enterrado, 0);
  auto* p = abrir_e();
  QWidget* tab = hijo(p, "pestana_general");
  EXPECT_EQ(hijo<QTabWidget>(p, "pestanas")->currentIndex(), 0);
  pulsar(tab, "op_f3");  // "4" circuits
  pulsar(p, "continuar");
  EXPECT_EQ(rec().numero(campo::circu_ad), 3.0);
  EXPECT_EQ(rec().numero(campo::distancia), 1.0);
  EXPECT_EQ(rec().numero(campo::fact_agrupa), 0.60);  // 4 circuits touching
}

// Duct fields left by an earlier installation in ducts: an installation
// offered no duct choice drops them, so the engine groups it by the grid the
// user picked from and applies no duct coefficient.
TEST_F(factores_e, sin_tubo_continuar_borra_los_campos_de_tubo_de_otra_instalacion) {
  // circuitos and separacion hold the names of the buttons to press, because rows and columns swap
  // roles between the two tabs.
  struct caso {
    int inst1, inst2, inst3;
    const char* pestana;
    const char* circuitos;
    const char* separacion;
    double factor;
  };
  // General: 4 circuits at 0.25 m, 0.75 (fact_ent_m would give 0.80);
  // ITC-BT 07: 2 circuits touching, 0.80.
  for (const caso& k : {caso{general, enterrado, 0, "pestana_general", "op_f3", "op_c4", 0.75},
                        caso{2, enterrado, 0, "pestana_itc_07_09", "op_c1", "op_f1", 0.80}}) {
    calculo_bt& c = registro(k.inst1, k.inst2, k.inst3);
    // Stands for a record that was in ducts before. All three fields are set so that each has to
    // be cleared separately.
    c.fijar_flag(campo::cable_tubo, true);
    c.fijar_flag(campo::cada_cable_ind, true);
    c.fijar_numero(campo::co_bajotub, 0.80);
    auto* p = abrir_e();
    QWidget* tab = hijo(p, k.pestana);
    pulsar(tab, k.circuitos);
    pulsar(tab, k.separacion);
    pulsar(p, "continuar");
    EXPECT_FALSE(rec().flag(campo::cable_tubo)) << k.pestana;
    EXPECT_FALSE(rec().flag(campo::cada_cable_ind)) << k.pestana;
    EXPECT_EQ(rec().numero(campo::co_bajotub), 1.00) << k.pestana;
    EXPECT_EQ(rec().numero(campo::fact_agrupa), k.factor) << k.pestana;
    // Runs the engine's own grouping on the finished record. It must agree with the factor the
    // screen stored, which it can do only if the duct flags no longer steer it to another table.
    EXPECT_DOUBLE_EQ(agrupacion_enterrado(rec(), *ctx.bd, 1 + rec().entero(campo::circu_ad)), k.factor)
        << k.pestana;
    gestor().cerrar_todas();
    borrar_cerradas();
  }
}

TEST_F(factores_e, codigos_guardados_que_la_rejilla_no_ofrece_no_eligen_nada) {
  // circu_ad 7 comes from the second tab, distancia 9 too, 2 from the
  // first tab; the rest is what a damaged file may hold. A code the grid
  // offers is still restored, so "Continuar >>" reads that half.
  struct caso {
    // Codes as stored in the record, not button positions: circu_ad is the circuits less one and
    // distancia is the separation code.
    int inst1, inst2, inst3, circu_ad, distancia;
    // Factor after "Continuar >>", with the unusable half replaced by its default: one circuit or
    // touching. For example, 11 with separation code 2 on the second tab keeps the 12 circuits,
    // reads them as touching and gives 0.47.
    double fact_agrupa;
  };
  for (const caso& k : {caso{general, enterrado, 0, 7, 2, 1.00},              // 1 circuit
                        caso{general, enterrado, 0, 3, 9, 0.60},              // 4 circuits touching
                        caso{general, enterrado, 0, -4, 1000, 1.00},          //
                        caso{2, enterrado, 0, 6, 4, 1.00},                    // 1 circuit at 0.25 m
                        caso{2, enterrado, 0, 11, 2, 0.47},                   // 12 circuits touching
                        caso{4, sistema_tubo, en_tubo, 99999, -1, 1.00},      //
                        caso{general, sistema_tubo, en_tubo, 7, 2, 1.00},     // t1, nothing chosen
                        caso{general, sistema_tubo, en_tubo, 2, 3, 0.75}}) {  // t1, 3 circuits, no separation
    calculo_bt& c = registro(k.inst1, k.inst2, k.inst3);
    c.fijar_numero(campo::circu_ad, k.circu_ad);
    c.fijar_numero(campo::distancia, k.distancia);
    auto* p = abrir_e();
    // A cell is highlighted only when both its row and its column are chosen, so restoring one
    // half leaves none.
    EXPECT_TRUE(resaltadas(p).empty()) << k.inst1 << " " << k.circu_ad << " " << k.distancia;
    pulsar(p, "continuar");
    EXPECT_EQ(rec().numero(campo::fact_agrupa), k.fact_agrupa)
        << k.inst1 << " " << k.circu_ad << " " << k.distancia;
    gestor().cerrar_todas();
    borrar_cerradas();
  }
  // The first tab restores touching-and-4 circuits into its own cell.
  calculo_bt& c = registro(general, enterrado, 0);
  c.fijar_numero(campo::circu_ad, 3);
  c.fijar_numero(campo::distancia, 4);
  auto* p = abrir_e();
  // circu_ad 3 selects row 3, 4 circuits, and distancia 4 selects column 4, 0.25 m.
  EXPECT_EQ(resaltadas(hijo(p, "pestana_general")), (std::vector<std::string>{"et_c4_f3"}));
}

// For ITC-BT 07 in ducts the screen offers a coefficient instead of the duct tables, and the
// grouping still comes from the second tab. The coefficient and its two flags are written
// immediately, the first time while opening: 0.80 for a complete circuit per duct, 0.90 for one
// single-core cable per duct, 1.00 when neither is chosen.
TEST_F(factores_e, itc_en_tubo_coeficiente_alterna_y_continuar_lee_la_segunda_pestana) {
  registro(2, sistema_tubo, en_tubo, "XLPE", 1);
  auto* p = abrir_e();
  auto* circuito = hijo<QRadioButton>(p, "coef_circuito");
  auto* unipolar = hijo<QRadioButton>(p, "coef_unipolar");
  EXPECT_TRUE(hijo<QLabel>(p, "titulo_coef")->isVisibleTo(p));
  EXPECT_FALSE(hijo<QLabel>(p, "titulo_modo")->isVisibleTo(p));
  EXPECT_FALSE(hijo(p, "marco_t1")->isVisibleTo(p));
  EXPECT_TRUE(circuito->isChecked());
  EXPECT_EQ(rec().numero(campo::co_bajotub), 0.80);
  EXPECT_TRUE(rec().flag(campo::cable_tubo));

  unipolar->click();
  EXPECT_EQ(rec().numero(campo::co_bajotub), 0.90);
  EXPECT_FALSE(rec().flag(campo::cable_tubo));
  EXPECT_TRUE(rec().flag(campo::cada_cable_ind));

  unipolar->click();  // second click: nothing chosen
  // A plain Qt radio button stays checked when clicked again, so the screen has to provide this
  // un-choosing itself.
  EXPECT_FALSE(unipolar->isChecked());
  EXPECT_FALSE(circuito->isChecked());
  EXPECT_EQ(rec().numero(campo::co_bajotub), 1.00);
  EXPECT_FALSE(rec().flag(campo::cada_cable_ind));
  EXPECT_FALSE(rec().flag(campo::cable_tubo));

  QWidget* tab = hijo(p, "pestana_itc_07_09");
  pulsar(tab, "op_c2");  // "3"
  pulsar(tab, "op_f1");  // "En Contacto"
  pulsar(p, "continuar");
  // Column 2 is "3" circuits, stored as 2; together with touching, code 1, this gives 0.70.
  EXPECT_EQ(rec().numero(campo::circu_ad), 2.0);
  EXPECT_EQ(rec().numero(campo::distancia), 1.0);
  EXPECT_EQ(rec().numero(campo::fact_agrupa), 0.70);
  EXPECT_EQ(rec().numero(campo::co_bajotub), 1.00);  // "Continuar >>" leaves the duct fields
  gestor().cerrar_todas();
  borrar_cerradas();

  // A single-core cable with one cable per duct stored opens with 0.90.
  rec().fijar_flag(campo::cada_cable_ind, true);
  auto* otra = abrir_e();
  EXPECT_TRUE(hijo<QRadioButton>(otra, "coef_unipolar")->isChecked());
  EXPECT_EQ(rec().numero(campo::co_bajotub), 0.90);
}

// General duct installations choose a mode instead of a coefficient. The mode selects which duct
// table is visible, and "Continuar >>" reads that table rather than the first tab, whose cells are
// disabled.
TEST_F(factores_e, tubo_general_modo_alterna_las_tablas_de_tubo) {
  calculo_bt& c = registro(general, sistema_tubo, en_tubo, "XLPE", 1);
  c.fijar_numero(campo::co_bajotub, 0.8);  // left by an earlier ITC-BT 07 choice
  auto* p = abrir_e();
  auto* circuito = hijo<QRadioButton>(p, "modo_circuito");
  auto* unipolar = hijo<QRadioButton>(p, "modo_unipolar");
  QWidget* t1 = hijo(p, "marco_t1");
  QWidget* t2 = hijo(p, "marco_t2");
  EXPECT_TRUE(circuito->isChecked());
  EXPECT_TRUE(t1->isVisibleTo(p));
  EXPECT_FALSE(t2->isVisibleTo(p));
  // Opening replaces the old 0.8 with 1.00, because the duct coefficient does not apply to this
  // kind of installation.
  EXPECT_EQ(rec().numero(campo::co_bajotub), 1.00);
  EXPECT_FALSE(hijo<QTabWidget>(p, "pestanas")->widget(0)->findChild<QLabel*>("et_c1_f1")->isEnabled());

  pulsar(t1, "t1_op_f2");  // "3" circuits, no separation
  unipolar->click();
  EXPECT_FALSE(t1->isVisibleTo(p));
  EXPECT_TRUE(t2->isVisibleTo(p));
  EXPECT_TRUE(rec().flag(campo::cada_cable_ind));
  EXPECT_FALSE(rec().flag(campo::cable_tubo));
  circuito->click();  // t1 kept its choice while hidden
  EXPECT_EQ(hijo<QRadioButton>(t1, "t1_op_f2")->isChecked(), true);
  pulsar(p, "continuar");
  EXPECT_EQ(rec().numero(campo::circu_ad), 2.0);
  // Without a separation t1 stores 0, which its table accepts as a case of its own: 3 circuits
  // give 0.75.
  EXPECT_EQ(rec().numero(campo::distancia), 0.0);
  EXPECT_TRUE(rec().flag(campo::cable_tubo));
  EXPECT_FALSE(rec().flag(campo::cada_cable_ind));
  EXPECT_EQ(rec().numero(campo::fact_agrupa), 0.75);  // fact_ent_m, 3 circuits, t_dist 0

  // A second click on the chosen mode hides both tables; "Continuar >>"
  // then reads the empty first tab.
  gestor().abiertas().back()->close();
  // The factor screen stayed open beneath the one that "Continuar >>" opened, so its buttons can
  // be used again once that one is closed.
  circuito->click();
  EXPECT_FALSE(circuito->isChecked());
  EXPECT_FALSE(t1->isVisibleTo(p));
  EXPECT_FALSE(t2->isVisibleTo(p));
  EXPECT_FALSE(rec().flag(campo::cable_tubo));
  pulsar(p, "continuar");
  // With nothing chosen, the first tab means this circuit alone: no others, touching, factor 1.00.
  EXPECT_EQ(rec().numero(campo::circu_ad), 0.0);
  EXPECT_EQ(rec().numero(campo::distancia), 1.0);
  EXPECT_EQ(rec().numero(campo::fact_agrupa), 1.00);
}

// A multi-core cable cannot be split over several ducts. A stored one-cable-per-duct flag is
// therefore corrected while opening: the option is disabled, the complete circuit is chosen and
// both flags are rewritten. The second half repeats this for ITC-BT 07, where the coefficient
// becomes 0.80 as well.
TEST_F(factores_e, cable_multipolar_no_puede_ir_un_unipolar_por_tubo) {
  calculo_bt& c = registro(general, sistema_tubo, en_tubo, "XLPE", 2);
  c.fijar_flag(campo::cada_cable_ind, true);
  auto* p = abrir_e();
  EXPECT_FALSE(hijo<QRadioButton>(p, "modo_unipolar")->isEnabled());
  EXPECT_TRUE(hijo<QRadioButton>(p, "modo_circuito")->isChecked());
  EXPECT_TRUE(rec().flag(campo::cable_tubo));
  EXPECT_FALSE(rec().flag(campo::cada_cable_ind));
  gestor().cerrar_todas();
  borrar_cerradas();

  registro(2, sistema_tubo, en_tubo, "XLPE", 2).fijar_flag(campo::cada_cable_ind, true);
  auto* itc = abrir_e();
  EXPECT_FALSE(hijo<QRadioButton>(itc, "coef_unipolar")->isEnabled());
  EXPECT_TRUE(hijo<QRadioButton>(itc, "coef_circuito")->isChecked());
  EXPECT_EQ(rec().numero(campo::co_bajotub), 0.80);
}

// Separation code 5 selects column 3, "0,5 m", and circu_ad 2 selects row 2, "3" circuits, so the
// highlighted cell shows 0.85.
TEST_F(factores_e, tabla_t2_restaura_0_5_m_y_3_circuitos) {
  calculo_bt& c = registro(general, sistema_tubo, en_tubo, "XLPE", 1);
  c.fijar_flag(campo::cada_cable_ind, true);
  c.fijar_numero(campo::distancia, 5);
  c.fijar_numero(campo::circu_ad, 2);
  auto* p = abrir_e();
  QWidget* t2 = hijo(p, "marco_t2");
  EXPECT_TRUE(t2->isVisibleTo(p));
  EXPECT_TRUE(hijo<QRadioButton>(t2, "t2_op_c3")->isChecked());  // "0,5 m"
  EXPECT_TRUE(hijo<QRadioButton>(t2, "t2_op_f2")->isChecked());  // "3"
  EXPECT_EQ(resaltadas(t2), (std::vector<std::string>{"et_t2_c3_f2"}));
  EXPECT_EQ(hijo<QLabel>(t2, "et_t2_c3_f2")->text(), QStringLiteral("0.85"));
}

// The two duct tables treat a stored separation of 0 differently, even though the circuit count is
// valid for both.
TEST_F(factores_e, tablas_de_tubo_con_distancia_0) {
  calculo_bt& c = registro(general, sistema_tubo, en_tubo, "XLPE", 1);
  c.fijar_numero(campo::distancia, 0);
  c.fijar_numero(campo::circu_ad, 2);
  auto* p = abrir_e();
  QWidget* t1 = hijo(p, "marco_t1");
  // t1 restores nothing without a separation...
  EXPECT_FALSE(hijo<QRadioButton>(t1, "t1_op_f2")->isChecked());
  // ...t2 chooses the circuits alone, with no cell highlighted.
  pulsar(p, "modo_unipolar");
  QWidget* t2 = hijo(p, "marco_t2");
  EXPECT_TRUE(hijo<QRadioButton>(t2, "t2_op_f2")->isChecked());
  EXPECT_TRUE(resaltadas(t2).empty());
}

// Codes 4 and 1 select column 2 and row 1 on opening. Showing t1 again replays the restoration as
// clicks, and a click on a button that is already chosen clears it. The column survives but the
// row does not, so no cell stays highlighted.
TEST_F(factores_e, mostrar_t1_otra_vez_repite_su_restauracion_como_clics) {
  calculo_bt& c = registro(general, sistema_tubo, en_tubo, "XLPE", 1);
  c.fijar_numero(campo::distancia, 4);
  c.fijar_numero(campo::circu_ad, 1);
  auto* p = abrir_e();
  QWidget* t1 = hijo(p, "marco_t1");
  EXPECT_EQ(resaltadas(t1), (std::vector<std::string>{"et_t1_c2_f1"}));
  pulsar(p, "modo_unipolar");
  pulsar(p, "modo_circuito");
  // The circuit button held the row memory: its restored click un-chooses it.
  EXPECT_TRUE(hijo<QRadioButton>(t1, "t1_op_c2")->isChecked());
  EXPECT_FALSE(hijo<QRadioButton>(t1, "t1_op_f1")->isChecked());
  EXPECT_TRUE(resaltadas(t1).empty());
}

// The way back depends on whether the calculation is new or was loaded. In both cases this screen
// closes; a loaded one opens the load screen in its place, which is why exactly one screen
// remains.
TEST_F(factores_e, atras_en_calculo_nuevo_cierra_y_en_cargado_abre_la_carga) {
  registro(general, enterrado, 0);
  auto* p = abrir_e();
  elegir(hijo<QComboBox>(p, "temp_suelo"), QStringLiteral("35"));
  pulsar(p, "atras");
  borrar_cerradas();
  EXPECT_TRUE(gestor().abiertas().empty());
  // Going back does not undo a choice: the temperature was stored when it was selected.
  EXPECT_EQ(rec().numero(campo::temp_suelo), 35.0);

  ctx.estado.existente = true;
  auto* otra = abrir_e();
  pulsar(otra, "atras");
  borrar_cerradas();
  EXPECT_EQ(arriba(), "calculo_bt_1024_inst");
  EXPECT_EQ(gestor().abiertas().size(), 1u);
}

TEST_F(factores_e, cancelar_cierra_todas) {
  registro(general, enterrado, 0);
  // Puts a second screen beneath, so the test can tell closing everything from closing just the
  // factor screen.
  abrir<QWidget>(pantalla::carga);
  pulsar(abrir_e(), "cancelar");
  borrar_cerradas();
  EXPECT_TRUE(gestor().abiertas().empty());
}

TEST_F(factores_e, ventana_titulo_icono_y_cabe_en_1024x768) {
  // Covers both duct layouts, the one with the coefficient buttons and the one with the duct
  // tables.
  for (auto [tipo, sistema, variante] :
       {std::tuple{2, sistema_tubo, en_tubo}, std::tuple{general, sistema_tubo, en_tubo}}) {
    registro(tipo, sistema, variante);
    auto* p = abrir_e();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Cálculo Sección IV Baja Tensión Enterrado"));
    EXPECT_FALSE(p->windowIcon().isNull());
    EXPECT_FALSE(hijo<QLabel>(p, "logo_tarvessa")->pixmap().isNull());
    // frameGeometry() includes the window frame, so the limit applies to the space really taken on
    // the desktop.
    EXPECT_LE(p->frameGeometry().width(), 1024);
    EXPECT_LE(p->frameGeometry().height(), 768);
    EXPECT_TRUE(hijo<QPushButton>(p, "continuar")->isDefault());
    gestor().cerrar_todas();
    borrar_cerradas();
  }
}

TEST_F(factores_e, ayuda_abre_el_glosario_2) {
  registro(general, enterrado, 0);
  pulsar(abrir_e(), "ayuda");
  QWidget* glosario = nullptr;
  // The glossary is looked for among the application's top-level windows, not among the children
  // of the screen. A hidden window of the same name does not count.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("men2") && w->isVisible()) glosario = w;
  EXPECT_NE(glosario, nullptr);
}

TEST_F(factores_e, intro_continua) {
  registro(general, enterrado, 0);
  auto* p = abrir_e();
  QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // The key goes to the temperature list and not to a button, so Enter pressed inside the form
  // must still reach "Continuar >>". sendEvent() delivers it before returning, which lets the
  // event live on the stack and the result be checked on the next line.
  QApplication::sendEvent(hijo(p, "temp_suelo"), &intro);
  EXPECT_EQ(arriba(), "calculo_bt_1024_final_e");
}

TEST_F(factores_e, el_tabulador_sigue_el_formulario) {
  registro(general, sistema_tubo, en_tubo);
  auto* p = abrir_e();
  std::vector<std::string> orden;
  QWidget* w = p;
  // The focus chain is a ring, so the walk ends on returning to the screen itself; the limit of
  // 200 steps keeps a broken chain from looping forever.
  for (int i = 0; i < 200 && (w = w->nextInFocusChain()) != p; ++i)
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(p) && w->isEnabled())
      orden.push_back(w->objectName().toStdString());
  // Disabled and hidden controls are left out, which is why the first tab's grid and table t2 do
  // not appear. qt_tabwidget_tabbar is the name Qt gives to the tab bar inside a QTabWidget.
  EXPECT_EQ(orden, (std::vector<std::string>{
                       "temp_suelo", "resis_term",    "profun",        "pestanas", "qt_tabwidget_tabbar",
                       "ayuda",      "modo_circuito", "modo_unipolar", "t1_op_c1", "t1_op_c2",
                       "t1_op_c3",   "t1_op_c4",      "t1_op_f1",      "t1_op_f2", "t1_op_f3",
                       "t1_op_f4",   "t1_op_f5",      "atras",         "cancelar", "continuar"}));
}

}  // namespace
}  // namespace kolmatra::pruebas
