/*
 * Opens each of the four glossary windows and checks its title, sentence, picture and lifetime
 * against a table of expected texts. The parameterized test runs once per table row and opens the
 * window through abrir_glosario() by number. A separate test calls men2() with a folder that does
 * not exist, to show that the picture is optional.
 */
#include "app/glosario.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>

namespace kolmatra {
namespace {

// One expected window: numero selects it, nombre is both its object name and the suffix of the
// test name, so it must hold just letters, digits or underscores.
struct caso {
  int numero;
  const char* nombre;
  const char* titulo;
  const char* frase;
};

// The sentences as the program has always shown them, men3 with its two
// blanks before "cuando".
const caso casos[] = {
    {1, "men1", "Intensidad Nominal", "Valor eficaz de la intensidad de corriente que circula por la línea."},
    {2, "men2", "Intensidad de Corto Circuito",
     "Valor nominal de la sobreintensidad de corriente capaz de cortar el dispositivo de protección del "
     "circuito (interruptor automático, fusible…). Tal sobreintensidad es producida por un defecto de "
     "aislamiento entre dos conductores activos del circuito."},
    {3, "men3", "Tiempo de disparo",
     "Tiempo necesario para la desconexión del circuito (por actuación de las protecciones)  cuando se "
     "produce un cortocircuito."},
    {4, "men4", "Caida de Tensión",
     "Diferencia de tensión eficaz entre el origen y el final de la línea. Puede ser expresado en tanto "
     "por ciento respecto al valor del origen de línea."},
};

class ventana : public ::testing::TestWithParam<caso> {};

TEST_P(ventana, muestra_su_titulo_su_frase_y_su_imagen) {
  const caso& c = GetParam();
  QWidget abridor;
  abridor.resize(600, 400);
  abridor.show();
  // The window deletes itself after closing, so it is held in a QPointer that can be seen to turn
  // null at the end.
  QPointer<ventana_glosario> v = abrir_glosario(c.numero, KOLMATRA_PROGRAM_DIR, &abridor);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->objectName(), QString::fromLatin1(c.nombre));
  EXPECT_EQ(v->windowTitle(), QString::fromUtf8(c.titulo));
  EXPECT_TRUE(v->isWindow());
  EXPECT_TRUE(v->isVisible());
  EXPECT_FALSE(v->windowIcon().isNull());

  QTextEdit* texto = v->texto();
  EXPECT_EQ(texto->toPlainText(), QString::fromUtf8(c.frase));
  EXPECT_TRUE(texto->isReadOnly());
  // With the bars off, text that did not fit would be cut with no hint to the user, which is why
  // the height is checked below.
  EXPECT_EQ(texto->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(texto->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Without scroll bars the whole sentence must fit in the box.
  EXPECT_LE(texto->document()->size().height(), texto->viewport()->height());
  // A maximum of 0 means there is nothing to scroll, a second view of the same fit.
  EXPECT_EQ(texto->verticalScrollBar()->maximum(), 0);

  ASSERT_FALSE(v->imagen()->pixmap().isNull());
  // The label must show the picture whole, so the pixmap may not exceed it on either side.
  EXPECT_LE(v->imagen()->pixmap().width(), v->imagen()->width());
  EXPECT_LE(v->imagen()->pixmap().height(), v->imagen()->height());

  // Independent window that goes when the user closes it.
  v->close();
  // Closing just posts the deletion; it has to be delivered by hand for v to become null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(v.isNull());
}

// Names each case after its window, so a failure reads men3 instead of an index.
INSTANTIATE_TEST_SUITE_P(glosario, ventana, ::testing::ValuesIn(casos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(glosario, sin_imagen_en_la_carpeta_la_ventana_se_abre_igual) {
  // The missing picture leaves an empty pixmap, while the window still opens with its title. The
  // null parent also shows that no opener is needed.
  QPointer<ventana_glosario> v = men2("/no/existe", nullptr);
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->imagen()->pixmap().isNull());
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Intensidad de Corto Circuito"));
  v->close();
}

}  // namespace
}  // namespace kolmatra
