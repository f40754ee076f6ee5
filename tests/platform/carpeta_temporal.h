#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace kolmatra::pruebas {

// A fresh folder in the system's temporary folder, removed at the end of the
// test. Its name is short, as a user's would be: some boxes hold a path of
// at most 100 characters.
class carpeta_temporal final {
 public:
  carpeta_temporal() {
    namespace fs = std::filesystem;
    std::random_device azar;
    const fs::path base = fs::temp_directory_path();
    // A new name until one was free: tests run in parallel processes.
    do {
      ruta_ = base / ("kolmatra-" + std::to_string(azar() % 100000000u));
    } while (!fs::create_directory(ruta_));
  }
  ~carpeta_temporal() {
    std::error_code error;
    std::filesystem::remove_all(ruta_, error);
  }
  carpeta_temporal(const carpeta_temporal&) = delete;
  carpeta_temporal& operator=(const carpeta_temporal&) = delete;
  const std::filesystem::path& ruta() const { return ruta_; }

 private:
  std::filesystem::path ruta_;
};

}  // namespace kolmatra::pruebas
