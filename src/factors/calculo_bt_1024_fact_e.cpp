/*
 * Runs a screen whose constructor builds the widgets, then fills them from the calculation record
 * in ctx_. The installation looked up in the database decides what becomes usable: a type starting
 * with "E" sets enterrada_, without which picks and "Continuar >>" store nothing. Picking a soil
 * value writes it and its looked-up factor to the record at once, and the read-only boxes hold the
 * factor between lookup and storage. "Continuar >>" writes all three soil pairs again, adds the
 * grouping data taken from the grids and opens the results screen.
 */
#include "factors/calculo_bt_1024_fact_e.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "app/glosario.h"
#include "app/rutas.h"
#include "calculation/decimal.h"
#include "calculation/texto_numero.h"
#include "database/bd_dis_cable.h"
#include "factors/reglas_bandejas.h"
#include "factors/rejilla_factores.h"
#include "factors/rejillas_enterrado.h"
#include "factors/suelo_enterrado.h"
#include "platform/dialogos.h"
#include "platform/rutas.h"

namespace kolmatra {

namespace {

QString texto(const std::string& utf8) { return QString::fromStdString(utf8); }

QString factor_texto(double f) { return texto(formatear_decimal(f, 2)); }

// Factors are read back from the box, so what gets stored is the two-decimal figure on show: a
// looked-up 0.964 is displayed and stored as 0.96.
double numero_de(const QLineEdit* caja) { return caja->text().toDouble(); }

// The item whose number equals the value; -1 when none does.
int indice_de(const QComboBox* lista, double valor) {
  // Compares the item's data, not its text. The tolerance absorbs floating-point noise while
  // keeping values that differ in the second decimal apart.
  for (int i = 0; i < lista->count(); ++i)
    if (std::abs(lista->itemData(i).toDouble() - valor) < 0.0005) return i;
  return -1;
}

// The readout of a stored factor: two decimals, 1.00 when none was stored.
QString factor_guardado(double f) { return factor_texto(f == 0.0 ? 1.0 : f); }

// Row order is shared with nombres_resumen and with the array of values in resumen_bandejas: all
// three are indexed by the same row, so a row moved in one must move in the others.
constexpr std::array<const char*, 7> titulos_resumen = {
    "Tipo de instalación bandejas",
    "Numero de bandejas",
    "Distancia",
    "Numero de circuitos",
    "Factor Correción por circuitos en 1 capa (bandejas)",
    "Número de capas",
    "Factor correción capas",
};

constexpr std::array<const char*, 7> nombres_resumen = {
    "et_inst_bandejas", "et_n_bandejas", "et_distancia",  "et_n_circuitos",
    "et_fact_bandejas", "et_num_capas",  "et_fact_capas",
};

// Not editable, so the current index is either an item of the list or -1; confirmar and guardar
// rely on that to detect a missing choice.
QComboBox* lista_suelo(QWidget* padre, const char* nombre) {
  auto* l = new QComboBox(padre);
  l->setObjectName(QLatin1String(nombre));
  l->setEditable(false);
  return l;
}

// Starts at 1.00, the neutral factor, so reading the box before any lookup yields a factor that
// changes nothing.
QLineEdit* lectura_factor(QWidget* padre, const char* nombre) {
  auto* e = new QLineEdit(QStringLiteral("1.00"), padre);
  e->setObjectName(QLatin1String(nombre));
  e->setReadOnly(true);
  e->setEnabled(false);
  e->setFixedWidth(50);
  e->setAlignment(Qt::AlignRight);
  return e;
}

}  // namespace

// The order matters: abrir_registro fills and enables widgets that construir creates, and would
// meet null pointers if it ran first.
calculo_bt_1024_fact_e::calculo_bt_1024_fact_e(contexto& ctx, QWidget* propietario)
    : marco_pantalla(ctx, propietario, "calculo_bt_1024_fact_e",
                     QStringLiteral("Cálculo Sección IV Baja Tensión Enterrado")) {
  construir();
  abrir_registro();
  terminar();
}

void calculo_bt_1024_fact_e::construir() {
  auto* capa = new QVBoxLayout(this);

  // Logo and the three soil inputs.
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(logo());
  auto* suelo = new QGridLayout;
  temp_suelo_ = lista_suelo(this, "temp_suelo");
  resis_term_ = lista_suelo(this, "resis_term");
  profun_ = lista_suelo(this, "profun");
  fact_temp_ = lectura_factor(this, "fact_temp");
  fact_rest_ = lectura_factor(this, "fact_rest");
  fact_prof_ = lectura_factor(this, "fact_prof");
  const std::array<std::array<const char*, 2>, 3> rotulos = {{
      {"Temperatura suelo", "ºC"},
      {"Resistividad térmica", "K·m / W"},
      {"Profundidad", "cm"},
  }};
  // Parallel to rotulos: index k must mean the same soil quantity in all three arrays. Each one
  // takes three grid columns, so i = 1 puts resistivity in columns 3 (list), 4 (unit) and 5
  // (factor), with its heading spanning the three.
  const std::array<QComboBox*, 3> listas = {temp_suelo_, resis_term_, profun_};
  const std::array<QLineEdit*, 3> lecturas = {fact_temp_, fact_rest_, fact_prof_};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    suelo->addWidget(new QLabel(QString::fromUtf8(rotulos[k][0]), this), 0, 3 * i, 1, 3);
    suelo->addWidget(listas[k], 1, 3 * i);
    suelo->addWidget(new QLabel(QString::fromUtf8(rotulos[k][1]), this), 1, 3 * i + 1);
    suelo->addWidget(lecturas[k], 1, 3 * i + 2);
    suelo->setColumnMinimumWidth(3 * i + 2, 70);
  }
  arriba->addLayout(suelo);
  arriba->addStretch(1);
  capa->addLayout(arriba);

  // The grids: tabs on the left; duct choices and tube tables, then the
  // trays, on the right.
  rejillas_ = new rejillas_enterrado(ctx_, this);
  auto* centro = new QHBoxLayout;
  auto* ayuda = new QToolButton(this);
  ayuda->setObjectName(QStringLiteral("ayuda"));
  ayuda->setIcon(QIcon(qstring_ruta(resolver_ruta(ctx_.estado.directorio_p, "imagenes/help.ico"))));
  ayuda->setIconSize(QSize(24, 24));
  ayuda->setAutoRaise(true);
  // The help button goes at the foot of the first tab, which must therefore exist by now. The cast
  // gives null when that tab has another kind of layout, and the button is then not added to it.
  if (auto* primera = qobject_cast<QVBoxLayout*>(rejillas_->pestanas()->widget(0)->layout()))
    primera->addWidget(ayuda, 0, Qt::AlignLeft);
  connect(ayuda, &QToolButton::clicked, this, [this, ayuda] { mostrar_glosario(ctx_, 2, ayuda); });
  rejillas_->pestanas()->setMinimumWidth(500);
  centro->addWidget(rejillas_->pestanas(), 3);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(rejillas_->tubos());
  bandejas_ = new QPushButton(QStringLiteral("Bandejas, escaleras de cables, abrazaderas, etc"), this);
  bandejas_->setObjectName(QStringLiteral("bandejas"));
  // Stays disabled until abrir_registro finds an installation whose tray field starts with "S".
  bandejas_->setEnabled(false);
  connect(bandejas_, &QPushButton::clicked, this, &calculo_bt_1024_fact_e::bandejas);
  derecha->addWidget(bandejas_);
  auto* resumen = new QGridLayout;
  for (std::size_t i = 0; i < titulos_resumen.size(); ++i) {
    titulos_bandejas_[i] = new QLabel(QString::fromUtf8(titulos_resumen[i]), this);
    titulos_bandejas_[i]->setWordWrap(true);
    valores_bandejas_[i] = new QLabel(QStringLiteral("--> "), this);
    valores_bandejas_[i]->setObjectName(QLatin1String(nombres_resumen[i]));
    const int fila = static_cast<int>(i);
    resumen->addWidget(titulos_bandejas_[i], fila, 0);
    resumen->addWidget(valores_bandejas_[i], fila, 1);
    // Greyed throughout: a summary, not an input.
    titulos_bandejas_[i]->setEnabled(false);
    valores_bandejas_[i]->setEnabled(false);
  }
  resumen->setColumnStretch(0, 3);
  resumen->setColumnStretch(1, 2);
  derecha->addLayout(resumen);
  derecha->addStretch(1);
  centro->addLayout(derecha, 2);
  capa->addLayout(centro, 1);

  auto* cancelar = boton("cancelar", QStringLiteral("Cancelar (X)"));
  auto* atras = boton("atras", QStringLiteral("<< Atrás"));
  continuar_ = boton("continuar", QStringLiteral("Continuar >>"));
  continuar_->setDefault(true);
  capa->addLayout(fila_botones({atras, cancelar, continuar_}));
  connect(cancelar, &QPushButton::clicked, this, &calculo_bt_1024_fact_e::cancelar_todas);
  connect(atras, &QPushButton::clicked, this, [this] { volver(pantalla::carga); });
  connect(continuar_, &QPushButton::clicked, this, &calculo_bt_1024_fact_e::continuar);

  // activated fires only when the user picks an item, not on setCurrentIndex, so filling the lists
  // in preparar_suelo does not write defaults to the record through these slots.
  connect(temp_suelo_, &QComboBox::activated, this, &calculo_bt_1024_fact_e::confirmar_temperatura);
  connect(resis_term_, &QComboBox::activated, this, &calculo_bt_1024_fact_e::confirmar_resistividad);
  connect(profun_, &QComboBox::activated, this, &calculo_bt_1024_fact_e::confirmar_profundidad);

  // The form's order: soil, grids, help, trays, then the buttons.
  std::vector<QWidget*> orden = {temp_suelo_, resis_term_, profun_};
  for (QWidget* w : rejillas_->orden_tab(ayuda)) orden.push_back(w);
  for (QWidget* w : {static_cast<QWidget*>(bandejas_), static_cast<QWidget*>(atras),
                     static_cast<QWidget*>(cancelar), static_cast<QWidget*>(continuar_)})
    orden.push_back(w);
  // setTabOrder links one pair at a time, so the chain is built from neighbours; a widget left out
  // of orden would fall outside this sequence.
  for (std::size_t i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
}

// Without an open record or a database it returns early, leaving the soil lists empty and
// enterrada_ false.
void calculo_bt_1024_fact_e::abrir_registro() {
  if (!ctx_.calculo.abierto() || !ctx_.bd) return;
  calculo_bt& c = ctx_.calculo.registro();
  // A nonzero inst3 takes precedence over inst2: 16 and 31 look up installation 31, while 21 and 0
  // look up 21.
  const int codinsta = c.entero(campo::inst3) != 0 ? c.entero(campo::inst3) : c.entero(campo::inst2);
  const std::optional<fila_instalacion> fila = ctx_.bd->instalacion(codinsta);
  // With no matching row the four fields are blanked, so letters of an earlier installation cannot
  // linger. The blank type then passes neither test below and the soil lists stay empty.
  c.fijar_texto(campo::tipo_inst, fila ? fila->tipo : "");
  c.fijar_texto(campo::band, fila ? fila->bandejas : "");
  c.fijar_texto(campo::letra_m, fila ? fila->letra_multipolar : "");
  c.fijar_texto(campo::letra_u, fila ? fila->letra_unipolar : "");
  if (c.empieza_por(campo::tipo_inst, "A")) {
    ctx_.dialogo->aviso("Error esto es un instalación Enterrada");
    return;
  }
  if (!c.empieza_por(campo::tipo_inst, "E")) return;
  // Must be set before preparar_suelo, which may call confirmar_resistividad; confirmar does
  // nothing while this is false.
  enterrada_ = true;
  preparar_suelo();
  // Trays and grids exclude each other: a tray installation gets the button and leaves the grids
  // unactivated. With num_conduc equal to 1 the summary keeps its placeholders until the dialog
  // has been accepted.
  if (c.empieza_por(campo::band, "S")) {
    bandejas_->setEnabled(true);
    if (c.entero(campo::num_conduc) != 1) resumen_bandejas(false);
  } else {
    activar_rejilla();
  }
}

void calculo_bt_1024_fact_e::preparar_suelo() {
  calculo_bt& c = ctx_.calculo.registro();
  // Each item carries its number as data, which is what indice_de matches and what is stored
  // later.
  for (int t : temperaturas_suelo()) temp_suelo_->addItem(QString::number(t), t);
  for (double r : resistividades(c.entero(campo::inst1)))
    resis_term_->addItem(texto(formatear_decimal(r, 2)), r);
  for (int p : profundidades()) profun_->addItem(QString::number(p), p);

  const double t = c.numero(campo::temp_suelo);
  // Zero counts as not stored and selects 25. Any other value missing from the list gives -1, an
  // empty list that "Continuar >>" refuses. The factor comes from the record without a new lookup.
  temp_suelo_->setCurrentIndex(indice_de(temp_suelo_, t == 0.0 ? 25.0 : t));
  fact_temp_->setText(factor_guardado(c.numero(campo::fact_temp)));

  // A stored resistivity found in the list is confirmed again, so its factor is looked up afresh
  // and the record rewritten. Otherwise the installation's default, if there is one, is selected
  // with a factor of 1.00.
  const std::optional<double> r_defecto = resistividad_defecto(c, *ctx_.bd);
  const int r = indice_de(resis_term_, c.numero(campo::resis_term));
  if (c.numero(campo::resis_term) != 0.0 && r >= 0) {
    resis_term_->setCurrentIndex(r);
    confirmar_resistividad();
  } else {
    // A stored value outside the list stays in the record until "Continuar >>".
    resis_term_->setCurrentIndex(r_defecto ? indice_de(resis_term_, *r_defecto) : -1);
    fact_rest_->setText(factor_texto(1.0));
  }

  // Depth differs from resistivity: a stored depth shows its stored factor and triggers no lookup.
  // Zero means not stored and selects the default, if any, with 1.00.
  const double p = c.numero(campo::profun);
  if (p == 0.0) {
    const std::optional<double> p_defecto = profundidad_defecto(c, *ctx_.bd);
    profun_->setCurrentIndex(p_defecto ? indice_de(profun_, *p_defecto) : -1);
    fact_prof_->setText(factor_texto(1.0));
  } else {
    profun_->setCurrentIndex(indice_de(profun_, p));
    fact_prof_->setText(factor_guardado(c.numero(campo::fact_prof)));
  }
}

// Shared by the three soil lists; buscar is a plain function pointer, so a lambda passed here
// cannot capture anything.
void calculo_bt_1024_fact_e::confirmar(QComboBox* lista, QLineEdit* lectura, campo valor, campo factor,
                                       double (*buscar)(const calculo_bt&, const bd_dis_cable&, double)) {
  if (!enterrada_ || lista->currentIndex() < 0) return;
  calculo_bt& c = ctx_.calculo.registro();
  const double v = lista->currentData().toDouble();
  // Stored before the lookup, so the record handed to buscar already holds the new value.
  c.fijar_numero(valor, v);
  // A negative answer means no lookup: the factor shown stays.
  if (const double f = buscar(c, *ctx_.bd, v); f >= 0.0) lectura->setText(factor_texto(f));
  c.fijar_numero(factor, numero_de(lectura));
}

void calculo_bt_1024_fact_e::confirmar_temperatura() {
  // Any other insulation than PVC, XLPE, EPR or Z1 takes no lookup.
  confirmar(temp_suelo_, fact_temp_, campo::temp_suelo, campo::fact_temp,
            [](const calculo_bt& c, const bd_dis_cable& bd, double t) {
              // Turns an empty result into the negative number confirmar takes as "no lookup",
              // since buscar returns a plain double.
              return factor_temperatura_suelo(c, bd, t).value_or(-1.0);
            });
}

void calculo_bt_1024_fact_e::confirmar_resistividad() {
  confirmar(resis_term_, fact_rest_, campo::resis_term, campo::fact_rest, &factor_resistividad);
}

void calculo_bt_1024_fact_e::confirmar_profundidad() {
  confirmar(profun_, fact_prof_, campo::profun, campo::fact_prof, &factor_profundidad);
}

// On an empty list it shows the message and leaves the record untouched.
bool calculo_bt_1024_fact_e::guardar(const QComboBox* lista, const QLineEdit* lectura, campo valor,
                                     campo factor, const char* mensaje) {
  if (lista->currentIndex() < 0) {
    ctx_.dialogo->aviso(mensaje);
    return false;
  }
  calculo_bt& c = ctx_.calculo.registro();
  // Stored even if the user never touched the list: a default selected by preparar_suelo, such as
  // 25 degrees, reaches the record only here.
  c.fijar_numero(valor, lista->currentData().toDouble());
  c.fijar_numero(factor, numero_de(lectura));
  return true;
}

// The inst1 test comes first and settles the case alone: there the general table is activated with
// true, and the coefficient is added only for inst2 16 with inst3 31. Otherwise inst2 21 passes
// true and inst3 31 passes false; with neither, no grid is activated.
void calculo_bt_1024_fact_e::activar_rejilla() {
  const calculo_bt& c = ctx_.calculo.registro();
  const int inst2 = c.entero(campo::inst2);
  const int inst3 = c.entero(campo::inst3);
  if (itc_07_09(c.entero(campo::inst1))) {
    rejillas_->activar_tabla_general(true);
    if (inst2 == 16 && inst3 == 31) rejillas_->activar_coef_bajotub();
  } else if (inst2 == 21) {
    rejillas_->activar_tabla_general(true);
  } else if (inst3 == 31) {
    rejillas_->activar_tabla_general(false);
  }
}

void calculo_bt_1024_fact_e::resumen_bandejas(bool flechas) {
  const calculo_bt& c = ctx_.calculo.registro();
  // A damaged file's counts can be near the int limit: add them wide.
  const long long circuitos = static_cast<long long>(c.entero(campo::n_circu)) + c.entero(campo::circu_ad);
  // In the row order of titulos_resumen. An empty optional leaves its label as it was, so a code
  // without a text does not erase the previous one. The circuits row shows the total: n_circu 1
  // and circu_ad 2 give 3.
  const std::array<std::optional<std::string>, 7> valores = {
      bandejas::texto_inst_bandejas(c.entero(campo::inst_bandejas)),
      alinear_derecha(std::to_string(c.entero(campo::n_bandejas)), 10),
      bandejas::texto_distancia(c.entero(campo::distancia)),
      alinear_derecha(std::to_string(circuitos), 10),
      formatear_ancho(c.numero(campo::fact_bandejas), 2, 5),
      bandejas::texto_num_capas(c.entero(campo::num_capas)),
      formatear_ancho(c.numero(campo::fact_capas), 2, 5),
  };
  for (std::size_t i = 0; i < valores.size(); ++i)
    if (valores[i])
      valores_bandejas_[i]->setText((flechas ? QStringLiteral("--> ") : QString()) + texto(*valores[i]));
}

void calculo_bt_1024_fact_e::bandejas() {
  const calculo_bt& c = ctx_.calculo.registro();
  const std::string_view dialogo =
      c.entero(campo::num_conduc) == 1 ? pantalla::bandejas_unipolares : pantalla::bandejas_multipolares;
  // false: a "Cancelar (X)" in the dialog closed this screen too.
  if (!ctx_.pantallas->abrir_modal(dialogo, this)) return;
  // Runs only after the dialog returns true, and reads the record again to show what it now holds.
  resumen_bandejas(true);
}

void calculo_bt_1024_fact_e::continuar() {
  if (!ctx_.calculo.abierto()) return;
  if (enterrada_) {
    calculo_bt& c = ctx_.calculo.registro();
    // The checks stop at the first empty list, so one message appears at a time. Pairs saved
    // before it stay in the record, and the screen remains open.
    if (!guardar(temp_suelo_, fact_temp_, campo::temp_suelo, campo::fact_temp,
                 "Es obligatorio introducir la temperatura del suelo.") ||
        !guardar(resis_term_, fact_rest_, campo::resis_term, campo::fact_rest,
                 "Es obligatorio introducir la resistividad térmica.") ||
        !guardar(profun_, fact_prof_, campo::profun, campo::fact_prof,
                 "Es obligatorio introducir la profundidad."))
      return;
    c.fijar_numero(campo::n_circu, 1);
    c.fijar_numero(campo::n_circucc, 1);
    c.fijar_numero(campo::n_circuct, 1);
    const codigos_agrupacion g = rejillas_->codigos();
    // The two flags are written as opposites, so choosing one duct table clears the other's mark.
    // With ducts but neither of these tables, both flags and the coefficient keep their values.
    if (g.tabla == tabla_agrupacion_ent::fact_ent_m || g.tabla == tabla_agrupacion_ent::fact_ent_u) {
      c.fijar_flag(campo::cable_tubo, g.tabla == tabla_agrupacion_ent::fact_ent_m);
      c.fijar_flag(campo::cada_cable_ind, g.tabla == tabla_agrupacion_ent::fact_ent_u);
    } else if (!rejillas_->con_tubo()) {
      // Not in ducts: duct fields left by an earlier choice of installation
      // would make the engine take a duct table or the 0.80/0.90 coefficient.
      c.fijar_flag(campo::cable_tubo, false);
      c.fijar_flag(campo::cada_cable_ind, false);
      c.fijar_numero(campo::co_bajotub, 1.0);
    }
    c.fijar_numero(campo::circu_ad, g.circu_ad);
    c.fijar_numero(campo::distancia, g.distancia);
    // The lookup takes the total number of circuits, the cable's own plus the added ones: circu_ad
    // 2 asks for 3. A result that rounds to 0.00 is stored as 1.0, so grouping then leaves the
    // calculation unchanged instead of multiplying by zero.
    const double f = redondear(ctx_.bd->factor_agrupacion_ent(g.tabla, 1 + g.circu_ad, 1, g.distancia), 2);
    c.fijar_numero(campo::fact_agrupa, f == 0.0 ? 1.0 : f);
  }
  // Also reached when enterrada_ is false; the results screen then opens with nothing stored by
  // this method.
  ctx_.pantallas->abrir(pantalla::resultados_e);
}

}  // namespace kolmatra
