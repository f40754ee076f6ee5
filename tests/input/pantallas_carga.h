#pragma once

// What the tests of the current-type and load screens share: a record
// prepared as steps I to IV leave it, and the user's actions on lists,
// boxes and buttons.

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "comun/pantallas.h"

namespace kolmatra::pruebas {

class prueba_carga : public prueba_pantallas {
protected:
  void SetUp() override {
    prueba_pantallas::SetUp();
    // The document opener makes its probe folder in here.
    std::filesystem::create_directories(raiz.parent_path() / "sondas");
  }

  // A new calculation after step IV: installation type 9 in conduit
  // (system 16, variant 30), a cable made in both forms.
  calculo_bt& registro_preparado() {
    calculo_bt& r = ctx.calculo.crear_nuevo();
    r.fijar_numero(campo::inst1, 9);
    r.fijar_numero(campo::inst2, 16);
    r.fijar_numero(campo::inst3, 30);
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
