/*
 * Edits the logo path and title of the printed report. The constructor fills both boxes from the
 * personal file, examinar can replace the logo path through a file dialog, and aceptar writes both
 * texts back. Nothing reaches the file before aceptar, so a path picked in examinar is lost if the
 * window is closed another way.
 */
#include "app/personificar.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "app/contexto.h"
#include "app/fichero_personal.h"
#include "app/icono.h"
#include "app/rutas.h"
#include "calculation/error_usuario.h"
#include "platform/dialogos.h"

namespace kolmatra {

personificar::personificar(contexto& ctx, QWidget* propietario) : QDialog(propietario), ctx_(ctx) {
  setObjectName(QStringLiteral("personificar"));
  setWindowTitle(QStringLiteral("Personalizar Diseño del Informe"));
  setWindowIcon(icono_programa(ctx_.estado.directorio_p));
  setModal(false);

  auto* et_logo = new QLabel(QStringLiteral("Logo"), this);
  auto* et_titulo = new QLabel(QStringLiteral("Titulo"), this);
  logo_ = new QLineEdit(this);
  logo_->setObjectName(QStringLiteral("logo"));
  // QLineEdit applies this limit to setText as well as to typing, so a longer text would be cut
  // without notice; examinar checks the length for that reason.
  logo_->setMaxLength(100);
  titulo_ = new QLineEdit(this);
  titulo_->setObjectName(QStringLiteral("titulo"));
  titulo_->setMaxLength(75);
  et_logo->setBuddy(logo_);
  et_titulo->setBuddy(titulo_);
  examinar_ = new QPushButton(QStringLiteral("Examinar"), this);
  examinar_->setObjectName(QStringLiteral("examinar"));
  examinar_->setAutoDefault(false);
  aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
  aceptar_->setObjectName(QStringLiteral("aceptar"));
  // With auto-default off on the other button, Enter in either box triggers this one.
  aceptar_->setDefault(true);

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(et_logo, 0, 0);
  rejilla->addWidget(logo_, 0, 1);
  rejilla->addWidget(examinar_, 0, 2);
  rejilla->addWidget(et_titulo, 1, 0);
  rejilla->addWidget(titulo_, 1, 1, 1, 2);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(aceptar_);
  rejilla->addLayout(botones, 2, 0, 1, 3);
  rejilla->setColumnStretch(1, 1);
  setMinimumWidth(560);

  // The title box was created before the browse button, so the default order would visit it first;
  // this puts the button right after the logo box it fills.
  setTabOrder(logo_, examinar_);
  setTabOrder(examinar_, titulo_);
  setTabOrder(titulo_, aceptar_);

  const datos_personal datos = leer_fichero_personal(ruta_personal(ctx_.estado.directorio_p));
  logo_->setText(QString::fromStdString(datos.logo));
  titulo_->setText(QString::fromStdString(datos.titulo));

  connect(examinar_, &QPushButton::clicked, this, &personificar::examinar);
  connect(aceptar_, &QPushButton::clicked, this, &personificar::aceptar);
}

void personificar::examinar() {
  if (!ctx_.dialogo) return;
  const auto elegido =
      ctx_.dialogo->abrir_fichero("Abrir Fichero:", texto_utf8(ctx_.estado.directorio_p),
                                  {"Imagenes (*.jpg, *.gif, *.bmp)", {"jpg", "gif", "bmp"}}, "Aceptar");
  // No file chosen: the box keeps its present path.
  if (!elegido) return;
  // Stored as an absolute path, so it does not depend on the current folder, and with the
  // platform's own separators.
  const QString ruta =
      QDir::toNativeSeparators(QFileInfo(QString::fromStdString(*elegido)).absoluteFilePath());
  // Both sides count UTF-16 units. With the limit of 100, a path of 100 is accepted and one of 101
  // is refused, leaving the old text in place.
  if (ruta.size() > logo_->maxLength()) {
    // The box would cut the path and the report would then find no logo.
    ctx_.dialogo->aviso("La ruta del logo elegido tiene más de " + std::to_string(logo_->maxLength()) +
                        " caracteres y no cabe en el cuadro Logo. Copie la imagen a una carpeta de "
                        "ruta más corta y elíjala de nuevo.");
    return;
  }
  logo_->setText(ruta);
}

void personificar::aceptar() {
  // The window closes only after the write has succeeded. On an error the message is shown and the
  // window stays open with both texts, so the user can try again.
  try {
    escribir_fichero_personal(ruta_personal(ctx_.estado.directorio_p),
                              {logo_->text().toStdString(), titulo_->text().toStdString()});
  } catch (const error_usuario& e) {
    if (ctx_.dialogo) ctx_.dialogo->aviso(e.what());
    return;
  }
  accept();
}

}  // namespace kolmatra
