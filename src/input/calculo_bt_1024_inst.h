#pragma once

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/marco_pantalla.h"
#include "input/datos_carga.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kolmatra {

// "Cálculo Sección III Baja Tensión": the load, its coefficients, and the
// data of the short-circuit and voltage-drop criteria. The rules live in
// datos_carga.h; this screen maps its controls to and from them.
class calculo_bt_1024_inst final : public marco_pantalla {
  Q_OBJECT

 public:
  calculo_bt_1024_inst(contexto& ctx, QWidget* propietario);

  // The kind of the installation row, looked up when the screen opened.
  const std::string& tipo_instalacion() const { return tipo_instalacion_; }

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void construir();
  void restaurar();

  modo_carga modo() const;
  void elegir_modo(modo_carga m);
  void confirmar_caja_carga(QLineEdit* caja);
  void confirmar_coseno_caja();
  void confirmar_rendimiento_caja();
  void mostrar(const efecto_carga& e);
  void poner_receptor(double co_rec);
  void poner_instalacion(double co_ins);
  void elegir_corto(bool si);
  void elegir_caida(bool si);
  void elegir_reactancia(bool marcada);
  void elegir_lista_reactancia();
  void confirmar_porcentaje_caja();
  void confirmar_voltios_caja();
  void confirmar_pendiente();
  void seguir();

  // Connects a box's confirm, run once at a time.
  void al_confirmar(QLineEdit* caja, std::function<void()> confirmar);
  // A box set by the program; its text is what a refused value falls back to.
  void poner(QLineEdit* caja, const QString& texto);
  // A refusal: the message, and the box back to its last accepted text.
  void rechazar(QLineEdit* caja, const std::string& aviso);
  // A confirm showed a message: the Enter that led to it goes no further.
  void marcar_aviso();
  // Comma replaced; the text to confirm, or nullopt when blank.
  std::optional<std::string> texto_confirmado(QLineEdit* caja);
  calculo_bt* registro();

  QButtonGroup* grupo_modo_ = nullptr;
  QRadioButton* opt_intensidad_ = nullptr;
  QRadioButton* opt_aparente_ = nullptr;
  QRadioButton* opt_activa_ = nullptr;
  QRadioButton* opt_mecanica_ = nullptr;
  QLineEdit* intensidad_ = nullptr;
  QLineEdit* aparente_ = nullptr;
  QLineEdit* activa_ = nullptr;
  QLineEdit* mecanica_ = nullptr;
  QLabel* unidad_aparente_ = nullptr;
  QLineEdit* coseno_ = nullptr;
  QLineEdit* rendimiento_ = nullptr;
  QComboBox* co_rec_ = nullptr;
  QComboBox* co_ins_ = nullptr;
  QLineEdit* co_aux_ = nullptr;
  QRadioButton* corto_si_ = nullptr;
  QRadioButton* corto_no_ = nullptr;
  QLineEdit* int_corto_ = nullptr;
  QComboBox* tiempo_dis_ = nullptr;
  QRadioButton* caida_si_ = nullptr;
  QRadioButton* caida_no_ = nullptr;
  QLineEdit* tpc_caida_ = nullptr;
  QLineEdit* caida_tension_ = nullptr;
  QLineEdit* longitud_ = nullptr;
  QCheckBox* considerar_reactancia_ = nullptr;
  QComboBox* lista_reactancia_ = nullptr;
  QLineEdit* reactancia_ = nullptr;
  QPushButton* caidas_rbt_ = nullptr;

  std::map<QLineEdit*, QString> aceptado_;
  // The last confirm told the user something: the Enter that confirmed it
  // does not go on with "Continuar >>".
  bool aviso_al_confirmar_ = false;
  bool confirmando_ = false;
  bool continua_ = false;
  std::string tipo_instalacion_;
};

}  // namespace kolmatra
