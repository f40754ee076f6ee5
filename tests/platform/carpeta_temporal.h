/*
 * Gives a test its own directory, which lives as long as the object. Construct it inside a running
 * test: the name comes from current_test_info, which is null outside one.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kolmatra::prueba {

// A fresh folder removed at the end of the test.
class carpeta_temporal final {
public:
  carpeta_temporal() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    static int numero = 0;
    std::string nombre = std::string("kolmatra-prueba-") + info->test_suite_name() + "-" + info->name() + "-" +
                         std::to_string(++numero);
    // Parameterized tests carry a slash in their names, which would otherwise split the folder
    // name in two.
    for (char& c : nombre)
      if (c == '/') c = '_';
    ruta_ = std::filesystem::temp_directory_path() / nombre;
    std::filesystem::remove_all(ruta_);
    std::filesystem::create_directories(ruta_);
  }
  ~carpeta_temporal() {
    // The error_code overload reports failure without throwing, as a destructor must.
    std::error_code error;
    std::filesystem::remove_all(ruta_, error);
  }
  const std::filesystem::path& ruta() const { return ruta_; }

private:
  std::filesystem::path ruta_;
};

}  // namespace kolmatra::prueba
