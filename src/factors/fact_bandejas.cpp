#include "factors/fact_bandejas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "app/glosario.h"
#include "app/rutas.h"
#include "calculation/decimal.h"
#include "factors/rejilla_factores.h"
#include "platform/dialogos.h"

namespace kolmatra {
namespace {

forma_rejilla forma_bandejas(bandejas::variante v) {
  forma_rejilla f;
  const auto totales = bandejas::totales(v);
  f.columnas = static_cast<int>(totales.size());
  f.filas = bandejas::numero_filas;
  for (int r = 1; r <= f.filas; ++r)
    for (int c = 1; c <= f.columnas; ++c)
      f.celdas.push_back(QString::fromUtf8(bandejas::texto_celda(v, c, r)));
  f.variante = variante_rejilla::bandejas;
  for (int t : totales) f.textos_columnas.push_back(QString::number(t));
  for (int r = 1; r <= f.filas; ++r)
    f.textos_filas.push_back(QString::number(bandejas::fila_de(v, r).n_bandejas));
  return f;
}

QLabel* etiqueta(const char* texto, QWidget* padre) { return new QLabel(QString::fromUtf8(texto), padre); }

}  // namespace

fact_bandejas::fact_bandejas(contexto& ctx, bandejas::variante v, QWidget* propietario)
    : marco_pantalla(ctx, propietario,
                     (v == bandejas::variante::multipolar ? pantalla::bandejas_multipolares
                                                          : pantalla::bandejas_unipolares)
                         .data(),
                     QString::fromUtf8(bandejas::titulo(v))),
      v_(v) {
  const bool multi = v == bandejas::variante::multipolar;

  rejilla_ = new rejilla_factores(forma_bandejas(v), this);
  rejilla_->fijar_limpieza([this] { activar_etiquetas(); });
  rejilla_->fijar_reglas([this](bool columna, int k) { regla_mayor_total(columna, k); });

  // The kind and separation captions stand to the right of their rows.
  QGridLayout* d = rejilla_->disposicion();
  const int columna_tipo = d->columnCount();
  const auto colocar = [&](std::span<const bandejas::rotulo> lista, int columna, const char* prefijo) {
    int n = 0;
    for (const bandejas::rotulo& r : lista) {
      int fila = 0, col = 0, alto = 0, ancho = 0;
      d->getItemPosition(d->indexOf(rejilla_->boton_fila(r.primera)), &fila, &col, &alto, &ancho);
      QLabel* l = etiqueta(r.texto, rejilla_);
      l->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefijo)).arg(++n));
      l->setWordWrap(true);
      l->setFrameShape(QFrame::Box);
      l->setEnabled(false);
      d->addWidget(l, fila, columna, r.ultima - r.primera + 1, 1);
      rotulos_.push_back({r, l});
    }
  };
  colocar(bandejas::rotulos_separacion(v), columna_tipo, "et_separacion_");
  colocar(bandejas::rotulos_tipo(v), columna_tipo + 1, "et_tipo_");
  d->setColumnMinimumWidth(columna_tipo, 200);
  d->setColumnMinimumWidth(columna_tipo + 1, 250);

  // Headings of the two groups.
  auto* cabecera = new QHBoxLayout;
  auto* titulo_filas = new QVBoxLayout;
  titulo_filas->addWidget(etiqueta("Número de", this));
  titulo_filas->addWidget(etiqueta("bandejas", this));
  cabecera->addLayout(titulo_filas);
  auto* titulo_circuitos = new QVBoxLayout;
  if (multi) {
    titulo_circuitos->addWidget(etiqueta("Número total de circuitos de la canalización", this));
  } else {
    for (const char* t : {"Número total de", "circuitos de la", "canalización"})
      titulo_circuitos->addWidget(etiqueta(t, this));
  }
  cabecera->addSpacing(20);
  cabecera->addLayout(titulo_circuitos);
  cabecera->addStretch();
  cabecera->addWidget(logo());

  // The layers.
  auto* et_capas = etiqueta("Número de capas de cables (según GUÍA BT-19)", this);
  capas_ = new QComboBox(this);
  capas_->setObjectName(QStringLiteral("num_capas"));
  capas_->setEditable(false);
  for (const char* item : bandejas::items_capas) capas_->addItem(QString::fromUtf8(item));
  capas_->setCurrentIndex(-1);
  et_capas->setBuddy(capas_);
  fact_capas_ = new QLineEdit(this);
  fact_capas_->setObjectName(QStringLiteral("fact_capas"));
  fact_capas_->setReadOnly(true);
  fact_capas_->setFocusPolicy(Qt::NoFocus);
  fact_capas_->setMaximumWidth(70);
  auto* capas = new QHBoxLayout;
  capas->addWidget(et_capas);
  capas->addWidget(capas_);
  capas->addWidget(fact_capas_);
  capas->addStretch();

  auto* ayuda = boton("ayuda", QString());
  ayuda->setIcon(QIcon(qstring_ruta(resolver_ruta(ctx_.estado.directorio_p, "imagenes/help.ico"))));
  ayuda->setToolTip(QStringLiteral("Ayuda"));
  auto* cancelar = boton("cancelar", QStringLiteral("Cancelar (X)"));
  auto* atras_b = boton("atras", QStringLiteral("<< Atrás"));
  auto* continuar_b = boton("continuar", QStringLiteral("Continuar >>"));
  continuar_b->setDefault(true);
  auto* botones = new QHBoxLayout;
  botones->addWidget(ayuda);
  botones->addStretch();
  botones->addWidget(cancelar);
  botones->addWidget(atras_b);
  botones->addWidget(continuar_b);

  auto* todo = new QVBoxLayout(this);
  todo->addLayout(cabecera);
  todo->addWidget(rejilla_);
  todo->addLayout(capas);
  todo->addLayout(botones);

  // Tab order: circuits, rows, layers, then the buttons.
  QWidget* anterior = nullptr;
  const auto siguiente = [&anterior](QWidget* w) {
    if (anterior) setTabOrder(anterior, w);
    anterior = w;
  };
  for (int k = 1; k <= rejilla_->columnas(); ++k) siguiente(rejilla_->boton_columna(k));
  for (int r = 1; r <= rejilla_->filas(); ++r) siguiente(rejilla_->boton_fila(r));
  for (QWidget* w : std::initializer_list<QWidget*>{capas_, continuar_b, atras_b, cancelar, ayuda})
    siguiente(w);

  // Opening: the choices come back from the record without running any click.
  for (int k = 1; k <= rejilla_->columnas(); ++k) rejilla_->boton_columna(k)->setEnabled(true);
  if (const calculo_bt* r = registro()) {
    rejilla_->fijar_columna(bandejas::boton_de_total(v_, bandejas::total_circuitos(*r)));
    rejilla_->fijar_fila(bandejas::fila_del_registro(v_, inst3(), r->entero(campo::inst_bandejas),
                                                     r->entero(campo::distancia),
                                                     r->entero(campo::n_bandejas)));
    if (const auto i = bandejas::item_de_num_capas(r->entero(campo::num_capas))) capas_->setCurrentIndex(*i);
    if (r->numero(campo::fact_capas) != 0.0)
      fact_capas_->setText(QString::fromStdString(formatear_decimal(r->numero(campo::fact_capas), 2)));
  }
  activar_etiquetas();
  rejilla_->resaltar_cruce();

  connect(capas_, &QComboBox::activated, this, &fact_bandejas::capas_confirmadas);
  connect(continuar_b, &QPushButton::clicked, this, &fact_bandejas::continuar);
  connect(atras_b, &QPushButton::clicked, this, &fact_bandejas::atras);
  connect(cancelar, &QPushButton::clicked, this, &fact_bandejas::cancelar_todas);
  connect(ayuda, &QPushButton::clicked, this, [this, ayuda] { mostrar_glosario(ctx_, 2, ayuda); });
  terminar();
}

calculo_bt* fact_bandejas::registro() const {
  return ctx_.calculo.abierto() ? &ctx_.calculo.registro() : nullptr;
}

int fact_bandejas::inst3() const {
  const calculo_bt* r = registro();
  return r ? r->entero(campo::inst3) : 0;
}

void fact_bandejas::activar_etiquetas() {
  const int variante_inst = inst3();
  for (int r = 1; r <= rejilla_->filas(); ++r) {
    if (!bandejas::fila_habilitada(v_, r, variante_inst)) continue;
    rejilla_->habilitar_fila(r);
    for (int c = 1; c <= rejilla_->columnas(); ++c) rejilla_->normal(c, r);
  }
  for (const rotulo_colocado& rc : rotulos_)
    if (bandejas::fila_habilitada(v_, rc.rotulo.primera, variante_inst)) rc.etiqueta->setEnabled(true);
}

void fact_bandejas::regla_mayor_total(bool columna, int k) {
  if (columna) return;
  const int mayor = rejilla_->columnas();
  QRadioButton* boton_mayor = rejilla_->boton_columna(mayor);
  if (!bandejas::sin_mayor_total(v_, k)) {
    boton_mayor->setEnabled(true);
    return;
  }
  boton_mayor->setEnabled(false);
  if (rejilla_->columna() == mayor) rejilla_->fijar_columna(mayor - 1);
}

void fact_bandejas::capas_confirmadas() {
  calculo_bt* r = registro();
  if (!r || capas_->currentIndex() < 0) return;
  const int n = bandejas::num_capas_de_item(capas_->currentText().toStdString());
  if (n == 0) return;
  r->fijar_numero(campo::num_capas, n);
  const double f = ctx_.bd ? ctx_.bd->factor_capas(n) : 0.0;
  r->fijar_numero(campo::fact_capas, f);
  fact_capas_->setText(QString::fromStdString(formatear_decimal(r->numero(campo::fact_capas), 2)));
}

void fact_bandejas::continuar() {
  calculo_bt* r = registro();
  if (!r) return;
  const auto avisar = [this](const char* m) {
    if (ctx_.dialogo) ctx_.dialogo->aviso(m);
  };
  // The three checks all run; each that passes stores its fields.
  bool completo = true;
  if (const int c = rejilla_->columna()) {
    r->fijar_numero(campo::n_circu, 1);
    r->fijar_numero(campo::circu_ad, bandejas::totales(v_)[static_cast<std::size_t>(c - 1)] - 1);
  } else {
    avisar(bandejas::falta_circuitos);
    completo = false;
  }
  if (const int f = rejilla_->fila()) {
    const bandejas::fila& codigos = bandejas::fila_de(v_, f);
    r->fijar_numero(campo::inst_bandejas, codigos.inst_bandejas);
    r->fijar_numero(campo::distancia, codigos.distancia);
    r->fijar_numero(campo::n_bandejas, codigos.n_bandejas);
  } else {
    avisar(bandejas::falta_fila);
    completo = false;
  }
  if (r->entero(campo::num_capas) == 0) {
    avisar(bandejas::faltan_capas);
    completo = false;
  }
  if (!completo) return;

  const double factor =
      ctx_.bd
          ? ctx_.bd->factor_bandejas(
                bandejas::tabla(v_), r->entero(campo::n_circu) + r->entero(campo::circu_ad),
                r->entero(campo::inst_bandejas), r->entero(campo::distancia), r->entero(campo::n_bandejas))
          : 0.0;
  if (factor == 0.0) {
    avisar(bandejas::sin_factor);
    return;
  }
  r->fijar_numero(campo::fact_bandejas, factor);
  accept();
}

void fact_bandejas::atras() {
  const calculo_bt* r = registro();
  const bool enterrado = r && r->empieza_por(campo::tipo_inst, "E");
  volver(enterrado ? pantalla::factores_e : pantalla::factores_a);
}

bool abrir_bandejas(contexto& ctx, QWidget* abridor) {
  if (!ctx.pantallas) return false;
  const int num_conduc = ctx.calculo.abierto() ? ctx.calculo.registro().entero(campo::num_conduc) : 0;
  const auto nombre = bandejas::variante_de(num_conduc) == bandejas::variante::unipolar
                          ? pantalla::bandejas_unipolares
                          : pantalla::bandejas_multipolares;
  return ctx.pantallas->abrir_modal(nombre, abridor);
}

}  // namespace kolmatra
