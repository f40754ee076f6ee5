/*
 * Turns the comma-separated id text that the database gives for an installation into cable rows,
 * in one pass over the text.
 */
#include "input/cables_selec.h"

#include <charconv>
#include <string>
#include <string_view>

#include "input/codigos_instalacion.h"

namespace kolmatra {

namespace {

std::string_view sin_blancos(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

}  // namespace

std::vector<cable_selec> cargar_cables_selec(const calculo_bt& r, const bd_dis_cable& bd) {
  const int tipo = tipo_elegido(r.entero(campo::inst1), r.flag(campo::inst1aux));
  const std::string ids = bd.s_cable(tipo, r.entero(campo::inst2), r.entero(campo::inst3));
  std::vector<cable_selec> lista;
  if (sin_blancos(ids).empty()) return lista;
  int posicion = 0;
  std::size_t inicio = 0;
  // With <= a trailing comma still yields a last, empty piece; fin + 1 then exceeds the size and
  // ends the loop.
  while (inicio <= ids.size()) {
    std::size_t fin = ids.find(',', inicio);
    if (fin == std::string::npos) fin = ids.size();
    const std::string_view trozo = sin_blancos(std::string_view(ids).substr(inicio, fin - inicio));
    // Counted before the piece is parsed: "5,x,9" gives ord 1 and 3.
    ++posicion;
    int id = 0;
    // The number must fill the whole piece, so "12a" is dropped.
    const auto [p, ec] = std::from_chars(trozo.data(), trozo.data() + trozo.size(), id);
    if (!trozo.empty() && ec == std::errc() && p == trozo.data() + trozo.size())
      if (auto c = bd.cable(id)) lista.push_back({posicion, std::move(*c)});
    inicio = fin + 1;
  }
  return lista;
}

}  // namespace kolmatra
