#pragma once

// What the in-air screen and tray dialog tests share: a record for an
// installation, stand-ins for the screens these open, the highlighted
// cells, and acting inside a modal dialog while it waits.

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "comun/pantallas.h"
#include "comun/registro_base.h"
#include "factors/fact_bandejas.h"
#include "factors/rejilla_factores.h"

namespace kolmatra::pruebas {

using celdas = std::vector<std::pair<int, int>>;

// The highlighted cells as (column, row), judged by what the labels show.
inline celdas resaltadas(const rejilla_factores& r) {
  celdas lista;
  for (int f = 1; f <= r.filas(); ++f)
    for (int c = 1; c <= r.columnas(); ++c) {
      const QLabel* l = r.celda(c, f);
      if (!l->font().bold()) continue;
      EXPECT_EQ(l->palette().color(QPalette::Active, QPalette::WindowText), QColor(213, 0, 106));
      lista.emplace_back(c, f);
    }
  return lista;
}

// The rows whose button is enabled.
inline std::vector<int> filas_habilitadas(const rejilla_factores& r) {
  std::vector<int> lista;
  for (int f = 1; f <= r.filas(); ++f)
    if (r.boton_fila(f)->isEnabled()) lista.push_back(f);
  return lista;
}

class prueba_aire : public prueba_pantallas {
 protected:
  void SetUp() override {
    prueba_pantallas::SetUp();
    if (!sustitutas) return;
    // Stand-ins that only say they were opened.
    for (std::string_view n : {pantalla::resultados_a, pantalla::factores_e, pantalla::carga})
      gestor().registrar(n, [this, n](contexto&, QWidget* p) -> QWidget* {
        abiertas.emplace_back(n);
        auto* w = new QWidget(p);
        w->setObjectName(QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size())));
        return w;
      });
  }

  // A new record of an installation and a cable.
  calculo_bt& registro(int inst1, int inst2, int inst3, const char* aisla = "XLPE", int num_conduc = 2) {
    calculo_bt& r = ctx.calculo.crear_desde(registro_instalacion(inst1, inst2, inst3));
    r.fijar_texto(campo::aisla, aisla);
    r.fijar_numero(campo::num_conduc, num_conduc);
    return r;
  }

  // Runs `accion` inside the next modal dialog while it waits, then closes
  // it with "<< Atrás" unless the action closed it.
  void en_el_dialogo(std::function<void(fact_bandejas&)> accion) {
    QTimer::singleShot(0, [this, accion = std::move(accion)] {
      auto* d = qobject_cast<fact_bandejas*>(QApplication::activeModalWidget());
      if (!d) {
        ADD_FAILURE() << "no hay diálogo de bandejas abierto";
        return;
      }
      dialogos_vistos.push_back(d->objectName().toStdString());
      try {
        accion(*d);
      } catch (const control_ausente&) {
      }
      if (d->isVisible()) d->reject();
    });
  }

  // Whether the screens this one opens are stand-ins; a walk through the
  // real screens clears it in its constructor.
  bool sustitutas = true;
  // Names of the stand-ins opened, in order.
  std::vector<std::string_view> abiertas;
  std::vector<std::string> dialogos_vistos;
};

}  // namespace kolmatra::pruebas
