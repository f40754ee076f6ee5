/*
 * Drives the dialog that edits the personal file, from the main window's action through real
 * clicks and key presses to the bytes left on disk. SetUp starts the program in the folder the
 * base fixture provides, and abrir() must run before logo(), titulo() or boton(), since all three
 * search inside pantalla. File choosers and warnings are scripted through guion: answers are
 * queued in ficheros before the click, and preguntas records what was asked. A test writes the
 * personal file, if it needs one, before it calls abrir(), so the boxes show what was on disk.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <string>

#include "app/fichero_personal.h"
#include "app/personificar.h"
#include "carpeta_programa.h"

namespace kolmatra::pruebas {
namespace {

class personificar_test : public carpeta_programa {
 protected:
  void SetUp() override {
    carpeta_programa::SetUp();
    arrancar();
  }

  // Gives null when the screen on top is not a personificar, so each test asserts on the result
  // before using the boxes. The action named "personal" must exist, as its pointer is used
  // unchecked.
  personificar* abrir() {
    ventana->findChild<QAction*>(QStringLiteral("personal"))->trigger();
    pantalla = qobject_cast<personificar*>(ctx.pantallas->actual());
    return pantalla;
  }
  QLineEdit* logo() { return pantalla->findChild<QLineEdit*>(QStringLiteral("logo")); }
  QLineEdit* titulo() { return pantalla->findChild<QLineEdit*>(QStringLiteral("titulo")); }
  QPushButton* boton(const char* nombre) {
    return pantalla->findChild<QPushButton*>(QString::fromLatin1(nombre));
  }
  std::filesystem::path personal() const { return ruta_personal(raiz); }

  // Turns null by itself if the dialog is destroyed, which lets a test ask "pantalla &&
  // pantalla->isVisible()" after a click whether closing hides the dialog or deletes it.
  QPointer<personificar> pantalla;
};

TEST_F(personificar_test, aspecto) {
  ASSERT_NE(abrir(), nullptr);
  EXPECT_EQ(pantalla->windowTitle(), QStringLiteral("Personalizar Diseño del Informe"));
  EXPECT_FALSE(pantalla->isModal());
  EXPECT_EQ(pantalla->parentWidget(), ventana.get());
  // The whole list is compared, so an extra label or a different order fails as well as a wrong
  // text.
  QStringList etiquetas;
  for (const QLabel* l : pantalla->findChildren<QLabel*>()) etiquetas << l->text();
  EXPECT_EQ(etiquetas, (QStringList{QStringLiteral("Logo"), QStringLiteral("Titulo")}));
  EXPECT_EQ(logo()->maxLength(), 100);
  EXPECT_EQ(titulo()->maxLength(), 75);
  EXPECT_EQ(boton("examinar")->text(), QStringLiteral("Examinar"));
  EXPECT_EQ(boton("aceptar")->text(), QStringLiteral("Aceptar"));
  EXPECT_TRUE(boton("aceptar")->isDefault());
  EXPECT_EQ(logo()->nextInFocusChain(), boton("examinar"));
}

TEST_F(personificar_test, aceptar_sin_cambios_devuelve_los_mismos_bytes) {
  // Byte 0x96 is an en dash in Windows-1252 but a control code in Latin-1, so reading the file as
  // Latin-1 would fail the title check. The text has no final line break, and saving must not add
  // one.
  const std::string bytes = "C:\\Kolmatra\\Im\xE1genes\\logo.jpg\r\nInstalaci\xF3n \x96 A\xF1o 2024";
  escribir_bytes(personal(), bytes);
  ASSERT_NE(abrir(), nullptr);
  EXPECT_EQ(logo()->text(), QStringLiteral("C:\\Kolmatra\\Imágenes\\logo.jpg"));
  EXPECT_EQ(titulo()->text(), QStringLiteral("Instalación – Año 2024"));
  QTest::mouseClick(boton("aceptar"), Qt::LeftButton);
  EXPECT_EQ(leer_bytes(personal()), bytes);
  EXPECT_FALSE(pantalla && pantalla->isVisible());
  EXPECT_TRUE(ctx.pantallas->abiertas().empty());
}

TEST_F(personificar_test, sin_fichero_cajas_vacias_y_aceptar_lo_crea) {
  // Not even the folder exists at this point, so accepting has to create both it and the file.
  ASSERT_FALSE(std::filesystem::exists(raiz / "archivos"));
  ASSERT_NE(abrir(), nullptr);
  EXPECT_TRUE(logo()->text().isEmpty());
  EXPECT_TRUE(titulo()->text().isEmpty());
  titulo()->setText(QStringLiteral("  Proyecto Ñandú "));
  QTest::keyClick(titulo(), Qt::Key_Return);  // Enter presses "Aceptar"
  // The empty logo still takes its line, so the file starts with CR LF, and the blanks around the
  // title are gone. The literal is split after \xD1 because the "a" that follows is a hex digit
  // and would be read as part of the escape.
  EXPECT_EQ(leer_bytes(personal()),
            "\r\nProyecto \xD1"
            "and\xFA");
}

TEST_F(personificar_test, fichero_sin_cr_todo_va_al_titulo) {
  escribir_bytes(personal(), "S\xF3lo un t\xEDtulo");
  ASSERT_NE(abrir(), nullptr);
  EXPECT_TRUE(logo()->text().isEmpty());
  EXPECT_EQ(titulo()->text(), QStringLiteral("Sólo un título"));
}

TEST_F(personificar_test, examinar_pone_la_ruta_elegida_y_cancelar_la_conserva) {
  escribir_bytes(personal(), "viejo.jpg\r\nT");
  ASSERT_NE(abrir(), nullptr);
  // An empty answer plays the user cancelling the chooser.
  guion.ficheros.push_back(std::nullopt);
  QTest::mouseClick(boton("examinar"), Qt::LeftButton);
  EXPECT_EQ(logo()->text(), QStringLiteral("viejo.jpg"));
  ASSERT_EQ(guion.preguntas.size(), 1u);
  const auto& p = guion.preguntas[0];
  EXPECT_EQ(p.titulo, "Abrir Fichero:");
  EXPECT_EQ(p.boton, "Aceptar");
  EXPECT_EQ(p.filtro.descripcion, "Imagenes (*.jpg, *.gif, *.bmp)");
  EXPECT_EQ(p.filtro.extensiones, (std::vector<std::string>{"jpg", "gif", "bmp"}));

  const std::filesystem::path nuevo = raiz / "logos" / "nuevo.gif";
  guion.ficheros.push_back(texto_utf8(nuevo));
  QTest::mouseClick(boton("examinar"), Qt::LeftButton);
  EXPECT_EQ(logo()->text(), QDir::toNativeSeparators(qstring_ruta(nuevo)));
  // Choosing a picture writes nothing yet.
  EXPECT_EQ(leer_bytes(personal()), "viejo.jpg\r\nT");
}

TEST_F(personificar_test, cerrar_de_otro_modo_no_escribe) {
  // Both ways of closing, Escape and close(), run against the same file without restoring it, so
  // the one comparison at the end catches a write by either.
  escribir_bytes(personal(), "a.jpg\r\nT");
  ASSERT_NE(abrir(), nullptr);
  titulo()->setText(QStringLiteral("Cambiado"));
  QTest::keyClick(pantalla, Qt::Key_Escape);
  EXPECT_TRUE(ctx.pantallas->abiertas().empty());

  ASSERT_NE(abrir(), nullptr);
  titulo()->setText(QStringLiteral("Cambiado"));
  pantalla->close();
  EXPECT_EQ(leer_bytes(personal()), "a.jpg\r\nT");
}

TEST_F(personificar_test, fallo_al_escribir_avisa_y_sigue_abierta) {
  // A plain file takes the folder's name, so the folder cannot be created and saving has to fail.
  escribir_bytes(raiz / "archivos", "no es una carpeta");
  ASSERT_NE(abrir(), nullptr);
  titulo()->setText(QStringLiteral("Nuevo"));
  QTest::mouseClick(boton("aceptar"), Qt::LeftButton);
  ASSERT_EQ(guion.preguntas.size(), 1u);
  EXPECT_EQ(guion.preguntas[0].clase, dialogos_guion::tipo::aviso);
  // The dialog stays open with the typed title, so nothing the user entered is lost.
  EXPECT_TRUE(pantalla && pantalla->isVisible());
  EXPECT_EQ(titulo()->text(), QStringLiteral("Nuevo"));
}

// A folder where personal.txt should be: empty boxes, and "Aceptar" says it
// could not save.
TEST_F(personificar_test, una_carpeta_en_lugar_de_personal_txt) {
  std::filesystem::create_directories(personal());
  ASSERT_NE(abrir(), nullptr);
  EXPECT_TRUE(logo()->text().isEmpty());
  EXPECT_TRUE(titulo()->text().isEmpty());
  titulo()->setText(QStringLiteral("Nuevo"));
  QTest::mouseClick(boton("aceptar"), Qt::LeftButton);
  ASSERT_EQ(guion.preguntas.size(), 1u);
  EXPECT_EQ(guion.preguntas[0].clase, dialogos_guion::tipo::aviso);
  EXPECT_TRUE(pantalla && pantalla->isVisible());
  EXPECT_TRUE(std::filesystem::is_directory(personal()));
  // Only the folder itself remains in "archivos"; a temporary file left by the failed save would
  // make the count 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(raiz / "archivos"),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace kolmatra::pruebas
