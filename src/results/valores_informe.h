#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "calculation/calculo_bt.h"
#include "results/textos_resultados.h"
#include "sizing/estado_motor.h"

// The named values of the printed report, built from the record and from the
// texts the results screen shows; no widgets, no files.

namespace kolmatra {

// The report's logo path and title as the report reads personal.txt
// (Windows-1252 bytes): the logo is the text before the first CR (empty
// without one); the title is everything after the first LF to the end of the
// file, or the whole text without an LF.
struct personal_informe {
  std::string logo;    // UTF-8
  std::string titulo;  // UTF-8
};
personal_informe leer_personal_informe(std::string_view bytes);

struct valores_informe {
  std::map<std::string, std::string, std::less<>> textos;
  bool ver = false;  // the screen shows "Sección mínima según RBT"
  // Named values passed to the layout, `ver` included.
  std::size_t cuantos() const { return textos.size() + 1; }
};

// What the report needs beside the record and the screen's texts.
struct entrada_informe {
  std::string leyenda;  // the whole cable legend, UTF-8; empty when unreadable
  personal_informe personal;
  std::string directorio_p;  // the program folder, UTF-8
  char separador = '\\';     // the platform's path separator
};

// "(En contacto)", "(D)", ... for buried; "(En contacto o <=2d)", "(>=2d)"
// in air; empty for the codes without a text.
std::string texto_separacion(int distancia, bool enterrado);

// The cable designation `nombre_c`.
std::string designacion_cable(const calculo_bt& registro);

// Every named value of the variant's layout: 56 buried, 54 in air.
valores_informe construir_valores_informe(const calculo_bt& registro, const textos_pantalla& pantalla,
                                          variante_motor variante, const entrada_informe& entrada);

// The layout's name for the variant: informe_bt2_e buried, informe_bt2 in air.
std::string nombre_formato_informe(variante_motor variante);

}  // namespace kolmatra
