#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

// The low-voltage catalogue as the drawings and the catalogue document need
// it: the cables_bt rows, their legends, and the construction worked out
// from the two.
namespace recursos {

enum class armadura { ninguna, alambres_acero, alambres_aluminio, fleje_acero };

struct construccion {
  int conductores = 1;      // insulated cores
  bool plano = false;       // cores side by side in a flat sheath
  bool haz = false;         // aerial bundle: cores twisted, no sheath
  bool hilo_mando = false;  // extra red 1.5 mm² control wire
  bool cubierta = true;     // outer sheath
  bool asiento = false;     // inner bedding sheath under the armour
  bool pantalla = false;    // copper braid screen
  bool mica = false;        // fire-resistant mica tape
  bool estanado = false;    // tinned copper
  int clase = 5;            // conductor class: 1 solid, 2 stranded, 5 flexible
  armadura arm = armadura::ninguna;
  QColor color_conductor;
  QColor color_aislamiento;  // single-core insulation
  QColor color_cubierta;
};

struct cable {
  int id = 0;
  QString nombre;
  QString aislamiento;  // XLPE, PVC, EPR, Z1
  QString conductor;    // C, A
  QString imagen;
  QString imagen_p;
  QString imagen_leye;
  int tcable = 0;
  double conductividad = 0;
  QString uni_tri;  // U, M, A
  bool preferente = false;
  double s_max_u = 0, smax_m_t = 0, smax_m_m = 0;
  QStringList leyenda;  // the legend's lines, UTF-8 source
  construccion forma;
};

// A whole UTF-8 text file. Throws std::runtime_error naming it when it
// cannot be read.
QString leer_texto(const QString& ruta);

// Reads cables_bt.csv and each cable's legend from `carpeta_leyendas`.
// Throws std::runtime_error naming the file on a bad row or missing legend.
QVector<cable> leer_catalogo(const QString& csv, const QString& carpeta_leyendas);

// The construction of a cable from its name, forms and legend.
construccion deducir_construccion(const cable& c);

// The name without the maker's brand ("RV-K 0,6/1 kV").
QString designacion(const QString& nombre);

}  // namespace recursos
