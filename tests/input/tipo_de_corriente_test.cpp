#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "input/tipo_de_corriente_bt_1024.h"
#include "pantallas_carga.h"

namespace kolmatra::pruebas {
namespace {

// The helpers look for widgets under p, so a test must assign the result of abrir_pantalla() to p
// before using them, and again after reopening the screen.
class tipo_corriente : public prueba_carga {
 protected:
  tipo_de_corriente_bt_1024* abrir_pantalla() {
    registrar_vecinas({pantalla::carga, pantalla::paso_iv});
    return abrir<tipo_de_corriente_bt_1024>(pantalla::tipo_corriente);
  }
  QRadioButton* boton(const char* n) { return hijo<QRadioButton>(p, n); }
  QComboBox* lista(const char* n) { return hijo<QComboBox>(p, n); }
  QLineEdit* valor(const char* n) { return hijo<QLineEdit>(p, n); }
  tipo_de_corriente_bt_1024* p = nullptr;
};

TEST_F(tipo_corriente, elegir_230_400_guarda_la_tension_de_linea_y_abre_la_carga) {
  registro_preparado();
  p = abrir_pantalla();
  pulsar(p, "opt_trifasica");
  EXPECT_TRUE(lista("lista_trifasica")->isEnabled());
  elegir(lista("lista_trifasica"), "230/400");
  // Of the pair 230/400 the second number, the line voltage, goes to the box. It stays disabled
  // because the list fixes the value.
  EXPECT_EQ(valor("tension_trifasica")->text(), "400");
  EXPECT_FALSE(valor("tension_trifasica")->isEnabled());
  pulsar(p, "opt_multiconductor");
  EXPECT_EQ(r().entero(campo::num_conduc), 2);  // at once
  // Pressing the button has written the conductor count, but uni_tri is still 0; "Continuar >>"
  // sets it to 2 for multi-core.
  EXPECT_EQ(r().entero(campo::uni_tri), 0);
  pulsar(p, "continuar");
  EXPECT_TRUE(avisos().empty());
  EXPECT_EQ(r().texto_recortado(campo::tension), "400");
  // The types are numbered 1 for three-phase, 2 for single-phase and 3 for direct current.
  EXPECT_EQ(r().entero(campo::tipo_cor), 1);
  EXPECT_EQ(r().entero(campo::uni_tri), 2);
  EXPECT_EQ(pedidas, std::vector<std::string>{std::string(pantalla::carga)});
}

TEST_F(tipo_corriente, los_dos_mensajes_y_el_0_de_otra) {
  registro_preparado();
  p = abrir_pantalla();
  // Three refusals in turn: nothing chosen, a type without conductors, and both chosen but no
  // voltage. The first two share one message, the third has its own.
  pulsar(p, "continuar");
  pulsar(p, "opt_continua");
  pulsar(p, "continuar");
  pulsar(p, "opt_unipolares");
  // A selected type whose box holds nothing yet.
  pulsar(p, "continuar");
  EXPECT_EQ(avisos(),
            (std::vector<std::string>{"Tiene que seleccionar, el tipo de corriente y los conductores",
                                      "Tiene que seleccionar, el tipo de corriente y los conductores",
                                      "Tiene que seleccionar, el tipo de corriente."}));
  EXPECT_TRUE(pedidas.empty());
  // A refused press leaves the record's type untouched, even though a type button was selected.
  EXPECT_EQ(r().entero(campo::tipo_cor), 0);

  // "Otra" puts a 0 that counts as a voltage.
  elegir(lista("lista_continua"), "Otra");
  EXPECT_TRUE(valor("tension_continua")->isEnabled());
  EXPECT_EQ(valor("tension_continua")->text(), "0");
  pulsar(p, "continuar");
  // Still the three earlier messages: this press was accepted, and uni_tri becomes 1 for
  // single-core.
  EXPECT_EQ(avisos().size(), 3u);
  EXPECT_EQ(r().texto_recortado(campo::tension), "0");
  EXPECT_EQ(r().entero(campo::tipo_cor), 3);
  EXPECT_EQ(r().entero(campo::uni_tri), 1);
}

TEST_F(tipo_corriente, cambiar_de_tipo_vacia_el_anterior) {
  registro_preparado();
  p = abrir_pantalla();
  pulsar(p, "opt_trifasica");
  elegir(lista("lista_trifasica"), "127/220");
  pulsar(p, "opt_monofasica");
  // Index -1 means no item. The old type's list and voltage are emptied as well as disabled, so
  // its 220 cannot be taken for the new type's voltage, as the message below confirms.
  EXPECT_EQ(lista("lista_trifasica")->currentIndex(), -1);
  EXPECT_TRUE(valor("tension_trifasica")->text().isEmpty());
  EXPECT_FALSE(lista("lista_trifasica")->isEnabled());
  EXPECT_TRUE(lista("lista_monofasica")->isEnabled());
  pulsar(p, "opt_unipolares");
  pulsar(p, "continuar");
  EXPECT_EQ(avisos(), std::vector<std::string>{"Tiene que seleccionar, el tipo de corriente."});

  // A voltage typed after "Otra" is stored as typed.
  elegir(lista("lista_monofasica"), "Otra");
  // Text is set without signalling the end of editing, so the box must be read when "Continuar >>"
  // is pressed. The unit stays: the voltage is stored as text, not as a number.
  valor("tension_monofasica")->setText("240 V");
  pulsar(p, "continuar");
  EXPECT_EQ(r().texto_recortado(campo::tension), "240 V");
}

TEST_F(tipo_corriente, restaura_tipo_lista_y_tension_guardados) {
  struct caso {
    int tipo_cor;
    const char* tension;
    const char* boton;
    const char* lista;
    const char* item;
    const char* valor;
  };
  // A stored voltage finds its item by the number the item would put in the box: "400" leads to
  // 230/400 and "220" to 127/220. One that fits no item, such as "415", falls under "Otra". "1100"
  // picks 110 because the comparison looks at the beginning.
  const caso casos[] = {
      {1, "400", "opt_trifasica", "lista_trifasica", "230/400", "tension_trifasica"},
      {1, "220", "opt_trifasica", "lista_trifasica", "127/220", "tension_trifasica"},
      {1, "415", "opt_trifasica", "lista_trifasica", "Otra", "tension_trifasica"},
      {2, "240", "opt_monofasica", "lista_monofasica", "Otra", "tension_monofasica"},
      {2, "132", "opt_monofasica", "lista_monofasica", "132", "tension_monofasica"},
      {3, "1100", "opt_continua", "lista_continua", "110", "tension_continua"},  // begins with 110
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.tension);
    registro_preparado();
    r().fijar_numero(campo::tipo_cor, c.tipo_cor);
    r().fijar_texto(campo::tension, c.tension);
    // A stored conductor form is needed too, or "Continuar >>" below would refuse and leave a
    // message.
    r().fijar_numero(campo::uni_tri, 2);
    p = abrir_pantalla();
    EXPECT_TRUE(boton(c.boton)->isChecked());
    EXPECT_TRUE(lista(c.lista)->isEnabled());
    EXPECT_EQ(lista(c.lista)->currentText(), c.item);
    EXPECT_EQ(valor(c.valor)->text(), c.tension);
    EXPECT_FALSE(valor(c.valor)->isEnabled());  // also under "Otra"
    EXPECT_TRUE(boton("opt_multiconductor")->isChecked());
    pulsar(p, "continuar");
    // The round trip must keep the stored text: "1100" stays "1100" although the list shows 110.
    EXPECT_EQ(r().texto_recortado(campo::tension), c.tension);
    // The screen is closed and deleted before the next case, which prepares a new record and opens
    // its own screen.
    gestor().cerrar_todas();
    borrar_cerradas();
  }
  EXPECT_TRUE(avisos().empty());
}

TEST_F(tipo_corriente, botones_de_conductores_por_tipo_y_cable) {
  struct caso {
    int inst1;
    const char* u_m;
    bool unipolar, multi;
  };
  // Type 5 allows just single-core even with an "M" cable. For type 9 the cable decides: "U"
  // single-core, "M" multi-core, "A" both, and an empty value leaves both buttons disabled.
  const caso casos[] = {
      {10, "U", false, true},  // type 10 first, whatever the cable
      {5, "M", true, false},  {9, "U", true, false}, {9, "M", false, true},
      {9, "A", true, true},   {9, "", false, false},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.inst1) + c.u_m);
    registro_preparado();
    r().fijar_numero(campo::inst1, c.inst1);
    r().fijar_texto(campo::u_m, c.u_m);
    p = abrir_pantalla();
    EXPECT_EQ(boton("opt_unipolares")->isEnabled(), c.unipolar);
    EXPECT_EQ(boton("opt_multiconductor")->isEnabled(), c.multi);
    gestor().cerrar_todas();
    borrar_cerradas();
  }
}

TEST_F(tipo_corriente, cable_solo_multiconductor_sin_monofasica_deja_la_trifasica_sin_elegir) {
  registro_preparado();
  r().fijar_texto(campo::u_m, "M");
  // For a multi-core cable a zero here means it is not made for single-phase, which disables the
  // single-phase and direct current buttons.
  r().fijar_numero(campo::smax_mm, 0);
  r().fijar_numero(campo::tipo_cor, 1);
  r().fijar_texto(campo::tension, "400");
  r().fijar_numero(campo::uni_tri, 2);
  p = abrir_pantalla();
  // List and voltage are restored but the button is not selected, so the first "Continuar >>" is
  // refused although the record still holds type 1.
  EXPECT_FALSE(boton("opt_trifasica")->isChecked());
  EXPECT_FALSE(boton("opt_monofasica")->isEnabled());
  EXPECT_FALSE(boton("opt_continua")->isEnabled());
  EXPECT_EQ(lista("lista_trifasica")->currentText(), "230/400");
  EXPECT_EQ(valor("tension_trifasica")->text(), "400");
  EXPECT_EQ(r().entero(campo::tipo_cor), 1);
  pulsar(p, "continuar");
  EXPECT_EQ(avisos(),
            std::vector<std::string>{"Tiene que seleccionar, el tipo de corriente y los conductores"});
  // Selecting the type keeps the restored 400, so one press is enough: no second message, and the
  // next screen is asked for once.
  pulsar(p, "opt_trifasica");
  pulsar(p, "continuar");
  EXPECT_EQ(avisos().size(), 1u);
  EXPECT_EQ(pedidas.size(), 1u);
}

TEST_F(tipo_corriente, limites_del_cable_borran_lo_que_no_se_fabrica) {
  // Not made for single-phase: a stored single-phase choice is dropped.
  registro_preparado();
  r().fijar_texto(campo::u_m, "M");
  r().fijar_numero(campo::smax_mm, 0);
  r().fijar_numero(campo::tipo_cor, 2);
  r().fijar_texto(campo::tension, "230");
  p = abrir_pantalla();
  // The record is cleared on opening, before any button is pressed, along with the list and the
  // box.
  EXPECT_EQ(r().entero(campo::tipo_cor), 0);
  EXPECT_EQ(r().texto_recortado(campo::tension), "");
  EXPECT_EQ(lista("lista_monofasica")->currentIndex(), -1);
  EXPECT_FALSE(lista("lista_monofasica")->isEnabled());
  EXPECT_TRUE(valor("tension_monofasica")->text().isEmpty());
  // The first screen must be gone before the next part prepares a different record and opens
  // another.
  gestor().cerrar_todas();
  borrar_cerradas();

  // Not made for three-phase: the button stays selected but disabled.
  registro_preparado();
  r().fijar_texto(campo::u_m, "M");
  // The three-phase limit is now the one at zero, while the single-phase limit keeps its 95.
  r().fijar_numero(campo::smax_mt, 0);
  r().fijar_numero(campo::tipo_cor, 1);
  r().fijar_texto(campo::tension, "400");
  p = abrir_pantalla();
  EXPECT_EQ(r().entero(campo::tipo_cor), 0);
  EXPECT_EQ(r().texto_recortado(campo::tension), "");
  EXPECT_TRUE(boton("opt_trifasica")->isChecked());
  EXPECT_FALSE(boton("opt_trifasica")->isEnabled());
  EXPECT_TRUE(valor("tension_trifasica")->text().isEmpty());
  gestor().cerrar_todas();
  borrar_cerradas();

  // Not made as single-core.
  registro_preparado();
  r().fijar_numero(campo::smax_u, 0);
  r().fijar_numero(campo::uni_tri, 1);
  r().fijar_numero(campo::num_conduc, 1);
  p = abrir_pantalla();
  EXPECT_EQ(r().entero(campo::uni_tri), 0);
  // Just the conductor form is cleared; the stored conductor count of 1 stays. The cable is still
  // "A", so multi-core remains available.
  EXPECT_EQ(r().entero(campo::num_conduc), 1);
  EXPECT_FALSE(boton("opt_unipolares")->isChecked());
  EXPECT_FALSE(boton("opt_unipolares")->isEnabled());
  EXPECT_TRUE(boton("opt_multiconductor")->isEnabled());
}

TEST_F(tipo_corriente, atras_en_calculo_cargado_rehace_los_cables_y_vuelve_al_paso_iv) {
  registro_preparado();
  // Type 2, system 21 replaces the prepared type 9, and the accepted cables are looked up again
  // from these three fields.
  r().fijar_numero(campo::inst1, 2);
  r().fijar_numero(campo::inst2, 21);
  r().fijar_numero(campo::inst3, 0);
  ctx.estado.existente = true;
  // Emptied so that whatever the list holds afterwards was put there by "<< Atrás".
  ctx.cables_selec.clear();
  p = abrir_pantalla();
  // A QPointer becomes null when its widget is deleted, whereas p would be left dangling. It shows
  // that the screen was really destroyed, not just hidden.
  QPointer<QWidget> esta = p;
  pulsar(p, "atras");
  borrar_cerradas();
  EXPECT_TRUE(esta.isNull());
  EXPECT_EQ(pedidas, std::vector<std::string>{std::string(pantalla::paso_iv)});
  // The expected list is worked out from the same record and database, then compared by order and
  // ID. It must not be empty, or the loop would prove nothing.
  std::vector<cable_selec> esperados = cargar_cables_selec(r(), *bd);
  ASSERT_FALSE(esperados.empty());
  ASSERT_EQ(ctx.cables_selec.size(), esperados.size());
  for (std::size_t i = 0; i < esperados.size(); ++i) {
    EXPECT_EQ(ctx.cables_selec[i].ord, esperados[i].ord);
    EXPECT_EQ(ctx.cables_selec[i].cable.id, esperados[i].cable.id);
  }
}

TEST_F(tipo_corriente, atras_en_calculo_nuevo_solo_cierra) {
  registro_preparado();
  p = abrir_pantalla();
  QPointer<QWidget> esta = p;
  pulsar(p, "atras");
  borrar_cerradas();
  EXPECT_TRUE(esta.isNull());
  // The calculation is not marked as loaded here, so going back asks for no screen and does not
  // rebuild the cable list.
  EXPECT_TRUE(pedidas.empty());
  EXPECT_TRUE(ctx.cables_selec.empty());
}

}  // namespace
}  // namespace kolmatra::pruebas
