#pragma once

#include <span>
#include <string>
#include <vector>

namespace kolmatra {

// The installation codes: type 1-15 (inst1), system 16-27 (inst2), variant
// 28-43 (inst3, 0 for none), with the captions the user chooses them by.
inline constexpr int primer_tipo = 1, ultimo_tipo = 15;
inline constexpr int primer_sistema = 16, ultimo_sistema = 27;
inline constexpr int primera_variante = 28, ultima_variante = 43;

bool es_tipo(int codigo);
bool es_sistema(int codigo);
bool es_variante(int codigo);

// UTF-8 caption of any code 1-43; empty for any other number.
const char* titulo_codigo(int codigo);

// The type the rules use: 2 while the special underground rule stands
// (inst1aux), else inst1.
int tipo_elegido(int inst1, bool inst1aux);

// The systems a type permits, ascending; empty for an unknown type.
std::span<const int> sistemas_permitidos(int tipo);
bool sistema_permitido(int tipo, int sistema);

// The variants a system permits for a type (first matching row), ascending;
// empty when the system has no variant or is unknown.
std::span<const int> variantes_permitidas(int sistema, int tipo);
bool variante_permitida(int sistema, int tipo, int variante);

// The notes of the system and variant step.
inline constexpr const char* nota_canal =
    "* Los conductores aislados sólo se admiten si la canal es IP4X o IP XXD mínimo";
inline constexpr const char* nota_publica_concurrencia =
    "(sistema no aceptado expresamente en el RBT para locales de pública concurrencia)";
inline constexpr const char* nota_andalucia = "NOTA: aceptado en Andalucía en zona no accesible al público";

// The footnote of system 16 is active where the type permits system 16.
bool nota_canal_activa(int tipo);
bool nota_publica_concurrencia_visible(int tipo);
bool nota_andalucia_visible(int tipo, int sistema);

// Type 2 with system 16 and variant 30 or 32, or system 22 and variant 35
// or 36: the RBT accepts it underground without saying how to size it.
bool regla_subterranea(int tipo, int sistema, int variante);
inline constexpr const char* mensaje_regla_subterranea =
    "El RBT acepta el sistema de instalación elegido para redes subterráneas de distribución pero "
    "no contempla expresamente como solucionarlo, por tanto, el programa calculará la sección en "
    "la norma UNE EN 20460-5-523";

// System 23 with variant 37, 38 or 43: the tray dialogs set its tray factor.
bool sistema_bandejas(int sistema, int variante);

}  // namespace kolmatra
