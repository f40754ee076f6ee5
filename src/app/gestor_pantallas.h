#pragma once

#include <QDialog>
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
inline constexpr std::string_view paso_ii_iii = "instalacion3_bt_1024";
inline constexpr std::string_view paso_iv = "selec_cable_bt_1024";
inline constexpr std::string_view tipo_corriente = "tipo_de_corriente_bt_1024";
inline constexpr std::string_view carga = "calculo_bt_1024_inst";
inline constexpr std::string_view factores_e = "calculo_bt_1024_fact_e";
inline constexpr std::string_view factores_a = "calculo_bt_1024_fact_a";
inline constexpr std::string_view resultados_e = "calculo_bt_1024_final_e";
inline constexpr std::string_view resultados_a = "calculo_bt_1024_final_a";
inline constexpr std::string_view bandejas_multipolares = "fact_bandejas_e";
inline constexpr std::string_view bandejas_unipolares = "fact_bandejas_f";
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

  // Opens a modal dialog over `abridor` and waits until it closes. Screens
  // closed meanwhile (a "Cancelar (X)" in the dialog closes them all) are
  // deleted only after the wait, so the opener's code can go on safely; the
  // answer is false when `abridor` was closed meanwhile, and the opener then
  // must end its action at once. The dialog is deleted afterwards.
  bool abrir_modal(QDialog* dialogo, QWidget* abridor);
  // The same for a registered dialog; false also when none has that name.
  bool abrir_modal(std::string_view nombre, QWidget* abridor);
  // Whether a modal dialog is waiting.
  bool modal_abierto() const { return modales_ > 0; }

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
  QWidget* fabricar(std::string_view nombre, bool& cierra_tablas);
  void seguir(QWidget* ventana, bool cierra_tablas);
  bool abierta_aun(const QWidget* ventana) const;

  contexto& ctx_;
  QPointer<QWidget> propietario_;
  std::map<std::string, registro, std::less<>> registro_;
  std::vector<abierta> abiertas_;
  // While a modal dialog waits, screens are not deleted on closing; these
  // are deleted once the outermost wait ends.
  int modales_ = 0;
  std::vector<QPointer<QWidget>> por_borrar_;
};

}  // namespace kolmatra
