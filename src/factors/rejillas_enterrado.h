#pragma once

#include <QObject>

#include <vector>

#include "database/bd_dis_cable.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace kolmatra {

struct contexto;
class rejilla_factores;

// What "Continuar >>" reads from the grid in use.
struct codigos_agrupacion {
  int circu_ad = 0;
  int distancia = 1;
  tabla_agrupacion_ent tabla = tabla_agrupacion_ent::fact_agrup_ent_bt;
};

// The grouping grids of a buried installation: the two tabs of directly
// buried cables (general; ITC-BT 07/09), the two tube tables (one complete
// circuit per duct; one single-core cable per duct), and the two "Cables
// bajo tubo" choices, the duct mode and the duct coefficient. The duct
// choices write their record fields at once; the grids only on
// "Continuar >>", through codigos().
class rejillas_enterrado final : public QObject {
 public:
  // Widgets are made as children of `padre`; the screen places pestanas()
  // and tubos().
  rejillas_enterrado(contexto& ctx, QWidget* padre);

  QTabWidget* pestanas() const { return pestanas_; }
  QWidget* tubos() const { return tubos_; }

  rejilla_factores* general() const { return general_; }
  rejilla_factores* itc_07_09() const { return itc_; }
  rejilla_factores* t1() const { return t1_; }
  rejilla_factores* t2() const { return t2_; }

  // true: the tab grid of the installation type, restored from the record;
  // false: the duct-mode choice, with its tube table.
  void activar_tabla_general(bool general);
  // The duct-coefficient choice of ITC-BT 07/09 in ducts.
  void activar_coef_bajotub();
  void visible_tabla2(bool si);  // tube table t1
  void visible_tabla3(bool si);  // tube table t2
  void desactivar_etiquetas();
  void desactivar_etiquetas_t1();
  void desactivar_etiquetas_t2();

  // The controls a user tabs through, in the form's order, with the
  // screen's `tras_pestanas` after the tabs.
  std::vector<QWidget*> orden_tab(QWidget* tras_pestanas) const;

  // The grid the duct mode names, else the tab of the installation type.
  codigos_agrupacion codigos() const;

  // Whether either duct choice was activated: only then do the record's
  // duct fields describe this installation.
  bool con_tubo() const { return con_tubo_; }

 private:
  QWidget* pestana(rejilla_factores* r);
  QFrame* marco_tubo(rejilla_factores* r);
  QButtonGroup* eleccion_tubo(QLabel*& titulo, QRadioButton*& circuito, QRadioButton*& unipolar,
                              const char* nombre);
  void restaurar_general();
  void restaurar_itc();
  void restaurar_tubo(rejilla_factores* r, bool siempre);
  void preparar_eleccion(QButtonGroup* grupo, QLabel* titulo, QRadioButton* unipolar);
  void clic_modo(int k);
  void clic_coeficiente(int k);
  // Toggle of the duct choices: false when the click un-chose the group.
  bool alternar(QButtonGroup* grupo, int& memoria, int k);

  contexto& ctx_;
  QTabWidget* pestanas_ = nullptr;
  QWidget* tubos_ = nullptr;
  rejilla_factores* general_ = nullptr;
  rejilla_factores* itc_ = nullptr;
  rejilla_factores* t1_ = nullptr;
  rejilla_factores* t2_ = nullptr;
  QFrame* marco_t1_ = nullptr;
  QFrame* marco_t2_ = nullptr;
  QLabel* titulo_modo_ = nullptr;
  QLabel* titulo_coef_ = nullptr;
  QRadioButton* modo_circuito_ = nullptr;
  QRadioButton* modo_unipolar_ = nullptr;
  QRadioButton* coef_circuito_ = nullptr;
  QRadioButton* coef_unipolar_ = nullptr;
  QButtonGroup* modo_ = nullptr;
  QButtonGroup* coeficiente_ = nullptr;
  int memoria_modo_ = 0;
  int memoria_coef_ = 0;
  bool con_tubo_ = false;
};

}  // namespace kolmatra
