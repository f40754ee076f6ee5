#pragma once

#include <QWidget>

#include <array>
#include <filesystem>

class QLabel;
class QTextEdit;

namespace kolmatra {

// One glossary entry: window name, title, sentence and picture of imagenes/bt.
struct entrada_glosario {
  const char* nombre;
  const char* titulo;
  const char* frase;
  const char* imagen;
};

// men1 to men4, in that order.
const std::array<entrada_glosario, 4>& entradas_glosario();

// A glossary window: the sentence in a read-only box without scroll bars
// beside its picture. It is a window of its own, centred over the screen
// that opened it, and stays open until the user closes it.
class ventana_glosario final : public QWidget {
 public:
  // Owned by `propietario`; centred over `abridor`'s window.
  ventana_glosario(const entrada_glosario& entrada, const std::filesystem::path& carpeta_programa,
                   QWidget* abridor = nullptr, QWidget* propietario = nullptr);

  QTextEdit* texto() const { return texto_; }
  QLabel* imagen() const { return imagen_; }

 private:
  QTextEdit* texto_;
  QLabel* imagen_;
};

// Open and show glossary window `numero` (1 to 4); it deletes itself when
// closed. Without a `propietario` the window is `abridor`'s own.
ventana_glosario* abrir_glosario(int numero, const std::filesystem::path& carpeta_programa, QWidget* abridor,
                                 QWidget* propietario = nullptr);

struct contexto;

// A glossary window opened from a screen: owned by the main window, so it
// stays open when that screen closes; opened from a modal dialog, it is the
// dialog's own, so that it takes input, and closes with it.
ventana_glosario* mostrar_glosario(contexto& ctx, int numero, QWidget* abridor);

inline ventana_glosario* men1(const std::filesystem::path& carpeta, QWidget* abridor) {
  return abrir_glosario(1, carpeta, abridor);
}
inline ventana_glosario* men2(const std::filesystem::path& carpeta, QWidget* abridor) {
  return abrir_glosario(2, carpeta, abridor);
}
inline ventana_glosario* men3(const std::filesystem::path& carpeta, QWidget* abridor) {
  return abrir_glosario(3, carpeta, abridor);
}
inline ventana_glosario* men4(const std::filesystem::path& carpeta, QWidget* abridor) {
  return abrir_glosario(4, carpeta, abridor);
}

}  // namespace kolmatra
