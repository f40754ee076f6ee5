#pragma once

#include <QApplication>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QTimer>

#include <string>

#include "barrido.h"
#include "comun/pantallas.h"
#include "platform/rutas.h"
#include "results/pantalla_resultados.h"
#include "sizing/calcular.h"

namespace kolmatra::pruebas {

// Whether pressing the button opened the print preview, which is then
// closed without printing.
inline bool vista_previa_al_pulsar(const QObject* p, std::string_view boton) {
  bool vista = false;
  QTimer::singleShot(0, [&vista] {
    if (auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
      vista = true;
      d->reject();
    }
  });
  pulsar(p, boton);
  QCoreApplication::processEvents();
  return vista;
}

// Every criterion runs in both cases (the engine benchmarks' cases).
inline pruebas::caso_barrido caso_enterrado() {
  return {{7, 21, 0}, 1, 2, 1, 80, {4500, 0.5}, {250, 5, 0.10}, pruebas::juego_factores::defecto};
}
inline pruebas::caso_barrido caso_aereo() {
  return {{9, 20, 41}, 1, 1, 1, 80, {4500, 0.5}, {250, 5, 0.10}, pruebas::juego_factores::defecto};
}

// The results screens with the record of a case, as step IV leaves the
// picture paths in the program folder.
class prueba_resultados : public prueba_pantallas {
 protected:
  calculo_bt& preparar(const pruebas::caso_barrido& caso) {
    calculo_bt& r = ctx.calculo.crear_desde(pruebas::registro_barrido(*bd, caso));
    const auto cable = bd->cable(caso.cable);
    const std::string fotos = texto_utf8(raiz / "archivos" / "Fotos_BT");
    r.fijar_texto(campo::imagen, fotos + "/" + cable->imagen);
    r.fijar_texto(campo::imagen_p, fotos + "/Min/" + cable->imagen);
    r.fijar_texto(campo::imagen_l, texto_utf8(raiz / "archivos" / "Leye_BT" / cable->imagen_leye));
    return r;
  }

  pantalla_resultados* abrir_resultados(const calculo_bt& r) {
    return abrir<pantalla_resultados>(variante_de(r) == variante_motor::enterrado ? pantalla::resultados_e
                                                                                  : pantalla::resultados_a);
  }

  static std::string texto(const QObject* p, std::string_view nombre) {
    return hijo<QLabel>(p, nombre)->text().toStdString();
  }

  // Whether the screen's labels show the model's texts and weights.
  static void muestra_su_modelo(const pantalla_resultados* p) {
    for (const auto& [nombre, t] : p->textos().etiquetas) {
      const QLabel* l = hijo<QLabel>(p, nombre);
      EXPECT_EQ(l->text().toStdString(), t.texto) << nombre;
      EXPECT_EQ(l->font().bold(), t.negrita) << nombre;
    }
  }
};

}  // namespace kolmatra::pruebas
