// Build-time tool: walks the user guide's two worked examples through the
// program's real screens offscreen, as a user would click them, takes a
// picture of each screen and writes the user guide with them.
//
//   kolmatra_capturas <program folder> <guide HTML> <guide PDF> <pictures folder> <picture>...
//
// The pictures named are the ones the build declares; each is written as
// <pictures folder>/<picture>.png. The HTML marks each picture's place with
// {{captura:<picture>}}. A screen that is not in the program yet stops its
// example there: its picture and the following ones are left out, and so
// are their places in the guide.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "app/inici.h"
#include "app/receptor_dialogos.h"
#include "app/ventana_principal.h"
#include "database/bd_dis_cable.h"
#include "factors/rejilla_factores.h"
#include "platform/dialogos.h"
#include "platform/rutas.h"
#include "platform/shell_escritorio.h"
#include "programa/registro_pantallas.h"
#include "recursos/documentos.h"

namespace {

using namespace kolmatra;

void nota(const std::string& texto) { std::fprintf(stderr, "kolmatra_capturas: %s\n", texto.c_str()); }

// An example cannot go on: a screen it needs is not in the program, or a
// control is not where the walk expects it.
struct camino_cortado : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// No real dialog may open at build time: messages are reported, Yes/No
// questions answered from the walk's script, file dialogs cancelled.
class dialogos_guion final : public dialogos {
 public:
  std::deque<bool> respuestas;

  void aviso(const std::string& mensaje, const std::string&) override {
    nota("mensaje del programa: " + mensaje);
  }
  bool pregunta_si_no(const std::string& mensaje, const std::string&) override {
    if (respuestas.empty()) {
      nota("pregunta sin respuesta, se contesta «No»: " + mensaje);
      return false;
    }
    const bool r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  std::optional<std::string> abrir_fichero(const std::string&, const std::string&, const filtro_fichero&,
                                           const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> guardar_fichero(const std::string&, const std::string&, const std::string&,
                                             const filtro_fichero&) override {
    return std::nullopt;
  }
};

// No document is opened at build time.
class sin_escritorio final : public shell_escritorio {
 public:
  respuesta_busqueda buscar_ejecutable(const std::string&, const std::filesystem::path&) override {
    return {};
  }
  std::intptr_t abrir_documento(const std::string&, const std::string&, const std::string&,
                                const std::filesystem::path&, int) override {
    return respuesta_sin_asociacion;
  }
};

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

template <class T>
T* control(const QWidget* pantalla, const char* nombre) {
  const auto lista = pantalla->findChildren<T*>(QString::fromLatin1(nombre));
  if (lista.size() != 1)
    throw camino_cortado((lista.empty() ? "no hay ningún control «" : "hay varios controles «") +
                         std::string(nombre) + "» en " + pantalla->objectName().toStdString());
  return lista.front();
}

// The user's actions.
void pulsar(const QWidget* pantalla, const char* nombre) {
  auto* b = control<QAbstractButton>(pantalla, nombre);
  if (!b->isEnabled())
    throw camino_cortado("el botón «" + std::string(nombre) + "» está inactivo en " +
                         pantalla->objectName().toStdString());
  b->click();
  QApplication::processEvents();
}

// The item that reads `item`, or that starts with it and a blank ("1  -->(1.00)").
void elegir(const QWidget* pantalla, const char* nombre, const QString& item) {
  auto* lista = control<QComboBox>(pantalla, nombre);
  int i = lista->findText(item);
  if (i < 0) i = lista->findText(item + QLatin1Char(' '), Qt::MatchStartsWith);
  if (i < 0 || !lista->isEnabled()) {
    QStringList items;
    for (int k = 0; k < lista->count(); ++k) items << lista->itemText(k);
    throw camino_cortado("no se puede elegir «" + item.toStdString() + "» en " + nombre + " (" +
                         (lista->isEnabled() ? "ofrece " + items.join(QStringLiteral(", ")).toStdString()
                                             : std::string("inactiva")) +
                         ")");
  }
  lista->setCurrentIndex(i);
  emit lista->activated(i);
  QApplication::processEvents();
}

void teclear(const QWidget* pantalla, const char* nombre, const QString& texto) {
  auto* caja = control<QLineEdit>(pantalla, nombre);
  caja->setFocus();
  caja->setText(texto);
  caja->setModified(true);
  emit caja->editingFinished();
  QApplication::processEvents();
}

void elegir_en_rejilla(const QWidget* pantalla, int columna, int fila) {
  auto* rejilla = pantalla->findChild<rejilla_factores*>();
  if (!rejilla) throw camino_cortado("no hay tabla de factores en " + pantalla->objectName().toStdString());
  for (QRadioButton* b : {rejilla->boton_columna(columna), rejilla->boton_fila(fila)}) {
    if (!b || !b->isEnabled()) throw camino_cortado("la tabla de factores no deja elegir la celda");
    b->click();
  }
  QApplication::processEvents();
}

class paseo final {
 public:
  paseo(gestor_pantallas& gestor, const QString& carpeta, const QSet<QString>& declaradas)
      : gestor_(gestor), carpeta_(carpeta), declaradas_(declaradas) {}

  void exige(std::string_view nombre) const {
    if (!gestor_.registrada(nombre))
      throw camino_cortado("la pantalla " + std::string(nombre) + " aún no existe");
  }

  // The screen the last action opened, which must be `nombre`.
  QWidget* en(std::string_view nombre) {
    QApplication::processEvents();
    exige(nombre);
    QWidget* w = gestor_.actual();
    if (!w || w->objectName() != q(nombre))
      throw camino_cortado("no se ha abierto la pantalla " + std::string(nombre));
    return w;
  }

  void foto(const QString& nombre, QWidget* w) {
    if (!declaradas_.contains(nombre))
      throw std::runtime_error("imagen no declarada: " + nombre.toStdString());
    QApplication::processEvents();
    const QImage imagen = w->grab().toImage();
    const QString ruta = carpeta_ + QLatin1Char('/') + nombre + QStringLiteral(".png");
    if (imagen.isNull() || !imagen.save(ruta, "PNG"))
      throw std::runtime_error("no se puede escribir " + ruta.toStdString());
    fotos_.insert(nombre, imagen);
  }

  // Runs one example from a new calculation; one that cannot go on keeps
  // the pictures taken so far.
  void ejemplo(const char* titulo, const std::function<void()>& pasos) {
    try {
      pasos();
    } catch (const camino_cortado& e) {
      nota(std::string(titulo) + ": " + e.what() + "; la guía no muestra las pantallas siguientes");
    }
    gestor_.cerrar_todas();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Acts inside the next modal dialog while it waits; the dialog must be
  // closed by the action.
  void en_el_dialogo(std::function<void(QWidget*)> accion) {
    QTimer::singleShot(0, [this, accion = std::move(accion)] {
      QWidget* d = QApplication::activeModalWidget();
      if (!d) {
        fallo_dialogo_ = "no se ha abierto el diálogo";
        return;
      }
      // Nothing may be thrown through Qt's event loop: kept for after the wait.
      try {
        accion(d);
      } catch (const camino_cortado& e) {
        fallo_dialogo_ = e.what();
      } catch (const std::exception& e) {
        fallo_dialogo_ = e.what();
        fatal_ = true;
      }
      if (d->isVisible()) d->close();
    });
  }
  // After the dialog: what went wrong inside it, if anything.
  void tras_el_dialogo() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (fallo_dialogo_.empty()) return;
    const std::string f = std::move(fallo_dialogo_);
    fallo_dialogo_.clear();
    if (fatal_) throw std::runtime_error(f);
    throw camino_cortado(f);
  }

  const QMap<QString, QImage>& fotos() const { return fotos_; }

 private:
  gestor_pantallas& gestor_;
  QString carpeta_;
  QSet<QString> declaradas_;
  QMap<QString, QImage> fotos_;
  std::string fallo_dialogo_;
  bool fatal_ = false;
};

// Picks the first preferred cable of step IV's list (shown in bold), or the
// first one.
void elegir_cable(const QWidget* pantalla) {
  auto* lista = control<QListWidget>(pantalla, "lista_cables");
  if (lista->count() == 0) throw camino_cortado("el paso IV no ofrece ningún cable");
  int fila = 0;
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->font().bold()) {
      fila = i;
      break;
    }
  lista->scrollToItem(lista->item(fila));
  emit lista->itemClicked(lista->item(fila));
  QApplication::processEvents();
}

// Steps I to IV, current type and load of both examples: a three-phase
// 230/400 V line carrying 100 A with cos φ 0.9, and the voltage drop
// checked over the line's length.
void hasta_la_carga(paseo& p, int tipo, int sistema, int variante, const char* conductores,
                    const char* longitud, const char* caida, bool con_fotos) {
  QWidget* w = p.en(pantalla::paso_i);
  pulsar(w, ("tipo_" + std::to_string(tipo)).c_str());
  if (con_fotos) p.foto(QStringLiteral("paso_i"), w);
  pulsar(w, "continuar");

  w = p.en(pantalla::paso_ii_iii);
  pulsar(w, ("sistema_" + std::to_string(sistema)).c_str());
  if (variante) pulsar(w, ("variante_" + std::to_string(variante)).c_str());
  if (con_fotos) p.foto(QStringLiteral("paso_ii_iii"), w);
  pulsar(w, "continuar");

  w = p.en(pantalla::paso_iv);
  elegir_cable(w);
  if (con_fotos) p.foto(QStringLiteral("paso_iv"), w);
  pulsar(w, "continuar");

  w = p.en(pantalla::tipo_corriente);
  pulsar(w, "opt_trifasica");
  elegir(w, "lista_trifasica", QStringLiteral("230/400"));
  pulsar(w, conductores);
  if (con_fotos) p.foto(QStringLiteral("tipo_corriente"), w);
  pulsar(w, "continuar");

  w = p.en(pantalla::carga);
  pulsar(w, "opt_intensidad");
  teclear(w, "intensidad", QStringLiteral("100"));
  teclear(w, "cosenofi", QStringLiteral("0.9"));
  pulsar(w, "corto_no");
  pulsar(w, "caida_si");
  teclear(w, "tpc_caida", QString::fromLatin1(caida));
  teclear(w, "longitud_linea", QString::fromLatin1(longitud));
  if (con_fotos) p.foto(QStringLiteral("carga"), w);
  pulsar(w, "continuar");
}

void resultados(paseo& p, std::string_view nombre, const QString& foto) {
  QWidget* w = p.en(nombre);
  pulsar(w, "calcular");
  p.foto(foto, w);
}

// ITC-BT 07, a distribution network directly buried: 100 m at 5 %, the
// soil at 25 °C with 1.00 K·m/W, laid at 0.70 m (the reference conditions of
// ITC-BT 07's tables), alone in its trench.
void ejemplo_enterrado(paseo& p) {
  hasta_la_carga(p, 2, 21, 0, "opt_unipolares", "100", "5", true);
  QWidget* w = p.en(pantalla::factores_e);
  elegir(w, "temp_suelo", QStringLiteral("25"));
  elegir(w, "resis_term", QStringLiteral("1.00"));
  elegir(w, "profun", QStringLiteral("70"));
  p.foto(QStringLiteral("factores_e"), w);
  pulsar(w, "continuar");
  resultados(p, pantalla::resultados_e, QStringLiteral("resultados_e"));
}

// ITC-BT 20, single-core cables on a perforated tray: 50 m at 3 %, air at
// 40 °C out of the sun, three circuits on the one tray, in one layer.
void ejemplo_aereo(paseo& p) {
  hasta_la_carga(p, 7, 23, 37, "opt_unipolares", "50", "3", false);
  QWidget* w = p.en(pantalla::factores_a);
  elegir(w, "temp_amb", QStringLiteral("40"));
  pulsar(w, "sol_no");
  if (!control<QAbstractButton>(w, "bandejas")->isEnabled())
    throw camino_cortado("el botón de bandejas está inactivo");
  // Single-core cables: the single-core dialog.
  p.exige(pantalla::bandejas_unipolares);
  p.en_el_dialogo([&p](QWidget* d) {
    // Three circuits, perforated trays touching, one tray; one layer.
    elegir_en_rejilla(d, 3, 1);
    elegir(d, "num_capas", QStringLiteral("1"));
    p.foto(QStringLiteral("bandejas"), d);
    pulsar(d, "continuar");
  });
  control<QAbstractButton>(w, "bandejas")->click();
  p.tras_el_dialogo();
  w = p.en(pantalla::factores_a);
  p.foto(QStringLiteral("factores_a"), w);
  pulsar(w, "continuar");
  resultados(p, pantalla::resultados_a, QStringLiteral("resultados_a"));
}

QString leer(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no se puede leer " + ruta.toStdString());
  return QString::fromUtf8(f.readAll());
}

// Each place filled with its picture, centred, at one scale for all so that
// the screens' letters read alike; none wider than the page.
QString con_fotos(QString html, const QMap<QString, QImage>& fotos) {
  // The page's text width in the layout's pixels (96 per inch): A4 less
  // the margins, 174 mm.
  constexpr double ancho_pagina = 174 / 25.4 * 96;
  constexpr double escala = 0.62;
  static const QRegularExpression hueco(QStringLiteral("\\{\\{captura:([a-z0-9_]+)\\}\\}"));
  QString salida;
  qsizetype desde = 0;
  for (auto it = hueco.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    salida += html.mid(desde, m.capturedStart() - desde);
    desde = m.capturedEnd();
    const QString nombre = m.captured(1);
    if (!fotos.contains(nombre)) continue;
    const QImage& f = fotos[nombre];
    const double ancho = std::min(f.width() * escala, ancho_pagina);
    salida += QStringLiteral("<p align=\"center\"><img src=\"captura/%1\" width=\"%2\" height=\"%3\"></p>")
                  .arg(nombre)
                  .arg(qRound(ancho))
                  .arg(qRound(ancho * f.height() / f.width()));
  }
  return salida + html.mid(desde);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Qt's copy of the arguments: on Windows from the wide command line, so a
  // folder name outside the ANSI code page arrives whole.
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 5) {
    std::fprintf(stderr,
                 "uso: kolmatra_capturas <carpeta del programa> <guia.html> <guia.pdf> <carpeta de imágenes> "
                 "<imagen>...\n");
    return 2;
  }
  try {
    const std::filesystem::path programa = ruta_utf8(args[1].toStdString());
    const QString carpeta = args[4];
    const QSet<QString> declaradas(args.begin() + 5, args.end());
    // A picture of a screen that left the walk is not kept from a build before.
    QDir(carpeta).removeRecursively();
    if (!QDir().mkpath(carpeta)) throw std::runtime_error("no se puede crear " + carpeta.toStdString());

    contexto ctx;
    dialogos_guion dialogo;
    ctx.dialogo = &dialogo;
    sin_escritorio shell;
    ctx.shell = &shell;
    receptor_dialogos mensajes(dialogo);
    ctx.mensajes = &mensajes;
    bd_dis_cable bd(programa / "datos" / "bd_dis_cable.db");
    ctx.bd = &bd;
    ctx.cerrar_tablas_base = [&bd] { bd.cerrar_tablas(); };
    ventana_principal ventana(ctx);
    registrar_pantallas(ventana.pantallas());
    inici(ctx, ventana, programa);
    gestor_pantallas& gestor = ventana.pantallas();

    paseo p(gestor, carpeta, declaradas);
    p.ejemplo("ejemplo enterrado", [&] {
      gestor.abrir(pantalla::paso_i);
      ejemplo_enterrado(p);
    });
    p.ejemplo("ejemplo al aire", [&] {
      gestor.abrir(pantalla::paso_i);
      ejemplo_aereo(p);
    });

    const QString html = con_fotos(leer(args[2]), p.fotos());
    QMap<QString, QImage> recursos;
    for (auto it = p.fotos().constBegin(); it != p.fotos().constEnd(); ++it)
      recursos.insert(QStringLiteral("captura/") + it.key(), it.value());
    recursos::escribir_pdf(html, recursos, QStringLiteral("Guía del usuario de Kolmatra 1.0"), args[3]);
    ventana.close();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kolmatra_capturas: %s\n", e.what());
    return 1;
  }
  return 0;
}
