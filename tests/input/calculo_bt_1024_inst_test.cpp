/*
 * Operates the load screen through its widgets and checks four results: the text in the boxes, the
 * values in the record, the messages shown and the next screens asked for. A test fills the record
 * with suministro, opens the screen, which reads that record, and then types, clicks or chooses.
 * Confirming a box converts between current and powers and stores the outcome, while "Continuar
 * >>" checks and stores the whole screen. Messages and requests pile up during a test, so many
 * checks look at the last entry or at the total. Answers to questions have to be queued before the
 * action that asks them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <vector>

#include "input/calculo_bt_1024_inst.h"
#include "pantallas_carga.h"

namespace kolmatra::pruebas {
namespace {

// The lookups caja, lista and boton search below p, which is null until abrir_pantalla has run and
// changes with each reabrir. Pointers to widgets must therefore be fetched again after reopening.
class carga : public prueba_carga {
 protected:
  // The record as the current-type screen leaves it.
  calculo_bt& suministro(int tipo_cor, const char* tension) {
    // An open calculation is kept and only these three fields are rewritten. In a loop, whatever
    // an earlier case stored stays in the record until it is overwritten.
    calculo_bt& reg = ctx.calculo.abierto() ? r() : registro_preparado();
    reg.fijar_numero(campo::tipo_cor, tipo_cor);
    reg.fijar_texto(campo::tension, tension);
    reg.fijar_numero(campo::uni_tri, 1);
    return reg;
  }
  calculo_bt_1024_inst* abrir_pantalla() {
    // The screens that "Continuar >>" and "<< Atrás" lead to are registered before opening; the
    // tests then read the requests for them in pedidas.
    registrar_vecinas({pantalla::factores_e, pantalla::factores_a, pantalla::tipo_corriente});
    p = abrir<calculo_bt_1024_inst>(pantalla::carga);
    return p;
  }
  // Closes and deletes the screen but leaves the record alone, so the new screen shows what was
  // really stored. It also works as the first opening, as the table tests use it.
  void reabrir() {
    gestor().cerrar_todas();
    borrar_cerradas();
    abrir_pantalla();
  }
  QLineEdit* caja(const char* n) { return hijo<QLineEdit>(p, n); }
  QComboBox* lista(const char* n) { return hijo<QComboBox>(p, n); }
  QRadioButton* boton(const char* n) { return hijo<QRadioButton>(p, n); }
  QString texto(const char* n) { return caja(n)->text(); }
  calculo_bt_1024_inst* p = nullptr;
};

TEST_F(carga, trifasica_400_v_100_a) {
  suministro(1, "400");
  abrir_pantalla();
  // The record holds no cos φ yet, so the screen proposes 0.9.
  EXPECT_EQ(texto("cosenofi"), "0.9");
  teclear(caja("intensidad"), "100");
  // √3 · 400 · 100 / 1000 = 69.282, and times 0.9 it is 62.354. The record receives the values
  // rounded to two decimals, the same as the boxes.
  EXPECT_EQ(texto("pot_aparente"), "69.28");
  EXPECT_EQ(texto("pot_activa"), "62.35");
  EXPECT_DOUBLE_EQ(r().numero(campo::intensidad), 100.0);
  EXPECT_DOUBLE_EQ(r().numero(campo::pot_aparente), 69.28);
  EXPECT_DOUBLE_EQ(r().numero(campo::pot_activa), 62.35);

  // cos φ changed: the active power follows the current box.
  teclear(caja("cosenofi"), "0,8");
  EXPECT_EQ(texto("cosenofi"), "0.8");
  // The result has to come from the current: the rounded 69.28 times 0.8 is 55.424 and would show
  // 55.42.
  EXPECT_EQ(texto("pot_activa"), "55.43");  // √3 · 400 · 100 · 0.8 / 1000 = 55.4256
}

TEST_F(carga, monofasica_230_v_5_kva_con_coma) {
  suministro(2, "230");
  abrir_pantalla();
  // The chosen mode decides which box takes input; the other quantities are worked out from it.
  pulsar(p, "opt_aparente");
  EXPECT_TRUE(caja("pot_aparente")->isEnabled());
  EXPECT_FALSE(caja("intensidad")->isEnabled());
  teclear(caja("pot_aparente"), "5,0");
  EXPECT_EQ(texto("pot_aparente"), "5");
  // Single-phase has no √3: 5000 / 230 = 21.739. The active power is 5 · 0.9 = 4.5.
  EXPECT_EQ(texto("intensidad"), "21.74");
  EXPECT_EQ(texto("pot_activa"), "4.5");
  EXPECT_DOUBLE_EQ(r().numero(campo::intensidad), 21.74);
  EXPECT_DOUBLE_EQ(r().numero(campo::pot_activa), 4.5);
}

TEST_F(carga, potencia_activa_y_coseno) {
  suministro(2, "230");
  abrir_pantalla();
  pulsar(p, "opt_activa");
  teclear(caja("pot_activa"), "4.5");
  // The way back: 4.5 / 0.9 = 5 kVA, and 5000 / 230 = 21.74 A.
  EXPECT_EQ(texto("intensidad"), "21.74");
  EXPECT_EQ(texto("pot_aparente"), "5");
  // In this mode cos φ works current and apparent power out again.
  teclear(caja("cosenofi"), "1");
  // The typed active power stays fixed: 4.5 / 1 = 4.5 kVA and 4500 / 230 = 19.565 A. In current
  // mode it is the current that stays and the active power that moves.
  EXPECT_EQ(texto("intensidad"), "19.57");
  EXPECT_EQ(texto("pot_aparente"), "4.5");
  EXPECT_DOUBLE_EQ(r().numero(campo::pot_activa), 4.5);
}

TEST_F(carga, motor_de_10_kw_al_85) {
  suministro(1, "400");
  abrir_pantalla();
  ASSERT_TRUE(boton("opt_mecanica")->isEnabled());
  pulsar(p, "opt_mecanica");
  // Choosing the mechanical mode fills in 85 % and the motor coefficient, and stores that
  // coefficient at once, before any power is typed.
  EXPECT_EQ(texto("rend_motor"), "85");
  EXPECT_TRUE(caja("rend_motor")->isEnabled());
  EXPECT_EQ(lista("co_rec")->currentText(), "1.25 (motor)");
  EXPECT_DOUBLE_EQ(r().numero(campo::co_rec), 1.25);
  teclear(caja("pot_mecanica"), "10");
  // 10 / 0.85 = 11.7647: the active power is what the motor takes in, so it is larger than the
  // mechanical power.
  EXPECT_EQ(texto("pot_activa"), "11.76");
  EXPECT_DOUBLE_EQ(r().numero(campo::rend_motor), 85.0);

  // 100 %: no motor, and the active power is the mechanical power.
  teclear(caja("rend_motor"), "100");
  EXPECT_EQ(lista("co_rec")->currentText(), "1 (otros)");
  EXPECT_DOUBLE_EQ(r().numero(campo::co_rec), 1.0);
  EXPECT_EQ(texto("pot_activa"), "10");

  // Above 100: the message; nothing changes, the box keeps the text.
  teclear(caja("rend_motor"), "120");
  EXPECT_EQ(avisos(), std::vector<std::string>{"Valor fuera de rango"});
  EXPECT_EQ(texto("rend_motor"), "120");
  EXPECT_DOUBLE_EQ(r().numero(campo::rend_motor), 100.0);
  EXPECT_EQ(lista("co_rec")->currentText(), "1 (otros)");
  // ... and "Continuar >>" refuses it after storing cos φ.
  r().fijar_texto(campo::cosenofi, "");
  pulsar(p, "continuar");
  EXPECT_EQ(avisos(), (std::vector<std::string>{"Valor fuera de rango", "Valor fuera de rango"}));
  EXPECT_EQ(r().texto_recortado(campo::cosenofi), "0.9");
  EXPECT_DOUBLE_EQ(r().numero(campo::rend_motor), 100.0);
  EXPECT_TRUE(pedidas.empty());
}

TEST_F(carga, otro_modo_devuelve_el_receptor_a_otros) {
  suministro(1, "400");
  abrir_pantalla();
  elegir(lista("co_rec"), "1.8 (lámparas de descarga)");
  EXPECT_DOUBLE_EQ(r().numero(campo::co_rec), 1.8);
  // Changing the mode drops the receptor chosen by hand, in the record as well as in the list, and
  // puts the efficiency back to 100.
  pulsar(p, "opt_activa");
  EXPECT_EQ(lista("co_rec")->currentText(), "1 (otros)");
  EXPECT_DOUBLE_EQ(r().numero(campo::co_rec), 1.0);
  EXPECT_EQ(texto("rend_motor"), "100");
  EXPECT_FALSE(caja("rend_motor")->isEnabled());
}

TEST_F(carga, al_abrir_la_intensidad_se_elige_sin_sus_acciones) {
  // Type 8: a full receptor list that stays disabled.
  suministro(1, "400");
  r().fijar_numero(campo::inst1, 8);
  r().fijar_numero(campo::co_rec, 1.8);
  abrir_pantalla();
  // The button is checked on opening, but its click actions do not run. If they did, the stored
  // 1.8 would be reset to 1 and both lists would be enabled.
  EXPECT_TRUE(boton("opt_intensidad")->isChecked());
  EXPECT_FALSE(lista("co_rec")->isEnabled());
  EXPECT_FALSE(lista("co_ins")->isEnabled());
  EXPECT_EQ(lista("co_rec")->currentText(), "1.8 (lámparas de descarga)");
  EXPECT_DOUBLE_EQ(r().numero(campo::co_rec), 1.8);
  EXPECT_TRUE(caja("intensidad")->isEnabled());
  EXPECT_FALSE(caja("pot_activa")->isEnabled());
  EXPECT_FALSE(caja("rend_motor")->isEnabled());
  // Clicking it does run them.
  pulsar(p, "opt_intensidad");
  EXPECT_TRUE(lista("co_rec")->isEnabled());
  EXPECT_TRUE(lista("co_ins")->isEnabled());
  EXPECT_EQ(lista("co_rec")->currentText(), "1 (otros)");
}

TEST_F(carga, listas_de_coeficientes_por_tipo_de_instalacion) {
  // One row per installation type: the inputs inst1 and inst1aux, then the expected item count and
  // enabled state of each list, the state of the motor button and the efficiency shown.
  struct caso {
    int inst1;
    bool aux;
    int receptores;
    bool receptor_activa, motor;
    int instalaciones;
    bool instalacion_activa;
    const char* rendimiento;  // stored rend_motor 90
  };
  // In these rows the stored 90 survives exactly where the installation list is enabled, even when
  // that list has no items. Type 8 has the motor button and still shows 100. Type 7 appears twice
  // because its flag decides between empty and full lists.
  const caso casos[] = {
      {1, false, 0, false, false, 0, false, "100"}, {2, false, 0, false, false, 0, false, "100"},
      {7, true, 0, false, false, 0, false, "100"},  {3, false, 2, true, false, 0, false, "100"},
      {7, false, 3, true, true, 3, true, "90"},     {8, false, 3, false, true, 0, false, "100"},
      {12, false, 3, true, true, 0, true, "90"},    {10, false, 3, true, false, 2, true, "90"},
      {14, false, 3, true, false, 0, true, "90"},   {15, false, 0, true, false, 0, true, "90"},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.inst1);
    suministro(1, "400");
    r().fijar_numero(campo::inst1, c.inst1);
    r().fijar_flag(campo::inst1aux, c.aux);
    // Written again for each case, because the loop works on one shared record.
    r().fijar_numero(campo::rend_motor, 90);
    reabrir();
    EXPECT_EQ(lista("co_rec")->count(), c.receptores);
    EXPECT_EQ(lista("co_rec")->isEnabled(), c.receptor_activa);
    EXPECT_EQ(boton("opt_mecanica")->isEnabled(), c.motor);
    EXPECT_EQ(lista("co_ins")->count(), c.instalaciones);
    EXPECT_EQ(lista("co_ins")->isEnabled(), c.instalacion_activa);
    EXPECT_EQ(texto("rend_motor"), c.rendimiento);
  }
  // A new calculation of type 10 starts at the armoured-cable coefficient.
  ctx.calculo.descartar();
  suministro(1, "400");
  r().fijar_numero(campo::inst1, 10);
  reabrir();
  EXPECT_DOUBLE_EQ(r().numero(campo::co_ins), 1.18);
  EXPECT_DOUBLE_EQ(r().numero(campo::co_rec), 1.0);
  EXPECT_DOUBLE_EQ(r().numero(campo::co_aux), 1.0);
  EXPECT_EQ(texto("co_aux"), "1.00");
  EXPECT_EQ(lista("co_ins")->currentText(),
            "1.18 (local con riesgo de incendio o explosión y/o cable armado)");
}

TEST_F(carga, caida_en_porcentaje_y_en_voltios) {
  suministro(1, "400");
  abrir_pantalla();
  pulsar(p, "caida_si");
  ASSERT_TRUE(caja("tpc_caida")->isEnabled());
  // Queued first, because the question is asked while teclear is still running.
  guion.respuestas.push_back(false);
  teclear(caja("tpc_caida"), "60");
  ASSERT_EQ(guion.preguntas.size(), 1u);
  EXPECT_EQ(guion.preguntas[0].clase, dialogos_guion::tipo::si_no);
  EXPECT_EQ(guion.preguntas[0].titulo,
            "El programa no admite caídas de tensión superiores al 50%. ¿Desea conocer las caídas de "
            "tensión máximas admisibles según el RBT?");
  // The 60 is cut to the limit, whatever the answer: 50 % of 400 V is 200 V.
  EXPECT_EQ(texto("tpc_caida"), "50");
  EXPECT_EQ(texto("caida_tension"), "200.0");
  EXPECT_DOUBLE_EQ(r().numero(campo::tpc_caida), 50.0);
  EXPECT_DOUBLE_EQ(r().numero(campo::caida_tension), 200.0);
  EXPECT_TRUE(shell.aperturas.empty());
  // "Yes" opens the table of maximum drops.
  guion.respuestas.push_back(true);
  teclear(caja("tpc_caida"), "75");
  ASSERT_EQ(shell.aperturas.size(), 1u);
  EXPECT_EQ(shell.aperturas[0].fichero, "caida_tension_BT.pdf");

  // Volts: no limit on this way.
  teclear(caja("caida_tension"), "300");
  // 300 / 400 = 75 %, above the limit for the percentage box, yet accepted. The count of questions
  // below stays at two.
  EXPECT_EQ(texto("tpc_caida"), "75.0");
  EXPECT_DOUBLE_EQ(r().numero(campo::tpc_caida), 75.0);
  EXPECT_DOUBLE_EQ(r().numero(campo::caida_tension), 300.0);
  EXPECT_EQ(guion.preguntas.size(), 2u);
}

TEST_F(carga, treinta_voltios_a_230) {
  suministro(2, "230");
  abrir_pantalla();
  pulsar(p, "caida_si");
  teclear(caja("caida_tension"), "30");
  // 30 / 230 = 13.0435 %.
  EXPECT_EQ(texto("tpc_caida"), "13.0");
  EXPECT_DOUBLE_EQ(r().numero(campo::tpc_caida), 13.0435);  // shown with one decimal, kept with four

  // Opening the screen again works the volts out of the percentage: they
  // must stay what was typed, never become a larger permitted drop.
  teclear(caja("caida_tension"), "31");
  EXPECT_EQ(texto("tpc_caida"), "13.5");
  teclear(caja("longitud_linea"), "40");
  reabrir();
  // The stored percentage is 13.4783, and 13.4783 % of 230 is 31.0001 V, shown as 31.0. The 13.5
  // seen before reopening would have given 31.05 V.
  EXPECT_EQ(texto("caida_tension"), "31.0");
  EXPECT_DOUBLE_EQ(r().numero(campo::caida_tension), 31.0);
  // The percentage box shows what is kept, so Enter in it confirms that.
  EXPECT_EQ(texto("tpc_caida"), "13.4783");
  // Enter confirms the text as it stands, without any typing, so this checks that merely passing
  // through the box changes nothing.
  caja("tpc_caida")->setFocus();
  QTest::keyClick(caja("tpc_caida"), Qt::Key_Return);
  EXPECT_DOUBLE_EQ(r().numero(campo::caida_tension), 31.0);
}

TEST_F(carga, el_porcentaje_dura_al_cambiar_la_tension) {
  suministro(1, "400");
  r().fijar_numero(campo::tpc_caida, 3);
  r().fijar_numero(campo::caida_tension, 12);
  r().fijar_numero(campo::longitud_linea, 80);
  // The record now holds 12 V, which is 3 % of 400, next to a voltage of 230. On opening, the
  // percentage wins and the volts become 3 % of 230 = 6.9.
  r().fijar_texto(campo::tension, "230");
  abrir_pantalla();
  EXPECT_TRUE(boton("caida_si")->isChecked());
  EXPECT_EQ(texto("tpc_caida"), "3.0");
  EXPECT_EQ(texto("caida_tension"), "6.9");
  EXPECT_EQ(texto("longitud_linea"), "80");
  EXPECT_DOUBLE_EQ(r().numero(campo::caida_tension), 6.9);
  EXPECT_TRUE(hijo<QPushButton>(p, "caidas_rbt")->isEnabled());
}

TEST_F(carga, reactancia) {
  suministro(1, "400");
  abrir_pantalla();
  auto* marca = hijo<QCheckBox>(p, "considerar_reactancia");
  // Reactance can only be considered together with a voltage drop, so the check box waits for
  // "caida_si".
  EXPECT_FALSE(marca->isEnabled());
  pulsar(p, "caida_si");
  ASSERT_TRUE(marca->isEnabled());
  marca->click();
  // Ticking chooses 0.10 and locks the box. Only "Otra" opens the box for typing, with 0.08 as its
  // proposal.
  EXPECT_EQ(lista("lista_reactancia")->currentText(), "0.10");
  EXPECT_EQ(texto("reactancia"), "0.10");
  EXPECT_FALSE(caja("reactancia")->isEnabled());
  elegir(lista("lista_reactancia"), "Otra");
  EXPECT_EQ(texto("reactancia"), "0.08");
  EXPECT_TRUE(caja("reactancia")->isEnabled());
  marca->click();
  EXPECT_TRUE(texto("reactancia").isEmpty());
  // Index -1 means that no item is chosen.
  EXPECT_EQ(lista("lista_reactancia")->currentIndex(), -1);

  // A stored reactance that is no item shows "Otra".
  r().fijar_numero(campo::reactancia, 0.09);
  r().fijar_numero(campo::longitud_linea, 50);
  reabrir();
  EXPECT_TRUE(hijo<QCheckBox>(p, "considerar_reactancia")->isChecked());
  EXPECT_EQ(lista("lista_reactancia")->currentText(), "Otra");
  EXPECT_EQ(texto("reactancia"), "0.09");
}

// Opening the screen again and going on must not change what was entered:
// a short-circuit current in whole amperes, a reactance or a further
// coefficient with four decimals.
TEST_F(carga, reabrir_y_seguir_no_cambia_lo_guardado_con_mas_decimales) {
  suministro(1, "400");
  r().fijar_numero(campo::intensidad, 100);
  // The record holds amperes and the box kiloamperes, so 4567 must be shown as 4.567. Two decimals
  // would give 4.57, and "Continuar >>" would store 4570.
  r().fijar_numero(campo::int_corto, 4567);
  r().fijar_numero(campo::tiempo_dis, 0.5);
  r().fijar_numero(campo::longitud_linea, 50);
  r().fijar_numero(campo::tpc_caida, 3);
  r().fijar_numero(campo::reactancia, 0.085);
  r().fijar_numero(campo::co_aux, 1.125);
  abrir_pantalla();
  EXPECT_EQ(texto("co_aux"), "1.125");
  caja("co_aux")->setFocus();
  QTest::keyClick(caja("co_aux"), Qt::Key_Return);
  EXPECT_DOUBLE_EQ(r().numero(campo::co_aux), 1.125);
  // Forgets any request made by Enter in the box above.
  pedidas.clear();
  EXPECT_EQ(texto("int_corto"), "4.567");
  EXPECT_EQ(lista("lista_reactancia")->currentText(), "Otra");
  EXPECT_EQ(texto("reactancia"), "0.085");
  pulsar(p, "continuar");
  EXPECT_TRUE(avisos().empty());
  EXPECT_DOUBLE_EQ(r().numero(campo::int_corto), 4567.0);
  EXPECT_DOUBLE_EQ(r().numero(campo::reactancia), 0.085);

  // A value close to an item is no item.
  r().fijar_numero(campo::reactancia, 0.1049);
  r().fijar_numero(campo::int_corto, 4500);
  reabrir();
  // A value that needs no more is shown with two decimals; further ones appear only when the
  // stored value has them.
  EXPECT_EQ(texto("int_corto"), "4.50");
  EXPECT_EQ(lista("lista_reactancia")->currentText(), "Otra");
  EXPECT_EQ(texto("reactancia"), "0.1049");
  // The same number as the item "0.10", so this time the item is chosen and not "Otra".
  r().fijar_numero(campo::reactancia, 0.1);
  reabrir();
  EXPECT_EQ(lista("lista_reactancia")->currentText(), "0.10");
  EXPECT_EQ(texto("reactancia"), "0.10");
}

TEST_F(carga, continua_sin_potencia_aparente_ni_reactancia) {
  suministro(3, "110");
  abrir_pantalla();
  EXPECT_FALSE(boton("opt_aparente")->isVisible());
  EXPECT_FALSE(caja("pot_aparente")->isVisible());
  EXPECT_FALSE(hijo<QLabel>(p, "unidad_aparente")->isVisible());
  // With this current type cos φ is fixed at 1, so apparent and active power are equal: 110 · 10 /
  // 1000 = 1.1.
  EXPECT_EQ(texto("cosenofi"), "1");
  EXPECT_FALSE(caja("cosenofi")->isEnabled());
  pulsar(p, "caida_si");
  EXPECT_FALSE(hijo<QCheckBox>(p, "considerar_reactancia")->isEnabled());
  teclear(caja("intensidad"), "10");
  EXPECT_DOUBLE_EQ(r().numero(campo::pot_aparente), 1.1);  // stored, not shown
  EXPECT_EQ(texto("pot_activa"), "1.1");
}

TEST_F(carga, calculo_cargado_rehace_las_potencias_con_la_tension_de_ahora) {
  suministro(1, "230");
  r().fijar_numero(campo::intensidad, 100);
  r().fijar_numero(campo::pot_aparente, 69.28);  // worked out at 400 V
  r().fijar_numero(campo::pot_activa, 62.35);
  r().fijar_texto(campo::cosenofi, "0.9");
  r().fijar_numero(campo::co_rec, 1.25);
  r().fijar_numero(campo::co_ins, 1.0);
  r().fijar_numero(campo::int_corto, 4500);
  r().fijar_numero(campo::tiempo_dis, 0.5);
  // Marks the calculation as a loaded one. It has to be set before opening, since the screen fills
  // its boxes then.
  ctx.estado.existente = true;
  abrir_pantalla();
  // A stored current is shown with two decimals, while a typed 100 stays "100".
  EXPECT_EQ(texto("intensidad"), "100.00");
  EXPECT_EQ(texto("pot_aparente"), "39.84");  // √3 · 230 · 100 / 1000
  // √3 · 230 · 100 / 1000 = 39.837, times 0.9 = 35.853. Starting from the rounded 39.84 would give
  // 35.86.
  EXPECT_EQ(texto("pot_activa"), "35.85");
  EXPECT_DOUBLE_EQ(r().numero(campo::pot_aparente), 39.84);
  EXPECT_EQ(lista("co_rec")->currentText(), "1.25 (motor)");
  EXPECT_TRUE(texto("co_aux").isEmpty());  // a stored 0 stays 0 in a loaded calculation
  // The yes/no buttons follow the stored values: a short-circuit current and time are there, a
  // voltage drop is not.
  EXPECT_TRUE(boton("corto_si")->isChecked());
  EXPECT_EQ(texto("int_corto"), "4.50");
  EXPECT_EQ(lista("tiempo_dis")->currentText(), "0.5");
  EXPECT_TRUE(boton("caida_no")->isChecked());
  EXPECT_FALSE(hijo<QPushButton>(p, "caidas_rbt")->isEnabled());

  // "<< Atrás" opens the current-type screen anew.
  pulsar(p, "atras");
  EXPECT_EQ(pedidas, std::vector<std::string>{std::string(pantalla::tipo_corriente)});
}

// "Continuar >>" stops at the first check that fails, but what passed before it is already stored.
// The test mends one entry at a time and looks after each refusal for the value stored on the way.
TEST_F(carga, cada_comprobacion_en_su_orden_con_lo_ya_guardado) {
  suministro(1, "400");
  // A known reactance, so that a refused press can be shown to leave it alone.
  r().fijar_numero(campo::reactancia, 0.12);
  abrir_pantalla();
  pulsar(p, "continuar");
  EXPECT_EQ(avisos().back(), "Es necesario poner la intensidad del cable");
  teclear(caja("intensidad"), "0");  // a typed 0 is a current
  teclear(caja("cosenofi"), "1.2");
  pulsar(p, "continuar");
  EXPECT_EQ(avisos().back(), "El coseno de phi debe ser un valor entre 0 y 1");
  teclear(caja("cosenofi"), "0.8567");
  pulsar(p, "corto_si");
  pulsar(p, "continuar");
  EXPECT_EQ(avisos().back(), "Es necesario poner la intensidad de cortocircuito");
  // Stored with three decimals, by the press that was refused for the missing short-circuit
  // current.
  EXPECT_EQ(r().texto_recortado(campo::cosenofi), "0.857");
  EXPECT_DOUBLE_EQ(r().numero(campo::rend_motor), 100.0);
  teclear(caja("int_corto"), "4,5");
  pulsar(p, "continuar");
  EXPECT_EQ(avisos().back(), "Es necesario poner el tiempo de disparo de protecciones");
  // Typed as 4,5 kiloamperes, kept as 4500 amperes.
  EXPECT_DOUBLE_EQ(r().numero(campo::int_corto), 4500.0);
  elegir(lista("tiempo_dis"), "0.2");
  pulsar(p, "caida_si");
  pulsar(p, "continuar");
  EXPECT_EQ(avisos().back(), "Es necesario poner la longitud de la linea");
  EXPECT_DOUBLE_EQ(r().numero(campo::tiempo_dis), 0.2);
  teclear(caja("longitud_linea"), "120.7");
  pulsar(p, "continuar");
  EXPECT_EQ(avisos().back(), "Es necesario poner la Caida de Tensión");
  // The length is kept as a whole number: 120.7 becomes 121.
  EXPECT_DOUBLE_EQ(r().numero(campo::longitud_linea), 121.0);
  teclear(caja("tpc_caida"), "3");
  auto* marca = hijo<QCheckBox>(p, "considerar_reactancia");
  marca->click();
  elegir(lista("lista_reactancia"), "Otra");
  // clear() changes the text without confirming it, so the empty box is first noticed by
  // "Continuar >>".
  caja("reactancia")->clear();
  pulsar(p, "continuar");
  EXPECT_EQ(avisos().back(), "Debe introducir una reactancia.");
  // 3 % of 400 V, stored although the reactance was refused in the same press.
  EXPECT_DOUBLE_EQ(r().numero(campo::caida_tension), 12.0);
  EXPECT_DOUBLE_EQ(r().numero(campo::reactancia), 0.12);
  EXPECT_TRUE(pedidas.empty());
  caja("reactancia")->setText("0,07");
  pulsar(p, "continuar");
  // Still the seven messages of the refusals above, so this press added none.
  EXPECT_EQ(avisos().size(), 7u);
  EXPECT_DOUBLE_EQ(r().numero(campo::reactancia), 0.07);
  EXPECT_EQ(pedidas, std::vector<std::string>{std::string(pantalla::factores_a)});  // system 16 is in air

  // "No" for the drop keeps the reactance and stores no drop or length.
  pulsar(p, "caida_no");
  pulsar(p, "continuar");
  EXPECT_DOUBLE_EQ(r().numero(campo::reactancia), 0.07);
  EXPECT_DOUBLE_EQ(r().numero(campo::caida_tension), 0.0);
  EXPECT_DOUBLE_EQ(r().numero(campo::longitud_linea), 0.0);
  EXPECT_EQ(pedidas.size(), 2u);
}

TEST_F(carga, las_potencias_vacias_o_a_cero_piden_valor) {
  suministro(1, "400");
  abrir_pantalla();
  pulsar(p, "opt_aparente");
  // Unlike a current, a power of 0 counts as missing.
  teclear(caja("pot_aparente"), "0");
  pulsar(p, "continuar");
  pulsar(p, "opt_activa");
  pulsar(p, "continuar");
  // The mechanical mode goes on with the last stored current.
  r().fijar_numero(campo::intensidad, 33);
  // The mechanical power is left empty here and raises no message, so this is the one press of the
  // three that asks for the next screen.
  pulsar(p, "opt_mecanica");
  pulsar(p, "continuar");
  EXPECT_EQ(avisos(), (std::vector<std::string>{"Es necesario poner la Potencia Aparente",
                                                "Es necesario poner la potencia Activa"}));
  EXPECT_DOUBLE_EQ(r().numero(campo::intensidad), 33.0);
  EXPECT_EQ(pedidas.size(), 1u);
}

TEST_F(carga, el_tipo_de_la_fila_elige_la_pantalla_de_factores) {
  struct caso {
    int inst2, inst3;
    std::string_view pantalla;
  };
  const caso casos[] = {
      {21, 0, pantalla::factores_e},   // directly buried
      {17, 31, pantalla::factores_e},  // variant 31 is buried, whatever the system
      {16, 30, pantalla::factores_a},
      {99, 0, pantalla::factores_a},  // no row
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.inst2);
    // The same record serves all the cases, so both installation fields are set anew before the
    // screen is opened again.
    suministro(1, "400");
    r().fijar_numero(campo::inst2, c.inst2);
    r().fijar_numero(campo::inst3, c.inst3);
    reabrir();
    // Requests pile up over the loop; clearing them lets each case expect exactly one.
    pedidas.clear();
    teclear(caja("intensidad"), "10");
    pulsar(p, "continuar");
    EXPECT_EQ(pedidas, std::vector<std::string>{std::string(c.pantalla)});
  }
}

TEST_F(carga, negativos_y_valores_que_no_caben_se_rechazan_en_su_caja) {
  suministro(1, "400");
  abrir_pantalla();
  teclear(caja("intensidad"), "100");
  teclear(caja("intensidad"), "-100");
  teclear(caja("intensidad"), "1000000000000");
  EXPECT_EQ(avisos(), (std::vector<std::string>{"El valor de Intensidad de corriente no puede ser negativo.",
                                                "El valor de Intensidad de corriente es demasiado grande."}));
  // Both refused entries give way to the last accepted text, and the power worked out from it
  // stays.
  EXPECT_EQ(texto("intensidad"), "100");
  EXPECT_DOUBLE_EQ(r().numero(campo::intensidad), 100.0);
  EXPECT_EQ(texto("pot_aparente"), "69.28");

  // A current that fits but whose power does not.
  r().fijar_texto(campo::tension, "40000");
  teclear(caja("intensidad"), "9999999");
  EXPECT_EQ(
      avisos().back(),
      "Con ese valor de Intensidad de corriente, la Potencia aparente que resulta es demasiado grande.");
  EXPECT_DOUBLE_EQ(r().numero(campo::intensidad), 100.0);

  pulsar(p, "caida_si");
  teclear(caja("longitud_linea"), "-5");
  EXPECT_EQ(avisos().back(), "El valor de Longitud de la linea no puede ser negativo.");
  EXPECT_TRUE(texto("longitud_linea").isEmpty());
  teclear(caja("tpc_caida"), "-1");
  EXPECT_EQ(avisos().back(), "El valor de % C.tensión no puede ser negativo.");
  pulsar(p, "corto_si");
  // The box is in kiloamperes, so this stands for 99999999000 amperes.
  teclear(caja("int_corto"), "99999999");
  EXPECT_EQ(avisos().back(), "El valor de Intensidad de cortocircuito es demasiado grande.");
  EXPECT_DOUBLE_EQ(r().numero(campo::int_corto), 0.0);
  EXPECT_EQ(avisos().size(), 6u);
}

TEST_F(carga, intro_en_una_caja_rechazada_no_sigue) {
  suministro(1, "400");
  abrir_pantalla();
  // A widget only receives the focus while its window is the active one, and Enter must reach a
  // box that has it.
  QApplication::setActiveWindow(p);
  caja("intensidad")->setFocus();
  caja("intensidad")->setText("-5");
  // Enter confirms the box and then goes on like "Continuar >>". A refused value has to stop that
  // second step, or the screen would change with the old current.
  QTest::keyClick(caja("intensidad"), Qt::Key_Return);
  EXPECT_EQ(avisos(), std::vector<std::string>{"El valor de Intensidad de corriente no puede ser negativo."});
  EXPECT_TRUE(pedidas.empty());
  // A value it takes goes on at once.
  caja("intensidad")->setText("100");
  QTest::keyClick(caja("intensidad"), Qt::Key_Return);
  EXPECT_DOUBLE_EQ(r().numero(campo::intensidad), 100.0);
  EXPECT_EQ(pedidas, std::vector<std::string>{std::string(pantalla::factores_a)});
}

TEST_F(carga, un_aviso_que_quita_el_foco_no_confirma_otra_vez) {
  dialogos_con_foco con_foco(guion);
  // Set before opening, so that the dialogs of this test take the focus away as real ones do. A
  // QLineEdit that loses the focus reports that editing has finished, and without a guard the same
  // text would be confirmed a second time.
  ctx.dialogo = &con_foco;
  suministro(1, "400");
  abrir_pantalla();
  QApplication::setActiveWindow(p);
  pulsar(p, "caida_si");
  caja("tpc_caida")->setFocus();
  caja("tpc_caida")->setText("60");
  guion.respuestas.push_back(false);
  QTest::keyClick(caja("tpc_caida"), Qt::Key_Return);
  // One question for one Enter. The 60 was cut to 50, which also counts as not accepted: no screen
  // is asked for.
  EXPECT_EQ(guion.preguntas.size(), 1u);
  EXPECT_EQ(texto("tpc_caida"), "50");
  EXPECT_TRUE(pedidas.empty());

  caja("intensidad")->setFocus();
  caja("intensidad")->setText("-5");
  QTest::keyClick(caja("intensidad"), Qt::Key_Return);
  EXPECT_EQ(avisos(), std::vector<std::string>{"El valor de Intensidad de corriente no puede ser negativo."});
  EXPECT_TRUE(pedidas.empty());

  // The efficiency keeps its text above 100: still one message.
  pulsar(p, "opt_mecanica");
  caja("rend_motor")->setFocus();
  caja("rend_motor")->setText("120");
  QTest::keyClick(caja("rend_motor"), Qt::Key_Return);
  // One message for the negative current and one for the efficiency. Here the refused 120 stays in
  // the box, so a second confirmation would meet the same bad value again.
  EXPECT_EQ(avisos().size(), 2u);
  EXPECT_EQ(avisos().back(), "Valor fuera de rango");
  EXPECT_TRUE(pedidas.empty());
}

TEST_F(carga, las_dos_pantallas_caben_en_1024_x_768) {
  for (int tipo_cor : {1, 3}) {
    suministro(tipo_cor, "400");
    for (std::string_view nombre : {pantalla::tipo_corriente, pantalla::carga}) {
      QWidget* w = abrir<QWidget>(nombre);
      EXPECT_LE(w->width(), 1024) << nombre;
      EXPECT_LE(w->height(), 768 - 40) << nombre;  // room for the title bar
    }
    // Both screens are removed before the next current type, so they are built again from the
    // changed record.
    gestor().cerrar_todas();
    borrar_cerradas();
  }
}

TEST_F(carga, tension_0_no_convierte_y_deja_los_valores_de_antes) {
  suministro(1, "0");
  abrir_pantalla();
  // Set after opening, so the boxes do not show these values. The empty current box below then
  // proves that the conversion wrote nothing there.
  r().fijar_numero(campo::intensidad, 50);
  r().fijar_numero(campo::pot_activa, 7);
  pulsar(p, "opt_aparente");
  teclear(caja("pot_aparente"), "5");
  // The typed power itself is stored. Only the conversion is left out, since it would divide by
  // the voltage.
  EXPECT_DOUBLE_EQ(r().numero(campo::pot_aparente), 5.0);
  EXPECT_DOUBLE_EQ(r().numero(campo::intensidad), 50.0);
  EXPECT_DOUBLE_EQ(r().numero(campo::pot_activa), 7.0);
  EXPECT_TRUE(texto("intensidad").isEmpty());
  EXPECT_TRUE(avisos().empty());
}

TEST_F(carga, botones_de_ayuda_y_documento) {
  suministro(1, "400");
  abrir_pantalla();
  for (const char* n : {"men1", "men2", "men3", "men4"}) {
    pulsar(p, n);
    // The help widget has the same name as its button but is searched for below ventana. It must
    // exist before it is used, hence ASSERT.
    QWidget* g = ventana->findChild<QWidget*>(QString::fromLatin1(n));
    ASSERT_TRUE(g) << n;
    EXPECT_TRUE(g->isVisible());
    g->close();
  }
  pulsar(p, "caida_si");
  pulsar(p, "caidas_rbt");
  // The streamed front() is evaluated only if the check fails, that is, when there is a message to
  // read.
  EXPECT_TRUE(avisos().empty()) << avisos().front();
  ASSERT_EQ(shell.aperturas.size(), 1u);
  EXPECT_EQ(shell.aperturas[0].fichero, "caida_tension_BT.pdf");
}

}  // namespace
}  // namespace kolmatra::pruebas
