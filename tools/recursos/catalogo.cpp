/*
 * Builds the cable catalogue from a CSV table and a folder of legend texts, and deduces each
 * cable's construction and colours from their wording. leer_catalogo finds the columns by their
 * header names, fills one cable per row, loads its legend and only then calls
 * deducir_construccion. An unreadable file, a missing column or a row of the wrong length throws
 * std::runtime_error, so no partial catalogue is returned.
 */
#include "catalogo.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "calculation/lectura_fichero.h"
#include "constructor/constructor_bd.h"

namespace recursos {

namespace {

// The fragments are UTF-8 literals with accents ("haz aéreo", "estañado"), hence fromUtf8; case is
// ignored.
bool contiene(const QString& texto, const char* trozo) {
  return texto.contains(QString::fromUtf8(trozo), Qt::CaseInsensitive);
}

}  // namespace

QString leer_texto(const QString& ruta) {
  const std::optional<std::string> bytes = kolmatra::leer_fichero(ruta.toStdU16String());
  if (!bytes) throw std::runtime_error("no se puede leer " + ruta.toStdString());
  return QString::fromStdString(*bytes);
}

// Trims first so that leading blanks cannot hide the prefix; 8 is the prefix's length with its
// blank. A name without the prefix is only trimmed.
QString designacion(const QString& nombre) {
  QString d = nombre.trimmed();
  if (d.startsWith(QLatin1String("Dunavel "))) d = d.mid(8);
  return d;
}

// Works from the text fields alone, so nombre, leyenda, conductor, aislamiento and uni_tri must be
// filled in beforehand. Later choices use earlier flags: the core count needs plano and
// hilo_mando, the colours need haz, cubierta and estanado.
construccion deducir_construccion(const cable& c) {
  construccion f;
  // Joined with blanks so that a phrase broken over two legend lines, such as "hilo de" and
  // "mando", is still found.
  const QString leyenda = c.leyenda.join(QLatin1Char(' '));
  const QString nombre = c.nombre;

  f.haz = contiene(nombre, "haz aéreo");
  f.plano = contiene(nombre, "plano");
  f.hilo_mando = contiene(leyenda, "hilo de mando");
  f.pantalla = contiene(leyenda, "pantalla");
  f.mica = contiene(leyenda, "mica");
  f.estanado = contiene(leyenda, "estañado");
  f.asiento = contiene(leyenda, "asiento");
  // A legend that names neither class 1, class 2 nor "varios alambres" gets class 5.
  if (contiene(leyenda, "clase 1"))
    f.clase = 1;
  else if (contiene(leyenda, "clase 2") || contiene(leyenda, "varios alambres"))
    f.clase = 2;
  else
    f.clase = 5;

  // The first match wins, and without a match arm keeps the value it was constructed with.
  if (contiene(leyenda, "alambres de aluminio"))
    f.arm = armadura::alambres_aluminio;
  else if (contiene(leyenda, "alambres de acero"))
    f.arm = armadura::alambres_acero;
  else if (contiene(leyenda, "fleje de acero"))
    f.arm = armadura::fleje_acero;

  // A core without a sheath: the legend says so, or names none at all.
  f.cubierta = !f.haz && contiene(leyenda, "cubierta") && !contiene(leyenda, "no lleva cubierta");

  // Single-core only cables show one core; the others their multi-core form:
  // three phases and neutral, flat cables three cores, the individual
  // supply cable three cores and its control wire.
  if (c.uni_tri == QLatin1String("U"))
    f.conductores = 1;
  else if (f.plano || f.hilo_mando)
    f.conductores = 3;
  else
    f.conductores = 4;

  // Aluminium is decided first, so the tinned colour applies only to the other conductors.
  if (c.conductor == QLatin1String("A"))
    f.color_conductor = QColor(0xb9, 0xbe, 0xc4);
  else if (f.estanado)
    f.color_conductor = QColor(0xd4, 0xd4, 0xcc);
  else
    f.color_conductor = QColor(0xc8, 0x75, 0x33);

  // Sheath: polyolefin (AS) green, fire-resistant (AS+) orange, the rest
  // (PVC, polychloroprene, elastomer, photovoltaic) black.
  if (contiene(nombre, "(AS+)"))
    f.color_cubierta = QColor(0xe8, 0x73, 0x1e);
  else if (contiene(leyenda, "(Z1)") && f.cubierta)
    f.color_cubierta = QColor(0x2e, 0x8b, 0x3e);
  else
    f.color_cubierta = QColor(0x24, 0x24, 0x26);

  // Insulation of a single core: wires carry a colour of their own; cores
  // inside a sheath are natural; aerial bundles are black.
  if (f.haz)
    f.color_aislamiento = QColor(0x24, 0x24, 0x26);
  else if (!f.cubierta)
    f.color_aislamiento =
        c.aislamiento == QLatin1String("Z1") ? QColor(0x2b, 0x5f, 0xb8) : QColor(0x7a, 0x4a, 0x2a);
  else
    f.color_aislamiento = QColor(0xee, 0xec, 0xe6);
  return f;
}

QVector<cable> leer_catalogo(const QString& csv, const QString& carpeta_leyendas) {
  const auto filas = kolmatra::leer_csv(leer_texto(csv).toStdString(), csv.toStdString());
  if (filas.empty()) throw std::runtime_error("catálogo vacío: " + csv.toStdString());
  const std::vector<std::string>& cabecera = filas.front();
  // Turns a header name into its index, so the CSV's column order is free and extra columns do no
  // harm.
  auto columna = [&](const char* nombre) {
    const auto i = std::find(cabecera.begin(), cabecera.end(), nombre);
    if (i == cabecera.end())
      throw std::runtime_error(std::string("falta la columna ") + nombre + " en " + csv.toStdString());
    return static_cast<std::size_t>(i - cabecera.begin());
  };
  const std::size_t c_id = columna("ID"), c_nombre = columna("nombre"), c_aisla = columna("aislamiento"),
                    c_cond = columna("conductor"), c_imagen = columna("imagen"),
                    c_imagen_p = columna("imagen_p"), c_leye = columna("imagen_leye"),
                    c_tcable = columna("tcable"), c_gamma = columna("conductividad"),
                    c_ut = columna("uni_tri"), c_pref = columna("preferente"), c_su = columna("S_max_u"),
                    c_smt = columna("Smax_m_t"), c_smm = columna("Smax_m_m");
  QVector<cable> cables;
  // Row 0 is the header. Messages count from 1, so the first data row, r = 1, is reported as "fila
  // 2".
  for (std::size_t r = 1; r < filas.size(); ++r) {
    // Guards the unchecked indexing in f below: each column index is smaller than the header's
    // size.
    if (filas[r].size() != cabecera.size())
      throw std::runtime_error("fila " + std::to_string(r + 1) + " mal formada en " + csv.toStdString());
    auto f = [&](std::size_t columna) { return QString::fromStdString(filas[r][columna]); };
    cable c;
    c.id = f(c_id).toInt();
    c.nombre = f(c_nombre);
    c.aislamiento = f(c_aisla).trimmed();
    c.conductor = f(c_cond).trimmed();
    c.imagen = f(c_imagen).trimmed();
    c.imagen_p = f(c_imagen_p).trimmed();
    c.imagen_leye = f(c_leye).trimmed();
    c.tcable = f(c_tcable).toInt();
    c.conductividad = f(c_gamma).toDouble();
    c.uni_tri = f(c_ut).trimmed();
    c.preferente = f(c_pref).trimmed() == QLatin1String("1");
    c.s_max_u = f(c_su).toDouble();
    c.smax_m_t = f(c_smt).toDouble();
    c.smax_m_m = f(c_smm).toDouble();
    // Blank lines are dropped, and trimming also removes the carriage return that splitting at the
    // line feed leaves in CRLF files.
    for (const QString& l :
         leer_texto(carpeta_leyendas + QLatin1Char('/') + c.imagen_leye).split(QLatin1Char('\n')))
      if (!l.trimmed().isEmpty()) c.leyenda << l.trimmed();
    // Last, because it reads the legend and the text fields filled in above.
    c.forma = deducir_construccion(c);
    cables << c;
  }
  return cables;
}

}  // namespace recursos
