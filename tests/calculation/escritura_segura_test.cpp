#include "calculation/escritura_segura.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "../platform/carpeta_temporal.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kolmatra {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void escribir(const fs::path& ruta, const std::string& texto) {
  std::ofstream(ruta, std::ios::binary) << texto;
}

// A folder with a file in it where the file should go: no system renames a
// file over it, so it stands for a file that something holds.
void ocupar(const fs::path& ruta) {
  fs::create_directories(ruta);
  escribir(ruta / "dentro", "x");
}

TEST(escritura_segura, un_bloqueo_pasajero_se_espera) {
  pruebas::carpeta_temporal carpeta;
  const fs::path ruta = carpeta.ruta() / "Calculo.qtz";
  ocupar(ruta);
  std::thread liberar([&] {
    std::this_thread::sleep_for(50ms);
    fs::remove_all(ruta);
  });
  const auto r = escribir_sustituyendo(ruta, "nuevo", {40, 25ms});
  liberar.join();
  EXPECT_EQ(r, resultado_escritura::escrito);
  EXPECT_EQ(leer(ruta), "nuevo");
}

TEST(escritura_segura, un_bloqueo_que_dura_no_reemplaza_tras_los_reintentos) {
  pruebas::carpeta_temporal carpeta;
  const fs::path ruta = carpeta.ruta() / "Calculo.qtz";
  ocupar(ruta);
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(escribir_sustituyendo(ruta, "nuevo", {3, 20ms}), resultado_escritura::no_reemplazado);
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, 60ms);
  EXPECT_EQ(leer(ruta / "dentro"), "x");
  // Only what was there: the temporary file is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(carpeta.ruta()), fs::directory_iterator()), 1);
}

#ifdef _WIN32
// What an antivirus does: opens the file without letting it be replaced.
HANDLE abrir_sin_compartir(const fs::path& ruta) {
  return CreateFileW(ruta.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(escritura_segura, windows_un_fichero_abierto_por_otro_un_momento) {
  pruebas::carpeta_temporal carpeta;
  const fs::path ruta = carpeta.ruta() / "personal.txt";
  escribir(ruta, "viejo");
  const HANDLE h = abrir_sin_compartir(ruta);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // Held the whole time: refused, and the old file is whole.
  EXPECT_EQ(escribir_sustituyendo(ruta, "nuevo", {2, 10ms}), resultado_escritura::no_reemplazado);
  EXPECT_EQ(leer(ruta), "viejo");
  // Let go while the default retries run: replaced.
  std::thread soltar([h] {
    std::this_thread::sleep_for(20ms);
    CloseHandle(h);
  });
  const auto r = escribir_sustituyendo(ruta, "nuevo");
  soltar.join();
  EXPECT_EQ(r, resultado_escritura::escrito);
  EXPECT_EQ(leer(ruta), "nuevo");
}
#endif

}  // namespace
}  // namespace kolmatra
