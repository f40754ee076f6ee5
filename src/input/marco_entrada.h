#pragma once

#include <QWidget>

#include <initializer_list>
#include <string>

class QKeyEvent;
class QLabel;
class QPushButton;
class QShowEvent;

namespace kolmatra {

struct contexto;

// What the input screens share: caption and icon, the maker's logo, the
// button row "<< Atrás", "Cancelar (X)", "Continuar >>" with "Continuar >>"
// as the button Enter presses, and centring on the screen when shown.
class marco_entrada : public QWidget {
  Q_OBJECT

public:
  marco_entrada(contexto& ctx, QWidget* propietario, const char* nombre, const QString& titulo);

  QPushButton* atras() const { return atras_; }
  QPushButton* cancelar() const { return cancelar_; }
  QPushButton* continuar() const { return continuar_; }

protected:
  // The logo of the program folder; empty when the picture is missing.
  QLabel* logo();
  // The button row, to be put at the foot of the screen's layout.
  QWidget* fila_botones();
  // Tab order in the order given, which follows the form.
  void orden_tabulacion(std::initializer_list<QWidget*> controles);

  void keyPressEvent(QKeyEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

  contexto& ctx_;

private:
  QPushButton* atras_;
  QPushButton* cancelar_;
  QPushButton* continuar_;
  bool centrada_ = false;
};

// A picture of the program folder, or nothing when it is missing.
QPixmap imagen_programa(const contexto& ctx, const std::string& relativa);

}  // namespace kolmatra
