/*
 * Checks behaviour that spans the program: Qt's own button texts, the lifetime of the glossary
 * window, the limit on the logo path, and the accepted cables held in the context. The tests drive
 * real widgets found by object name, and queue in guion the file names that a file dialog is to
 * give back. Closed windows are disposed of by borrar_cerradas, so ownership is checked after that
 * call.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <string>

#include "app/glosario.h"
#include "app/personificar.h"
#include "app/traducciones.h"
#include "comun/pantallas.h"
#include "comun/registro_base.h"

namespace kolmatra::pruebas {
namespace {

using programa = prueba_pantallas;

TEST_F(programa, los_textos_de_qt_salen_en_espanol) {
  ASSERT_TRUE(cargar_traducciones(*QCoreApplication::instance(), raiz));
  QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                           QDialogButtonBox::No);
  EXPECT_EQ(botones.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
  EXPECT_EQ(botones.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Sí"));
}

TEST_F(programa, el_glosario_sigue_abierto_al_cerrar_la_pantalla_que_lo_abrio) {
  QPointer<QWidget> pantalla = gestor().abrir(new QWidget);
  // QPointer turns null when its object is destroyed, so the later checks can tell a closed window
  // from a deleted one.
  QPointer<ventana_glosario> g = mostrar_glosario(ctx, 2, pantalla);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->parentWidget(), ventana.get());
  pantalla->close();
  borrar_cerradas();
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->isVisible());
  g->close();
}

TEST_F(programa, el_glosario_de_un_dialogo_modal_es_suyo_y_se_cierra_con_el) {
  QWidget* pantalla = gestor().abrir(new QWidget);
  auto* dialogo = new QDialog;
  auto* ayuda = new QPushButton(dialogo);
  QPointer<ventana_glosario> g;
  bool de_el = false;
  // The call to abrir_modal holds until the dialog ends, so the check is queued first and runs
  // inside the dialog's event loop; reject then lets the test go on.
  QTimer::singleShot(0, dialogo, [&] {
    g = mostrar_glosario(ctx, 2, ayuda);
    de_el = g && g->parentWidget() == dialogo;
    dialogo->reject();
  });
  gestor().abrir_modal(dialogo, pantalla);
  EXPECT_TRUE(de_el);
  borrar_cerradas();
  EXPECT_TRUE(g.isNull());
}

TEST_F(programa, un_logo_de_ruta_demasiado_larga_no_se_corta_en_silencio) {
  auto* p = new personificar(ctx, ventana.get());
  gestor().abrir(p);
  auto* logo = hijo<QLineEdit>(p, "logo");
  const QString antes = logo->text();
  // 5 + 120 + 4 = 129 characters, above the 100 that the notice quotes.
  const std::string larga = "/tmp/" + std::string(120, 'a') + ".jpg";
  guion.ficheros.push_back(larga);
  pulsar(p, "examinar");
  EXPECT_EQ(logo->text(), antes);
  ASSERT_EQ(avisos().size(), 1u);
  EXPECT_NE(avisos()[0].find("100 caracteres"), std::string::npos);

  guion.ficheros.push_back("/tmp/logo.jpg");
  pulsar(p, "examinar");
  EXPECT_EQ(logo->text(), QStringLiteral("/tmp/logo.jpg"));
}

TEST_F(programa, cables_aceptados_desde_el_contexto) {
  // Type 7 with the flag set must give the same cables as type 2, hence the 2 in the expected
  // query.
  ctx.calculo.crear_desde(registro_instalacion(7, 21, 0, true));
  cargar_cables_selec(ctx);
  const auto esperados = bd->cables_aceptados(2, 21, 0);
  ASSERT_FALSE(esperados.empty());
  ASSERT_EQ(ctx.cables_selec.size(), esperados.size());
  for (std::size_t i = 0; i < esperados.size(); ++i) EXPECT_EQ(ctx.cables_selec[i].cable.id, esperados[i].id);
  ctx.calculo.descartar();
  cargar_cables_selec(ctx);
  EXPECT_TRUE(ctx.cables_selec.empty());
}

}  // namespace
}  // namespace kolmatra::pruebas
