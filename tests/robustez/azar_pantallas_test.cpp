/*
 * Runs the random driver over the real screens with four consecutive seeds, shows with two
 * deliberately faulty screens that its checks can fail, and tests the record check alone. The
 * fixture builds on the ordinary screen fixture and puts random dialogs, message receiver and
 * document opener into ctx, then takes them out again in TearDown. One generator, seeded in
 * preparar, serves the file damage, the dialogs and the driver in turn, so the order of those
 * steps is part of what a seed means.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "azar_pantallas.h"
#include "comun/pantallas.h"

namespace kolmatra::pruebas {
namespace {

namespace fs = std::filesystem;

// KOLMATRA_AZAR_SEMILLA moves the seeds (CI gives each process its own);
// KOLMATRA_AZAR_EVENTOS sets the events per seed.
// The offscreen platform's own notes ("does not support raise()") would
// drown the run's output; every other message is shown.
void mensajes_qt(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
  if (texto.startsWith(QStringLiteral("This plugin does not support"))) return;
  // std::endl flushes, so the last messages are not lost if the process dies during an event.
  std::cerr << (tipo == QtWarningMsg ? "aviso de Qt: " : "Qt: ") << texto.toStdString() << std::endl;
}

// Unset, non-numeric, overflowing, zero and negative values all give por_omision: "0", "-5" and
// "12x" are treated alike.
int del_entorno(const char* nombre, int por_omision) {
  const QByteArray v = qgetenv(nombre);
  bool ok = false;
  const int n = v.toInt(&ok);
  return ok && n > 0 ? n : por_omision;
}

// The screens with the dialogs answering at random; `desplazamiento` moves
// the seed.
class prueba_azar : public prueba_pantallas {
 protected:
  void SetUp() override { preparar(0); }

  void preparar(int desplazamiento) {
    prueba_pantallas::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this test the
    // set-up would go on with a half-built fixture.
    if (HasFatalFailure()) return;
    // With the variable at 10, the four parameters give seeds 10 to 13, so processes need values
    // at least 4 apart to avoid repeating seeds.
    semilla = static_cast<std::uint32_t>(del_entorno("KOLMATRA_AZAR_SEMILLA", 1) + desplazamiento);
    // Must come before preparar_calculos below, which already draws from the generator.
    azar.seed(semilla);
    const fs::path base = raiz.parent_path();
    fs::create_directories(base / "guardados");
    std::vector<fs::path> imagenes;
    for (const fs::directory_entry& e : fs::directory_iterator(raiz / "archivos" / "Fotos_BT"))
      if (e.is_regular_file()) imagenes.push_back(e.path());
    // Adds a .db file, so an image dialog can also return something other than a picture, and the
    // list is not empty.
    imagenes.push_back(raiz / "datos" / "bd_dis_cable.db");
    azarosos = std::make_unique<dialogos_azar>(
        azar, base / "guardados", preparar_calculos(azar, KOLMATRA_GOLDEN_DIR, base / "abiertos"), imagenes);
    ctx.dialogo = azarosos.get();
    receptor = std::make_unique<receptor_dialogos>(*azarosos);
    ctx.mensajes = receptor.get();
    documentos = std::make_unique<abridor_documentos>(shell, *azarosos, raiz, base / "sondas");
    ctx.documentos = documentos.get();
  }

  void TearDown() override {
    // The base closes down first, while ctx still points to live random dialogs. The pointers are
    // then set back before documentos is destroyed, so ctx is not left pointing to it.
    prueba_pantallas::TearDown();
    ctx.dialogo = &guion;
    ctx.mensajes = &mensajes;
    ctx.documentos = nullptr;
    documentos.reset();
  }

  std::uint32_t semilla = 0;
  std::mt19937 azar;
  // Declared before receptor, which is built on it, so it is destroyed after it.
  std::unique_ptr<dialogos_azar> azarosos;
  std::unique_ptr<receptor_dialogos> receptor;
};

class azar_pantallas : public prueba_azar, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { preparar(GetParam()); }
};

TEST_P(azar_pantallas, cada_pantalla_aguanta_eventos_al_azar) {
  const QtMessageHandler anterior = qInstallMessageHandler(mensajes_qt);
  conductor_azar conductor(ctx, *ventana, *azarosos, azar);
  const int eventos = del_entorno("KOLMATRA_AZAR_EVENTOS", 1000);
  const std::string fallo = conductor.correr(eventos, semilla);
  // Put back before the expectations, so that the handler does not stay installed for later tests.
  qInstallMessageHandler(anterior);
  EXPECT_EQ(fallo, "");
  // Without a failure the run ends when the target is reached, so a smaller count means that the
  // loop stopped early.
  EXPECT_EQ(conductor.eventos_hechos(), eventos);
  std::cout << "semilla " << semilla << ": " << conductor.eventos_hechos() << " eventos, "
            << conductor.calculos() << " «Calcular» (" << conductor.calculos_con_resultado()
            << " con resultados), " << azarosos->avisos << " avisos; pantallas:";
  for (const auto& [nombre, veces] : conductor.visitas()) std::cout << " " << nombre << "=" << veces;
  std::cout << std::endl;
  // KOLMATRA_AZAR_DETALLE lists every message the run showed.
  if (!qEnvironmentVariableIsEmpty("KOLMATRA_AZAR_DETALLE")) {
    for (const auto& [texto, veces] : azarosos->textos_avisos)
      std::cout << "  " << veces << " × " << texto << "\n";
    for (const auto& [boton, veces] : conductor.pulsados())
      std::cout << "  " << boton << ": " << veces << "\n";
  }
}

// The checks can fail: a screen whose "Calcular" shows nothing, and one
// that opens a window of its own behind the screen manager's back.
TEST_F(prueba_azar, las_comprobaciones_ven_los_fallos) {
  struct caso {
    const char* boton;
    const char* texto;
    const char* fallo;
  };
  const caso casos[] = {
      {"calcular", "Calcular", "«Calcular» sin resultados y sin ningún mensaje"},
      {"abrir_otra", "Abrir", "ventana visible que el gestor no conoce"},
  };
  for (const caso& k : casos) {
    SCOPED_TRACE(k.boton);
    // Takes the place of the real first screen. k is captured by value because the manager keeps
    // the factory beyond this turn of the loop.
    gestor().registrar(pantalla::paso_i, [k](contexto&, QWidget* propietario) -> QWidget* {
      auto* d = new QDialog(propietario);
      d->setObjectName(QString::fromLatin1(pantalla::paso_i.data(), pantalla::paso_i.size()));
      auto* b = new QPushButton(QString::fromUtf8(k.texto), d);
      b->setObjectName(QString::fromLatin1(k.boton));
      QObject::connect(b, &QPushButton::clicked, d, [d] {
        // The new window's parent is that of the dialog, so it can outlive the dialog and still be
        // visible when the check runs.
        auto* otra = new QWidget(d->parentWidget(), Qt::Window);
        otra->setAttribute(Qt::WA_DeleteOnClose);
        otra->show();
      });
      // Leaves the button without effect: no result label and no message, which is the fault the
      // first case expects.
      if (std::string_view(k.boton) == "calcular") QObject::disconnect(b, &QPushButton::clicked, d, nullptr);
      return d;
    });
    // A new driver for each case, since a failure stays in its driver.
    conductor_azar conductor(ctx, *ventana, *azarosos, azar);
    const std::string fallo = conductor.correr(400, semilla);
    EXPECT_NE(fallo.find(k.fallo), std::string::npos) << fallo;
    // Closes what the case left open; a stray window would otherwise show up as a failure in the
    // next one.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != ventana.get() && w->isVisible()) w->close();
    borrar_cerradas();
  }
}

TEST(comprobar_registro, senala_lo_que_no_cabe_o_no_es_un_numero) {
  calculo_bt r = calculo_bt::nuevo();
  EXPECT_EQ(comprobar_registro(r), "");
  r.fijar_numero(campo::intensidad, std::numeric_limits<double>::quiet_NaN());
  EXPECT_NE(comprobar_registro(r).find("intensidad"), std::string::npos);
  // Made valid again first, since the check returns the first bad field and would go on naming
  // this one.
  r.fijar_numero(campo::intensidad, 10.0);
  r.fijar_numero(campo::longitud_linea, -std::numeric_limits<double>::infinity());
  EXPECT_NE(comprobar_registro(r).find("longitud_linea"), std::string::npos);
  // Finite, but 31 digits long, so it passes the first test and fails on width.
  r.fijar_numero(campo::longitud_linea, 1e30);
  EXPECT_NE(comprobar_registro(r).find("más ancho"), std::string::npos);
}

// The end of the range is excluded: the parameters are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(semillas, azar_pantallas, ::testing::Range(0, 4));

}  // namespace
}  // namespace kolmatra::pruebas
