/*
 * Builds the four grouping grids and the two duct choices, and translates between button positions
 * and the codes of the record. Stored codes are restored by pressing the matching buttons, so the
 * highlight comes from the grid's own click logic. Clicks on the duct choices, including the one
 * preparar_eleccion makes itself, pass through alternar, which writes the record's flags.
 * codigos() goes the other way for the grids, turning the checked buttons into codes without
 * touching the record. It reads inst1 afresh, so the installation type must still be the one
 * activar_tabla_general saw.
 */
#include "factors/rejillas_enterrado.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <span>

#include "app/contexto.h"
#include "factors/rejilla_factores.h"
#include "factors/suelo_enterrado.h"

namespace kolmatra {

namespace {

// Record codes of the buttons, in button order.
constexpr std::array<int, 5> circuitos_5 = {1, 2, 3, 4, 5};
// A code is the number of circuits less one: the button "8" is the sixth and has code 7. The order
// must follow textos_columnas in forma_itc.
constexpr std::array<int, 8> circuitos_itc = {1, 2, 3, 4, 5, 7, 9, 11};
// A separation code means the same distance in all three lists, but its position differs. Code 4
// is 0,25 m: button 4 here, button 6 in the ITC grid and button 2 in a tube grid. Each list must
// keep the order of its grid's captions.
constexpr std::array<int, 5> separaciones_general = {1, 2, 3, 4, 5};
constexpr std::array<int, 6> separaciones_itc = {1, 7, 8, 9, 10, 4};
constexpr std::array<int, 4> separaciones_tubo = {1, 4, 5, 6};

// The button (1 to n) of a stored code; 0 when the group does not offer it.
int boton_de(std::span<const int> codigos, int codigo) {
  // Code 9 sits at index 3 of separaciones_itc and gives button 4; separaciones_general lacks it
  // and gives 0, which pulsar_columna and pulsar_fila ignore.
  if (codigo == 0) return 0;
  for (std::size_t i = 0; i < codigos.size(); ++i)
    if (codigos[i] == codigo) return static_cast<int>(i) + 1;
  return 0;
}

// The code of a button; `ninguno` when no button is chosen.
int codigo_de(std::span<const int> codigos, int boton, int ninguno) {
  // The inverse of boton_de: button 4 of separaciones_itc gives 9 again. The caller picks
  // `ninguno` because the grids differ in what a missing separation stands for.
  return boton >= 1 && boton <= static_cast<int>(codigos.size())
             ? codigos[static_cast<std::size_t>(boton - 1)]
             : ninguno;
}

std::vector<QString> textos(std::initializer_list<const char*> lista) {
  std::vector<QString> v;
  for (const char* t : lista) v.push_back(QString::fromUtf8(t));
  return v;
}

const QString titulo_circuitos = QStringLiteral("Número de circuitos del tendido");
const QString titulo_separacion = QStringLiteral("Distancia de separación");

// Columns are separations and rows are circuit counts, so the cell texts run through the
// separations of 2 circuits first, then those of 3.
forma_rejilla forma_general() {
  forma_rejilla f;
  f.columnas = 5;
  f.filas = 5;
  f.variante = variante_rejilla::alterna;
  f.titulo_columnas = titulo_separacion;
  f.titulo_filas = titulo_circuitos;
  f.rotulos_columnas =
      textos({"Nula ( cables en contacto)", "Un diametro de cable", "0,125 m", "0,25 m", "0,5 m"});
  f.textos_filas = textos({"2", "3", "4", "5", "6"});
  f.celdas = textos({"0.75", "0.80", "0.85", "0.90", "0.90",  //
                     "0.65", "0.70", "0.75", "0.80", "0.85",  //
                     "0.60", "0.60", "0.70", "0.75", "0.80",  //
                     "0.55", "0.55", "0.65", "0.70", "0.80",  //
                     "0.50", "0.55", "0.60", "0.70", "0.80"});
  return f;
}

// The axes are swapped against forma_general: columns are circuit counts and rows are separations.
// restaurar_itc and codigos() depend on this when they pair a group with a code list.
forma_rejilla forma_itc() {
  forma_rejilla f;
  f.columnas = 8;
  f.filas = 6;
  f.variante = variante_rejilla::alterna;
  f.titulo_columnas = titulo_circuitos;
  f.titulo_filas = titulo_separacion;
  f.textos_columnas = textos({"2", "3", "4", "5", "6", "8", "10", "12"});
  f.rotulos_filas = textos({"En Contacto", "0,07 m", "0,10 m", "0,15 m", "0,20 m", "0,25 m"});
  // 2 circuits at 0.25 m shows 0.89, the regulation's value that the
  // database holds, so that what the user picks is what is applied.
  f.celdas = textos({"0.80", "0.70", "0.64", "0.60", "0.56", "0.53", "0.50", "0.47",  //
                     "0.85", "0.75", "0.68", "0.64", "0.60", "0.56", "0.53", "0.50",  //
                     "0.85", "0.76", "0.69", "0.65", "0.62", "0.58", "0.55", "0.53",  //
                     "0.87", "0.77", "0.72", "0.68", "0.66", "0.62", "0.59", "0.57",  //
                     "0.88", "0.79", "0.74", "0.70", "0.68", "0.64", "0.62", "0.60",  //
                     "0.89", "0.80", "0.76", "0.72", "0.70", "0.66", "0.64", "0.62"});
  return f;
}

// Both tube grids have the same shape, so the prefix keeps their object names apart: "t1" gives
// cells such as et_t1_c4_f5 and buttons such as t1_op_c1.
forma_rejilla forma_tubo(const char* prefijo, std::vector<QString> celdas) {
  forma_rejilla f;
  f.columnas = 4;
  f.filas = 5;
  f.variante = variante_rejilla::alterna;
  f.prefijo = QStringLiteral("et_%1_").arg(QLatin1String(prefijo));
  f.botones = QStringLiteral("%1_op_").arg(QLatin1String(prefijo));
  f.titulo_columnas = titulo_separacion;
  f.titulo_filas = titulo_circuitos;
  f.rotulos_columnas = textos({"Nula (conductos en contacto)", "0,25 m", "0,5 m", "1,0 m"});
  f.textos_filas = textos({"2", "3", "4", "5", "6"});
  f.celdas = std::move(celdas);
  return f;
}

// For the duct groups, which belong to no grid. An exclusive group does not let its checked button
// be switched off, so exclusivity is lifted for that one step. setChecked emits no idClicked, so
// no handler runs from here.
void desmarcar(QButtonGroup* grupo) {
  if (QAbstractButton* b = grupo->checkedButton()) {
    grupo->setExclusive(false);
    b->setChecked(false);
    grupo->setExclusive(true);
  }
}

}  // namespace

rejillas_enterrado::rejillas_enterrado(contexto& ctx, QWidget* padre) : QObject(padre), ctx_(ctx) {
  // The grids are made without a parent; the layouts in pestana and marco_tubo adopt them, which
  // puts them below the tab widget and tubos_.
  general_ = new rejilla_factores(forma_general());
  itc_ = new rejilla_factores(forma_itc());
  t1_ = new rejilla_factores(forma_tubo("t1", textos({"0.85", "0.90", "0.95", "0.95",  //
                                                      "0.75", "0.85", "0.90", "0.95",  //
                                                      "0.70", "0.80", "0.85", "0.90",  //
                                                      "0.65", "0.80", "0.85", "0.90",  //
                                                      "0.60", "0.80", "0.80", "0.90"})));
  t2_ = new rejilla_factores(forma_tubo("t2", textos({"0.80", "0.90", "0.90", "0.95",  //
                                                      "0.70", "0.80", "0.85", "0.90",  //
                                                      "0.65", "0.75", "0.80", "0.90",  //
                                                      "0.60", "0.70", "0.80", "0.90",  //
                                                      "0.60", "0.70", "0.80", "0.90"})));

  // Named before marco_tubo runs, because it derives the frame's name from the grid's: marco_t1,
  // marco_t2.
  t1_->setObjectName(QStringLiteral("t1"));
  t2_->setObjectName(QStringLiteral("t2"));

  // The tabs carry no captions.
  pestanas_ = new QTabWidget(padre);
  pestanas_->setObjectName(QStringLiteral("pestanas"));
  pestanas_->addTab(pestana(general_), QString());
  pestanas_->addTab(pestana(itc_), QString());
  pestanas_->widget(0)->setObjectName(QStringLiteral("pestana_general"));
  pestanas_->widget(1)->setObjectName(QStringLiteral("pestana_itc_07_09"));
  // Tabs without captions would be tiny; the minimum size leaves something to click.
  pestanas_->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 60px; min-height: 14px; }"));

  tubos_ = new QWidget(padre);
  tubos_->setObjectName(QStringLiteral("tubos"));
  tubos_->setMinimumWidth(440);
  auto* capa = new QVBoxLayout(tubos_);
  capa->setContentsMargins(0, 0, 0, 0);
  // tubos_ must exist by now, since eleccion_tubo and marco_tubo create their widgets as its
  // children.
  modo_ = eleccion_tubo(titulo_modo_, modo_circuito_, modo_unipolar_, "modo");
  coeficiente_ = eleccion_tubo(titulo_coef_, coef_circuito_, coef_unipolar_, "coef");
  for (QWidget* w : {static_cast<QWidget*>(titulo_modo_), static_cast<QWidget*>(modo_circuito_),
                     static_cast<QWidget*>(modo_unipolar_), static_cast<QWidget*>(titulo_coef_),
                     static_cast<QWidget*>(coef_circuito_), static_cast<QWidget*>(coef_unipolar_)})
    capa->addWidget(w);
  marco_t1_ = marco_tubo(t1_);
  marco_t2_ = marco_tubo(t2_);
  capa->addWidget(marco_t1_);
  capa->addWidget(marco_t2_);
  capa->addStretch(1);

  // The handlers run for a programmed click() as well as for the user's. Connecting by member
  // pointer is what lets this class receive signals without Q_OBJECT.
  connect(modo_, &QButtonGroup::idClicked, this, &rejillas_enterrado::clic_modo);
  connect(coeficiente_, &QButtonGroup::idClicked, this, &rejillas_enterrado::clic_coeficiente);
}

QWidget* rejillas_enterrado::pestana(rejilla_factores* r) {
  auto* p = new QWidget;
  auto* capa = new QVBoxLayout(p);
  capa->addWidget(r);
  capa->addStretch(1);
  return p;
}

QFrame* rejillas_enterrado::marco_tubo(rejilla_factores* r) {
  auto* marco = new QFrame(tubos_);
  marco->setObjectName(QStringLiteral("marco_") + r->objectName());
  marco->setFrameShape(QFrame::StyledPanel);
  auto* capa = new QVBoxLayout(marco);
  capa->setContentsMargins(4, 4, 4, 4);
  capa->addWidget(r);
  // Hidden until their duct mode is chosen; enabled whenever shown.
  r->habilitar(true);
  marco->setVisible(false);
  return marco;
}

// Fills the three references and returns the group, where id 1 is a complete circuit and id 2 a
// single-core cable; alternar, the click handlers and codigos() rely on these ids. The four
// buttons share tubos_ as parent, and having two groups lets a mode and a coefficient be checked
// at once.
QButtonGroup* rejillas_enterrado::eleccion_tubo(QLabel*& titulo, QRadioButton*& circuito,
                                                QRadioButton*& unipolar, const char* nombre) {
  const QString n = QLatin1String(nombre);
  titulo = new QLabel(QStringLiteral("Cables bajo tubo"), tubos_);
  titulo->setObjectName(QStringLiteral("titulo_%1").arg(n));
  circuito = new QRadioButton(QStringLiteral("Un circuito completo por tubo"), tubos_);
  circuito->setObjectName(QStringLiteral("%1_circuito").arg(n));
  unipolar = new QRadioButton(QStringLiteral("Un cable unipolar por tubo"), tubos_);
  unipolar->setObjectName(QStringLiteral("%1_unipolar").arg(n));
  auto* grupo = new QButtonGroup(this);
  grupo->addButton(circuito, 1);
  grupo->addButton(unipolar, 2);
  for (QWidget* w :
       {static_cast<QWidget*>(titulo), static_cast<QWidget*>(circuito), static_cast<QWidget*>(unipolar)})
    w->setVisible(false);
  return grupo;
}

void rejillas_enterrado::activar_tabla_general(bool tabla_general) {
  if (!tabla_general) {
    preparar_eleccion(modo_, titulo_modo_, modo_unipolar_);
    return;
  }
  // Only the tab of this installation type is enabled, so the user cannot choose in the grid that
  // codigos() would not read.
  const bool itc = kolmatra::itc_07_09(ctx_.calculo.registro().entero(campo::inst1));
  pestanas_->setTabEnabled(0, !itc);
  pestanas_->setTabEnabled(1, itc);
  pestanas_->setCurrentIndex(itc ? 1 : 0);
  if (itc) {
    itc_->habilitar(true);
    restaurar_itc();
  } else {
    general_->habilitar(true);
    restaurar_general();
  }
  titulo_modo_->setVisible(false);
  titulo_coef_->setVisible(false);
}

void rejillas_enterrado::activar_coef_bajotub() {
  preparar_eleccion(coeficiente_, titulo_coef_, coef_unipolar_);
}

void rejillas_enterrado::preparar_eleccion(QButtonGroup* grupo, QLabel* titulo, QRadioButton* unipolar) {
  con_tubo_ = true;
  titulo->setVisible(true);
  for (QAbstractButton* b : grupo->buttons()) b->setVisible(true);
  const calculo_bt& c = ctx_.calculo.registro();
  const bool multipolar = c.entero(campo::uni_tri) == 2;
  unipolar->setEnabled(!multipolar);
  // Must be read before the click below, which overwrites both flags. With cable_tubo clear,
  // cada_cable_ind set and uni_tri 1, button 2 is taken; with uni_tri 2 the same flags give button
  // 1. The disabled button is thus never the one clicked, which matters because click() does
  // nothing on a disabled button.
  const bool uno_por_tubo =
      !c.flag(campo::cable_tubo) && c.flag(campo::cada_cable_ind) && c.entero(campo::uni_tri) == 1;
  // click() and not setChecked, so that the handler runs: it sets the memory, writes the flags and
  // coefficient and, for the duct mode, shows the tube table.
  grupo->button(uno_por_tubo ? 2 : 1)->click();
}

void rejillas_enterrado::restaurar_general() {
  const calculo_bt& c = ctx_.calculo.registro();
  if (c.entero(campo::circu_ad) == 0) return;
  // On a fresh grid the row alone highlights nothing; the column press completes the crossing.
  // Codes circu_ad 3 and distancia 4 press row 3 and column 4, and the cell 0.75 lights up. A
  // separation this grid lacks leaves only the row chosen.
  general_->pulsar_fila(boton_de(circuitos_5, c.entero(campo::circu_ad)));
  general_->pulsar_columna(boton_de(separaciones_general, c.entero(campo::distancia)));
}

void rejillas_enterrado::restaurar_itc() {
  const calculo_bt& c = ctx_.calculo.registro();
  if (c.entero(campo::circu_ad) == 0) return;
  // Circuits are the columns here: circu_ad 7 and distancia 9 press column 6 ("8") and row 4
  // ("0,15 m"), the cell 0.62.
  itc_->pulsar_columna(boton_de(circuitos_itc, c.entero(campo::circu_ad)));
  itc_->pulsar_fila(boton_de(separaciones_itc, c.entero(campo::distancia)));
}

void rejillas_enterrado::restaurar_tubo(rejilla_factores* r, bool siempre) {
  const calculo_bt& c = ctx_.calculo.registro();
  // With `siempre`, a distancia of 0 still restores the circuit row and leaves the column group as
  // it was; without it, such a record restores nothing.
  if (!siempre && c.entero(campo::distancia) == 0) return;
  r->pulsar_columna(boton_de(separaciones_tubo, c.entero(campo::distancia)));
  r->pulsar_fila(boton_de(circuitos_5, c.entero(campo::circu_ad)));
}

// Hiding leaves the grid's choice and memories in place; only showing presses buttons from the
// record.
void rejillas_enterrado::visible_tabla2(bool si) {
  marco_t1_->setVisible(si);
  if (si) restaurar_tubo(t1_, false);
}

void rejillas_enterrado::visible_tabla3(bool si) {
  marco_t2_->setVisible(si);
  if (si) restaurar_tubo(t2_, true);
}

// Only the look is reset. The checked buttons stay, so codigos() still returns their codes.
void rejillas_enterrado::desactivar_etiquetas() {
  general_->limpiar();
  itc_->limpiar();
}

void rejillas_enterrado::desactivar_etiquetas_t1() { t1_->limpiar(); }
void rejillas_enterrado::desactivar_etiquetas_t2() { t2_->limpiar(); }

// Each group has its own memory, but both write the same two flags and the same coefficient. A
// first click on 1 sets cable_tubo, clears cada_cable_ind and returns true; a second click on 1
// clears cable_tubo, puts the coefficient at 1.0 and returns false. On a new choice the
// coefficient is left to the caller.
bool rejillas_enterrado::alternar(QButtonGroup* grupo, int& memoria, int k) {
  calculo_bt& c = ctx_.calculo.registro();
  if (k == memoria) {
    // Qt has kept the clicked button checked, so it has to be switched off explicitly for the
    // group to read as empty.
    desmarcar(grupo);
    memoria = 0;
    c.fijar_numero(campo::co_bajotub, 1.0);
    c.fijar_flag(k == 1 ? campo::cable_tubo : campo::cada_cable_ind, false);
    return false;
  }
  memoria = k;
  c.fijar_flag(campo::cable_tubo, k == 1);
  c.fijar_flag(campo::cada_cable_ind, k == 2);
  return true;
}

void rejillas_enterrado::clic_modo(int k) {
  const bool elegido = alternar(modo_, memoria_modo_, k);
  if (!elegido) {
    visible_tabla2(false);
    visible_tabla3(false);
    return;
  }
  // A duct mode has no coefficient of its own, so a 0.80 or 0.90 left by the coefficient choice
  // goes back to 1.0.
  ctx_.calculo.registro().fijar_numero(campo::co_bajotub, 1.0);
  if (k == 1) {
    visible_tabla3(false);
    visible_tabla2(true);
  } else {
    visible_tabla2(false);
    visible_tabla3(true);
  }
}

// When alternar returns false it has already written 1.0, so only a new choice writes here: one
// click on button 2 stores 0.90, a second one restores 1.0.
void rejillas_enterrado::clic_coeficiente(int k) {
  // One circuit per duct 0.80, one single-core cable per duct 0.90.
  if (alternar(coeficiente_, memoria_coef_, k))
    ctx_.calculo.registro().fijar_numero(campo::co_bajotub, k == 1 ? 0.80 : 0.90);
}

// Each grid gives its column buttons first, then its row buttons. Hidden and disabled widgets are
// listed too, so the order does not depend on what is shown at the moment.
std::vector<QWidget*> rejillas_enterrado::orden_tab(QWidget* tras_pestanas) const {
  std::vector<QWidget*> orden;
  const auto botones = [&orden](const rejilla_factores* r) {
    for (int k = 1; k <= r->columnas(); ++k) orden.push_back(r->boton_columna(k));
    for (int k = 1; k <= r->filas(); ++k) orden.push_back(r->boton_fila(k));
  };
  orden.push_back(pestanas_);
  botones(general_);
  botones(itc_);
  orden.push_back(tras_pestanas);
  for (QWidget* w : {static_cast<QWidget*>(modo_circuito_), static_cast<QWidget*>(modo_unipolar_),
                     static_cast<QWidget*>(coef_circuito_), static_cast<QWidget*>(coef_unipolar_)})
    orden.push_back(w);
  botones(t1_);
  botones(t2_);
  return orden;
}

codigos_agrupacion rejillas_enterrado::codigos() const {
  codigos_agrupacion r;
  // A checked duct mode takes precedence over the tabs. The coefficient group is not consulted, so
  // with only a coefficient chosen the codes come from the tab of the installation type.
  const int modo = std::max(modo_->checkedId(), 0);
  if (modo != 0) {
    const rejilla_factores* t = modo == 1 ? t1_ : t2_;
    // In the tube grids a missing choice gives 0 for either code, while the tab grids below fall
    // back to separation code 1, cables in contact.
    r.circu_ad = codigo_de(circuitos_5, t->fila(), 0);
    r.distancia = codigo_de(separaciones_tubo, t->columna(), 0);
    r.tabla = modo == 1 ? tabla_agrupacion_ent::fact_ent_m : tabla_agrupacion_ent::fact_ent_u;
  } else if (kolmatra::itc_07_09(ctx_.calculo.registro().entero(campo::inst1))) {
    // Columns hold the circuits in this grid, the reverse of the other three.
    r.circu_ad = codigo_de(circuitos_itc, itc_->columna(), 0);
    r.distancia = codigo_de(separaciones_itc, itc_->fila(), 1);
    r.tabla = tabla_agrupacion_ent::fact_agrup_ent_bt_7_9;
  } else {
    // Row button 4 ("5") with no column chosen gives circu_ad 4 and distancia 1.
    r.circu_ad = codigo_de(circuitos_5, general_->fila(), 0);
    r.distancia = codigo_de(separaciones_general, general_->columna(), 1);
    r.tabla = tabla_agrupacion_ent::fact_agrup_ent_bt;
  }
  return r;
}

}  // namespace kolmatra
