/*
 * Shows and edits the load, coefficients, short-circuit and voltage drop data of one low-voltage
 * calculation, kept in the record of the shared context. The widgets are built first and then
 * filled from the record; after that, user actions write to the record through per-box confirm
 * steps. A confirm normalises the text, hands it to a calculation function and then either keeps
 * it as the box's accepted text or puts the previous accepted text back with a message. On
 * "Continuar >>" the texts are collected into one structure and checked together, and the kind of
 * installation decides which factor screen opens next.
 */
#include "input/calculo_bt_1024_inst.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "app/contexto.h"
#include "app/documentos.h"
#include "app/gestor_pantallas.h"
#include "app/glosario.h"
#include "calculation/decimal.h"
#include "database/bd_dis_cable.h"
#include "platform/dialogos.h"

namespace kolmatra {

namespace {

// A list entry: the text is shown, and the value travels as item data, so the record is written
// from the number and never by parsing the text.
struct item_coeficiente {
  const char* texto;
  double valor;
};

constexpr item_coeficiente rec_otros{"1 (otros)", 1.0};
constexpr item_coeficiente rec_lamparas{"1.8 (lámparas de descarga)", 1.8};
constexpr item_coeficiente rec_motor{"1.25 (motor)", 1.25};
constexpr item_coeficiente ins_otros{"1 (otros)", 1.0};
constexpr item_coeficiente ins_riesgo{"1.18 (local con riesgo de incendio o explosión y/o cable armado)",
                                      1.18};
constexpr item_coeficiente ins_generacion{"1.25 (generación en BT)", 1.25};

// The coefficient lists and the motor mode of an installation type.
struct coeficientes_tipo {
  std::vector<item_coeficiente> receptor;
  bool receptor_activa;
  // Whether the mechanical power mode can be chosen at all.
  bool motor;
  std::vector<item_coeficiente> instalacion;
  bool instalacion_activa;
  bool rendimiento_guardado;  // the efficiency box shows rend_motor (100 when 0)
};

// Gives the list contents and enabled states for an installation type. A list can be filled and
// still disabled, as for type 8: the user can't change it, but the program can select 1.25 in it
// when the mechanical mode is chosen.
coeficientes_tipo coeficientes(int inst1, bool inst1aux) {
  const std::vector<item_coeficiente> completo = {rec_otros, rec_lamparas, rec_motor};
  // Type 7 with the auxiliary flag is handled as type 2, which lands in the default case: empty
  // lists, no motor mode and an efficiency of 100.
  if (inst1 == 7 && inst1aux) inst1 = 2;
  switch (inst1) {
    case 3:
    case 4:
      return {{rec_otros, rec_lamparas}, true, false, {}, false, false};
    case 7:
      return {completo, true, true, {ins_otros, ins_riesgo, ins_generacion}, true, true};
    case 8:
      return {completo, false, true, {}, false, false};
    case 9:
    case 11:
    case 12:
    case 13:
      return {completo, true, true, {}, true, true};
    case 10:
      return {completo, true, false, {ins_otros, ins_riesgo}, true, true};
    case 14:
      return {completo, true, false, {}, true, true};
    case 15:
      return {{}, true, false, {}, true, true};
    default:
      return {{}, false, false, {}, false, false};
  }
}

// Each text needs exactly one decimal, because the stored time is formatted with one decimal and
// then searched for as text: 1 is found as "1.0" and would not match "1".
constexpr std::array<const char*, 9> tiempos = {"0.1", "0.2", "0.3", "0.5", "1.0",
                                                "1.5", "2.0", "2.5", "3.0"};
// Two decimals for the same reason: a stored 0.1 is searched for as "0.10", which is also the
// entry picked when the reactance is switched on.
constexpr std::array<const char*, 5> reactancias = {"0.04", "0.06", "0.08", "0.10", "0.12"};
// The entry that opens the reactance box for a free value; it also stands for a stored value that
// is not in the list.
constexpr const char* reactancia_otra = "Otra";

// The length is passed on because a string_view need not end in a null character.
QString q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
QString q(double v, int decimales) { return QString::fromStdString(formatear_decimal(v, decimales)); }
QString q_numero(double v) { return QString::fromStdString(texto_numero(v)); }

void llenar(QComboBox* lista, const std::vector<item_coeficiente>& items) {
  lista->clear();
  for (const item_coeficiente& i : items) lista->addItem(QString::fromUtf8(i.texto), i.valor);
  // Qt selects the first entry added to an empty list, so the selection is cleared to avoid
  // showing a coefficient that nobody chose.
  lista->setCurrentIndex(-1);
}

// The item whose value is `valor`; -1 when none.
int item_de(const QComboBox* lista, double valor) {
  // Compared with a tolerance, so that a 1.18 that differs only in its last binary digits still
  // finds its entry.
  for (int i = 0; i < lista->count(); ++i)
    if (std::abs(lista->itemData(i).toDouble() - valor) < 1e-9) return i;
  return -1;
}

// Makes a right-aligned number box of fixed width. The parent widget owns it, so the caller may
// keep the bare pointer.
QLineEdit* nueva_caja(QWidget* padre, const char* nombre, int ancho = 90) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setFixedWidth(ancho);
  c->setAlignment(Qt::AlignRight);
  return c;
}

// The "Si" / "No" pair of a question, in a row of their own.
QHBoxLayout* si_no(QWidget* padre, const char* nombre, QRadioButton*& si, QRadioButton*& no) {
  si = new QRadioButton(QStringLiteral("Si"), padre);
  si->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("_si"));
  no = new QRadioButton(QStringLiteral("No"), padre);
  no->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("_no"));
  // Radio buttons under one parent exclude each other by default; a group of its own keeps the
  // pair independent of other radio buttons there. The row returned has no parent yet and gets its
  // owner when the caller adds it to a layout.
  auto* grupo = new QButtonGroup(padre);
  grupo->addButton(si);
  grupo->addButton(no);
  auto* fila = new QHBoxLayout;
  fila->addWidget(si);
  fila->addWidget(no);
  fila->addStretch();
  return fila;
}

QLabel* etiqueta(QWidget* padre, const QString& texto, QWidget* amigo = nullptr) {
  auto* e = new QLabel(texto, padre);
  if (amigo) e->setBuddy(amigo);
  return e;
}

}  // namespace

// The order matters: restaurar writes into widgets that construir creates.
calculo_bt_1024_inst::calculo_bt_1024_inst(contexto& ctx, QWidget* propietario)
    : marco_pantalla(ctx, propietario, "calculo_bt_1024_inst",
                     QStringLiteral("Cálculo Sección III Baja Tensión")) {
  construir();
  restaurar();
  terminar();
}

// Null while no calculation is open. The handlers ask for the record at the moment of use instead
// of keeping a pointer, and do without it when it is null.
calculo_bt* calculo_bt_1024_inst::registro() {
  return ctx_.calculo.abierto() ? &ctx_.calculo.registro() : nullptr;
}

// Creates the widgets and connects them. The connections use clicked, activated and
// editingFinished, which Qt does not emit for setChecked, setCurrentIndex or setText, so the code
// can fill the screen without setting off the handlers. Where a handler's effect is wanted after
// such a change, it has to be called directly.
void calculo_bt_1024_inst::construir() {
  const QIcon ayuda = style()->standardIcon(QStyle::SP_MessageBoxQuestion);
  auto boton_ayuda = [&](QWidget* padre, const char* nombre, int numero, const char* consejo) {
    auto* b = new QPushButton(ayuda, QString(), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(QString::fromUtf8(consejo));
    b->setFixedSize(26, 26);
    connect(b, &QPushButton::clicked, this, [this, b, numero] { mostrar_glosario(ctx_, numero, b); });
    return b;
  };

  // The load.
  auto* grupo_carga = new QGroupBox(QStringLiteral("Carga"), this);
  auto* rejilla_carga = new QGridLayout(grupo_carga);
  grupo_modo_ = new QButtonGroup(this);
  // The first two members are references to the class's own pointers, so the loop below sets
  // opt_intensidad_, intensidad_ and the others by assigning through the table.
  const struct {
    QRadioButton*& boton;
    QLineEdit*& caja;
    const char* nombre_boton;
    const char* nombre_caja;
    std::string_view titulo;
    const char* unidad;
    modo_carga m;
  } modos[] = {
      {opt_intensidad_, intensidad_, "opt_intensidad", "intensidad", caja_carga::intensidad, "A",
       modo_carga::intensidad},
      {opt_aparente_, aparente_, "opt_aparente", "pot_aparente", caja_carga::aparente, "kVA",
       modo_carga::aparente},
      {opt_activa_, activa_, "opt_activa", "pot_activa", caja_carga::activa, "kW", modo_carga::activa},
      {opt_mecanica_, mecanica_, "opt_mecanica", "pot_mecanica", caja_carga::mecanica, "kW",
       modo_carga::mecanica},
  };
  int fila = 0;
  for (const auto& m : modos) {
    m.boton = new QRadioButton(q(m.titulo), grupo_carga);
    m.boton->setObjectName(QString::fromLatin1(m.nombre_boton));
    // The button id is the numeric value of the mode, and modo() casts it back, so the modes must
    // have non-negative values: Qt gives -1 when nothing is checked.
    grupo_modo_->addButton(m.boton, static_cast<int>(m.m));
    m.caja = nueva_caja(grupo_carga, m.nombre_caja, 110);
    auto* unidad = etiqueta(grupo_carga, QString::fromLatin1(m.unidad));
    // This unit label is kept because it has to be hidden together with its button and box for
    // direct current.
    if (m.m == modo_carga::aparente) {
      unidad_aparente_ = unidad;
      unidad->setObjectName(QStringLiteral("unidad_aparente"));
    }
    rejilla_carga->addWidget(m.boton, fila, 0);
    rejilla_carga->addWidget(m.caja, fila, 1);
    rejilla_carga->addWidget(unidad, fila, 2);
    // Mode and box pointer are copied for the handlers: the table is a local of this function and
    // is gone when they run.
    const modo_carga modo_boton = m.m;
    connect(m.boton, &QRadioButton::clicked, this, [this, modo_boton] { elegir_modo(modo_boton); });
    QLineEdit* c = m.caja;
    al_confirmar(c, [this, c] { confirmar_caja_carga(c); });
    ++fila;
  }
  rejilla_carga->addWidget(boton_ayuda(grupo_carga, "men1", 1, "Intensidad Nominal"), 0, 3);
  coseno_ = nueva_caja(grupo_carga, "cosenofi", 70);
  rendimiento_ = nueva_caja(grupo_carga, "rend_motor", 70);
  rejilla_carga->addWidget(etiqueta(grupo_carga, QStringLiteral("coseno φ"), coseno_), 0, 5, Qt::AlignRight);
  rejilla_carga->addWidget(coseno_, 0, 6);
  rejilla_carga->addWidget(etiqueta(grupo_carga, QStringLiteral("Rendimiento (motores)"), rendimiento_), 3, 5,
                           Qt::AlignRight);
  rejilla_carga->addWidget(rendimiento_, 3, 6);
  rejilla_carga->addWidget(etiqueta(grupo_carga, QStringLiteral("%")), 3, 7);
  rejilla_carga->setColumnStretch(4, 1);
  al_confirmar(coseno_, [this] { confirmar_coseno_caja(); });
  al_confirmar(rendimiento_, [this] { confirmar_rendimiento_caja(); });

  // The coefficients.
  auto* grupo_coef = new QGroupBox(QStringLiteral("Coeficientes"), this);
  auto* rejilla_coef = new QGridLayout(grupo_coef);
  co_rec_ = new QComboBox(grupo_coef);
  co_rec_->setObjectName(QStringLiteral("co_rec"));
  co_ins_ = new QComboBox(grupo_coef);
  co_ins_->setObjectName(QStringLiteral("co_ins"));
  co_ins_->setMinimumWidth(420);
  co_aux_ = nueva_caja(grupo_coef, "co_aux", 70);
  rejilla_coef->addWidget(etiqueta(grupo_coef, QStringLiteral("Coeficiente por tipo de receptor"), co_rec_),
                          0, 0);
  rejilla_coef->addWidget(co_rec_, 0, 1, Qt::AlignLeft);
  rejilla_coef->addWidget(
      etiqueta(grupo_coef, QStringLiteral("Coef. por tipo de instalación y/o cable armado"), co_ins_), 1, 0);
  rejilla_coef->addWidget(co_ins_, 1, 1, Qt::AlignLeft);
  rejilla_coef->addWidget(etiqueta(grupo_coef, QStringLiteral("Otro coeficiente"), co_aux_), 2, 0);
  rejilla_coef->addWidget(co_aux_, 2, 1, Qt::AlignLeft);
  rejilla_coef->setColumnStretch(1, 1);
  // Stores the number attached to the chosen entry. The index test covers a list without a
  // selection, whose data would read as 0.
  connect(co_rec_, &QComboBox::activated, this, [this] {
    if (calculo_bt* r = registro(); r && co_rec_->currentIndex() >= 0)
      r->fijar_numero(campo::co_rec, co_rec_->currentData().toDouble());
  });
  connect(co_ins_, &QComboBox::activated, this, [this] {
    if (calculo_bt* r = registro(); r && co_ins_->currentIndex() >= 0)
      r->fijar_numero(campo::co_ins, co_ins_->currentData().toDouble());
  });
  al_confirmar(co_aux_, [this] {
    // A blank box ends the confirm without touching the record or the accepted text.
    const auto t = texto_confirmado(co_aux_);
    calculo_bt* r = registro();
    if (!t || !r) return;
    if (const std::string m = confirmar_otro_coeficiente(*r, *t); !m.empty())
      rechazar(co_aux_, m);
    else
      aceptado_[co_aux_] = co_aux_->text();
  });

  // Short-circuit.
  auto* grupo_corto = new QGroupBox(QStringLiteral("Cortocircuito"), this);
  auto* rejilla_corto = new QGridLayout(grupo_corto);
  auto* si_no_corto = si_no(grupo_corto, "corto", corto_si_, corto_no_);
  int_corto_ = nueva_caja(grupo_corto, "int_corto");
  tiempo_dis_ = new QComboBox(grupo_corto);
  tiempo_dis_->setObjectName(QStringLiteral("tiempo_dis"));
  for (const char* t : tiempos) tiempo_dis_->addItem(QString::fromLatin1(t));
  tiempo_dis_->setCurrentIndex(-1);
  rejilla_corto->addWidget(
      etiqueta(grupo_corto,
               QStringLiteral("¿Desea calcular la sección considerando la Intensidad de ccto.?")),
      0, 0, 1, 4);
  rejilla_corto->addLayout(si_no_corto, 1, 0, 1, 4);
  rejilla_corto->addWidget(etiqueta(grupo_corto, QStringLiteral("Intensidad de cortocircuito"), int_corto_),
                           2, 0);
  rejilla_corto->addWidget(int_corto_, 2, 1);
  rejilla_corto->addWidget(etiqueta(grupo_corto, QStringLiteral("kA")), 2, 2);
  rejilla_corto->addWidget(boton_ayuda(grupo_corto, "men2", 2, "Intensidad de Corto Circuito"), 2, 3);
  rejilla_corto->addWidget(etiqueta(grupo_corto, QStringLiteral("Tiempo disparo protecciones"), tiempo_dis_),
                           3, 0);
  rejilla_corto->addWidget(tiempo_dis_, 3, 1);
  rejilla_corto->addWidget(etiqueta(grupo_corto, QStringLiteral("s")), 3, 2);
  rejilla_corto->addWidget(boton_ayuda(grupo_corto, "men3", 3, "Tiempo de disparo"), 3, 3);
  rejilla_corto->setRowStretch(4, 1);
  connect(corto_si_, &QRadioButton::clicked, this, [this] { elegir_corto(true); });
  connect(corto_no_, &QRadioButton::clicked, this, [this] { elegir_corto(false); });
  al_confirmar(int_corto_, [this] {
    // Unlike the other coefficient, a blank text is not skipped here: it goes on as "", and
    // confirmar_int_corto decides whether to accept it.
    const auto t = texto_confirmado(int_corto_);
    calculo_bt* r = registro();
    if (!r) return;
    if (const std::string m = confirmar_int_corto(*r, t.value_or("")); !m.empty())
      rechazar(int_corto_, m);
    else
      aceptado_[int_corto_] = int_corto_->text();
  });
  connect(tiempo_dis_, &QComboBox::activated, this, [this] {
    // The entries of this list carry no item data, so the value is read from the text.
    if (calculo_bt* r = registro(); r && tiempo_dis_->currentIndex() >= 0)
      r->fijar_numero(campo::tiempo_dis, valor_tecleado(tiempo_dis_->currentText().toStdString()));
  });

  // Voltage drop.
  auto* grupo_caida = new QGroupBox(QStringLiteral("Caída de tensión"), this);
  auto* rejilla_caida = new QGridLayout(grupo_caida);
  auto* si_no_caida = si_no(grupo_caida, "caida", caida_si_, caida_no_);
  tpc_caida_ = nueva_caja(grupo_caida, "tpc_caida");
  caida_tension_ = nueva_caja(grupo_caida, "caida_tension");
  longitud_ = nueva_caja(grupo_caida, "longitud_linea");
  considerar_reactancia_ = new QCheckBox(QStringLiteral("Considerar Reactancia"), grupo_caida);
  considerar_reactancia_->setObjectName(QStringLiteral("considerar_reactancia"));
  lista_reactancia_ = new QComboBox(grupo_caida);
  lista_reactancia_->setObjectName(QStringLiteral("lista_reactancia"));
  for (const char* x : reactancias) lista_reactancia_->addItem(QString::fromLatin1(x));
  // Placed after the fixed values; the code finds it by its text and not by its position.
  lista_reactancia_->addItem(QString::fromLatin1(reactancia_otra));
  lista_reactancia_->setCurrentIndex(-1);
  reactancia_ = nueva_caja(grupo_caida, "reactancia", 70);
  caidas_rbt_ = new QPushButton(QStringLiteral("Caídas de tensión máximas según RBT"), grupo_caida);
  caidas_rbt_->setObjectName(QStringLiteral("caidas_rbt"));
  rejilla_caida->addWidget(
      etiqueta(grupo_caida, QStringLiteral("¿Desea calcular la sección considerando la Caida de Tensión?")),
      0, 0, 1, 4);
  rejilla_caida->addLayout(si_no_caida, 1, 0, 1, 4);
  rejilla_caida->addWidget(etiqueta(grupo_caida, QStringLiteral("% C.tensión"), tpc_caida_), 2, 0);
  rejilla_caida->addWidget(tpc_caida_, 2, 1);
  rejilla_caida->addWidget(etiqueta(grupo_caida, QStringLiteral("%")), 2, 2);
  rejilla_caida->addWidget(etiqueta(grupo_caida, QStringLiteral("Caida de tensión"), caida_tension_), 3, 0);
  rejilla_caida->addWidget(caida_tension_, 3, 1);
  rejilla_caida->addWidget(etiqueta(grupo_caida, QStringLiteral("V")), 3, 2);
  rejilla_caida->addWidget(boton_ayuda(grupo_caida, "men4", 4, "Caida de Tensión"), 3, 3);
  rejilla_caida->addWidget(etiqueta(grupo_caida, QStringLiteral("Longitud de la linea"), longitud_), 4, 0);
  rejilla_caida->addWidget(longitud_, 4, 1);
  rejilla_caida->addWidget(etiqueta(grupo_caida, QStringLiteral("m")), 4, 2);
  auto* fila_reactancia = new QHBoxLayout;
  fila_reactancia->addWidget(considerar_reactancia_);
  fila_reactancia->addWidget(lista_reactancia_);
  fila_reactancia->addWidget(reactancia_);
  fila_reactancia->addWidget(etiqueta(grupo_caida, QStringLiteral("Ω/km")));
  fila_reactancia->addStretch();
  rejilla_caida->addLayout(fila_reactancia, 5, 0, 1, 4);
  rejilla_caida->addWidget(caidas_rbt_, 6, 0, 1, 4, Qt::AlignLeft);
  connect(caida_si_, &QRadioButton::clicked, this, [this] { elegir_caida(true); });
  connect(caida_no_, &QRadioButton::clicked, this, [this] { elegir_caida(false); });
  al_confirmar(tpc_caida_, [this] { confirmar_porcentaje_caja(); });
  al_confirmar(caida_tension_, [this] { confirmar_voltios_caja(); });
  al_confirmar(longitud_, [this] {
    // A blank length is passed on as "" too, so that confirmar_longitud gives the verdict.
    const auto t = texto_confirmado(longitud_);
    calculo_bt* r = registro();
    if (!r) return;
    if (const std::string m = confirmar_longitud(*r, t.value_or("")); !m.empty())
      rechazar(longitud_, m);
    else
      aceptado_[longitud_] = longitud_->text();
  });
  connect(considerar_reactancia_, &QCheckBox::clicked, this, &calculo_bt_1024_inst::elegir_reactancia);
  connect(lista_reactancia_, &QComboBox::activated, this, &calculo_bt_1024_inst::elegir_lista_reactancia);
  // Confirming this box only normalises its text. The value is handed over later, when seguir
  // collects the screen.
  al_confirmar(reactancia_, [this] { texto_confirmado(reactancia_); });
  connect(caidas_rbt_, &QPushButton::clicked, this, [this] {
    if (ctx_.documentos) ctx_.documentos->abrir_pdf(doc_caidas_tension);
  });

  auto* continuar = boton("continuar", QStringLiteral("Continuar >>"));
  continuar->setDefault(true);
  auto* cancelar = boton("cancelar", QStringLiteral("Cancelar (X)"));
  auto* atras = boton("atras", QStringLiteral("<< Atrás"));

  auto* cabecera = new QHBoxLayout;
  cabecera->addStretch();
  cabecera->addWidget(logo());
  auto* criterios = new QHBoxLayout;
  criterios->addWidget(grupo_corto);
  criterios->addWidget(grupo_caida);
  auto* disposicion = new QVBoxLayout(this);
  disposicion->addLayout(cabecera);
  disposicion->addWidget(grupo_carga);
  disposicion->addWidget(grupo_coef);
  disposicion->addLayout(criterios);
  disposicion->addLayout(fila_botones({atras, continuar, cancelar}));

  orden_tab({opt_intensidad_,
             intensidad_,
             opt_aparente_,
             aparente_,
             opt_activa_,
             activa_,
             opt_mecanica_,
             mecanica_,
             coseno_,
             rendimiento_,
             co_rec_,
             co_ins_,
             co_aux_,
             corto_si_,
             corto_no_,
             int_corto_,
             tiempo_dis_,
             caida_si_,
             caida_no_,
             tpc_caida_,
             caida_tension_,
             longitud_,
             considerar_reactancia_,
             lista_reactancia_,
             reactancia_,
             caidas_rbt_,
             atras,
             continuar,
             cancelar});

  connect(continuar, &QPushButton::clicked, this, &calculo_bt_1024_inst::seguir);
  // Neither this button nor "<< Atrás" goes through seguir, so leaving that way does not run the
  // joint check of the screen.
  connect(cancelar, &QPushButton::clicked, this, [this] { cancelar_todas(); });
  connect(atras, &QPushButton::clicked, this, [this] { volver(pantalla::tipo_corriente); });
}

// Runs the confirm when the box loses the focus or Enter is pressed in it. The flag confirmando_
// is shared by all boxes connected here, so while one confirm is running, an editingFinished from
// another box is ignored as well. The flag must be reset on each way out of a confirm, which is
// why the early returns sit inside the callback and not around it.
void calculo_bt_1024_inst::al_confirmar(QLineEdit* c, std::function<void()> confirmar) {
  // A message box the confirm opens takes the focus, and the focus-out must
  // not confirm the box again meanwhile.
  connect(c, &QLineEdit::editingFinished, this, [this, confirmar = std::move(confirmar)] {
    if (confirmando_) return;
    confirmando_ = true;
    confirmar();
    confirmando_ = false;
  });
}

// Sets the text and makes it the accepted one, so a later refusal comes back to it. Use it for
// values the program supplies; a bare setText would leave an older text as the fallback. It does
// not write to the record.
void calculo_bt_1024_inst::poner(QLineEdit* c, const QString& texto) {
  c->setText(texto);
  aceptado_[c] = texto;
}

// Undoes a refused entry: with 16 accepted and "abc" typed, the box shows 16 again. The text is
// put back before the message opens, so the box already holds the accepted value while the message
// is on screen.
void calculo_bt_1024_inst::rechazar(QLineEdit* c, const std::string& aviso) {
  c->setText(aceptado_[c]);
  if (ctx_.dialogo) ctx_.dialogo->aviso(aviso);
  marcar_aviso();
}

void calculo_bt_1024_inst::marcar_aviso() {
  // Set once the message has closed; cleared when the event that led to it
  // (an Enter in the box) has been handled.
  aviso_al_confirmar_ = true;
  // A zero timer fires when control returns to the event loop, that is, after the current key
  // press has been handled. If this were called before the message opened, the message's own event
  // loop could clear the flag too early.
  QTimer::singleShot(0, this, [this] { aviso_al_confirmar_ = false; });
}

// Writes the normalised text back, so the box shows what is parsed. As setText clears Qt's
// modified mark, confirmar_pendiente will not confirm the same entry a second time. A blank text
// gives nullopt, and each caller chooses whether to stop there or to pass "" on.
std::optional<std::string> calculo_bt_1024_inst::texto_confirmado(QLineEdit* c) {
  const std::string t = con_punto(c->text().toStdString());
  c->setText(QString::fromStdString(t));
  if (en_blanco(t)) return std::nullopt;
  return t;
}

// With no button checked this falls back to the current, the mode restaurar also starts with.
modo_carga calculo_bt_1024_inst::modo() const {
  const int id = grupo_modo_->checkedId();
  return id < 0 ? modo_carga::intensidad : static_cast<modo_carga>(id);
}

// Copies the results of a load confirm to the screen. A value the result does not carry leaves its
// box as it is, and the mechanical power is never among them.
void calculo_bt_1024_inst::mostrar(const efecto_carga& e) {
  if (e.intensidad) poner(intensidad_, q_numero(*e.intensidad));
  if (e.pot_aparente) poner(aparente_, q_numero(*e.pot_aparente));
  if (e.pot_activa) poner(activa_, q_numero(*e.pot_activa));
}

// Selects the entry for a coefficient on screen only; the record is not written. A value missing
// from the list, or an empty list, leaves nothing selected, since item_de then gives -1.
void calculo_bt_1024_inst::poner_receptor(double co_rec) {
  co_rec_->setCurrentIndex(item_de(co_rec_, co_rec));
}

void calculo_bt_1024_inst::poner_instalacion(double co_ins) {
  co_ins_->setCurrentIndex(item_de(co_ins_, co_ins));
}

// Switches the load mode: opens one box, empties the four of them, sets the efficiency that goes
// with the mode and confirms it.
void calculo_bt_1024_inst::elegir_modo(modo_carga m) {
  const struct {
    QLineEdit* caja;
    modo_carga m;
  } cajas[] = {{intensidad_, modo_carga::intensidad},
               {aparente_, modo_carga::aparente},
               {activa_, modo_carga::activa},
               {mecanica_, modo_carga::mecanica}};
  // Emptying a box leaves the record's values as they are.
  for (const auto& c : cajas) {
    c.caja->setEnabled(c.m == m);
    // The accepted text is emptied too, so a refusal in the new mode cannot bring back a number
    // from the previous one.
    poner(c.caja, QString());
  }
  if (m == modo_carga::intensidad) {
    co_rec_->setEnabled(true);
    co_ins_->setEnabled(true);
  }
  calculo_bt* r = registro();
  if (m == modo_carga::mecanica) {
    poner_receptor(rec_motor.valor);
    // The record is written by hand because selecting the entry in code does not emit activated.
    if (r) r->fijar_numero(campo::co_rec, rec_motor.valor);
    rendimiento_->setEnabled(true);
    // A motor starts at 85 %, while the other modes use 100 %.
    poner(rendimiento_, QStringLiteral("85"));
  } else {
    rendimiento_->setEnabled(false);
    poner(rendimiento_, QStringLiteral("100"));
  }
  // Must come last. The confirm reads the efficiency just set, and whether the mechanical box is
  // enabled tells it if there is a mechanical power to take into account.
  confirmar_rendimiento_caja();
}

// One confirm for the four load boxes; the box itself selects the calculation function, and the
// last branch is the mechanical power. A blank box changes nothing in the record.
void calculo_bt_1024_inst::confirmar_caja_carga(QLineEdit* c) {
  const auto t = texto_confirmado(c);
  calculo_bt* r = registro();
  if (!t || !r) return;
  // The cosine goes along as the text now on screen, because the conversion between current and
  // powers depends on it.
  const std::string cos = coseno_->text().toStdString();
  efecto_carga e;
  if (c == intensidad_)
    e = confirmar_intensidad(*r, *t, cos);
  else if (c == aparente_)
    e = confirmar_aparente(*r, *t, cos);
  else if (c == activa_)
    e = confirmar_activa(*r, *t, cos);
  else
    e = confirmar_mecanica(*r, *t, cos);
  if (!e.aceptado()) {
    rechazar(c, e.aviso);
    return;
  }
  aceptado_[c] = c->text();
  mostrar(e);
}

// Confirms the cosine and refreshes the load values that follow from it. The return value of
// texto_confirmado is ignored on purpose of the flow: a blank cosine goes to confirmar_coseno as
// it is, and that function accepts or refuses it.
void calculo_bt_1024_inst::confirmar_coseno_caja() {
  texto_confirmado(coseno_);
  calculo_bt* r = registro();
  if (!r) return;
  const efecto_carga e =
      confirmar_coseno(*r, modo(), coseno_->text().toStdString(), intensidad_->text().toStdString());
  if (!e.aceptado()) {
    rechazar(coseno_, e.aviso);
    return;
  }
  aceptado_[coseno_] = coseno_->text();
  mostrar(e);
}

// Confirms the efficiency, then shows the receiver coefficient and the load that result from it.
// It runs when the user leaves the box and also at the end of elegir_modo.
void calculo_bt_1024_inst::confirmar_rendimiento_caja() {
  const auto t = texto_confirmado(rendimiento_);
  calculo_bt* r = registro();
  if (!r) return;
  // Left without a value outside the mechanical mode. That differs from an empty text, which means
  // that the mode is active but nothing has been typed yet.
  std::optional<std::string> mecanica;
  if (mecanica_->isEnabled()) mecanica = mecanica_->text().toStdString();
  const efecto_rendimiento e =
      confirmar_rendimiento(*r, t.value_or(""), mecanica, coseno_->text().toStdString());
  if (!e.aceptado()) {
    // Above 100 the box keeps what was typed, and "Continuar >>" refuses it.
    if (e.aviso == mensaje_fuera_de_rango) {
      // The accepted text is not updated here, so a later refusal for another reason still returns
      // to the last efficiency that passed.
      if (ctx_.dialogo) ctx_.dialogo->aviso(e.aviso);
      marcar_aviso();
    } else {
      rechazar(rendimiento_, e.aviso);
    }
    return;
  }
  aceptado_[rendimiento_] = rendimiento_->text();
  // Shows 1.25 for a motor and 1 otherwise. Where the installation type has an empty receiver
  // list, nothing is selected.
  poner_receptor(e.motor ? rec_motor.valor : rec_otros.valor);
  mostrar(e.carga);
}

// "Si" only opens the two controls. "No" empties them and sets both record fields to 0, the pair
// of zeros that restaurar reads as "No" when the screen opens again.
void calculo_bt_1024_inst::elegir_corto(bool si) {
  int_corto_->setEnabled(si);
  tiempo_dis_->setEnabled(si);
  if (si) return;
  poner(int_corto_, QString());
  tiempo_dis_->setCurrentIndex(-1);
  if (calculo_bt* r = registro()) {
    r->fijar_numero(campo::int_corto, 0);
    r->fijar_numero(campo::tiempo_dis, 0);
  }
}

// Opens or closes the voltage drop controls. "No" also clears the drop and the length in the
// record, the two fields restaurar tests to decide which answer to show.
void calculo_bt_1024_inst::elegir_caida(bool si) {
  // The casts give the list a single element type; line edits and a push button would not be
  // deduced as one.
  for (QWidget* w : {static_cast<QWidget*>(tpc_caida_), static_cast<QWidget*>(caida_tension_),
                     static_cast<QWidget*>(longitud_), static_cast<QWidget*>(caidas_rbt_)})
    w->setEnabled(si);
  // Reactance has no part in direct current, so its tick box stays closed there. This relies on
  // continua_ being set before the call, as restaurar does.
  considerar_reactancia_->setEnabled(si && !continua_);
  if (si) return;
  poner(tpc_caida_, QString());
  poner(caida_tension_, QString());
  poner(longitud_, QString());
  considerar_reactancia_->setChecked(false);
  // Called directly because setChecked does not emit clicked; without it the list and the box
  // would keep their old value.
  elegir_reactancia(false);
  if (calculo_bt* r = registro()) {
    r->fijar_numero(campo::caida_tension, 0);
    r->fijar_numero(campo::longitud_linea, 0);
  }
}

// Ticking the box proposes 0.10 in the list and in the value box, which stays closed until "Otra"
// is chosen. Unticking empties both. The record is not touched.
void calculo_bt_1024_inst::elegir_reactancia(bool marcada) {
  lista_reactancia_->setEnabled(marcada);
  reactancia_->setEnabled(false);
  if (marcada) {
    lista_reactancia_->setCurrentIndex(lista_reactancia_->findText(QStringLiteral("0.10")));
    poner(reactancia_, QStringLiteral("0.10"));
  } else {
    lista_reactancia_->setCurrentIndex(-1);
    poner(reactancia_, QString());
  }
}

// Copies the chosen reactance to the value box, so seguir has one place to read it from. "Otra"
// opens that box with 0.08 as a starting value, and a fixed entry closes it again.
void calculo_bt_1024_inst::elegir_lista_reactancia() {
  if (lista_reactancia_->currentIndex() < 0) return;
  if (lista_reactancia_->currentText() == QString::fromLatin1(reactancia_otra)) {
    reactancia_->setEnabled(true);
    poner(reactancia_, QStringLiteral("0.08"));
  } else {
    reactancia_->setEnabled(false);
    poner(reactancia_, lista_reactancia_->currentText());
  }
}

// Confirms the percentage and shows the matching volts. The two boxes follow each other without
// looping, because the text set in the other one does not emit editingFinished.
void calculo_bt_1024_inst::confirmar_porcentaje_caja() {
  const auto t = texto_confirmado(tpc_caida_);
  calculo_bt* r = registro();
  if (!t || !r) return;
  const efecto_caida e = confirmar_porcentaje(*r, *t);
  if (!e.aceptado()) {
    rechazar(tpc_caida_, e.aviso);
    return;
  }
  if (e.limitado) {
    // A limited percentage is replaced on screen before the question appears. The plain setText is
    // enough, as the accepted text is taken from the box a few lines below and becomes "50".
    tpc_caida_->setText(QStringLiteral("50"));
    if (ctx_.dialogo && ctx_.dialogo->pregunta_si_no(pregunta_caida_50) && ctx_.documentos)
      ctx_.documentos->abrir_pdf(doc_caidas_tension);
    // Marked after the question has closed, so the Enter that confirmed the box does not also
    // press "Continuar >>".
    marcar_aviso();
  }
  aceptado_[tpc_caida_] = tpc_caida_->text();
  if (e.voltios) poner(caida_tension_, q(*e.voltios, 1));
}

// The counterpart of confirmar_porcentaje_caja: confirms the volts and shows the percentage with
// one decimal. When no percentage comes back, its box keeps what it had.
void calculo_bt_1024_inst::confirmar_voltios_caja() {
  const auto t = texto_confirmado(caida_tension_);
  calculo_bt* r = registro();
  if (!t || !r) return;
  const efecto_voltios e = confirmar_voltios(*r, *t);
  if (!e.aceptado()) {
    rechazar(caida_tension_, e.aviso);
    return;
  }
  aceptado_[caida_tension_] = caida_tension_->text();
  if (e.porcentaje) poner(tpc_caida_, q(*e.porcentaje, 1));
}

// Fills the screen from the record, and for a new calculation writes starting coefficients into it
// first. The steps build on each other: the lists must be filled before an entry can be selected,
// the cosine must be in its box before the load is recalculated, and continua_ must be known
// before elegir_caida runs. With no record open, the screen stays as it was built.
void calculo_bt_1024_inst::restaurar() {
  calculo_bt* r = registro();
  if (!r) return;
  const bool existente = ctx_.estado.existente;
  const bool dc = r->entero(campo::tipo_cor) == 3;
  continua_ = dc;

  // 1. Coefficient lists and the motor mode by installation type.
  const coeficientes_tipo t = coeficientes(r->entero(campo::inst1), r->flag(campo::inst1aux));
  llenar(co_rec_, t.receptor);
  co_rec_->setEnabled(t.receptor_activa);
  llenar(co_ins_, t.instalacion);
  co_ins_->setEnabled(t.instalacion_activa);
  opt_mecanica_->setEnabled(t.motor);
  const double rend = r->numero(campo::rend_motor);
  // The stored efficiency appears only for types that use it and when it is not 0. With 90 stored,
  // type 9 shows 90 and type 8 shows 100.
  poner(rendimiento_, t.rendimiento_guardado && rend != 0.0 ? q_numero(rend) : QStringLiteral("100"));
  rendimiento_->setEnabled(false);

  // 2. No apparent power for direct current.
  opt_aparente_->setVisible(!dc);
  aparente_->setVisible(!dc);
  unidad_aparente_->setVisible(!dc);

  // 3. The load, selected as current without that mode's actions.
  opt_intensidad_->setChecked(true);
  // The boxes are enabled by hand because setChecked does not emit clicked. Running elegir_modo
  // instead would empty the boxes and confirm an efficiency of 100.
  intensidad_->setEnabled(true);
  for (QLineEdit* c : {aparente_, activa_, mecanica_}) c->setEnabled(false);
  const struct {
    QLineEdit* caja;
    campo c;
  } valores[] = {
      {intensidad_, campo::intensidad}, {aparente_, campo::pot_aparente}, {activa_, campo::pot_activa}};
  for (const auto& v : valores) {
    const double x = r->numero(v.c);
    // In an existing calculation a stored 0 is shown as a number; in a new one it means that
    // nothing has been entered, and the box stays empty.
    poner(v.caja, existente || x != 0.0 ? q(x, 2) : QString());
  }
  // Starting values go in only where the record holds 0, so coefficients already chosen are kept.
  // Type 10 starts at 1.18 for the installation and the others at 1. This has to happen before the
  // selections below, which read the record.
  if (!existente) {
    if (r->numero(campo::co_ins) == 0.0)
      r->fijar_numero(campo::co_ins, r->entero(campo::inst1) == 10 ? ins_riesgo.valor : ins_otros.valor);
    if (r->numero(campo::co_rec) == 0.0) r->fijar_numero(campo::co_rec, rec_otros.valor);
    if (r->numero(campo::co_aux) == 0.0) r->fijar_numero(campo::co_aux, 1.0);
  }
  poner_instalacion(r->numero(campo::co_ins));
  poner_receptor(r->numero(campo::co_rec));
  const std::string cos = r->texto_recortado(campo::cosenofi);
  // Direct current fixes the cosine at 1. Otherwise the stored text is used, and 0.9 is proposed
  // only when a new calculation has none; an existing one with a blank cosine stays blank.
  poner(coseno_, dc ? QStringLiteral("1") : (cos.empty() && !existente ? QStringLiteral("0.9") : q(cos)));
  coseno_->setEnabled(!dc);
  // Works the load out again from the current and the cosine now in the boxes. A refused result is
  // passed over without a message, and the boxes keep the stored values.
  if (existente || r->numero(campo::intensidad) != 0.0) {
    const efecto_carga e =
        confirmar_intensidad(*r, intensidad_->text().toStdString(), coseno_->text().toStdString());
    if (e.aceptado()) mostrar(e);
  }
  if (r->numero(campo::co_aux) != 0.0)
    poner(co_aux_, QString::fromStdString(texto_decimales(r->numero(campo::co_aux), 2, 4)));

  // 4. Short-circuit.
  if (r->numero(campo::int_corto) == 0.0 && r->numero(campo::tiempo_dis) == 0.0) {
    corto_no_->setChecked(true);
    elegir_corto(false);
  } else {
    corto_si_->setChecked(true);
    // Opens the controls before they are filled. The record holds amperes and the box shows kA, so
    // 12500 is shown as 12.5 kA.
    elegir_corto(true);
    // Whole amperes need up to three decimals in kA.
    poner(int_corto_, QString::fromStdString(texto_decimales(r->numero(campo::int_corto) / 1000.0, 2, 3)));
    // A stored time that is not among the entries leaves the list without a selection.
    tiempo_dis_->setCurrentIndex(tiempo_dis_->findText(q(r->numero(campo::tiempo_dis), 1)));
  }

  // 5. Voltage drop: the percentage lasts, the volts follow the voltage.
  if (r->numero(campo::caida_tension) == 0.0 && r->numero(campo::longitud_linea) == 0.0) {
    caida_no_->setChecked(true);
    elegir_caida(false);
  } else {
    caida_si_->setChecked(true);
    // Unlike the "No" branch, this call changes no values; it only opens the controls that are
    // filled next.
    elegir_caida(true);
    const double tpc = r->numero(campo::tpc_caida);
    // One decimal, more where the kept percentage has them: confirming the
    // box again must not change the drop.
    poner(tpc_caida_, QString::fromStdString(texto_decimales(tpc, 1, 4)));
    poner(longitud_, q(r->numero(campo::longitud_linea), 0));
    // The volts are worked out again from the kept percentage: 400 V at 3 % gives 400 * 3 / 100 =
    // 12 V.
    const double u = tension_voltios(*r);
    const double voltios = u * tpc / 100.0;
    // If the voltage is not a finite, non-negative number, or the volts do not fit the field, the
    // record keeps its drop and the volts box is not filled.
    if (std::isfinite(u) && u >= 0.0 && cabe_en_campo(campo::caida_tension, voltios)) {
      r->fijar_numero(campo::caida_tension, voltios);
      // Read back from the record, so the box shows what was actually stored.
      poner(caida_tension_, q(r->numero(campo::caida_tension), 1));
    }
    const double x = r->numero(campo::reactancia);
    // A reactance of 0 means that none is considered, and the tick box stays clear.
    if (!dc && x != 0.0) {
      considerar_reactancia_->setChecked(true);
      lista_reactancia_->setEnabled(true);
      // As many decimals as the stored reactance has, so "Continuar >>"
      // stores it again unchanged.
      const QString valor = QString::fromStdString(texto_decimales(x, 2, 4));
      // The search is by text: 0.1 becomes "0.10" and finds its entry, while 0.09 is not listed
      // and selects "Otra", with the number itself in the box.
      const int item = lista_reactancia_->findText(valor);
      lista_reactancia_->setCurrentIndex(item >= 0 ? item : lista_reactancia_->findText(reactancia_otra));
      poner(reactancia_, valor);
      reactancia_->setEnabled(true);
    }
  }

  // 6. The kind of the installation system, for the routing.
  if (ctx_.bd) {
    // The third installation code wins over the second when it is not 0. Without a database or a
    // matching row, tipo_instalacion_ keeps the value it had.
    const int codigo = r->entero(campo::inst3) != 0 ? r->entero(campo::inst3) : r->entero(campo::inst2);
    if (const auto fila = ctx_.bd->instalacion(codigo)) tipo_instalacion_ = fila->tipo;
  }
}

// After a refusal, the Enter that confirmed the box travels on from the line edit to this window,
// where it could press the default button. It is swallowed here once; the flag is cleared at the
// same time, so the next Enter works normally. Other keys go to the base class.
void calculo_bt_1024_inst::keyPressEvent(QKeyEvent* evento) {
  const bool intro = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
  if (intro && aviso_al_confirmar_) {
    aviso_al_confirmar_ = false;
    evento->accept();
    return;
  }
  marco_pantalla::keyPressEvent(evento);
}

// Confirms the box that has the focus if the user has typed in it since its text was last set by
// code.
void calculo_bt_1024_inst::confirmar_pendiente() {
  // A box still being edited (Enter, or "Continuar >>" pressed without
  // leaving it) is confirmed first, as leaving it would.
  auto* c = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  // The window test leaves out a line edit focused in some other window. The modified mark is set
  // by typing and cleared by setText, so a box already confirmed, or filled by the program, is not
  // confirmed again.
  if (c && c->window() == this && c->isModified()) {
    c->setModified(false);
    // Emitting the signal by hand runs the handler connected in al_confirmar, so the same checks
    // and the same guard against nested confirms apply.
    emit c->editingFinished();
  }
}

// Collects the screen, has it checked as a whole and opens the next one. The pending box comes
// first, because its confirm can change other boxes: a new percentage, for instance, also rewrites
// the volts that are read below.
void calculo_bt_1024_inst::seguir() {
  confirmar_pendiente();
  calculo_bt* r = registro();
  if (!r) return;
  // The values go over as the texts on screen, together with the "Si" / "No" answers, so the check
  // can tell an empty box from a 0.
  pantalla_carga p;
  p.modo = modo();
  p.intensidad = intensidad_->text().toStdString();
  p.aparente = aparente_->text().toStdString();
  p.activa = activa_->text().toStdString();
  p.coseno = coseno_->text().toStdString();
  p.rendimiento = rendimiento_->text().toStdString();
  p.corto = corto_si_->isChecked();
  p.int_corto = int_corto_->text().toStdString();
  // With no time selected an empty text is passed on, not the text of some entry.
  p.tiempo_dis = tiempo_dis_->currentIndex() >= 0 ? tiempo_dis_->currentText().toStdString() : std::string();
  p.caida = caida_si_->isChecked();
  p.longitud = longitud_->text().toStdString();
  p.porcentaje = tpc_caida_->text().toStdString();
  p.voltios = caida_tension_->text().toStdString();
  p.reactancia = considerar_reactancia_->isChecked();
  p.valor_reactancia = reactancia_->text().toStdString();
  // An empty message means that the data were accepted. Otherwise the message is shown and the
  // screen stays open with its contents.
  if (const std::string m = continuar_carga(*r, p); !m.empty()) {
    if (ctx_.dialogo) ctx_.dialogo->aviso(m);
    return;
  }
  // The kind found by restaurar selects the route: factores_e when tipo_enterrado holds for it,
  // and factores_a for the rest.
  if (ctx_.pantallas)
    ctx_.pantallas->abrir(tipo_enterrado(tipo_instalacion_) ? pantalla::factores_e : pantalla::factores_a);
}

}  // namespace kolmatra
