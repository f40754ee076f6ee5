/*
 * Drives the cable list of step IV through its widgets and checks what reaches the shared record.
 * The fixture creates a record for installation type 7, system 21; lista() then fills
 * ctx.cables_selec, which has to happen before the screen is opened because the screen shows what
 * it finds there. Choosing a row writes eight fields and shows the photo and legend, while
 * "Continuar >>" adds the cable number and the section limits and asks for the next screen. The
 * last test lets steps II-III fill the list instead, to check the handover between the two
 * screens.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <string>
#include <utility>
#include <vector>

#include "comun/pantallas.h"
#include "comun/registro_base.h"
#include "input/instalacion3_bt_1024.h"
#include "input/selec_cable_bt_1024.h"

namespace kolmatra::pruebas {
namespace {

namespace fs = std::filesystem;

class paso_iv : public prueba_pantallas {
 protected:
  void SetUp() override {
    prueba_pantallas::SetUp();
    ctx.calculo.crear_desde(registro_instalacion(7, 21));
  }

  // The accepted-cable list as step II-III would leave it: {ord, ID} pairs.
  void lista(std::initializer_list<std::pair<int, int>> filas) {
    // A second call replaces the earlier list instead of adding to it. The ord values are kept as
    // given, so a test may pass them out of order.
    ctx.cables_selec.clear();
    for (const auto& [ord, id] : filas) {
      const auto c = bd->cable(id);
      // A fatal assertion in a helper returns from the helper alone: the test is marked as failed
      // but goes on with a shorter list.
      ASSERT_TRUE(c) << id;
      ctx.cables_selec.push_back({ord, *c});
    }
  }

  selec_cable_bt_1024* abrir_paso() { return abrir<selec_cable_bt_1024>(pantalla::paso_iv); }
  calculo_bt& registro() { return ctx.calculo.registro(); }
  // The record holds full paths, so the expected ones are built from the test's root folder, under
  // "archivos".
  std::string en(const std::string& relativa) const { return (raiz / "archivos" / relativa).string(); }
};

QListWidget* lista_de(const QWidget* p) { return hijo<QListWidget>(p, "lista_cables"); }
// isVisibleTo(p) tells whether a widget would show if p were shown, so the answer does not depend
// on the window being on screen. Photo and legend must both be visible.
bool foto_visible(const QWidget* p) {
  return hijo<QLabel>(p, "foto_cable")->isVisibleTo(p) && hijo<QTextEdit>(p, "leyenda_cable")->isVisibleTo(p);
}

TEST_F(paso_iv, la_lista_en_orden_de_preferencia_con_las_preferentes_en_negrita) {
  lista({{3, 5}, {1, 1}, {2, 2}});  // RV-K (1) is preferred, 2 and 5 are not
  auto* p = abrir_paso();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Selección Cable IV Baja Tensión"));
  auto* l = lista_de(p);
  ASSERT_EQ(l->count(), 3);
  // The pairs came in as ord 3, 1, 2. Sorted by ord they give the IDs 1, 2, 5, whatever their
  // place in the vector.
  EXPECT_EQ(l->item(0)->text().toStdString(), bd->cable(1)->nombre);
  EXPECT_EQ(l->item(1)->text().toStdString(), bd->cable(2)->nombre);
  EXPECT_EQ(l->item(2)->text().toStdString(), bd->cable(5)->nombre);
  EXPECT_TRUE(l->item(0)->font().bold());
  EXPECT_FALSE(l->item(1)->font().bold());
  EXPECT_FALSE(l->item(2)->font().bold());
  // Current row and selection are separate in a QListWidget. Row 0 is current, which gives the
  // keyboard a place to start, but nothing is selected, so no cable counts as chosen and the photo
  // stays hidden.
  EXPECT_EQ(l->currentRow(), 0);
  EXPECT_TRUE(l->selectedItems().isEmpty());
  EXPECT_FALSE(foto_visible(p));
  EXPECT_TRUE(hijo<QPushButton>(p, "continuar")->isEnabled());
  EXPECT_LE(p->width(), 1024);
  EXPECT_LE(p->height(), 740);
}

TEST_F(paso_iv, sin_tocar_la_lista_continuar_copia_el_primer_cable) {
  lista({{1, 1}, {2, 2}});
  auto* p = abrir_paso();
  pulsar(p, "continuar");
  const calculo_bt& r = registro();
  const fila_cable c = *bd->cable(1);
  // No row was chosen, so the first one is taken, and its eight fields are written now together
  // with those that wait for "Continuar >>".
  EXPECT_EQ(r.entero(campo::num_cable), 1);
  EXPECT_EQ(r.texto_recortado(campo::cable), c.nombre);
  EXPECT_EQ(r.texto_recortado(campo::imagen), en("Fotos_BT/rv-k.jpg"));
  EXPECT_EQ(r.texto_recortado(campo::imagen_l), en("Leye_BT/rv-k.txt"));
  // The photo in "Min" is the mark of "Continuar >>"; choosing a row alone stores
  // "Fotos_BT/rv-k_p.jpg" in this field.
  EXPECT_EQ(r.texto_recortado(campo::imagen_p), en("Fotos_BT/Min/rv-k.jpg"));
  EXPECT_EQ(r.texto_recortado(campo::aisla), "XLPE");
  EXPECT_EQ(r.texto_recortado(campo::conduc), "C");
  EXPECT_EQ(r.numero(campo::tensionc), 1000);
  EXPECT_EQ(r.numero(campo::conductividad), 56);
  EXPECT_EQ(r.texto_recortado(campo::u_m), "A");
  EXPECT_EQ(r.numero(campo::smax_u), 400);
  EXPECT_EQ(r.numero(campo::smax_mt), 240);
  EXPECT_EQ(r.numero(campo::smax_mm), 95);
  EXPECT_EQ(actual()->objectName().toStdString(), pantalla::tipo_corriente);
  EXPECT_TRUE(avisos().empty());
}

TEST_F(paso_iv, elegir_una_fila_escribe_ocho_campos_y_muestra_foto_y_leyenda) {
  lista({{1, 2}, {2, 1}});
  auto* p = abrir_paso();
  // Row 0 is current on opening, so moving to row 1 is a real change and the list signals it
  // without a click.
  lista_de(p)->setCurrentRow(1);
  const calculo_bt& r = registro();
  EXPECT_EQ(r.texto_recortado(campo::cable), bd->cable(1)->nombre);
  EXPECT_EQ(r.texto_recortado(campo::imagen), en("Fotos_BT/rv-k.jpg"));
  EXPECT_EQ(r.texto_recortado(campo::imagen_l), en("Leye_BT/rv-k.txt"));
  EXPECT_EQ(r.texto_recortado(campo::imagen_p), en("Fotos_BT/rv-k_p.jpg"));
  EXPECT_EQ(r.texto_recortado(campo::aisla), "XLPE");
  EXPECT_EQ(r.texto_recortado(campo::conduc), "C");
  EXPECT_EQ(r.numero(campo::tensionc), 1000);
  EXPECT_EQ(r.numero(campo::conductividad), 56);
  EXPECT_EQ(r.entero(campo::num_cable), 0);  // the rest waits for "Continuar >>"
  EXPECT_EQ(r.texto_recortado(campo::u_m), "");

  ASSERT_TRUE(foto_visible(p));
  EXPECT_FALSE(hijo<QLabel>(p, "foto_cable")->pixmap().isNull());
  const QString leyenda = hijo<QTextEdit>(p, "leyenda_cable")->toPlainText();
  // The accented letters here and the degree sign below would not match if the legend file were
  // decoded with the wrong character set.
  EXPECT_TRUE(leyenda.contains(QStringLiteral("Fabricado según UNE 21123-2. Tensión asignada")))
      << leyenda.toStdString();
  EXPECT_TRUE(leyenda.contains(QStringLiteral("90 °C")));

  // "<< Atrás" keeps the eight fields; "Continuar >>" would have replaced
  // imagen_p with the small photo.
  pulsar(p, "atras");
  // The record is read again after the closed screen is gone: the choice lives in the calculation,
  // not in the widget.
  borrar_cerradas();
  EXPECT_EQ(registro().texto_recortado(campo::imagen_p), en("Fotos_BT/rv-k_p.jpg"));
  EXPECT_EQ(registro().texto_recortado(campo::cable), bd->cable(1)->nombre);
}

TEST_F(paso_iv, un_clic_en_la_primera_fila_la_elige) {
  lista({{1, 2}, {2, 1}});
  auto* p = abrir_paso();
  auto* l = lista_de(p);
  // Row 0 is already current, so clicking it changes no row and the click itself must choose it.
  // Emitting the signal by hand does not select the item either, so the selection checked below
  // has to come from the screen.
  emit l->itemClicked(l->item(0));
  EXPECT_TRUE(foto_visible(p));
  EXPECT_TRUE(l->item(0)->isSelected());
  EXPECT_EQ(registro().texto_recortado(campo::cable), bd->cable(2)->nombre);
}

TEST_F(paso_iv, con_el_teclado_se_elige_la_fila_a_la_que_se_llega) {
  lista({{1, 2}, {2, 1}, {3, 3}});
  auto* p = abrir_paso();
  auto* l = lista_de(p);
  // Space chooses the current row without moving: row 0, cable 2.
  QTest::keyClick(l, Qt::Key_Space);
  EXPECT_TRUE(foto_visible(p));
  EXPECT_EQ(registro().texto_recortado(campo::cable), bd->cable(2)->nombre);
  // Two steps down go from row 0 through row 1 to row 2, and the record ends with the cable of the
  // last row reached, ID 3.
  QTest::keyClick(l, Qt::Key_Down);
  QTest::keyClick(l, Qt::Key_Down);
  EXPECT_EQ(registro().texto_recortado(campo::cable), bd->cable(3)->nombre);
  QTest::keyClick(l, Qt::Key_Return);  // Enter presses "Continuar >>"
  EXPECT_EQ(registro().entero(campo::num_cable), 3);
}

TEST_F(paso_iv, el_cable_guardado_se_elige_de_nuevo) {
  lista({{1, 2}, {2, 1}, {3, 3}});
  // The record keeps the name cut to 150 characters and padded: a prefix.
  registro().fijar_texto(campo::cable, "  " + bd->cable(1)->nombre.substr(0, 10));
  auto* p = abrir_paso();
  auto* l = lista_de(p);
  // Cable 1 has ord 2, so it sits in row 1. The match has to ignore the two leading blanks and
  // accept ten characters as the start of the full name.
  EXPECT_EQ(l->currentRow(), 1);
  EXPECT_TRUE(l->item(1)->isSelected());
  EXPECT_TRUE(foto_visible(p));
  // Finding the stored cable counts as choosing it: the photo path is written on opening, before
  // the user touches the list.
  EXPECT_EQ(registro().texto_recortado(campo::imagen_p), en("Fotos_BT/rv-k_p.jpg"));
  pulsar(p, "continuar");
  EXPECT_EQ(registro().entero(campo::num_cable), 1);
}

TEST_F(paso_iv, un_cable_guardado_que_ya_no_se_acepta_no_elige_fila) {
  lista({{1, 2}, {2, 1}});
  registro().fijar_texto(campo::cable, bd->cable(5)->nombre);
  auto* p = abrir_paso();
  EXPECT_TRUE(lista_de(p)->selectedItems().isEmpty());
  EXPECT_FALSE(foto_visible(p));
  // Opening leaves the unmatched name in the record. "Continuar >>" then falls back to the first
  // row, so cable 2 replaces cable 5.
  EXPECT_EQ(registro().texto_recortado(campo::cable), bd->cable(5)->nombre);
  pulsar(p, "continuar");
  EXPECT_EQ(registro().entero(campo::num_cable), 2);
  EXPECT_EQ(registro().texto_recortado(campo::cable), bd->cable(2)->nombre);
}

TEST_F(paso_iv, sin_la_pantalla_siguiente_continuar_no_hace_nada_mas) {
  // A null maker leaves the next screen unavailable. The press still writes the record, but step
  // IV stays current and no message appears.
  gestor().registrar(pantalla::tipo_corriente, nullptr);
  lista({{1, 1}});
  auto* p = abrir_paso();
  pulsar(p, "continuar");
  EXPECT_EQ(actual<selec_cable_bt_1024>(), p);
  EXPECT_EQ(registro().entero(campo::num_cable), 1);
  EXPECT_TRUE(avisos().empty());
}

TEST_F(paso_iv, sin_cables_aceptados_continuar_lo_dice_y_se_queda) {
  ctx.cables_selec.clear();
  auto* p = abrir_paso();
  EXPECT_EQ(lista_de(p)->count(), 0);
  // A copy, not a reference: the comparison below covers the whole record and shows that the
  // refused press wrote nothing.
  const calculo_bt antes = registro();
  pulsar(p, "continuar");
  // Fatal, because the next line indexes the first message.
  ASSERT_EQ(avisos().size(), 1u);
  EXPECT_NE(avisos()[0].find("ningún cable aceptado"), std::string::npos);
  EXPECT_EQ(registro(), antes);
  EXPECT_EQ(actual<selec_cable_bt_1024>(), p);
}

TEST_F(paso_iv, foto_y_leyenda_que_faltan_quedan_vacias) {
  lista({{1, 1}});
  // The names are changed in the context, not in the database, and before opening, so that the
  // screen meets files that do not exist.
  ctx.cables_selec[0].cable.imagen = "no_existe.jpg";
  ctx.cables_selec[0].cable.imagen_leye = "no_existe.txt";
  auto* p = abrir_paso();
  lista_de(p)->setCurrentRow(0);
  // setCurrentRow(0) changes nothing while row 0 is current, so the click makes the choice. The
  // missing files give an empty photo and legend, yet the path is stored all the same.
  emit lista_de(p)->itemClicked(lista_de(p)->item(0));
  EXPECT_TRUE(hijo<QLabel>(p, "foto_cable")->pixmap().isNull());
  EXPECT_TRUE(hijo<QTextEdit>(p, "leyenda_cable")->toPlainText().isEmpty());
  EXPECT_EQ(registro().texto_recortado(campo::imagen), en("Fotos_BT/no_existe.jpg"));
}

TEST_F(paso_iv, los_colores_de_la_fila_siguen_al_foco) {
  lista({{1, 1}, {2, 2}});
  auto* p = abrir_paso();
  auto* l = lista_de(p);
  // The events are sent straight to the list, so the test needs no active window. sendEvent()
  // returns after the event has been handled, and the palette can be read at once.
  QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(l, &entra);
  EXPECT_EQ(l->palette().color(QPalette::Active, QPalette::Highlight), QColor(0, 64, 128));
  EXPECT_EQ(l->palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::white));
  QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(l, &sale);
  EXPECT_EQ(l->palette().color(QPalette::Active, QPalette::Highlight), QColor(Qt::white));
  EXPECT_EQ(l->palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::black));
}

TEST_F(paso_iv, en_un_calculo_cargado_atras_abre_el_paso_ii_iii) {
  registro().fijar_numero(campo::inst3, 0);
  // Marks the calculation as loaded, not newly made. Then no earlier step is waiting underneath
  // and "<< Atrás" has to open one, with the stored system 21 already marked.
  ctx.estado.existente = true;
  lista({{1, 1}});
  auto* p = abrir_paso();
  pulsar(p, "atras");
  borrar_cerradas();
  auto* anterior = actual<instalacion3_bt_1024>();
  EXPECT_TRUE(hijo<QWidget>(anterior, "sistema_21")->property("checked").toBool());
  // Step IV must have closed: the reopened step is the single open screen.
  EXPECT_EQ(gestor().abiertas().size(), 1u);
}

TEST_F(paso_iv, del_paso_ii_iii_con_ids_en_orden) {
  // Type 7, system 21: the shipped id_c order, each piece its position.
  auto* paso3 = abrir<instalacion3_bt_1024>(pantalla::paso_ii_iii);
  pulsar(paso3, "sistema_21");
  // This press fills ctx.cables_selec and opens step IV; lista() is not used here.
  pulsar(paso3, "continuar");
  auto* p = actual<selec_cable_bt_1024>();
  const std::string id_c = bd->s_cable(7, 21, 0);
  const auto aceptados = bd->cables_aceptados(7, 21, 0);
  // Without this an empty result would let the loop pass without comparing anything. id_c serves
  // as the failure text.
  ASSERT_FALSE(aceptados.empty()) << id_c;
  ASSERT_EQ(lista_de(p)->count(), static_cast<int>(aceptados.size()));
  for (std::size_t i = 0; i < aceptados.size(); ++i) {
    EXPECT_EQ(lista_de(p)->item(static_cast<int>(i))->text().toStdString(), aceptados[i].nombre);
    EXPECT_EQ(ctx.cables_selec[i].cable.id, aceptados[i].id);
  }
  EXPECT_EQ(ctx.cables_selec.front().ord, 1);
}

}  // namespace
}  // namespace kolmatra::pruebas
