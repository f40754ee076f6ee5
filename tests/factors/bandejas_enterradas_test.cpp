// Buried tray installations: the shipped database has none, so a small one
// holds a buried tray row (37, kind "E", trays "S"), and a stand-in plays
// the tray dialog.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "comun/pantallas.h"
#include "comun/registro_base.h"
#include "factors/calculo_bt_1024_fact_e.h"

namespace kolmatra::pruebas {
namespace {

// Stands in for a tray dialog: runs `accion` once shown, then closes.
class dialogo_suplente final : public QDialog {
 public:
  // The action is held by value, so changing the fixture's accion later does not alter a dialog
  // already made.
  dialogo_suplente(std::function<void()> accion, QWidget* padre)
      : QDialog(padre), accion_(std::move(accion)) {}

 protected:
  // The zero timer puts the action off until the event loop runs, after the show event has been
  // handled. Passing this as context drops the call if the dialog is destroyed first.
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    QTimer::singleShot(0, this, [this] {
      accion_();
      // The action may have closed the dialog itself, as cerrar_todas does in the cancel test;
      // accepting is only for one still showing.
      if (isVisible()) accept();
    });
  }

 private:
  std::function<void()> accion_;
};

class bandejas_enterradas : public prueba_pantallas {
 protected:
  // The base set-up goes first so that the database and screens chosen here have the last word.
  // ctx.bd is a plain pointer into bd and has to be renewed whenever bd is replaced.
  void SetUp() override {
    prueba_pantallas::SetUp();
    bd = std::make_unique<bd_dis_cable>(BD_BANDEJAS_ENTERRADAS);
    ctx.bd = bd.get();
    // An empty widget is enough for the results: the tests only look at its object name to learn
    // that "continuar" got there.
    gestor().registrar(pantalla::resultados_e, [](contexto&, QWidget* p) {
      auto* w = new QWidget(p);
      w->setObjectName(QStringLiteral("calculo_bt_1024_final_e"));
      return w;
    });
    // The name is captured by value because n changes on each turn. accion is read when the dialog
    // is made, so a test can set it after opening the screen, provided it does so before pressing
    // "bandejas".
    for (std::string_view n : {pantalla::bandejas_multipolares, pantalla::bandejas_unipolares})
      gestor().registrar(n, [this, n](contexto&, QWidget* p) -> QWidget* {
        abiertos.emplace_back(n);
        return new dialogo_suplente(accion, p);
      });
  }

  // A complete tray record. The summary shows circuits as n_circu plus circu_ad, here 1 + 3 = 4,
  // while inst_bandejas, distancia and num_capas are codes that turn into texts.
  calculo_bt& registro(int num_conduc) {
    calculo_bt& c = ctx.calculo.crear_desde(registro_instalacion(3, 23, 37));
    c.fijar_texto(campo::aisla, "XLPE");
    c.fijar_numero(campo::uni_tri, num_conduc == 1 ? 1 : 2);
    c.fijar_numero(campo::num_conduc, num_conduc);
    c.fijar_numero(campo::inst_bandejas, 1);
    c.fijar_numero(campo::n_bandejas, 2);
    c.fijar_numero(campo::distancia, 1);
    c.fijar_numero(campo::n_circu, 1);
    c.fijar_numero(campo::circu_ad, 3);
    c.fijar_numero(campo::fact_bandejas, 0.8);
    c.fijar_numero(campo::num_capas, 4);
    c.fijar_numero(campo::fact_capas, 0.8);
    return c;
  }

  // The order of the names fixes the positions the tests index: 0 tray type, 2 distance, 3
  // circuits, 5 layers. Each label must also be disabled.
  std::vector<std::string> resumen(QWidget* p) {
    std::vector<std::string> v;
    for (const char* n : {"et_inst_bandejas", "et_n_bandejas", "et_distancia", "et_n_circuitos",
                          "et_fact_bandejas", "et_num_capas", "et_fact_capas"}) {
      auto* l = hijo<QLabel>(p, n);
      EXPECT_FALSE(l->isEnabled()) << n;
      v.push_back(l->text().toStdString());
    }
    return v;
  }

  calculo_bt& rec() { return ctx.calculo.registro(); }

  std::function<void()> accion = [] {};
  std::vector<std::string_view> abiertos;
};

TEST_F(bandejas_enterradas, multipolar_abre_con_el_resumen_sin_flechas_y_el_dialogo_lo_rehace) {
  registro(3);
  auto* p = abrir<calculo_bt_1024_fact_e>(pantalla::factores_e);
  EXPECT_TRUE(hijo<QPushButton>(p, "bandejas")->isEnabled());
  EXPECT_EQ(resumen(p), (std::vector<std::string>{"Bandejas perforadas", "         2", "En contacto",
                                                  "         4", " 0.80", "4 o 5", " 0.80"}));
  // No grid is activated on trays.
  EXPECT_FALSE(hijo<QLabel>(hijo(p, "pestana_general"), "et_c1_f1")->isEnabled());
  // The temperature takes the tray column "especial".
  auto* temp = hijo<QComboBox>(p, "temp_suelo");
  temp->setCurrentIndex(temp->findText(QStringLiteral("30")));
  // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the test
  // emits it.
  emit temp->activated(temp->currentIndex());
  EXPECT_EQ(hijo<QLineEdit>(p, "fact_temp")->text(), QStringLiteral("1.10"));

  // The action plays the user's choices by writing to the record. circu_ad 8 gives 1 + 8 = 9
  // circuits, and num_capas 6 is a code, shown as "9 o más". The tray count is left alone and
  // stays at 2.
  accion = [this] {
    rec().fijar_numero(campo::inst_bandejas, 3);
    rec().fijar_numero(campo::distancia, 2);
    rec().fijar_numero(campo::num_capas, 6);
    rec().fijar_numero(campo::circu_ad, 8);
    rec().fijar_numero(campo::fact_bandejas, 0.7);
    rec().fijar_numero(campo::fact_capas, 0.7);
  };
  pulsar(p, "bandejas");
  EXPECT_EQ(abiertos, (std::vector<std::string_view>{pantalla::bandejas_multipolares}));
  EXPECT_EQ(resumen(p), (std::vector<std::string>{"--> Escaleras de cables, abrazaderas, etc",
                                                  "-->          2", "--> Separados", "-->          9",
                                                  "-->  0.70", "--> 9 o más", "-->  0.70"}));

  // "Continuar >>" overwrites the dialog's grouping codes with the empty tab's;
  // this database has no row for one circuit: 1.00.
  pulsar(p, "continuar");
  // The 8 and 2 written by the action are gone: circu_ad is back to 0 and distancia to 1.
  EXPECT_EQ(rec().numero(campo::circu_ad), 0.0);
  EXPECT_EQ(rec().numero(campo::distancia), 1.0);
  EXPECT_EQ(rec().numero(campo::fact_agrupa), 1.0);
  EXPECT_EQ(gestor().actual()->objectName(), QStringLiteral("calculo_bt_1024_final_e"));
}

// Codes 9, 5 and 0 have no text, so those labels keep the bare arrow while the valid tray count is
// still shown. Each circuit count fits a 32-bit int, but their sum, 3800000000, does not; its ten
// digits also fill the padded width.
TEST_F(bandejas_enterradas, un_fichero_danado_deja_el_resumen_como_estaba_y_suma_sin_desbordar) {
  calculo_bt& c = registro(3);
  c.fijar_numero(campo::inst_bandejas, 9);
  c.fijar_numero(campo::distancia, 5);
  c.fijar_numero(campo::num_capas, 0);
  c.fijar_numero(campo::n_circu, 1.9e9);
  c.fijar_numero(campo::circu_ad, 1.9e9);
  auto* p = abrir<calculo_bt_1024_fact_e>(pantalla::factores_e);
  const auto r = resumen(p);
  EXPECT_EQ(r[0], "--> ");
  EXPECT_EQ(r[2], "--> ");
  EXPECT_EQ(r[5], "--> ");
  EXPECT_EQ(r[1], "         2");
  EXPECT_EQ(r[3], "3800000000");  // huge counts add up without overflow
}

// With one conductor the seven labels open with bare arrows although the record holds data. The
// default action changes nothing, so the text seen after the dialog comes from the code 1 already
// stored.
TEST_F(bandejas_enterradas, unipolar_guarda_las_flechas_hasta_el_dialogo) {
  registro(1);
  auto* p = abrir<calculo_bt_1024_fact_e>(pantalla::factores_e);
  EXPECT_EQ(resumen(p), std::vector<std::string>(7, "--> "));
  pulsar(p, "bandejas");
  EXPECT_EQ(abiertos, (std::vector<std::string_view>{pantalla::bandejas_unipolares}));
  EXPECT_EQ(resumen(p)[0], "--> Bandejas perforadas");
}

TEST_F(bandejas_enterradas, cancelar_en_el_dialogo_cierra_todo_sin_tocar_la_pantalla) {
  registro(3);
  auto* p = abrir<calculo_bt_1024_fact_e>(pantalla::factores_e);
  // QPointer turns null when the widget is deleted, which makes the check below valid where a
  // plain pointer would dangle.
  QPointer<QWidget> vigilada = p;
  // Closes every screen while the press on "bandejas" is still waiting for the dialog, so the code
  // after the wait must cope with a closed screen.
  accion = [this] {
    rec().fijar_numero(campo::inst_bandejas, 2);
    gestor().cerrar_todas();
  };
  pulsar(p, "bandejas");
  // The screen was closed under the dialog; it is deleted once the wait ends.
  borrar_cerradas();
  EXPECT_TRUE(vigilada.isNull());
  EXPECT_TRUE(gestor().abiertas().empty());
}

}  // namespace
}  // namespace kolmatra::pruebas
