/*
 * Drives the real Qt dialogs without a user. Each test first arms al_aparecer, then makes the
 * blocking call; while the dialog runs its own event loop, the timer finds it, checks it and
 * closes it. The call then returns, and the test checks its answer.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "platform/dialogos_qt.h"

namespace kolmatra {
namespace {

// Runs `mirar` on the modal dialog once it shows, while the call waits.
void al_aparecer(std::function<void(QWidget*)> mirar) {
  // Must be armed before the blocking call, because nothing after that call runs until the dialog
  // closes. The timer polls every 10 ms, as the dialog does not exist yet at this point.
  auto* temporizador = new QTimer;
  temporizador->setInterval(10);
  QObject::connect(temporizador, &QTimer::timeout, [temporizador, mirar] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      // Stopped first, so that events processed inside mirar cannot start it a second time.
      temporizador->stop();
      // Deletion is deferred because this lambda, with its copy of mirar, belongs to the timer's
      // connection and is still running.
      temporizador->deleteLater();
      mirar(modal);
    }
  });
  temporizador->start();
}

QStringList textos_botones(QWidget* w) {
  QStringList textos;
  for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (!b->text().isEmpty()) textos << b->text();
  // Sorted because the order of buttons in a box depends on the platform's layout.
  textos.sort();
  return textos;
}

TEST(dialogos_qt_test, pregunta_con_icono_de_pregunta_y_botones_si_no) {
  dialogos_qt d;
  // Shows that a dialog really appeared: a call returning false without one would otherwise pass.
  bool visto = false;
  al_aparecer([&](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->icon(), QMessageBox::Question);
    EXPECT_EQ(caja->text(), QStringLiteral("¿Continuar?"));
    EXPECT_EQ(textos_botones(caja), (QStringList{QStringLiteral("No"), QStringLiteral("Sí")}));
    visto = true;
    caja->button(QMessageBox::No)->click();
  });
  EXPECT_FALSE(d.pregunta_si_no("¿Continuar?"));
  EXPECT_TRUE(visto);

  al_aparecer([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
  EXPECT_TRUE(d.pregunta_si_no("¿Seguro?"));
}

TEST(dialogos_qt_test, aviso_con_boton_aceptar) {
  dialogos_qt d;
  bool visto = false;
  al_aparecer([&](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->text(), QStringLiteral("Fichero dañado"));
    EXPECT_EQ(textos_botones(caja), QStringList{QStringLiteral("Aceptar")});
    visto = true;
    caja->accept();
  });
  d.aviso("Fichero dañado");
  EXPECT_TRUE(visto);
}

TEST(dialogos_qt_test, filtro_con_patrones_que_qt_entiende) {
  // Qt separates patterns by spaces, so the commas have to go.
  EXPECT_EQ(dialogos_qt::filtro_qt({"Imagenes (*.jpg, *.gif, *.bmp)", {"jpg", "gif", "bmp"}}),
            QStringLiteral("Imagenes (*.jpg *.gif *.bmp)"));
  // A description without patterns gets them from the extension list.
  EXPECT_EQ(dialogos_qt::filtro_qt({"Cálculos", {"qtz"}}), QStringLiteral("Cálculos (*.qtz)"));
}

TEST(dialogos_qt_test, dialogo_de_abrir_con_su_titulo_carpeta_y_boton) {
  QTemporaryDir carpeta;
  dialogos_qt d;
  bool visto = false;
  al_aparecer([&](QWidget* w) {
    auto* dialogo = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Abrir Fichero:"));
    EXPECT_EQ(dialogo->directory().absolutePath(), QDir(carpeta.path()).absolutePath());
    EXPECT_EQ(dialogo->labelText(QFileDialog::Accept), QStringLiteral("Aceptar"));
    EXPECT_EQ(dialogo->labelText(QFileDialog::Reject), QStringLiteral("Cancelar"));
    EXPECT_EQ(dialogo->nameFilters(), QStringList{QStringLiteral("Imagenes (*.jpg *.gif *.bmp)")});
    EXPECT_TRUE(dialogo->testOption(QFileDialog::DontUseNativeDialog));
    visto = true;
    // Rejecting stands for the user's cancel, which must come back as an empty optional.
    dialogo->reject();
  });
  const auto r = d.abrir_fichero("Abrir Fichero:", carpeta.path().toStdString(),
                                 {"Imagenes (*.jpg, *.gif, *.bmp)", {"jpg", "gif", "bmp"}}, "Aceptar");
  EXPECT_FALSE(r.has_value());
  EXPECT_TRUE(visto);
}

TEST(dialogos_qt_test, dialogo_de_guardar_propone_nombre_y_anade_la_extension) {
  QTemporaryDir carpeta;
  dialogos_qt d;
  al_aparecer([&](QWidget* w) {
    auto* dialogo = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Guardar como"));
    // The program replaces files without asking; a confirmation here would also open a second
    // modal box that nobody answers.
    EXPECT_TRUE(dialogo->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialogo->defaultSuffix(), QStringLiteral("qtz"));
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog*>(dialogo)->accept();
  });
  const auto r =
      d.guardar_fichero("Guardar como", carpeta.path().toStdString(), "Calculo", {"Cálculos", {"qtz"}});
  ASSERT_TRUE(r.has_value());
  // The proposed name had no extension: "Calculo" comes back as "Calculo.qtz" through the default
  // suffix.
  EXPECT_EQ(QString::fromStdString(*r), QDir(carpeta.path()).filePath(QStringLiteral("Calculo.qtz")));
}

TEST(dialogos_qt_test, el_aviso_sale_sobre_la_pantalla_activa_y_si_no_sobre_el_propietario) {
  // Qt::Window makes pantalla a separate window although it has a parent. Declared second, it is
  // destroyed first, so principal never tries to delete an object on the stack.
  QWidget principal, pantalla(&principal, Qt::Window);
  principal.show();
  pantalla.show();
  dialogos_qt d(&principal);
  QWidget* padre = nullptr;
  auto mirar = [&padre](QWidget* caja) {
    // The parent is noted while the box is alive; after the call only the pointer to the parent is
    // compared.
    padre = caja->parentWidget();
    static_cast<QMessageBox*>(caja)->accept();
  };

  QApplication::setActiveWindow(&pantalla);
  al_aparecer(mirar);
  d.aviso("uno");
  EXPECT_EQ(padre, &pantalla);

  // With no active window, the owner given to the constructor is the fallback.
  QApplication::setActiveWindow(nullptr);
  al_aparecer(mirar);
  d.aviso("dos");
  EXPECT_EQ(padre, &principal);
}

}  // namespace
}  // namespace kolmatra
