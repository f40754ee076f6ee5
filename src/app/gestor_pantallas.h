#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kolmatra {

struct contexto;

// Names under which the screens register their makers.
namespace pantalla {
inline constexpr std::string_view paso_i = "instalacion12_bt_1024";
inline constexpr std::string_view resultados_e = "calculo_bt_1024_final_e";
inline constexpr std::string_view resultados_a = "calculo_bt_1024_final_a";
}  // namespace pantalla

// Keeps the open screens: modeless top-level windows owned by the main
// window, the newest on top. A screen counts as closed when the program
// hides it (close(), or accept/reject of a dialog); a screen must not hide
// itself for any other reason. Closed screens are deleted.
class gestor_pantallas final : public QObject {
  Q_OBJECT

public:
  // Makes a screen owned by `propietario`, not yet shown.
  using fabrica = std::function<QWidget*(contexto& ctx, QWidget* propietario)>;

  gestor_pantallas(contexto& ctx, QWidget* propietario);
  ~gestor_pantallas() override;
  gestor_pantallas(const gestor_pantallas&) = delete;
  gestor_pantallas& operator=(const gestor_pantallas&) = delete;

  // A screen whose closing closes every table (step I) is registered with
  // `cierra_tablas`.
  void registrar(std::string_view nombre, fabrica f, bool cierra_tablas = false);
  bool registrada(std::string_view nombre) const;

  // Makes the named screen and opens it over the current one; nullptr when
  // no screen of that name is registered.
  QWidget* abrir(std::string_view nombre);
  // Opens a screen made by the caller over the current one.
  QWidget* abrir(QWidget* nueva, bool cierra_tablas = false);

  // Closes every open screen, newest first, without a question.
  void cerrar_todas();

  // "<< Atrás": in loaded-calculation mode first opens the previous screen
  // anew (it restores itself from the record); in both modes then closes
  // `actual`, which uncovers the screen beneath in a new calculation.
  void atras(QWidget* actual, std::string_view anterior);

  // The open screens, oldest first; the last one is the current screen.
  std::vector<QWidget*> abiertas() const;
  QWidget* actual() const;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  struct abierta {
    QPointer<QWidget> ventana;
    bool cierra_tablas = false;
  };
  struct registro {
    fabrica f;
    bool cierra_tablas = false;
  };

  void cerrada(QObject* objeto);

  contexto& ctx_;
  QPointer<QWidget> propietario_;
  std::map<std::string, registro, std::less<>> registro_;
  std::vector<abierta> abiertas_;
};

}  // namespace kolmatra
