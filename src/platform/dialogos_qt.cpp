/*
 * Puts the program's questions on screen as modal Qt boxes and turns the outcome into plain
 * values: a bool, a path, or nullopt on cancel. Strings come in and go out as UTF-8 and are
 * QString only in between. Each dialog takes its parent from padre(). Both file dialogs follow the
 * same path: set the modes, run preparar, set the accept caption, then let elegido run the dialog
 * and read the result.
 */
#include "platform/dialogos_qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace kolmatra {

namespace {

QString texto(const std::string& utf8) { return QString::fromStdString(utf8); }

QString titulo_o_programa(const std::string& titulo) {
  return titulo.empty() ? QStringLiteral("Kolmatra") : texto(titulo);
}

// After the accept mode, which rebuilds the buttons.
void preparar(QFileDialog& dialogo) {
  // Only emptiness is tested, so even the value "0" switches the native dialogs off.
  if (!qEnvironmentVariableIsEmpty("KOLMATRA_DIALOGOS_NO_NATIVOS"))
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
  dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
  dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
  dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
}

// Blocks until the dialog closes. Cancelling and an empty selection both give nullopt, so callers
// have one case to handle.
std::optional<std::string> elegido(QFileDialog& dialogo) {
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList ficheros = dialogo.selectedFiles();
  if (ficheros.isEmpty()) return std::nullopt;
  return ficheros.front().toStdString();
}

}  // namespace

QWidget* dialogos_qt::padre() const {
  // Over the screen the user is working on, so that closing the box gives
  // that screen back its place on top; the main window otherwise.
  if (QWidget* activa = QApplication::activeWindow()) return activa;
  // The QPointer turns null when its window is destroyed, so the dialog then opens without a
  // parent instead of using a dead pointer.
  return propietario_;
}

void dialogos_qt::aviso(const std::string& mensaje, const std::string& titulo) {
  QMessageBox caja(QMessageBox::NoIcon, titulo_o_programa(titulo), texto(mensaje), QMessageBox::Ok, padre());
  caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
  caja.exec();
}

bool dialogos_qt::pregunta_si_no(const std::string& mensaje, const std::string& titulo) {
  QMessageBox caja(QMessageBox::Question, titulo_o_programa(titulo), texto(mensaje),
                   QMessageBox::Yes | QMessageBox::No, padre());
  caja.button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
  caja.button(QMessageBox::No)->setText(QStringLiteral("No"));
  caja.setDefaultButton(QMessageBox::Yes);
  // Escape or closing the box counts as No, so only an explicit Yes returns true.
  caja.setEscapeButton(QMessageBox::No);
  caja.exec();
  return caja.clickedButton() == caja.button(QMessageBox::Yes);
}

// The patterns come from extensiones, not from the text in brackets. "Imagenes (*.jpg, *.gif)"
// with jpg and gif is cut to "Imagenes" and becomes "Imagenes (*.jpg *.gif)".
QString dialogos_qt::filtro_qt(const filtro_fichero& filtro) {
  QString nombre = texto(filtro.descripcion);
  const qsizetype parentesis = nombre.indexOf(QLatin1Char('('));
  if (parentesis >= 0) nombre.truncate(parentesis);
  nombre = nombre.trimmed();
  QStringList patrones;
  for (const std::string& extension : filtro.extensiones) patrones << QStringLiteral("*.") + texto(extension);
  // With no extensions the filter lets every file through, as in "Imagenes (*)".
  if (patrones.isEmpty()) patrones << QStringLiteral("*");
  return nombre + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<std::string> dialogos_qt::abrir_fichero(const std::string& titulo, const std::string& carpeta,
                                                      const filtro_fichero& filtro,
                                                      const std::string& boton_aceptar) {
  QFileDialog dialogo(padre(), texto(titulo), texto(carpeta), filtro_qt(filtro));
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::ExistingFile);
  preparar(dialogo);
  dialogo.setLabelText(QFileDialog::Accept, texto(boton_aceptar));
  return elegido(dialogo);
}

std::optional<std::string> dialogos_qt::guardar_fichero(const std::string& titulo, const std::string& carpeta,
                                                        const std::string& nombre_propuesto,
                                                        const filtro_fichero& filtro) {
  QFileDialog dialogo(padre(), texto(titulo), texto(carpeta), filtro_qt(filtro));
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  // Accepts a name that does not exist yet, which ExistingFile would refuse.
  dialogo.setFileMode(QFileDialog::AnyFile);
  preparar(dialogo);
  // Saving over an existing file replaces it without a question.
  dialogo.setOption(QFileDialog::DontConfirmOverwrite);
  dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("Guardar"));
  // The first extension is the one added to a bare name: with jpg and gif, "plano" is returned as
  // "plano.jpg".
  if (!filtro.extensiones.empty()) dialogo.setDefaultSuffix(texto(filtro.extensiones.front()));
  dialogo.selectFile(texto(nombre_propuesto));
  return elegido(dialogo);
}

}  // namespace kolmatra
