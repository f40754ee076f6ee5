// Build-time tool: makes the cable database from the CSV tables.
//   construir_bd [--completa] <salida.db> <tabla.csv | carpeta>...
// A folder stands for every .csv file in it.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <vector>

#include "constructor/constructor_bd.h"

namespace {

namespace fs = std::filesystem;

int construir(std::vector<fs::path> args) {
  bool completa = false;
  if (!args.empty() && args.front() == "--completa") {
    completa = true;
    args.erase(args.begin());
  }
  if (args.size() < 2) {
    std::fprintf(stderr, "uso: construir_bd [--completa] <salida.db> <tabla.csv | carpeta>...\n");
    return 2;
  }
  try {
    std::vector<fs::path> ficheros;
    for (std::size_t i = 1; i < args.size(); ++i) {
      const fs::path& p = args[i];
      if (fs::is_directory(p)) {
        std::vector<fs::path> dentro;
        for (const auto& e : fs::directory_iterator(p))
          if (e.is_regular_file() && e.path().extension() == ".csv") dentro.push_back(e.path());
        std::sort(dentro.begin(), dentro.end());
        ficheros.insert(ficheros.end(), dentro.begin(), dentro.end());
      } else {
        ficheros.push_back(p);
      }
    }
    kolmatra::construir_base_datos_de_ficheros(ficheros, args[0], completa);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "construir_bd: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

#ifdef _WIN32
// Windows hands narrow arguments over in the ANSI code page, which cannot
// hold every folder name; the wide ones are the names as they are.
int wmain(int argc, wchar_t** argv) { return construir({argv + 1, argv + argc}); }
#else
int main(int argc, char** argv) { return construir({argv + 1, argv + argc}); }
#endif
