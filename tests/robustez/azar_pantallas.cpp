/*
 * Damages calculation files, answers the program's dialogs at random and sends random input to the
 * screen on top, checking the program's state after the events. correr runs a local event loop in
 * which paso queues its own successor, runs evento and then comprobar, so the chain goes on inside
 * the loop of a modal dialog. evento hands over to menu or to sobre_pantalla, which draws a widget
 * and passes it to the method for its kind. File damage, dialogs and driver draw from generators
 * passed by reference; with a shared one, an added draw shifts all that follow. The first failure
 * is kept in fallo_ and ends the run.
 */
#include "azar_pantallas.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "app/glosario.h"
#include "app/ventana_principal.h"
#include "calculation/cp1252.h"
#include "calculation/decimal.h"

namespace kolmatra::pruebas {

namespace fs = std::filesystem;

namespace {

// In C++20 u8string() holds char8_t, which does not convert to std::string, so the bytes are
// copied one by one.
std::string utf8(const fs::path& p) {
  const std::u8string s = p.u8string();
  return {s.begin(), s.end()};
}

// Both ends of the range are included. The list must not be empty: size() - 1 would wrap around to
// the largest size_t. Returns a reference into the list.
template <class T>
const T& uno_de(std::mt19937& azar, const std::vector<T>& lista) {
  return lista[std::uniform_int_distribution<std::size_t>(0, lista.size() - 1)(azar)];
}

// Binary mode keeps line ends as they are on disk, which the fixed columns depend on. A file that
// cannot be opened reads as an empty string.
std::string leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Replaces an existing file. Text mode could turn "\n" into "\r\n" and move the columns that
// follow.
void escribir(const fs::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary);
  f << bytes;
}

// A value in a field's columns, right-aligned and cut to its width.
void poner_columna(std::string& linea, campo c, const std::string& valor) {
  const auto inicio = columna_inicial(c);
  const auto ancho = static_cast<std::size_t>(definicion(c).ancho);
  // A line that ends before the field does is left untouched; replace() would throw if the start
  // lay past its end.
  if (linea.size() < inicio + ancho) return;
  // With a width of 5, "120" becomes "  120", "-1e308" becomes "-1e30" and an empty value blanks
  // the column. The cut comes first, so the padding count below cannot go under zero.
  std::string v = valor.size() > ancho ? valor.substr(0, ancho) : valor;
  v.insert(0, ancho - v.size(), ' ');
  linea.replace(inicio, ancho, v);
}

// Built on the first call and then shared. It relies on each position in campos_calculo_bt() being
// the value of its campo, as comprobar_registro and comprobar do too.
const std::vector<campo>& campos_numericos() {
  static const std::vector<campo> lista = [] {
    std::vector<campo> l;
    for (std::size_t i = 0; i < numero_campos; ++i)
      if (campos_calculo_bt()[i].tipo == tipo_campo::numero) l.push_back(static_cast<campo>(i));
    return l;
  }();
  return lista;
}

// Accepts null. The name comes from Qt's meta-object, so a class without Q_OBJECT shows as its
// nearest base that has it.
std::string describir(const QWidget* w) {
  if (!w) return "(nada)";
  std::string s = w->metaObject()->className();
  if (!w->objectName().isEmpty()) s += " '" + w->objectName().toStdString() + "'";
  if (const auto* b = qobject_cast<const QAbstractButton*>(w))
    if (!b->text().isEmpty()) s += " «" + b->text().toStdString() + "»";
  return s;
}

// These three go by the visible label and serve to weigh buttons in sobre_pantalla. A reworded
// label raises no error; its button just falls back to the ordinary weight.
bool es_continuar(const QAbstractButton* b) { return b->text().startsWith(QStringLiteral("Continuar")); }
bool es_atras(const QAbstractButton* b) { return b->text().contains(QStringLiteral("Atrás")); }
bool es_cancelar(const QAbstractButton* b) { return b->text().startsWith(QStringLiteral("Cancelar")); }

}  // namespace

// The generator is held by reference, so it must outlive this object; the lists are owned, and
// calculos_ grows as files are saved.
dialogos_azar::dialogos_azar(std::mt19937& azar, fs::path carpeta_guardar, std::vector<fs::path> calculos,
                             std::vector<fs::path> imagenes)
    : azar_(azar),
      carpeta_guardar_(std::move(carpeta_guardar)),
      calculos_(std::move(calculos)),
      imagenes_(std::move(imagenes)) {}

// Returns at once, as if the user had dismissed the message. pulsar_boton compares the counter
// before and after a click to learn whether a message appeared.
void dialogos_azar::aviso(const std::string& mensaje, const std::string&) {
  ++avisos;
  ultimo_aviso = mensaje;
  ++textos_avisos[mensaje];
}

bool dialogos_azar::pregunta_si_no(const std::string&, const std::string&) {
  const bool si = std::bernoulli_distribution(0.5)(azar_);
  ultima_respuesta = si ? "Sí" : "No";
  return si;
}

std::optional<std::string> dialogos_azar::abrir_fichero(const std::string&, const std::string& carpeta,
                                                        const filtro_fichero& filtro, const std::string&) {
  // The filter decides the list: one that admits "qtz" gets calculation files, any other gets
  // images.
  const bool calculo =
      std::find(filtro.extensiones.begin(), filtro.extensiones.end(), "qtz") != filtro.extensiones.end();
  const auto& lista = calculo ? calculos_ : imagenes_;
  // Of ten equal draws, 0 cancels, 1 names a file that is not there, 2 returns the folder itself
  // and 3 to 9 pick from the list. If that list is empty, r stays unset, which counts as a cancel.
  const int tipo = std::uniform_int_distribution<int>(0, 9)(azar_);
  std::optional<std::string> r;
  if (tipo == 0)
    r = std::nullopt;
  else if (tipo == 1)
    r = utf8(carpeta_guardar_ / "no_existe.qtz");
  else if (tipo == 2)
    r = carpeta;
  else if (!lista.empty())
    r = utf8(uno_de(azar_, lista));
  ultima_respuesta = r ? *r : "(cancelado)";
  return r;
}

std::optional<std::string> dialogos_azar::guardar_fichero(const std::string&, const std::string&,
                                                          const std::string&, const filtro_fichero&) {
  // Of six equal draws, 0 cancels, 1 points into a subfolder not created here, 2 uses a name with
  // characters outside ASCII, 3 overwrites a copy, and 4 and 5 take a numbered name. Draw 3 also
  // takes a numbered name when there is no file to copy.
  const int tipo = std::uniform_int_distribution<int>(0, 5)(azar_);
  std::optional<std::string> r;
  if (tipo == 0)
    r = std::nullopt;
  else if (tipo == 1)
    r = utf8(carpeta_guardar_ / "sin_carpeta" / "Calculo.qtz");
  else if (tipo == 2)
    r = utf8(carpeta_guardar_ / u8"cálculo ñ 計算.qtz");
  else if (tipo == 3 && !calculos_.empty()) {
    // Over a copy of an open file: a save replaces it whole.
    const fs::path copia = carpeta_guardar_ / "encima.qtz";
    // The error code keeps copy_file from throwing. The copy can fail in normal use: encima.qtz
    // itself joins calculos_ below, and copying a file onto itself is an error. The path is
    // returned either way.
    std::error_code e;
    fs::copy_file(uno_de(azar_, calculos_), copia, fs::copy_options::overwrite_existing, e);
    r = utf8(copia);
  } else {
    // The counter gives Calculo1 to Calculo4, then Calculo0, then Calculo1 again, so from the
    // sixth numbered save on a name comes round again.
    r = utf8(carpeta_guardar_ / ("Calculo" + std::to_string(++guardados_ % 5) + ".qtz"));
  }
  // The saved files join the files the open dialog offers.
  if (r && tipo >= 2) calculos_.push_back(fs::u8path(*r));
  ultima_respuesta = r ? *r : "(cancelado)";
  return r;
}

// Each good file yields itself plus seven damaged variants, and two tiny files close the list: 3
// good files give 3 × 8 + 2 = 26 files, f0.qtz to f25.qtz. Files of those names already in the
// folder are replaced.
std::vector<fs::path> preparar_calculos(std::mt19937& azar, const fs::path& origen, const fs::path& destino) {
  fs::create_directories(destino);
  std::vector<fs::path> buenos;
  for (const fs::directory_entry& e : fs::directory_iterator(origen))
    if (e.path().extension() == ".qtz") buenos.push_back(e.path());
  // Directory order is unspecified. Without the sort, the same seed could damage different files
  // on another machine.
  std::sort(buenos.begin(), buenos.end());
  std::vector<fs::path> todos;
  int n = 0;
  const auto guardar = [&](const std::string& bytes) {
    const fs::path p = destino / ("f" + std::to_string(n++) + ".qtz");
    escribir(p, bytes);
    todos.push_back(p);
  };
  const auto entero = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
  // Words, non-finite values, huge and tiny exponents, a decimal comma and hexadecimal.
  // poner_columna cuts them to the column, so a narrow field may receive just the first
  // characters.
  const std::vector<std::string> raros = {"abc",         "1e308", "-1e308", "nan", "inf",    "-999999",
                                          "99999999999", "1,5",   "0x10",   "-0",  "1e-300", "."};
  const std::vector<campo> codigos = {campo::inst1,      campo::inst2,      campo::inst3,     campo::tipo_cor,
                                      campo::uni_tri,    campo::num_conduc, campo::distancia, campo::band,
                                      campo::n_bandejas, campo::num_capas,  campo::circu_ad,  campo::n_circu,
                                      campo::num_cable};
  for (const fs::path& p : buenos) {
    const std::string original = leer(p);
    guardar(original);
    for (int k = 0; k < 7; ++k) {
      // Every variant starts again from the original, so the kinds of damage do not add up.
      std::string b = original;
      switch (k) {
        case 0:  // cut anywhere
          // Both ends are possible: 0 leaves an empty file and b.size() leaves it whole.
          b.resize(static_cast<std::size_t>(entero(0, static_cast<int>(b.size()))));
          break;
        case 1:  // a few bytes changed
          for (int i = entero(1, 12); i > 0 && !b.empty(); --i)
            b[static_cast<std::size_t>(entero(1, static_cast<int>(b.size()) - 1))] =
                static_cast<char>(entero(0, 255));
          break;
        case 2:  // odd numbers in number columns
          for (int i = entero(1, 4); i > 0; --i)
            poner_columna(b, uno_de(azar, campos_numericos()), uno_de(azar, raros));
          break;
        case 3:  // codes out of their ranges
          for (int i = entero(1, 4); i > 0; --i)
            poner_columna(b, uno_de(azar, codigos), std::to_string(entero(-3, 120)));
          break;
        case 4:  // another installation kind, or none
          // The index runs over the five characters E, A, X, e and blank, so the string's
          // terminator is not reached.
          poner_columna(b, campo::tipo_inst, std::string(1, "EAXe "[entero(0, 4)]));
          poner_columna(b, campo::cable, "");
          break;
        case 5:  // results and factors of another size
          for (campo c : {campo::seccion_final, campo::secc_ctc, campo::secc_ct, campo::fact_temp,
                          campo::fact_agrupa, campo::intensidad, campo::longitud_linea})
            poner_columna(b, c, std::to_string(entero(-50, 100000)));
          break;
        case 6:  // in air on trays, with any tray data
          poner_columna(b, campo::tipo_inst, "A");
          poner_columna(b, campo::band, "S");
          poner_columna(b, campo::inst3, std::to_string(std::vector<int>{37, 38, 43}[entero(0, 2)]));
          for (campo c : {campo::inst_bandejas, campo::n_bandejas, campo::num_capas, campo::circu_ad,
                          campo::distancia, campo::num_conduc})
            poner_columna(b, c, std::to_string(entero(0, 12)));
          break;
      }
      // Variants are written in the order of k, so within a group of eight the first file is the
      // original and the one after it is the cut one.
      guardar(b);
    }
  }
  guardar("");
  guardar("B");
  return todos;
}

// Goes through the fields in table order and returns at the first one that does not hold, so later
// faults stay unseen until that one is gone. Fields that are neither number nor text are not
// checked.
std::string comprobar_registro(const calculo_bt& registro) {
  for (std::size_t i = 0; i < numero_campos; ++i) {
    const definicion_campo& d = campos_calculo_bt()[i];
    const auto c = static_cast<campo>(i);
    const auto ancho = static_cast<std::size_t>(d.ancho);
    if (d.tipo == tipo_campo::numero) {
      const double v = registro.numero(c);
      // Tested before formatting, so that a NaN is reported as such and not judged by the width of
      // its text.
      if (!std::isfinite(v)) return "el campo " + std::string(d.nombre) + " guarda un valor no finito";
      // The width that counts is that of the formatted text, sign and decimals included: -12.50
      // with two decimals needs 6 characters.
      const std::string t = formatear_decimal(v, d.decimales);
      if (t.size() > ancho)
        return "el campo " + std::string(d.nombre) + " guarda " + t + ", más ancho que sus " +
               std::to_string(ancho) + " caracteres";
    } else if (d.tipo == tipo_campo::texto) {
      // Measured in cp1252 bytes, not UTF-8 ones: "ñ" takes two bytes in UTF-8 but one in cp1252,
      // so the UTF-8 size would reject texts that fit.
      if (utf8_a_cp1252(registro.texto(c)).size() > ancho)
        return "el texto del campo " + std::string(d.nombre) + " no cabe en sus " + std::to_string(ancho) +
               " caracteres";
    }
  }
  return {};
}

// Reads the screen registry once, so screens must be registered before the driver is built. The
// names in conocidas_ later tell comprobar which open screens are legitimate and correr which
// windows are screens. The four arguments are kept by reference and must outlive the driver.
conductor_azar::conductor_azar(contexto& ctx, ventana_principal& ventana, dialogos_azar& dialogos,
                               std::mt19937& azar)
    : ctx_(ctx), ventana_(ventana), dialogos_(dialogos), azar_(azar) {
  for (std::string_view n :
       {pantalla::paso_i, pantalla::paso_ii_iii, pantalla::paso_iv, pantalla::tipo_corriente, pantalla::carga,
        pantalla::factores_e, pantalla::factores_a, pantalla::resultados_e, pantalla::resultados_a,
        pantalla::bandejas_multipolares, pantalla::bandejas_unipolares})
    if (ventana_.pantallas().registrada(n)) conocidas_.insert(std::string(n));
  // The personalisation screen is opened by the menu, not by name.
  conocidas_.insert("personificar");
}

// Both ends are included, and desde must not be greater than hasta.
int conductor_azar::numero(int desde, int hasta) {
  return std::uniform_int_distribution<int>(desde, hasta)(azar_);
}
bool conductor_azar::moneda(double probabilidad) { return std::bernoulli_distribution(probabilidad)(azar_); }

// Blocks until the events are done or a check fails, then closes the screens and looks for
// survivors. The event counter and fallo_ are not reset, so each run takes a new driver.
std::string conductor_azar::correr(int eventos, std::uint32_t semilla) {
  objetivo_ = eventos;
  semilla_ = semilla;
  QEventLoop bucle;
  bucle_ = &bucle;
  // The timer fires once exec() is processing events, so the first step already runs inside the
  // loop.
  QTimer::singleShot(0, this, &conductor_azar::paso);
  bucle.exec();
  bucle_ = nullptr;
  ventana_.pantallas().cerrar_todas();
  // Objects released with deleteLater() go away when their event is delivered. The local loop has
  // ended, so the events are delivered here; without this, screens closed properly would look
  // alive to the check below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A closed screen is deleted: one still alive is a screen kept by
  // something that may reach it later.
  if (fallo_.empty())
    for (QWidget* w : ventana_.findChildren<QWidget*>())
      if (w->isWindow() && conocidas_.count(w->objectName().toStdString()))
        fallar("una pantalla cerrada sigue viva: " + describir(w));
  return fallo_;
}

// Keeps the last 40 entries, enough to show the way to a failure without the log growing with the
// run. Details of an event, such as its message, take entries of their own.
void conductor_azar::apuntar(const std::string& que) {
  ultimos_.push_back(std::to_string(hechos_) + ": " + que);
  if (ultimos_.size() > 40) ultimos_.pop_front();
}

// The first failure wins, as later ones may just follow from it. The log is copied into the text
// now, before further events can push entries out, and terminado_ makes the next paso start
// unwinding.
void conductor_azar::fallar(const std::string& que) {
  if (!fallo_.empty()) return;
  std::ostringstream s;
  s << "semilla " << semilla_ << ", evento " << hechos_ << ": " << que << "\núltimos eventos:\n";
  for (const std::string& e : ultimos_) s << "  " << e << "\n";
  fallo_ = s.str();
  terminado_ = true;
}

void conductor_azar::paso() {
  if (terminado_ || hechos_ >= objetivo_ || !fallo_.empty()) {
    // Unwinds the modal dialogs one by one, then ends the run.
    if (QWidget* modal = QApplication::activeModalWidget()) {
      // One dialog per turn: its own loop has to return before the one beneath can, so a new timer
      // comes back for the next. The run's loop is told to quit when no modal window remains.
      modal->close();
      QTimer::singleShot(0, this, &conductor_azar::paso);
    } else if (bucle_) {
      bucle_->quit();
    }
    return;
  }
  // The next event is due before this one runs: a modal dialog that this
  // event opens waits in its own loop, where the next events must reach it.
  QTimer::singleShot(0, this, &conductor_azar::paso);
  // Counted before the event, so nested steps get their own numbers. If event 10 opens a modal
  // dialog, events 11 and 12 run within its loop, and comprobar for event 10 runs after the dialog
  // has closed.
  ++hechos_;
  evento();
  comprobar();
}

// The order matters: the print preview is modal yet not a screen of the manager, so it is dealt
// with before the check that would report it as unknown.
void conductor_azar::evento() {
  gestor_pantallas& gestor = ventana_.pantallas();
  if (auto* vista = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
    // The report's preview: looked at, then closed.
    apuntar("cerrar la vista previa del informe");
    vista->close();
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* arriba = gestor.actual();
  // Past this check modal is either null or the manager's current screen, so !modal below means
  // that no modal window blocks the menu or the glossaries.
  if (modal && modal != arriba) {
    fallar("una ventana modal que el gestor no conoce: " + describir(modal));
    return;
  }
  // Glossary windows pile up unless the user closes them.
  if (!modal && moneda(0.03)) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && dynamic_cast<ventana_glosario*>(w)) {
        apuntar("cerrar el glosario " + describir(w));
        w->close();
        return;
      }
  }
  // With no screen open the menu is the way to get one. With a screen open that is not modal, the
  // menu still gets 1.5% of the draws that reach this point.
  if (!arriba || (!modal && moneda(0.015))) {
    menu();
    return;
  }
  sobre_pantalla(arriba);
}

void conductor_azar::menu() {
  struct orden {
    const char* nombre;
    int peso;
  };
  static const orden ordenes[] = {{"nuevo_bt", 12}, {"abrir_fic", 8}, {"guia", 1},
                                  {"cat_bt", 1},    {"cat_mt", 1},    {"personal", 1}};
  int total = 0;
  for (const orden& o : ordenes) total += o.peso;
  // The weights add up to 24, and r is lowered by each weight until it reaches zero or less. A
  // draw of 13 gives 13 - 12 = 1, then 1 - 8 = -7, so abrir_fic is chosen; 1 to 12 give nuevo_bt
  // and 13 to 20 abrir_fic.
  int r = numero(1, total);
  const char* elegida = ordenes[0].nombre;
  for (const orden& o : ordenes)
    if ((r -= o.peso) <= 0) {
      elegida = o.nombre;
      break;
    }
  // The orders are found by object name, so renaming an action in the main window ends the run
  // with a failure instead of quietly dropping that order.
  auto* accion = ventana_.findChild<QAction*>(QString::fromLatin1(elegida));
  if (!accion) {
    fallar(std::string("falta la orden del menú ") + elegida);
    return;
  }
  // Logged before the trigger, so the order stands ahead of the events that a nested loop may add.
  apuntar(std::string("menú ") + elegida);
  accion->trigger();
  if (std::string_view(elegida) == "abrir_fic") apuntar("  abierto: " + dialogos_.ultima_respuesta);
}

// Sorts the usable widgets by kind, draws a kind by weight and then a widget of that kind. Drawing
// the kind first keeps a screen with dozens of labels from spending its events on them.
void conductor_azar::sobre_pantalla(QWidget* pantalla) {
  ++visitas_[pantalla->objectName().toStdString()];
  std::vector<QWidget*> botones, opciones, listas, textos, vistas, pestanas, etiquetas;
  std::vector<double> pesos_botones;
  for (QWidget* w : pantalla->findChildren<QWidget*>()) {
    // findChildren also reaches into child windows; the last test leaves those out, since their
    // widgets belong to another window than the one on top.
    if (!w->isEnabled() || !w->isVisibleTo(pantalla) || w->window() != pantalla) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      // Radio buttons and checkable buttons choose a value rather than act, so they form a group
      // of their own, drawn evenly.
      if (qobject_cast<QRadioButton*>(w) || b->isCheckable()) {
        opciones.push_back(w);
      } else {
        botones.push_back(w);
        // With one button of each sort the weights add up to 10: 60% for Continuar, 15% for Atrás,
        // 5% for Cancelar and 20% for the other one.
        pesos_botones.push_back(es_continuar(b) ? 6.0 : es_atras(b) ? 1.5 : es_cancelar(b) ? 0.5 : 2.0);
      }
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      listas.push_back(c);
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
      // A combo box's own edit is typed into through the combo box.
      if (!l->isReadOnly() && !qobject_cast<QComboBox*>(l->parentWidget()) &&
          !qobject_cast<QAbstractSpinBox*>(l->parentWidget()))
        textos.push_back(l);
    } else if (qobject_cast<QAbstractSpinBox*>(w)) {
      // The spin box stands for its inner edit, which is left out above, so it is counted once.
      textos.push_back(w);
    } else if (qobject_cast<QAbstractItemView*>(w)) {
      vistas.push_back(w);
    } else if (qobject_cast<QTabBar*>(w)) {
      pestanas.push_back(w);
    } else if (qobject_cast<QLabel*>(w)) {
      etiquetas.push_back(w);
    }
  }
  // Kinds weighted so that a run gets far along the chain of screens.
  const double pesos[] = {botones.empty() ? 0.0 : 30.0,
                          opciones.empty() ? 0.0 : 25.0,
                          listas.empty() ? 0.0 : 10.0,
                          textos.empty() ? 0.0 : 22.0,
                          vistas.empty() ? 0.0 : 10.0,
                          pestanas.empty() ? 0.0 : 4.0,
                          etiquetas.empty() ? 0.0 : 1.0,
                          3.0 /* key */,
                          0.7 /* window close */};
  // A weight of zero is not drawn, so uno_de does not get an empty list, and the last two weights
  // are positive, so the sum is not zero. With just buttons on the screen they get 30 of 33.7,
  // about 89%. The order of the weights must match the case labels below.
  std::discrete_distribution<int> tipo(std::begin(pesos), std::end(pesos));
  switch (tipo(azar_)) {
    case 0: {
      // pesos_botones runs parallel to botones, so the drawn position serves for both.
      std::discrete_distribution<std::size_t> cual(pesos_botones.begin(), pesos_botones.end());
      pulsar_boton(pantalla, botones[cual(azar_)]);
      break;
    }
    case 1:
      pulsar_boton(pantalla, uno_de(azar_, opciones));
      break;
    case 2:
      elegir_en_lista(uno_de(azar_, listas));
      break;
    case 3:
      teclear(uno_de(azar_, textos));
      break;
    case 4:
      elegir_en_vista(uno_de(azar_, vistas));
      break;
    case 5:
      elegir_pestana(uno_de(azar_, pestanas));
      break;
    case 6: {
      QWidget* e = uno_de(azar_, etiquetas);
      apuntar("clic en " + describir(e));
      QTest::mouseClick(e, Qt::LeftButton);
      break;
    }
    case 7:
      tecla(pantalla);
      break;
    case 8:
      apuntar("cerrar la ventana " + describir(pantalla));
      pantalla->close();
      break;
  }
}

void conductor_azar::pulsar_boton(QWidget* pantalla, QWidget* boton) {
  auto* b = qobject_cast<QAbstractButton*>(boton);
  // Read before the click, which may close the screen and delete the button.
  const bool calcular = b->objectName() == QStringLiteral("calcular");
  const int avisos_antes = dialogos_.avisos;
  apuntar("pulsar " + describir(b));
  ++pulsados_[pantalla->objectName().toStdString() + "/" + b->objectName().toStdString()];
  // Becomes null if the click deletes the screen. The result then counts as missing, and a message
  // must have been shown instead.
  QPointer<QWidget> p = pantalla;
  // A mouse click moves the focus first, as a user's does: the box left
  // behind confirms its text before the button acts.
  QTest::mouseClick(b, Qt::LeftButton);
  if (dialogos_.avisos > avisos_antes) apuntar("  aviso: " + dialogos_.ultimo_aviso);
  if (!calcular) return;
  ++calculos_;
  const QLabel* final = p ? p->findChild<QLabel*>(QStringLiteral("et_secc_final")) : nullptr;
  const QString t = final ? final->text().trimmed() : QString();
  // "No calculado" and "--" are placeholders of the label, not results. A missing label leaves t
  // empty and counts the same.
  const bool resultado = !t.isEmpty() && t != QStringLiteral("No calculado") && t != QStringLiteral("--");
  if (resultado) ++con_resultado_;
  // Calcular must either show a result or say why not; a new message is enough, whatever its text.
  if (!resultado && dialogos_.avisos == avisos_antes)
    fallar("«Calcular» sin resultados y sin ningún mensaje");
}

// Twelve equal draws: a quarter are plain whole numbers of one to four digits, so that many inputs
// are accepted and the run gets on; the rest cover the empty text, decimals, signs, symbols and
// foreign scripts.
QString conductor_azar::texto_azar() {
  static const QString digitos = QStringLiteral("0123456789");
  static const QString numericos = QStringLiteral("0123456789.,-+eE ");
  static const QString letras = QStringLiteral("abcxyzABCñÑáéíóúüºª€%$#@!?'\"\\/;:_()[]{}<>*&|^~`");
  static const QString ajenos = QStringLiteral("計算電線Ωπ√∞ДЖжلعربيةשלום😀\u200b\u00a0\t");
  const auto de = [this](const QString& juego, int n) {
    QString s;
    // Picks single UTF-16 units, so the emoji, which takes two, can come out as half a pair.
    for (int i = 0; i < n; ++i) s += juego[numero(0, static_cast<int>(juego.size()) - 1)];
    return s;
  };
  switch (numero(0, 11)) {
    case 0:
      return {};
    case 1:
    case 2:
    case 3:
      return de(digitos, numero(1, 4));
    case 4:
      return de(digitos, numero(1, 3)) + (moneda(0.5) ? "." : ",") + de(digitos, numero(1, 3));
    case 5:
      return QStringLiteral("-") + de(digitos, numero(1, 4));
    case 6:
      return de(numericos, numero(1, 12));
    case 7:
      return de(letras, numero(1, 10));
    case 8:
      return de(ajenos, numero(1, 8));
    case 9:
      // At 50 to 400 units this is the one case over the 40 at which teclear pastes instead of
      // typing.
      return de(digitos + letras + ajenos, numero(50, 400));
    case 10: {
      // Values at the edges of number types: 2147483648 is one more than a 32-bit int holds,
      // 4294967296 one more than its unsigned form, and 1e-320 lies below the smallest normal
      // double.
      static const QStringList especiales = {"0",          "0.0",    "1e308",
                                             "-1e308",     "1e-320", "nan",
                                             "inf",        "-0",     "99999999999999999999",
                                             "0,000001",   "1.5.5",  "4294967296",
                                             "2147483648", ".",      ",",
                                             "-",          "1e",     "0x1F"};
      return especiales[numero(0, static_cast<int>(especiales.size()) - 1)];
    }
    default:
      return de(digitos, numero(1, 2)) + QStringLiteral(".") + de(digitos, 1);
  }
}

// Clicks to take the focus, enters the text and then may confirm it: Tab in two of six draws,
// Return in one, nothing in three. Unconfirmed text stays in the field for a later event to deal
// with.
void conductor_azar::teclear(QWidget* destino) {
  const QString texto = texto_azar();
  apuntar("escribir en " + describir(destino) + ": «" + texto.left(60).toStdString() +
          (texto.size() > 60 ? "…" : "") + "»");
  QTest::mouseClick(destino, Qt::LeftButton);
  // Three times in four the old content is selected and so replaced; otherwise the text goes in at
  // the cursor and mixes with it.
  if (moneda(0.75)) QTest::keyClick(destino, Qt::Key_A, Qt::ControlModifier);
  if (texto.size() > 40) {
    // A long text comes pasted.
    QApplication::clipboard()->setText(texto);
    QTest::keyClick(destino, Qt::Key_V, Qt::ControlModifier);
  } else {
    for (const QChar ch : texto) {
      const char16_t u = ch.unicode();
      // Qt's key codes for printable ASCII are those of the capital letter: "a" is 97 and is sent
      // as 65, Qt::Key_A. Other characters have no such code here and travel in the event's text
      // alone.
      const auto clave =
          u < 128 && u >= 32 ? static_cast<Qt::Key>(QChar(ch).toUpper().unicode()) : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Press, destino, clave, QString(ch), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, destino, clave, QString(ch), Qt::NoModifier);
    }
  }
  if (moneda(0.1)) QTest::keyClick(destino, Qt::Key_Backspace);
  switch (numero(0, 5)) {
    case 0:
    case 1:
      QTest::keyClick(destino, Qt::Key_Tab);
      break;
    case 2:
      QTest::keyClick(destino, Qt::Key_Return);
      break;
    default:
      break;
  }
  if (dialogos_.avisos) apuntar("  último aviso: " + dialogos_.ultimo_aviso);
}

// Picks with the keyboard and the focus on the box itself, so no list window has to be found and
// clicked. An editable box is typed into through teclear in 30% of the cases.
void conductor_azar::elegir_en_lista(QWidget* lista) {
  auto* c = qobject_cast<QComboBox*>(lista);
  apuntar("elegir en " + describir(c) + " (" + std::to_string(c->count()) + " elementos)");
  c->setFocus(Qt::TabFocusReason);
  if (c->isEditable() && c->lineEdit() && moneda(0.3)) {
    teclear(c->lineEdit());
    return;
  }
  // Down stands twice, which makes it two of the six draws and moves the choice along more often
  // than back.
  static const Qt::Key teclas[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up,
                                   Qt::Key_Home, Qt::Key_End,  Qt::Key_PageDown};
  for (int i = numero(1, 3); i > 0; --i) QTest::keyClick(c, teclas[numero(0, 5)]);
  if (moneda(0.3)) QTest::keyClick(c, Qt::Key_Tab);
}

void conductor_azar::elegir_en_vista(QWidget* vista) {
  auto* v = qobject_cast<QAbstractItemView*>(vista);
  QAbstractItemModel* m = v->model();
  if (!m || m->rowCount(v->rootIndex()) == 0) {
    apuntar("clic en la vista vacía " + describir(v));
    // Mouse events for an item view go to its viewport, the inner widget that shows the items,
    // here and below.
    QTest::mouseClick(v->viewport(), Qt::LeftButton);
    return;
  }
  const int fila = numero(0, m->rowCount(v->rootIndex()) - 1);
  const int columna = numero(0, std::max(0, m->columnCount(v->rootIndex()) - 1));
  const QModelIndex i = m->index(fila, columna, v->rootIndex());
  // Must come before visualRect: a row out of sight has its rectangle outside the viewport, and
  // the click would miss it.
  v->scrollTo(i);
  const QPoint punto = v->visualRect(i).center();
  const bool doble = moneda(0.2);
  apuntar(std::string(doble ? "doble clic" : "clic") + " en " + describir(v) + " fila " +
          std::to_string(fila) + " columna " + std::to_string(columna));
  // Drawn apart from doble: 20% of the events use the keyboard, 0.8 × 0.2 = 16% are double clicks
  // and the remaining 64% single ones.
  if (moneda(0.2)) {
    v->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v, moneda(0.5) ? Qt::Key_Down : Qt::Key_Up);
  } else if (doble) {
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, punto);
  } else {
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, punto);
  }
}

void conductor_azar::elegir_pestana(QWidget* barra) {
  auto* t = qobject_cast<QTabBar*>(barra);
  // With no tabs the range 0 to -1 would be invalid; the event then passes without input but still
  // counts.
  if (t->count() == 0) return;
  const int i = numero(0, t->count() - 1);
  apuntar("pestaña " + std::to_string(i) + " de " + describir(t));
  QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(i).center());
}

void conductor_azar::tecla(QWidget* destino) {
  static const Qt::Key teclas[] = {Qt::Key_Return, Qt::Key_Enter,   Qt::Key_Escape,
                                   Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space};
  const Qt::Key k = teclas[numero(0, 5)];
  // Keys go to the widget holding the focus within the screen, as a user's would, or to the screen
  // itself if none has it.
  QWidget* foco = destino->focusWidget() ? destino->focusWidget() : destino;
  apuntar("tecla " + QKeySequence(k).toString().toStdString() + " en " + describir(foco));
  QTest::keyClick(foco, k);
}

// Stops at the first fault, going from the record to the windows. The windows are compared both
// ways: what the manager counts as open must be registered and visible, and what is visible must
// be known to the manager.
void conductor_azar::comprobar() {
  if (!fallo_.empty()) return;
  // A googletest expectation that failed in code run by the event ends the run here, so its report
  // carries the seed and the latest events.
  if (::testing::Test::HasFailure()) {
    fallar("la prueba ha fallado durante el evento");
    return;
  }
  if (ctx_.calculo.abierto()) {
    const std::string mal = comprobar_registro(ctx_.calculo.registro());
    if (!mal.empty()) {
      // The record's non-blank fields, to rebuild the case.
      std::string campos;
      const calculo_bt& r = ctx_.calculo.registro();
      for (std::size_t i = 0; i < numero_campos; ++i) {
        const auto c = static_cast<campo>(i);
        const definicion_campo& d = campos_calculo_bt()[i];
        // Zero and false count as blank. A NaN is not equal to 0.0, so it does appear in the list.
        std::string v = d.tipo == tipo_campo::numero ? (r.numero(c) == 0.0 ? "" : std::to_string(r.numero(c)))
                        : d.tipo == tipo_campo::flag ? (r.flag(c) ? "T" : "")
                                                     : r.texto_recortado(c);
        if (!v.empty()) campos += " " + std::string(d.nombre) + "=" + v;
      }
      fallar("registro: " + mal + "\nregistro:" + campos);
      return;
    }
  }
  const std::vector<QWidget*> abiertas = ventana_.pantallas().abiertas();
  for (QWidget* w : abiertas) {
    if (!conocidas_.count(w->objectName().toStdString())) {
      fallar("pantalla abierta que el gestor no tiene registrada: " + describir(w));
      return;
    }
    if (!w->isVisible()) {
      fallar("el gestor cuenta como abierta una pantalla oculta: " + describir(w));
      return;
    }
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Popups, such as a combo box's list, and tooltips are windows to Qt but not screens. The
    // glossary and the print preview, skipped next, open outside the manager too.
    if (!w->isVisible() || w == &ventana_ || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
      continue;
    if (dynamic_cast<ventana_glosario*>(w) || qobject_cast<QPrintPreviewDialog*>(w)) continue;
    if (std::find(abiertas.begin(), abiertas.end(), w) == abiertas.end()) {
      fallar("ventana visible que el gestor no conoce: " + describir(w));
      return;
    }
  }
}

}  // namespace kolmatra::pruebas
