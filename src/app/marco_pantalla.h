#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace kolmatra {

struct contexto;

// The frame every calculation screen shares: a modeless dialog (so Enter
// presses its default button) with the program's icon, a fixed size and a
// place at the centre of the screen. Escape does nothing: a calculation is
// left only through the screen's own buttons.
class marco_pantalla : public QDialog {
  Q_OBJECT

 public:
  marco_pantalla(contexto& ctx, QWidget* propietario, const char* nombre, const QString& titulo);

 protected:
  // Fixes the size the layout asks for and centres the screen; call it at
  // the end of the constructor.
  void terminar();
  void keyPressEvent(QKeyEvent* evento) override;

  // A push button of the screen, named and captioned.
  QPushButton* boton(const char* nombre, const QString& texto);
  // The buttons in one row at the right, in the order given.
  static QHBoxLayout* fila_botones(std::initializer_list<QWidget*> botones);
  // Tab order through the widgets in the order given.
  void orden_tab(std::initializer_list<QWidget*> orden);
  // A picture box of a fixed size showing the file stretched to fill it;
  // empty when the file is missing or unreadable.
  QLabel* imagen(const char* nombre, QSize tam);
  // The maker's logo at its own size (empty when missing).
  QLabel* logo();

  // "Cancelar (X)": closes every open screen.
  void cancelar_todas();
  // "<< Atrás": through the screen manager, which in loaded-calculation mode
  // first opens `anterior` anew.
  void volver(std::string_view anterior);

  contexto& ctx_;
};

// Shows the picture file in `caja`, stretched to fill it; an empty box when
// the file is missing or unreadable.
void mostrar_imagen(QLabel* caja, const std::filesystem::path& fichero);

}  // namespace kolmatra
