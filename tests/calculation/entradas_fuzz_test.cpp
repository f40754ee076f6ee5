// The fuzz target's property on its seeds and on every input that once broke
// it (kept in entradas_fuzz/), so each stays fixed in the ordinary build.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calculation/lectura_fichero.h"
#include "propiedad_fichero_calculo.h"

namespace kolmatra {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ficheros_de(const fs::path& carpeta) {
  std::vector<fs::path> rutas;
  if (fs::is_directory(carpeta))
    for (const auto& e : fs::directory_iterator(carpeta))
      if (e.is_regular_file()) rutas.push_back(e.path());
  return rutas;
}

std::string contenido(const fs::path& ruta) { return leer_fichero(ruta).value_or(""); }

TEST(entradas_fuzz, semillas_y_entradas_que_fallaron_se_leen_bien) {
  std::vector<fs::path> rutas = ficheros_de(KOLMATRA_SEMILLAS_LEER_CALCULO);
  ASSERT_FALSE(rutas.empty()) << "faltan las semillas en " << fs::path(KOLMATRA_SEMILLAS_LEER_CALCULO);
  for (const auto& r : ficheros_de(KOLMATRA_ENTRADAS_FUZZ)) rutas.push_back(r);
  for (const auto& ruta : rutas) {
    SCOPED_TRACE(ruta.filename().string());
    EXPECT_EQ(fallo_fichero_calculo(contenido(ruta)), "");
  }
}

}  // namespace
}  // namespace kolmatra
