/*
 * Shows the RBT installation types as one group of buttons and carries the choice into the
 * calculation record. The constructor builds the widgets, then either restores the stored type of
 * a loaded calculation or asks for a new record, so that elegir has a record to write to. A choice
 * stores its picture name at once and enables "Continuar >>". The type code itself is stored only
 * in continuar, which then opens step II-III.
 */
#include "input/instalacion12_bt_1024.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <string>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "input/codigos_instalacion.h"
#include "platform/rutas.h"

namespace kolmatra {

namespace {

// Indexed by the type less primer_tipo, so the order must follow the type codes: type 3 reads
// index 2, "alumbrado_exterior.jpg". The two nullptr entries hold the places of types 13 and 15;
// without the first, type 14 would read the wrong entry.
constexpr std::array<const char*, 15> imagenes = {
    "distributivas.jpg",
    "distributivas.jpg",
    "alumbrado_exterior.jpg",
    "alumbrado_exterior.jpg",
    "esquema.jpg",
    "enlace.jpg",
    "interiores.jpg",
    "interiores.jpg",
    "interiores.jpg",
    "interiores.jpg",
    "interiores.jpg",
    "interiores.jpg",
    nullptr,
    "interiores.jpg",
    nullptr,
};

std::filesystem::path foto_instalacion(const contexto& ctx, const std::string& nombre) {
  return resolver_ruta(ctx.estado.directorio_p, "archivos/Fotos_Inst_bt/" + nombre);
}

}  // namespace

const char* instalacion12_bt_1024::imagen_tipo(int tipo) {
  return es_tipo(tipo) ? imagenes[static_cast<std::size_t>(tipo - primer_tipo)] : nullptr;
}

instalacion12_bt_1024::instalacion12_bt_1024(contexto& ctx, QWidget* propietario)
    : marco_pantalla(ctx, propietario, "instalacion12_bt_1024",
                     QStringLiteral("Selección del Cable I Baja Tensión")) {
  auto* fondo = imagen("background2", QSize(140, 560));
  fondo->setFrameShape(QFrame::NoFrame);
  mostrar_imagen(fondo, resolver_ruta(ctx_.estado.directorio_p, "imagenes/background2.png"));

  auto* grupo = new QGroupBox(QStringLiteral("Tipo de instalación según el RBT"), this);
  grupo->setObjectName(QStringLiteral("marco_tipos"));
  auto* columna_tipos = new QVBoxLayout(grupo);
  tipos_ = new QButtonGroup(this);
  for (int t = primer_tipo; t <= ultimo_tipo; ++t) {
    auto* b = new QRadioButton(QString::fromUtf8(titulo_codigo(t)), grupo);
    b->setObjectName(QStringLiteral("tipo_%1").arg(t));
    tipos_->addButton(b, t);
    columna_tipos->addWidget(b);
  }

  imagen_inst_ = imagen("imagen_inst", QSize(320, 240));
  mostrar_imagen(imagen_inst_, foto_instalacion(ctx_, "total.jpg"));

  continuar_ = boton("continuar", QStringLiteral("Continuar >>"));
  continuar_->setDefault(true);
  continuar_->setEnabled(false);
  auto* cancelar = boton("cancelar", QStringLiteral("Cancelar (X)"));
  auto* atras = boton("atras", QStringLiteral("<< Atrás"));

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(logo(), 0, Qt::AlignRight);
  derecha->addStretch();
  derecha->addWidget(imagen_inst_);
  derecha->addStretch();
  derecha->addLayout(fila_botones({atras, cancelar, continuar_}));

  auto* centro = new QVBoxLayout;
  centro->addWidget(grupo);
  centro->addStretch();

  auto* todo = new QHBoxLayout(this);
  todo->addWidget(fondo, 0, Qt::AlignTop);
  todo->addLayout(centro);
  todo->addLayout(derecha);

  // The form's order: the types, then the buttons as they stand.
  orden_tab({tipos_->button(ultimo_tipo), atras, cancelar, continuar_});

  connect(tipos_, &QButtonGroup::idClicked, this, &instalacion12_bt_1024::elegir);
  connect(continuar_, &QPushButton::clicked, this, &instalacion12_bt_1024::continuar);
  connect(cancelar, &QPushButton::clicked, this, &instalacion12_bt_1024::cancelar);
  connect(atras, &QPushButton::clicked, this, &QWidget::close);

  // Both conditions are needed: existente asks for the stored type, and cargar_option reads the
  // record without checking again that one is open.
  if (ctx_.estado.existente && ctx_.calculo.abierto())
    cargar_option();
  else
    ctx_.calculo.crear_nuevo();
  terminar();
}

void instalacion12_bt_1024::cargar_option() {
  const calculo_bt& r = ctx_.calculo.registro();
  // inst1 alone does not tell the choice, as step II-III may have replaced a 2 by 7 and set
  // inst1aux; tipo_elegido gets both.
  const int tipo = tipo_elegido(r.entero(campo::inst1), r.flag(campo::inst1aux));
  // A code outside 1-15 (a damaged file) selects nothing.
  if (QAbstractButton* b = tipos_->button(tipo)) {
    // setChecked does not emit idClicked, so elegir is called directly to show the picture and
    // enable the button.
    b->setChecked(true);
    elegir(tipo);
  }
}

void instalacion12_bt_1024::elegir(int tipo) {
  if (!ctx_.calculo.abierto()) return;
  if (const char* nombre = imagen_tipo(tipo)) {
    mostrar_imagen(imagen_inst_, foto_instalacion(ctx_, nombre));
    ctx_.calculo.registro().fijar_texto(campo::imagen_fondo, nombre);
  }
  continuar_->setEnabled(true);
}

void instalacion12_bt_1024::continuar() {
  const int tipo = tipos_->checkedId();
  // checkedId is -1 while no button is checked, and that must not reach inst1.
  if (!es_tipo(tipo) || !ctx_.calculo.abierto()) return;
  calculo_bt& r = ctx_.calculo.registro();
  r.fijar_numero(campo::inst1, tipo);
  // For type 2 step II-III decides the special underground rule again.
  if (tipo != 2) r.fijar_flag(campo::inst1aux, false);
  if (ctx_.pantallas) ctx_.pantallas->abrir(pantalla::paso_ii_iii);
}

void instalacion12_bt_1024::cancelar() {
  ctx_.estado.existente = false;
  cancelar_todas();
}

}  // namespace kolmatra
