#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

namespace kolmatra {

// The main window's background: the picture at its own size, centred, when
// the window is maximised; as the window changes size the picture grows or
// shrinks with it in proportion, keeping its aspect ratio. Around it the
// area takes the colour of the picture's top-left corner (the picture has
// plain edges). No picture, no drawing.
class fondo_principal final : public QWidget {
  Q_OBJECT

 public:
  explicit fondo_principal(QWidget* padre = nullptr);

  void fijar_imagen(const QPixmap& imagen);
  const QPixmap& imagen() const { return imagen_; }

  // Where the centred picture is drawn for an area of the given size, when
  // the picture was at its own size in an area of `referencia`.
  static QRect rectangulo_centrado(QSize imagen, QSize area, QSize referencia);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QSize referencia() const;

  QPixmap imagen_;
};

}  // namespace kolmatra
