/*
 * Checks the tray dialog in its two variants against the tables and rules in `bandejas`, the
 * shared database and the calculation record. Each test first makes a record with `bandeja`, then
 * builds the dialog on `ctx` or opens it as a screen would, so whatever the record must hold
 * beforehand is set before that. The tests then press buttons and compare three things: what the
 * grid and captions show, which codes and factors reached the record, and which messages came up.
 * Those opening it modally queue their action first, because the opening call waits until the
 * dialog closes.
 */
#include "factors/fact_bandejas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <set>
#include <string>
#include <vector>

#include "app/glosario.h"
#include "calculation/decimal.h"
#include "factors/prueba_aire.h"
#include "factors/reglas_bandejas.h"
#include "factors/rejilla_factores.h"

namespace kolmatra::pruebas {
namespace {

using bandejas::variante;

class fact_bandejas_prueba : public prueba_aire {
 protected:
  // Returns a reference, so a test that keeps it sees what the dialog later writes to the record.
  // `inst3` is the part that decides which rows can be chosen. The type "A" makes "atras" lead to
  // the `factores_a` screen when a calculation is already open.
  calculo_bt& bandeja(int inst3) {
    calculo_bt& r = registro(7, 23, inst3);
    r.fijar_texto(campo::tipo_inst, "A");
    return r;
  }
  // Picks a layers item as a user would. `setCurrentIndex` alone does not emit `activated` in Qt,
  // so the signal is sent by hand. `item` counts from 0 while the stored code counts from 1: item
  // 3 stores code 4.
  static void capas(fact_bandejas& d, int item) {
    auto* lista = hijo<QComboBox>(&d, "num_capas");
    lista->setCurrentIndex(item);
    emit lista->activated(item);
  }
};

// Both ends are included, and the result is empty when `a` is greater than `b`.
std::vector<int> rango(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}
// Appends without sorting, so the lower range must come first: the result is compared, order
// included, with the ascending list from `filas_habilitadas`.
std::vector<int> unir(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(fact_bandejas_prueba, cada_variante_habilita_su_bloque_de_filas) {
  struct caso {
    variante v;
    int inst3;
    std::vector<int> filas;
  };
  // The same `inst3` enables different rows in each variant: 37 gives 1 to 10 for multi-core but 1
  // to 5 and 9 to 13 for single-core. Row 17 belongs to 38 alone in both, and 0 enables no row.
  const std::vector<caso> casos = {
      {variante::multipolar, 37, rango(1, 10)},
      {variante::multipolar, 43, rango(11, 16)},
      {variante::multipolar, 38, {17}},
      {variante::multipolar, 0, {}},
      {variante::unipolar, 37, unir(rango(1, 5), rango(9, 13))},
      {variante::unipolar, 43, unir(rango(6, 8), rango(14, 16))},
      {variante::unipolar, 38, {17}},
  };
  for (const caso& k : casos) {
    bandeja(k.inst3);
    fact_bandejas d(ctx, k.v);
    const rejilla_factores& g = *d.rejilla();
    EXPECT_EQ(filas_habilitadas(g), k.filas) << "inst3 " << k.inst3;
    for (int f = 1; f <= g.filas(); ++f) {
      const bool si = std::find(k.filas.begin(), k.filas.end(), f) != k.filas.end();
      EXPECT_EQ(g.celda(1, f)->isEnabled(), si) << "fila " << f;
    }
    // Column buttons do not depend on the installation; they are enabled even in the case with no
    // enabled row.
    for (int c = 1; c <= g.columnas(); ++c) EXPECT_TRUE(g.boton_columna(c)->isEnabled());
    // The kind and separation captions follow their rows.
    for (const auto& [lista, prefijo] : {std::pair{bandejas::rotulos_tipo(k.v), "et_tipo_"},
                                         {bandejas::rotulos_separacion(k.v), "et_separacion_"}})
      for (std::size_t i = 0; i < lista.size(); ++i) {
        // Label names count from 1 and the caption list from 0, so the first kind caption is
        // `et_tipo_1`.
        const std::string nombre = prefijo + std::to_string(i + 1);
        auto* l = hijo<QLabel>(&d, nombre);
        EXPECT_EQ(l->text().toStdString(), lista[i].texto);
        // A caption spans several rows but is judged by its first one, `primera`, so the rows
        // under one caption have to be enabled together.
        EXPECT_EQ(l->isEnabled(), bandejas::fila_habilitada(k.v, lista[i].primera, k.inst3)) << nombre;
      }
  }
}

TEST_F(fact_bandejas_prueba, titulos_y_botones_de_cada_variante) {
  bandeja(37);
  fact_bandejas e(ctx, variante::multipolar);
  fact_bandejas f(ctx, variante::unipolar);
  EXPECT_EQ(e.windowTitle(), QStringLiteral("Calculo sección IV (Bandejas multiconductores)"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Calculo sección IV (Bandejas unipolares)"));
  for (const fact_bandejas* d : {&e, &f}) {
    EXPECT_LE(d->width(), 1024);
    EXPECT_LE(d->height(), 740);
    EXPECT_TRUE(hijo<QPushButton>(d, "continuar")->isDefault());
  }
  EXPECT_EQ(e.rejilla()->columnas(), 6);
  // A column's position is not its number of circuits: the sixth column stands for 9.
  EXPECT_EQ(e.rejilla()->boton_columna(6)->text(), QStringLiteral("9"));
  EXPECT_EQ(f.rejilla()->columnas(), 3);
  EXPECT_EQ(e.rejilla()->boton_fila(10)->text(), QStringLiteral("2"));
  EXPECT_EQ(f.rejilla()->boton_fila(13)->text(), QStringLiteral("2"));
  EXPECT_EQ(hijo<QComboBox>(&e, "num_capas")->itemText(5), QStringLiteral("9 o más  -->(0.66)"));
}

// Every cell shows the factor the database holds for its choice, and the
// empty cells are the choices the database has no row for; this covers the
// cells whose drawn text differed from the regulation (row 17 at 2
// circuits; single-core row 16 at 3).
TEST_F(fact_bandejas_prueba, cada_celda_es_el_factor_de_la_base) {
  bandeja(37);
  for (variante v : {variante::multipolar, variante::unipolar}) {
    fact_bandejas d(ctx, v);
    const auto totales = bandejas::totales(v);
    for (int f = 1; f <= bandejas::numero_filas; ++f)
      for (int c = 1; c <= d.rejilla()->columnas(); ++c) {
        const bandejas::fila& k = bandejas::fila_de(v, f);
        // Columns count from 1 and `totales` from 0, hence `c - 1`. A factor of exactly 0.0 is how
        // the lookup reports that there is no row, and the cell must then be empty rather than
        // "0.00".
        const double factor =
            bd->factor_bandejas(bandejas::tabla(v), totales[static_cast<std::size_t>(c - 1)], k.inst_bandejas,
                                k.distancia, k.n_bandejas);
        const QString esperado =
            factor == 0.0 ? QString() : QString::fromStdString(formatear_decimal(factor, 2));
        EXPECT_EQ(d.rejilla()->celda(c, f)->text(), esperado) << "celda " << c << "," << f;
      }
  }
  fact_bandejas e(ctx, variante::multipolar);
  fact_bandejas u(ctx, variante::unipolar);
  // Literal values, because the loop above compares the grid with the same database that fills it
  // and would accept a wrong figure present in both.
  EXPECT_EQ(hijo<QLabel>(&e, "et_c2_f17")->text(), QStringLiteral("0.85"));
  EXPECT_EQ(hijo<QLabel>(&u, "et_c3_f16")->text(), QStringLiteral("0.90"));
  EXPECT_EQ(hijo<QLabel>(&u, "et_c2_f17")->text(), QStringLiteral("0.85"));
}

TEST_F(fact_bandejas_prueba, un_calculo_nuevo_abre_sin_nada_y_continuar_da_los_tres_mensajes) {
  calculo_bt& r = bandeja(37);
  fact_bandejas d(ctx, variante::multipolar);
  EXPECT_EQ(d.rejilla()->columna(), 0);
  EXPECT_EQ(d.rejilla()->fila(), 0);
  EXPECT_EQ(hijo<QComboBox>(&d, "num_capas")->currentIndex(), -1);
  EXPECT_TRUE(hijo<QLineEdit>(&d, "fact_capas")->text().isEmpty());
  // A copy, not a reference, so that the comparison below can detect any field the press changed.
  const calculo_bt antes = r;
  pulsar(&d, "continuar");
  // One press reports all three missing choices, in this order; the first failure does not stop
  // the later checks.
  EXPECT_EQ(avisos(), (std::vector<std::string>{bandejas::falta_circuitos, bandejas::falta_fila,
                                                bandejas::faltan_capas}));
  EXPECT_EQ(r, antes);
  // A `QDialog` starts with this result, so the line shows that it was not accepted, not that it
  // was closed.
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(fact_bandejas_prueba, cada_comprobacion_que_pasa_guarda_lo_suyo) {
  calculo_bt& r = bandeja(37);
  fact_bandejas d(ctx, variante::multipolar);
  d.rejilla()->boton_columna(4)->click();
  pulsar(&d, "continuar");
  EXPECT_EQ(avisos(), (std::vector<std::string>{bandejas::falta_fila, bandejas::faltan_capas}));
  // The total is stored split in two: 4 circuits become 1 in `n_circu` plus 3 in `circu_ad`. It is
  // saved although the row and the layers are still missing, while the row code stays at 0.
  EXPECT_EQ(r.entero(campo::n_circu), 1);
  EXPECT_EQ(r.entero(campo::circu_ad), 3);
  EXPECT_EQ(r.entero(campo::inst_bandejas), 0);
}

TEST_F(fact_bandejas_prueba, el_mayor_numero_de_circuitos_se_apaga_en_filas_separadas) {
  bandeja(37);
  fact_bandejas d(ctx, variante::multipolar);
  rejilla_factores& g = *d.rejilla();
  g.boton_columna(6)->click();
  // Row 5 is spaced and has no factor for 9 circuits, so choosing it disables column 6 and moves
  // the selection to column 5 instead of clearing it.
  g.boton_fila(5)->click();
  EXPECT_FALSE(g.boton_columna(6)->isEnabled());
  EXPECT_EQ(g.columna(), 5);
  EXPECT_EQ(resaltadas(g), (celdas{{5, 5}}));
  EXPECT_EQ(g.celda(5, 5)->text(), QStringLiteral("0.87"));
  g.boton_fila(2)->click();
  EXPECT_TRUE(g.boton_columna(6)->isEnabled());
  // Returning to a touching row enables column 6 again but does not bring back the earlier choice.
  EXPECT_EQ(g.columna(), 5);
  EXPECT_EQ(resaltadas(g), (celdas{{5, 2}}));
  EXPECT_EQ(g.celda(5, 2)->text(), QStringLiteral("0.73"));
  // "9" again on the touching row leaves the row as it is.
  g.boton_columna(6)->click();
  EXPECT_EQ(g.fila(), 2);
  EXPECT_EQ(resaltadas(g), (celdas{{6, 2}}));
}

TEST_F(fact_bandejas_prueba, unipolar_el_3_se_apaga_en_las_verticales_en_contacto) {
  bandeja(37);
  fact_bandejas d(ctx, variante::unipolar);
  rejilla_factores& g = *d.rejilla();
  g.boton_columna(3)->click();
  g.boton_fila(4)->click();
  // Same rule on the three-column grid: row 4 disables column 3 and the selection drops to column
  // 2.
  EXPECT_FALSE(g.boton_columna(3)->isEnabled());
  EXPECT_EQ(g.columna(), 2);
  EXPECT_EQ(resaltadas(g), (celdas{{2, 4}}));
  EXPECT_EQ(g.celda(2, 4)->text(), QStringLiteral("0.86"));
}

TEST_F(fact_bandejas_prueba, abrir_restaura_sin_aplicar_la_regla_y_la_busqueda_exacta_la_rechaza) {
  calculo_bt& r = bandeja(37);
  // A spaced row with 9 circuits, as a file may hold it.
  r.fijar_numero(campo::n_circu, 1);
  r.fijar_numero(campo::circu_ad, 8);
  r.fijar_numero(campo::inst_bandejas, 1);
  r.fijar_numero(campo::distancia, 2);
  r.fijar_numero(campo::n_bandejas, 1);
  r.fijar_numero(campo::num_capas, 2);
  r.fijar_numero(campo::fact_capas, 0.8);
  r.fijar_numero(campo::fact_bandejas, 0.5);
  fact_bandejas d(ctx, variante::multipolar);
  rejilla_factores& g = *d.rejilla();
  // 1 + 8 = 9 circuits gives column 6, and the codes 1, 2, 1 give row 4. A click would not allow
  // this pair, but opening shows what the record holds and leaves the button enabled.
  EXPECT_EQ(g.columna(), 6);
  EXPECT_EQ(g.fila(), 4);
  EXPECT_TRUE(g.boton_columna(6)->isEnabled());
  EXPECT_EQ(resaltadas(g), (celdas{{6, 4}}));
  EXPECT_EQ(hijo<QComboBox>(&d, "num_capas")->currentIndex(), 1);
  EXPECT_EQ(hijo<QLineEdit>(&d, "fact_capas")->text(), QStringLiteral("0.80"));
  pulsar(&d, "continuar");
  // The layers were restored, so the only message is the failed lookup, and the earlier factor 0.5
  // must survive it.
  EXPECT_EQ(avisos(), std::vector<std::string>{bandejas::sin_factor});
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_bandejas), 0.5);
  EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(fact_bandejas_prueba, totales_sin_boton_y_filas_de_otra_variante_no_se_restauran) {
  calculo_bt& r = bandeja(43);  // the variant changed from 37 to 43
  r.fijar_numero(campo::inst_bandejas, 1);
  r.fijar_numero(campo::distancia, 1);
  r.fijar_numero(campo::n_bandejas, 1);
  r.fijar_numero(campo::num_capas, 9);  // no such layers code
  // These make totals of 5 and 12 circuits, for which no column exists, so nothing is selected.
  // The row codes belong to the block of 37, which is disabled under 43.
  for (int circu_ad : {4, 11}) {
    r.fijar_numero(campo::n_circu, 1);
    r.fijar_numero(campo::circu_ad, circu_ad);
    fact_bandejas d(ctx, variante::multipolar);
    EXPECT_EQ(d.rejilla()->columna(), 0) << circu_ad + 1 << " circuitos";
    EXPECT_EQ(d.rejilla()->fila(), 0);
    EXPECT_EQ(hijo<QComboBox>(&d, "num_capas")->currentIndex(), -1);
  }
}

TEST_F(fact_bandejas_prueba, las_capas_guardan_el_factor_de_la_tabla_al_momento) {
  calculo_bt& r = bandeja(37);
  fact_bandejas d(ctx, variante::unipolar);
  capas(d, 3);
  // Stored as soon as the item is picked, without pressing "continuar".
  EXPECT_EQ(r.entero(campo::num_capas), 4);
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_capas), bd->factor_capas(4));
  // Without this, the equality above would also hold if both sides were 0.
  EXPECT_NE(r.numero(campo::fact_capas), 0.0);
  EXPECT_EQ(hijo<QLineEdit>(&d, "fact_capas")->text(),
            QString::fromStdString(formatear_decimal(bd->factor_capas(4), 2)));
  // The last item, "9 o más", is stored as code 6, its position in the list, not as 9.
  capas(d, 5);
  EXPECT_EQ(r.entero(campo::num_capas), 6);
}

TEST_F(fact_bandejas_prueba, todo_elegido_guarda_el_factor_y_cierra) {
  calculo_bt& r = bandeja(43);
  fact_bandejas d(ctx, variante::unipolar);
  // Shown first so that the later `isVisible` check proves the dialog closed; one never shown
  // would pass it anyway.
  d.show();
  d.rejilla()->boton_columna(3)->click();
  d.rejilla()->boton_fila(15)->click();
  capas(d, 1);
  pulsar(&d, "continuar");
  EXPECT_TRUE(avisos().empty());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(r.entero(campo::n_circu), 1);
  EXPECT_EQ(r.entero(campo::circu_ad), 2);
  EXPECT_EQ(r.entero(campo::inst_bandejas), 3);
  EXPECT_EQ(r.entero(campo::distancia), 2);
  EXPECT_EQ(r.entero(campo::n_bandejas), 2);
  // fact_bandejas_unipo_a: ladders, spaced, 2 trays, 3 circuits: 0.93.
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_bandejas), 0.93);
}

TEST_F(fact_bandejas_prueba, rechazo_y_atras_dejan_los_codigos_nuevos_con_el_factor_anterior) {
  calculo_bt& r = bandeja(37);
  r.fijar_numero(campo::fact_bandejas, 0.77);
  r.fijar_numero(campo::num_capas, 1);
  // A restored spaced row with 9 circuits: the lookup refuses it.
  r.fijar_numero(campo::n_circu, 1);
  r.fijar_numero(campo::circu_ad, 8);
  r.fijar_numero(campo::inst_bandejas, 2);
  r.fijar_numero(campo::distancia, 2);
  r.fijar_numero(campo::n_bandejas, 2);
  r.fijar_texto(campo::band, "S");
  auto* p = abrir<QWidget>(pantalla::factores_a);
  // Queued before the button is pressed, since the press returns only after the modal dialog has
  // closed.
  en_el_dialogo([](fact_bandejas& d) {
    pulsar(&d, "continuar");
    pulsar(&d, "atras");
  });
  pulsar(p, "bandejas");
  EXPECT_EQ(avisos(), std::vector<std::string>{bandejas::sin_factor});
  // The factor is written only after a successful lookup, so the 0.77 of an earlier choice stays
  // beside the codes 2, 2, 2 and 9 circuits, and the screen shows them together.
  EXPECT_DOUBLE_EQ(r.numero(campo::fact_bandejas), 0.77);
  EXPECT_EQ(r.entero(campo::circu_ad), 8);
  EXPECT_EQ(hijo<QLabel>(p, "et_inst_bandejas")->text(),
            QStringLiteral("--> Bandejas verticales perforadas"));
  EXPECT_EQ(hijo<QLabel>(p, "et_distancia")->text(), QStringLiteral("--> Separados"));
  EXPECT_EQ(hijo<QLabel>(p, "et_n_circu")->text(), QStringLiteral("--> 9"));
  EXPECT_EQ(hijo<QLabel>(p, "et_fact_bandejas")->text(), QStringLiteral("--> 0.77"));
  EXPECT_EQ(gestor().actual(), p);
}

TEST_F(fact_bandejas_prueba, atras_con_un_calculo_abierto_reabre_la_pantalla_de_su_tipo) {
  for (const auto& [tipo, pantalla_esperada] :
       {std::pair{"E", std::string(pantalla::factores_e)}, {"A", std::string(pantalla::factores_a)}}) {
    calculo_bt& r = bandeja(37);
    r.fijar_texto(campo::tipo_inst, tipo);
    // With this set, "atras" also opens the factor screen that matches `tipo_inst`, and the opener
    // stays visible.
    ctx.estado.existente = true;
    auto* abridor = gestor().abrir(new QWidget);
    en_el_dialogo([](fact_bandejas& d) { pulsar(&d, "atras"); });
    EXPECT_TRUE(abrir_bandejas(ctx, abridor));
    ASSERT_NE(gestor().actual(), nullptr);
    EXPECT_EQ(gestor().actual()->objectName().toStdString(), pantalla_esperada) << tipo;
    EXPECT_TRUE(abridor->isVisible());
    // Closes and deletes the windows of this pass, so that the next type starts with none open.
    gestor().cerrar_todas();
    borrar_cerradas();
  }
}

TEST_F(fact_bandejas_prueba, la_ayuda_abre_el_glosario_2_del_dialogo) {
  bandeja(37);
  auto* abridor = gestor().abrir(new QWidget);
  QString titulo;
  en_el_dialogo([&titulo](fact_bandejas& d) {
    pulsar(&d, "ayuda");
    // The glossary window of a modal dialog is the dialog's own.
    if (auto* g = d.findChild<QWidget*>(QStringLiteral("men2"))) titulo = g->windowTitle();
  });
  abrir_bandejas(ctx, abridor);
  EXPECT_EQ(titulo.toStdString(), entradas_glosario()[1].titulo);
}

}  // namespace
}  // namespace kolmatra::pruebas
