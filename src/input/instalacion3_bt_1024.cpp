#include "input/instalacion3_bt_1024.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "input/codigos_instalacion.h"
#include "platform/dialogos.h"
#include "platform/rutas.h"

namespace kolmatra {

namespace {

QLabel* nota(QWidget* padre, const char* nombre, const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setWordWrap(true);
  return l;
}

}  // namespace

instalacion3_bt_1024::instalacion3_bt_1024(contexto& ctx, QWidget* propietario)
    : marco_pantalla(ctx, propietario, "instalacion3_bt_1024",
                     QStringLiteral("Seleccion del Cable II y III Baja Tensión")) {
  auto* imagen_inst = imagen("imagen_inst", QSize(240, 180));
  if (ctx_.calculo.abierto()) {
    const std::string fondo = ctx_.calculo.registro().texto_recortado(campo::imagen_fondo);
    if (!fondo.empty())
      mostrar_imagen(imagen_inst, resolver_ruta(ctx_.estado.directorio_p, "archivos/Fotos_Inst_bt/" + fondo));
  }

  // The variants stand in two columns, so the screen fits 1024 pixels.
  auto rellenar = [](QGroupBox* marco, QButtonGroup* grupo, int desde, int hasta, const char* prefijo,
                     int filas) {
    auto* rejilla = new QGridLayout(marco);
    rejilla->setVerticalSpacing(2);
    for (int c = desde; c <= hasta; ++c) {
      auto* b = new QRadioButton(QString::fromUtf8(titulo_codigo(c)), marco);
      b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(prefijo)).arg(c));
      // Nothing can be picked until cargar_inst2 and cargar_inst3 enable what the type and the
      // system permit.
      b->setEnabled(false);
      grupo->addButton(b, c);
      // Fills column by column: with 8 rows the tenth button, at offset 9, lands in row 1 of
      // column 1, both counted from 0.
      rejilla->addWidget(b, (c - desde) % filas, (c - desde) / filas);
    }
  };
  auto* marco_sistemas =
      new QGroupBox(QStringLiteral("Sistema de instalación aceptado según el RBT(I)"), this);
  marco_sistemas->setObjectName(QStringLiteral("marco_sistemas"));
  sistemas_ = new QButtonGroup(this);
  rellenar(marco_sistemas, sistemas_, primer_sistema, ultimo_sistema, "sistema", 12);
  auto* marco_variantes =
      new QGroupBox(QStringLiteral("Sistema de instalación aceptado según el RBT (II)"), this);
  marco_variantes->setObjectName(QStringLiteral("marco_variantes"));
  variantes_ = new QButtonGroup(this);
  rellenar(marco_variantes, variantes_, primera_variante, ultima_variante, "variante", 8);

  nota_canal_ = nota(this, "nota_canal", nota_canal);
  nota_canal_->setEnabled(false);
  nota_publica_ = nota(this, "nota_publica", nota_publica_concurrencia);
  nota_publica_->setVisible(false);
  nota_andalucia_ = nota(this, "nota_andalucia", nota_andalucia);
  nota_andalucia_->setVisible(false);

  continuar_ = boton("continuar", QStringLiteral("Continuar >>"));
  continuar_->setDefault(true);
  continuar_->setEnabled(false);
  auto* cancelar = boton("cancelar", QStringLiteral("Cancelar (X)"));
  auto* atras = boton("atras", QStringLiteral("<< Atrás"));

  auto* notas = new QVBoxLayout;
  auto* imagen_logo = new QHBoxLayout;
  imagen_logo->addWidget(imagen_inst);
  imagen_logo->addWidget(logo(), 0, Qt::AlignTop);
  notas->addLayout(imagen_logo);
  notas->addWidget(nota_canal_);
  notas->addWidget(nota_publica_);
  notas->addWidget(nota_andalucia_);
  notas->addStretch();
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(marco_sistemas, 0, Qt::AlignTop);
  arriba->addLayout(notas, 1);

  auto* todo = new QVBoxLayout(this);
  todo->addLayout(arriba);
  todo->addWidget(marco_variantes);
  todo->addLayout(fila_botones({atras, cancelar, continuar_}));

  // The systems, the variants, then the buttons as they stand.
  orden_tab(
      {sistemas_->button(ultimo_sistema), variantes_->button(primera_variante), atras, cancelar, continuar_});

  connect(sistemas_, &QButtonGroup::idClicked, this, &instalacion3_bt_1024::cargar_inst3);
  connect(variantes_, &QButtonGroup::idClicked, this, &instalacion3_bt_1024::elegir_variante);
  connect(continuar_, &QPushButton::clicked, this, &instalacion3_bt_1024::continuar);
  connect(cancelar, &QPushButton::clicked, this, [this] { cancelar_todas(); });
  connect(atras, &QPushButton::clicked, this, [this] { volver(pantalla::paso_i); });

  if (ctx_.calculo.abierto()) {
    cargar_inst2(tipo());
    const int sistema = ctx_.calculo.registro().entero(campo::inst2);
    // The stored system may date from another type, so it is restored only where the present type
    // permits it. Checking a button from code does not emit idClicked, hence the direct call to
    // cargar_inst3.
    if (sistema_permitido(tipo(), sistema)) {
      marcar(sistemas_, sistema);
      cargar_inst3(sistema);
    }
  }
  terminar();
}

// The type as chosen in step I, even after continuar has put 7 in inst1: the flag goes along so
// that this 7 can be told from a type 7 picked by the user. 0 when no record is open.
int instalacion3_bt_1024::tipo() const {
  if (!ctx_.calculo.abierto()) return 0;
  const calculo_bt& r = ctx_.calculo.registro();
  return tipo_elegido(r.entero(campo::inst1), r.flag(campo::inst1aux));
}

// Emits no idClicked, so whoever calls it must bring the dependent buttons up to date.
void instalacion3_bt_1024::marcar(QButtonGroup* grupo, int codigo) {
  if (QAbstractButton* b = grupo->button(codigo)) {
    b->setChecked(true);
    return;
  }
  // An exclusive group keeps its checked button; only this way it has none.
  grupo->setExclusive(false);
  for (QAbstractButton* b : grupo->buttons()) b->setChecked(false);
  grupo->setExclusive(true);
}

void instalacion3_bt_1024::cargar_inst2(int t) {
  // The ids of the buttons are the system codes, so the permission check can be asked per button
  // without a second table.
  for (QAbstractButton* b : sistemas_->buttons()) b->setEnabled(sistema_permitido(t, sistemas_->id(b)));
  nota_canal_->setEnabled(nota_canal_activa(t));
  nota_publica_->setVisible(nota_publica_concurrencia_visible(t));
}

// Runs after each click on a system. The permitted variants depend on system and type together, so
// the enabled state of every variant button is set anew, before the checked one is looked at.
void instalacion3_bt_1024::cargar_inst3(int sistema) {
  if (!ctx_.calculo.abierto()) return;
  calculo_bt& r = ctx_.calculo.registro();
  const int t = tipo();
  for (QAbstractButton* b : variantes_->buttons())
    b->setEnabled(variante_permitida(sistema, t, variantes_->id(b)));
  nota_andalucia_->setVisible(nota_andalucia_visible(t, sistema));

  if (variantes_permitidas(sistema, t).empty()) {
    marcar(variantes_, 0);
    // Stored at once, unlike a chosen variant, which waits for continuar. A variant stored earlier
    // is therefore forgotten as soon as a system without variants is clicked, and will not be
    // restored for the next system.
    r.fijar_numero(campo::inst3, 0);
  } else if (!variante_permitida(sistema, t, variantes_->checkedId())) {
    // A variant chosen on this visit that the new system also permits stays
    // chosen; otherwise the stored one, where permitted.
    const int guardada = r.entero(campo::inst3);
    // Code 0 leaves no variant checked, so the user has to pick one before going on.
    marcar(variantes_, variante_permitida(sistema, t, guardada) ? guardada : 0);
  }
  // Needed here as well as after a variant click: a system without variants is complete by itself,
  // and a change of system may have removed the checked variant.
  actualizar_continuar();
}

void instalacion3_bt_1024::elegir_variante() { actualizar_continuar(); }

void instalacion3_bt_1024::actualizar_continuar() {
  const int sistema = sistemas_->checkedId();
  const int t = tipo();
  // With nothing checked, checkedId gives -1. A system that has variants needs a permitted one
  // checked; a system without them needs nothing more.
  const bool listo =
      sistema_permitido(t, sistema) &&
      (variantes_permitidas(sistema, t).empty() || variante_permitida(sistema, t, variantes_->checkedId()));
  continuar_->setEnabled(listo);
}

void instalacion3_bt_1024::continuar() {
  if (!ctx_.calculo.abierto() || !continuar_->isEnabled()) return;
  calculo_bt& r = ctx_.calculo.registro();
  const int sistema = sistemas_->checkedId();
  // Without variants the group has nothing checked and would give -1; the record holds 0 for that
  // case.
  const int variante = variantes_permitidas(sistema, tipo()).empty() ? 0 : variantes_->checkedId();
  const int t = tipo();
  r.fijar_numero(campo::inst2, sistema);
  r.fijar_numero(campo::inst3, variante);
  // The tray dialogs set the tray factor of the tray systems later.
  if (!sistema_bandejas(sistema, variante)) r.fijar_numero(campo::fact_bandejas, 1.0);

  // The rule replaces the type by 7 and sets inst1aux as the mark that the 7 was not the user's
  // own choice. The message comes first, but the change does not depend on an answer.
  if (regla_subterranea(t, sistema, variante)) {
    if (ctx_.dialogo) ctx_.dialogo->aviso(mensaje_regla_subterranea);
    r.fijar_numero(campo::inst1, 7);
    r.fijar_flag(campo::inst1aux, true);
  } else if (r.flag(campo::inst1aux)) {
    // The flag is left from an earlier pass and the rule no longer holds, so the replacement is
    // undone: 7 with the flag set becomes 2 with it cleared. A type 7 picked by the user has no
    // flag and stays 7.
    r.fijar_flag(campo::inst1aux, false);
    r.fijar_numero(campo::inst1, 2);
  }
  // Gets only the context, so the codes must be in the record by now. It also has to run before
  // step IV opens, as that screen copies the list in its constructor.
  cargar_cables_selec(ctx_);
  if (ctx_.pantallas) ctx_.pantallas->abrir(pantalla::paso_iv);
}

}  // namespace kolmatra
