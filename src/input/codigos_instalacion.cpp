/*
 * Answers which installation systems and variants a type permits, from constant tables, along with
 * the captions and the special cases tied to a chosen combination. The choice narrows in order:
 * the type yields a list of systems, then system and type together yield a list of variants, and
 * the permission checks search those same lists. The returned spans point at constant arrays with
 * static lifetime, so callers may keep them. Nothing here holds mutable state, and the lookups
 * answer unknown codes with an empty list, an empty caption or false.
 */
#include "input/codigos_instalacion.h"

#include <algorithm>
#include <array>

namespace kolmatra {

namespace {

// Position carries the meaning: code n sits at index n - 1, so code 16 is the first caption of the
// systems group and 28 the first of the variants. Inserting or reordering an entry shifts the
// captions of the codes after it.
constexpr std::array<const char*, 43> titulos = {
    // Types 1-15.
    "ITC-BT 06 Redes aéreas distribución",
    "ITC-BT 07 Redes subterráneas distribución",
    "ITC-BT 09 (I) Alumbrado exterior aéreo",
    "ITC-BT 09 (II) Alumbrado exterior subterráneo",
    "ITC-BT 14 Línea general de alimentación",
    "ITC-BT 15 Derivaciones individuales",
    "ITC-BT 20 Instalaciones interiores o receptoras en general",
    "ITC-BT 25 - 26  Viviendas (interiores)",
    "ITC-BT 28 Locales de pública concurrencia",
    "ITC-BT 29 Locales con riesgo incendio o explosión",
    "ITC-BT 30 (I) Locales húmedos",
    "ITC-BT 30 (II) Locales mojados (incluidas instalaciones a la intemperie)",
    "ITC-BT 31 Piscinas y Fuentes ",
    "ITC-BT 34 Ferias y Stands",
    "ITC-BT 42 Puertos y marinas para barcos de recreo",
    // Systems 16-27.
    "Bajo tubo ,canal* o conducto de sección no circular",
    "Bajo tubo flexible, curvable o rígido",
    "Bajo canal en superficie",
    "Directamente empotrados (sin tubo o conducto)",
    "Fijados directamente sobre paredes o techos (sin tubo o conducto)",
    "Directamente enterrados (sin tubo o conducto)",
    "Directamente en huecos de construcción (sin tubo o conducto)",
    "En bandejas (sin tubo o conducto)",
    "Directamente en falsos techos o suelos elevados (sin tubo o conducto)",
    "Suspendido de un cable portador o autoportante",
    "Sobre aisladores",
    "En molduras, arquitrave o cercos de ventana",
    // Variants 28-43.
    "Empotrados en pared térmicamente aislante",
    "Empotrados en pared de mampostería (yeso, ladrillo, hormigón...) o en el suelo",
    "En montaje superficial",
    "Enterrados",
    "En huecos de construcción",
    "En pared térmicamente aislante",
    "En pared de mampostería (yeso, ladrillo, hormigón...)",
    "Ancho del hueco menor a 5 veces el diámetro del cable",
    "Ancho del hueco superior a 5 veces el diámetro del cable",
    "Perforadas, rejilla",
    "No perforadas",
    "Altura del hueco menor a 5 veces el diámetro del cable",
    "Altura del hueco superior a 5 veces el diámetro del cable",
    "Sobre pared",
    "Bajo techo",
    "Escalera",
};

// Each s_ list holds the systems for the types in its name, so s_5_6 serves types 5 and 6.
constexpr int s_1_3[] = {20, 25};
constexpr int s_2[] = {16, 20, 21, 22, 23};
constexpr int s_4[] = {16, 21};
constexpr int s_5_6[] = {16, 22};
constexpr int s_7[] = {16, 19, 20, 21, 22, 23, 25, 26, 27};
constexpr int s_8[] = {16};
constexpr int s_9[] = {16, 20, 22, 23};
constexpr int s_10[] = {16, 19, 20, 21, 22, 23, 24};
constexpr int s_11[] = {17, 18, 20, 22};
constexpr int s_12_13[] = {17, 18};
constexpr int s_14[] = {16, 20};
constexpr int s_15[] = {16, 19, 20};

// In the v_ names the first number is the system and the second, if present, the type that gets
// its own list.
constexpr int v_16_2[] = {30, 31, 32};
constexpr int v_16_4[] = {31};
constexpr int v_16_8[] = {28, 29, 30};
constexpr int v_16_9[] = {28, 29, 30, 32};
constexpr int v_16[] = {28, 29, 30, 31, 32};
constexpr int v_17[] = {28, 29, 30, 32};
constexpr int v_19[] = {33, 34};
constexpr int v_20_2[] = {41};
constexpr int v_20[] = {41, 42};
constexpr int v_22[] = {35, 36};
constexpr int v_23[] = {37, 38, 43};
constexpr int v_24[] = {39, 40};

bool contiene(std::span<const int> lista, int codigo) {
  return std::find(lista.begin(), lista.end(), codigo) != lista.end();
}

}  // namespace

bool es_tipo(int c) { return c >= primer_tipo && c <= ultimo_tipo; }
bool es_sistema(int c) { return c >= primer_sistema && c <= ultimo_sistema; }
bool es_variante(int c) { return c >= primera_variante && c <= ultima_variante; }

const char* titulo_codigo(int codigo) {
  // The upper bound comes from the table size, so 0 and 44 give an empty caption instead of
  // reading outside the array.
  if (codigo < 1 || codigo > static_cast<int>(titulos.size())) return "";
  return titulos[static_cast<std::size_t>(codigo - 1)];
}

int tipo_elegido(int inst1, bool inst1aux) { return inst1aux ? 2 : inst1; }

std::span<const int> sistemas_permitidos(int tipo) {
  switch (tipo) {
    case 1:
    case 3:
      return s_1_3;
    case 2:
      return s_2;
    case 4:
      return s_4;
    case 5:
    case 6:
      return s_5_6;
    case 7:
      return s_7;
    case 8:
      return s_8;
    case 9:
      return s_9;
    case 10:
      return s_10;
    case 11:
      return s_11;
    case 12:
    case 13:
      return s_12_13;
    case 14:
      return s_14;
    case 15:
      return s_15;
    default:
      return {};
  }
}

bool sistema_permitido(int tipo, int sistema) { return contiene(sistemas_permitidos(tipo), sistema); }

// The type matters only for systems 16 and 20. It is not checked against the system: system 16
// with type 11 still returns v_16, although type 11 does not permit system 16, so that question
// belongs to sistema_permitido.
std::span<const int> variantes_permitidas(int sistema, int tipo) {
  switch (sistema) {
    case 16:
      if (tipo == 2) return v_16_2;
      if (tipo == 4) return v_16_4;
      if (tipo == 8) return v_16_8;
      if (tipo == 9) return v_16_9;
      return v_16;
    case 17:
      return v_17;
    case 19:
      return v_19;
    case 20:
      // The two arrays differ in length and so in type; the explicit spans give both branches a
      // common type.
      return tipo == 2 ? std::span<const int>(v_20_2) : std::span<const int>(v_20);
    case 22:
      return v_22;
    case 23:
      return v_23;
    case 24:
      return v_24;
    default:
      return {};  // 18, 21, 25, 26, 27 have no variant
  }
}

bool variante_permitida(int sistema, int tipo, int variante) {
  return contiene(variantes_permitidas(sistema, tipo), variante);
}

bool nota_canal_activa(int tipo) { return sistema_permitido(tipo, 16); }
bool nota_publica_concurrencia_visible(int tipo) { return tipo == 9; }
bool nota_andalucia_visible(int tipo, int sistema) { return tipo == 14 && sistema == 20; }

// For type 2 and system 16, variant 31 stays outside the rule, while both variants of system 22
// fall under it.
bool regla_subterranea(int tipo, int sistema, int variante) {
  if (tipo != 2) return false;
  return (sistema == 16 && (variante == 30 || variante == 32)) ||
         (sistema == 22 && (variante == 35 || variante == 36));
}

// These are the same three variants as in v_23; one added there would not count here until listed
// too.
bool sistema_bandejas(int sistema, int variante) {
  return sistema == 23 && (variante == 37 || variante == 38 || variante == 43);
}

}  // namespace kolmatra
