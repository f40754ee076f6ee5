/*
 * Starts the main window in a temporary program folder and checks what the user would find: the
 * ficheros folder, the title, the menus, the background picture and the menu commands. Most tests
 * first prepare files or state, then call arrancar, then look at the window, the context and the
 * scripted dialogs, whose list of questions shows each message or file dialog that came up.
 * Resetting the window and calling arrancar again stands for a second start in the same folder.
 * The background's geometry and painting are also tested alone, without a main window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/fichero_dialogos.h"
#include "app/fondo_principal.h"
#include "app/gestor_pantallas.h"
#include "carpeta_programa.h"

namespace kolmatra::pruebas {
namespace {

using inici_test = carpeta_programa;

TEST_F(inici_test, crea_ficheros_cuando_falta_y_respeta_el_existente) {
  ASSERT_FALSE(std::filesystem::exists(raiz / "ficheros"));
  arrancar();
  EXPECT_TRUE(std::filesystem::is_directory(raiz / "ficheros"));

  escribir_bytes(raiz / "ficheros" / "viejo.qtz", "B contenido");
  // The first window is destroyed before the second start, which now meets a folder that already
  // has a file in it and must leave that file as it was.
  ventana.reset();
  arrancar();
  EXPECT_EQ(leer_bytes(raiz / "ficheros" / "viejo.qtz"), "B contenido");
  EXPECT_TRUE(guion.preguntas.empty());
}

TEST_F(inici_test, un_fichero_en_lugar_de_ficheros_avisa_y_los_dialogos_usan_la_carpeta_del_programa) {
  escribir_bytes(raiz / "ficheros", "no es una carpeta");
  arrancar();
  ASSERT_EQ(guion.preguntas.size(), 1u);
  EXPECT_EQ(guion.preguntas[0].clase, dialogos_guion::tipo::aviso);
  EXPECT_NE(guion.preguntas[0].titulo.find("No se ha podido crear la carpeta ficheros"), std::string::npos);
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_EQ(leer_bytes(raiz / "ficheros"), "no es una carpeta");

  // One answer without a file for each of the two dialogs below. Together with the warning at the
  // start that makes three questions, and both dialogs must begin in the program folder because
  // ficheros cannot be used as one.
  guion.ficheros = {std::nullopt, std::nullopt};
  abrir_fic(ctx);
  ctx.calculo.crear_nuevo();
  salvar_calculo(ctx);
  ASSERT_EQ(guion.preguntas.size(), 3u);
  EXPECT_EQ(guion.preguntas[1].carpeta, texto_utf8(raiz));
  EXPECT_EQ(guion.preguntas[2].carpeta, texto_utf8(raiz));
}

TEST_F(inici_test, carpeta_del_programa_sin_permiso_de_escritura_avisa_y_sigue) {
  namespace fs = std::filesystem;
  // Some users, such as root, are not bound by permission bits. For them the folder would be
  // created after all and the warning checked below would not appear.
  if (!permisos_cuentan(raiz)) GTEST_SKIP() << "los permisos no se aplican a este usuario";
  // Read and execute still let the program list and enter the folder, but creating ficheros inside
  // it fails.
  fs::permissions(raiz, fs::perms::owner_read | fs::perms::owner_exec);
  arrancar();
  // Given back before the first ASSERT, which may leave the test early; a folder left read-only
  // could not be emptied afterwards.
  fs::permissions(raiz, fs::perms::owner_all);
  ASSERT_EQ(guion.preguntas.size(), 1u);
  EXPECT_NE(guion.preguntas[0].titulo.find("No se ha podido crear la carpeta ficheros"), std::string::npos);
  EXPECT_TRUE(ventana->isVisible());
}

TEST_F(inici_test, estado_inicial_y_ajustes) {
  // Both flags are set beforehand so that the checks prove arrancar clears them, and not merely
  // that they start out false.
  ctx.estado.existente = true;
  ctx.estado.existente_calc = true;
  arrancar();
  EXPECT_FALSE(ctx.estado.existente);
  EXPECT_FALSE(ctx.estado.existente_calc);
  EXPECT_EQ(ctx.estado.directorio_p, raiz);
  EXPECT_FALSE(ctx.calculo.abierto());
  EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
  // Besides the decimal point this checks that thousands are not grouped: "1,234.5" would fail.
  EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1234.5"));
  // Searched with findChild because QMainWindow::statusBar() creates a bar when there is none, and
  // would spoil the check.
  EXPECT_EQ(ventana->findChild<QStatusBar*>(), nullptr);
  EXPECT_TRUE(ventana->isVisible());
  EXPECT_TRUE(ventana->windowState() & Qt::WindowMaximized);
}

TEST_F(inici_test, titulo_exacto) {
  arrancar();
  // The runs of blanks are uneven, 12 before the hyphen and 11 after it, so they are built by
  // count and not typed out.
  const QString esperado = QStringLiteral("Kolmatra 1.0") + QString(12, QLatin1Char(' ')) +
                           QStringLiteral("-") + QString(11, QLatin1Char(' ')) + QStringLiteral("Tarvessa");
  EXPECT_EQ(ventana->windowTitle(), esperado);
}

struct orden_menu {
  const char* nombre;
  const char* texto;
};

// Compares one menu with its expected commands, in order. An ASSERT here leaves only this helper,
// not the calling test, so a fault in the first menu still lets the second one be checked.
void comprobar_menu(QAction* menu, const QString& texto, QKeySequence tecla,
                    const std::vector<orden_menu>& ordenes) {
  ASSERT_NE(menu->menu(), nullptr);
  EXPECT_EQ(menu->text(), texto);
  // Qt takes the mnemonic from the letter after the ampersand, so "&Archivo" gives Alt+A.
  EXPECT_EQ(QKeySequence::mnemonic(menu->text()), tecla);
  const QList<QAction*> acciones = menu->menu()->actions();
  // The sizes must match before the loop indexes both lists. A separator would count too, since it
  // is also a QAction.
  ASSERT_EQ(acciones.size(), static_cast<qsizetype>(ordenes.size()));
  for (std::size_t i = 0; i < ordenes.size(); ++i) {
    EXPECT_EQ(acciones[static_cast<qsizetype>(i)]->text(), QString::fromUtf8(ordenes[i].texto));
    EXPECT_EQ(acciones[static_cast<qsizetype>(i)]->objectName(), QString::fromUtf8(ordenes[i].nombre));
  }
}

TEST_F(inici_test, menu_principal) {
  arrancar();
  const QList<QAction*> menus = ventana->menuBar()->actions();
  ASSERT_EQ(menus.size(), 2);
  comprobar_menu(menus[0], QStringLiteral("&Archivo"), QKeySequence(Qt::ALT | Qt::Key_A),
                 {{"nuevo_bt", "Nuevo Calculo"},
                  {"abrir_fic", "Abrir Cálculo"},
                  {"personal", "Personalizar logo"},
                  {"guia", "Acerca del programa"},
                  {"salir", "Salir"}});
  comprobar_menu(menus[1], QStringLiteral("&Catálogo"), QKeySequence(Qt::ALT | Qt::Key_C),
                 {{"cat_bt", "Catalogo BT"}, {"cat_mt", "Catalogo MT"}});
}

TEST_F(inici_test, sin_imagenes_no_dibuja_nada_ni_falla) {
  arrancar();
  EXPECT_TRUE(ventana->fondo().imagen().isNull());
  EXPECT_TRUE(ventana->windowIcon().isNull());
  // grab() paints the window, so the paint code runs here with no picture loaded.
  EXPECT_FALSE(ventana->grab().isNull());
}

TEST_F(inici_test, imagenes_danadas_o_carpetas_en_su_lugar_dejan_el_fondo_vacio) {
  const std::filesystem::path fondo = raiz / "imagenes" / "background.jpg";
  const std::filesystem::path icono = raiz / "kolmatra" / "kolmatra.ico";
  escribir_bytes(fondo, "no es un jpg");
  // A hundred 0xFF bytes make an icon file that exists but cannot be decoded.
  escribir_bytes(icono, std::string(100, '\xff'));
  arrancar();
  EXPECT_TRUE(ventana->fondo().imagen().isNull());
  EXPECT_FALSE(ventana->grab().isNull());

  ventana.reset();
  std::filesystem::remove(fondo);
  std::filesystem::remove(icono);
  // Creates a folder at the picture's own path. The path then exists, so a check for existence
  // alone would not be enough to tell that there is no picture to load.
  std::filesystem::create_directories(fondo);
  std::filesystem::create_directories(icono);
  arrancar();
  EXPECT_TRUE(ventana->fondo().imagen().isNull());
  EXPECT_FALSE(ventana->grab().isNull());
  // Neither start may show a message: a bad picture just leaves the background empty.
  EXPECT_TRUE(guion.preguntas.empty());
}

TEST_F(inici_test, carga_el_fondo_y_el_icono) {
  QImage fondo(40, 20, QImage::Format_RGB32);
  fondo.fill(Qt::darkBlue);
  std::filesystem::create_directories(raiz / "imagenes");
  std::filesystem::create_directories(raiz / "kolmatra");
  ASSERT_TRUE(fondo.save(qstring_ruta(raiz / "imagenes" / "background.jpg"), "JPG"));
  QImage icono(32, 32, QImage::Format_ARGB32);
  icono.fill(Qt::red);
  ASSERT_TRUE(icono.save(qstring_ruta(raiz / "kolmatra" / "kolmatra.ico"), "ICO"));
  arrancar();
  // The picture is kept at its stored size; fitting it to the window must not change it.
  EXPECT_EQ(ventana->fondo().imagen().size(), QSize(40, 20));
  EXPECT_FALSE(ventana->windowIcon().isNull());
  const QImage pintado = ventana->fondo().grab().toImage();
  ASSERT_FALSE(pintado.isNull());
  const QColor centro = pintado.pixelColor(pintado.width() / 2, pintado.height() / 2);
  // JPG is lossy, so the colour is checked by limits. Qt::darkBlue is (0, 0, 128), which leaves
  // room on both sides: red under 40 and blue over 90.
  EXPECT_LT(centro.red(), 40);
  EXPECT_GT(centro.blue(), 90);
}

TEST(fondo_principal_test, centrado_proporcional_y_con_su_aspecto) {
  // The scale is the smaller of the width and height ratios between window and reference, and
  // never more than 1. For a 500×800 window the ratios are 0.5 and 1, so 400×200 becomes 200×100,
  // placed at x = (500 − 200) / 2 = 150 and y = (800 − 100) / 2 = 350. A picture still too large
  // is shrunk to fit: 2000×500 in 1000×800 becomes 1000×250 at y = 275.
  const QSize imagen(400, 200);
  const QSize referencia(1000, 800);
  // At the reference size the picture has its own size, centred.
  EXPECT_EQ(fondo_principal::rectangulo_centrado(imagen, referencia, referencia), QRect(300, 300, 400, 200));
  // Half the window, half the picture.
  EXPECT_EQ(fondo_principal::rectangulo_centrado(imagen, QSize(500, 400), referencia),
            QRect(150, 150, 200, 100));
  // Only narrower: the smaller ratio scales both sides.
  EXPECT_EQ(fondo_principal::rectangulo_centrado(imagen, QSize(500, 800), referencia),
            QRect(150, 350, 200, 100));
  // A window larger than the reference never enlarges the picture.
  EXPECT_EQ(fondo_principal::rectangulo_centrado(imagen, QSize(2000, 1600), referencia),
            QRect(800, 700, 400, 200));
  // A picture larger than the area never overflows it.
  EXPECT_EQ(fondo_principal::rectangulo_centrado(QSize(2000, 500), referencia, referencia),
            QRect(0, 275, 1000, 250));
  // A picture without a size gives an empty rectangle, so there is nothing to draw.
  EXPECT_TRUE(fondo_principal::rectangulo_centrado(QSize(), referencia, referencia).isEmpty());
}

// Un-maximised, the main window is 1024×768 (less on a small screen) and
// centred on its screen, never a sliver with its title cut.
TEST_F(inici_test, sin_maximizar_queda_centrada_y_de_tamano_util) {
  arrancar();
  EXPECT_TRUE(ventana->isMaximized());
  const QRect zona = ventana->screen()->availableGeometry();
  const QRect normal = ventana->normalGeometry();
  // boundedTo takes the smaller width and the smaller height separately. With 1920×1080 available
  // the limit is 1728×972 and the window keeps 1024×768; with 800×600 available it gets 720×540.
  EXPECT_EQ(normal.size(), QSize(1024, 768).boundedTo(zona.size() * 9 / 10));
  // One pixel of slack, because integer centres round when a width or height is even.
  EXPECT_LE(std::abs(normal.center().x() - zona.center().x()), 1);
  EXPECT_LE(std::abs(normal.center().y() - zona.center().y()), 1);
}

// Beside the centred picture only the colour of the picture's corner shows:
// no second copy of it, whatever the area's size.
TEST(fondo_principal_test, junto_al_dibujo_centrado_solo_el_color_de_su_esquina) {
  // Each colour answers one question. The single red corner pixel is what must fill the
  // surroundings, blue or green out there would mean a second copy of the picture, and the green
  // half proves that the picture itself was drawn.
  QImage imagen(100, 50, QImage::Format_RGB32);
  imagen.fill(Qt::blue);
  for (int x = 50; x < 100; ++x)
    for (int y = 0; y < 50; ++y) imagen.setPixelColor(x, y, Qt::green);
  imagen.setPixelColor(0, 0, Qt::red);
  fondo_principal fondo;
  fondo.fijar_imagen(QPixmap::fromImage(imagen));
  // A moderate, a large and a tall narrow area. In the last, 150×600, the 100-pixel picture leaves
  // just 25 pixels or more on each side, and the points at x = 2 and x = 147 still fall outside
  // it.
  for (const QSize area : {QSize(400, 300), QSize(1280, 1000), QSize(150, 600)}) {
    fondo.resize(area);
    const QImage pintado = fondo.grab().toImage();
    // The picture is never larger than its own size: these points lie beside it.
    for (const QPoint p : {QPoint(2, 2), QPoint(area.width() - 3, 2), QPoint(2, area.height() - 3),
                           QPoint(area.width() - 3, area.height() - 3), QPoint(area.width() / 2, 1)}) {
      EXPECT_EQ(pintado.pixelColor(p), QColor(Qt::red))
          << area.width() << "x" << area.height() << " en " << p.x() << "," << p.y();
    }
    // Without this search a background painted all red would pass the checks above. One pure green
    // pixel is enough, and both loops stop at it.
    bool verde = false;
    for (int y = 0; y < pintado.height() && !verde; ++y)
      for (int x = 0; x < pintado.width() && !verde; ++x)
        verde = pintado.pixelColor(x, y) == QColor(Qt::green);
    EXPECT_TRUE(verde) << "falta el dibujo centrado";
  }
}

// The document commands go to the opener and leave every screen open.
TEST_F(inici_test, documentos_por_el_abridor_sin_cerrar_pantallas) {
  arrancar();
  std::vector<std::string> pedidos;
  // The opener only notes the names it is given, so no document is really opened during the test.
  ventana->fijar_abridor_documentos([&](const std::string& d) { pedidos.push_back(d); });
  auto* abierta = ctx.pantallas->abrir(new QWidget);
  ctx.calculo.crear_nuevo();

  for (const char* nombre : {"guia", "cat_bt", "cat_mt"}) {
    // Commands are found by object name, the same names that the menu test compares.
    QAction* a = ventana->findChild<QAction*>(QString::fromLatin1(nombre));
    ASSERT_NE(a, nullptr) << nombre;
    a->trigger();
  }
  EXPECT_EQ(pedidos,
            (std::vector<std::string>{"GuiaUsuarioKolmatra.pdf", "catalogobt.pdf", "catalogomt.pdf"}));
  EXPECT_EQ(ctx.pantallas->abiertas(), std::vector<QWidget*>{abierta});
  EXPECT_TRUE(abierta->isVisible());
  EXPECT_TRUE(ctx.calculo.abierto());
}

TEST_F(inici_test, documentos_sin_abridor_no_hacen_nada) {
  arrancar();
  ventana->findChild<QAction*>(QStringLiteral("cat_bt"))->trigger();
  // No opener was set in this test, so the command must end quietly, without a message.
  EXPECT_TRUE(guion.preguntas.empty());
}

TEST_F(inici_test, nuevo_calculo_cierra_todo_y_sale_del_modo_cargado) {
  arrancar();
  // Puts the program in loaded mode, so that the command has a flag to clear.
  ctx.estado.existente = true;
  auto* resultados = ctx.pantallas->abrir(new QWidget);
  // The command may delete the screen or only hide it. The QPointer lets the check below accept
  // either without touching a deleted widget.
  QPointer<QWidget> vigilada = resultados;

  ventana->findChild<QAction*>(QStringLiteral("nuevo_bt"))->trigger();
  EXPECT_FALSE(ctx.estado.existente);
  EXPECT_FALSE(vigilada && vigilada->isVisible());
  // No step I registered: nothing opens.
  EXPECT_TRUE(ctx.pantallas->abiertas().empty());

  // With step I registered, it opens alone.
  QWidget* paso_i = nullptr;
  ctx.pantallas->registrar(
      pantalla::paso_i,
      [&](contexto&, QWidget* p) {
        paso_i = new QWidget(p);
        return paso_i;
      },
      true);
  ventana->findChild<QAction*>(QStringLiteral("nuevo_bt"))->trigger();
  EXPECT_EQ(ctx.pantallas->abiertas(), std::vector<QWidget*>{paso_i});
}

TEST_F(inici_test, personalizar_logo_cierra_todo_y_abre_personificar) {
  arrancar();
  // A screen of no particular kind, open beforehand to show that the command closes what it finds
  // before opening its own.
  QPointer<QWidget> otra = ctx.pantallas->abrir(new QWidget);
  ventana->findChild<QAction*>(QStringLiteral("personal"))->trigger();
  EXPECT_FALSE(otra && otra->isVisible());
  ASSERT_EQ(ctx.pantallas->abiertas().size(), 1u);
  EXPECT_EQ(ctx.pantallas->actual()->objectName(), QStringLiteral("personificar"));
}

}  // namespace
}  // namespace kolmatra::pruebas
