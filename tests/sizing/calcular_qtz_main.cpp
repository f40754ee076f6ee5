#include <filesystem>
#include <iostream>
#include <vector>

#include "calcular_qtz.h"

namespace {

// calcular_qtz DATABASE INPUT.qtz OUTPUT.qtz
int ejecutar(const std::vector<std::filesystem::path>& args) {
  if (args.size() != 3) {
    std::cerr << "Uso: calcular_qtz BASE_DATOS ENTRADA.qtz SALIDA.qtz\n";
    return 2;
  }
  return kolmatra::calcular_qtz(args[0], args[1], args[2], std::cerr);
}

}  // namespace

#ifdef _WIN32
// Wide arguments: the narrow ones come in the ANSI code page.
int wmain(int argc, wchar_t** argv) { return ejecutar({argv + 1, argv + argc}); }
#else
int main(int argc, char** argv) { return ejecutar({argv + 1, argv + argc}); }
#endif
