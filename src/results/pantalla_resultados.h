#pragma once

#include <map>
#include <string>

#include "app/marco_pantalla.h"
#include "results/textos_resultados.h"
#include "sizing/estado_motor.h"

class QLabel;
class QPushButton;

namespace kolmatra {

struct contexto;

// calculo_bt_1024_final_e (buried) and calculo_bt_1024_final_a (in air):
// what the calculation holds, "Calcular", the report and the saving. Every
// text comes from textos_resultados; the screen only places it. Enter
// presses "Calcular" while it can run, then "Informe".
class pantalla_resultados final : public marco_pantalla {
  Q_OBJECT

 public:
  pantalla_resultados(contexto& ctx, QWidget* propietario, variante_motor variante);

  variante_motor variante() const { return variante_; }
  // The texts the screen shows now.
  const textos_pantalla& textos() const { return textos_; }

  void calcular();
  // "Informe": the filled layout in a print preview.
  void informe();

 private:
  void construir();
  void mostrar();
  void atras();

  const variante_motor variante_;
  estado_resultados estado_;
  estado_motor motor_;
  descripciones_instalacion descripciones_;
  // The record as the screen opened: the data lines keep showing it after
  // "Calcular", which rewrites the grouping and tray factors for the group
  // it sized; only the result box shows the run.
  calculo_bt al_abrir_;
  textos_pantalla textos_;

  std::map<std::string, QLabel*, std::less<>> etiquetas_;
  QLabel* letra_ = nullptr;
  QWidget* unidad_reactancia_ = nullptr;
  QLabel* nota_agrupacion_ = nullptr;
  QWidget* cap_int_max_ = nullptr;
  QWidget* cap_fact_agrupa_ = nullptr;
  QLabel* rbt_ = nullptr;
  QWidget* circuitos_vivienda_ = nullptr;
  QPushButton* calcular_ = nullptr;
  QPushButton* informe_ = nullptr;
  QPushButton* salvar_ = nullptr;
  QPushButton* atras_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QPushButton* formulario_ = nullptr;
};

}  // namespace kolmatra
