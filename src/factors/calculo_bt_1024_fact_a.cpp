/*
 * Builds the screen where temperature, sun and circuit grouping are chosen for cables laid in air,
 * and keeps the resulting factors in the open calculation record. The constructor creates the
 * widgets, fills them from the record and only then connects the signals. When the record's band
 * starts with S, grouping comes from the tray dialog and is shown as a summary; otherwise it comes
 * from the grid. Temperature and sun reach the record as soon as they are picked, whereas the grid
 * is read on continuing, just before the results screen opens.
 */
#include "factors/calculo_bt_1024_fact_a.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextLayout>
#include <QVBoxLayout>

#include <optional>
#include <string>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "calculation/decimal.h"
#include "calculation/texto_numero.h"
#include "factors/fact_bandejas.h"
#include "factors/reglas_aire.h"
#include "factors/reglas_bandejas.h"
#include "factors/rejilla_factores.h"
#include "platform/dialogos.h"

namespace kolmatra {
namespace {

// Shown on opening when tipo_inst starts with E; the widgets then keep their initial values.
constexpr const char* mensaje_enterrado = "Error esto es aéreo";
// Shown on continuing when the record calls for trays but inst_bandejas is still 0.
constexpr const char* mensaje_sin_bandejas =
    "Introduzca los datos sobre el tipo de instalación de bandejas (aunque el factor pueda ser 1)";

// The tray summary rows: heading and the value label's name.
struct fila_resumen {
  const char* titulo;
  const char* nombre;
};
// The position in this list is the index resumen_bandejas() writes to, so reordering the rows
// means renumbering the calls there.
constexpr std::array<fila_resumen, 7> resumen = {{
    {"Tipo de instalación bandejas", "et_inst_bandejas"},
    {"Numero de bandejas", "et_n_bandejas"},
    {"Distancia", "et_distancia"},
    {"Numero de circuitos", "et_n_circu"},
    {"Factor Corrección por circuitos en 1 capa (bandejas)", "et_fact_bandejas"},
    {"Número de capas", "et_num_capas"},
    {"Factor correción capas", "et_fact_capas"},
}};
// Stands alone until a value is known, and is put before it afterwards.
constexpr const char* flecha = "--> ";

forma_rejilla forma_aire() {
  forma_rejilla f;
  f.columnas = aire::columnas;
  f.filas = aire::filas;
  // Cells are appended row by row, with rows and columns counted from 1: column c of row r lands
  // at index (r - 1) * columnas + c - 1, so the first cell of row 2 is at index columnas.
  for (int r = 1; r <= f.filas; ++r)
    for (int c = 1; c <= f.columnas; ++c) f.celdas.push_back(QString::fromUtf8(aire::texto_celda(c, r)));
  f.variante = variante_rejilla::simple;
  f.titulo_columnas = QStringLiteral("Número total de circuitos de la canalización");
  for (const char* t : aire::titulos_cuenta) f.textos_columnas.push_back(QString::fromUtf8(t));
  for (const char* t : aire::titulos_fila) f.rotulos_filas.push_back(QString::fromUtf8(t));
  return f;
}

QString dos_decimales(double v) { return QString::fromStdString(formatear_decimal(v, 2)); }

// Makes a box that only displays a factor: it cannot be typed into or reached by focus, yet its
// text is read back when the factor is stored.
QLineEdit* caja_factor(const QString& nombre, const QString& inicial, QWidget* padre) {
  auto* caja = new QLineEdit(inicial, padre);
  caja->setObjectName(nombre);
  caja->setReadOnly(true);
  caja->setFocusPolicy(Qt::NoFocus);
  caja->setMaximumWidth(60);
  return caja;
}

}  // namespace

calculo_bt_1024_fact_a::calculo_bt_1024_fact_a(contexto& ctx, QWidget* propietario)
    : marco_pantalla(ctx, propietario, pantalla::factores_a.data(),
                     QStringLiteral("Cálculo Sección IV Baja Tensión al Aire")) {
  // Temperature and sun.
  auto* et_temp = new QLabel(QStringLiteral("Temperatura ambiente"), this);
  temperatura_ = new QComboBox(this);
  temperatura_->setObjectName(QStringLiteral("temp_amb"));
  temperatura_->setEditable(false);
  for (int t : aire::temperaturas) temperatura_->addItem(QString::number(t));
  // Stands unless the record brings another temperature that is in the list.
  temperatura_->setCurrentText(QString::number(aire::temperatura_defecto));
  et_temp->setBuddy(temperatura_);
  fact_temp_ = caja_factor(QStringLiteral("fact_temp"), QStringLiteral("1"), this);
  auto* et_sol = new QLabel(QStringLiteral("Cable expuesto al sol directamente?"), this);
  sol_si_ = new QRadioButton(QStringLiteral("Si"), this);
  sol_si_->setObjectName(QStringLiteral("sol_si"));
  sol_no_ = new QRadioButton(QStringLiteral("No"), this);
  sol_no_->setObjectName(QStringLiteral("sol_no"));
  // Groups the two sun buttons so that they exclude each other independently of other radio
  // buttons.
  auto* grupo_sol = new QButtonGroup(this);
  grupo_sol->addButton(sol_si_);
  grupo_sol->addButton(sol_no_);
  sol_no_->setChecked(true);
  fact_sol_ = caja_factor(QStringLiteral("fact_sol"), QStringLiteral("1.00"), this);

  auto* sitio = new QGridLayout;
  sitio->addWidget(et_temp, 0, 0);
  sitio->addWidget(temperatura_, 0, 1);
  sitio->addWidget(new QLabel(QStringLiteral("ºC"), this), 0, 2);
  sitio->addWidget(fact_temp_, 0, 4);
  sitio->addWidget(et_sol, 1, 0);
  auto* si_no = new QHBoxLayout;
  si_no->addWidget(sol_si_);
  si_no->addWidget(sol_no_);
  sitio->addLayout(si_no, 1, 1, 1, 2);
  sitio->addWidget(fact_sol_, 1, 4);
  sitio->setColumnMinimumWidth(3, 30);
  sitio->setColumnStretch(5, 1);

  // The grouping grid; row 1's caption has a gap that "un mismo" fills.
  rejilla_ = new rejilla_factores(forma_aire(), this);
  if (QLabel* fila1 = rejilla_->rotulo_fila(1)) {
    // Wrapped at a fixed width, so the screen fits 1024 pixels.
    fila1->setFixedWidth(330);
    // A child of the caption, so it moves with it and is placed in the caption's own coordinates.
    un_mismo_ = new QLabel(QString::fromUtf8(aire::texto_un_mismo), fila1);
    un_mismo_->setObjectName(QStringLiteral("et_un_mismo"));
    // The wrapping depends on the caption's final size, so eventFilter() places the phrase
    // whenever the caption is shown or resized.
    fila1->installEventFilter(this);
  }

  // Separation: shown, never enabled.
  auto* et_separacion = new QLabel(QStringLiteral("Separación entre circuitos"), this);
  auto* separacion = new QComboBox(this);
  separacion->setObjectName(QStringLiteral("separacion"));
  separacion->addItems({QStringLiteral("En contacto o <=2D"), QStringLiteral(">2D")});
  et_separacion->setEnabled(false);
  separacion->setEnabled(false);
  auto* fila_separacion = new QHBoxLayout;
  fila_separacion->addWidget(et_separacion);
  fila_separacion->addWidget(separacion);
  fila_separacion->addStretch();

  // Trays: the button and the summary.
  bandejas_ = boton("bandejas", QStringLiteral("Bandejas, escaleras de cables, abrazaderas, etc"));
  // Stays disabled until habilitar_bandejas() finds a use for it, which happens only for a tray
  // installation.
  bandejas_->setEnabled(false);
  auto* cuadro = new QGridLayout;
  cuadro->addWidget(bandejas_, 0, 0, 1, 2, Qt::AlignLeft);
  for (std::size_t i = 0; i < resumen.size(); ++i) {
    titulos_resumen_[i] = new QLabel(QString::fromUtf8(resumen[i].titulo), this);
    valores_resumen_[i] = new QLabel(QString::fromUtf8(flecha), this);
    valores_resumen_[i]->setObjectName(QString::fromUtf8(resumen[i].nombre));
    titulos_resumen_[i]->setEnabled(false);
    valores_resumen_[i]->setEnabled(false);
    cuadro->addWidget(titulos_resumen_[i], static_cast<int>(i) + 1, 0);
    cuadro->addWidget(valores_resumen_[i], static_cast<int>(i) + 1, 1);
  }
  cuadro->setColumnStretch(1, 1);

  auto* cancelar = boton("cancelar", QStringLiteral("Cancelar (X)"));
  auto* atras = boton("atras", QStringLiteral("<< Atrás"));
  auto* continuar_b = boton("continuar", QStringLiteral("Continuar >>"));
  continuar_b->setDefault(true);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(cancelar);
  botones->addWidget(atras);
  botones->addWidget(continuar_b);

  auto* cabecera = new QHBoxLayout;
  cabecera->addLayout(sitio, 1);
  cabecera->addWidget(logo(), 0, Qt::AlignTop | Qt::AlignRight);

  auto* todo = new QVBoxLayout(this);
  todo->addLayout(cabecera);
  todo->addWidget(rejilla_);
  todo->addLayout(fila_separacion);
  todo->addLayout(cuadro);
  todo->addStretch();
  todo->addLayout(botones);

  QWidget* anterior = temperatura_;
  // setTabOrder links just two widgets, so the chain holds only if each call starts from the
  // widget the last one ended on; anterior is captured by reference to carry it along.
  const auto siguiente = [this, &anterior](QWidget* w) {
    setTabOrder(anterior, w);
    anterior = w;
  };
  siguiente(sol_si_);
  siguiente(sol_no_);
  for (int k = 1; k <= rejilla_->columnas(); ++k) siguiente(rejilla_->boton_columna(k));
  for (int f = 1; f <= rejilla_->filas(); ++f) siguiente(rejilla_->boton_fila(f));
  siguiente(bandejas_);
  siguiente(continuar_b);
  siguiente(atras);
  siguiente(cancelar);

  // Needs the grid, the tray button and the summary labels to exist already, as it enables and
  // fills them.
  abrir_desde_registro();

  // Connected after the opening, which sets the list and the sun buttons
  // without storing or looking anything up.
  connect(temperatura_, &QComboBox::activated, this, &calculo_bt_1024_fact_a::temperatura_confirmada);
  // Both buttons share one slot, which looks at sol_si_ to learn the choice.
  connect(sol_si_, &QRadioButton::clicked, this, &calculo_bt_1024_fact_a::sol_elegido);
  connect(sol_no_, &QRadioButton::clicked, this, &calculo_bt_1024_fact_a::sol_elegido);
  // The result of pulsar_bandejas() matters only to continuar(), so it is dropped here.
  connect(bandejas_, &QPushButton::clicked, this, [this] { pulsar_bandejas(); });
  connect(continuar_b, &QPushButton::clicked, this, &calculo_bt_1024_fact_a::continuar);
  connect(atras, &QPushButton::clicked, this, [this] { volver(pantalla::carga); });
  connect(cancelar, &QPushButton::clicked, this, &calculo_bt_1024_fact_a::cancelar_todas);
  terminar();
}

// Asks the context each time instead of keeping a pointer. Callers get nullptr when no calculation
// is open and then leave the record alone.
calculo_bt* calculo_bt_1024_fact_a::registro() const {
  return ctx_.calculo.abierto() ? &ctx_.calculo.registro() : nullptr;
}

bool calculo_bt_1024_fact_a::eventFilter(QObject* objeto, QEvent* evento) {
  QLabel* fila1 = rejilla_ ? rejilla_->rotulo_fila(1) : nullptr;
  if (objeto == fila1 && un_mismo_ && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show))
    colocar_un_mismo(*fila1);
  // The event is passed on after the phrase is placed, so the caption still handles its own
  // resize.
  return marco_pantalla::eventFilter(objeto, evento);
}

void calculo_bt_1024_fact_a::colocar_un_mismo(const QLabel& fila1) {
  // Lay the caption out as the label wraps it, find the blanks after
  // "dentro de" and set "un mismo" into them, smaller if they are narrow.
  const QString texto = fila1.text();
  // Finds the first blank of the gap, and the loop below finds the first character after it. In a
  // caption starting with "dentro de" and six blanks, hueco is 9 and fin is 15.
  const int hueco = texto.indexOf(QStringLiteral("de  ")) + 2;
  int fin = hueco;
  while (fin < texto.size() && texto.at(fin) == QLatin1Char(' ')) ++fin;
  const QRect caja = fila1.contentsRect();
  // The same text, font, width and word wrap as the label must be used here, or the lines would
  // break elsewhere and the phrase would miss the gap.
  QTextLayout disposicion(texto, fila1.font());
  QTextOption opcion;
  opcion.setWrapMode(QTextOption::WordWrap);
  disposicion.setTextOption(opcion);
  disposicion.beginLayout();
  // Serves as the top of each new line and, after the loop, as the height of the whole text.
  qreal alto = 0;
  for (QTextLine l = disposicion.createLine(); l.isValid(); l = disposicion.createLine()) {
    l.setLineWidth(caja.width());
    l.setPosition(QPointF(0, alto));
    alto += l.height();
  }
  disposicion.endLayout();
  // Starting one blank further in keeps a space between "de" and the phrase.
  const QTextLine linea = disposicion.lineForTextPosition(hueco + 1);
  if (!linea.isValid()) return;
  const qreal x0 = linea.cursorToX(hueco + 1);
  // If the word after the gap wrapped, fin lies on the next line and its x says nothing about this
  // one, so the line's own text width closes the gap.
  const qreal x1 = disposicion.lineForTextPosition(fin).lineNumber() == linea.lineNumber()
                       ? linea.cursorToX(fin)
                       : linea.naturalTextWidth();
  // Starts from the caption's font each time, so a phrase shrunk in a narrow layout can grow again
  // in a wider one.
  QFont fuente = fila1.font();
  const QString frase = un_mismo_->text();
  // Shrinks by half a point until the phrase fits with 2 pixels to spare or the size is down to 6
  // points. A font sized in pixels reports -1 here and is not shrunk.
  while (QFontMetrics(fuente).horizontalAdvance(frase) > x1 - x0 - 2 && fuente.pointSizeF() > 6)
    fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
  un_mismo_->setFont(fuente);
  const int ancho = QFontMetrics(fuente).horizontalAdvance(frase) + 2;
  const qreal arriba = caja.top() + (caja.height() - alto) / 2 + linea.y();
  // Centres the phrase in the gap: with x0 at 50, x1 at 110 and a width of 40 it starts at 60,
  // leaving 10 on each side.
  un_mismo_->setGeometry(caja.left() + static_cast<int>((x0 + x1 - ancho) / 2), static_cast<int>(arriba),
                         ancho, static_cast<int>(linea.height()));
  un_mismo_->setAlignment(Qt::AlignCenter);
}

void calculo_bt_1024_fact_a::abrir_desde_registro() {
  calculo_bt* r = registro();
  if (!r) return;
  const int inst2 = r->entero(campo::inst2);
  const int inst3 = r->entero(campo::inst3);
  // inst3 takes precedence over inst2 whenever it is not 0. Without a database there is no row.
  const std::optional<fila_instalacion> fila =
      ctx_.bd ? ctx_.bd->instalacion(inst3 != 0 ? inst3 : inst2) : std::nullopt;
  // A missing row clears all four fields instead of leaving those of an earlier installation.
  // tipo_inst is then empty, matches neither E nor A, and the opening stops below.
  r->fijar_texto(campo::tipo_inst, fila ? fila->tipo : std::string());
  r->fijar_texto(campo::band, fila ? fila->bandejas : std::string());
  r->fijar_texto(campo::letra_m, fila ? fila->letra_multipolar : std::string());
  r->fijar_texto(campo::letra_u, fila ? fila->letra_unipolar : std::string());

  if (r->empieza_por(campo::tipo_inst, "E")) {
    if (ctx_.dialogo) ctx_.dialogo->aviso(mensaje_enterrado);
    return;
  }
  if (!r->empieza_por(campo::tipo_inst, "A")) return;

  const int temp = r->entero(campo::temp_amb);
  // A stored 0 stands for no temperature yet, so the default is looked up.
  const int i = temperatura_->findText(QString::number(temp == 0 ? aire::temperatura_defecto : temp));
  // The list stays as it is when the temperature is not among its items, or when the stored number
  // has decimals and so differs from its whole value.
  if (i >= 0 && r->numero(campo::temp_amb) == temp) temperatura_->setCurrentIndex(i);
  // A factor of 0 counts as not set and is shown as the neutral 1.00.
  fact_temp_->setText(r->numero(campo::fact_temp) == 0.0 ? QStringLiteral("1.00")
                                                         : dos_decimales(r->numero(campo::fact_temp)));
  const bool sol = r->flag(campo::expuesto_sol);
  (sol ? sol_si_ : sol_no_)->setChecked(true);
  // The stored factor is shown only when the cable is in the sun; without sun it is 1.00 whatever
  // the record holds.
  fact_sol_->setText(sol ? dos_decimales(r->numero(campo::fact_sol)) : QStringLiteral("1.00"));

  const bool en_bandejas = r->empieza_por(campo::band, "S");
  if (en_bandejas) {
    habilitar_bandejas();
    resumen_bandejas(*r, false);
  } else {
    preparar_rejilla(*r);
  }

  // A new calculation is complete at this point; what follows restores choices saved with a loaded
  // one.
  if (!ctx_.estado.existente) return;
  if (en_bandejas) {
    // Writes the same summary again, this time in the fixed-width formats.
    resumen_bandejas(*r, true);
    return;
  }
  // Loaded calculation: the stored row comes back too.
  elegir_cuenta(r->entero(campo::circu_ad), inst2 == aire::sistema_aisladores);
  // A circuito of 0 means no row was stored. The row is pressed after its count, once
  // preparar_rejilla() has enabled the rows.
  const int circuito = r->entero(campo::circuito);
  if (circuito != 0) rejilla_->pulsar_fila(circuito);
}

void calculo_bt_1024_fact_a::preparar_rejilla(calculo_bt& r) {
  const int inst1 = r.entero(campo::inst1);
  const int inst2 = r.entero(campo::inst2);
  const bool aisladores = inst2 == aire::sistema_aisladores;
  // For this system no row is enabled: the factor is fixed at 1 and the row number is written
  // straight into the record, where continuar() leaves it untouched.
  if (aisladores) {
    r.fijar_numero(campo::fact_agrupa, 1.0);
    r.fijar_numero(campo::circuito, aire::fila_aisladores);
  } else {
    for (int f : aire::filas_activadas(inst1, inst2, r.entero(campo::inst3)))
      activar_fila(f, aire::agrupacion_fija(inst1, inst2));
  }
  elegir_cuenta(r.entero(campo::circu_ad), aisladores);
}

void calculo_bt_1024_fact_a::activar_fila(int fila, bool agrupacion_fija) {
  rejilla_->activar_fila(fila);
  // Only a fixed grouping replaces cell texts, and just those in celdas_cambiadas that belong to
  // the row being enabled.
  if (!agrupacion_fija) return;
  for (const aire::celda_cambiada& c : aire::celdas_cambiadas)
    if (c.fila == fila) rejilla_->fijar_texto(c.columna, c.fila, QString::fromUtf8(c.texto));
}

void calculo_bt_1024_fact_a::elegir_cuenta(int circu_ad, bool aisladores) {
  // No row is enabled in this case, so no count is pressed either.
  if (aisladores) return;
  // A count outside the table leaves the one the row activation chose.
  const int cuenta = aire::cuenta_de_circu_ad(circu_ad);
  if (cuenta != 0) rejilla_->pulsar_columna(cuenta);
}

void calculo_bt_1024_fact_a::habilitar_bandejas() {
  bandejas_->setEnabled(true);
  for (QLabel* l : titulos_resumen_) l->setEnabled(true);
  for (QLabel* l : valores_resumen_) l->setEnabled(true);
}

void calculo_bt_1024_fact_a::resumen_bandejas(const calculo_bt& r, bool alineado) {
  // A code without a text gives no value, and the label then keeps what it showed before.
  const auto poner = [this](std::size_t i, const std::optional<std::string>& valor) {
    if (valor) valores_resumen_[i]->setText(QString::fromUtf8(flecha) + QString::fromStdString(*valor));
  };
  const auto cuenta = [alineado](long long n) {
    const std::string t = std::to_string(n);
    return alineado ? alinear_derecha(t, 10) : t;
  };
  const auto factor = [alineado](double f) {
    return alineado ? formatear_ancho(f, 2, 5) : formatear_decimal(f, 2);
  };
  poner(0, bandejas::texto_inst_bandejas(r.entero(campo::inst_bandejas)));
  poner(1, cuenta(r.entero(campo::n_bandejas)));
  poner(2, bandejas::texto_distancia(r.entero(campo::distancia)));
  poner(3, cuenta(bandejas::total_circuitos(r)));
  poner(4, factor(r.numero(campo::fact_bandejas)));
  poner(5, bandejas::texto_num_capas(r.entero(campo::num_capas)));
  poner(6, factor(r.numero(campo::fact_capas)));
}

void calculo_bt_1024_fact_a::temperatura_confirmada() {
  calculo_bt* r = registro();
  if (!r) return;
  const int temp = temperatura_->currentText().toInt();
  // Stored before the factor is looked up, so the temperature is kept even when no column applies;
  // in that case the factor box and its field stay as they were.
  r->fijar_numero(campo::temp_amb, temp);
  const auto columna =
      aire::columna_temperatura(r->entero(campo::inst1), r->entero(campo::inst2), r->texto(campo::aisla));
  if (!columna) return;
  const double f = ctx_.bd ? ctx_.bd->fact_temp_air_bt(temp, *columna) : 0.0;
  fact_temp_->setText(dos_decimales(f));
  r->fijar_numero(campo::fact_temp, fact_temp_->text().toDouble());
}

void calculo_bt_1024_fact_a::sol_elegido() {
  calculo_bt* r = registro();
  if (!r) return;
  const bool sol = sol_si_->isChecked();
  r->fijar_flag(campo::expuesto_sol, sol);
  fact_sol_->setText(dos_decimales(aire::factor_sol(sol)));
  // The factor goes in as computed here; continuar() later overwrites it with the figure shown in
  // the box.
  r->fijar_numero(campo::fact_sol, aire::factor_sol(sol));
}

bool calculo_bt_1024_fact_a::pulsar_bandejas() {
  // False means the tray dialog was not completed: the summary stays as it was, and continuar()
  // uses the result to remain on this screen.
  if (!abrir_bandejas(ctx_, this)) return false;
  if (const calculo_bt* r = registro()) resumen_bandejas(*r, false);
  return true;
}

void calculo_bt_1024_fact_a::continuar() {
  calculo_bt* r = registro();
  // For other installation types nothing is stored, yet the results screen still opens.
  if (r && r->empieza_por(campo::tipo_inst, "A")) {
    // The visible values are stored again even if untouched, because opening the screen does not
    // write the defaults: a record with temp_amb at 0 gets the listed temperature only here.
    r->fijar_numero(campo::temp_amb, temperatura_->currentText().toInt());
    r->fijar_numero(campo::fact_temp, fact_temp_->text().toDouble());
    r->fijar_flag(campo::expuesto_sol, sol_si_->isChecked());
    r->fijar_numero(campo::fact_sol, fact_sol_->text().toDouble());
    // Only the buried screen sets the duct fields: any here were left by an
    // earlier buried choice and would put ducts into the report.
    r->fijar_flag(campo::cable_tubo, false);
    r->fijar_flag(campo::cada_cable_ind, false);
    r->fijar_numero(campo::co_bajotub, 1.0);
    if (!r->empieza_por(campo::band, "S")) {
      // Off trays the three counts go back to 1, clearing what a tray choice may have left. It
      // must come before the total below, which adds n_circu: with circu_ad at 2 the total is 3.
      r->fijar_numero(campo::n_circu, 1);
      r->fijar_numero(campo::n_circucc, 1);
      r->fijar_numero(campo::n_circuct, 1);
      // Column 0 means no count was pressed, and circu_ad then keeps its stored value.
      if (const int cuenta = rejilla_->columna())
        r->fijar_numero(campo::circu_ad, aire::circu_ad_de_cuenta(cuenta));
      const int inst1 = r->entero(campo::inst1);
      const int inst2 = r->entero(campo::inst2);
      const int fila = rejilla_->fila();
      // The insulator system keeps the row that preparar_rejilla() wrote, since its grid has no
      // enabled row to read.
      if (inst2 != aire::sistema_aisladores) r->fijar_numero(campo::circuito, fila);
      // Must follow the circu_ad update above, or the factor would be looked up for the previous
      // count.
      const int total = r->entero(campo::n_circu) + r->entero(campo::circu_ad);
      r->fijar_numero(campo::fact_agrupa,
                      ctx_.bd ? aire::factor_agrupacion(*ctx_.bd, inst1, inst2, total, fila) : 1.0);
    } else if (r->entero(campo::inst_bandejas) == 0) {
      if (ctx_.dialogo) ctx_.dialogo->aviso(mensaje_sin_bandejas);
      // An unfinished dialog keeps the user here; a completed one goes straight on to the results
      // without a second press.
      if (!pulsar_bandejas()) return;
    }
  }
  if (ctx_.pantallas) ctx_.pantallas->abrir(pantalla::resultados_a);
}

}  // namespace kolmatra
