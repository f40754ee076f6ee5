/*
 * Builds the screen that picks a current type with its voltage and a conductor kind, and keeps
 * them in step with the open calculation's record. The constructor lays out the widgets from two
 * tables, then restaurar fills them from the record and disables what the cable rules out. Clicks
 * go through elegir_tipo and elegir_tension; seguir checks the choices, writes them to the record
 * and opens the next screen. One row index ties the parts together: it is the position in
 * corrientes and in tipos_, and also the button id.
 */
#include "input/tipo_de_corriente_bt_1024.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "platform/dialogos.h"
#include "platform/rutas.h"

namespace kolmatra {

namespace {

// One current type: caption, record code, list items and the value each
// item puts in the value box ("Otra" last, with no value).
struct definicion_corriente {
  // Suffix of the row's object names: "trifasica" gives opt_trifasica, lista_trifasica and
  // tension_trifasica.
  const char* nombre;
  const char* titulo;
  // Must stay equal to the row's position plus one, because restaurar gets the row back as
  // tipo_cor - 1.
  int tipo_cor;
  std::array<const char*, 5> items;
  std::array<const char*, 5> valores;
  // Entries of items and valores in use; the rest is padding. "Otra" must sit at numero_items - 1,
  // where es_otra and restaurar look for it.
  int numero_items;
  const char* etiqueta_lista;
  const char* etiqueta_valor;
};

// The order matters beyond the layout: restaurar names rows 0, 1 and 2 directly when it disables
// types.
constexpr std::array<definicion_corriente, 3> corrientes = {{
    {"trifasica",
     "Corriente Alterna Trifasica (V)",
     1,
     {"127/220", "132/230", "220/380", "230/400", "Otra"},
     {"220", "230", "380", "400", ""},
     5,
     "Uo/U",
     "U (tensión entre fases)"},
    {"monofasica",
     "Corriente Alterna Monofasica (V)",
     2,
     {"127", "132", "220", "230", "Otra"},
     {"127", "132", "220", "230", ""},
     5,
     "",
     "U (tensión de la línea)"},
    {"continua",
     "Corriente Continua (V)",
     3,
     {"110", "220", "Otra", "", ""},
     {"110", "220", "", "", ""},
     3,
     "",
     "U (tensión de la línea)"},
}};

constexpr const char* mensaje_sin_seleccion = "Tiene que seleccionar, el tipo de corriente y los conductores";
// Shown when a type and a conductor are both chosen but no voltage box holds text.
constexpr const char* mensaje_sin_tension = "Tiene que seleccionar, el tipo de corriente.";

// For "continua", with 3 items, index 2 is "Otra"; for the other two types it is index 4.
bool es_otra(const definicion_corriente& d, int indice) { return indice == d.numero_items - 1; }

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

tipo_de_corriente_bt_1024::tipo_de_corriente_bt_1024(contexto& ctx, QWidget* propietario)
    : marco_pantalla(ctx, propietario, "tipo_de_corriente_bt_1024",
                     QStringLiteral("Cálculo Sección I y II Baja Tensión")) {
  grupo_tipos_ = new QButtonGroup(this);
  auto* caja_tipos = new QGroupBox(QStringLiteral("Tipo de corriente"), this);
  auto* rejilla = new QGridLayout(caja_tipos);
  for (std::size_t i = 0; i < corrientes.size(); ++i) {
    const definicion_corriente& d = corrientes[i];
    corriente& c = tipos_[i];
    const QString nombre = QString::fromLatin1(d.nombre);
    c.boton = new QRadioButton(q(d.titulo), caja_tipos);
    c.boton->setObjectName(QStringLiteral("opt_") + nombre);
    // The explicit id lets seguir use checkedId() as a row index, with -1 left to mean that no
    // type is chosen.
    grupo_tipos_->addButton(c.boton, static_cast<int>(i));
    c.lista = new QComboBox(caja_tipos);
    c.lista->setObjectName(QStringLiteral("lista_") + nombre);
    for (int k = 0; k < d.numero_items; ++k) c.lista->addItem(q(d.items[static_cast<std::size_t>(k)]));
    // Adding the first item to an empty combo box selects it, so the selection is taken back here.
    c.lista->setCurrentIndex(-1);
    c.lista->setEnabled(false);
    c.lista->setMinimumWidth(110);
    c.valor = new QLineEdit(caja_tipos);
    c.valor->setObjectName(QStringLiteral("tension_") + nombre);
    c.valor->setMaxLength(10);
    c.valor->setEnabled(false);
    c.valor->setFixedWidth(110);
    const int fila = static_cast<int>(i);
    rejilla->addWidget(c.boton, fila, 0);
    auto* et_lista = new QLabel(q(d.etiqueta_lista), caja_tipos);
    et_lista->setBuddy(c.lista);
    rejilla->addWidget(et_lista, fila, 1, Qt::AlignRight);
    rejilla->addWidget(c.lista, fila, 2);
    auto* et_valor = new QLabel(q(d.etiqueta_valor), caja_tipos);
    et_valor->setBuddy(c.valor);
    rejilla->addWidget(et_valor, fila, 3, Qt::AlignRight);
    rejilla->addWidget(c.valor, fila, 4);

    // clicked comes from the user, not from setChecked, so restaurar has to call elegir_tipo
    // itself. The index is captured by value because the handler outlives the loop.
    connect(c.boton, &QRadioButton::clicked, this, [this, i] { elegir_tipo(static_cast<int>(i)); });
    // activated also fires when the same item is picked again, and stays silent on
    // setCurrentIndex. vaciar and restaurar can therefore move the list without rewriting the
    // voltage.
    connect(c.lista, &QComboBox::activated, this, [this, i] { elegir_tension(static_cast<int>(i)); });
  }
  auto* nota =
      new QLabel(QStringLiteral("NOTA: Los límites de tensión nominal fijados por el RBT (art.2) son "
                                "1000 V para corriente alterna y 1500 V para corriente continua."),
                 caja_tipos);
  nota->setObjectName(QStringLiteral("nota"));
  nota->setWordWrap(true);
  rejilla->addWidget(nota, 3, 0, 1, 5);
  rejilla->setColumnStretch(0, 1);

  grupo_conductores_ = new QButtonGroup(this);
  auto* caja_conductores = new QGroupBox(QStringLiteral("Conductores"), this);
  auto* fila_conductores = new QHBoxLayout(caja_conductores);
  // The first field is a reference to the member pointer, so the loop below stores each new button
  // straight into unipolares_ or multiconductor_.
  const struct {
    QRadioButton*& boton;
    const char* nombre;
    const char* titulo;
    const char* imagen;
    const char* nombre_imagen;
    int num_conduc;
  } conductores[] = {
      {unipolares_, "opt_unipolares", "Conductores aislados o cables unipolares", "imagenes/bt/unipolar.jpg",
       "imagen_unipolar", 1},
      {multiconductor_, "opt_multiconductor", "Cable/s multiconductor/es", "imagenes/bt/multipolares.jpg",
       "imagen_multipolares", 2},
  };
  for (const auto& d : conductores) {
    auto* columna = new QVBoxLayout;
    d.boton = new QRadioButton(q(d.titulo), caja_conductores);
    d.boton->setObjectName(QString::fromLatin1(d.nombre));
    // Both stay disabled until restaurar finds that the record allows them; with no open
    // calculation they remain so.
    d.boton->setEnabled(false);
    // Here the id is the code 1 or 2, not a position, and seguir stores it as uni_tri.
    grupo_conductores_->addButton(d.boton, d.num_conduc);
    // The pictures are 4:3; they do not react to clicks.
    QLabel* foto = imagen(d.nombre_imagen, QSize(216, 162));
    mostrar_imagen(foto, resolver_ruta(ctx_.estado.directorio_p, d.imagen));
    columna->addWidget(d.boton);
    columna->addWidget(foto, 0, Qt::AlignHCenter);
    fila_conductores->addLayout(columna);
    const int num_conduc = d.num_conduc;
    connect(d.boton, &QRadioButton::clicked, this, [this, num_conduc] {
      // num_conduc is written at the click, while uni_tri, the type and the voltage wait for
      // seguir.
      if (ctx_.calculo.abierto()) ctx_.calculo.registro().fijar_numero(campo::num_conduc, num_conduc);
    });
  }

  continuar_ = boton("continuar", QStringLiteral("Continuar >>"));
  continuar_->setDefault(true);
  auto* cancelar = boton("cancelar", QStringLiteral("Cancelar (X)"));
  auto* atras = boton("atras", QStringLiteral("<< Atrás"));

  auto* cabecera = new QHBoxLayout;
  cabecera->addStretch();
  cabecera->addWidget(logo());
  auto* disposicion = new QVBoxLayout(this);
  disposicion->addLayout(cabecera);
  disposicion->addWidget(caja_tipos);
  disposicion->addWidget(caja_conductores);
  disposicion->addLayout(fila_botones({atras, continuar_, cancelar}));

  orden_tab({tipos_[0].boton, tipos_[0].lista, tipos_[0].valor, tipos_[1].boton, tipos_[1].lista,
             tipos_[1].valor, tipos_[2].boton, tipos_[2].lista, tipos_[2].valor, unipolares_, multiconductor_,
             atras, continuar_, cancelar});

  connect(continuar_, &QPushButton::clicked, this, &tipo_de_corriente_bt_1024::seguir);
  connect(cancelar, &QPushButton::clicked, this, [this] { cancelar_todas(); });
  connect(atras, &QPushButton::clicked, this, &tipo_de_corriente_bt_1024::atras);
  // Has to come after all the widgets and both button groups exist, since it uses them without
  // null checks.
  restaurar();
  terminar();
}

// Returns a row to its unchosen look. The radio button is left alone; quitar_seleccion_tipo is
// what unchecks those.
void tipo_de_corriente_bt_1024::vaciar(int indice) {
  corriente& c = tipos_[static_cast<std::size_t>(indice)];
  c.lista->setEnabled(false);
  c.lista->setCurrentIndex(-1);
  c.valor->setEnabled(false);
  c.valor->clear();
}

// Opens the chosen row's list and empties the other rows, so that no voltage of an earlier type is
// left behind. seguir relies on this when it looks for text in all the boxes.
void tipo_de_corriente_bt_1024::elegir_tipo(int indice) {
  for (int i = 0; i < static_cast<int>(tipos_.size()); ++i) {
    if (i != indice) {
      vaciar(i);
      continue;
    }
    tipos_[static_cast<std::size_t>(i)].lista->setEnabled(true);
    // Typing is only opened by elegir_tension, once "Otra" is picked.
    tipos_[static_cast<std::size_t>(i)].valor->setEnabled(false);
  }
}

// A listed item fills the locked box from valores: item 3 of "trifasica", "230/400", gives "400",
// the voltage between phases. "Otra" unlocks the box with a selected "0" that the first key typed
// replaces.
void tipo_de_corriente_bt_1024::elegir_tension(int indice) {
  const definicion_corriente& d = corrientes[static_cast<std::size_t>(indice)];
  corriente& c = tipos_[static_cast<std::size_t>(indice)];
  const int item = c.lista->currentIndex();
  // An index of -1 would turn into a huge subscript in the cast below.
  if (item < 0) return;
  if (es_otra(d, item)) {
    c.valor->setEnabled(true);
    c.valor->setText(QStringLiteral("0"));
    c.valor->setFocus();
    c.valor->selectAll();
  } else {
    c.valor->setEnabled(false);
    c.valor->setText(q(d.valores[static_cast<std::size_t>(item)]));
  }
}

void tipo_de_corriente_bt_1024::quitar_seleccion_tipo() {
  // An exclusive group refuses to leave all its buttons unchecked, so exclusivity is lifted for
  // the moment of clearing.
  grupo_tipos_->setExclusive(false);
  for (corriente& c : tipos_) c.boton->setChecked(false);
  grupo_tipos_->setExclusive(true);
}

// Fills the screen from the record. The order counts: step 4 may undo what steps 1 and 3 have set,
// and it corrects the record along with the widgets.
void tipo_de_corriente_bt_1024::restaurar() {
  if (!ctx_.calculo.abierto()) return;
  calculo_bt& r = ctx_.calculo.registro();

  // 1. The current type and its voltage.
  const int tipo_cor = r.entero(campo::tipo_cor);
  // Values outside 1 to 3, such as the 0 that step 4 stores, leave the type unchosen and keep the
  // subscript in range.
  if (tipo_cor >= 1 && tipo_cor <= 3) {
    const auto indice = static_cast<std::size_t>(tipo_cor - 1);
    const definicion_corriente& d = corrientes[indice];
    corriente& c = tipos_[indice];
    c.boton->setChecked(true);
    elegir_tipo(static_cast<int>(indice));
    c.valor->setText(QString::fromStdString(r.texto_recortado(campo::tension)));
    // Starts at "Otra" and moves to the first listed value the stored voltage begins with. For
    // "trifasica", "400" fails against 220, 230 and 380 and stops at item 3; "500" matches none
    // and stays at item 4.
    int item = d.numero_items - 1;
    for (int k = 0; k + 1 < d.numero_items; ++k)
      if (r.empieza_por(campo::tension, d.valores[static_cast<std::size_t>(k)])) {
        item = k;
        break;
      }
    c.lista->setCurrentIndex(item);
  }

  // 2. Which conductor choices the installation type and the cable allow.
  const int inst1 = r.entero(campo::inst1);
  bool unipolar = false;
  bool multiconductor = false;
  // These two installation codes outrank the cable's letter: with inst1 at 10, a cable marked "U"
  // still offers only the multiconductor choice. If no case applies, both buttons stay disabled.
  if (inst1 == 10)
    multiconductor = true;
  else if (inst1 == 5)
    unipolar = true;
  else if (r.empieza_por(campo::u_m, "U"))
    unipolar = true;
  else if (r.empieza_por(campo::u_m, "M"))
    multiconductor = true;
  else if (r.empieza_por(campo::u_m, "A"))
    unipolar = multiconductor = true;
  unipolares_->setEnabled(unipolar);
  multiconductor_->setEnabled(multiconductor);

  // 3. The stored choice, without storing num_conduc again.
  const int uni_tri = r.entero(campo::uni_tri);
  if (uni_tri == 1) unipolares_->setChecked(true);
  if (uni_tri == 2) multiconductor_->setChecked(true);

  // 4. What the cable is not made for.
  const bool solo_multi = r.empieza_por(campo::u_m, "M");
  // Applies only to cables marked "M"; the record is touched only if it held one of the two types
  // being disabled.
  if (r.numero(campo::smax_mm) == 0.0 && solo_multi) {
    tipos_[1].boton->setEnabled(false);
    tipos_[2].boton->setEnabled(false);
    quitar_seleccion_tipo();
    if (tipo_cor == 2 || tipo_cor == 3) {
      // Zero makes the next restaurar find no type, so the rejected choice does not come back.
      r.fijar_numero(campo::tipo_cor, 0);
      r.fijar_texto(campo::tension, "");
      vaciar(1);
      vaciar(2);
    }
  }
  if (r.numero(campo::smax_mt) == 0.0 && solo_multi) {
    tipos_[0].boton->setEnabled(false);
    if (r.entero(campo::tipo_cor) == 1) {
      r.fijar_numero(campo::tipo_cor, 0);
      r.fijar_texto(campo::tension, "");
      vaciar(0);
    }
  }
  // Unlike the two tests above, this one does not depend on the cable's letter.
  if (r.numero(campo::smax_u) == 0.0) {
    unipolares_->setEnabled(false);
    if (uni_tri == 1) {
      r.fijar_numero(campo::uni_tri, 0);
      // Same need as in quitar_seleccion_tipo: the group would otherwise keep its checked button.
      grupo_conductores_->setExclusive(false);
      unipolares_->setChecked(false);
      grupo_conductores_->setExclusive(true);
    }
  }
}

// Nothing is written until both choices and a voltage are present, so a refused attempt leaves the
// record as it was.
void tipo_de_corriente_bt_1024::seguir() {
  const int tipo = grupo_tipos_->checkedId();
  const int conductores = grupo_conductores_->checkedId();
  // checkedId() is -1 for a group with no checked button.
  if (tipo < 0 || conductores < 0) {
    if (ctx_.dialogo) ctx_.dialogo->aviso(mensaje_sin_seleccion);
    return;
  }
  bool todas_vacias = true;
  for (const corriente& c : tipos_) todas_vacias = todas_vacias && c.valor->text().trimmed().isEmpty();
  if (todas_vacias) {
    if (ctx_.dialogo) ctx_.dialogo->aviso(mensaje_sin_tension);
    return;
  }
  if (!ctx_.calculo.abierto()) return;
  calculo_bt& r = ctx_.calculo.registro();
  // Stored as text, so a voltage typed under "Otra" can be shown again by restaurar.
  r.fijar_texto(campo::tension, tipos_[static_cast<std::size_t>(tipo)].valor->text().toStdString());
  r.fijar_numero(campo::tipo_cor, corrientes[static_cast<std::size_t>(tipo)].tipo_cor);
  r.fijar_numero(campo::uni_tri, conductores);
  // Comes last, so the record already holds the three values when the next screen opens.
  if (ctx_.pantallas) ctx_.pantallas->abrir(pantalla::carga);
}

// Going back does not save the type, voltage or uni_tri shown here; a num_conduc stored by a click
// remains.
void tipo_de_corriente_bt_1024::atras() {
  // Step IV opened anew shows the accepted cables of the record's codes.
  if (ctx_.estado.existente) cargar_cables_selec(ctx_);
  volver(pantalla::paso_iv);
}

}  // namespace kolmatra
