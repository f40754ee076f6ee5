#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/calculo_bt.h"
#include "database/bd_dis_cable.h"
#include "sizing/calcular.h"

// Every text the results screen shows, built from the record without any
// widget; the screen only copies them into its labels and the report reads
// the same texts, so both say the same by construction.

namespace kolmatra {

// One value label: its text and whether it is drawn in bold.
struct texto_etiqueta {
  std::string texto;
  bool negrita = false;
  bool operator==(const texto_etiqueta&) const = default;
};

// The three installation descriptions of the group "Tipo de instalación".
struct descripciones_instalacion {
  std::string inst1;
  std::string inst2;
  std::string inst3;
};

// descripcio of instalaciones_bt for inst1 (in air 2 under the special
// underground rule), inst2 (a fixed text for 16) and inst3 (empty for 0); a
// code without a row gives an empty description.
descripciones_instalacion buscar_descripciones(const calculo_bt& registro, const bd_dis_cable& bd,
                                               variante_motor variante);

// What the screen is showing: the display it opened in and, once "Calcular"
// ran, what the run returned.
struct estado_resultados {
  bool almacenado = false;  // stored-results display (a file just opened)
  std::optional<resultado_calculo> calculo;
};

// The caption of the variant's window.
std::string titulo_resultados(variante_motor variante);

class textos_pantalla final {
 public:
  // The label of that objectName; std::out_of_range for a name the screen
  // does not have.
  const texto_etiqueta& operator[](std::string_view nombre) const;
  bool tiene(std::string_view nombre) const { return etiquetas.find(nombre) != etiquetas.end(); }

  // Every value label by objectName, result group included.
  std::map<std::string, texto_etiqueta, std::less<>> etiquetas;
  bool mostrar_letra = true;
  bool mostrar_unidad_reactancia = false;  // "Ω" and "/km" beside et_reac
  bool mostrar_nota_agrupacion = false;    // "* Ver el valor final ..."
  bool mostrar_int_max = false;            // et_int_max, et_fact_agrupa_int and captions
  bool mostrar_rbt = false;                // et_RBT
  bool mostrar_circuitos_vivienda = false;
  bool calcular_activo = false;
  bool informe_activo = false;
};

// The result group of the stored-results display, read from the record.
textos_resultado resultado_almacenado(const calculo_bt& registro, variante_motor variante);

textos_pantalla construir_textos_pantalla(const calculo_bt& registro,
                                          const descripciones_instalacion& descripciones,
                                          variante_motor variante, const estado_resultados& estado);

}  // namespace kolmatra
