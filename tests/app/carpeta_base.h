#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/carpeta_temporal.h"
#include "app/contexto.h"
#include "calculation/lectura_fichero.h"
#include "dialogos_guion.h"

namespace kolmatra::pruebas {

inline std::string leer_bytes(const std::filesystem::path& ruta) { return leer_fichero(ruta).value_or(""); }

inline void escribir_bytes(const std::filesystem::path& ruta, const std::string& bytes) {
  std::filesystem::create_directories(ruta.parent_path());
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Whether a folder without write permission refuses a new file here: not
// for root, nor for folders on Windows. Tests of permissions skip otherwise.
inline bool permisos_cuentan(const std::filesystem::path& carpeta) {
  namespace fs = std::filesystem;
  const fs::path sonda = carpeta / "sonda_permisos";
  fs::create_directories(sonda);
  fs::permissions(sonda, fs::perms::owner_read | fs::perms::owner_exec);
  const bool creado = static_cast<bool>(std::ofstream(sonda / "x"));
  fs::permissions(sonda, fs::perms::owner_all);
  fs::remove_all(sonda);
  return !creado;
}

// A fresh program folder in a temporary directory, with the context and the
// scripted dialogs; no window.
class carpeta_base : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz = temporal_.ruta() / "programa";
    std::filesystem::create_directories(raiz);
    ctx.dialogo = &guion;
  }

  // First, so that it goes last: nothing may hold a file in it by then.
  pruebas::carpeta_temporal temporal_;
  std::filesystem::path raiz;
  dialogos_guion guion;
  contexto ctx;
};

}  // namespace kolmatra::pruebas
