// The buried road as the user walks it: "Nuevo Calculo", steps I to IV, the
// current type, the load, the buried factor screen, "Calcular", "Informe"
// to PDF, "Salvar Cálculo", then "Abrir Cálculo" of that file. Expected
// sections are worked by hand from the regulation's tables (data/tablas),
// and the saved record is run again through the calcular_qtz test tool.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "calcular_qtz.h"
#include "calculation/decimal.h"
#include "calculation/fichero_calculo.h"
#include "comun/pantallas.h"
#include "input/pantallas_carga.h"
#include "platform/rutas.h"

namespace kolmatra::pruebas {
namespace {

void elegir_en(QObject* p, std::string_view lista, const QString& texto) {
  elegir(hijo<QComboBox>(p, lista), texto);
}
void teclear_en(QObject* p, std::string_view caja, const QString& texto) {
  teclear(hijo<QLineEdit>(p, caja), texto);
}

std::string etiqueta(const QObject* p, std::string_view nombre) {
  return hijo<QLabel>(p, nombre)->text().toStdString();
}

// What the user reads off the results screen.
struct resultados_vistos {
  std::string secc_int, ncircu_int, int_max, fact_agrupa, secc_ccto, ncircu_ccto, secc_ct, ncircu_ct,
      secc_final, ncircu_final;
  bool operator==(const resultados_vistos&) const = default;
};

void PrintTo(const resultados_vistos& r, std::ostream* os) {
  *os << r.secc_int << " x" << r.ncircu_int << " (" << r.int_max << ", " << r.fact_agrupa << ") cc "
      << r.secc_ccto << " x" << r.ncircu_ccto << " ct " << r.secc_ct << " x" << r.ncircu_ct << " final "
      << r.secc_final << " x" << r.ncircu_final;
}

resultados_vistos leer_resultados(const QObject* p) {
  return {etiqueta(p, "et_secc_int"),        etiqueta(p, "et_ncircu_int"), etiqueta(p, "et_int_max"),
          etiqueta(p, "et_fact_agrupa_int"), etiqueta(p, "et_secc_ccto"),  etiqueta(p, "et_ncircu_ccto"),
          etiqueta(p, "et_secc_ct"),         etiqueta(p, "et_ncircu_ct"),  etiqueta(p, "et_secc_final"),
          etiqueta(p, "et_ncircu_final")};
}

const std::string mm2 = " mm\u00B2";

// What one calculation enters on the way.
struct camino {
  int tipo;
  int sistema;
  int variante;  // 0: none
  const char* cable;
  const char* composicion;  // "opt_unipolares" or "opt_multiconductor"
  const char* intensidad;
  const char* coseno;
  const char* int_corto;  // kA; nullptr: no short-circuit data
  const char* tiempo_dis;
  const char* tpc_caida;  // %; nullptr: no drop data
  const char* longitud;
  const char* temperatura;
  const char* resistividad;  // nullptr: the list's default left
  const char* profundidad;
};

class camino_enterrado : public prueba_pantallas {
 protected:
  void SetUp() override {
    prueba_pantallas::SetUp();
    std::filesystem::create_directories(raiz.parent_path() / "sondas");
  }

  QWidget* arriba() { return gestor().actual(); }

  // "Nuevo Calculo" to the results screen, as the user fills each screen.
  QWidget* recorrer(const camino& c, const std::function<void(QWidget*)>& en_factores) {
    hijo<QAction>(ventana.get(), "nuevo_bt")->trigger();
    EXPECT_EQ(arriba()->objectName(), QStringLiteral("instalacion12_bt_1024"));
    pulsar(arriba(), "tipo_" + std::to_string(c.tipo));
    pulsar(arriba(), "continuar");
    EXPECT_EQ(arriba()->objectName(), QStringLiteral("instalacion3_bt_1024"));
    pulsar(arriba(), "sistema_" + std::to_string(c.sistema));
    if (c.variante != 0) pulsar(arriba(), "variante_" + std::to_string(c.variante));
    pulsar(arriba(), "continuar");
    EXPECT_EQ(arriba()->objectName(), QStringLiteral("selec_cable_bt_1024"));
    auto* cables = hijo<QListWidget>(arriba(), "lista_cables");
    const auto encontrados = cables->findItems(QString::fromUtf8(c.cable), Qt::MatchExactly);
    EXPECT_EQ(encontrados.size(), 1) << c.cable;
    if (encontrados.size() != 1) return nullptr;
    cables->setCurrentItem(encontrados.front());
    emit cables->itemClicked(encontrados.front());
    pulsar(arriba(), "continuar");

    EXPECT_EQ(arriba()->objectName(), QStringLiteral("tipo_de_corriente_bt_1024"));
    pulsar(arriba(), "opt_trifasica");
    elegir_en(arriba(), "lista_trifasica", QStringLiteral("230/400"));
    pulsar(arriba(), c.composicion);
    pulsar(arriba(), "continuar");

    EXPECT_EQ(arriba()->objectName(), QStringLiteral("calculo_bt_1024_inst"));
    QWidget* carga = arriba();
    teclear_en(carga, "intensidad", QString::fromUtf8(c.intensidad));
    teclear_en(carga, "cosenofi", QString::fromUtf8(c.coseno));
    if (c.int_corto) {
      pulsar(carga, "corto_si");
      teclear_en(carga, "int_corto", QString::fromUtf8(c.int_corto));
      elegir_en(carga, "tiempo_dis", QString::fromUtf8(c.tiempo_dis));
    }
    if (c.tpc_caida) {
      pulsar(carga, "caida_si");
      teclear_en(carga, "tpc_caida", QString::fromUtf8(c.tpc_caida));
      teclear_en(carga, "longitud_linea", QString::fromUtf8(c.longitud));
    }
    pulsar(carga, "continuar");

    EXPECT_EQ(arriba()->objectName(), QStringLiteral("calculo_bt_1024_fact_e"));
    QWidget* factores = arriba();
    elegir_en(factores, "temp_suelo", QString::fromUtf8(c.temperatura));
    if (c.resistividad) elegir_en(factores, "resis_term", QString::fromUtf8(c.resistividad));
    elegir_en(factores, "profun", QString::fromUtf8(c.profundidad));
    en_factores(factores);
    pulsar(factores, "continuar");
    EXPECT_EQ(arriba()->objectName(), QStringLiteral("calculo_bt_1024_final_e"));
    return arriba();
  }

  // "Informe" to a PDF file through the print preview; its text.
  std::string informe_pdf(QWidget* resultados, const std::filesystem::path& pdf) {
    bool impreso = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      d->printer()->setOutputFormat(QPrinter::PdfFormat);
      d->printer()->setOutputFileName(QString::fromStdString(texto_utf8(pdf)));
      if (auto* vista = d->findChild<QPrintPreviewWidget*>()) {
        vista->print();
        impreso = true;
      }
      d->reject();
    });
    pulsar(resultados, "informe");
    QCoreApplication::processEvents();
    EXPECT_TRUE(impreso);
    QProcess pdftotext;
    pdftotext.start(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QString::fromStdString(texto_utf8(pdf)), QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000)) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).toStdString();
  }

  // The saved record run again by the test tool; its record.
  calculo_bt calcular_con_qtz(const std::filesystem::path& fichero) {
    const std::filesystem::path salida = fichero.parent_path() / ("qtz_" + fichero.filename().string());
    std::ostringstream mensajes;
    EXPECT_EQ(calcular_qtz(raiz / "datos" / "bd_dis_cable.db", fichero, salida, mensajes), 0)
        << mensajes.str();
    const auto r = leer_fichero_calculo(salida);
    EXPECT_TRUE(r.has_value());
    return r.value_or(calculo_bt());
  }

  // Saves, opens the file again and compares what the opened screen shows.
  void salvar_y_abrir(QWidget* resultados, const resultados_vistos& vistos, const std::string& nombre) {
    const std::string fichero = texto_utf8(raiz / "ficheros" / nombre);
    guion.ficheros.push_back(fichero);
    pulsar(resultados, "salvar_calculo");
    ASSERT_TRUE(std::filesystem::exists(ruta_utf8(fichero))) << fichero;

    guion.ficheros.push_back(fichero);
    hijo<QAction>(ventana.get(), "abrir_fic")->trigger();
    borrar_cerradas();
    QWidget* abierta = arriba();
    ASSERT_NE(abierta, nullptr);
    EXPECT_EQ(abierta->objectName(), QStringLiteral("calculo_bt_1024_final_e"));
    EXPECT_EQ(leer_resultados(abierta), vistos);
    EXPECT_FALSE(hijo<QPushButton>(abierta, "calcular")->isEnabled());
    EXPECT_TRUE(hijo<QPushButton>(abierta, "informe")->isEnabled());
  }

  calculo_bt& rec() { return ctx.calculo.registro(); }
};

// ITC-BT 07 directly buried: cable "Dunavel RV-K 0,6/1 kV" (copper, XLPE,
// conductivity 56, largest single-core section 400), single-core, 230/400 V
// three-phase, 200 A at cos φ 0.9, 15 kA for 0.5 s, 3 % drop over 150 m,
// soil at 30 °C, resistivity left at 1.00 K·m/W, depth 80 cm, alone in the
// trench.
//
// Factors (ITC-BT 07): fact_temp_7_9_bt(30) 0.96, fact_rest_term_7_9_bt
// (1.00, single-core) 1.00, fact_prof_7_9_bt(80) 0.99, no grouping
// (fact_agrup_ent_bt_7_9, 1 circuit) 1.00: F = 0.96 × 0.99 = 0.9504.
// Ampacity (tabla_inst_7_9_bt_e, single-core, copper, three-phase):
// I = 200 / 0.9504 = 210.44 A → 50 mm² (230 A); Imax = 230 × 0.9504 =
// 218.59 A.
// Short-circuit: K = 142 (copper, XLPE); S = 15000 × √0.5 / 142 = 74.69 →
// 95 mm² (the table's next section).
// Drop: 3 % of 400 V = 12 V; S = √3 × 150 × 200 × 0.9 / (56 × 12) = 69.59 →
// 70 mm². Check at conductor temperature from 50 mm² (t0 = 30 °C, Tmax 90):
//   50: T = 30 + 60 × (200 / 218.59)² = 80.23, ρ = 0.0176 × (1 + 0.00392 ×
//       60.23) = 0.02176, drop = √3·150·200·0.9 / (50 × 45.96) = 20.35 V;
//   70: Imax = 0.9504 × 280 = 266.11, T = 63.89, ρ = 0.02063, drop 13.78 V;
//   95: Imax = 0.9504 × 335 = 318.38, T = 53.68, ρ = 0.01992, drop 9.81 V ≤ 12.
// So 95 mm² by voltage drop.
// Final: totals 50, 95 (drop), 95 (short-circuit): the tie goes to the drop:
// 95 mm², 1 conductor; the RBT minimum (6 mm² copper) does not apply.
const camino itc_07 = {
    2,    21,      0,   "Dunavel RV-K 0,6/1 kV", "opt_unipolares", "200", "0.9", "15", "0.5", "3", "150",
    "30", nullptr, "80"};
const resultados_vistos esperado_itc_07 = {"50" + mm2, "1",        "218.59 A", "1.00",     "95" + mm2,
                                           "1",        "95" + mm2, "1",        "95" + mm2, "1"};

// A general installation in buried ducts (type 7, system 16, variant 31),
// cable "Dunavel RV-K 0,6/1 kV" multi-core (letter D), 230/400 V
// three-phase, 110 A at cos φ 0.85, no short-circuit or drop data; soil at
// 35 °C, 1.50 K·m/W, depth 70 cm; one complete circuit per duct, 3 circuits
// in the group, ducts 0.25 m apart.
//
// Factors: fact_temp_ent_bt(35, XLPE) 0.92, fact_rest_term_bt(1.50) 1.10,
// tabla21mt(70, base 70) 1.00, duct coefficient 1.00, grouping fact_ent_m
// (3 circuits, 0.25 m) 0.85: F = 0.92 × 1.10 × 0.85 = 0.8602.
// Ampacity (tablaa52, D, copper, xlpe3): I = 110 / 0.8602 = 127.88 A →
// 50 mm² (138 A); Imax = 138 × 0.8602 = 118.71 A.
// Final: 50 mm², 1 conductor, grouping factor 0.85 shown.
const camino tubo_general = {
    7,    16,     31,  "Dunavel RV-K 0,6/1 kV", "opt_multiconductor", "110", "0.85", nullptr, "", nullptr, "",
    "35", "1.50", "70"};
// The short-circuit and drop criteria did not run: "No calculado".
const resultados_vistos esperado_tubo_general = {
    "50" + mm2,     "1",        "118.71 A", "0.85", "No calculado", "No calculado", "No calculado",
    "No calculado", "50" + mm2, "1"};

TEST_F(camino_enterrado, itc_bt_07_directamente_enterrado_con_cortocircuito_y_caida) {
  QWidget* p = recorrer(itc_07, [](QWidget*) {});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(rec().numero(campo::fact_temp), 0.96);
  EXPECT_EQ(rec().numero(campo::fact_rest), 1.00);
  EXPECT_EQ(rec().numero(campo::fact_prof), 0.99);
  EXPECT_EQ(rec().numero(campo::int_corto), 15000.0);
  EXPECT_EQ(rec().numero(campo::caida_tension), 12.0);
  pulsar(p, "calcular");
  EXPECT_TRUE(avisos().empty());
  const resultados_vistos vistos = leer_resultados(p);
  EXPECT_EQ(vistos, esperado_itc_07);

  const std::string texto = informe_pdf(p, raiz / "ficheros" / "itc07.pdf");
  EXPECT_NE(texto.find("Dunavel RV-K 0,6/1 kV"), std::string::npos);
  EXPECT_NE(texto.find("218.59 A"), std::string::npos) << texto;
  EXPECT_NE(texto.find("95 mm"), std::string::npos) << texto;

  salvar_y_abrir(p, vistos, "itc07.qtz");

  const calculo_bt qtz = calcular_con_qtz(raiz / "ficheros" / "itc07.qtz");
  EXPECT_EQ(qtz.numero(campo::seccion), 50.0);
  EXPECT_EQ(qtz.numero(campo::intmax), 218.59);
  EXPECT_EQ(qtz.numero(campo::secc_ctc), 95.0);
  EXPECT_EQ(qtz.numero(campo::secc_ct), 95.0);
  EXPECT_EQ(qtz.numero(campo::secc_cdt_temp), 95.0);
  EXPECT_EQ(qtz.numero(campo::seccion_final), 95.0);
  EXPECT_EQ(qtz.entero(campo::n_circu_f), 1);
}

TEST_F(camino_enterrado, instalacion_general_bajo_tubo_agrupada_con_otros_circuitos) {
  QWidget* p = recorrer(tubo_general, [](QWidget* factores) {
    EXPECT_TRUE(hijo<QRadioButton>(factores, "modo_circuito")->isChecked());
    QWidget* t1 = hijo(factores, "marco_t1");
    pulsar(t1, "t1_op_f2");  // "3" circuits
    pulsar(t1, "t1_op_c2");  // "0,25 m"
    EXPECT_TRUE(hijo<QLabel>(t1, "et_t1_c2_f2")->font().bold());
    EXPECT_EQ(hijo<QLabel>(t1, "et_t1_c2_f2")->text(), QStringLiteral("0.85"));
  });
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(rec().numero(campo::circu_ad), 2.0);
  EXPECT_EQ(rec().numero(campo::distancia), 4.0);
  EXPECT_TRUE(rec().flag(campo::cable_tubo));
  EXPECT_EQ(rec().numero(campo::co_bajotub), 1.0);
  pulsar(p, "calcular");
  EXPECT_TRUE(avisos().empty());
  const resultados_vistos vistos = leer_resultados(p);
  EXPECT_EQ(vistos, esperado_tubo_general);

  const std::string texto = informe_pdf(p, raiz / "ficheros" / "tubo.pdf");
  EXPECT_NE(texto.find("118.71 A"), std::string::npos) << texto;
  EXPECT_NE(texto.find("50 mm"), std::string::npos) << texto;

  salvar_y_abrir(p, vistos, "tubo.qtz");

  const calculo_bt qtz = calcular_con_qtz(raiz / "ficheros" / "tubo.qtz");
  EXPECT_EQ(qtz.numero(campo::seccion), 50.0);
  EXPECT_EQ(qtz.numero(campo::intmax), 118.71);
  EXPECT_EQ(qtz.numero(campo::fact_agrupa), 0.85);
  EXPECT_EQ(qtz.numero(campo::seccion_final), 50.0);
  EXPECT_EQ(qtz.entero(campo::n_circu_f), 1);
}

}  // namespace
}  // namespace kolmatra::pruebas
