// Any bytes as a calculation file; see propiedad_fichero_calculo.h.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "propiedad_fichero_calculo.h"

// The abort is what the fuzzer records as a crash, so the reason goes to stderr first; returning 0
// means the property held for this input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const std::string fallo =
      kolmatra::fallo_fichero_calculo(std::string_view(reinterpret_cast<const char*>(datos), tamano));
  if (!fallo.empty()) {
    std::fprintf(stderr, "fuzz_leer_calculo: %s\n", fallo.c_str());
    std::abort();
  }
  return 0;
}
