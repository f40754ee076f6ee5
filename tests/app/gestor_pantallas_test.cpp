#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"

namespace kolmatra::pruebas {
namespace {

// A closed screen is only marked for deletion, and no event loop runs in a test body to carry it
// out. This delivers those deletions by hand; the null receiver means for every object.
void borrar_pendientes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The owner and the context are declared before the manager because its initialiser takes both,
// and members are built in the order of their declaration.
class gestor_pantallas_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // An open record and two cables give the tests something to lose: once the tables close,
    // abierto() is false, the cable list is empty and cierres_base has gone up by one.
    ctx.calculo.crear_nuevo();
    ctx.cables_selec = {cable_selec{1, {}}, cable_selec{2, {}}};
    ctx.cerrar_tablas_base = [this] { ++cierres_base; };
    // Dummy screens that record when they are made.
    for (const char* nombre : {"paso_ii", "paso_iv", "resultados"})
      gestor.registrar(nombre, [this, nombre](contexto&, QWidget* p) {
        auto* w = new QWidget(p);
        w->setObjectName(QString::fromLatin1(nombre));
        // Names are stored in the order the factories run, so a test can tell a newly made screen
        // from one that was merely uncovered.
        hechas.push_back(nombre);
        return w;
      });
    gestor.registrar(
        pantalla::paso_i,
        [](contexto&, QWidget* p) {
          auto* w = new QWidget(p);
          w->setObjectName(QStringLiteral("paso_i"));
          return w;
        },
        true);
  }

  void TearDown() override { borrar_pendientes(); }

  QWidget propietario;
  contexto ctx;
  gestor_pantallas gestor{ctx, &propietario};
  std::vector<std::string> hechas;
  int cierres_base = 0;
};

TEST_F(gestor_pantallas_test, abre_sobre_la_actual_como_ventana_del_propietario) {
  QWidget* a = gestor.abrir("paso_ii");
  QWidget* b = gestor.abrir("paso_iv");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(gestor.abiertas(), (std::vector<QWidget*>{a, b}));
  EXPECT_EQ(gestor.actual(), b);
  for (QWidget* w : {a, b}) {
    // The factory makes a plain child widget, which would normally be drawn inside its parent.
    // Opening must turn it into a window and still keep the owner as parent.
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->parentWidget(), &propietario);
    EXPECT_TRUE(w->isVisible());
  }
  EXPECT_EQ(gestor.abrir("no_registrada"), nullptr);
  EXPECT_FALSE(gestor.registrada("no_registrada"));
}

TEST_F(gestor_pantallas_test, cerrar_una_destapa_la_de_debajo_y_se_borra) {
  QWidget* a = gestor.abrir("paso_ii");
  // QPointer turns null when its widget is deleted. It shows the two stages: the screen is off the
  // list right after close(), but gone only after the pending deletions run.
  QPointer<QWidget> b = gestor.abrir("paso_iv");
  b->close();
  EXPECT_EQ(gestor.actual(), a);
  borrar_pendientes();
  EXPECT_TRUE(b.isNull());
}

TEST_F(gestor_pantallas_test, cerrar_todas_sin_paso_i_no_cierra_tablas) {
  QPointer<QWidget> a = gestor.abrir("paso_ii");
  QPointer<QWidget> b = gestor.abrir("resultados");
  gestor.cerrar_todas();
  EXPECT_TRUE(gestor.abiertas().empty());
  borrar_pendientes();
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(b.isNull());
  EXPECT_TRUE(ctx.calculo.abierto());
  EXPECT_EQ(ctx.cables_selec.size(), 2u);
  EXPECT_EQ(cierres_base, 0);
}

TEST_F(gestor_pantallas_test, cerrar_todas_con_paso_i_cierra_todas_las_tablas) {
  gestor.abrir(pantalla::paso_i);
  gestor.abrir("paso_ii");
  gestor.abrir("paso_iv");
  gestor.cerrar_todas();
  EXPECT_TRUE(gestor.abiertas().empty());
  EXPECT_FALSE(ctx.calculo.abierto());
  EXPECT_TRUE(ctx.cables_selec.empty());
  EXPECT_EQ(cierres_base, 1);
}

// However step I closes (its own "<< Atrás" or "Cancelar (X)"), the tables close.
TEST_F(gestor_pantallas_test, paso_i_cerrado_por_si_mismo_cierra_las_tablas) {
  QWidget* paso_i = gestor.abrir(pantalla::paso_i);
  // The close goes straight to the widget and not through the manager, which must notice it all
  // the same.
  paso_i->close();
  EXPECT_FALSE(ctx.calculo.abierto());
  EXPECT_EQ(cierres_base, 1);
  // Closing again the screens left (none) changes nothing more.
  gestor.cerrar_todas();
  EXPECT_EQ(cierres_base, 1);
}

TEST_F(gestor_pantallas_test, el_cierre_surte_efecto_antes_de_volver) {
  // A command that closes every screen and then makes a new record keeps it:
  // step I's closing runs at once, not later from the event loop.
  gestor.abrir(pantalla::paso_i);
  gestor.cerrar_todas();
  ctx.calculo.crear_nuevo();
  // Both deferred deletions and ordinary events are run here, so a closing of the tables that was
  // merely postponed would hit the new record and fail the check below.
  borrar_pendientes();
  QCoreApplication::processEvents();
  EXPECT_TRUE(ctx.calculo.abierto());
}

TEST_F(gestor_pantallas_test, un_dialogo_aceptado_o_rechazado_queda_cerrado) {
  auto* d1 = new QDialog;
  auto* d2 = new QDialog;
  gestor.abrir(d1);
  gestor.abrir(d2);
  EXPECT_FALSE(d1->isModal());
  // A dialog may end by reject or accept without anyone calling close(), and each way must take it
  // off the list.
  d2->reject();
  d1->accept();
  EXPECT_TRUE(gestor.abiertas().empty());
}

TEST_F(gestor_pantallas_test, atras_en_modo_cargado_abre_la_anterior_de_nuevo) {
  ctx.estado.existente = true;
  QPointer<QWidget> resultados = gestor.abrir("resultados");
  // Forgets that "resultados" was made, so that only what atras makes is counted.
  hechas.clear();
  gestor.atras(resultados, "paso_iv");
  EXPECT_EQ(hechas, std::vector<std::string>{"paso_iv"});
  ASSERT_EQ(gestor.abiertas().size(), 1u);
  EXPECT_EQ(gestor.actual()->objectName(), QStringLiteral("paso_iv"));
  // Passes whether the old screen is already deleted or just hidden; the pointer test keeps a
  // deleted one from being used.
  EXPECT_FALSE(resultados && resultados->isVisible());
}

TEST_F(gestor_pantallas_test, atras_en_calculo_nuevo_destapa_la_anterior) {
  ctx.estado.existente = false;
  QWidget* paso_iv = gestor.abrir("paso_iv");
  QWidget* resultados = gestor.abrir("resultados");
  hechas.clear();
  gestor.atras(resultados, "paso_iv");
  // With existente false nothing is made anew: the paso_iv left underneath is the same object and
  // becomes current again.
  EXPECT_TRUE(hechas.empty());
  EXPECT_EQ(gestor.abiertas(), std::vector<QWidget*>{paso_iv});
}

// A screen that opens a modal dialog from its own code and goes on with its
// members afterwards, as a factor screen with its tray dialog does.
class abridor_modal final : public QWidget {
 public:
  abridor_modal(gestor_pantallas& g, QWidget* p) : QWidget(p), gestor(g) {}
  // `durante` runs while the dialog waits.
  void abrir_dialogo(std::function<void(QDialog*)> durante) {
    auto* d = new QDialog;
    d->setObjectName(QStringLiteral("bandejas"));
    // Must be queued before abrir_modal, which does not return until the dialog ends. The timer
    // then fires inside the dialog's own loop, and with d as its context it is dropped if d is
    // destroyed first.
    QTimer::singleShot(0, d, [d, durante] { durante(d); });
    sigue = gestor.abrir_modal(d, this);
    // False means the opener must stop here, as when it was closed during the wait. leido_despues
    // then stays empty, which is what the tests look at.
    if (!sigue) return;
    leido_despues = objectName();  // touches the screen after the wait
  }
  gestor_pantallas& gestor;
  bool sigue = false;
  QString leido_despues;
};

TEST_F(gestor_pantallas_test, modal_espera_y_el_abridor_sigue_tras_aceptar) {
  QPointer<QWidget> debajo = gestor.abrir("paso_iv");
  auto* abridor = new abridor_modal(gestor, &propietario);
  abridor->setObjectName(QStringLiteral("factores"));
  gestor.abrir(abridor);
  bool modal_durante = false, abierto_durante = false;
  abridor->abrir_dialogo([&](QDialog* d) {
    modal_durante = d->isModal() && gestor.modal_abierto();
    abierto_durante = gestor.actual() == d;
    d->accept();
  });
  EXPECT_TRUE(modal_durante);
  EXPECT_TRUE(abierto_durante);
  EXPECT_TRUE(abridor->sigue);
  EXPECT_EQ(abridor->leido_despues, QStringLiteral("factores"));
  EXPECT_FALSE(gestor.modal_abierto());
  EXPECT_EQ(gestor.abiertas(), (std::vector<QWidget*>{debajo, abridor}));
  // Screens that were open are deleted on closing again.
  QPointer<QWidget> vigilado = abridor;
  abridor->close();
  borrar_pendientes();
  EXPECT_TRUE(vigilado.isNull());
}

TEST_F(gestor_pantallas_test, cancelar_todo_desde_el_modal_termina_la_accion_del_abridor) {
  gestor.abrir(pantalla::paso_i);
  QPointer<QWidget> debajo = gestor.abrir("paso_iv");
  QPointer<abridor_modal> abridor = new abridor_modal(gestor, &propietario);
  gestor.abrir(abridor);
  abridor->abrir_dialogo([&](QDialog*) {
    gestor.cerrar_todas();
    // Deferred deletes run in the dialog's own loop: nothing may go yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  });
  // abrir_dialogo was still running on this object and wrote to sigue after the wait. It must
  // therefore outlive the deletions forced inside the dialog's loop, and goes only with the
  // borrar_pendientes below.
  ASSERT_FALSE(abridor.isNull());
  EXPECT_FALSE(abridor->sigue);
  EXPECT_TRUE(abridor->leido_despues.isEmpty());
  EXPECT_TRUE(gestor.abiertas().empty());
  EXPECT_FALSE(ctx.calculo.abierto());  // step I closed, so every table closed
  borrar_pendientes();
  EXPECT_TRUE(abridor.isNull());
  EXPECT_TRUE(debajo.isNull());
}

TEST_F(gestor_pantallas_test, modal_por_nombre_solo_de_un_dialogo_registrado) {
  QWidget* abridor = gestor.abrir("paso_iv");
  EXPECT_FALSE(gestor.abrir_modal("no_existe", abridor));
  EXPECT_FALSE(gestor.abrir_modal("paso_ii", abridor));  // a screen, not a dialog
  EXPECT_FALSE(gestor.modal_abierto());
  gestor.registrar(pantalla::bandejas_multipolares, [](contexto&, QWidget*) {
    auto* d = new QDialog;
    // The dialog is rejected, yet abrir_modal returns true below: the result tells whether the
    // opener may go on, not whether the user accepted.
    QTimer::singleShot(0, d, [d] { d->reject(); });
    return d;
  });
  EXPECT_TRUE(gestor.abrir_modal(pantalla::bandejas_multipolares, abridor));
  EXPECT_EQ(gestor.abiertas(), std::vector<QWidget*>{abridor});
}

}  // namespace
}  // namespace kolmatra::pruebas
