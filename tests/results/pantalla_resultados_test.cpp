/*
 * Tests the results screen against the engine, the saved files and the navigation between screens.
 * Most tests fill the record with preparar, open the screen, press its buttons by object name and
 * read the labels back. The screen has two starting states, a new calculation waiting for its
 * button and a loaded one that already shows stored figures, and flags in ctx.estado select
 * between them. File dialogs are answered from guion.ficheros, so a name has to be queued before
 * the button or call that asks for it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/fichero_dialogos.h"
#include "registros.h"
#include "resultados_comun.h"
#include "results/valores_informe.h"

namespace kolmatra::pruebas {
namespace {

using resultados = prueba_resultados;

bool activo(const QObject* p, std::string_view boton) { return hijo<QPushButton>(p, boton)->isEnabled(); }
// In Qt isVisible also needs every ancestor to be shown, so this is false for any widget of a
// screen that is not open.
bool visible(const QObject* p, std::string_view nombre) { return hijo<QWidget>(p, nombre)->isVisible(); }

// What the engine makes of the same record, on a copy.
resultado_calculo calculo_esperado(const calculo_bt& r, const bd_dis_cable& bd) {
  // The engine writes its results into the record it is given; the copy keeps the caller's record
  // as it was for the screen to calculate.
  calculo_bt copia = r;
  // The screen fills the _cdt factors from the chosen ones when it opens, so the copy needs the
  // same step to give the engine equal input.
  copiar_factores_cdt(copia, variante_de(copia));
  registro_mensajes m;
  estado_motor e;
  return calcular(copia, bd, m, variante_de(copia), e);
}

// The parameter picks the variant: true is the buried case, false the one in air.
class ambas : public resultados, public ::testing::WithParamInterface<bool> {
 protected:
  pruebas::caso_barrido caso() const { return GetParam() ? caso_enterrado() : caso_aereo(); }
};

TEST_P(ambas, calcular_una_vez_muestra_lo_que_da_el_motor) {
  calculo_bt& r = preparar(caso());
  // Two different factors, so that a mix-up between grouping and trays would show in the copies
  // checked below.
  r.fijar_numero(campo::fact_agrupa, 0.8);
  r.fijar_numero(campo::fact_bandejas, 0.7);
  // Computed before the screen touches the record, because calculating there rewrites some of the
  // factors used as input.
  const resultado_calculo esperado = calculo_esperado(r, *bd);
  ASSERT_EQ(esperado.desenlace, desenlace_calculo::resultados);

  auto* p = abrir_resultados(r);
  ASSERT_TRUE(p);
  const bool enterrado = GetParam();
  EXPECT_EQ(p->windowTitle().toStdString(), titulo_resultados(p->variante()));
  EXPECT_EQ(r.numero(campo::fact_agrupa_cdt), 0.8);
  // The tray factor is carried over in air only; the buried variant leaves its copy at 0.
  EXPECT_EQ(r.numero(campo::fact_bandejas_cdt), enterrado ? 0.0 : 0.7);
  EXPECT_EQ(texto(p, "et_secc_final"), "No calculado");
  EXPECT_FALSE(visible(p, "et_int_max"));
  EXPECT_FALSE(visible(p, "cap_fact_agrupa_int"));
  EXPECT_FALSE(visible(p, "et_RBT"));
  EXPECT_TRUE(activo(p, "calcular"));
  // The report needs results, so its button waits for the calculation, while saving is allowed
  // from the start.
  EXPECT_FALSE(activo(p, "informe"));
  EXPECT_TRUE(activo(p, "salvar_calculo"));
  muestra_su_modelo(p);

  pulsar(p, "calcular");
  EXPECT_TRUE(avisos().empty());
  const textos_resultado& e = esperado.textos;
  EXPECT_EQ(texto(p, "et_secc_int"), e.secc_int);
  EXPECT_EQ(texto(p, "et_ncircu_int"), e.ncircu_int);
  EXPECT_EQ(texto(p, "et_secc_ccto"), e.secc_ccto);
  EXPECT_EQ(texto(p, "et_secc_ct"), e.secc_ct);
  EXPECT_EQ(texto(p, "et_secc_final"), e.secc_final);
  EXPECT_EQ(texto(p, "et_ncircu_final"), e.ncircu_final);
  EXPECT_EQ(texto(p, "et_int_max"), e.int_max);
  EXPECT_EQ(texto(p, "et_fact_agrupa_int"), e.fact_agrupa_int);
  EXPECT_TRUE(visible(p, "et_int_max"));
  EXPECT_TRUE(visible(p, "cap_int_max"));
  EXPECT_EQ(visible(p, "et_RBT"), e.mostrar_rbt);
  // One run per opened screen: the button goes off once pressed, and the engine does not run again
  // on factors it has already rewritten.
  EXPECT_FALSE(activo(p, "calcular"));
  EXPECT_TRUE(activo(p, "informe"));
  muestra_su_modelo(p);
  // The record holds what the engine wrote.
  EXPECT_EQ(texto_seccion(r.numero(campo::seccion_final)), e.secc_final);
}

TEST_P(ambas, guardar_y_abrir_muestra_lo_mismo) {
  calculo_bt& r = preparar(caso());
  auto* p = abrir_resultados(r);
  pulsar(p, "calcular");
  // A copy by value, since loading the file replaces this screen and its texts go with it.
  std::map<std::string, texto_etiqueta> tras_calcular(p->textos().etiquetas.begin(),
                                                      p->textos().etiquetas.end());

  const std::string fichero = texto_utf8(raiz / "ficheros" / "guardado.qtz");
  guion.ficheros.push_back(fichero);
  pulsar(p, "salvar_calculo");
  ASSERT_TRUE(std::filesystem::is_regular_file(raiz / "ficheros" / "guardado.qtz"));

  // Each dialog uses up one queued name, so the same file is queued again for opening.
  guion.ficheros.push_back(fichero);
  abrir_fic(ctx);
  borrar_cerradas();
  auto* q = actual<pantalla_resultados>();
  ASSERT_EQ(gestor().abiertas().size(), 1u);
  // Nothing tells the new screen its variant but the loaded record.
  EXPECT_EQ(q->variante(), GetParam() ? variante_motor::enterrado : variante_motor::aereo);
  for (const auto& [nombre, t] : tras_calcular) EXPECT_EQ(texto(q, nombre), t.texto) << nombre;
  muestra_su_modelo(q);
  EXPECT_TRUE(visible(q, "et_int_max"));
  // The RBT note belongs to a fresh calculation and stays hidden on a reopened one.
  EXPECT_FALSE(visible(q, "et_RBT"));
  EXPECT_FALSE(activo(q, "calcular"));
  EXPECT_TRUE(activo(q, "informe"));
}

INSTANTIATE_TEST_SUITE_P(resultados, ambas, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "enterrado" : "aereo"; });

TEST_F(resultados, una_ejecucion_detenida_lo_dice_y_no_deja_resultados) {
  // An in-air record on the buried screen: the engine refuses it.
  calculo_bt& r = preparar(caso_aereo());
  // A leftover section that the refused run must clear: the record has to read 0 at the end, not
  // 95.
  r.fijar_numero(campo::seccion_final, 95);
  auto* p = abrir<pantalla_resultados>(pantalla::resultados_e);
  pulsar(p, "calcular");
  ASSERT_EQ(avisos().size(), 1u);
  EXPECT_EQ(avisos()[0], "Error esta en instalaciones enterradas");
  for (const char* n : {"et_secc_int", "et_ncircu_int", "et_secc_ccto", "et_ncircu_ccto", "et_secc_ct",
                        "et_ncircu_ct", "et_secc_final", "et_ncircu_final"})
    EXPECT_EQ(texto(p, n), "No calculado") << n;
  EXPECT_FALSE(visible(p, "et_int_max"));
  // A stopped run also uses up the button, but unlike a finished one it does not enable the
  // report.
  EXPECT_FALSE(activo(p, "calcular"));
  EXPECT_FALSE(activo(p, "informe"));
  EXPECT_EQ(r.numero(campo::seccion_final), 0.0);
}

TEST_F(resultados, seccion_de_caida_negativa_guardada_muestra_ceros) {
  // A reactance far above what the permitted drop leaves room for.
  pruebas::caso_barrido caso = caso_enterrado();
  // These values leave the voltage drop with no valid section, while the other criteria still give
  // one. The run therefore warns once, shows the drop as not calculated and still reaches a final
  // section.
  caso.caida = {250, 0.5, 5.0};
  calculo_bt& r = preparar(caso);
  auto* p = abrir_resultados(r);
  pulsar(p, "calcular");
  ASSERT_EQ(avisos().size(), 1u);
  EXPECT_EQ(texto(p, "et_secc_ct"), "No calculado");
  EXPECT_EQ(texto(p, "et_ncircu_ct"), "No calculado");
  EXPECT_NE(texto(p, "et_secc_final"), "No calculado");
  EXPECT_TRUE(activo(p, "informe"));
  const std::string final_calculado = texto(p, "et_secc_final");

  const std::string fichero = texto_utf8(raiz / "ficheros" / "negativa.qtz");
  guion.ficheros.push_back(fichero);
  pulsar(p, "salvar_calculo");
  guion.ficheros.push_back(fichero);
  abrir_fic(ctx);
  borrar_cerradas();
  auto* q = actual<pantalla_resultados>();
  // After loading, the screen has just the stored numbers to go by. The drop section, stored
  // negative, is shown as 0 instead of "No calculado", and the final section must be unchanged.
  EXPECT_EQ(texto(q, "et_secc_ct"), "0 mm²");
  EXPECT_EQ(texto(q, "et_ncircu_ct"), "0");
  EXPECT_EQ(texto(q, "et_secc_final"), final_calculado);
}

TEST_F(resultados, vivienda_muestra_la_tabla_solo_tras_calcular) {
  // Takes the first permitted installation of type 8 that accepts some cable, so the test does not
  // depend on fixed system numbers. If there is none, the default value comes back and the
  // assertion below stops the test before front is called on an empty list.
  const auto tipo8 = [this] {
    for (const auto& i : pruebas::instalaciones_permitidas())
      if (i.tipo == 8 && !bd->cables_aceptados(i.tipo, i.sistema, i.variante).empty()) return i;
    return pruebas::instalacion_elegida{};
  }();
  ASSERT_EQ(tipo8.tipo, 8);
  const auto cable = bd->cables_aceptados(tipo8.tipo, tipo8.sistema, tipo8.variante).front();
  const int uni_tri = pruebas::disposiciones_permitidas(8, cable).front();
  calculo_bt& r = preparar({tipo8, cable.id, uni_tri, 2, 16, {}, {}, pruebas::juego_factores::defecto});
  auto* p = abrir_resultados(r);
  EXPECT_FALSE(visible(p, "circuitos_vivienda"));
  pulsar(p, "calcular");
  EXPECT_TRUE(visible(p, "circuitos_vivienda"));

  const std::string fichero = texto_utf8(raiz / "ficheros" / "vivienda.qtz");
  guion.ficheros.push_back(fichero);
  pulsar(p, "salvar_calculo");
  guion.ficheros.push_back(fichero);
  abrir_fic(ctx);
  borrar_cerradas();
  // Reopening does not bring the table back, even though the same record showed it after
  // calculating.
  EXPECT_FALSE(visible(actual<pantalla_resultados>(), "circuitos_vivienda"));
}

TEST_F(resultados, calcular_solo_cambia_el_cuadro_de_resultado) {
  // The engine rewrites fact_agrupa and, on trays in air, fact_bandejas for
  // the group it sized; the data lines keep what the user chose, and the
  // final factor stands in the result box.
  for (bool enterrado : {true, false}) {
    calculo_bt& r = preparar(enterrado ? caso_enterrado() : caso_aereo());
    if (enterrado) {
      r.fijar_numero(campo::fact_agrupa, 0.55);
    } else {
      en_bandejas(r, 0.55, 0.8);
    }
    auto* p = abrir_resultados(r);
    // The label texts are copied before the calculation, to be compared one by one with what the
    // widgets show after it.
    std::map<std::string, std::string> al_abrir;
    for (const auto& [nombre, t] : p->textos().etiquetas) al_abrir[nombre] = t.texto;
    pulsar(p, "calcular");
    ASSERT_TRUE(activo(p, "informe"));
    // Proves that the engine did change the factor in the record; otherwise the unchanged labels
    // would prove nothing.
    ASSERT_NE(r.numero(enterrado ? campo::fact_agrupa : campo::fact_bandejas), 0.55);
    // The chosen 0.55 must still be on the data line, although the record now holds another
    // number.
    EXPECT_EQ(texto(p, enterrado ? "et_num_circu2" : "et_fact_band"), enterrado ? "0 (0.55)*" : "0.55");
    // Labels of the result box are left out by name, as they are the ones meant to change.
    for (const auto& [nombre, t] : al_abrir)
      if (!nombre.starts_with("et_secc_") && !nombre.starts_with("et_ncircu_") && nombre != "et_int_max" &&
          nombre != "et_fact_agrupa_int")
        EXPECT_EQ(texto(p, nombre), t) << nombre;
    muestra_su_modelo(p);
    const valores_informe v = construir_valores_informe(r, p->textos(), p->variante(), {});
    // The report takes the chosen factor too, and drops the asterisk that the buried label carries
    // on screen.
    EXPECT_EQ(v.textos.at(enterrado ? "c_ad" : "numcircu2"), enterrado ? "0 (0.55)" : "3 (0.55)");
    p->close();
  }
}

TEST_F(resultados, la_nota_de_seccion_minima_se_muestra_en_peso_normal) {
  // 1 A in copper sizes below the buried minimum of 6 mm².
  caso_barrido caso = caso_enterrado();
  // With the short-circuit and voltage-drop data emptied, the current alone decides the section. 1
  // A asks for less than 6 mm², so the minimum takes over and the note appears.
  caso.intensidad = 1;
  caso.corto = {};
  caso.caida = {};
  preparar(caso);
  auto* p = abrir<pantalla_resultados>(pantalla::resultados_e);
  pulsar(p, "calcular");
  ASSERT_TRUE(visible(p, "et_RBT"));
  EXPECT_EQ(texto(p, "et_secc_final"), "6 mm²");
  auto* nota = hijo<QLabel>(p, "et_RBT");
  EXPECT_EQ(nota->text(), QStringLiteral("Sección mínima según RBT"));
  // Qt applies a style sheet's font when the widget is polished; reading the font earlier could
  // miss a bold set there.
  nota->ensurePolished();
  EXPECT_FALSE(nota->font().bold());
}

TEST_F(resultados, atras_en_modo_cargado_reabre_la_pantalla_de_factores) {
  // A plain widget registered under the factors screen's name, recognised later by its object
  // name.
  gestor().registrar(pantalla::factores_e, [](contexto&, QWidget* propietario) -> QWidget* {
    auto* w = new QWidget(propietario);
    w->setObjectName(QStringLiteral("factores_prueba"));
    return w;
  });
  preparar(caso_enterrado());
  // Sets by hand the state of a loaded calculation, without going through a file.
  ctx.estado.existente = true;
  ctx.estado.existente_calc = true;
  auto* p = abrir<pantalla_resultados>(pantalla::resultados_e);
  EXPECT_FALSE(activo(p, "calcular"));
  pulsar(p, "atras");
  borrar_cerradas();
  // Going back must clear this flag, or the next results screen would open with the stored figures
  // and its button off, as p did.
  EXPECT_FALSE(ctx.estado.existente_calc);
  ASSERT_EQ(gestor().abiertas().size(), 1u);
  EXPECT_EQ(gestor().actual()->objectName(), QStringLiteral("factores_prueba"));

  // Forward again: a new calculation display.
  auto* q = abrir<pantalla_resultados>(pantalla::resultados_e);
  EXPECT_TRUE(activo(q, "calcular"));
  EXPECT_EQ(texto(q, "et_secc_final"), "No calculado");
}

TEST_F(resultados, atras_en_un_calculo_nuevo_solo_cierra) {
  // A screen below the results, to show that going back in a new calculation uncovers what was
  // there and opens nothing.
  auto* debajo = gestor().abrir(new QWidget);
  preparar(caso_aereo());
  auto* p = abrir<pantalla_resultados>(pantalla::resultados_a);
  pulsar(p, "atras");
  borrar_cerradas();
  ASSERT_EQ(gestor().abiertas().size(), 1u);
  EXPECT_EQ(gestor().actual(), debajo);
}

TEST_F(resultados, cancelar_cierra_todas_y_formulario_abre_su_documento) {
  gestor().abrir(new QWidget);
  std::filesystem::create_directories(raiz.parent_path() / "sondas");
  preparar(caso_aereo());
  auto* p = abrir<pantalla_resultados>(pantalla::resultados_a);
  pulsar(p, "ver_formulario");
  EXPECT_TRUE(avisos().empty());
  // The shell object records what the program asks to open, so the document is checked by its
  // name.
  ASSERT_FALSE(shell.aperturas.empty());
  EXPECT_NE(shell.aperturas.back().fichero.find("Formulario.pdf"), std::string::npos);
  // Two screens are open at this point, and cancelling must close both, not just the results.
  pulsar(p, "cancelar");
  borrar_cerradas();
  EXPECT_TRUE(gestor().abiertas().empty());
}

TEST_F(resultados, informe_abre_la_vista_previa) {
  preparar(caso_enterrado());
  auto* p = abrir<pantalla_resultados>(pantalla::resultados_e);
  pulsar(p, "calcular");
  const bool vista = vista_previa_al_pulsar(p, "informe");
  EXPECT_TRUE(vista);
  EXPECT_TRUE(avisos().empty());
}

TEST_F(resultados, sin_formato_de_informe_lo_dice_y_no_imprime) {
  // On a symbolic link remove_all deletes the link and leaves its target alone, so the shared
  // templates are not touched.
  std::filesystem::remove_all(raiz / "informes");  // the link to the staged folder, or its copy
  std::filesystem::create_directory(raiz / "informes");
  preparar(caso_enterrado());
  auto* p = abrir<pantalla_resultados>(pantalla::resultados_e);
  pulsar(p, "calcular");
  const bool vista = vista_previa_al_pulsar(p, "informe");
  EXPECT_FALSE(vista);
  ASSERT_EQ(avisos().size(), 1u);
  // The notice has to name the missing template, here that of the buried variant.
  EXPECT_NE(avisos()[0].find("informe_bt2_e"), std::string::npos);
}

TEST_F(resultados, textos_y_negritas_en_las_etiquetas) {
  const auto negrita = [](const QObject* p, std::string_view n) { return hijo<QLabel>(p, n)->font().bold(); };
  for (bool enterrado : {true, false}) {
    calculo_bt& r = preparar(enterrado ? caso_enterrado() : caso_aereo());
    r.fijar_numero(campo::rend_motor, 95);
    r.fijar_numero(campo::co_ins, 1.18);
    r.fijar_numero(campo::co_rec, 1);
    r.fijar_numero(campo::fact_temp, 0.96);
    auto* p = abrir_resultados(r);
    // Numbers are padded to a fixed width, so 95 has a leading blank in front of "95.00".
    EXPECT_EQ(texto(p, "et_rend_mot"), " 95.00");
    EXPECT_TRUE(negrita(p, "et_rend_mot"));
    EXPECT_TRUE(negrita(p, "et_coef_inst"));
    // A coefficient of 1 reads as "1 (otros)" in normal weight, whereas 1.18 on the installation
    // line is bold.
    EXPECT_EQ(texto(p, "et_coef_recp"), "1 (otros)");
    EXPECT_FALSE(negrita(p, "et_coef_recp"));
    EXPECT_TRUE(negrita(p, "et_temp"));
    EXPECT_FALSE(negrita(p, "et_int_cc"));
    // The two variants differ in the final full stop of this label, and the comparison is exact.
    EXPECT_EQ(texto(p, "et_int_cc"), enterrado ? "4.50 kA." : "4.50 kA");
    p->close();
  }
}

TEST_F(resultados, guardado_antes_de_calcular_se_reabre_con_ceros) {
  calculo_bt& r = preparar(caso_enterrado());
  auto* p = abrir_resultados(r);
  const std::string fichero = texto_utf8(raiz / "ficheros" / "sin_calcular.qtz");
  guion.ficheros.push_back(fichero);
  pulsar(p, "salvar_calculo");
  guion.ficheros.push_back(fichero);
  abrir_fic(ctx);
  borrar_cerradas();
  auto* q = actual<pantalla_resultados>();
  // A file saved without results still opens as a loaded calculation: the empty fields show as
  // formatted zeros, and the report is enabled although nothing was calculated.
  EXPECT_EQ(texto(q, "et_secc_int"), "0 mm²");
  EXPECT_EQ(texto(q, "et_ncircu_int"), "0");
  EXPECT_EQ(texto(q, "et_int_max"), "0.00 A");
  EXPECT_EQ(texto(q, "et_secc_final"), "0 mm²");
  EXPECT_TRUE(activo(q, "informe"));
  EXPECT_FALSE(activo(q, "calcular"));
}

TEST_F(resultados, reabierto_con_dos_conductores_y_la_regla_subterranea) {
  calculo_bt& r = preparar(caso_aereo());
  r.fijar_numero(campo::seccion, 35);
  r.fijar_numero(campo::n_circuint, 2);
  // The stored maximum is per conductor and the label shows the total: 110.5 x 2 = 221.00 A.
  r.fijar_numero(campo::intmax, 110.5);
  r.fijar_numero(campo::inst1, 7);
  // With this flag set, type 7 is shown with the description of installation 2.
  r.fijar_flag(campo::inst1aux, true);
  ctx.estado.existente = true;
  ctx.estado.existente_calc = true;
  auto* p = abrir<pantalla_resultados>(pantalla::resultados_a);
  EXPECT_EQ(texto(p, "et_int_max"), "221.00 A");
  EXPECT_EQ(texto(p, "et_inst1"), bd->instalacion(2)->descripcio);
  EXPECT_FALSE(visible(p, "et_RBT"));
  EXPECT_FALSE(visible(p, "circuitos_vivienda"));
}

TEST_F(resultados, lo_que_no_aplica_se_oculta) {
  calculo_bt& r = preparar(caso_aereo());
  auto* p = abrir_resultados(r);
  EXPECT_TRUE(visible(p, "et_letra"));
  EXPECT_TRUE(visible(p, "unidad_reactancia"));
  EXPECT_TRUE(visible(p, "nota_agrupacion"));
  p->close();

  // These three changes act together on the second opening: the letter, the reactance unit and the
  // grouping note disappear, and the reactance and the circuit count turn into dashes. The first
  // screen is closed before the record changes, so q is built from the new values.
  r.fijar_numero(campo::inst1, 3);
  r.fijar_numero(campo::caida_tension, 0);
  r.fijar_texto(campo::band, "S");
  auto* q = abrir_resultados(r);
  EXPECT_FALSE(visible(q, "et_letra"));
  EXPECT_EQ(texto(q, "et_reac"), "--");
  EXPECT_FALSE(visible(q, "unidad_reactancia"));
  EXPECT_FALSE(visible(q, "nota_agrupacion"));
  EXPECT_EQ(texto(q, "et_num_circu2"), "--");
}

TEST_F(resultados, el_tabulador_sigue_los_botones_e_intro_calcula) {
  preparar(caso_enterrado());
  auto* p = abrir<pantalla_resultados>(pantalla::resultados_e);
  QWidget* w = hijo<QPushButton>(p, "atras");
  std::vector<std::string> orden;
  for (int i = 0; i < 6; ++i, w = w->nextInFocusChain()) {
    while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    orden.push_back(w->objectName().toStdString());
  }
  EXPECT_EQ(orden, (std::vector<std::string>{"atras", "cancelar", "ver_formulario", "salvar_calculo",
                                             "informe", "calcular"}));
  p->activateWindow();
  // Qt reports a focus widget only for an active window; without this wait focusWidget could be
  // null when the key is sent.
  ASSERT_TRUE(QTest::qWaitForWindowActive(p));
  hijo<QPushButton>(p, "calcular")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(activo(p, "calcular"));
  EXPECT_NE(texto(p, "et_secc_final"), "No calculado");
}

TEST_F(resultados, cabe_en_1024_por_768_y_la_foto_falta_sin_fallo) {
  for (bool enterrado : {true, false}) {
    calculo_bt& r = preparar(enterrado ? caso_enterrado() : caso_aereo());
    auto* p = abrir_resultados(r);
    pulsar(p, "calcular");
    EXPECT_LE(p->frameGeometry().width(), 1024);
    // frameGeometry includes the window frame and its title bar, unlike the plain size of the
    // widget.
    EXPECT_LE(p->frameGeometry().height(), 740);  // the title bar stays on screen
    EXPECT_FALSE(hijo<QLabel>(p, "foto_cable")->pixmap().isNull());
    EXPECT_FALSE(hijo<QLabel>(p, "logo")->pixmap().isNull());
    p->close();
  }
  calculo_bt& r = preparar(caso_aereo());
  // A missing photo must leave the label empty while the rest of the screen opens as usual.
  r.fijar_texto(campo::imagen_p, "/no/existe/ninguna.jpg");
  auto* p = abrir_resultados(r);
  EXPECT_TRUE(hijo<QLabel>(p, "foto_cable")->pixmap().isNull());
}

}  // namespace
}  // namespace kolmatra::pruebas
