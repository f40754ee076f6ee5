// Three in-air calculations driven through the real screens, from "Nuevo
// Calculo" to the report, the calculation file and "Abrir Cálculo". The
// expected sections are worked by hand from the regulation's tables (the
// shipped database holds them) and checked again with calcular_qtz on the
// saved file.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/fichero_dialogos.h"
#include "app/rutas.h"
#include "calcular_qtz.h"
#include "calculation/fichero_calculo.h"
#include "factors/calculo_bt_1024_fact_a.h"
#include "factors/prueba_aire.h"
#include "input/pantallas_carga.h"
#include "results/informe.h"
#include "results/pantalla_resultados.h"
#include "results/resultados_comun.h"

namespace kolmatra::pruebas {
namespace {

namespace fs = std::filesystem;

struct calculo_aereo {
  const char* nombre;  // of the calculation file
  int tipo, sistema, variante;
  int cable;
  const char* intensidad;   // A, three-phase 230/400 V
  const char* temperatura;  // °C
  bool sol;
  // On the factor screen: the grid's choice, or the tray dialog's.
  std::function<void(calculo_bt_1024_fact_a&)> factores;
  double seccion;  // mm², by ampacity and final
  int conductores;
  const char* texto_seccion;
};

class recorrido_aereo : public prueba_aire {
 protected:
  recorrido_aereo() { sustitutas = false; }

  // From "Nuevo Calculo" to the in-air factor screen.
  calculo_bt_1024_fact_a* hasta_los_factores(const calculo_aereo& k) {
    ventana->nuevo_bt();
    QWidget* p = actual();
    pulsar(p, "tipo_" + std::to_string(k.tipo));
    pulsar(p, "continuar");
    p = actual();
    pulsar(p, "sistema_" + std::to_string(k.sistema));
    if (k.variante) pulsar(p, "variante_" + std::to_string(k.variante));
    pulsar(p, "continuar");
    p = actual();
    auto* lista = hijo<QListWidget>(p, "lista_cables");
    const auto items = lista->findItems(QString::fromStdString(bd->cable(k.cable)->nombre), Qt::MatchExactly);
    EXPECT_EQ(items.size(), 1);
    if (items.size() != 1) throw control_ausente("cable no aceptado");
    lista->setCurrentItem(items.front());
    emit lista->itemClicked(items.front());
    pulsar(p, "continuar");
    p = actual();
    pulsar(p, "opt_trifasica");
    elegir(hijo<QComboBox>(p, "lista_trifasica"), QStringLiteral("230/400"));
    pulsar(p, "opt_multiconductor");
    pulsar(p, "continuar");
    p = actual();
    teclear(hijo<QLineEdit>(p, "intensidad"), QString::fromUtf8(k.intensidad));
    pulsar(p, "continuar");
    auto* f = actual<calculo_bt_1024_fact_a>();
    elegir(hijo<QComboBox>(f, "temp_amb"), QString::fromUtf8(k.temperatura));
    if (k.sol) pulsar(f, "sol_si");
    return f;
  }

  static std::string texto_pdf(const fs::path& pdf) {
    QProcess proceso;
    proceso.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), qstring_ruta(pdf), QStringLiteral("-")});
    if (!proceso.waitForFinished(30000)) return {};
    return proceso.readAllStandardOutput().toStdString();
  }

  void recorrer(const calculo_aereo& k) {
    SCOPED_TRACE(k.nombre);
    calculo_bt_1024_fact_a* f = hasta_los_factores(k);
    k.factores(*f);
    pulsar(f, "continuar");
    auto* p = actual<pantalla_resultados>();
    ASSERT_EQ(p->objectName().toStdString(), pantalla::resultados_a);
    pulsar(p, "calcular");
    EXPECT_TRUE(avisos().empty()) << avisos().front();
    const calculo_bt& r = ctx.calculo.registro();
    EXPECT_DOUBLE_EQ(r.numero(campo::seccion), k.seccion);
    EXPECT_EQ(r.entero(campo::n_circuint), k.conductores);
    EXPECT_DOUBLE_EQ(r.numero(campo::seccion_final), k.seccion);
    EXPECT_EQ(r.entero(campo::n_circu_f), k.conductores);
    const QString final = hijo<QLabel>(p, "et_secc_final")->text();
    EXPECT_EQ(final, QString::fromUtf8(k.texto_seccion));

    // "Informe": the preview opens; the same report printed to PDF.
    EXPECT_TRUE(vista_previa_al_pulsar(p, "informe"));
    std::string error;
    const auto doc = preparar_informe(
        raiz, p->variante(),
        construir_valores_informe(r, p->textos(), p->variante(), leer_entrada_informe(r, raiz)), error);
    ASSERT_TRUE(doc) << error;
    const fs::path pdf = raiz / "ficheros" / (std::string(k.nombre) + ".pdf");
    ASSERT_TRUE(imprimir_pdf(*doc, pdf));
    const std::string texto = texto_pdf(pdf);
    if (!texto.empty()) {
      EXPECT_NE(texto.find(bd->cable(k.cable)->nombre), std::string::npos);
      EXPECT_NE(texto.find(k.texto_seccion), std::string::npos);
    }

    // "Salvar Cálculo", then calcular_qtz on that file.
    const fs::path qtz = raiz / "ficheros" / (std::string(k.nombre) + ".qtz");
    guion.ficheros.push_back(qtz.string());
    pulsar(p, "salvar_calculo");
    ASSERT_TRUE(fs::exists(qtz));
    std::ostringstream err;
    const fs::path otra = raiz / "ficheros" / (std::string(k.nombre) + "_qtz.qtz");
    ASSERT_EQ(calcular_qtz(raiz / "datos" / "bd_dis_cable.db", qtz, otra, err), 0) << err.str();
    const auto motor = leer_fichero_calculo(otra);
    ASSERT_TRUE(motor);
    EXPECT_DOUBLE_EQ(motor->numero(campo::seccion_final), k.seccion);
    EXPECT_EQ(motor->entero(campo::n_circu_f), k.conductores);

    // "Abrir Cálculo": the stored results, ready to print again.
    guion.ficheros.push_back(qtz.string());
    abrir_fic(ctx);
    auto* q = actual<pantalla_resultados>();
    EXPECT_EQ(hijo<QLabel>(q, "et_secc_final")->text(), final);
    EXPECT_TRUE(hijo<QPushButton>(q, "informe")->isEnabled());
    EXPECT_FALSE(hijo<QPushButton>(q, "calcular")->isEnabled());
    gestor().cerrar_todas();
    borrar_cerradas();
  }
};

// ITC-BT 20 fixed on a wall (system 20, variant 41), Dunavel RV-K (XLPE,
// copper, cable 1), 110 A three-phase, 30 °C, in a single layer on the wall
// with two other circuits (row 2, count "3": circu_ad 2).
// fact_temp_air_bt at 30 °C, xlpe column (ITC-BT-07 Table 13, 90 °C row):
// 1.10. fact_agrup_aire_bt, 3 circuits, row 2 (UNE 20460-5-523 Table A.52-3,
// single layer on a wall): 0.80. F = 1.10 × 0.80 = 0.88, I' = 110 / 0.88 =
// 125.0 A. tablaa52, letter C (system 20 with variant 41), copper, XLPE
// three loaded conductors: 25 mm² carries 103 A < 125, 35 mm² 127 A >= 125.
// One conductor per phase: 1 + 2 = 3 circuits, as chosen. ITC-BT 20 sets
// no minimum: 35 mm².
TEST_F(recorrido_aereo, sobre_pared_agrupado_con_otros_circuitos) {
  recorrer({"pared", 7, 20, 41, 1, "110", "30", false,
            [](calculo_bt_1024_fact_a& f) {
              f.rejilla()->boton_fila(2)->click();
              f.rejilla()->boton_columna(3)->click();
            },
            35, 1, "35 mm\u00B2"});
  const calculo_bt& r = ctx.calculo.registro();
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_temp), 1.10);
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_agrupa), 0.80);
  EXPECT_EQ(r.entero(campo::circuito), 2);
  EXPECT_EQ(r.entero(campo::circu_ad), 2);
}

// ITC-BT 06 aerial network suspended from a messenger (system 25), the
// aluminium bundle RZ 0,6/1 kV Al (cable 35), 140 A three-phase, 25 °C, in
// the sun, alone (row 4, count "1").
// fact_temp_air_bt at 25 °C, especial column (ITC-BT-06 Table 7 / ITC-BT-07
// Table 13): 1.14. Sun: 0.90. fact_agrup_aire_bt, 1 circuit, row 4
// (ITC-BT-06 Table 6): 1.00. F = 1.14 × 0.90 = 1.026, I' = 140 / 1.026 =
// 136.45 A. tabla_b2_bt (ITC-BT-06 Table 4, system 25, multi-core,
// three-phase): 25 mm² 97 A, 50 mm² 144 A >= 136.45. The ITC-BT 06 minimum
// for aluminium, 16 mm², is below: 50 mm².
TEST_F(recorrido_aereo, haz_aereo_itc_bt_06_al_sol) {
  recorrer({"haz", 1, 25, 0, 35, "140", "25", true,
            [](calculo_bt_1024_fact_a& f) {
              EXPECT_EQ(resaltadas(*f.rejilla()), (celdas{{1, 4}}));
            },
            50, 1, "50 mm\u00B2"});
  const calculo_bt& r = ctx.calculo.registro();
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_temp), 1.14);
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_sol), 0.90);
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_agrupa), 1.00);
}

// ITC-BT 20 on perforated trays (system 23, variant 37), Dunavel RV-K
// multi-core, 100 A three-phase, 40 °C: 3 circuits touching on 2 trays,
// in 2 layers.
// fact_bandejas_multi_a (UNE 20460-5-523 Table 52-E4), 3 circuits,
// perforated, touching, 2 trays: 0.80. tabla_f_ncapas (GUÍA BT-19 Table F),
// 2 layers: 0.80. 40 °C: 1.00 (the table's reference). F = 0.80 × 0.80 =
// 0.64, I' = 100 / 0.64 = 156.25 A. tablaa52, letter E (multi-core on
// trays), copper, XLPE three loaded conductors: 35 mm² 137 A, 50 mm² 167 A
// >= 156.25. The tray factor is looked up for 1 + 2 = 3 circuits, as
// chosen: 50 mm².
TEST_F(recorrido_aereo, bandejas_perforadas_en_dos_capas) {
  recorrer({"bandejas", 7, 23, 37, 1, "100", "40", false,
            [this](calculo_bt_1024_fact_a& f) {
              en_el_dialogo([](fact_bandejas& d) {
                d.rejilla()->boton_columna(3)->click();
                d.rejilla()->boton_fila(2)->click();
                auto* capas = hijo<QComboBox>(&d, "num_capas");
                capas->setCurrentIndex(1);
                emit capas->activated(1);
                pulsar(&d, "continuar");
              });
              pulsar(&f, "bandejas");
              borrar_cerradas();  // the closed dialog
              EXPECT_EQ(hijo<QLabel>(&f, "et_fact_bandejas")->text(), QStringLiteral("--> 0.80"));
              EXPECT_EQ(hijo<QLabel>(&f, "et_num_capas")->text(), QStringLiteral("--> 2"));
            },
            50, 1, "50 mm\u00B2"});
  EXPECT_EQ(dialogos_vistos, std::vector<std::string>{"fact_bandejas_e"});
  const calculo_bt& r = ctx.calculo.registro();
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_bandejas), 0.80);
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_capas), 0.80);
  EXPECT_EQ(r.entero(campo::num_capas), 2);
}

}  // namespace
}  // namespace kolmatra::pruebas
