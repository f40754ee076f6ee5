#pragma once

// What the tests of the current-type and load screens share: a record
// prepared as steps I to IV leave it, and the user's actions on lists,
// boxes and buttons.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comun/pantallas.h"
#include "comun/registro_base.h"

namespace kolmatra::pruebas {

class prueba_carga : public prueba_pantallas {
 protected:
  // A new calculation after step IV: installation type 9 in conduit
  // (system 16, variant 30), a cable made in both forms.
  calculo_bt& registro_preparado() {
    calculo_bt& r = ctx.calculo.crear_desde(registro_instalacion(9, 16, 30));
    r.fijar_texto(campo::u_m, "A");
    r.fijar_numero(campo::smax_u, 400);
    r.fijar_numero(campo::smax_mt, 240);
    r.fijar_numero(campo::smax_mm, 95);
    return r;
  }
  calculo_bt& r() { return ctx.calculo.registro(); }

  // Makers standing in for the screens that follow or precede, which
  // record the names asked for.
  void registrar_vecinas(std::initializer_list<std::string_view> nombres) {
    for (std::string_view n : nombres)
      gestor().registrar(n, [this, n](contexto&, QWidget* propietario) -> QWidget* {
        pedidas.emplace_back(n);
        auto* w = new QWidget(propietario);
        w->setObjectName(QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size())));
        return w;
      });
  }
  std::vector<std::string> pedidas;
};

// Answers from the script, and takes the focus while it asks, as a real
// message box does: the box being confirmed loses it meanwhile.
class dialogos_con_foco final : public dialogos {
 public:
  explicit dialogos_con_foco(dialogos& guion) : guion_(guion) {}
  void aviso(const std::string& mensaje, const std::string& titulo = {}) override {
    quitar_foco();
    guion_.aviso(mensaje, titulo);
  }
  bool pregunta_si_no(const std::string& mensaje, const std::string& titulo = {}) override {
    quitar_foco();
    return guion_.pregunta_si_no(mensaje, titulo);
  }
  std::optional<std::string> abrir_fichero(const std::string& t, const std::string& c,
                                           const filtro_fichero& f, const std::string& b) override {
    return guion_.abrir_fichero(t, c, f, b);
  }
  std::optional<std::string> guardar_fichero(const std::string& t, const std::string& c, const std::string& n,
                                             const filtro_fichero& f) override {
    return guion_.guardar_fichero(t, c, n, f);
  }

 private:
  static void quitar_foco() {
    if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
  }
  dialogos& guion_;
};

// Picks an item of a list as the user does.
inline void elegir(QComboBox* lista, const QString& item) {
  const int i = lista->findText(item);
  ASSERT_GE(i, 0) << item.toStdString();
  lista->setCurrentIndex(i);
  emit lista->activated(i);
}

// Types into a box and leaves it.
inline void teclear(QLineEdit* caja, const QString& texto) {
  caja->setText(texto);
  caja->setModified(true);
  emit caja->editingFinished();
}

}  // namespace kolmatra::pruebas
