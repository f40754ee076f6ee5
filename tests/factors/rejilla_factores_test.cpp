/*
 * Drives the factor grid through its buttons and its direct calls, then reads the outcome back
 * from the labels and getters. The helper rejilla builds a fresh 4 x 3 grid for the wanted
 * variant, and resaltadas turns the look of the labels into a list of cells that a test can
 * compare. Two kinds of state matter: the chosen column and row, where 0 means none, and the
 * per-axis memory that the alterna variant uses to undo a choice. The grid starts disabled, so
 * tests that click must first call habilitar or activar_fila.
 */
#include "factors/rejilla_factores.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kolmatra {
namespace {

// A 4 x 3 grid whose cells read "c<column>f<row>".
std::unique_ptr<rejilla_factores> rejilla(variante_rejilla v, QString prefijo = QStringLiteral("et_")) {
  forma_rejilla forma;
  forma.columnas = 4;
  forma.filas = 3;
  forma.variante = v;
  forma.prefijo = std::move(prefijo);
  // Cells are handed over row by row, so column c of row f sits at index (f - 1) * 4 + (c - 1):
  // "c4f3" is entry 11. Swapping the loops would put texts under the wrong names.
  for (int f = 1; f <= 3; ++f)
    for (int c = 1; c <= 4; ++c) forma.celdas.push_back(QStringLiteral("c%1f%2").arg(c).arg(f));
  forma.titulo_columnas = QStringLiteral("Columnas");
  forma.rotulos_filas = {QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")};
  return std::make_unique<rejilla_factores>(forma);
}

// The highlighted cells as (column, row), judged by what the label shows.
std::vector<std::pair<int, int>> resaltadas(const rejilla_factores& r) {
  std::vector<std::pair<int, int>> lista;
  for (int f = 1; f <= r.filas(); ++f)
    for (int c = 1; c <= r.columnas(); ++c) {
      const QLabel* l = r.celda(c, f);
      // The Active group is named explicitly, so the answer does not depend on the label being
      // disabled or its window being inactive.
      const QColor color = l->palette().color(QPalette::Active, QPalette::WindowText);
      if (l->font().bold()) {
        // Bold decides whether a cell counts, and the colour must agree with it, so each call also
        // checks the cells that are not highlighted. EXPECT is needed here because ASSERT only
        // works in functions returning void.
        EXPECT_EQ(color, QColor(213, 0, 106)) << "celda " << c << "," << f;
        lista.emplace_back(c, f);
      } else {
        EXPECT_EQ(color, QColor(0, 0, 0)) << "celda " << c << "," << f;
      }
    }
  return lista;
}

using celdas = std::vector<std::pair<int, int>>;

TEST(rejilla_factores, nombra_las_celdas_por_columna_y_fila_con_su_prefijo) {
  auto r = rejilla(variante_rejilla::alterna, QStringLiteral("et_t2_"));
  auto* l = r->findChild<QLabel*>(QStringLiteral("et_t2_c4_f3"));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->text(), QStringLiteral("c4f3"));
  EXPECT_EQ(r->findChild<QLabel*>(QStringLiteral("et_t2_c1_f1"))->text(), QStringLiteral("c1f1"));
  // Columns count from 1, which leaves 0 free to mean "nothing chosen".
  EXPECT_EQ(r->findChild<QLabel*>(QStringLiteral("et_t2_c0_f1")), nullptr);
  // Everything starts disabled, nothing chosen, no highlight.
  EXPECT_FALSE(l->isEnabled());
  EXPECT_FALSE(r->boton_columna(1)->isEnabled());
  EXPECT_FALSE(r->rotulo_fila(2)->isEnabled());
  EXPECT_EQ(r->columna(), 0);
  EXPECT_EQ(r->fila(), 0);
  EXPECT_EQ(resaltadas(*r), celdas{});
  r->habilitar(true);
  EXPECT_TRUE(l->isEnabled());
  EXPECT_TRUE(r->boton_fila(3)->isEnabled());
  // The column title is found under a fixed name, without the "et_t2_" prefix given to the cells.
  EXPECT_TRUE(r->findChild<QLabel*>(QStringLiteral("op_titulo_c"))->isEnabled());
}

TEST(rejilla_factores, simple_resalta_el_cruce_y_repite_con_el_mismo_boton) {
  auto r = rejilla(variante_rejilla::simple);
  // click() does nothing on a disabled button, so the grid has to be enabled first.
  r->habilitar(true);
  r->boton_columna(2)->click();
  EXPECT_EQ(resaltadas(*r), celdas{});  // only a column: nothing
  r->boton_fila(3)->click();
  EXPECT_EQ(resaltadas(*r), (celdas{{2, 3}}));
  r->boton_fila(3)->click();  // the choice stays
  EXPECT_EQ(r->fila(), 3);
  EXPECT_EQ(resaltadas(*r), (celdas{{2, 3}}));
  r->boton_columna(4)->click();
  EXPECT_EQ(resaltadas(*r), (celdas{{4, 3}}));
}

// A click undoes its axis only if the memory of that axis already holds the same number. The
// memory is set by a click that highlights a cell, so the first click on an empty grid leaves it
// at 0.
TEST(rejilla_factores, alterna_un_segundo_clic_deshace_la_eleccion_que_resalto) {
  auto r = rejilla(variante_rejilla::alterna);
  r->habilitar(true);
  r->boton_columna(3)->click();
  r->boton_fila(2)->click();
  EXPECT_EQ(resaltadas(*r), (celdas{{3, 2}}));
  EXPECT_EQ(r->memoria_fila(), 2);
  EXPECT_EQ(r->memoria_columna(), 0);  // column 3's click highlighted nothing

  r->boton_fila(2)->click();  // un-chooses the rows
  EXPECT_EQ(r->fila(), 0);
  EXPECT_EQ(r->memoria_fila(), 0);
  EXPECT_EQ(resaltadas(*r), celdas{});

  r->boton_columna(3)->click();  // memory 0: stays chosen
  EXPECT_EQ(r->columna(), 3);
  // Row 1 completes the pair and so takes the row memory; the column memory is still 0, which is
  // why the next click on column 3 does not undo it.
  r->boton_fila(1)->click();
  EXPECT_EQ(resaltadas(*r), (celdas{{3, 1}}));
  r->boton_columna(3)->click();  // highlights again and takes the memory
  EXPECT_EQ(r->memoria_columna(), 3);
  EXPECT_EQ(resaltadas(*r), (celdas{{3, 1}}));
  r->boton_columna(3)->click();  // now un-chooses the columns
  EXPECT_EQ(r->columna(), 0);
  EXPECT_EQ(r->fila(), 1);
  EXPECT_EQ(resaltadas(*r), celdas{});
}

// Undoing the column clears the highlight but leaves the row memory at 2, so the next click on row
// 2 still counts as a second one.
TEST(rejilla_factores, alterna_la_memoria_sobrevive_al_resaltado) {
  auto r = rejilla(variante_rejilla::alterna);
  r->habilitar(true);
  r->boton_columna(3)->click();
  r->boton_fila(2)->click();  // row memory 2
  r->boton_columna(3)->click();
  EXPECT_EQ(resaltadas(*r), (celdas{{3, 2}}));
  r->boton_columna(3)->click();
  EXPECT_EQ(r->columna(), 0);
  EXPECT_EQ(resaltadas(*r), celdas{});
  r->boton_fila(2)->click();  // un-chooses though nothing was highlighted
  EXPECT_EQ(r->fila(), 0);
  EXPECT_EQ(r->memoria_fila(), 0);
}

TEST(rejilla_factores, preseleccion_con_cero_no_ejecuta_nada) {
  auto r = rejilla(variante_rejilla::alterna);
  // pulsar_fila works here although the grid was never enabled. Without a column it highlights
  // nothing, so the row memory stays 0.
  r->pulsar_fila(2);
  r->pulsar_columna(0);
  r->pulsar_columna(9);  // outside the grid: ignored
  EXPECT_EQ(r->columna(), 0);
  EXPECT_EQ(r->memoria_fila(), 0);
  r->pulsar_columna(4);
  EXPECT_EQ(resaltadas(*r), (celdas{{4, 2}}));
  EXPECT_EQ(r->memoria_columna(), 4);
  // Setting a value runs no choice.
  r->fijar_fila(1);
  EXPECT_EQ(r->fila(), 1);
  // The chosen row is now 1 while the highlight is still at row 2: the two may differ after a
  // plain set.
  EXPECT_EQ(resaltadas(*r), (celdas{{4, 2}}));
  r->fijar_fila(0);
  EXPECT_EQ(r->fila(), 0);
}

TEST(rejilla_factores, activar_filas_3_2_1_deja_habilitadas_las_tres_y_resalta_1_1) {
  auto r = rejilla(variante_rejilla::simple);
  // Each call enables its own row, adds to those already enabled and chooses column 1 with that
  // row. The last call therefore decides the highlight, here (1, 1).
  for (int f : {3, 2, 1}) r->activar_fila(f);
  for (int f = 1; f <= 3; ++f) {
    EXPECT_TRUE(r->boton_fila(f)->isEnabled()) << f;
    EXPECT_TRUE(r->rotulo_fila(f)->isEnabled()) << f;
    EXPECT_TRUE(r->celda(4, f)->isEnabled()) << f;
  }
  for (int c = 1; c <= 4; ++c) EXPECT_TRUE(r->boton_columna(c)->isEnabled());
  EXPECT_EQ(r->fila(), 1);
  EXPECT_EQ(r->columna(), 1);
  EXPECT_EQ(resaltadas(*r), (celdas{{1, 1}}));
}

TEST(rejilla_factores, activar_una_fila_deja_las_otras_deshabilitadas) {
  auto r = rejilla(variante_rejilla::simple);
  r->activar_fila(2);
  EXPECT_FALSE(r->boton_fila(1)->isEnabled());
  EXPECT_FALSE(r->celda(1, 3)->isEnabled());
  EXPECT_TRUE(r->celda(1, 2)->isEnabled());
  EXPECT_EQ(resaltadas(*r), (celdas{{1, 2}}));
}

TEST(rejilla_factores, un_texto_cambiado_se_queda_y_se_resalta_como_otro) {
  auto r = rejilla(variante_rejilla::simple);
  r->fijar_texto(2, 2, QStringLiteral("0.90"));
  r->activar_fila(2);
  // activar_fila(2) highlighted (1, 2); this click moves the highlight to the changed cell.
  r->boton_columna(2)->click();
  EXPECT_EQ(r->celda(2, 2)->text(), QStringLiteral("0.90"));
  EXPECT_EQ(resaltadas(*r), (celdas{{2, 2}}));
  r->boton_columna(3)->click();
  EXPECT_EQ(r->celda(2, 2)->text(), QStringLiteral("0.90"));
}

TEST(rejilla_factores, bandejas_limpieza_propia_y_reglas_antes_del_resaltado) {
  auto r = rejilla(variante_rejilla::bandejas);
  r->habilitar(true);
  std::vector<std::string> pasos;
  r->fijar_limpieza([&] {
    pasos.push_back("limpieza");
    r->limpiar();
  });
  // A rule that moves the column when row 3 is chosen.
  r->fijar_reglas([&](bool columna, int k) {
    pasos.push_back(columna ? "columna" : "fila");
    if (!columna && k == 3) r->fijar_columna(1);
  });
  r->boton_columna(4)->click();
  r->boton_fila(3)->click();
  // Exactly four steps: the fijar_columna call inside the rule triggers neither another clean-up
  // nor another rule.
  EXPECT_EQ(pasos, (std::vector<std::string>{"limpieza", "columna", "limpieza", "fila"}));
  // Column 4 was clicked, but the rule set column 1 before the highlight was worked out, hence (1,
  // 3) and not (4, 3).
  EXPECT_EQ(resaltadas(*r), (celdas{{1, 3}}));
  r->boton_fila(3)->click();  // no toggle in this variant
  EXPECT_EQ(r->fila(), 3);
  EXPECT_EQ(resaltadas(*r), (celdas{{1, 3}}));
}

}  // namespace
}  // namespace kolmatra
