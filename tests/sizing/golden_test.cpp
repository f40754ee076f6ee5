/*
 * Runs calcular_qtz on stored inputs and compares its exit code, its messages and the record it
 * writes with stored expectations. The output goes to a temporary file and is read back with the
 * same reader as the expected one. The records are compared field by field over
 * campos_calculo_bt(), so a failure names the field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "calcular_qtz.h"
#include "calculation/fichero_calculo.h"
#include "calculation/lectura_fichero.h"

namespace kolmatra {
namespace {

namespace fs = std::filesystem;

const fs::path carpeta = TEST_DATA_DIR;

struct caso {
  const char* nombre;
  int salida;  // exit code of the tool
};

class golden_test : public ::testing::TestWithParam<caso> {};

// An unreadable file reads as empty text, the same as a run that writes no messages.
std::string leer_texto(const fs::path& p) { return leer_fichero(p).value_or(""); }

// Input and expected output side by side: <nombre>.entrada.qtz,
// <nombre>.salida.qtz and the messages in <nombre>.mensajes.txt.
TEST_P(golden_test, salida_campo_a_campo) {
  const caso c = GetParam();
  std::random_device azar;
  // The random number keeps cases running at the same time from sharing an output file.
  const fs::path salida = fs::temp_directory_path() / ("kolmatra_golden_" + std::to_string(azar()) + ".qtz");
  std::ostringstream err;
  EXPECT_EQ(calcular_qtz(BD_GOLDEN, carpeta / (std::string(c.nombre) + ".entrada.qtz"), salida, err),
            c.salida);
  EXPECT_EQ(err.str(), leer_texto(carpeta / (std::string(c.nombre) + ".mensajes.txt")));

  const auto obtenido = leer_fichero_calculo(salida);
  const auto esperado = leer_fichero_calculo(carpeta / (std::string(c.nombre) + ".salida.qtz"));
  // Removed before the ASSERT, which leaves the test at once on failure and would leave the file
  // behind.
  fs::remove(salida);
  ASSERT_TRUE(obtenido && esperado);
  for (const auto& d : campos_calculo_bt())
    EXPECT_EQ(obtenido->leer(d.nombre), esperado->leer(d.nombre)) << c.nombre << ": " << d.nombre;
}

INSTANTIATE_TEST_SUITE_P(calcular_qtz, golden_test,
                         ::testing::Values(caso{"enterrado_caida_a_temperatura", 0},
                                           caso{"aereo_bandejas", 0}, caso{"enterrado_seccion_negativa", 0},
                                           caso{"aereo_error_par_detenido", 1}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace kolmatra
