/*
 * Requires exactly three arguments and hands the return value of kolmatra::calcular_qtz to the
 * shell as exit status.
 */
#include <iostream>

#include "calcular_qtz.h"

// calcular_qtz DATABASE INPUT.qtz OUTPUT.qtz
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Uso: calcular_qtz BASE_DATOS ENTRADA.qtz SALIDA.qtz\n";
    return 2;
  }
  return kolmatra::calcular_qtz(argv[1], argv[2], argv[3], std::cerr);
}
