#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kolmatra::pruebas {

// A fresh folder of the test's own under the build tree, so that parallel
// runs never share files.
inline std::filesystem::path carpeta_prueba() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto carpeta =
      std::filesystem::path(CARPETA_PRUEBAS) / (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

inline void escribir(const std::filesystem::path& fichero, const std::string& texto) {
  std::ofstream salida(fichero, std::ios::binary);
  salida << texto;
}

}  // namespace kolmatra::pruebas
