#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

namespace kolmatra {

// The main window's background: the picture at its own size, centred, when
// the window is maximised; as the window changes size the picture grows or
// shrinks with it in proportion, keeping its aspect ratio. A copy scaled to
// cover the area from the top-left corner lies beneath it. No picture, no
// drawing.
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
  void resizeEvent(QResizeEvent* evento) override;

private:
  QSize referencia() const;

  QPixmap imagen_;
  QSize referencia_;  // the area's size when the window was first maximised
};

}  // namespace kolmatra
