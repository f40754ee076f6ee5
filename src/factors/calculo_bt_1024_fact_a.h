#pragma once

#include <array>

#include "app/marco_pantalla.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kolmatra {

class calculo_bt;
class rejilla_factores;

// The in-air factor screen: ambient temperature, sun, and either the
// grouping in air or, for tray installations, the tray dialog's data. It
// stores the factors and their codes and opens the in-air results screen.
class calculo_bt_1024_fact_a final : public marco_pantalla {
  Q_OBJECT

 public:
  explicit calculo_bt_1024_fact_a(contexto& ctx, QWidget* propietario = nullptr);

  rejilla_factores* rejilla() const { return rejilla_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void colocar_un_mismo(const QLabel& fila1);
  void abrir_desde_registro();
  void preparar_rejilla(calculo_bt& r);
  void activar_fila(int fila, bool agrupacion_fija);
  void elegir_cuenta(int circu_ad, bool aisladores);
  // Tray summary from the record; aligned: numbers right-aligned in fixed widths.
  void resumen_bandejas(const calculo_bt& r, bool alineado);
  void habilitar_bandejas();
  void temperatura_confirmada();
  void sol_elegido();
  // False when the dialog closed this screen.
  bool pulsar_bandejas();
  void continuar();
  calculo_bt* registro() const;

  QComboBox* temperatura_ = nullptr;
  QLineEdit* fact_temp_ = nullptr;
  QRadioButton* sol_si_ = nullptr;
  QRadioButton* sol_no_ = nullptr;
  QLineEdit* fact_sol_ = nullptr;
  rejilla_factores* rejilla_ = nullptr;
  QLabel* un_mismo_ = nullptr;
  QPushButton* bandejas_ = nullptr;
  // The seven summary rows: heading and value.
  std::array<QLabel*, 7> titulos_resumen_{};
  std::array<QLabel*, 7> valores_resumen_{};
};

}  // namespace kolmatra
